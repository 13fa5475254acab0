#pragma once

#include <cstddef>
#include <cstdint>
#include <memory>
#include <type_traits>

#include "engine/Reset.h"

namespace engine {

// Base of game objects and components: an identity that weak handles (Ref) can watch.
// Copying an Object gives the copy an identity of its own.
class Object {
 public:
  Object();
  Object(const Object& other);
  Object& operator=(const Object&) = delete;
  virtual ~Object();

  std::uint64_t GetInstanceID() const { return _instanceId; }
  // True once Destroy() has been asked for, even before it takes effect at the end of the frame.
  bool IsPendingDestroy() const { return _pendingDestroy; }
  // Destroy() without delay has been asked for: the object goes at the end of this frame and,
  // with its children, takes no further step of it.
  bool EndsThisFrame() const { return _endsThisFrame; }

 private:
  friend class CloneScope;
  friend class RefBase;
  friend class World;

  std::shared_ptr<Object*> _self;  // nulled when the object is destroyed
  std::uint64_t _instanceId;
  bool _pendingDestroy = false;
  bool _endsThisFrame = false;

  static inline std::uint64_t _lastInstanceId = 0;
  static inline const bool _reset = OnReset([] { _lastInstanceId = 0; });
};

// Untyped part of Ref<T>; also the hook through which Instantiate remaps handles in a copy.
// Besides the target it keeps where the referenced type sits inside the object, so that a Ref
// reads its pointer without the complete type: a header may hold Ref<Enemy> knowing only the
// name Enemy. The referenced type may also be an interface that a component implements beside
// its Object base, so that a lower layer can hold a handle to what a higher one implements.
class RefBase {
 public:
  RefBase() = default;
  RefBase(const RefBase& other);
  RefBase& operator=(const RefBase& other);
  ~RefBase();

  Object* GetObject() const { return _target ? *_target : nullptr; }

 protected:
  RefBase(const Object* target, std::ptrdiff_t offset);
  void Assign(const Object* target, std::ptrdiff_t offset);
  void SetOffset(std::ptrdiff_t offset) { _offset = offset; }
  // The referenced subobject, or null.
  void* Address() const {
    Object* object = GetObject();
    return object ? reinterpret_cast<char*>(object) + _offset : nullptr;
  }
  // The Object that target is part of: its base, or the complete object of an interface.
  template <class T>
  static const Object* ObjectOf(const T* target) {
    if constexpr (std::is_base_of_v<Object, T>) {
      return static_cast<const Object*>(target);
    } else {
      static_assert(std::is_polymorphic_v<T>, "a Ref to an interface needs a polymorphic interface");
      return dynamic_cast<const Object*>(target);
    }
  }
  template <class T>
  static std::ptrdiff_t OffsetOf(const T* target) {
    const Object* object = target ? ObjectOf(target) : nullptr;
    if (!object) return 0;
    return reinterpret_cast<const char*>(target) - reinterpret_cast<const char*>(object);
  }

 private:
  friend class CloneScope;
  std::shared_ptr<Object*> _target;
  std::ptrdiff_t _offset = 0;  // from the Object base to the referenced type; a copy has the same
};

// A weak handle to a scene object or component; reads as empty once the target is destroyed.
// Every field that refers to another scene object is a Ref, never a raw pointer.
template <class T>
class Ref : public RefBase {
 public:
  Ref() = default;
  Ref(std::nullptr_t) {}  // NOLINT: implicit, like a pointer
  Ref(T* target) : RefBase(target ? ObjectOf(target) : nullptr, OffsetOf(target)) {}  // NOLINT: implicit
  template <class U, std::enable_if_t<std::is_convertible_v<U*, T*>, int> = 0>
  Ref(const Ref<U>& other) : RefBase(other) {  // NOLINT: implicit, like a pointer
    SetOffset(OffsetOf<T>(other.get()));
  }

  Ref& operator=(T* target) {
    Assign(target ? ObjectOf(target) : nullptr, OffsetOf(target));
    return *this;
  }
  Ref& operator=(std::nullptr_t) {
    Assign(nullptr, 0);
    return *this;
  }

  T* get() const { return static_cast<T*>(Address()); }
  T* operator->() const { return get(); }
  T& operator*() const { return *get(); }
  explicit operator bool() const { return GetObject() != nullptr; }
  operator T*() const { return get(); }  // NOLINT: reads like the pointer it stands for

  bool operator==(const Ref& other) const { return get() == other.get(); }
  bool operator==(const T* other) const { return get() == other; }
  bool operator==(std::nullptr_t) const { return GetObject() == nullptr; }
};

}  // namespace engine
