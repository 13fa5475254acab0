/*
 * Runs one world of objects from construction to closing. A frame begins with AdvanceClocks,
 * passes through the stage methods and ends in EndFrame, which resumes end-of-frame routines,
 * carries out due destroys, builds due scenes and closes the holes left in the behaviour list.
 * Callbacks can create, move or free objects at nearly every step, so loops go by index and hold
 * an object's _self handle, whose pointee reads null once the object is gone. New behaviours are
 * registered first and woken later, when neither a scene build nor a copy is still filling in
 * their settings.
 */
#include "engine/World.h"

#include <algorithm>
#include <iterator>
#include <utility>

#include "engine/Behaviour.h"
#include "engine/GameObject.h"
#include "engine/Log.h"
#include "engine/Time.h"
#include "engine/Transform.h"

namespace engine {

namespace {

// How far an asynchronous load gets before the frame on which its scene is built.
constexpr float ASYNC_PROGRESS_BEFORE_BUILD = 0.9f;
// Passes over the remaining objects when the world closes: an OnDestroy may create objects.
constexpr int CLOSING_PASSES = 8;

Behaviour* AsBehaviour(Component* component) {
  return dynamic_cast<Behaviour*>(component);
}

}  // namespace

// ---- the world's life and clocks ----

World::World() : _scheduler(*this) {
  // The newest world becomes the current one; the destructor undoes this.
  _current = this;
}

World::~World() {
  // The closing callbacks act on this world, even when a newer one has been made meanwhile.
  World* const newer = _current == this ? nullptr : _current;
  // When this world was already current, newer is null, so no world is current once the destructor
  // has finished.
  _current = this;
  // DestroyAllObjects works on a snapshot of the roots, so roots created by its callbacks are only
  // met by the next pass.
  for (int pass = 0; pass < CLOSING_PASSES && !_roots.empty(); ++pass) DestroyAllObjects(false);
  if (!_roots.empty()) {
    LogWarning("Objects kept appearing while the world closed; the rest go without OnDestroy");
    while (!_roots.empty()) ReleaseHierarchy(_roots.back()->gameObject());
  }
  // Comes after the last release, so that whatever the closing callbacks scheduled is stopped too.
  _scheduler.StopAll();
  _current = newer;
}

void World::AdvanceClocks(float unscaledDeltaTime) {
  const float scale = Time::timeScale > 0 ? Time::timeScale : 0.0f;
  const float scaled = unscaledDeltaTime * scale;
  ++_frame;
  _gameTime += scaled;
  _realTime += unscaledDeltaTime;
  _frameStartCount = _behaviours.size();
  Time::unscaledDeltaTime = unscaledDeltaTime;
  Time::deltaTime = scaled;
  Time::time = static_cast<float>(_gameTime);
  Time::unscaledTime = static_cast<float>(_realTime);
  Time::realtimeSinceStartup = static_cast<float>(_realTime);
  Time::frameCount = static_cast<int>(_frame);
}

// ---- the frame's stages ----

template <class Wanted, class Callback>
void World::ForEach(Wanted wanted, Callback callback) {
  // A counter rather than a flag, because a callback can lead to another pass inside this one.
  // Compact leaves the list alone until it is back at zero, so indices keep their meaning.
  ++_busy;
  // Behaviours that callbacks add land beyond count and are not visited in this pass. Going by
  // index also survives the reallocation such an addition can cause.
  const std::size_t count = _behaviours.size();
  for (std::size_t i = 0; i < count; ++i) {
    Behaviour* behaviour = _behaviours[i];
    if (behaviour && wanted(*behaviour)) callback(behaviour);
  }
  --_busy;
}

template <class Callback>
void World::ForEachStarted(Callback callback) {
  ForEach([](const Behaviour& b) { return b._started && b._enabledCalled && !b.StepsEndThisFrame(); },
          callback);
}

template <class Callback>
void World::ForEachAwoken(Callback callback) {
  // Being enabled is not required, so a disabled behaviour that has had its Awake still hears of
  // pause and quit.
  ForEach([](const Behaviour& b) { return b._awoken && !b._destroyed; }, callback);
}

void World::StartBehaviours() {
  // Behaviours created during this frame start on the next one.
  ++_busy;
  // The bound was taken in AdvanceClocks, and the list can only shrink in EndFrame, so it stays
  // within range for the whole frame.
  for (std::size_t i = 0; i < _frameStartCount; ++i) {
    Behaviour* behaviour = _behaviours[i];
    if (!behaviour || behaviour->_started || !behaviour->_enabledCalled || behaviour->StepsEndThisFrame())
      continue;
    // Set before the call, so that Start runs once even if it leads back here.
    behaviour->_started = true;
    behaviour->Start();
  }
  --_busy;
}

void World::FixedUpdateBehaviours() {
  const auto stepTime = [](std::int64_t step) { return static_cast<double>(step) * Time::fixedDeltaTime; };
  while (stepTime(_fixedSteps + 1) <= _gameTime) {
    // The step is counted before the callbacks, and its time is a product instead of a running
    // sum, so rounding errors do not pile up.
    Time::fixedTime = static_cast<float>(stepTime(++_fixedSteps));
    ForEachStarted([](Behaviour* b) { b->FixedUpdate(); });
  }
}

void World::UpdateBehaviours() {
  ForEachStarted([](Behaviour* b) { b->Update(); });
}

// The routines resumed here are those asked for with false; EndFrame resumes the others with true.
void World::RunInvokesAndRoutines() {
  _scheduler.RunDueInvokes();
  _scheduler.ResumeRoutines(false);
}

void World::LateUpdateBehaviours() {
  ForEachStarted([](Behaviour* b) { b->LateUpdate(); });
}

void World::PostRenderBehaviours() {
  ForEachStarted([](Behaviour* b) { b->OnPostRender(); });
}

// The order matters: destroys finish before new scenes are built, so a load requested by an
// OnDestroy here is already counted at this frame end. Compaction comes last, to close the holes
// that both steps leave.
void World::EndFrame() {
  _scheduler.ResumeRoutines(true);
  RunDueDestroys();
  RunSceneLoads();
  Compact();
}

void World::BroadcastPause(bool paused) {
  ForEachAwoken([paused](Behaviour* b) { b->OnApplicationPause(paused); });
}

void World::BroadcastQuit() {
  ForEachAwoken([](Behaviour* b) { b->OnApplicationQuit(); });
}

// Slides the remaining behaviours down in place, keeping creation order. For example, A, null, B
// becomes A, B, and the slot of B goes from 2 to 1.
void World::Compact() {
  _scheduler.Compact();
  // _behaviourRemoved stays set when a pass is running, so the holes are closed by a later call.
  if (_busy > 0 || !_behaviourRemoved) return;
  _behaviourRemoved = false;
  std::size_t kept = 0;
  for (Behaviour* behaviour : _behaviours) {
    if (!behaviour) continue;
    behaviour->_slot = kept;
    // kept never exceeds the position being read, so no entry is overwritten before it has been
    // visited.
    _behaviours[kept++] = behaviour;
  }
  _behaviours.resize(kept);
}

// ---- objects and their activity ----

GameObject* World::CreateObject(std::string name, Transform* parent, const Transform* pose) {
  if (parent && parent->gameObject()->_destroying) {
    LogWarning("GameObject " + name + " cannot join an object being destroyed; it goes to the root");
    parent = nullptr;
  }
  std::unique_ptr<GameObject> object(new GameObject());
  object->name = std::move(name);
  object->_world = this;
  auto transform = pose ? std::make_unique<Transform>(*pose) : std::make_unique<Transform>();
  transform->_gameObject = object.get();
  transform->_transform = transform.get();
  transform->_parent = parent;
  object->_transform = transform.get();
  // The Transform is entry 0, which CopyHierarchy counts on when it starts at 1. It has no clone
  // function because a copy gets its Transform from pose.
  object->_components.push_back({std::move(transform), nullptr});
  object->_slot = _objects.size();
  GameObject* raw = object.get();
  _objects.push_back(std::move(object));
  // SiblingsOf reads _parent, which is why that was set above; the new object becomes the last
  // sibling.
  SiblingsOf(raw->_transform).push_back(raw->_transform);
  return raw;
}

// Components that are not behaviours need nothing from the world. A behaviour is always
// registered, but wakes at once only when no scene is being built and its object is active;
// otherwise a later activation wakes it.
void World::ComponentAdded(Component* component) {
  Behaviour* behaviour = AsBehaviour(component);
  if (!behaviour) return;
  Register(behaviour);
  const GameObject* object = component->_gameObject;
  if (_buildDepth == 0 && !object->_destroying && object->activeInHierarchy()) AwakeAndEnable(behaviour);
}

void World::Register(Behaviour* behaviour) {
  behaviour->_slot = _behaviours.size();
  _behaviours.push_back(behaviour);
}

void World::Unregister(Behaviour* behaviour) {
  if (behaviour->_slot == Behaviour::NO_SLOT) return;
  // Leaves a hole instead of erasing, since erasing would shift the entries under a running pass
  // and make the other slots wrong. The NO_SLOT check makes a second call harmless.
  _behaviours[behaviour->_slot] = nullptr;
  behaviour->_slot = Behaviour::NO_SLOT;
  _behaviourRemoved = true;
}

// The list is chosen by the current _parent, so it must be asked for before _parent changes when
// leaving a list, and after it when joining one.
std::vector<Transform*>& World::SiblingsOf(Transform* transform) {
  return transform->_parent ? transform->_parent->_children : _roots;
}

// A null parent is accepted and means the root list.
bool World::CanParent(const Transform* child, const Transform* parent) const {
  const GameObject* object = child->gameObject();
  if (!object) {
    LogError("SetParent: the transform belongs to no object");
    return false;
  }
  if (object->_destroying || (parent && parent->gameObject()->_destroying)) {
    LogWarning("SetParent: " + object->name + " or its new parent is being destroyed");
    return false;
  }
  // IsChildOf is also true for the transform itself, so this one test covers both self-parenting
  // and longer loops.
  if (parent && parent->IsChildOf(child)) {
    LogError("SetParent: " + object->name + " cannot go under itself or one of its children");
    return false;
  }
  return true;
}

void World::Reparent(Transform* child, Transform* parent) {
  // Must come before _parent is replaced, because Detach finds the old sibling list through it.
  Detach(child);
  child->_parent = parent;
  SiblingsOf(child).push_back(child);
}

void World::Detach(Transform* transform) {
  std::vector<Transform*>& siblings = SiblingsOf(transform);
  const auto found = std::find(siblings.begin(), siblings.end(), transform);
  if (found != siblings.end()) siblings.erase(found);
  transform->_parent = nullptr;
  // Its world pose and activity are its own until it has a parent again.
  transform->PoseChanged();
  transform->_gameObject->ActivityChanged();
}

void World::ActiveChanged(GameObject* object, bool wasActive) {
  // Nothing wakes during a build, as ActivateRoots does that at its end, and an object being
  // destroyed gets its last callbacks from RunDestroyCallbacks.
  if (_buildDepth > 0 || object->_destroying) return;
  const bool active = object->activeInHierarchy();
  if (active == wasActive) return;
  if (active) {
    Activate(object);
  } else {
    Deactivate(object);
  }
}

// Has an effect only while the object is active and alive. Enabling an inactive object's behaviour
// just leaves _enabled set for Activate to find.
void World::EnabledChanged(Behaviour* behaviour) {
  const GameObject* object = behaviour->_gameObject;
  if (!object || _buildDepth > 0 || object->_destroying || behaviour->_destroyed ||
      !object->activeInHierarchy()) {
    return;
  }
  if (behaviour->_enabled) {
    AwakeAndEnable(behaviour);
  } else if (behaviour->_enabledCalled) {
    // Cleared before the callback, so that an OnDisable which touches the enabled state again does
    // not get a second OnDisable.
    behaviour->_enabledCalled = false;
    behaviour->OnDisable();
  }
}

// Awake runs once in a behaviour's life, even when it is disabled; OnEnable runs on each change to
// enabled and active. _enabledCalled records that an OnEnable is still owed its OnDisable.
void World::AwakeAndEnable(Behaviour* behaviour) {
  const std::shared_ptr<Object*> alive = behaviour->_self;
  if (!behaviour->_awoken) {
    behaviour->_awoken = true;
    behaviour->Awake();
    if (!*alive) return;
  }
  const GameObject* object = behaviour->_gameObject;
  // Everything is tested after Awake, not before, because Awake may itself disable the behaviour,
  // deactivate the object or destroy either. It may also have enabled it already through a nested
  // call.
  if (!behaviour->_enabled || behaviour->_enabledCalled || behaviour->_destroyed || object->_destroying ||
      !object->activeInHierarchy()) {
    return;
  }
  behaviour->_enabledCalled = true;
  behaviour->OnEnable();
}

// The object has just become active in the hierarchy. Callbacks may change the hierarchy under
// our feet, so every step re-reads it, and a destroyed object ends the walk.
void World::Activate(GameObject* object) {
  const std::shared_ptr<Object*> alive = object->_self;
  // The size is read again on each turn, as an Awake may add components.
  for (std::size_t i = 0; i < object->_components.size(); ++i) {
    if (!object->activeInHierarchy()) return;
    if (Behaviour* behaviour = AsBehaviour(object->_components[i].component.get())) {
      AwakeAndEnable(behaviour);
      if (!*alive) return;
    }
  }
  const std::vector<Transform*>& children = object->_transform->_children;
  for (std::size_t i = 0; i < children.size(); ++i) {
    GameObject* child = children[i]->_gameObject;
    // A child switched off by itself stays asleep, and so does everything below it.
    if (!child->activeInHierarchy()) continue;
    Activate(child);
    if (!*alive) return;
  }
}

void World::ActivateRoots() {
  for (std::size_t i = 0; i < _roots.size(); ++i) {
    GameObject* root = _roots[i]->_gameObject;
    // Objects kept from earlier scenes pass through here as well; AwakeAndEnable skips what has
    // already been done for them.
    if (root->activeInHierarchy()) Activate(root);
  }
}

// The object has just become inactive in the hierarchy: its routines end, OnDisable runs.
void World::Deactivate(GameObject* object) {
  const std::shared_ptr<Object*> alive = object->_self;
  for (std::size_t i = 0; i < object->_components.size(); ++i) {
    Behaviour* behaviour = AsBehaviour(object->_components[i].component.get());
    if (!behaviour) continue;
    // Comes before the _enabledCalled test, so the routines of a disabled behaviour end too. Its
    // delayed invokes are not cancelled here, only when it is destroyed.
    _scheduler.StopRoutines(behaviour);
    if (!behaviour->_enabledCalled) continue;
    behaviour->_enabledCalled = false;
    behaviour->OnDisable();
    if (!*alive) return;
  }
  const std::vector<Transform*>& children = object->_transform->_children;
  for (std::size_t i = 0; i < children.size(); ++i) {
    GameObject* child = children[i]->_gameObject;
    if (!child->_activeSelf) continue;  // it was inactive already
    Deactivate(child);
    if (!*alive) return;
  }
}

// ---- copies ----

GameObject* World::Instantiate(const GameObject* original, Transform* parent) {
  if (!original) {
    LogError("Instantiate: the original is null");
    return nullptr;
  }
  GameObject* copy = nullptr;
  {
    // The scope closes before Activate below, so Refs copied by an Awake do not register with this
    // finished copy.
    CloneScope scope;
    copy = CopyHierarchy(original, parent, scope);
    scope.Remap();
  }
  // Awake sees the copied settings and the remapped Refs.
  if (_buildDepth == 0 && copy->activeInHierarchy()) Activate(copy);
  return copy;
}

GameObject* World::CopyHierarchy(const GameObject* original, Transform* parent, CloneScope& scope) {
  // Read before the copy is made: a copy placed under its own original must not copy itself.
  const std::vector<Transform*> children = original->_transform->_children;
  GameObject* copy = CreateObject(original->name, parent, original->_transform);
  copy->_activeSelf = original->_activeSelf;
  // CreateObject made the object with its default activity, so the change of _activeSelf has to be
  // announced.
  copy->ActivityChanged();
  scope.Map(original, copy);
  scope.Map(original->_transform, copy->_transform);
  for (std::size_t i = 1; i < original->_components.size(); ++i) {  // 0 is the Transform
    const GameObject::Entry& entry = original->_components[i];
    if (!entry.clone) {
      LogWarning("Instantiate: a component of " + original->name +
                 " cannot be copied; the copy goes without it");
      continue;
    }
    std::unique_ptr<Component> component = entry.clone(*entry.component);
    component->_gameObject = copy;
    component->_transform = copy->_transform;
    scope.Map(entry.component.get(), component.get());
    Component* raw = component.get();
    copy->_components.push_back({std::move(component), entry.clone});
    // Registers directly instead of through ComponentAdded, which could run Awake before the
    // remaining components exist and the Refs are remapped.
    if (Behaviour* behaviour = AsBehaviour(raw)) Register(behaviour);
  }
  for (Transform* child : children) CopyHierarchy(child->_gameObject, copy->_transform, scope);
  return copy;
}

// ---- destruction ----

void World::Destroy(Object* target, float delay) {
  if (!target || !*target->_self) return;
  if (dynamic_cast<Transform*>(target)) {
    LogError("Destroy: a Transform cannot be destroyed; destroy its GameObject");
    return;
  }
  // Marked at once, although the object lives on until RunDueDestroys reaches it.
  target->_pendingDestroy = true;
  // Counts each object once, however often it is destroyed: two calls without delay queue two
  // entries but raise _endingCount by 1, matching the single decrement in Freeing.
  if (delay <= 0 && !target->_endsThisFrame) {
    target->_endsThisFrame = true;
    ++_endingCount;
  }
  // The queue holds the handle, so an entry whose target is freed earlier by other means finds it
  // empty and does nothing.
  _destroyQueue.push_back({target->_self, Scheduler::DueAt(_gameTime, delay)});
}

void World::DestroyImmediate(Object* target) {
  if (!target || !*target->_self) return;
  if (auto* object = dynamic_cast<GameObject*>(target)) {
    DestroyObjectNow(object);
  } else if (dynamic_cast<Transform*>(target)) {
    // Tested before Component, because a Transform is one and would otherwise be removed from its
    // object.
    LogError("DestroyImmediate: a Transform cannot be destroyed; destroy its GameObject");
  } else if (auto* component = dynamic_cast<Component*>(target)) {
    DestroyComponentNow(component);
  }
}

void World::RunDueDestroys() {
  // Destroys asked for by OnDestroy calls join the queue and are handled in the same pass.
  for (std::size_t i = 0; i < _destroyQueue.size(); ++i) {
    if (!Scheduler::IsDue(_destroyQueue[i].due, _gameTime)) continue;
    // Moved out before the call, since a callback may grow the queue and relocate its entries. The
    // emptied entry is then dropped by the erase_if below.
    const std::shared_ptr<Object*> target = std::move(_destroyQueue[i].target);
    if (target && *target) DestroyImmediate(*target);
  }
  std::erase_if(_destroyQueue, [](const PendingDestroy& p) { return !p.target || !*p.target; });
}

void World::DestroyObjectNow(GameObject* object) {
  // A second request from within the callbacks stops here, leaving the release to the outer call.
  if (object->_destroying) return;
  const std::shared_ptr<Object*> alive = object->_self;
  // The whole hierarchy is marked before any callback runs, so CreateObject and CanParent refuse
  // to add to it, or take from it, while the callbacks walk it.
  MarkDestroying(object);
  RunDestroyCallbacks(object);
  // A callback may have destroyed an ancestor, and this object with it.
  if (*alive) ReleaseHierarchy(object);
}

void World::MarkDestroying(GameObject* object) {
  object->_destroying = true;
  object->_pendingDestroy = true;
  for (Transform* child : object->_transform->_children) MarkDestroying(child->_gameObject);
}

// Children first; each behaviour gets OnDisable (when enabled) and then OnDestroy.
void World::RunDestroyCallbacks(GameObject* object) {
  const std::shared_ptr<Object*> alive = object->_self;
  const std::vector<Transform*>& children = object->_transform->_children;
  for (std::size_t i = 0; i < children.size(); ++i) {
    RunDestroyCallbacks(children[i]->_gameObject);
    if (!*alive) return;
  }
  for (std::size_t i = 0; i < object->_components.size(); ++i) {
    if (Behaviour* behaviour = AsBehaviour(object->_components[i].component.get())) {
      EndBehaviour(behaviour);
      if (!*alive) return;
    }
  }
}

void World::EndBehaviour(Behaviour* behaviour) {
  if (behaviour->_destroyed) return;
  // Set first, so that a destroy requested from OnDisable or OnDestroy does not start the ending
  // again.
  behaviour->_destroyed = true;
  _scheduler.StopRoutines(behaviour);
  _scheduler.CancelInvoke(behaviour, {});
  const std::shared_ptr<Object*> alive = behaviour->_self;
  if (behaviour->_enabledCalled) {
    behaviour->_enabledCalled = false;
    behaviour->OnDisable();
    if (!*alive) return;
  }
  // OnDestroy pairs with Awake: a template that never woke never hears of its end.
  if (behaviour->_awoken) behaviour->OnDestroy();
}

void World::DestroyComponentNow(Component* component) {
  GameObject* object = component->_gameObject;
  if (!object) {
    LogWarning("Destroy: the component belongs to no object");
    return;
  }
  if (object->_destroying) return;  // it goes with its object
  if (Behaviour* behaviour = AsBehaviour(component)) {
    // The ending is already under way further up the call stack, and that call frees the
    // component.
    if (behaviour->_destroyed) return;
    const std::shared_ptr<Object*> alive = behaviour->_self;
    EndBehaviour(behaviour);
    if (!*alive) return;
    // Must precede the erase, which frees the behaviour, or the list would keep a pointer to it.
    Unregister(behaviour);
  }
  Freeing(component);
  std::erase_if(object->_components,
                [component](const GameObject::Entry& e) { return e.component.get() == component; });
}

// Frees the hierarchy without further callbacks; every Ref to it reads empty afterwards.
void World::ReleaseHierarchy(GameObject* object) {
  // Takes the top object out of its sibling list while it still exists; the objects below are only
  // listed by parents that go with them.
  Detach(object->_transform);
  // Owns the objects until this method returns, so nothing is freed while CollectReleased is still
  // walking the hierarchy.
  std::vector<std::unique_ptr<GameObject>> released;
  CollectReleased(object, released);
}

void World::CollectReleased(GameObject* object, std::vector<std::unique_ptr<GameObject>>& released) {
  for (Transform* child : object->_transform->_children) CollectReleased(child->_gameObject, released);
  Freeing(object);
  for (const GameObject::Entry& entry : object->_components) {
    Freeing(entry.component.get());
    Behaviour* behaviour = AsBehaviour(entry.component.get());
    if (!behaviour) continue;
    // Repeated here because the world's destructor can release objects that never went through
    // EndBehaviour.
    _scheduler.StopRoutines(behaviour);
    _scheduler.CancelInvoke(behaviour, {});
    Unregister(behaviour);
  }
  const std::size_t slot = object->_slot;
  released.push_back(std::move(_objects[slot]));
  // The last object fills the gap, so removal needs no shifting: releasing slot 1 of 5 moves the
  // object in slot 4 to slot 1. When the released object is itself last, its entry is already
  // empty and must not be read.
  if (slot + 1 != _objects.size()) {
    _objects[slot] = std::move(_objects.back());
    _objects[slot]->_slot = slot;
  }
  _objects.pop_back();
}

void World::Freeing(const Object* object) {
  // Balances the increment in Destroy, so each object has to pass here exactly once, while its
  // flag can still be read.
  if (object->_endsThisFrame) --_endingCount;
}

void World::DestroyAllObjects(bool keepDontDestroyOnLoad) {
  // Handles, not pointers: one object's OnDestroy may destroy another root.
  std::vector<std::shared_ptr<Object*>> roots;
  roots.reserve(_roots.size());
  for (Transform* root : _roots) roots.push_back(root->_gameObject->_self);
  for (const auto& handle : roots) {
    // The cast holds because these handles were all taken from GameObjects; a root freed in the
    // meantime gives null.
    auto* object = static_cast<GameObject*>(*handle);
    if (!object || (keepDontDestroyOnLoad && object->_dontDestroyOnLoad)) continue;
    DestroyObjectNow(object);
  }
}

// ---- scenes ----

void World::RequestLoad(std::string name, int index, LoadSceneMode mode,
                        std::shared_ptr<AsyncOperation> operation) {
  // A load is built at the next end of a frame; an asynchronous one at the end after that.
  const int endsToWait = operation ? 2 : 1;
  _loads.push_back({std::move(name), index, mode, std::move(operation), endsToWait});
}

void World::RunSceneLoads() {
  if (_loads.empty()) return;
  // An ordinary load goes from 1 to 0 and is built now. An asynchronous one goes from 2 to 1,
  // reports the progress set below, and is built at the next frame end.
  for (PendingLoad& load : _loads) --load.endsToWait;
  // Taken out first: loads asked for while these scenes are built wait for the next frame.
  const auto firstDue = std::stable_partition(_loads.begin(), _loads.end(),
                                              [](const PendingLoad& load) { return load.endsToWait > 0; });
  // Both groups keep the order of their requests. The due loads live in a local list, so a builder
  // that requests another load cannot move the one being worked on.
  std::vector<PendingLoad> due(std::make_move_iterator(firstDue), std::make_move_iterator(_loads.end()));
  _loads.erase(firstDue, _loads.end());
  for (const PendingLoad& load : _loads) {
    if (load.operation) load.operation->progress = ASYNC_PROGRESS_BEFORE_BUILD;
  }
  for (const PendingLoad& load : due) LoadNow(load);
}

void World::LoadNow(const PendingLoad& load) {
  // Only a SINGLE load replaces what is there, sparing objects marked to survive loads; any other
  // mode adds to the loaded scenes and leaves the active scene as it is.
  if (load.mode == LoadSceneMode::SINGLE) {
    DestroyAllObjects(true);
    _loadedScenes.clear();
    _activeScene = {load.name, load.index};
  }
  _loadedScenes.push_back({load.name, load.index});
  if (const SceneRegistry::Builder builder = SceneRegistry::Find(load.name)) {
    // The scene's objects wake together once all of them have their settings.
    ++_buildDepth;
    // Inside a nested build the depth stays above zero, so only the outermost one wakes the
    // objects.
    builder();
    --_buildDepth;
    if (_buildDepth == 0) ActivateRoots();
  } else {
    LogError("LoadScene: the scene " + load.name + " is no longer registered");
  }
  if (load.operation) {
    load.operation->progress = 1;
    load.operation->isDone = true;
    // Called last, so the callback finds the progress and isDone already final. It is reached even
    // when the scene was not found, so whoever waits for the operation is not left hanging.
    load.operation->completed();
  }
}

// ---- clone scope ----

CloneScope::CloneScope() : _outer(_active) {
  // Scopes form a stack through _outer, so they must close in the reverse of the order in which
  // they opened.
  _active = this;
}

CloneScope::~CloneScope() {
  _active = _outer;
}

void CloneScope::Register(RefBase* ref) {
  // With no copy in progress, a Ref is not tracked at all.
  if (_active) _active->_refs.push_back(ref);
}

// A Ref that ends while the scope is open must leave the list, or Remap would write through a dead
// pointer.
void CloneScope::Forget(RefBase* ref) {
  if (!_active) return;
  std::vector<RefBase*>& refs = _active->_refs;
  // Temporaries die young: search from the newest.
  for (std::size_t i = refs.size(); i-- > 0;) {
    if (refs[i] == ref) {
      refs.erase(refs.begin() + static_cast<std::ptrdiff_t>(i));
      return;
    }
  }
}

void CloneScope::Remap() {
  for (RefBase* ref : _refs) {
    // Looks targets up by their original. A Ref to a child of the original moves to the copied
    // child, while an empty one, or one to an object outside the copied hierarchy, has no match
    // and stays as it is.
    const auto copy = _copies.find(ref->GetObject());
    if (copy != _copies.end()) ref->_target = copy->second->_self;
  }
}

}  // namespace engine
