/*
 * Follows birds through their phases: level flight counted in cycles, an optional hover, a dive at
 * the beds, and a fall when tapped or retired. MakeBird scripts the random draws before creating a
 * bird, so its special number and speed are known in advance. Tests then step the battle until a
 * phase is reached and check position, beds, points and kill count. A bird may be destroyed while
 * stepping, so tests that run to its end watch it through engine::Ref.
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

#include "battle/InputElementBase.h"
#include "battle/PathClass.h"
#include "data/ACHIEVEMENT.h"
#include "data/Tovrek_Progress.h"
#include "enemies/BirdEnemy.h"
#include "enemies/EnemyBattle.h"
#include "enemies/SturdlyFellowClick.h"
#include "engine/Animation.h"
#include "engine/GameObject.h"
#include "engine/Random.h"
#include "engine/Transform.h"

namespace rootmire {
namespace {

using engine::Vector2;
using test::EnemyBattle;
using PHASE = BIRD_ENEMY_PHASE;

// Pairs a clip's name with its length before any fitting, so a test can leave clips out to switch
// abilities off.
struct BirdClip {
  std::string_view name;
  float length;
};

// Natural lengths; the flight clips are fitted to the bird's cycle.
const std::vector<BirdClip> ALL_CLIPS = {{"mov", 1.0f},      {"mov2", 0.8f},    {"spc_start", 0.3f},
                                         {"spc_loop", 0.4f}, {"spc_end", 0.3f}, {"at", 0.5f},
                                         {"at_loop", 0.5f},  {"death", 0.6f}};
// Without "mov2" a cycle's end draws nothing, so scripted draws reach the dive.
const std::vector<BirdClip> PLAIN_CLIPS = {{"mov", 1.0f}, {"at", 0.5f}, {"at_loop", 0.5f}, {"death", 0.6f}};

// A bird made the way a template copy is, its draws scripted: the special number (first draw
// below one half, the second picking 4 + 17 x r) or none, and no spread of its speed.
template <class Kind>
Kind* MakeBird(const std::vector<BirdClip>& clips, int specialNumber = -1) {
  // 0.9 is not below one half, so no special number is drawn, and the following 0.5 leaves the
  // speed unchanged.
  if (specialNumber < 0) {
    engine::Random::Script({0.9f, 0.5f});
  } else {
    // The added half aims at the middle of the number's share. For 4 it is 0.5 / 17, and 4 + 17 x
    // r gives 4.5, which drops to 4 with no risk of rounding to a neighbour. The last 0.5 again
    // keeps the speed unspread.
    engine::Random::Script({0.0f, (static_cast<float>(specialNumber - 4) + 0.5f) / 17, 0.5f});
  }
  engine::GameObject* object = engine::GameObject::Create("Bird");
  // Inactive until the clips, the visuals and the tap handler are attached, as activation must
  // find them.
  object->SetActive(false);
  auto* animation = object->AddComponent<engine::Animation>();
  animation->playAutomatically = false;
  for (const BirdClip& clip : clips)
    animation->AddClip(
        std::make_shared<engine::AnimationClip>(std::string(clip.name), clip.length, engine::WrapMode::LOOP));
  auto* bird = object->AddComponent<Kind>();
  bird->anim = animation;
  test::AddEffectVisuals(*bird);
  // Attached to birds of any kind here, so the tap tests show that the phase, not the presence of
  // the handler, decides whether a tap counts.
  object->AddComponent<SturdlyFellowClick>()->bird = bird;
  object->SetActive(true);
  // Called after activation. It is the last step before the tests expect the bird in MOVE at
  // column 13.
  bird->Appearance();
  return bird;
}

// Takes fractions too: X(4.5f) lies halfway between the centres of columns 4 and 5.
float X(float column) {
  return PathClass::XToCellCenterX(column);
}

class BirdEnemyTest : public ::testing::Test {
 protected:
  test::TestApp app;
  EnemyBattle battle{app};

  bool StepUntil(const std::function<bool()>& done, float seconds) { return battle.StepUntil(done, seconds); }
  // Reads the bird's collider rather than its transform, so taps are aimed at the box that hit
  // tests use.
  static Vector2 Centre(const BirdEnemy& bird) { return bird.GetCollider().center(); }
};

TEST_F(BirdEnemyTest, KindsDifferInHealthPaceAndFlightCycle) {
  struct Row {
    BirdEnemy* bird;
    float health;
    float speed;
    float cycleShare;
    float mov2Length;  // 0: the cycle's
  };
  const std::vector<Row> rows = {
      {MakeBird<Intelligent>(ALL_CLIPS), 3, 1.4f, 1, 0},
      {MakeBird<Elusive>(ALL_CLIPS), 6, 1.2f, 0.5f, 0},
      {MakeBird<SturdyFellow>(ALL_CLIPS), 10, 0.6f, 0.5f, 0.8f},
  };
  for (const Row& row : rows) {
    SCOPED_TRACE(std::string(row.bird->GetType()));
    EXPECT_EQ(row.bird->health(), row.health);
    EXPECT_FLOAT_EQ(row.bird->speed(), row.speed);
    const float cycle = row.cycleShare * CONST::CELL_SIZE.x / row.speed;
    EXPECT_FLOAT_EQ(row.bird->animLength[0], cycle);
    EXPECT_FLOAT_EQ(row.bird->animLength[1], row.mov2Length > 0 ? row.mov2Length : cycle);
    EXPECT_FLOAT_EQ(row.bird->transform()->position().x, X(13));
    EXPECT_FLOAT_EQ(row.bird->transform()->position().y, PathClass::YToCellBottomY(0));
    EXPECT_EQ(row.bird->phase(), PHASE::MOVE);
  }
}

TEST_F(BirdEnemyTest, BirdFliesLeftAtItsSpeedAndDivesAtTheFirstCycleEndLeftOfTheMiddle) {
  BirdEnemy* bird = MakeBird<Intelligent>(PLAIN_CLIPS);
  // The height is taken before flight so that any drift during the first second shows up in an
  // exact comparison.
  const float y = bird->transform()->position().y;
  app.StepSeconds(1);
  EXPECT_NEAR(bird->transform()->position().x, X(13) - 1.4f * CONST::CELL_SIZE.x, 0.05f);
  EXPECT_FLOAT_EQ(bird->transform()->position().y, y) << "it flies at a constant height";
  ASSERT_TRUE(StepUntil([&] { return bird->phase() == PHASE::ATTACK_START; }, 20));
  // A cycle is one cell of flight: it dives within a cell left of X(4.5).
  EXPECT_LT(bird->transform()->position().x, X(4.5f));
  EXPECT_GT(bird->transform()->position().x, X(3.4f));
}

// A plain TEST, because each row needs a new app and battle with full beds. A crash costs the bed
// one of its 3 health.
TEST(BirdEnemyDive, ADivingBirdCrashesIntoTheFirstBedItMayHitAndIsNotCreditedAsKilled) {
  struct Case {
    const char* what;
    std::vector<float> passDraw;  // the draw that lets it pass the upper bed, when both live
    int emptyBeds;                // beds emptied before the dive, from bed 0
    std::array<int, 2> health;    // the beds' health afterwards
  };
  const std::vector<Case> cases = {
      {"a high draw crashes into the upper bed", {0.9f}, 0, {2, 3}},
      {"a low draw passes it for the lower bed", {0.1f}, 0, {3, 2}},
      {"with the upper bed empty it takes the lower", {}, 1, {0, 2}},
      {"with both empty it leaves below the board", {}, 2, {0, 0}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    test::TestApp app;
    EnemyBattle battle{app};
    for (int bed = 0; bed < c.emptyBeds; ++bed) EnemyBattle::EmptyBed(bed);
    // A Ref turns false once the bird is destroyed, where a raw pointer would dangle in the waits
    // below.
    const engine::Ref<BirdEnemy> bird = MakeBird<Intelligent>(PLAIN_CLIPS);
    // Set after MakeBird, which scripts draws of its own. The empty lists belong to rows with at
    // most one live bed, where no choice is left to draw.
    engine::Random::Script(c.passDraw);
    const int points = battle.logic().levelPoints();
    // Ends at a crash or when the bird is gone. Only with both beds empty does it vanish without
    // passing through DEATH, which the next check tells apart.
    ASSERT_TRUE(battle.StepUntil([&] { return !bird || bird->phase() == PHASE::DEATH; }, 30));
    EXPECT_EQ(!bird, c.emptyBeds == 2);
    battle.StepUntil([&] { return !bird; }, 3);
    EXPECT_FALSE(bird) << "gone at the end of its death clip";
    EXPECT_EQ(EnemyBattle::Bed(0).GetHealth(), c.health[0]);
    EXPECT_EQ(EnemyBattle::Bed(1).GetHealth(), c.health[1]);
    EXPECT_EQ(battle.logic().levelPoints(), points);
    EXPECT_EQ(battle.logic().killEnemyCount(), 0);
  }
}

// The special number counts finished cycles from zero, so 4 is reached at the end of the fifth
// cycle.
TEST_F(BirdEnemyTest, ABirdHoversOnceAtItsSpecialNumberForThreeLoops) {
  BirdEnemy* bird = MakeBird<SturdyFellow>(ALL_CLIPS, 4);
  ASSERT_EQ(bird->specialNumber(), 4);
  ASSERT_TRUE(StepUntil([&] { return bird->phase() == PHASE::SPECIAL_START; }, 30));
  EXPECT_EQ(bird->flightCycles(), 5) << "the fifth cycle's end";
  const float x = bird->transform()->position().x;
  // Starts with the present phase and grows only when it changes, so the list holds the sequence
  // without a repeat for each frame.
  std::vector<PHASE> phases{bird->phase()};
  ASSERT_TRUE(StepUntil(
      [&] {
        if (phases.back() != bird->phase()) phases.push_back(bird->phase());
        return bird->phase() == PHASE::MOVE;
      },
      5));
  EXPECT_EQ(phases,
            (std::vector{PHASE::SPECIAL_START, PHASE::SPECIAL_LOOP, PHASE::SPECIAL_END, PHASE::MOVE}));
  EXPECT_NEAR(bird->transform()->position().x, x, 0.05f) << "it hovers in place";
  // 0.3 + 3 x 0.4 + 0.3 s of hovering, give or take a frame.
  ASSERT_TRUE(StepUntil([&] { return bird->phase() != PHASE::MOVE; }, 30));
  EXPECT_EQ(bird->phase(), PHASE::ATTACK_START) << "never a second special";
}

// The special number is scripted as 4, so only the absent "spc_" clips can prevent the hover. Both
// checks run on each frame up to the dive.
TEST_F(BirdEnemyTest, ATemplateWithoutTheSpecialNeverHoversAndCannotBeTappedDown) {
  BirdEnemy* bird = MakeBird<SturdyFellow>(PLAIN_CLIPS, 4);
  ASSERT_TRUE(StepUntil(
      [&] {
        EXPECT_NE(bird->phase(), PHASE::SPECIAL_START);
        EXPECT_EQ(InputElementBase::PressAll(Centre(*bird)), nullptr);
        return bird->phase() == PHASE::ATTACK_START;
      },
      40));
}

// A tap counts only during SPECIAL_LOOP. PressAll answers null when nothing took the press, so the
// refusals before, outside and after are checked the same way. The kill is credited at the tap,
// not when the bird lands or leaves.
TEST_F(BirdEnemyTest, ATapInsideTheHoveringBirdCreditsItsKillAndTheTapBonusAndBringsItDown) {
  BirdEnemy* bird = MakeBird<SturdyFellow>(ALL_CLIPS, 4);
  ASSERT_TRUE(StepUntil([&] { return bird->phase() == PHASE::SPECIAL_START; }, 30));
  // One frame after the phase change gives the tap handler and the cached box time to follow it.
  app.StepFrames(1);
  EXPECT_EQ(InputElementBase::PressAll(Centre(*bird)), nullptr) << "not before its loops";
  ASSERT_TRUE(StepUntil([&] { return bird->phase() == PHASE::SPECIAL_LOOP; }, 1));
  app.StepFrames(1);
  const Gemtrix::Box box = bird->GetCollider();
  // Just 0.01 to the right of the corner, while the corner itself is accepted further down: the
  // box includes its edge.
  EXPECT_EQ(InputElementBase::PressAll(box.end() + Vector2{0.01f, 0}), nullptr) << "outside its box";
  const int points = battle.logic().levelPoints();
  EXPECT_NE(InputElementBase::PressAll(box.end()), nullptr) << "its border is inside";
  EXPECT_EQ(battle.logic().levelPoints(),
            points + CONST::STURDLY_FELLOW_DEATH_POINTS + CONST::INTERACTIVE_POINTS);
  EXPECT_EQ(battle.logic().killEnemyCount(), 1);
  EXPECT_EQ(bird->phase(), PHASE::PREPEAR_FALL);
  EXPECT_EQ(InputElementBase::PressAll(Centre(*bird)), nullptr) << "a falling bird takes no second tap";
  // The bird is destroyed during the fall, so the wait watches a Ref instead of the raw pointer.
  const engine::Ref<BirdEnemy> falling = bird;
  ASSERT_TRUE(StepUntil([&] { return !falling; }, 10));
  EXPECT_EQ(battle.logic().killEnemyCount(), 1) << "nobody below: it just leaves";
}

// Starts the bird's fall when its path meets the top of box about where the box stands; answers
// whether the two boxes ever overlapped while it fell, and whether it crashed.
struct FallResult {
  bool overlapped = false;
  bool crashed = false;
};
// Takes the fall as drop = 4 x cell height x t cubed while the bird moves 2t cells left. A drop of
// half a cell gives t = 0.5, so the fall must begin one cell to the right of the target. The
// target should stay still, as its box is read once for the aim.
FallResult FallOnto(EnemyBattle& battle, BirdEnemy* bird, const BaseEnemy& target) {
  const float r = CONST::CELL_RADIUS;
  const Gemtrix::Box box = target.GetCollider();
  // Measured from 0.4 r below the bird's position to the top of the target's box. The floor of
  // zero keeps a bird already lower than that from getting a negative lead.
  const float drop = std::max(0.0f, bird->transform()->position().y - 0.4f * r - box.end().y);
  const float t = std::cbrt(drop / (4 * CONST::CELL_SIZE.y));
  const float startX = box.center().x + 2 * t * CONST::CELL_SIZE.x;
  // The bird flies left, so this waits for it to come down to startX in x. One already past it
  // starts falling at once.
  battle.StepUntil([&] { return bird->transform()->position().x <= startX; }, 20);
  bird->StartFall();
  // Bird and target can each be destroyed while the fall is stepped, so both are watched through
  // Refs.
  const engine::Ref<BirdEnemy> falling = bird;
  const engine::Ref<const BaseEnemy> watched = &target;
  FallResult result;
  battle.StepUntil(
      [&] {
        // A bird that has left the board ends the wait with crashed still false.
        if (!falling) return true;
        if (watched && falling->phase() != PHASE::DEATH)
          result.overlapped =
              result.overlapped ||
              Gemtrix::CollisionClass::GetIntersect(falling->GetCollider(), watched->GetCollider()).isExist();
        // Kept once set, like overlapped, and ends the stepping on the frame in which the bird
        // enters DEATH.
        result.crashed = result.crashed || falling->phase() == PHASE::DEATH;
        return result.crashed;
      },
      10);
  return result;
}

// The walker is first brought to the node at column 9, so that it has landed and the bird coming
// from column 13 has room to reach its starting point.
TEST_F(BirdEnemyTest, AFallingBirdCrushesTheFirstLandedWalker) {
  EnemyBattle::Board({{5, 4, 7}});
  JumpEnemy* walker = EnemyBattle::Walker({.health = 5});
  walker->Appearance(false, 1);
  ASSERT_TRUE(StepUntil([&] { return walker->currentNode() && walker->currentNode()->x == 9; }, 20));
  // Freezing holds the walker in place while the bird approaches; the frame after it refreshes the
  // box that FallOnto aims at.
  ASSERT_TRUE(walker->Freeze(8));
  app.StepFrames(1);
  BirdEnemy* bird = MakeBird<Intelligent>(PLAIN_CLIPS);
  // The walker may be destroyed by the crush, so either a vanished one or one without health left
  // counts as killed.
  const engine::Ref<JumpEnemy> watched = walker;
  const FallResult fall = FallOnto(battle, bird, *walker);
  EXPECT_TRUE(fall.crashed);
  EXPECT_TRUE(!watched || watched->health() <= 0) << "5.1 damage on its 5 health";
  EXPECT_EQ(Tovrek_Progress::GetLevelParam(ACHIEVEMENT::PRIDE), 1);
}

TEST_F(BirdEnemyTest, AFallingBirdPassesThroughAWalkerStillLanding) {
  EnemyBattle::Board({{5, 4, 7}});
  std::vector<test::ClipLength> clips = test::QUICK_CLIPS;
  // With a first clip of 20 s the walker is still coming down when the bird gets there.
  clips.front().length = 20;  // a slow parachute
  JumpEnemy* walker = EnemyBattle::Walker({.clips = clips});
  walker->Appearance(true, 5);
  app.StepFrames(2);
  BirdEnemy* bird = MakeBird<Intelligent>(PLAIN_CLIPS);
  const FallResult fall = FallOnto(battle, bird, *walker);
  // Proves that the bird really crossed the walker's box. Without it a fall that simply missed
  // would also pass as not crashing.
  EXPECT_TRUE(fall.overlapped);
  EXPECT_FALSE(fall.crashed);
  EXPECT_GT(walker->health(), 0);
}

// The killing blow must land in ATTACK_LOOP for the count. Unlike a bird that crashes by itself,
// this one gives points and a kill.
TEST_F(BirdEnemyTest, ABirdKilledInItsDiveCountsANosedive) {
  BirdEnemy* bird = MakeBird<Intelligent>(PLAIN_CLIPS);
  ASSERT_TRUE(StepUntil([&] { return bird->phase() == PHASE::ATTACK_LOOP; }, 30));
  bird->ApplyDamage(10);
  EXPECT_EQ(bird->phase(), PHASE::DEATH);
  EXPECT_EQ(Tovrek_Progress::GetLevelParam(ACHIEVEMENT::NOSEDIVE), 1);
  EXPECT_EQ(battle.logic().levelPoints() > 0, true);
  EXPECT_EQ(battle.logic().killEnemyCount(), 1);
}

// Two birds of the same kind fly side by side, so distances and cycle counts can be compared as a
// ratio of one to two. The slowdown of 6 s outlasts the 2 s measured.
TEST_F(BirdEnemyTest, ASlowedBirdFliesAndCountsItsCyclesAtHalfPaceButDivesAtFullSpeed) {
  BirdEnemy* slow = MakeBird<Intelligent>(PLAIN_CLIPS);
  BirdEnemy* fast = MakeBird<Intelligent>(PLAIN_CLIPS);
  ASSERT_TRUE(slow->Slowdown(6));
  app.StepSeconds(2);
  const float slowFlight = X(13) - slow->transform()->position().x;
  const float fastFlight = X(13) - fast->transform()->position().x;
  EXPECT_NEAR(slowFlight, fastFlight / 2, 0.05f);
  EXPECT_EQ(slow->flightCycles() * 2, fast->flightCycles());
  EXPECT_FLOAT_EQ(slow->GetCoef(), 0.5f);
  // Dived, it drops the effect.
  ASSERT_TRUE(StepUntil([&] { return slow->phase() == PHASE::ATTACK_START; }, 30));
  EXPECT_EQ(slow->slowdownTime(), 0);
  EXPECT_FLOAT_EQ(slow->GetCoef(), 1);
}

// "mov" and "mov2" have natural lengths of 1 and 0.8 s but fill the same cycle, so their speeds
// differ and a single common speed put back afterwards would be caught.
TEST_F(BirdEnemyTest, ASlowdownHalvesTheFlightClipsFromTheirKeptSpeedsAndItsEndGivesThemBack) {
  BirdEnemy* bird = MakeBird<Intelligent>(ALL_CLIPS);
  const std::array<std::string_view, 2> flight = {"mov", "mov2"};
  app.StepFrames(1);
  std::array<float, 2> normal{};
  for (std::size_t i = 0; i < flight.size(); ++i) normal[i] = (*bird->anim)[flight[i]].speed;
  ASSERT_NE(normal[0], normal[1]) << "each fitted to the cycle from its own length";
  // Twice in a row: a second slowdown halves the kept speeds again, not the halved ones.
  for (int round = 0; round < 2; ++round) {
    ASSERT_TRUE(bird->Slowdown(1)) << round;
    for (std::size_t i = 0; i < flight.size(); ++i)
      EXPECT_FLOAT_EQ((*bird->anim)[flight[i]].speed, normal[i] / 2) << flight[i] << ", round " << round;
    // Longer than the slowdown of 1 s, so the effect has ended before the speeds are compared and
    // the next round begins.
    app.StepSeconds(1.5f);
    for (std::size_t i = 0; i < flight.size(); ++i)
      EXPECT_FLOAT_EQ((*bird->anim)[flight[i]].speed, normal[i]) << flight[i] << ", round " << round;
  }
}

// A hovering bird answers StartRetire by falling instead of retreating: retireStarted stays false
// and no kill is scored, unlike the base enemy's retreat.
TEST_F(BirdEnemyTest, AfterAWonLevelAHoveringBirdFallsAtOnceAndHarmsNobody) {
  BirdEnemy* bird = MakeBird<SturdyFellow>(ALL_CLIPS, 4);
  ASSERT_TRUE(StepUntil([&] { return bird->phase() == PHASE::SPECIAL_LOOP; }, 30));
  const int kills = battle.logic().killEnemyCount();
  bird->StartRetire();
  EXPECT_EQ(bird->phase(), PHASE::START_FALL);
  EXPECT_EQ(battle.logic().killEnemyCount(), kills) << "not credited";
  EXPECT_FALSE(bird->retireStarted());
  const float y = bird->transform()->position().y;
  app.StepSeconds(0.5f);
  EXPECT_LT(bird->transform()->position().y, y);
}

// One second of poison at half a point a second takes about 0.5 of the bird's 3 health, so it
// lives to reach the dive.
TEST_F(BirdEnemyTest, PoisonReachesAFlyingBirdButNotADivingOne) {
  BirdEnemy* bird = MakeBird<Intelligent>(PLAIN_CLIPS);
  bird->Poison(1);
  EXPECT_GT(bird->poisonTime(), 0);
  ASSERT_TRUE(StepUntil([&] { return bird->phase() == PHASE::ATTACK_START; }, 30));
  EXPECT_EQ(bird->poisonTime(), 0) << "the dive clears it";
  // A new dose given during the dive must be refused outright, leaving the time at zero.
  bird->Poison(1);
  EXPECT_EQ(bird->poisonTime(), 0);
}

}  // namespace
}  // namespace rootmire
