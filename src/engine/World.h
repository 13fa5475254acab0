#pragma once

#include <cstddef>
#include <cstdint>
#include <memory>
#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

#include "engine/Scene.h"
#include "engine/Scheduler.h"

namespace engine {

class Behaviour;
class CloneScope;
class Component;
class GameObject;
class Object;
class RefBase;
class Transform;

// Everything that lives in one run of the application: the objects, the behaviours in creation
// order, the destroy queue, the scheduler of delayed calls and routines, and the loaded scenes. Internal to
// the engine; game code reaches it through GameObject, Behaviour, SceneManager and Application.
class World {
 public:
  World();
  ~World();
  World(const World&) = delete;
  World& operator=(const World&) = delete;

  // The world of the running application; null when there is none.
  static World* Current() { return _current; }

  // Clocks of the running frame, in double precision so that long runs keep their resolution.
  double gameTime() const { return _gameTime; }
  double realTime() const { return _realTime; }
  std::int64_t frame() const { return _frame; }
  void AdvanceClocks(float unscaledDeltaTime);

  // The frame's stages, in the order Application::Step calls them.
  void StartBehaviours();
  // The fixed-rate steps that the frame's game time reaches, each with its own Time::fixedTime.
  void FixedUpdateBehaviours();
  void UpdateBehaviours();
  void RunInvokesAndRoutines();
  void LateUpdateBehaviours();
  void PostRenderBehaviours();
  void EndFrame();
  void BroadcastPause(bool paused);
  void BroadcastQuit();

  // Objects.
  // pose: the local pose to start from (a copy's), or null for the identity.
  GameObject* CreateObject(std::string name, Transform* parent, const Transform* pose = nullptr);
  void ComponentAdded(Component* component);
  // False, with a log line, when the move would make a loop or touches an object being destroyed.
  bool CanParent(const Transform* child, const Transform* parent) const;
  void Reparent(Transform* child, Transform* parent);
  // Runs Awake/OnEnable or OnDisable down the hierarchy when its activity differs from wasActive.
  void ActiveChanged(GameObject* object, bool wasActive);
  void EnabledChanged(Behaviour* behaviour);
  const std::vector<Transform*>& roots() const { return _roots; }
  std::vector<Transform*>& SiblingsOf(Transform* transform);
  GameObject* Instantiate(const GameObject* original, Transform* parent);
  void Destroy(Object* target, float delay);
  void DestroyImmediate(Object* target);
  // Whether any live object was asked to end this frame (Object::EndsThisFrame); while none is,
  // no behaviour's step ends early and nobody needs to walk up a hierarchy to find that out.
  bool AnyEndsThisFrame() const { return _endingCount > 0; }

  // The delayed calls and routines.
  Scheduler& scheduler() { return _scheduler; }
  const Scheduler& scheduler() const { return _scheduler; }

  // Scenes.
  void RequestLoad(std::string name, int index, LoadSceneMode mode,
                   std::shared_ptr<AsyncOperation> operation);
  SceneInfo activeScene() const { return _activeScene; }
  const std::vector<SceneInfo>& loadedScenes() const { return _loadedScenes; }

 private:
  struct PendingDestroy {
    std::shared_ptr<Object*> target;
    double due;
  };

  struct PendingLoad {
    std::string name;
    int index;
    LoadSceneMode mode;
    std::shared_ptr<AsyncOperation> operation;  // null for a load that is not asynchronous
    int endsToWait;                             // frame ends still to come before the build
  };

  // Calls callback for each behaviour that wanted accepts, among those registered when the call
  // began.
  template <class Wanted, class Callback>
  void ForEach(Wanted wanted, Callback callback);
  template <class Callback>
  void ForEachStarted(Callback callback);
  template <class Callback>
  void ForEachAwoken(Callback callback);
  void Register(Behaviour* behaviour);
  void Unregister(Behaviour* behaviour);
  void Activate(GameObject* object);
  void ActivateRoots();
  void Deactivate(GameObject* object);
  void AwakeAndEnable(Behaviour* behaviour);
  GameObject* CopyHierarchy(const GameObject* original, Transform* parent, CloneScope& scope);
  void DestroyObjectNow(GameObject* object);
  void MarkDestroying(GameObject* object);
  void DestroyComponentNow(Component* component);
  void RunDestroyCallbacks(GameObject* object);
  void EndBehaviour(Behaviour* behaviour);
  void ReleaseHierarchy(GameObject* object);
  void CollectReleased(GameObject* object, std::vector<std::unique_ptr<GameObject>>& released);
  void Detach(Transform* transform);
  // Called for every object and component just before it is freed.
  void Freeing(const Object* object);
  void RunDueDestroys();
  void RunSceneLoads();
  void LoadNow(const PendingLoad& load);
  void DestroyAllObjects(bool keepDontDestroyOnLoad);
  void Compact();

  static inline World* _current = nullptr;

  std::vector<std::unique_ptr<GameObject>> _objects;  // unordered; each knows its slot
  std::vector<Transform*> _roots;                     // in creation order
  std::vector<Behaviour*> _behaviours;                // in creation order; null once removed
  std::vector<PendingDestroy> _destroyQueue;
  std::vector<PendingLoad> _loads;
  Scheduler _scheduler;
  std::vector<SceneInfo> _loadedScenes;
  SceneInfo _activeScene;

  double _gameTime = 0;
  double _realTime = 0;
  std::int64_t _frame = 0;
  std::int64_t _fixedSteps = 0;      // fixed-rate steps taken; counted so that their times never drift
  std::size_t _frameStartCount = 0;  // behaviours that existed when the frame began
  int _buildDepth = 0;               // while a scene is being built, activation waits until it is complete
  int _busy = 0;                     // inside a pass over the behaviours; no compaction then
  std::size_t _endingCount = 0;      // live objects whose EndsThisFrame is set
  bool _behaviourRemoved = false;    // _behaviours has holes to close
};

// The copy being made by Instantiate. Every Ref copied while it is open registers itself, so
// that once the whole hierarchy is copied, Refs into the original can be pointed at the copy.
class CloneScope {
 public:
  CloneScope();
  ~CloneScope();
  CloneScope(const CloneScope&) = delete;
  CloneScope& operator=(const CloneScope&) = delete;

  static void Register(RefBase* ref);
  static void Forget(RefBase* ref);

  void Map(const Object* original, Object* copy) { _copies[original] = copy; }
  // Points every registered Ref whose target was copied at that copy.
  void Remap();

 private:
  static inline CloneScope* _active = nullptr;

  CloneScope* _outer;
  std::vector<RefBase*> _refs;
  std::unordered_map<const Object*, Object*> _copies;
};

}  // namespace engine
