#include "engine/backend/WorkerPool.h"

#include <algorithm>

namespace engine {

WorkerPool::WorkerPool(int workers) {
  for (int i = 0; i < workers; ++i) _threads.emplace_back([this, i] { Work(i + 1); });
}

WorkerPool::~WorkerPool() {
  {
    const std::lock_guard lock(_mutex);
    _ending = true;
  }
  _begun.notify_all();
  for (std::thread& thread : _threads) thread.join();
}

void WorkerPool::Run(int parts, const std::function<void(int)>& part) {
  const int handedOut = std::clamp(parts - 1, 0, workers());
  if (handedOut > 0) {
    const std::lock_guard lock(_mutex);
    _part = &part;
    _parts = parts;
    _running = handedOut;
    ++_job;
  }
  if (handedOut > 0) _begun.notify_all();
  part(0);
  for (int extra = handedOut + 1; extra < parts; ++extra) part(extra);
  if (handedOut == 0) return;
  std::unique_lock lock(_mutex);
  _ended.wait(lock, [this] { return _running == 0; });
  _part = nullptr;
}

void WorkerPool::Work(int part) {
  std::uint64_t done = 0;
  std::unique_lock lock(_mutex);
  while (true) {
    _begun.wait(lock, [&] { return _ending || _job != done; });
    if (_ending) return;
    done = _job;
    if (part >= _parts) continue;
    const std::function<void(int)>* job = _part;
    lock.unlock();
    (*job)(part);
    lock.lock();
    if (--_running == 0) _ended.notify_one();
  }
}

}  // namespace engine
