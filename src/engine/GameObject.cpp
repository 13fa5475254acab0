/*
 * Keeps an object's activity and components, and passes creation, copying and destruction on to
 * the world, which owns the objects. Activity in the hierarchy is found on demand and cached;
 * SetActive drops the cached answers below the object before it tells the world. The free
 * functions at the end work on the current world, or on the target's own for destruction, and
 * answer null, an empty list or nothing done when there is none.
 */
#include "engine/GameObject.h"

#include "engine/Log.h"
#include "engine/World.h"

namespace engine {

GameObject* GameObject::Create(std::string name, Transform* parent) {
  World* world = World::Current();
  if (!world) {
    LogError("GameObject.Create: no application is running");
    return nullptr;
  }
  return world->CreateObject(std::move(name), parent);
}

// The Transform goes last, so that no component outlives the transform it may ask for.
GameObject::~GameObject() {
  while (!_components.empty()) _components.pop_back();
}

// An object whose own flag is off is inactive without its parent being asked, so the parent may
// stay unknown. ActivityChanged may still stop at such a parent, since this answer holds whatever
// the parent becomes.
bool GameObject::FindActivity() const {
  const Transform* parent = _transform->parent();
  _activeInHierarchy = _activeSelf && (!parent || parent->gameObject()->activeInHierarchy());
  _activityKnown = true;
  return _activeInHierarchy;
}

void GameObject::SetActive(bool value) {
  if (_activeSelf == value) return;
  // Must be asked before the flag changes: the world is given the state from before.
  const bool wasActive = activeInHierarchy();
  _activeSelf = value;
  ActivityChanged();
  if (World* world = World::Current()) world->ActiveChanged(this, wasActive);
}

void GameObject::ActivityChanged() {
  if (!_activityKnown) return;
  _activityKnown = false;
  for (const Transform* child : _transform->children()) child->gameObject()->ActivityChanged();
}

// Without inChildren activity plays no part, so a component of an inactive object is found too.
Component* GameObject::FindComponent(Component::Match match, bool inChildren, bool includeInactive) const {
  if (!inChildren) {
    for (const Entry& entry : _components) {
      if (match(entry.component.get())) return entry.component.get();
    }
    return nullptr;
  }
  if (!includeInactive && !activeInHierarchy()) return nullptr;
  return FindComponentBelow(match, includeInactive);
}

Component* GameObject::FindComponentBelow(Component::Match match, bool includeInactive) const {
  for (const Entry& entry : _components) {
    if (match(entry.component.get())) return entry.component.get();
  }
  for (const Transform* child : _transform->children()) {
    const GameObject* object = child->gameObject();
    // Skipping an inactive child skips everything below it, whatever the flags there say.
    if (!includeInactive && !object->_activeSelf) continue;
    if (Component* found = object->FindComponentBelow(match, includeInactive)) return found;
  }
  return nullptr;
}

void GameObject::Attach(std::unique_ptr<Component> component, Cloner clone) {
  // Both back pointers are set before the world hears of the component, so it can already reach
  // its object and transform.
  component->_gameObject = this;
  component->_transform = _transform;
  Component* raw = component.get();
  _components.push_back({std::move(component), clone});
  if (World* world = World::Current()) world->ComponentAdded(raw);
}

// A null target fails both casts and so falls to the current world as well.
World* GameObject::WorldOf(Object* target) {
  GameObject* object = dynamic_cast<GameObject*>(target);
  if (auto* component = dynamic_cast<Component*>(target)) object = component->gameObject();
  return object ? object->_world : World::Current();
}

void Destroy(Object* target, float delay) {
  if (World* world = GameObject::WorldOf(target)) world->Destroy(target, delay);
}

void DestroyImmediate(Object* target) {
  if (World* world = GameObject::WorldOf(target)) world->DestroyImmediate(target);
}

GameObject* Instantiate(const GameObject* original, Transform* parent) {
  World* world = World::Current();
  if (!world) {
    LogError("Instantiate: no application is running");
    return nullptr;
  }
  return world->Instantiate(original, parent);
}

void DontDestroyOnLoad(GameObject* object) {
  if (!object) return;
  if (object->transform()->parent()) {
    LogWarning("DontDestroyOnLoad works on root objects only: " + object->name);
    return;
  }
  object->_dontDestroyOnLoad = true;
}

// The list is a copy, so roots added or removed later do not change it while a caller loops over
// it.
std::vector<GameObject*> RootObjects() {
  std::vector<GameObject*> result;
  if (World* world = World::Current()) {
    result.reserve(world->roots().size());
    for (Transform* root : world->roots()) result.push_back(root->gameObject());
  }
  return result;
}

// For "Canvas/Pause" the slash is at 6: the root must be named "Canvas" and its transform looks
// for "Pause". The first root of that name decides; when the rest is not found below it, later
// roots of the same name are not tried.
GameObject* FindObject(std::string_view path) {
  World* world = World::Current();
  if (!world || path.empty()) return nullptr;
  const std::size_t slash = path.find('/');
  const std::string_view rootName = path.substr(0, slash);
  for (Transform* root : world->roots()) {
    if (root->gameObject()->name != rootName) continue;
    if (slash == std::string_view::npos) return root->gameObject();
    Transform* found = root->Find(path.substr(slash + 1));
    return found ? found->gameObject() : nullptr;
  }
  return nullptr;
}

}  // namespace engine
