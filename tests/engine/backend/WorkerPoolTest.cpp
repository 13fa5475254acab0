#include <gtest/gtest.h>

#include <functional>
#include <thread>
#include <vector>

#include "engine/backend/WorkerPool.h"

namespace engine {
namespace {

// Runs a job of `parts` parts on the pool; how many times each part ran, and whether part 0 ran
// on the calling thread. Each part writes its own entry: what the workers wrote is the caller's to
// read once Run returns.
struct Ran {
  std::vector<int> times;
  bool firstOnCaller = false;
};
Ran RunJob(WorkerPool& pool, int parts) {
  Ran ran{.times = std::vector<int>(static_cast<std::size_t>(parts), 0)};
  const std::thread::id caller = std::this_thread::get_id();
  pool.Run(parts, [&](int part) {
    ++ran.times[static_cast<std::size_t>(part)];
    if (part == 0) ran.firstOnCaller = std::this_thread::get_id() == caller;
  });
  return ran;
}

TEST(WorkerPool, RunsEveryPartOnceAndTheFirstOnTheCaller) {
  struct Case {
    int workers, parts;
  };
  for (const Case c : {Case{0, 1}, Case{0, 3}, Case{3, 1}, Case{3, 2}, Case{3, 4}, Case{3, 7}}) {
    SCOPED_TRACE(testing::Message() << c.workers << " workers, " << c.parts << " parts");
    WorkerPool pool(c.workers);
    for (int job = 0; job < 3; ++job) {
      const Ran ran = RunJob(pool, c.parts);
      EXPECT_EQ(ran.times, std::vector<int>(static_cast<std::size_t>(c.parts), 1));
      EXPECT_TRUE(ran.firstOnCaller);
    }
  }
}

// Woken ahead of a job, the workers wait for it a while and then sleep again: however wakes and
// jobs follow each other, each job runs its parts once, and the pool ends, also while its workers
// wait for a job that never comes.
TEST(WorkerPool, WakingAheadOfJobsLeavesEachJobItsParts) {
  struct Step {
    int wakes;  // before the job
    int parts;  // of the job; none: the pool is woken and given nothing
  };
  const std::vector<std::vector<Step>> orders = {
      {{1, 4}},                  // woken, then a job
      {{2, 4}},                  // woken twice, then a job
      {{0, 4}, {1, 4}},          // a job without a wake, then a woken one
      {{1, 2}, {1, 4}},          // a job for fewer workers than were woken
      {{1, 1}, {1, 4}},          // a job the caller runs alone
      {{1, 0}, {1, 0}, {0, 4}},  // woken and given nothing, twice, then a job
      {{1, 0}},                  // woken and never given a job
      {{2, 0}},
  };
  for (std::size_t order = 0; order < orders.size(); ++order) {
    SCOPED_TRACE(testing::Message() << "order " << order);
    WorkerPool pool(3);
    // Many times over, so that a wake or a job meets the workers at every point of their waiting.
    for (int round = 0; round < 50; ++round) {
      for (const Step& step : orders[order]) {
        for (int wake = 0; wake < step.wakes; ++wake) pool.Wake();
        if (step.parts == 0) continue;
        EXPECT_EQ(RunJob(pool, step.parts).times, std::vector<int>(static_cast<std::size_t>(step.parts), 1));
      }
    }
    pool.Wake();
  }
}

}  // namespace
}  // namespace engine
