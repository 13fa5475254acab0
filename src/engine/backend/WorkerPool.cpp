#include "engine/backend/WorkerPool.h"

#include <emmintrin.h>

#include <algorithm>
#include <utility>

namespace engine {

namespace {

// Waits actively for at most ACTIVE_WAIT until done() answers true; what it last answered.
template <typename DONE>
bool AwaitBriefly(DONE done) {
  const auto until = std::chrono::steady_clock::now() + WorkerPool::ACTIVE_WAIT;
  while (!done()) {
    if (std::chrono::steady_clock::now() >= until) return done();
    // Leaves the core's resources to its other thread while it waits.
    _mm_pause();
  }
  return true;
}

}  // namespace

WorkerPool::WorkerPool(int workers) {
  for (int i = 0; i < workers; ++i) {
    Worker& worker = *_workers.emplace_back(std::make_unique<Worker>());
    worker.thread = std::thread([this, &worker, i] { Work(worker, i + 1); });
  }
}

WorkerPool::~WorkerPool() {
  {
    const std::lock_guard lock(_mutex);
    _ending = true;
  }
  _begun.notify_all();
  for (const std::unique_ptr<Worker>& worker : _workers) worker->thread.join();
}

void WorkerPool::Wake() {
  _announced = true;
  ++_wakes;
  WakeSleepers();
}

void WorkerPool::WakeSleepers() {
  if (_sleepers == 0) return;
  // A worker between counting itself and sleeping holds the lock: once it is taken here, each
  // has either seen what was stored or sleeps, and hears the call.
  { const std::lock_guard lock(_mutex); }
  _begun.notify_all();
}

void WorkerPool::Run(int parts, const std::function<void(int)>& part) {
  const int handedOut = std::clamp(parts - 1, 0, workers());
  if (handedOut > 0) {
    _part = &part;
    _running = handedOut;
    ++_jobs;
    for (int i = 0; i < handedOut; ++i) _workers[static_cast<std::size_t>(i)]->job = _jobs;
    WakeSleepers();
  }
  part(0);
  for (int extra = handedOut + 1; extra < parts; ++extra) part(extra);
  const bool announced = std::exchange(_announced, false);
  if (handedOut == 0) return;
  if (!(announced && AwaitBriefly([this] { return _running == 0; }))) {
    std::unique_lock lock(_mutex);
    _callerSleeps = true;
    _ended.wait(lock, [this] { return _running == 0; });
    _callerSleeps = false;
  }
  _part = nullptr;
}

bool WorkerPool::WaitActively(const Worker& worker, std::uint64_t done) const {
  return AwaitBriefly([&] { return _ending || worker.job != done; });
}

void WorkerPool::Work(Worker& worker, int part) {
  std::uint64_t done = 0, woken = 0;
  while (true) {
    {
      std::unique_lock lock(_mutex);
      ++_sleepers;
      _begun.wait(lock, [&] { return _ending || worker.job != done || _wakes != woken; });
      --_sleepers;
      woken = _wakes;
    }
    // Woken ahead of a job, or handed one.
    if (!WaitActively(worker, done)) continue;
    if (_ending) return;
    done = worker.job;
    // The job, its parts and the count were stored before the worker's job number was.
    (*_part)(part);
    if (--_running == 0 && _callerSleeps) {
      { const std::lock_guard lock(_mutex); }
      _ended.notify_one();
    }
  }
}

}  // namespace engine
