#pragma once

#include <type_traits>
#include <typeinfo>
#include <unordered_map>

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
  Transform* transform() const { return _transform; }

  // The same lookups as the object's; null for a detached component.
  template <class T>
  T* GetComponent() const {
    return As<T>(Find(&IsA<T>, false, false));
  }
  template <class T>
  T* GetComponentInChildren(bool includeInactive = false) const {
    return As<T>(Find(&IsA<T>, true, includeInactive));
  }

  // A type test, one per type looked for, so that the searches themselves need no template. A
  // final type has no subclasses: its exact type is tested, which costs far less than a cast
  // (layouts look up every rectangle's RectTransform each frame). Another component type is
  // tested by one cast for each exact type it is asked about, and the answer kept: the
  // interface's walk asks every component of every shown object for its graphics twice a frame.
  // An interface beside the Component base is cast each time.
  using Match = bool (*)(const Component*);
  template <class T>
  static bool IsA(const Component* component) {
    if constexpr (std::is_final_v<T>) {
      return component && typeid(*component) == typeid(T);
    } else if constexpr (ConvertsPlainly<T>) {
      return component && IsKnownA<T>(component);
    } else {
      return dynamic_cast<const T*>(component) != nullptr;
    }
  }
  // The component as a T, or null when it is none, with one test.
  template <class T>
  static T* Cast(Component* component) {
    if constexpr (std::is_final_v<T> || ConvertsPlainly<T>) {
      return IsA<T>(component) ? static_cast<T*>(component) : nullptr;
    } else {
      return dynamic_cast<T*>(component);
    }
  }
  // A component that passed IsA<T>, as a T.
  template <class T>
  static T* As(Component* component) {
    if constexpr (std::is_final_v<T> || ConvertsPlainly<T>) {
      return static_cast<T*>(component);
    } else {
      return dynamic_cast<T*>(component);
    }
  }

 private:
  friend class GameObject;
  friend class World;

  // Component is a plain base of T (neither virtual nor found twice), or T one of Component: a
  // Component that is a T converts to it without a cast.
  template <class T>
  static constexpr bool ConvertsPlainly = requires(Component* c) {
    static_cast<T*>(c);
  };
  // Whether the exact type of component is a T, cast for the first component of that type.
  template <class T>
  static bool IsKnownA(const Component* component) {
    thread_local std::unordered_map<const std::type_info*, bool> known;
    const auto [entry, added] = known.try_emplace(&typeid(*component), false);
    if (added) entry->second = dynamic_cast<const T*>(component) != nullptr;
    return entry->second;
  }

  Component* Find(Match match, bool inChildren, bool includeInactive) const;

  GameObject* _gameObject = nullptr;
  Transform* _transform = nullptr;  // its object's, kept here so that reading it costs no call
};

}  // namespace engine
