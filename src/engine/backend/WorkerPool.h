#pragma once

#include <atomic>
#include <chrono>
#include <condition_variable>
#include <cstdint>
#include <functional>
#include <memory>
#include <mutex>
#include <thread>
#include <vector>

namespace engine {

// Threads that wait between jobs and run parts of each beside the thread that hands it out; the
// software canvas fills the bands of a picture with them. They live inside the backend's drawing:
// nothing they run touches the game's objects. Jobs are handed out, and announced, by one thread.
//
// Waking a sleeping thread takes a good share of a millisecond on some machines, longer than a
// band of a fast frame. A job that is known to come soon can therefore wake the workers ahead of
// it (Wake): each then waits for it actively, for ACTIVE_WAIT at most, and sleeps again if it has
// not come. The thread that hands out a job so announced waits for its end actively too, as long at
// most. Jobs that are not announced cost no waiting beyond their own.
class WorkerPool {
 public:
  // Well under a frame, and longer than it takes to build a frame's draw list.
  static constexpr std::chrono::microseconds ACTIVE_WAIT{1000};

  explicit WorkerPool(int workers);
  ~WorkerPool();
  WorkerPool(const WorkerPool&) = delete;
  WorkerPool& operator=(const WorkerPool&) = delete;

  int workers() const { return static_cast<int>(_workers.size()); }
  // A job comes soon: the workers wake now, so that it starts without waiting for them.
  void Wake();
  // Runs part(0) to part(parts - 1), part 0 on the calling thread and the others on the workers,
  // and returns once all have ended. Parts beyond workers() + 1 are run by the calling thread.
  void Run(int parts, const std::function<void(int)>& part);

 private:
  // Apart from the others' in memory, so that waiting actively on one troubles no other.
  struct alignas(64) Worker {
    std::atomic<std::uint64_t> job{0};  // the last job handed to it
    std::thread thread;
  };

  void Work(Worker& worker, int part);
  // Whether the job or the end of the pool came within ACTIVE_WAIT.
  bool WaitActively(const Worker& worker, std::uint64_t done) const;
  // Wakes the workers that sleep, once what they wait for has been stored.
  void WakeSleepers();

  std::mutex _mutex;
  std::condition_variable _begun;  // a job was handed out, the workers were woken, or the pool is ending
  std::condition_variable _ended;  // the last worker finished its part
  // The workers about to sleep or sleeping, and whether the caller of Run sleeps: each side stores
  // what the other waits for before it reads these, so that a sleeper is always woken.
  std::atomic<int> _sleepers{0};
  std::atomic<bool> _callerSleeps{false};
  std::atomic<std::uint64_t> _wakes{0};
  std::atomic<bool> _ending{false};
  std::atomic<int> _running{0};  // workers still running a part of the current job
  const std::function<void(int)>* _part = nullptr;
  std::uint64_t _jobs = 0;
  bool _announced = false;  // the pool was woken since the last job
  std::vector<std::unique_ptr<Worker>> _workers;
};

}  // namespace engine
