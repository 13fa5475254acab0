/*
 * Gives a component its enabled flag, its calls by name and its timed work. Names are looked up in
 * the behaviour's own method table, while invokes and routines go to the current world's scheduler
 * with this behaviour as their owner. Without a current world nothing is scheduled, and the
 * queries answer false or 0.
 */
#include "engine/Behaviour.h"

#include "engine/GameObject.h"
#include "engine/Log.h"
#include "engine/World.h"

namespace engine {

// The method table can be shared out by copy because each entry takes its target as an argument
// and holds no pointer to the original. _slot and the lifecycle flags keep their defaults, so the
// copy goes through its own Awake and Start.
Behaviour::Behaviour(const Behaviour& other)
    : Component(other), _methods(other._methods), _enabled(other._enabled) {}

Behaviour::~Behaviour() = default;

void Behaviour::SetEnabled(bool value) {
  if (_enabled == value) return;
  _enabled = value;
  // Told after the flag has changed, so the world sees the new value; setting the same value again
  // never gets here.
  if (World* world = World::Current()) world->EnabledChanged(this);
}

bool Behaviour::StepsEndThisFrame() const {
  // One question to the world spares the walk up the parents in frames where nothing ends.
  if (const World* world = World::Current(); world && !world->AnyEndsThisFrame()) return false;
  if (EndsThisFrame()) return true;
  for (const Transform* t = transform(); t; t = t->parent()) {
    if (t->gameObject()->EndsThisFrame()) return true;
  }
  return false;
}

bool Behaviour::isActiveAndEnabled() const {
  return _enabled && gameObject() && gameObject()->activeInHierarchy();
}

const Behaviour::Method* Behaviour::FindMethod(std::string_view name) const {
  // Searched from the back: if a base class and then a derived class bind the same name, the
  // derived entry is met first.
  for (auto it = _methods.rbegin(); it != _methods.rend(); ++it) {
    if (it->name == name) return &*it;
  }
  return nullptr;
}

bool Behaviour::HasMethod(std::string_view name) const {
  return FindMethod(name) != nullptr;
}

bool Behaviour::SendMessage(std::string_view name, const MessageArgument& argument) {
  const Method* method = FindMethod(name);
  // A copy, so that binding more methods during the call cannot pull it away.
  const auto call = method ? method->call : nullptr;
  if (call && call(*this, argument)) return true;
  LogError("SendMessage " + std::string(name) +
           (call ? ": the argument does not fit the method on " : " has no receiver on ") +
           (gameObject() ? gameObject()->name : std::string("?")));
  return false;
}

void Behaviour::Invoke(std::string_view name, float delay) {
  if (World* world = World::Current()) world->scheduler().Invoke(this, name, delay, -1);
}

void Behaviour::InvokeRepeating(std::string_view name, float delay, float rate) {
  // Written as a negation so that NaN, which fails every comparison, is caught along with zero and
  // negative rates.
  if (!(rate > 0)) {
    LogWarning("InvokeRepeating " + std::string(name) + ": the rate must be above 0; calling it once");
    Invoke(name, delay);
    return;
  }
  if (World* world = World::Current()) world->scheduler().Invoke(this, name, delay, rate);
}

void Behaviour::CancelInvoke() {
  CancelInvoke({});
}

void Behaviour::CancelInvoke(std::string_view name) {
  if (World* world = World::Current()) world->scheduler().CancelInvoke(this, name);
}

bool Behaviour::IsInvoking() const {
  return IsInvoking({});
}

bool Behaviour::IsInvoking(std::string_view name) const {
  World* world = World::Current();
  return world && world->scheduler().IsInvoking(this, name);
}

RoutineHandle Behaviour::StartRoutine(Routine routine) {
  World* world = World::Current();
  return world ? world->scheduler().StartRoutine(this, std::move(routine)) : 0;
}

void Behaviour::StopRoutine(RoutineHandle handle) {
  if (World* world = World::Current()) world->scheduler().StopRoutine(handle);
}

void Behaviour::StopAllRoutines() {
  if (World* world = World::Current()) world->scheduler().StopRoutines(this);
}

}  // namespace engine
