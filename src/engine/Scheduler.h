#pragma once

#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "engine/Routine.h"

namespace engine {

class Behaviour;
class World;

// The delayed calls (Invoke, InvokeRepeating) and routines of one world, and the passes that run
// them when they are due by the world's clocks. Internal to the engine: behaviours reach it
// through their own Invoke and StartRoutine. Calls and routines added during a pass wait for the
// next one, and a routine stopped while it runs ends when it next suspends.
class Scheduler {
 public:
  explicit Scheduler(const World& world);
  ~Scheduler();
  Scheduler(const Scheduler&) = delete;
  Scheduler& operator=(const Scheduler&) = delete;

  // Delayed calls of a named method, rate negative for a single call.
  void Invoke(Behaviour* target, std::string_view name, float delay, float rate);
  void CancelInvoke(const Behaviour* target, std::string_view name);  // every name when empty
  bool IsInvoking(const Behaviour* target, std::string_view name) const;
  void RunDueInvokes();

  // Starts a routine at once (it runs to its first wait); 0 when its object is inactive.
  RoutineHandle StartRoutine(Behaviour* owner, Routine routine);
  void StopRoutine(RoutineHandle handle);
  void StopRoutines(const Behaviour* owner);
  // endOfFrame: the routines waiting for the end of the frame; otherwise those whose wait is over.
  void ResumeRoutines(bool endOfFrame);
  // Ends every routine now, innermost frames first.
  void StopAll();

  // Drops finished entries, unless a pass is running.
  void Compact();

  // The moment delay seconds after now; a negative or NaN delay is no delay at all.
  static double DueAt(double now, float delay) { return now + (delay > 0 ? delay : 0.0); }
  // Clocks are sums of float frame steps; a moment due within a small margin counts as due, so
  // that a one-second wait at 1/60 s ends on frame 60 whatever the rounding.
  static bool IsDue(double due, double now) { return now + DUE_MARGIN >= due; }

 private:
  static constexpr double DUE_MARGIN = 1e-5;

  struct Invocation {
    Behaviour* target;
    std::string name;
    double due;
    double rate;  // negative for a single call
    bool live;
  };

  struct RoutineEntry {
    RoutineHandle id;
    Behaviour* owner;
    Routine::Handle root;
    std::int64_t suspendFrame;  // waits are met on later frames only
    bool running;
    bool stopped;
  };

  bool RoutineIsDue(const RoutineEntry& entry, bool endOfFrame) const;
  void Resume(std::size_t index);
  void Stop(std::size_t index);

  const World& _world;
  std::vector<Invocation> _invokes;
  std::vector<RoutineEntry> _routines;
  RoutineHandle _lastRoutineId = 0;
  int _busy = 0;  // inside a pass over the lists; no compaction then
};

}  // namespace engine
