/*
 * Checks how input targets register themselves in a shared list and how a press walks that list
 * until one target takes it. Targets join when their component becomes active and leave when it is
 * destroyed; being disabled or inactive only makes them refuse. Most tests use a round target that
 * logs each press and reset to a journal, so they can tell which targets were asked as well as
 * which one answered. The list is static, so each test relies on the app fixture to start without
 * targets from earlier ones.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "battle/InputElementBase.h"
#include "engine/GameObject.h"
#include "engine/Math.h"
#include "support/TestApp.h"

namespace rootmire {
namespace {

using engine::GameObject;
using engine::Vector2;

// A round target that writes what it is asked and when it resets into a shared journal.
class TapTarget : public InputElementBase {
 public:
  std::string label;
  Vector2 center;
  float radius = 1;
  // Borrowed from the fixture and null until Target() fills it in; Press and Reset both write
  // through it.
  std::vector<std::string>* journal = nullptr;

  PRIORITY priority() const override { return PRIORITY::BONUS; }

  InputElementBase* Press(Vector2 position) override {
    // Logged before any check, so the journal also shows targets that were asked and refused.
    journal->push_back("press " + label);
    // The base answers null while the target cannot process input, which makes a disabled or
    // inactive target pass the press on.
    if (!InputElementBase::Press(position)) return nullptr;
    const float dx = position.x - center.x;
    const float dy = position.y - center.y;
    // Compares squares, so no root is needed, and the rim itself counts as a hit.
    return dx * dx + dy * dy <= radius * radius ? this : nullptr;
  }
  void Reset() override { journal->push_back("reset " + label); }
};

// The plain base, as a kind without its own answer sees it.
class PlainTarget : public InputElementBase {};

class InputElementBaseTest : public ::testing::Test {
 protected:
  // AddComponent on an active object registers the target at once, before the label, centre and
  // journal are set. Nothing may press or reset it until this method has returned.
  TapTarget* Target(const std::string& label, Vector2 center = {0, 0}) {
    auto* target = GameObject::Create(label)->AddComponent<TapTarget>();
    target->label = label;
    target->center = center;
    target->journal = &journal;
    return target;
  }

  std::vector<std::string> journal;  // outlives the app, whose teardown still resets targets
  test::TestApp app;
};

TEST_F(InputElementBaseTest, TargetsJoinTheListInCreationOrder) {
  TapTarget* a = Target("a");
  TapTarget* b = Target("b");
  TapTarget* c = Target("c");
  EXPECT_EQ(InputElementBase::all().items(), (std::vector<InputElementBase*>{a, b, c}));
}

TEST_F(InputElementBaseTest, AnInactivePrototypeJoinsOnlyWhenSwitchedOn) {
  GameObject* object = GameObject::Create("prototype");
  // Must come before AddComponent, or the target would register as soon as it is added.
  object->SetActive(false);
  auto* target = object->AddComponent<PlainTarget>();
  EXPECT_TRUE(InputElementBase::all().empty());
  object->SetActive(true);
  EXPECT_EQ(InputElementBase::all().items(), (std::vector<InputElementBase*>{target}));
}

TEST_F(InputElementBaseTest, PriorityIsNoInTheBaseAndTheKindsOwnOtherwise) {
  auto* plain = GameObject::Create("plain")->AddComponent<PlainTarget>();
  EXPECT_EQ(plain->priority(), PRIORITY::NO);
  EXPECT_EQ(Target("bonus")->priority(), PRIORITY::BONUS);
}

// Pins the numeric values, so inserting or reordering an enumerator fails here even if code using
// the names still compiles.
TEST_F(InputElementBaseTest, PriorityNumbersAreTheDeclaredOnes) {
  struct Case {
    PRIORITY priority;
    int number;
  };
  const Case cases[] = {{PRIORITY::NO, -1},   {PRIORITY::INTERFACE, 0}, {PRIORITY::BONUS, 1},
                        {PRIORITY::EMENY, 2}, {PRIORITY::PLANT, 3},     {PRIORITY::ALL, 4}};
  for (const Case& c : cases) EXPECT_EQ(static_cast<int>(c.priority), c.number);
}

TEST_F(InputElementBaseTest, ADestroyedTargetLeavesTheListAndResets) {
  TapTarget* a = Target("a");
  TapTarget* b = Target("b");
  TapTarget* c = Target("c");
  engine::Destroy(b->gameObject());
  // Destroy only marks the object; running a frame carries the removal out.
  app.StepFrames(1);
  EXPECT_EQ(InputElementBase::all().items(), (std::vector<InputElementBase*>{a, c}));
  EXPECT_NE(std::find(journal.begin(), journal.end(), "reset b"), journal.end());
  // (5, 5) is outside every circle of radius 1 at the origin, so the walk has to go through the
  // whole list. The last entry, "press c", shows that it got past the gap b left.
  EXPECT_EQ(InputElementBase::PressAll({5, 5}), nullptr);
  EXPECT_EQ(journal.back(), "press c");
  EXPECT_EQ(std::count(journal.begin(), journal.end(), "press b"), 0);
}

// The stray target registered itself on creation. In each pair the first Remove takes it out and
// the second finds nothing, and neither may touch a.
TEST_F(InputElementBaseTest, RemovingATargetNotInTheListChangesNothing) {
  TapTarget* a = Target("a");
  auto* stray = GameObject::Create("stray")->AddComponent<PlainTarget>();
  InputElementBase::Remove(stray);
  InputElementBase::Remove(stray);
  InputElementBase::Add(stray);
  InputElementBase::Remove(stray);
  InputElementBase::Remove(stray);
  EXPECT_EQ(InputElementBase::all().items(), (std::vector<InputElementBase*>{a}));
}

TEST_F(InputElementBaseTest, OfOverlappingTargetsTheFirstRegisteredTakesThePressAndTheNextIsNotAsked) {
  TapTarget* first = Target("first");
  Target("second");
  // Both circles contain (0.5, 0), so only list order decides. The exact journal shows that the
  // walk stopped at the first taker.
  EXPECT_EQ(InputElementBase::PressAll({0.5f, 0}), first);
  EXPECT_EQ(journal, (std::vector<std::string>{"press first"}));
}

TEST_F(InputElementBaseTest, APressGoesToTheFirstTargetThatTakesIt) {
  // INACTIVE switches off the whole game object, DISABLED just the component; both must refuse in
  // the same way.
  enum class State { ON, MISSED, INACTIVE, DISABLED };
  constexpr int NONE = -1;
  struct Case {
    const char* name;
    State first;
    bool secondHit;
    int taker;  // 0 the first, 1 the second, NONE
  };
  const Case cases[] = {
      {"the first hit takes it", State::ON, true, 0},
      {"a miss passes it on", State::MISSED, true, 1},
      {"an inactive object passes it on", State::INACTIVE, true, 1},
      {"a disabled component passes it on", State::DISABLED, true, 1},
      {"nobody hit answers null", State::MISSED, false, NONE},
      {"a disabled first and a missed second answer null", State::DISABLED, false, NONE},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    // Creation order fixes which is asked first. A target meant to miss stands 10 away from the
    // press, far beyond its radius of 1.
    TapTarget* targets[] = {Target("first", c.first == State::MISSED ? Vector2{10, 0} : Vector2{0, 0}),
                            Target("second", c.secondHit ? Vector2{0, 0} : Vector2{-10, 0})};
    // Switched off after creation, so the target is already in the list and has to refuse by
    // itself.
    if (c.first == State::INACTIVE) targets[0]->gameObject()->SetActive(false);
    if (c.first == State::DISABLED) targets[0]->SetEnabled(false);
    InputElementBase* expected = c.taker == NONE ? nullptr : targets[c.taker];
    EXPECT_EQ(InputElementBase::PressAll({0, 0}), expected);
    EXPECT_EQ(InputElementBase::all().size(), 2u);  // refusing targets stay registered
    // Immediate, because the next case builds its pair in the same frame and would otherwise find
    // these two still registered.
    for (TapTarget* target : targets) engine::DestroyImmediate(target->gameObject());
    ASSERT_TRUE(InputElementBase::all().empty());
  }
}

// Disabling drops any press in progress through a single Reset but is not a removal, so enabling
// again needs no new registration.
TEST_F(InputElementBaseTest, DisablingResetsButKeepsTheTargetRegistered) {
  TapTarget* a = Target("a");
  a->SetEnabled(false);
  EXPECT_EQ(journal, (std::vector<std::string>{"reset a"}));
  EXPECT_EQ(InputElementBase::all().items(), (std::vector<InputElementBase*>{a}));
  a->SetEnabled(true);
  EXPECT_EQ(InputElementBase::PressAll({0, 0}), a);
}

TEST_F(InputElementBaseTest, TheBaseAnswersMoveStayAndReleaseByWhetherItCanProcess) {
  TapTarget* a = Target("a");
  EXPECT_TRUE(a->Move({0, 0}));
  EXPECT_TRUE(a->Stay({0, 0}));
  // The base's Release ends in Reset, which the journal shows.
  a->Release({0, 0}, {1, 1});
  EXPECT_EQ(journal.back(), "reset a");
  // An inactive object makes CanProcess false, and Move and Stay follow it.
  a->gameObject()->SetActive(false);
  EXPECT_FALSE(a->CanProcess());
  EXPECT_FALSE(a->Move({0, 0}));
  EXPECT_FALSE(a->Stay({0, 0}));
}

// A target whose answer creates another target and destroys itself at once.
class SplittingTarget : public InputElementBase {
 public:
  InputElementBase* Press(Vector2 position) override {
    if (!InputElementBase::Press(position)) return nullptr;
    spawned = GameObject::Create("spawned")->AddComponent<PlainTarget>();
    // Destroys this very component, so no member may be used afterwards. The new target survives
    // because its pointer is static.
    engine::DestroyImmediate(gameObject());
    // Null passes the press on, forcing the walk to continue from an entry that has just gone.
    return nullptr;
  }
  inline static InputElementBase* spawned = nullptr;
};

TEST_F(InputElementBaseTest, TargetsMadeOrEndedDuringAPressDoNotDisturbTheWalk) {
  GameObject::Create("splitting")->AddComponent<SplittingTarget>();
  TapTarget* after = Target("after");
  // The walk must neither skip the next target nor stop early when the entry before it disappears
  // and another is appended.
  EXPECT_EQ(InputElementBase::PressAll({0, 0}), after);
  ASSERT_NE(SplittingTarget::spawned, nullptr);
  EXPECT_EQ(InputElementBase::all().items(),
            (std::vector<InputElementBase*>{after, SplittingTarget::spawned}));
  // The static would otherwise keep pointing at an object that ends with this test's app.
  SplittingTarget::spawned = nullptr;
}

}  // namespace
}  // namespace rootmire
