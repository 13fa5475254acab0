/*
 * Checks when routines resume and when their coroutine frames are freed, by what they write into a
 * journal. The Runner's coroutines note a word with the current frame number; a test starts one,
 * advances the application with Step and compares the journal line by line. Starting on an active
 * object runs a routine at once up to its first wait, hence the entries marked @0 before any Step.
 * Routines that hold a Sentinel also add to the fixture's freed count when their frames die, which
 * tells a stopped routine from one that is merely still waiting.
 */
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <string>

#include "CoreFixture.h"
#include "engine/Routine.h"
#include "engine/Time.h"

namespace engine::coretest {
namespace {

using Routines = CoreTest;
using ::testing::ElementsAre;
using ::testing::IsEmpty;

// Counts how many routine frames holding one have been freed.
struct Sentinel {
  int* freed;
  // Runs when the coroutine frame holding it is destroyed, whether the body reached its end or was
  // cut off at a co_await, so both ways of ending are counted.
  ~Sentinel() { ++*freed; }
};

class Runner : public Behaviour {
 public:
  // The journal is borrowed and has to outlive the Runner and its routines.
  explicit Runner(std::vector<std::string>* journal) : _journal(journal) {}

  void Note(const std::string& what) { _journal->push_back(what + " @" + std::to_string(Time::frameCount)); }

  // Waits count times, so the last note comes count frames after the start: Frames(2) begun at
  // frame 0 writes frame @0, frame @1 and done @2.
  Routine Frames(int count) {
    for (int i = 0; i < count; ++i) {
      Note("frame");
      co_await NextFrame{};
    }
    Note("done");
  }
  Routine GameSeconds(float seconds) {
    co_await Seconds{seconds};
    Note("game");
  }
  Routine RealTime(float seconds) {
    co_await RealSeconds{seconds};
    Note("real");
  }
  // Notes after the wait, not before it, so nothing is written at the start itself.
  Routine Ends(int count) {
    for (int i = 0; i < count; ++i) {
      co_await EndOfFrame{};
      Note("end");
    }
  }
  // Takes a pointer so that the test can change the flag while the routine waits; the flag must
  // live as long as the routine does.
  Routine Until(const bool* flag) {
    co_await WaitUntil{[flag] { return *flag; }};
    Note("until");
  }
  // Outer and Inner have a coroutine frame and a Sentinel each, so the pair adds 2 to freed,
  // whether they finish or are stopped.
  Routine Outer(int* freed) {
    Sentinel sentinel{freed};
    Note("outer begins");
    co_await Inner(freed);
    Note("outer ends");
  }
  Routine Inner(int* freed) {
    Sentinel sentinel{freed};
    Note("inner begins");
    co_await NextFrame{};
    co_await NextFrame{};
    Note("inner ends");
  }
  Routine Forever(int* freed) {
    Sentinel sentinel{freed};
    for (;;) {
      Note("tick");
      co_await NextFrame{};
    }
  }
  // Stopping does not cut the body off in mid-run: it goes on to its next co_await, so the note
  // after StopRoutine is still written and the last one is not. The first wait gives the test time
  // to store the handle in self, which StartRoutine returns after the opening part has run.
  Routine StopsItself() {
    co_await NextFrame{};
    StopRoutine(self);
    Note("stopped itself");
    co_await NextFrame{};
    Note("never");
  }
  // The body still runs on to the next co_await after destroying its own object, so it must not
  // use the Runner's members on that stretch.
  Routine EndsItsObject() {
    co_await NextFrame{};
    DestroyImmediate(gameObject());
    co_await NextFrame{};
    Note("never");
  }

  // Set by the test between starting the routine and the next Step; 0 is what StartRoutine returns
  // when it starts nothing.
  RoutineHandle self = 0;

 private:
  std::vector<std::string>* _journal;
};

class RoutineTest : public CoreTest {
 protected:
  // The application goes first: its routines' frames still count into freed.
  ~RoutineTest() override { app.reset(); }

