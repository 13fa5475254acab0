/*
 * Flies planes over an opened battle and checks where they drop their men, how they leave, fall,
 * score and slow down. A test opens its level first, since planes hang under the enemies'
 * transform and scores are read through logic, and then steps frames until a phase is reached or
 * the plane is gone. Forced slots and a scripted random draw take chance out of the flight, so
 * positions can be compared with fixed columns. Planes that may vanish while a test still looks at
 * them are held in an engine::Ref, which reads as null once its object is destroyed.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <cmath>
#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "battle/BattleTestScene.h"
#include "battle/Enemies.h"
#include "battle/EnemyClass.h"
#include "battle/PathClass.h"
#include "data/ACHIEVEMENT.h"
#include "data/Tovrek_Progress.h"
#include "enemies/EnemyBattle.h"
#include "enemies/JumpEnemy.h"
#include "enemies/PilotBase.h"
#include "engine/Animation.h"
#include "engine/GameObject.h"
#include "engine/Random.h"
#include "engine/Transform.h"

namespace rootmire {
namespace {

using engine::Vector3;
using PHASE = PILOT_PHASE;
using Slots = std::array<bool, PlaneEnemy::SLOT_COUNT>;

// A plane of the kind whose slots a test may choose once the kind has drawn its own.
template <class Kind>
class TestPlane : public Kind {
 public:
  // While false, the slots that Kind::Init drew stay in force. It must be set before the object is
  // activated.
  bool forceSlots = false;
  Slots slots{};

 protected:
  // The base runs first because it fills descentPositions itself; assigning the forced slots
  // before it would let its own draw overwrite them.
  void Init() override {
    Kind::Init();
    if (forceSlots) this->descentPositions = slots;
  }
};

struct PlaneClip {
  std::string_view name;
  float length;
};
const std::vector<PlaneClip> PLANE_CLIPS = {
    {"mov", 1.0f}, {"at", 0.4f}, {"death", 0.3f}, {"death_loop", 0.5f}};

// The paratroopers come from the battle scene's walker templates, the men aboard from the
// level's descent record.
std::string Level(std::string_view descent) {
  // The number on a timeline entry is the wait before the next one, so the second wave stays 1000
  // seconds away and no walkers but a plane's own, or those a test makes, come into the counts.
  return "PLANTS\nPEAS\nSHELF_POSITIONS\n4 4 8\n5 6 6\nDESCENT_PARAMETER\n" + std::string(descent) +
         "\nENEMY_APPEARANCE\nWAVE 1000\nWAVE 0\n";
}

float X(float column) {
  return PathClass::XToCellCenterX(column);
}

class PilotBaseTest : public ::testing::Test {
 protected:
  // Returns void because gtest's ASSERT macros need a void function. A failed one leaves only this
  // helper, not the test that called it.
  void Open(std::string_view descent) {
    logic = test::OpenBattle(app, 3, Level(descent));
    ASSERT_NE(logic, nullptr);
    ASSERT_EQ(logic->phase(), GAME_PHASE::PLAY);
  }

  // Made the way a template copy is, under the timeline, its speed drawn without spread.
  template <class Kind>
  TestPlane<Kind>* Plane(const Slots* slots = nullptr) {
    // A draw of 0.5 is the middle of the spread, which is what lets a test compare speed() with
    // the speed constant itself.
    engine::Random::Script({0.5f});
    engine::GameObject* object = engine::GameObject::Create("Plane", Enemies::GetTransform());
    // The object sleeps while clips, slots and effect visuals are attached, so that its start-up
    // code finds them all in place.
    object->SetActive(false);
    auto* animation = object->AddComponent<engine::Animation>();
    animation->playAutomatically = false;
    for (const PlaneClip& clip : PLANE_CLIPS)
      animation->AddClip(std::make_shared<engine::AnimationClip>(std::string(clip.name), clip.length,
                                                                 engine::WrapMode::LOOP));
    auto* plane = object->AddComponent<TestPlane<Kind>>();
    plane->anim = animation;
    // Null keeps the slots the kind draws for itself, for tests that don't care who is aboard.
    if (slots) {
      plane->forceSlots = true;
      plane->slots = *slots;
    }
    test::AddEffectVisuals(*plane);
    object->SetActive(true);
    plane->Appearance();
    return plane;
  }

  // Checks done before each frame and once more at the end, so a condition met on the last frame
  // still counts, and one already true costs no frame. The condition is therefore evaluated twice
  // on the frame that ends the loop and has to bear that. The added frame makes up for the
  // fraction the cast cuts off.
  bool StepUntil(const std::function<bool()>& done, float seconds) {
    const int frames = static_cast<int>(seconds / test::TestApp::STEP) + 1;
    for (int i = 0; i < frames && !done(); ++i) app.StepFrames(1);
    return done();
  }

  // The kinds of the two men a plane drops at slots 4 and 0.
  std::vector<std::string_view> DropTwoMen() {
    const Slots slots = {true, false, false, false, true, false};
    const engine::Ref<PilotBase> plane = Plane<Pilot>(&slots);
    // The plane is tested for null before it is asked for its count. Running out of time is not
    // reported here: the list then comes back short and the caller's comparison fails.
    StepUntil([&] { return !plane || plane->descentCount() == 0; }, 30);
    std::vector<std::string_view> kinds;
    for (const JumpEnemy* man : JumpEnemy::all()) kinds.push_back(man->GetType());
    return kinds;
  }

  // A snapshot in a vector of its own, which tests can index and count apart from the live list.
  static std::vector<JumpEnemy*> Walkers() { return {JumpEnemy::all().begin(), JumpEnemy::all().end()}; }

  test::TestApp app;
  // Set by Open and null until then; the fixture does not delete it.
  GameLogic* logic = nullptr;
};

// The plane flies right to left, so the highest slot empties first: slots 5, 3 and 1 open their
// windows at columns 8.25, 6.25 and 4.25, that is at slot + 3.25, and the men land on columns 9, 7
// and 5.
TEST_F(PilotBaseTest, APlaneDropsItsMenAtTheirSlotsWindowsAndClimbsAwayAtOneAndAHalfItsSpeed) {
  Open("3 1");
  const Slots slots = {false, true, false, true, false, true};
  const engine::Ref<PilotBase> plane = Plane<Pilot>(&slots);
  EXPECT_FLOAT_EQ(plane->transform()->position().x, X(12));
  EXPECT_FLOAT_EQ(plane->transform()->position().y, PathClass::YToCellCenterY(0.5f));
  EXPECT_FLOAT_EQ(plane->speed(), CONST::PILOT_MOVE_SPEED);
  ASSERT_EQ(plane->descentCount(), 3);
  std::vector<float> dropsAt;
  ASSERT_TRUE(StepUntil(
      [&] {
        // Comparing with the drops already noted records each one once, although StepUntil repeats
        // its last check. After the first drop the count is 2 and the list empty, 2 < 3, so x is
        // stored; asked again, 2 < 2 fails.
        if (plane->descentCount() < 3 - static_cast<int>(dropsAt.size()))
          dropsAt.push_back(plane->transform()->position().x);
        return plane->phase() == PHASE::ESCAPE;
      },
      30));
  ASSERT_EQ(dropsAt.size(), 3u);
  const std::array<float, 3> windows = {8.25f, 6.25f, 4.25f};
  for (std::size_t i = 0; i < windows.size(); ++i) {
    // Each window is one column wide: the first drop must fall between columns 8.25 and 9.25.
    EXPECT_GT(dropsAt[i], X(windows[i])) << "drop " << i;
    EXPECT_LT(dropsAt[i], X(windows[i] + 1)) << "drop " << i;
  }
  std::vector<int> columns;
  for (const JumpEnemy* man : Walkers()) columns.push_back(man->currentNode()->x);
  // Sorted so that the check does not depend on the order in which the men are listed.
  std::sort(columns.begin(), columns.end());
  EXPECT_EQ(columns, (std::vector{5, 7, 9})) << "slot s lands on column s + 4";
  // The climb: one and a half times its speed, and rising.
  const Vector3 from = plane->transform()->position();
  app.StepSeconds(0.5f);
  const Vector3 to = plane->transform()->position();
  // Speeds are in cells per second, hence the factor of the cell width; the last 0.5 is the half
  // second flown.
  EXPECT_NEAR(from.x - to.x, 1.5f * CONST::PILOT_MOVE_SPEED * CONST::CELL_SIZE.x * 0.5f, 0.05f);
  EXPECT_GT(to.y, from.y);
  ASSERT_TRUE(StepUntil([&] { return !plane; }, 20));
  EXPECT_EQ(Walkers().size(), 3u);
}

TEST_F(PilotBaseTest, WithAnInfantryChanceOfOneEveryManIsPlainInfantry) {
  Open("2 1");
  EXPECT_EQ(DropTwoMen(), (std::vector<std::string_view>{EnemyClass::INFANTRY, EnemyClass::INFANTRY}));
}

TEST_F(PilotBaseTest, WithAnInfantryChanceOfZeroEveryManIsHeavyInfantry) {
  Open("2 0");
  EXPECT_EQ(DropTwoMen(),
            (std::vector<std::string_view>{EnemyClass::HEAVY_INFANTRY, EnemyClass::HEAVY_INFANTRY}));
}

TEST_F(PilotBaseTest, AShotDownPlaneEarnsItsKillPlusEightyForEveryManStillAboard) {
  Open("2 1");
  // Both rounds share one battle, so points are compared as differences, read just before the hit.
  // With two aboard the plane pays its kill plus 2 * 80 = 160; once both have jumped it pays the
  // kill alone.
  for (const bool dropped : {false, true}) {
    SCOPED_TRACE(dropped ? "empty" : "two aboard");
    const Slots slots = {false, false, false, false, true, true};
    const engine::Ref<PilotBase> plane = Plane<Pilot>(&slots);
    if (dropped) {
      ASSERT_TRUE(StepUntil([&] { return plane->descentCount() == 0; }, 20));
    }
    const int points = logic->levelPoints();
    plane->ApplyDamage(CONST::PILOT_HEALTH);
    EXPECT_EQ(plane->phase(), PHASE::DEATH_START);
    EXPECT_EQ(logic->levelPoints() - points,
              CONST::PILOT_DEATH_POINTS + (dropped ? 0 : 2 * CONST::DESCENT_DEATH_POINTS));
    // The wreck falls, drifting left, and goes below the board.
    const Vector3 from = plane->transform()->position();
    app.StepSeconds(0.3f);
    EXPECT_LT(plane->transform()->position().x, from.x);
    EXPECT_LT(plane->transform()->position().y, from.y);
    EXPECT_FALSE(plane->CanCollide()) << "a wreck is not hit";
    ASSERT_TRUE(StepUntil([&] { return !plane; }, 10));
  }
}

// The men sit at slots 0 to 2, whose windows open at columns 3.25 to 5.25, yet the plane already
// turns away at slot 5's window at 8.25, where nobody would jump. The credit of the kill plus 3 *
// 80 = 240 is paid at once by StartRetire, not when the plane is gone.
TEST_F(PilotBaseTest, AfterAnEarlyWinAPlaneIsCreditedForItsMenAndLeavesAtItsNextWindowWithoutDropping) {
  Open("3 1");
  const Slots slots = {true, true, true, false, false, false};
  const engine::Ref<PilotBase> plane = Plane<Pilot>(&slots);
  const int points = logic->levelPoints();
  plane->StartRetire();
  EXPECT_EQ(logic->levelPoints() - points, CONST::PILOT_DEATH_POINTS + 3 * CONST::DESCENT_DEATH_POINTS);
  ASSERT_TRUE(StepUntil([&] { return plane->phase() == PHASE::ESCAPE; }, 10));
  EXPECT_GT(plane->transform()->position().x, X(8.25f)) << "at the first window";
  ASSERT_TRUE(StepUntil([&] { return !plane; }, 20));
  EXPECT_TRUE(JumpEnemy::all().empty());
}

TEST_F(PilotBaseTest, OnlyTheSkarvoldsWreckExplodesAndOnlyOnAWalkerThatHasLanded) {
  Open("1 1");
  JumpEnemy* walking = test::EnemyBattle::Walker();
  walking->Appearance(false, 1);
  std::vector<test::ClipLength> parachute = test::QUICK_CLIPS;
  // A landing clip of 20 seconds keeps this walker in the air during the two frames stepped below.
  // The change is made to a copy, so other walkers keep the quick clips.
  parachute.front().length = 20;
  JumpEnemy* landing = test::EnemyBattle::Walker({.clips = parachute});
  landing->Appearance(true, 2);
  app.StepFrames(2);
  // The circle is centred on the walker's own collider, so a miss can only come from the rules for
  // who is hit, never from the distance.
  const auto circleOn = [](const JumpEnemy& walker) {
    return Gemtrix::Circle(walker.GetCollider().center(), 0.4f * CONST::CELL_RADIUS);
  };
  PilotBase* skarvold = Plane<Skarvold>();
  PilotBase* pilot = Plane<Pilot>();
  EXPECT_TRUE(skarvold->IsCollisionCircleEnemy(circleOn(*walking)).isExist());
  EXPECT_FALSE(skarvold->IsCollisionCircleEnemy(circleOn(*landing)).isExist());
  EXPECT_FALSE(pilot->IsCollisionCircleEnemy(circleOn(*walking)).isExist());
}

TEST_F(PilotBaseTest, ASkarvoldsWreckFallingOntoAWalkerExplodesAndBurnsIt) {
  Open("1 1");
  JumpEnemy* walker = test::EnemyBattle::Walker({.health = 5});
  walker->Appearance(false, 1);
  ASSERT_TRUE(StepUntil([&] { return walker->currentNode() && walker->currentNode()->x == 9; }, 20));
  // The walker has to stand still from here on, because the point of the shot is worked out from
  // its collider before the plane gets there.
  ASSERT_TRUE(walker->Freeze(8));
  const Slots none{};
  const engine::Ref<PilotBase> plane = Plane<Skarvold>(&none);
  // The wreck drifts left a cell per second while it drops a cell's worth in time t.
  const float top = walker->GetCollider().end().y;
  const float drop = plane->transform()->position().y - top;
  // Solves drop = a / 2 * t * t for t, with a fall of a quarter of 9.81 cells per second squared.
  // A drop of four cells takes sqrt(4 / 1.226), about 1.8 seconds, so at one cell per second the
  // plane must be hit about 1.8 cells to the right of the walker.
  const float t = std::sqrt(drop / (0.125f * 9.81f * CONST::CELL_SIZE.y));
  const float shootAt =
      walker->GetCollider().center().x + CONST::SKARVOLD_MOVE_SPEED * CONST::CELL_SIZE.x * t;
  ASSERT_TRUE(StepUntil([&] { return plane->transform()->position().x <= shootAt; }, 20));
  plane->ApplyDamage(CONST::SKARVOLD_HEALTH);
  // The blast may remove the walker, so it is watched through a Ref that is checked before its
  // health is read.
  const engine::Ref<JumpEnemy> watched = walker;
  ASSERT_TRUE(StepUntil([&] { return !plane; }, 5));
  ASSERT_TRUE(watched);
  EXPECT_LT(watched->health(), 0) << "5.1 on its 5 health";
  EXPECT_TRUE(watched->isBurning());
}

TEST_F(PilotBaseTest, ASlowedPlaneFliesAtHalfPaceCannotBeSlowedFallingAndItsKillCounts) {
  Open("1 1");
  const Slots none{};
  PilotBase* slow = Plane<Pilot>(&none);
  PilotBase* fast = Plane<Pilot>(&none);
  // Six seconds outlast the two flown below, so the plane is still slowed when it is shot and the
  // kill counts for the achievement.
  ASSERT_TRUE(slow->Slowdown(6));
  app.StepSeconds(2);
  EXPECT_NEAR(X(12) - slow->transform()->position().x, (X(12) - fast->transform()->position().x) / 2, 0.02f);
  slow->ApplyDamage(CONST::PILOT_HEALTH);
  EXPECT_EQ(Tovrek_Progress::GetLevelParam(ACHIEVEMENT::PILOT_SLOW), 1);
  EXPECT_FALSE(slow->Slowdown(6));
  EXPECT_FALSE(slow->CanEat());
  EXPECT_TRUE(fast->CanEat());
}

TEST_F(PilotBaseTest, ASlowdownHalvesTheFlightAndDropClipsFromTheirKeptSpeedsAndItsEndGivesThemBack) {
  Open("1 1");
  const Slots none{};
  PilotBase* plane = Plane<Pilot>(&none);
  const std::array<std::string_view, 2> slowed = {"mov", "at"};
  // One frame passes first so that the clips have their flight speeds before these are noted as
  // normal.
  app.StepFrames(1);
  std::array<float, 2> normal{};
  for (std::size_t i = 0; i < slowed.size(); ++i) normal[i] = (*plane->anim)[slowed[i]].speed;
  // The second round shows that nothing adds up: a clip at speed 1 goes to 0.5, back to 1 and to
  // 0.5 again, not to 0.25.
  for (int round = 0; round < 2; ++round) {
    ASSERT_TRUE(plane->Slowdown(1)) << round;
    for (std::size_t i = 0; i < slowed.size(); ++i)
      EXPECT_FLOAT_EQ((*plane->anim)[slowed[i]].speed, normal[i] / 2) << slowed[i] << ", round " << round;
    app.StepSeconds(1.5f);
    for (std::size_t i = 0; i < slowed.size(); ++i)
      EXPECT_FLOAT_EQ((*plane->anim)[slowed[i]].speed, normal[i]) << slowed[i] << ", round " << round;
  }
}

}  // namespace
}  // namespace rootmire
