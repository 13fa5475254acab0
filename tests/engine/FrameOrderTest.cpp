/*
 * Pins down the order of work inside a frame and the clocks that go with it. Probes and the
 * application's hooks write into one journal, so a single list shows how engine stages, behaviour
 * callbacks, routines and scene loading interleave. Tests usually step once to get Start out of
 * the way, clear the journal, then step again and compare it entry by entry. The later tests feed
 * in frame steps and time scales and read the static Time values instead.
 */
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <cstddef>
#include <limits>
#include <vector>

#include "CoreFixture.h"
#include "engine/Routine.h"
#include "engine/Scene.h"
#include "engine/Time.h"

namespace engine::coretest {
namespace {

using FrameOrder = CoreTest;
using ::testing::ElementsAre;

// Routines that write into a probe's journal when they resume.
class Waiter : public Probe {
 public:
  using Probe::Probe;

  // Nothing is noted before the wait, so the single entry marks the point of the frame at which
  // the routine resumes.
  Routine AfterNextFrame() {
    co_await NextFrame{};
    Note("next frame");
  }
  Routine AtEndOfFrame() {
    co_await EndOfFrame{};
    Note("end of frame");
  }
};

TEST_F(FrameOrder, RunsEveryStageOfAFrameInItsPlace) {
  auto* waiter = GameObject::Create("w")->AddComponent<Waiter>(&journal, "A");
  Probe* doomed = MakeProbe(journal, "B");
  SceneRegistry::Register("next", 7, [this] { journal.push_back("build next"); });
  app->pollInput = [this] { journal.push_back("input"); };
  app->animate = [this] { journal.push_back("animate"); };
  app->render = [this] { journal.push_back("render"); };
  app->present = [this] { journal.push_back("present"); };
  Step();  // both start
  journal.clear();

  // All five requests are made between frames, yet each comes out at its own stage: the zero-delay
  // call and then the first routine after Update, the second routine after present, then the
  // destruction, and the scene load last of all.
  waiter->Invoke("Ping", 0);
  waiter->StartRoutine(waiter->AfterNextFrame());
  waiter->StartRoutine(waiter->AtEndOfFrame());
  Destroy(doomed->gameObject());
  EXPECT_TRUE(SceneManager::LoadScene("next", LoadSceneMode::ADDITIVE));
  Step();

  // B goes at the end of this frame and takes no step of it.
  EXPECT_THAT(journal, ElementsAre("input", "A:Update", "A:Ping", "A:next frame", "animate", "A:LateUpdate",
                                   "render", "A:OnPostRender", "present", "A:end of frame", "B:OnDisable",
                                   "B:OnDestroy", "build next"));
  // The registered builder captures this fixture, so it must not stay in the static registry once
  // the test is over. The check above is an EXPECT, which lets this line run even when the order
  // is wrong.
  SceneRegistry::Clear();
}

TEST_F(FrameOrder, StartsBehavioursBeforeTheirFirstUpdate) {
  MakeProbe(journal, "A");
  EXPECT_THAT(journal, ElementsAre("A:Awake", "A:OnEnable"));
  Step();
  EXPECT_THAT(journal,
              ElementsAre("A:Awake", "A:OnEnable", "A:Start", "A:Update", "A:LateUpdate", "A:OnPostRender"));
}

TEST_F(FrameOrder, StartsABehaviourCreatedDuringAFrameOnTheNextFrame) {
  Probe* maker = MakeProbe(journal, "A");
  Step();
  journal.clear();
  maker->onUpdate = [this](Probe& self) {
    MakeProbe(journal, "C");
    // Makes C only once. It has to be the last statement, because the assignment destroys the
    // running lambda together with its captured `this`.
    self.onUpdate = nullptr;
  };
  Step();
  // C wakes inside A's Update but gets neither Start nor LateUpdate nor OnPostRender in that
  // frame, although those last two stages still lie ahead.
  EXPECT_THAT(journal, ElementsAre("A:Update", "C:Awake", "C:OnEnable", "A:LateUpdate", "A:OnPostRender"));
  journal.clear();
  Step();
  EXPECT_THAT(journal, ElementsAre("C:Start", "A:Update", "C:Update", "A:LateUpdate", "C:LateUpdate",
                                   "A:OnPostRender", "C:OnPostRender"));
}

TEST_F(FrameOrder, UpdatesInCreationOrderNotHierarchyOrder) {
  Probe* parent = MakeProbe(journal, "P");
  MakeProbe(journal, "Q");
  // C is P's child but was made after Q, so a walk down the hierarchy would give P, C, Q instead.
  MakeProbe(journal, "C", parent->transform());
  Step();
  journal.clear();
  Step();
  EXPECT_THAT(journal, ElementsAre("P:Update", "Q:Update", "C:Update", "P:LateUpdate", "Q:LateUpdate",
                                   "C:LateUpdate", "P:OnPostRender", "Q:OnPostRender", "C:OnPostRender"));
}

// Notes each fixed-rate step it takes, with the step's time.
class FixedProbe : public Probe {
 public:
  using Probe::Probe;

  std::vector<float> stepTimes;

