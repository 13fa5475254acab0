/*
 * Tests the gorilla in both sizes from its entry on the liana to its exit: the swing, the leap to
 * the bed, the drumming, the strike, and its death or departure. Each test enters a gorilla
 * through the fixture, steps the battle until a phase is reached and then checks position, bed
 * health, points or the rope. Gorillas are held through references that turn empty on destruction,
 * which is how a test sees that one has left. Tables of cases share one battle, so bed health,
 * points and achievement counts carry over from case to case.
 */
#include <gtest/gtest.h>

#include <cmath>

#include "battle/CameraDebug.h"
#include "battle/Enemies.h"
#include "battle/EnemyDepthSort.h"
#include "battle/Node.h"
#include "battle/PathClass.h"
#include "data/ACHIEVEMENT.h"
#include "data/CONST.h"
#include "data/Tovrek_Progress.h"
#include "enemies/GorillaEnemy.h"
#include "enemies/Liana.h"
#include "enemies/walkers/KindBattle.h"
#include "engine/GameObject.h"
#include "engine/Random.h"
#include "engine/Transform.h"
#include "plants/ammo/BaseAmmo.h"

namespace rootmire {
namespace {

using PHASE = GORILLA_PHASE;
using test::EnemyBattle;
using test::KindBattle;

constexpr int SMALL = static_cast<int>(ENEMY_TYPE::GORILLA);
constexpr int BIG = static_cast<int>(ENEMY_TYPE::GORILLA_BIG);
constexpr float EPSILON = 1e-4f;

// A projectile as far as the record of its last impact goes.
class LastImpact : public BaseAmmo {
 public:
  // Impact gets no target and no id, so the id has to be in the member before the call.
  void Record(int id) {
    ammoId = id;
    Impact(nullptr);
  }
};

class GorillaEnemyTest : public ::testing::Test {
 protected:
  // The members are built before this body runs, so the app and the battle already exist when the
  // board is laid. The camera is there for the landing to shake.
  GorillaEnemyTest() {
    EnemyBattle::Board({{4, 4, 7}});
    engine::GameObject::Create("Camera")->AddComponent<CameraDebug>();
  }

  // The speed scale is set between spawning and Appearance, because the number of swing loops is
  // already fixed when Appearance returns.
  engine::Ref<GorillaEnemy> Enter(int slot, float speedScale = 1) {
    GorillaEnemy* gorilla = battle.Spawn<GorillaEnemy>(slot);
    gorilla->speedScale = speedScale;
    gorilla->Appearance();
    return gorilla;
  }
  bool Reached(const engine::Ref<GorillaEnemy>& gorilla, PHASE phase, float seconds) {
    return battle.StepUntil([&] { return gorilla && gorilla->phase() == phase; }, seconds);
  }

