#pragma once

#include <cstddef>
#include <memory>
#include <string>
#include <string_view>
#include <type_traits>
#include <utility>
#include <vector>

#include "engine/Component.h"
#include "engine/Transform.h"

namespace engine {

class Behaviour;
class World;

// A named node of the scene: a transform, components and children. Objects are owned by the
// world; game code holds them through Ref and ends them with Destroy.
class GameObject final : public Object {
 public:
  // Creates an active object in the scene being built or the active scene, under parent.
  static GameObject* Create(std::string name, Transform* parent = nullptr);

  ~GameObject() override;

  std::string name;

  Transform* transform() const { return _transform; }
  bool activeSelf() const { return _activeSelf; }
  bool activeInHierarchy() const { return _activityKnown ? _activeInHierarchy : FindActivity(); }
  // Calls OnEnable/OnDisable (and Awake on the first activation) down the hierarchy.
  void SetActive(bool value);

  template <class T, class... Args>
  T* AddComponent(Args&&... args) {
    static_assert(std::is_base_of_v<Component, T>, "only components can be added");
    static_assert(!std::is_same_v<T, Transform>, "every object has exactly one Transform");
    auto component = std::make_unique<T>(std::forward<Args>(args)...);
    T* raw = component.get();
    Attach(std::move(component), MakeCloner<T>());
    return raw;
  }

  template <class T>
  T* GetComponent() const {
    return Component::As<T>(FindComponent(&Component::IsA<T>, false, false));
  }
  template <class T>
  std::vector<T*> GetComponents() const {
    std::vector<T*> result;
    GetComponents(result);
    return result;
  }
  // The same, appended to result, so that a walk asked every frame can keep one list for all the
  // objects it passes instead of making one for each.
  template <class T>
  void GetComponents(std::vector<T*>& result) const {
    for (const auto& entry : _components) {
      if (T* found = Component::Cast<T>(entry.component.get())) result.push_back(found);
    }
  }
  // Depth-first from this object; inactive objects are skipped unless asked for.
  template <class T>
  T* GetComponentInChildren(bool includeInactive = false) const {
    return Component::As<T>(FindComponent(&Component::IsA<T>, true, includeInactive));
  }
  template <class T>
  std::vector<T*> GetComponentsInChildren(bool includeInactive = false) const;

  // Keeps this object (a root) through single scene loads.
  bool dontDestroyOnLoad() const { return _dontDestroyOnLoad; }

 private:
  friend class Component;
  friend class Scheduler;
  friend class World;
  friend void DontDestroyOnLoad(GameObject*);
  friend void Destroy(Object*, float);
  friend void DestroyImmediate(Object*);
  using Cloner = std::unique_ptr<Component> (*)(const Component&);

  struct Entry {
    std::unique_ptr<Component> component;
    Cloner clone;  // null for components that cannot be copied
  };

  GameObject() = default;
  // The world target lives in: its object's, so that an object of an older world still running
  // ends in that world and not in the current one. A component of no object has none: the
  // current world is asked, and says so.
  static World* WorldOf(Object* target);
  // Its own flag or its parent changed: its activity in the hierarchy, and that of the objects
  // below it, is found anew on the next ask. Below an object not known, none is known either,
  // so the walk stops there.
  void ActivityChanged();
  void Attach(std::unique_ptr<Component> component, Cloner clone);
  Component* FindComponent(Component::Match match, bool inChildren, bool includeInactive) const;
  // The searches below an object known to be shown test each child's own flag alone: asking
  // every object for its activity in the hierarchy would walk up to the root at each one.
  Component* FindComponentBelow(Component::Match match, bool includeInactive) const;
  bool FindActivity() const;  // activeInHierarchy found anew
  template <class T>
  void AppendComponentsBelow(std::vector<T*>& result, bool includeInactive) const;

  template <class T>
  static Cloner MakeCloner() {
    if constexpr (std::is_copy_constructible_v<T>) {
      return [](const Component& c) -> std::unique_ptr<Component> {
        return std::make_unique<T>(static_cast<const T&>(c));
      };
    } else {
      return nullptr;
    }
  }

  World* _world = nullptr;  // the world that owns it
  Transform* _transform = nullptr;
  std::vector<Entry> _components;  // the Transform first
  bool _activeSelf = true;
  // activeInHierarchy as last found, while _activityKnown: every renderer and behaviour asks
  // each frame, and the answer is a walk up to the root.
  mutable bool _activityKnown = false;
  mutable bool _activeInHierarchy = false;
  bool _dontDestroyOnLoad = false;
  bool _destroying = false;  // its OnDisable/OnDestroy calls are running
  std::size_t _slot = 0;     // its place in the world's list of objects
};

template <class T>
std::vector<T*> GameObject::GetComponentsInChildren(bool includeInactive) const {
  std::vector<T*> result;
  if (includeInactive || activeInHierarchy()) AppendComponentsBelow(result, includeInactive);
  return result;
}

template <class T>
void GameObject::AppendComponentsBelow(std::vector<T*>& result, bool includeInactive) const {
  GetComponents(result);
  for (const Transform* child : _transform->children()) {
    const GameObject* object = child->gameObject();
    if (includeInactive || object->_activeSelf) object->AppendComponentsBelow(result, includeInactive);
  }
}

// Ends an object or a component at the end of this frame, or after delay seconds of game time.
// Destroying an object destroys its children first; each component gets OnDisable (when it was
// enabled) and then OnDestroy.
void Destroy(Object* target, float delay = 0.0f);
// At once; for the few places that cannot wait for the end of the frame.
void DestroyImmediate(Object* target);
// A deep copy of original and its children, placed under parent (the scene root when null).
// Refs inside the copied hierarchy point into the copy; Refs to anything outside stay.
GameObject* Instantiate(const GameObject* original, Transform* parent = nullptr);
// Keeps a root object (and its children) through single scene loads.
void DontDestroyOnLoad(GameObject* object);

// Every live, active object's first component of type T, in creation order.
template <class T>
T* FindObjectOfType(bool includeInactive = false);
template <class T>
std::vector<T*> FindObjectsOfType(bool includeInactive = false);

// The live root objects in creation order (for the Find functions and tools).
std::vector<GameObject*> RootObjects();
// A root object by name, or a path from a root ("Canvas/Pause"); nullptr when absent.
GameObject* FindObject(std::string_view path);

template <class T>
T* FindObjectOfType(bool includeInactive) {
  for (GameObject* root : RootObjects()) {
    if (T* found = root->GetComponentInChildren<T>(includeInactive)) return found;
  }
  return nullptr;
}

template <class T>
std::vector<T*> FindObjectsOfType(bool includeInactive) {
  std::vector<T*> result;
  for (GameObject* root : RootObjects()) {
    for (T* found : root->GetComponentsInChildren<T>(includeInactive)) result.push_back(found);
  }
  return result;
}

}  // namespace engine
