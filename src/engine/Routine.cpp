/*
 * Turns each co_await into a record in the coroutine's promise: the kind of wait and, where
 * needed, a clock value, a condition or a nested routine. Each overload suspends, and Scheduler
 * reads the record to decide when to resume.
 */
#include "engine/Routine.h"

#include "engine/Scheduler.h"
#include "engine/World.h"

namespace engine {

namespace {

double Now(Routine::WAIT clock) {
  const World* world = World::Current();
  if (!world) return 0;
  return clock == Routine::WAIT::SECONDS ? world->gameTime() : world->realTime();
}

}  // namespace

std::suspend_always Routine::promise_type::await_transform(NextFrame) {
  wait = WAIT::NEXT_FRAME;
  return {};
}

std::suspend_always Routine::promise_type::await_transform(Seconds request) {
  wait = WAIT::SECONDS;
  // Now picks its clock by wait, so wait is set first: 2 seconds asked for at game time 10 gives
  // 12.
  resumeAt = Scheduler::DueAt(Now(wait), request.seconds);
  return {};
}

std::suspend_always Routine::promise_type::await_transform(RealSeconds request) {
  wait = WAIT::REAL_SECONDS;
  resumeAt = Scheduler::DueAt(Now(wait), request.seconds);
  return {};
}

std::suspend_always Routine::promise_type::await_transform(EndOfFrame) {
  wait = WAIT::END_OF_FRAME;
  return {};
}

std::suspend_always Routine::promise_type::await_transform(WaitUntil request) {
  wait = WAIT::UNTIL;
  condition = std::move(request.condition);
  return {};
}

std::suspend_always Routine::promise_type::await_transform(Routine inner) {
  wait = WAIT::NESTED;
  // Release empties inner, so its destructor leaves the frame alone and the scheduler frees it. If
  // inner was already empty, nested stays null and the scheduler resumes this routine at once.
  nested = inner.Release();
  if (nested) nested.promise().parent = Handle::from_promise(*this);
  return {};
}

Routine& Routine::operator=(Routine&& other) noexcept {
  if (this != &other) {
    if (_handle) _handle.destroy();
    _handle = std::exchange(other._handle, {});
  }
  return *this;
}

Routine::~Routine() {
  if (_handle) _handle.destroy();
}

}  // namespace engine