  // The battle is built from the app, so the app has to be declared first; it is then also
  // destroyed last.
  test::TestApp app;
  KindBattle battle{app};
};

// The counts fit a base of 4 loops for the small one and 3 for the big one, divided by the speed
// scale and rounded. 3 / 1.2 = 2.5 goes to the even 2, 3 / 0.5 gives 6, and 4 / 8 = 0.5 still
// gives 1, so at least one loop is swung.
TEST_F(GorillaEnemyTest, ItSwingsFewerLoopsForAFasterEntryAHalfGoingToTheEvenNeighbour) {
  const struct {
    int slot;
    float speedScale;
    int loops;
  } cases[] = {{SMALL, 1, 4}, {SMALL, 2, 2}, {SMALL, 8, 1}, {BIG, 1, 3}, {BIG, 1.2f, 2}, {BIG, 0.5f, 6}};
  for (const auto& c : cases) {
    engine::Ref<GorillaEnemy> gorilla = Enter(c.slot, c.speedScale);
    EXPECT_EQ(gorilla->isBig(), c.slot == BIG);
    EXPECT_EQ(gorilla->moveLoopTotalCount(), c.loops) << c.slot << " at " << c.speedScale;
    EXPECT_EQ(gorilla->phase(), PHASE::MOVE);
    EXPECT_TRUE(EnemyDepthSort::flyEnemies().Contains(gorilla->transform())) << "among the fliers";
    EXPECT_FLOAT_EQ(gorilla->health(), c.slot == BIG ? CONST::GORILLA_BIG_HEALTH : CONST::GORILLA_HEALTH);
    // Each case removes its gorilla and steps a frame, so that the next one enters without it.
    engine::Destroy(gorilla->gameObject());
    app.StepFrames(1);
  }
}

TEST_F(GorillaEnemyTest,
       TheSmallOneSwingsDownToColumnFiveAndTheBigOneSlidesToColumnThreeBothLandingInFrontOfBedZero) {
  const struct {
    int slot;
    float column;
  } cases[] = {{SMALL, 5}, {BIG, 3}};
  for (const auto& c : cases) {
    engine::Ref<GorillaEnemy> gorilla = Enter(c.slot);
    // Taken while the gorilla still holds the rope: its own reference is empty once it leaps, and
    // the rope has to be followed past that.
    const engine::Ref<Liana> liana = gorilla->liana;
    ASSERT_TRUE(Reached(gorilla, PHASE::JUMP_START, 10));
    // The leap starts from the swing's very end.
    const engine::Vector3 end = PathClass::XYToCellBottom(c.column, 4);
    EXPECT_NEAR(gorilla->transform()->position().x, end.x, EPSILON) << c.slot;
    EXPECT_NEAR(gorilla->transform()->position().y, end.y, EPSILON) << c.slot;
    // The strike point lies a quarter of a cell right of column 2, where the first bed's end node
    // is. Both sizes land there although they leap from different columns.
    const engine::Vector3 strike = PathClass::XYToCellBottom(2.25f, 4);
    const float tilt = gorilla->transform()->localEulerAngles().z;
    // Brings the angle into the range around zero, so that a tiny backward tilt does not read as
    // nearly a full turn: 359.9999 + 180 leaves 179.9999 after the modulo, and minus 180 that is
    // -0.0001.
    EXPECT_NEAR(std::fmod(tilt + 180, 360.0f) - 180, 0, EPSILON) << "upright at the end of its swing";
    EXPECT_FALSE(gorilla->liana) << "it let go";
    ASSERT_TRUE(liana);
    EXPECT_TRUE(liana->enabled());
    EXPECT_EQ(liana->transform()->parent(), gorilla->transform()->parent());
    ASSERT_TRUE(Reached(gorilla, PHASE::JUMP_END, 2));
    EXPECT_NEAR(gorilla->transform()->position().x, strike.x, EPSILON);
    EXPECT_GT(CameraDebug::instance()->shakeTime(), 0.45f);
    EXPECT_TRUE(gorilla->PumpkinCollide(Node::endNodes()[0].get()));
    // The rope was let go before the landing, so 1.3 s counted from here is surely past its 1.2 s.
    app.StepSeconds(1.3f);
    EXPECT_FALSE(liana) << "the rope is gone after 1.2 s";
    engine::Destroy(gorilla->gameObject());
    app.StepFrames(1);
  }
}

TEST_F(GorillaEnemyTest, TheBigOneDrumsFiveTimesBeforeItsOneHitAndTheSmallOneStrikesAtOnce) {
  for (const int slot : {BIG, SMALL}) {
    // Read again for each size, because the bed is not refilled in between: the big one takes it
    // from 3 to 2, the small one from 2 to 1.
    const int health = EnemyBattle::Bed(0).GetHealth();
    engine::Ref<GorillaEnemy> gorilla = Enter(slot);
    // Scripted after the entry, so that nothing drawn while entering can take the value.
    engine::Random::Script({0.1f});  // bed 0 when it lands
    ASSERT_TRUE(Reached(gorilla, PHASE::JUMP_END, 10));
    ASSERT_TRUE(battle.StepUntil([&] { return gorilla->phase() != PHASE::JUMP_END; }, 1));
    int drums = 0, previous = 0;
    ASSERT_TRUE(battle.StepUntil(
        [&] {
          // The condition runs once per frame, so a drum beat is counted when the loop counter
          // differs from the last one seen. The same condition checks on each of those frames that
          // the bed is still untouched.
          if (gorilla->phase() == PHASE::SPECIAL_LOOP && gorilla->specialLoopCount() != previous) {
            previous = gorilla->specialLoopCount();
            ++drums;
          }
          EXPECT_EQ(EnemyBattle::Bed(0).GetHealth(), health) << "no hit before the strike";
          return gorilla->phase() == PHASE::ATTACK_START;
        },
        5));
    // The small one must reach its strike without passing through a single special loop.
    EXPECT_EQ(drums, slot == BIG ? CONST::GORILLA_SPECIAL_LOOP_COUNT : 0) << slot;
    ASSERT_TRUE(Reached(gorilla, PHASE::ATTACK_END, 1));
    EXPECT_EQ(EnemyBattle::Bed(0).GetHealth(), health - 1);
    ASSERT_TRUE(Reached(gorilla, PHASE::CHANGE, 1));
    EXPECT_EQ(gorilla->target(), 2) << "leaving";
    // The hit test is asked one frame into the departure, not at the moment the phase changes.
    app.StepFrames(1);
    EXPECT_FALSE(gorilla->CanCollide()) << "leaving, it can no longer be hit";
    ASSERT_TRUE(battle.StepUntil([&] { return !gorilla; }, 2));
    EXPECT_EQ(EnemyBattle::Bed(0).GetHealth(), health - 1) << "one hit only";
  }
}

// The way it dies depends on whether it still hangs on the liana: swinging it takes DEATH_START_2
// and drops the rope, after landing it takes DEATH_START with no rope left to drop. Both ways end
// in DEATH_LOOP. The points depend only on its size.
TEST_F(GorillaEnemyTest, ShotOffItsLianaItFallsWithItsOwnPointsAndTheRopeFallsAway) {
  const struct {
    int slot;
    bool swinging;
    PHASE death;
    int points;
  } cases[] = {{SMALL, true, PHASE::DEATH_START_2, CONST::GORILLA_DEATH_POINTS},
               {BIG, true, PHASE::DEATH_START_2, CONST::BIG_GORILLA_DEATH_POINTS},
               {SMALL, false, PHASE::DEATH_START, CONST::GORILLA_DEATH_POINTS}};
  for (const auto& c : cases) {
    engine::Ref<GorillaEnemy> gorilla = Enter(c.slot);
    if (!c.swinging) {
      ASSERT_TRUE(Reached(gorilla, PHASE::JUMP_END, 10));
    }
    app.StepFrames(1);
    // Fetched before the damage, since the killing blow clears the gorilla's own reference.
    const engine::Ref<Liana> liana = gorilla->liana;
    const int points = battle.logic().levelPoints();
    gorilla->ApplyDamage(20);
    EXPECT_EQ(gorilla->phase(), c.death) << c.slot;
    EXPECT_EQ(battle.logic().levelPoints(), points + c.points);
    if (c.swinging) {
      ASSERT_TRUE(liana);
      EXPECT_FALSE(gorilla->liana);
      EXPECT_TRUE(liana->enabled());
    }
    ASSERT_TRUE(Reached(gorilla, PHASE::DEATH_LOOP, 1));
    ASSERT_TRUE(battle.StepUntil([&] { return !gorilla; }, 5)) << "it falls off the board";
  }
}

// Two things must hold together for the count to rise: the last recorded impact has id 55, and the
// gorilla is still swinging. Each of the first two cases breaks one of them.
TEST_F(GorillaEnemyTest, ALianaCutByTheRockCountsTowardItsAchievement) {
  auto* last = engine::GameObject::Create("Shot")->AddComponent<LastImpact>();
  const struct {
    int lastImpact;
    bool swinging;
    int count;
  } cases[] = {{4, true, 0}, {55, false, 0}, {55, true, 1}};
  for (const auto& c : cases) {
    engine::Ref<GorillaEnemy> gorilla = Enter(SMALL);
    if (!c.swinging) {
      ASSERT_TRUE(Reached(gorilla, PHASE::JUMP_END, 10));
    }
    app.StepFrames(1);
    // Recorded right before the damage, so that no other impact can come between them and replace
    // the id.
    last->Record(c.lastImpact);
    // The counter runs on through the cases, so only its difference is compared.
    const int before = Tovrek_Progress::GetLevelParam(ACHIEVEMENT::CUT_LIANE);
    gorilla->ApplyDamage(20);
    EXPECT_EQ(Tovrek_Progress::GetLevelParam(ACHIEVEMENT::CUT_LIANE) - before, c.count)
        << c.lastImpact << " " << c.swinging;
    engine::Destroy(gorilla->gameObject());
    app.StepFrames(1);
  }
}

TEST_F(GorillaEnemyTest, AfterAWonLevelItIsCreditedAtOnceAndLeavesAfterItsLanding) {
  engine::Ref<GorillaEnemy> gorilla = Enter(SMALL);
  app.StepFrames(1);
  const int points = battle.logic().levelPoints();
  // No frame is stepped between this call and the checks, so the points and the kill are credited
  // by the call itself while the gorilla is still in the air.
  Enemies::StartWin();
  EXPECT_EQ(battle.logic().levelPoints(), points + CONST::GORILLA_DEATH_POINTS);
  EXPECT_EQ(battle.logic().killEnemyCount(), 1);
  EXPECT_EQ(gorilla->phase(), PHASE::MOVE) << "it swings on";
  ASSERT_TRUE(Reached(gorilla, PHASE::JUMP_END, 10));
  ASSERT_TRUE(battle.StepUntil([&] { return gorilla->phase() != PHASE::JUMP_END; }, 1));
  EXPECT_EQ(gorilla->phase(), PHASE::CHANGE);
  EXPECT_EQ(gorilla->target(), 2);
  ASSERT_TRUE(battle.StepUntil([&] { return !gorilla; }, 2));
  // Two full beds of 3 points each: the gorilla landed but did not strike.
  EXPECT_EQ(EnemyBattle::Bed(0).GetHealth() + EnemyBattle::Bed(1).GetHealth(), 6);
}

TEST_F(GorillaEnemyTest, WithBedZeroEmptyItJumpsOverToBedOneAndWithBothEmptyItLeaves) {
  EnemyBattle::EmptyBed(0);
  engine::Ref<GorillaEnemy> gorilla = Enter(SMALL);
  ASSERT_TRUE(Reached(gorilla, PHASE::CHANGE, 10));
  EXPECT_EQ(gorilla->target(), 1);
  ASSERT_TRUE(Reached(gorilla, PHASE::ATTACK_END, 2));
  // One strike on the second bed, from 3 to 2; the rest is emptied by hand below for the second
  // gorilla.
  EXPECT_EQ(EnemyBattle::Bed(1).GetHealth(), 2);
  ASSERT_TRUE(battle.StepUntil([&] { return !gorilla; }, 3));

  EnemyBattle::EmptyBed(1);
  engine::Ref<GorillaEnemy> leaving = Enter(SMALL);
  ASSERT_TRUE(Reached(leaving, PHASE::CHANGE, 10));
  // The first change need not be the departure yet, so the test waits for target 2. A gorilla that
  // is already gone counts too, and asking for that first keeps the empty reference from being
  // read.
  ASSERT_TRUE(battle.StepUntil([&] { return !leaving || leaving->target() == 2; }, 2));
  ASSERT_TRUE(battle.StepUntil([&] { return !leaving; }, 2));
}

}  // namespace
}  // namespace rootmire
