/*
 * Checks calls by name that a Behaviour schedules with Invoke and InvokeRepeating. Caller binds
 * the name "Fire" and journals the frame number of each call, so the tests can compare exact
 * frames after stepping. The expected numbers rest on steps of 1/60 second.
 */
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <string>

#include "CoreFixture.h"
#include "engine/Time.h"

namespace engine::coretest {
namespace {

using ::testing::ElementsAre;
using ::testing::IsEmpty;

// Writes the frame of every call of its bound method.
class Caller : public Behaviour {
 public:
  // Invoke finds methods by their bound name, so binding has to come before any scheduling.
  explicit Caller(std::vector<std::string>* journal) : _journal(journal) { Bind("Fire", &Caller::Fire); }

 private:
  void Fire() { _journal->push_back("Fire @" + std::to_string(Time::frameCount)); }

  std::vector<std::string>* _journal;
};

class Invokes : public CoreTest {
 protected:
  Caller* caller = GameObject::Create("caller")->AddComponent<Caller>(&journal);
};

struct DelayCase {
  float delay;
  float timeScale;
  // Frames are delay * 60 / timeScale: 0.5 s gives 30, and 1 s at half speed gives 120, the last
  // frame stepped. At scale 0 game time stands still and nothing is called. Delays of 0 and below
  // both fire on frame 1.
  int frame;  // of the call; 0 for none within the test
};

class InvokeDelay : public Invokes, public ::testing::WithParamInterface<DelayCase> {};

TEST_P(InvokeDelay, CallsOnceTheDelayHasPassedInGameTime) {
  const DelayCase c = GetParam();
  Time::timeScale = c.timeScale;
  caller->Invoke("Fire", c.delay);
  Step(120);
  if (c.frame == 0) {
    EXPECT_THAT(journal, IsEmpty());
  } else {
    EXPECT_THAT(journal, ElementsAre("Fire @" + std::to_string(c.frame)));
  }
}

INSTANTIATE_TEST_SUITE_P(Delays, InvokeDelay,
                         ::testing::Values(DelayCase{0.5f, 1, 30}, DelayCase{0, 1, 1},
                                           DelayCase{1, 0.5f, 120}, DelayCase{0.1f, 0, 0},
                                           DelayCase{-1, 1, 1}));

TEST_F(Invokes, RepeatAtTheirRateFromTheFirstCall) {
  caller->InvokeRepeating("Fire", 0.1f, 0.25f);
  Step(60);
  // The first call is at 0.1 * 60 = 6, then one every 0.25 * 60 = 15 frames. The next would be 66,
  // past the 60 stepped.
  EXPECT_THAT(journal, ElementsAre("Fire @6", "Fire @21", "Fire @36", "Fire @51"));
  EXPECT_TRUE(caller->IsInvoking("Fire"));
}

TEST_F(Invokes, StopWhenCancelled) {
  caller->InvokeRepeating("Fire", 0, 0.5f);
  Step(2);
  caller->CancelInvoke("Fire");
  EXPECT_FALSE(caller->IsInvoking());
  Step(60);
  // Without the cancel a second call would come at frame 31, within the 62 frames stepped.
  EXPECT_THAT(journal, ElementsAre("Fire @1"));
}

TEST_F(Invokes, CountAsPendingUntilASingleCallHasRun) {
  caller->Invoke("Fire", 0.5f);
  EXPECT_TRUE(caller->IsInvoking("Fire"));
  EXPECT_TRUE(caller->IsInvoking());
  EXPECT_FALSE(caller->IsInvoking("Other"));
  Step(30);
  EXPECT_FALSE(caller->IsInvoking("Fire"));
}

// Neither switch stops the clock of a pending call, and one method can have two schedules at once.
TEST_F(Invokes, KeepRunningWhileDisabledOrInactive) {
  caller->Invoke("Fire", 0.1f);
  caller->InvokeRepeating("Fire", 0.2f, 1);
  caller->SetEnabled(false);
  caller->gameObject()->SetActive(false);
  Step(12);
  EXPECT_THAT(journal, ElementsAre("Fire @6", "Fire @12"));
}

TEST_F(Invokes, EndWithTheirBehaviour) {
  caller->InvokeRepeating("Fire", 0, 0.1f);
  Step();
  Destroy(caller);
  Step(30);
  // The next call was due at about frame 7, but went with the destroyed behaviour.
  EXPECT_THAT(journal, ElementsAre("Fire @1"));
}

TEST_F(Invokes, RefuseAnUnknownMethod) {
  caller->Invoke("Missing", 0);
  EXPECT_FALSE(caller->IsInvoking());
  Step();
  EXPECT_EQ(problems.size(), 1u);
}

// A rate of 0 would never let time advance between calls, so it is reported and treated as a
// single call.
TEST_F(Invokes, CallOnceWhenTheRateIsNotPositive) {
  caller->InvokeRepeating("Fire", 0, 0);
  Step(10);
  EXPECT_THAT(journal, ElementsAre("Fire @1"));
  EXPECT_EQ(problems.size(), 1u);
}

}  // namespace
}  // namespace engine::coretest
