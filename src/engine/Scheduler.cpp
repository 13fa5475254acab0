#include "engine/Scheduler.h"

#include <algorithm>
#include <utility>

#include "engine/Behaviour.h"
#include "engine/GameObject.h"
#include "engine/Log.h"
#include "engine/World.h"

namespace engine {

namespace {

Routine::Handle Leaf(Routine::Handle handle) {
  while (handle.promise().nested) handle = handle.promise().nested;
  return handle;
}

// Innermost first: an outer routine's frame never outlives the inner one it waits for.
void DestroyChain(Routine::Handle handle) {
  if (!handle) return;
  DestroyChain(handle.promise().nested);
  handle.destroy();
}

}  // namespace

Scheduler::Scheduler(const World& world) : _world(world) {}

Scheduler::~Scheduler() {
  StopAll();
}

void Scheduler::StopAll() {
  for (RoutineEntry& entry : _routines) DestroyChain(std::exchange(entry.root, {}));
}

void Scheduler::Compact() {
  if (_busy > 0) return;
  std::erase_if(_invokes, [](const Invocation& i) { return !i.live; });
  std::erase_if(_routines, [](const RoutineEntry& r) { return !r.root; });
}

// ---- delayed calls ----

void Scheduler::Invoke(Behaviour* target, std::string_view name, float delay, float rate) {
  const GameObject* object = target->gameObject();
  if (!target->HasMethod(name)) {
    LogError("Invoke: no method " + std::string(name) + " on " + (object ? object->name : std::string("?")));
    return;
  }
  if (!object || object->_destroying || target->_destroyed) return;
  _invokes.push_back({target, std::string(name), DueAt(_world.gameTime(), delay), rate, true});
}

void Scheduler::CancelInvoke(const Behaviour* target, std::string_view name) {
  for (Invocation& invocation : _invokes) {
    if (invocation.target == target && (name.empty() || invocation.name == name)) invocation.live = false;
  }
}

bool Scheduler::IsInvoking(const Behaviour* target, std::string_view name) const {
  return std::any_of(_invokes.begin(), _invokes.end(), [&](const Invocation& i) {
    return i.live && i.target == target && (name.empty() || i.name == name);
  });
}

void Scheduler::RunDueInvokes() {
  // Calls made by the called methods wait for the next frame. A repeating call fires at most
  // once a frame and keeps its rhythm by stepping from its due time.
  ++_busy;
  const std::size_t count = _invokes.size();
  for (std::size_t i = 0; i < count; ++i) {
    Invocation& invocation = _invokes[i];
    if (!invocation.live || !IsDue(invocation.due, _world.gameTime())) continue;
    if (invocation.rate < 0) {
      invocation.live = false;
    } else {
      invocation.due += invocation.rate;
    }
    Behaviour* target = invocation.target;
    const std::string name = invocation.name;  // the call may grow the list and move this entry
    if (!target->StepsEndThisFrame()) target->SendMessage(name);
  }
  --_busy;
}

// ---- routines ----

RoutineHandle Scheduler::StartRoutine(Behaviour* owner, Routine routine) {
  if (!routine.valid()) return 0;
  const GameObject* object = owner->gameObject();
  if (!object || object->_destroying || owner->_destroyed || !object->activeInHierarchy()) {
    LogWarning("StartRoutine: the object " + (object ? object->name : std::string("?")) +
               " is inactive; the routine does not start");
    return 0;
  }
  const RoutineHandle id = ++_lastRoutineId;
  _routines.push_back({id, owner, routine.Release(), _world.frame(), false, false});
  Resume(_routines.size() - 1);
  return id;
}

// By index: freeing a routine's frame runs its locals' destructors, which may start routines.
void Scheduler::StopRoutine(RoutineHandle handle) {
  for (std::size_t i = 0; i < _routines.size(); ++i) {
    if (_routines[i].id == handle) Stop(i);
  }
}

void Scheduler::StopRoutines(const Behaviour* owner) {
  for (std::size_t i = 0; i < _routines.size(); ++i) {
    if (_routines[i].owner == owner) Stop(i);
  }
}

void Scheduler::Stop(std::size_t index) {
  RoutineEntry& entry = _routines[index];
  if (!entry.root) return;
  if (entry.running) {
    entry.stopped = true;  // its frame is in use; Resume ends it when it suspends
    return;
  }
  DestroyChain(std::exchange(entry.root, {}));
}

bool Scheduler::RoutineIsDue(const RoutineEntry& entry, bool endOfFrame) const {
  if (!entry.root || entry.running || entry.stopped) return false;
  const Routine::promise_type& promise = Leaf(entry.root).promise();
  if (endOfFrame) return promise.wait == Routine::WAIT::END_OF_FRAME;
  if (entry.suspendFrame >= _world.frame()) return false;
  switch (promise.wait) {
    case Routine::WAIT::NEXT_FRAME:
      return true;
    case Routine::WAIT::SECONDS:
      return IsDue(promise.resumeAt, _world.gameTime());
    case Routine::WAIT::REAL_SECONDS:
      return IsDue(promise.resumeAt, _world.realTime());
    case Routine::WAIT::UNTIL:
      return !promise.condition || promise.condition();
    default:
      return false;
  }
}

void Scheduler::ResumeRoutines(bool endOfFrame) {
  // Each routine resumes at most once per pass; routines started during it wait for the next.
  ++_busy;
  const std::size_t count = _routines.size();
  for (std::size_t i = 0; i < count; ++i) {
    if (RoutineIsDue(_routines[i], endOfFrame) && !_routines[i].owner->StepsEndThisFrame()) Resume(i);
  }
  --_busy;
}

// Runs a routine until it waits for something other than a nested routine, or ends.
void Scheduler::Resume(std::size_t index) {
  ++_busy;
  _routines[index].running = true;
  Routine::Handle current = Leaf(_routines[index].root);
  for (;;) {
    current.resume();
    if (_routines[index].stopped) break;
    if (current.done()) {
      const Routine::Handle parent = current.promise().parent;
      if (!parent) break;  // the outermost routine has ended
      parent.promise().nested = {};
      current.destroy();
      current = parent;  // the waiting routine goes on at once
      continue;
    }
    const Routine::promise_type& promise = current.promise();
    if (promise.wait != Routine::WAIT::NESTED) break;
    if (promise.nested) current = promise.nested;  // the inner routine runs to its first wait
  }
  --_busy;
  RoutineEntry& entry = _routines[index];
  entry.running = false;
  if (entry.stopped || entry.root.done()) {
    DestroyChain(std::exchange(entry.root, {}));
  } else {
    entry.suspendFrame = _world.frame();
  }
}

}  // namespace engine
