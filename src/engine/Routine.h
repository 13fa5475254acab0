#pragma once

#include <coroutine>
#include <cstdint>
#include <exception>
#include <functional>
#include <utility>

namespace engine {

// A stepwise routine: a C++20 coroutine started by Behaviour::StartRoutine. It runs at once up
// to its first co_await, then resumes on later frames:
//   co_await NextFrame{};        the next frame, after the updates and invokes
//   co_await Seconds{t};         after t seconds of game time (scaled; stands still at scale 0)
//   co_await RealSeconds{t};     after t seconds of real time
//   co_await EndOfFrame{};       at the end of this frame, after drawing
//   co_await WaitUntil{pred};    on the first frame on which pred() is true (a lambda written
//                                in the co_await may capture only trivially destructible values:
//                                GCC 12 destroys the captures of such a temporary twice; keep a
//                                shared_ptr in the routine's own variables and capture a pointer)
//   co_await OtherRoutine();     when the nested routine has finished
// A routine stops when its behaviour's object is deactivated or destroyed.
struct NextFrame {};
struct Seconds {
  float seconds;
};
struct RealSeconds {
  float seconds;
};
struct EndOfFrame {};
struct WaitUntil {
  std::function<bool()> condition;
};

class Routine {
 public:
  struct promise_type;
  using Handle = std::coroutine_handle<promise_type>;

  // What the routine waits for at its current suspension.
  enum class WAIT {
    NONE = 0,
    NEXT_FRAME = 1,
    SECONDS = 2,
    REAL_SECONDS = 3,
    END_OF_FRAME = 4,
    UNTIL = 5,
    NESTED = 6
  };

  struct promise_type {
    WAIT wait = WAIT::NONE;
    double resumeAt = 0;  // for SECONDS and REAL_SECONDS: the clock value to resume at
    std::function<bool()> condition;
    Handle nested;  // the routine this one waits for
    Handle parent;  // the routine waiting for this one

    Routine get_return_object() { return Routine(Handle::from_promise(*this)); }
    std::suspend_always initial_suspend() noexcept { return {}; }
    std::suspend_always final_suspend() noexcept { return {}; }
    void return_void() {}
    void unhandled_exception() { std::terminate(); }

    std::suspend_always await_transform(NextFrame);
    std::suspend_always await_transform(Seconds request);
    std::suspend_always await_transform(RealSeconds request);
    std::suspend_always await_transform(EndOfFrame);
    std::suspend_always await_transform(WaitUntil request);
    std::suspend_always await_transform(Routine inner);
  };

  Routine() = default;
  Routine(Routine&& other) noexcept : _handle(std::exchange(other._handle, {})) {}
  Routine& operator=(Routine&& other) noexcept;
  Routine(const Routine&) = delete;
  Routine& operator=(const Routine&) = delete;
  ~Routine();

  bool valid() const { return static_cast<bool>(_handle); }
  // Hands the coroutine over to the scheduler.
  Handle Release() { return std::exchange(_handle, {}); }

 private:
  explicit Routine(Handle handle) : _handle(handle) {}
  Handle _handle;
};

// Names a started routine for StopRoutine; 0 is no routine.
using RoutineHandle = std::uint64_t;

}  // namespace engine
