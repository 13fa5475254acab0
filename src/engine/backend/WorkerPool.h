#pragma once

#include <condition_variable>
#include <cstdint>
#include <functional>
#include <mutex>
#include <thread>
#include <vector>

namespace engine {

// Threads that wait between jobs and run parts of each beside the thread that hands it out; the
// software canvas fills the bands of a picture with them. They live inside the backend's drawing:
// nothing they run touches the game's objects.
class WorkerPool {
 public:
  explicit WorkerPool(int workers);
  ~WorkerPool();
  WorkerPool(const WorkerPool&) = delete;
  WorkerPool& operator=(const WorkerPool&) = delete;

  int workers() const { return static_cast<int>(_threads.size()); }
  // Runs part(0) to part(parts - 1), part 0 on the calling thread and the others on the workers,
  // and returns once all have ended. Parts beyond workers() + 1 are run by the calling thread.
  void Run(int parts, const std::function<void(int)>& part);

 private:
  void Work(int part);

  std::mutex _mutex;
  std::condition_variable _begun;  // a job was handed out, or the pool is ending
  std::condition_variable _ended;  // a worker finished its part
  const std::function<void(int)>* _part = nullptr;
  int _parts = 0;
  int _running = 0;  // workers still running a part of the current job
  std::uint64_t _job = 0;
  bool _ending = false;
  std::vector<std::thread> _threads;
};

}  // namespace engine
