#pragma once

#include <cstddef>
#include <functional>
#include <limits>
#include <string>
#include <string_view>
#include <type_traits>
#include <variant>
#include <vector>

#include "engine/Component.h"
#include "engine/GameObject.h"  // so that behaviours can use their object and Ref<GameObject> inline
#include "engine/Math.h"
#include "engine/Routine.h"

namespace engine {

// What a call by name carries: nothing, or one value (a button's number, a toggle's state, a
// scroll position, an animation event's parameter).
using MessageArgument = std::variant<std::monostate, bool, int, float, std::string, Vector2>;

// A component with the engine's callbacks. The engine calls, in this order over a life:
// Awake (when its object is first active), OnEnable, Start (before its first Update), then
// every frame Update and LateUpdate (the after-update step), OnPostRender after the frame is
// drawn; OnDisable when it or its object is switched off or destroyed; OnDestroy last.
// OnApplicationPause and OnApplicationQuit reach every live behaviour.
class Behaviour : public Component {
 public:
  Behaviour() = default;
  Behaviour(const Behaviour& other);  // copies the settings and the method table, not the run state
  ~Behaviour() override;

  bool enabled() const { return _enabled; }
  void SetEnabled(bool value);
  bool isActiveAndEnabled() const;
  // It, its object or an ancestor goes at the end of this frame: it takes no further step of it,
  // so that a level restarted in this frame is never touched by the run it ends.
  bool StepsEndThisFrame() const;

  // Named methods: every call by name (invokes, buttons, animation events) goes through here.
  bool HasMethod(std::string_view name) const;
  // Calls the bound method; false, with a log line, when there is none or when the argument is
  // not of the type the method takes. A method without a parameter ignores any argument.
  bool SendMessage(std::string_view name, const MessageArgument& argument = {});

  // Delayed calls in game time. They keep running while the behaviour is disabled and end with it.
  void Invoke(std::string_view name, float delay);
  void InvokeRepeating(std::string_view name, float delay, float rate);
  void CancelInvoke();
  void CancelInvoke(std::string_view name);
  bool IsInvoking() const;
  bool IsInvoking(std::string_view name) const;

  // Starts a routine at once (it runs to its first co_await); 0 when the object is inactive.
  RoutineHandle StartRoutine(Routine routine);
  void StopRoutine(RoutineHandle handle);
  void StopAllRoutines();

 protected:
  // Binds a method of the derived class under a name; usually done in the constructor. A later
  // binding of the same name (a derived class) wins.
  template <class T>
  void Bind(std::string name, void (T::*method)()) {
    _methods.push_back({std::move(name), [method](Behaviour& self, const MessageArgument&) {
                          (static_cast<T&>(self).*method)();
                          return true;
                        }});
  }
  // A method with one parameter of a type MessageArgument holds.
  template <class T, class A>
  void Bind(std::string name, void (T::*method)(A)) {
    using Value = std::remove_cvref_t<A>;
    _methods.push_back({std::move(name), [method](Behaviour& self, const MessageArgument& argument) {
                          const Value* value = std::get_if<Value>(&argument);
                          if (value) (static_cast<T&>(self).*method)(*value);
                          return value != nullptr;
                        }});
  }

  virtual void Awake() {}
  virtual void OnEnable() {}
  virtual void Start() {}
  // Once for each fixed-rate step (Time::fixedDeltaTime of game time) the frame reaches, before
  // Update; Time::fixedTime is the step's time.
  virtual void FixedUpdate() {}
  virtual void Update() {}
  virtual void LateUpdate() {}
  virtual void OnPostRender() {}
  virtual void OnDisable() {}
  virtual void OnDestroy() {}
  virtual void OnApplicationPause(bool /*paused*/) {}
  virtual void OnApplicationQuit() {}

 private:
  friend class Scheduler;
  friend class World;

  struct Method {
    std::string name;
    std::function<bool(Behaviour&, const MessageArgument&)> call;  // false: the argument does not fit
  };
  static constexpr std::size_t NO_SLOT = std::numeric_limits<std::size_t>::max();

  const Method* FindMethod(std::string_view name) const;

  std::vector<Method> _methods;
  std::size_t _slot = NO_SLOT;  // its place in the world's creation-ordered list
  bool _enabled = true;
  bool _awoken = false;
  bool _started = false;
  bool _enabledCalled = false;  // OnEnable ran without a matching OnDisable
  bool _destroyed = false;      // OnDestroy has run or is running
};

}  // namespace engine