  int freed = 0;  // routine frames released so far
  // A raw pointer, so a test that destroys the object must not use it afterwards. The journal
  // belongs to the base class, which is built before this member.
  Runner* runner = GameObject::Create("runner")->AddComponent<Runner>(&journal);
};

using RoutineRuns = RoutineTest;

TEST_F(RoutineRuns, ToItsFirstWaitAtOnceThenOncePerFrame) {
  runner->StartRoutine(runner->Frames(2));
  EXPECT_THAT(journal, ElementsAre("frame @0"));
  Step(3);
  EXPECT_THAT(journal, ElementsAre("frame @0", "frame @1", "done @2"));
}

// The update runs in frame 1 and the routine's opening part runs inside it. The next resumption
// must wait for frame 2, not come later in frame 1.
TEST_F(RoutineRuns, FromAnUpdateOnTheNextFrame) {
  auto* starter = GameObject::Create("starter")->AddComponent<Probe>(nullptr, "S");
  starter->onUpdate = [this](Probe& self) {
    runner->StartRoutine(runner->Frames(1));
    // Without this, later updates would start more routines.
    self.onUpdate = nullptr;
  };
  Step(3);
  EXPECT_THAT(journal, ElementsAre("frame @1", "done @2"));
}

// The fourth step adds nothing, as the three waits are used up by then.
TEST_F(RoutineRuns, AtTheEndOfEachFrameOnce) {
  runner->StartRoutine(runner->Ends(3));
  Step(4);
  EXPECT_THAT(journal, ElementsAre("end @1", "end @2", "end @3"));
}

// The flag turns true between frames 5 and 6, so frame 6 is the first whose check can succeed.
TEST_F(RoutineRuns, OnTheFirstFrameItsConditionHolds) {
  bool ready = false;
  runner->StartRoutine(runner->Until(&ready));
  Step(5);
  ready = true;
  Step(3);
  EXPECT_THAT(journal, ElementsAre("until @6"));
}

// Inner waits two frames and Outer goes on in the very frame Inner ends: both last notes carry @2,
// with no extra frame lost in handing back.
TEST_F(RoutineRuns, OnWhenANestedRoutineHasFinished) {
  runner->StartRoutine(runner->Outer(&freed));
  EXPECT_THAT(journal, ElementsAre("outer begins @0", "inner begins @0"));
  Step(3);
  EXPECT_THAT(journal, ElementsAre("outer begins @0", "inner begins @0", "inner ends @2", "outer ends @2"));
  EXPECT_EQ(freed, 2);
}

struct WaitCase {
  bool real;
  float seconds;
  float timeScale;
  int frame;  // when it resumes; 0 for not within the test
};

class Waits : public RoutineTest, public ::testing::WithParamInterface<WaitCase> {};

TEST_P(Waits, EndOnTheFrameTheClockReachesThem) {
  const WaitCase c = GetParam();
  Time::timeScale = c.timeScale;
  runner->StartRoutine(c.real ? runner->RealTime(c.seconds) : runner->GameSeconds(c.seconds));
  Step(200);
  if (c.frame == 0) {
    EXPECT_THAT(journal, IsEmpty());
  } else {
    EXPECT_THAT(journal, ElementsAre((c.real ? "real @" : "game @") + std::to_string(c.frame)));
  }
}

// A step is a sixtieth of a second, so half a second of game time ends at frame 30, or at frame 60
// when time runs at half speed, and not at all at scale 0. Zero and negative waits still take one
// frame. Real waits ignore the scale and end at frame 30 at scale 0 as at 2.
INSTANTIATE_TEST_SUITE_P(Clocks, Waits,
                         ::testing::Values(WaitCase{false, 0.5f, 1, 30}, WaitCase{false, 1, 1, 60},
                                           WaitCase{false, 0.5f, 0.5f, 60}, WaitCase{false, 0.5f, 0, 0},
                                           WaitCase{false, 0, 1, 1}, WaitCase{false, -1, 1, 1},
                                           WaitCase{true, 0.5f, 0, 30}, WaitCase{true, 0.5f, 2, 30}));

using RoutineStops = RoutineTest;

TEST_F(RoutineStops, WhenAskedByItsHandle) {
  const RoutineHandle handle = runner->StartRoutine(runner->Forever(&freed));
  EXPECT_NE(handle, 0u);
  Step(2);
  runner->StopRoutine(handle);
  // The coroutine frame is freed inside StopRoutine, without waiting for a Step.
  EXPECT_EQ(freed, 1);
  Step(2);
  EXPECT_THAT(journal, ElementsAre("tick @0", "tick @1", "tick @2"));
}

TEST_F(RoutineStops, AllAtOnceForItsBehaviour) {
  runner->StartRoutine(runner->Forever(&freed));
  runner->StartRoutine(runner->Outer(&freed));
  runner->StopAllRoutines();
  EXPECT_EQ(freed, 3);  // the forever loop, the outer and the inner routine
  Step(3);
  // The three entries were all written at the start: one tick and the two opening notes.
  EXPECT_EQ(journal.size(), 3u);
}

TEST_F(RoutineStops, WhenItsObjectIsDeactivatedAndStaysStopped) {
  runner->StartRoutine(runner->Forever(&freed));
  runner->gameObject()->SetActive(false);
  EXPECT_EQ(freed, 1);
  runner->gameObject()->SetActive(true);
  Step(2);
  EXPECT_THAT(journal, ElementsAre("tick @0"));
}

// The runner's own active flag is left alone; losing an active ancestor is enough to stop its
// routines.
TEST_F(RoutineStops, WhenAParentIsDeactivated) {
  GameObject* parent = GameObject::Create("parent");
  runner->transform()->SetParent(parent->transform());
  runner->StartRoutine(runner->Forever(&freed));
  parent->SetActive(false);
  EXPECT_EQ(freed, 1);
}

// Inner would have ended in frame 2, so the further steps show that it is not resumed.
TEST_F(RoutineStops, WhenItsObjectIsDestroyed) {
  runner->StartRoutine(runner->Outer(&freed));
  Destroy(runner->gameObject());
  Step();
  EXPECT_EQ(freed, 2);
  Step(3);
  EXPECT_THAT(journal, ElementsAre("outer begins @0", "inner begins @0"));
}

// Disabling the behaviour differs from deactivating its object: the routine goes on ticking.
TEST_F(RoutineStops, ButKeepsRunningWhileTheBehaviourIsDisabled) {
  runner->StartRoutine(runner->Forever(&freed));
  runner->SetEnabled(false);
  Step();
  EXPECT_THAT(journal, ElementsAre("tick @0", "tick @1"));
}

TEST_F(RoutineStops, FromInsideItself) {
  runner->self = runner->StartRoutine(runner->StopsItself());
  Step(3);
  EXPECT_THAT(journal, ElementsAre("stopped itself @1"));
}

TEST_F(RoutineStops, WhenItDestroysItsOwnObject) {
  // Turns false once the Runner is gone, where the raw pointer would dangle.
  const Ref<Runner> handle = runner;
  runner->StartRoutine(runner->EndsItsObject());
  Step(3);
  EXPECT_FALSE(handle);
  EXPECT_THAT(journal, IsEmpty());
}

// Calling Forever just creates the routine; its body waits for StartRoutine to accept it,
// otherwise a tick would stand in the journal. The refusal is also reported as one problem.
TEST_F(RoutineRuns, NeverOnAnInactiveObject) {
  runner->gameObject()->SetActive(false);
  EXPECT_EQ(runner->StartRoutine(runner->Forever(&freed)), 0u);  // its frame is freed unrun
  EXPECT_THAT(journal, IsEmpty());
  EXPECT_EQ(problems.size(), 1u);
}

TEST_F(RoutineStops, WithTheApplication) {
  runner->StartRoutine(runner->Outer(&freed));
  // The fixture's destructor resets the application again, which does nothing on an empty pointer.
  app.reset();
  EXPECT_EQ(freed, 2);
}

}  // namespace
}  // namespace engine::coretest
