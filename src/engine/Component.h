#pragma once

#include "engine/Object.h"

namespace engine {

class GameObject;
class Transform;

// Anything attached to a GameObject. Components are created by GameObject::AddComponent and
// copied by Instantiate through their copy constructor; a copy starts detached.
class Component : public Object {
 public:
  Component() = default;
  Component(const Component& other);
  ~Component() override;

  GameObject* gameObject() const { return _gameObject; }
  Transform* transform() const;

  template <class T>
  T* GetComponent() const;
  template <class T>
  T* GetComponentInChildren(bool includeInactive = false) const;

 private:
  friend class GameObject;
  friend class World;
  GameObject* _gameObject = nullptr;
};

}  // namespace engine