 protected:
  void FixedUpdate() override {
    Note("FixedUpdate");
    stepTimes.push_back(Time::fixedTime);
  }
};

TEST_F(FrameOrder, TakesTheFixedStepsAFrameReachesAfterStartAndBeforeUpdate) {
  auto* probe = GameObject::Create("f")->AddComponent<FixedProbe>(&journal, "F");
  // Awake and OnEnable already ran inside AddComponent; clearing here leaves Start as the first
  // entry.
  journal.clear();
  Step(3);  // game time 1/60, 2/60 and 3/60: the steps at 0.02 and 0.04 fall in the last two
  EXPECT_THAT(journal, ElementsAre("F:Start", "F:Update", "F:LateUpdate", "F:OnPostRender", "F:FixedUpdate",
                                   "F:Update", "F:LateUpdate", "F:OnPostRender", "F:FixedUpdate", "F:Update",
                                   "F:LateUpdate", "F:OnPostRender"));
  EXPECT_THAT(probe->stepTimes, ElementsAre(0.02f, 0.04f));
}

struct FixedCase {
  float frameStep;
  float timeScale;
  int frames;
  int steps;  // fixed steps of 0.02 s of game time that the frames reach
};

class FixedSteps : public CoreTest, public ::testing::WithParamInterface<FixedCase> {};

TEST_P(FixedSteps, FollowTheGameTimeFiftyTimesASecondWhateverTheFrameStep) {
  const FixedCase c = GetParam();
  auto* probe = GameObject::Create("f")->AddComponent<FixedProbe>(&journal, "F");
  Time::timeScale = c.timeScale;
  // Calls the application directly, since the fixture's own Step is tied to 1/60 s.
  for (int frame = 0; frame < c.frames; ++frame) app->Step(c.frameStep);
  ASSERT_EQ(probe->stepTimes.size(), static_cast<std::size_t>(c.steps));
  for (std::size_t i = 0; i < probe->stepTimes.size(); ++i)
    EXPECT_FLOAT_EQ(probe->stepTimes[i], static_cast<float>(i + 1) * Time::fixedDeltaTime) << i;
  EXPECT_FLOAT_EQ(Time::fixedTime, static_cast<float>(c.steps) * Time::fixedDeltaTime);
  // Fixed time may trail game time but not pass it: after 30 frames of 1/144 s it is 0.20 against
  // about 0.208.
  EXPECT_LE(Time::fixedTime, Time::time);
}

// The expected steps are the whole part of frames * frameStep * timeScale / 0.02. Sixty frames of
// 1/60 s make 1 s and 50 steps, or 25 at half scale. Three frames of 1/15 s make 0.2 s and 10
// steps, so one frame must take several; at 1/144 s many frames take none.
INSTANTIATE_TEST_SUITE_P(Rates, FixedSteps,
                         ::testing::Values(FixedCase{1.0f / 60, 1, 60, 50},
                                           FixedCase{1.0f / 60, 0.5f, 60, 25}, FixedCase{1.0f / 60, 0, 12, 0},
                                           FixedCase{1.0f / 15, 1, 3, 10}, FixedCase{1.0f / 144, 1, 30, 10}));

struct TimeCase {
  float timeScale;
  int frames;
};

class FrameTime : public CoreTest, public ::testing::WithParamInterface<TimeCase> {};

TEST_P(FrameTime, AdvancesScaledAndUnscaledClocks) {
  const TimeCase c = GetParam();
  Time::timeScale = c.timeScale;
  Step(c.frames);
  EXPECT_EQ(Time::frameCount, c.frames);
  EXPECT_FLOAT_EQ(Time::unscaledDeltaTime, STEP);
  EXPECT_FLOAT_EQ(Time::deltaTime, STEP * c.timeScale);
  // The totals get a tolerance for rounding gathered over as many as 90 frames. With a scale of 0
  // this one stays at 0 while the two below still advance.
  EXPECT_NEAR(Time::time, STEP * c.timeScale * static_cast<float>(c.frames), 1e-5);
  EXPECT_NEAR(Time::unscaledTime, STEP * static_cast<float>(c.frames), 1e-5);
  EXPECT_NEAR(Time::realtimeSinceStartup, STEP * static_cast<float>(c.frames), 1e-5);
}

INSTANTIATE_TEST_SUITE_P(Scales, FrameTime,
                         ::testing::Values(TimeCase{1, 1}, TimeCase{1, 90}, TimeCase{0.5f, 30},
                                           TimeCase{0, 12}, TimeCase{2, 5}));

TEST_F(FrameOrder, TreatsABadFrameStepAsNoTimeAtAll) {
  for (float bad : {-1.0f, std::numeric_limits<float>::quiet_NaN(), std::numeric_limits<float>::infinity()}) {
    app->Step(bad);
  }
  // A bad step still counts as a frame; only the clocks stand still. A single NaN or infinity let
  // through would spoil the totals for good.
  EXPECT_EQ(Time::frameCount, 3);
  EXPECT_EQ(Time::time, 0);
  EXPECT_EQ(Time::realtimeSinceStartup, 0);
}

}  // namespace
}  // namespace engine::coretest
