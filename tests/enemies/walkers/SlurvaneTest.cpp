/*
 * Checks the boss walker: his pace and health as read from a level, the phases of his steps and
 * landings, and the ways he can leave the battle. The pace test opens a whole level because the
 * boss line has to be parsed, while the others use the fixture and put him on row 4 directly. Two
 * endings win the level, his retreat and, where the rules demand it, his death, and in both the
 * win waits until he is gone. Simply destroying him decides nothing.
 */
#include <gtest/gtest.h>

#include <string>

#include "battle/BattleTestScene.h"
#include "battle/CameraDebug.h"
#include "battle/Enemies.h"
#include "data/CONST.h"
#include "enemies/walkers/Infantry.h"
#include "enemies/walkers/KindBattle.h"
#include "enemies/walkers/Slurvane.h"
#include "engine/Animation.h"
#include "engine/GameObject.h"

namespace rootmire {
namespace {

using PHASE = JUMP_ENEMY_PHASE;
using ANIM = JUMP_ENEMY_ANIM;
using test::EnemyBattle;
using test::KindBattle;

// Used as the template slot and, cast by Spawn, as the enemy type.
constexpr int SLURVANE = 18;
constexpr int INFANTRY = static_cast<int>(ENEMY_TYPE::INFANTRY);
constexpr int ROW_4_START = 1;
// Ten times his default pace: a half cell a second.
constexpr float QUICK = 10;

// The length of the move animation is the time he takes for half a cell, in seconds.
float HalfCell(const JumpEnemy& walker) {
  return walker.animLength[static_cast<std::size_t>(ANIM::MOVE)];
}

// A speed of 0.2 gives 1 / 0.2 = 5 seconds. Without numbers on the boss line the defaults apply:
// 10 seconds and the constant health.
TEST(SlurvanePace, HeWalksHalfACellInOneOverTheLevelsBossSpeedWithNoSpreadAndHasItsBossHealth) {
  const struct {
    const char* boss;
    float halfCell;
    float health;
  } cases[] = {{"SLURVANE 200 0.2", 5, 200}, {"SLURVANE", 10, CONST::SLURVANE_HEALTH}};
  for (const auto& c : cases) {
    test::TestApp app;
    GameLogic* logic = test::OpenBattle(
        app, 13,
        std::string("PLANTS\nPEAS\nSHELF_POSITIONS\n4 4 6\nENEMY_APPEARANCE\nWAVE 0\nBOSS_TYPE\n") + c.boss);
    ASSERT_NE(logic, nullptr);
    app.StepFrames(1);
    // The wave lists no enemies, so the boss is the one walker on the board and the first entry is
    // his.
    ASSERT_EQ(BaseEnemy::all().size(), 1u) << c.boss;
    auto* slurvane = BaseEnemy::all()[0]->GetComponent<Slurvane>();
    ASSERT_NE(slurvane, nullptr);
    EXPECT_FLOAT_EQ(HalfCell(*slurvane), c.halfCell) << c.boss;
    EXPECT_FLOAT_EQ(slurvane->health(), c.health) << c.boss;
    EXPECT_FALSE(slurvane->CanEat()) << "a boss is never swallowed";
  }
}

class SlurvaneTest : public ::testing::Test {
 protected:
  SlurvaneTest() {
    EnemyBattle::Board({{4, 4, 7}});
    // His landing shakes the camera, and the landing test reads the shake from this instance.
    engine::GameObject::Create("Camera")->AddComponent<CameraDebug>();
  }

  engine::Ref<Slurvane> Enter() {
    Slurvane* slurvane = battle.Spawn<Slurvane>(SLURVANE);
    // Brings the default 10 seconds for half a cell down to one, which keeps the waits below
    // short.
    slurvane->speedScale = QUICK;
    slurvane->Appearance(false, ROW_4_START);
    return slurvane;
  }

  test::TestApp app;
  KindBattle battle{app};
};

// Follows one step and one jump phase by phase. Reached is called in the order the phases occur,
// since a phase that has gone by would not be met again in time.
TEST_F(SlurvaneTest, EveryStepAlongAShelfEndsInHisSpecialAndEveryLandingInAThudAndSixIdles) {
  engine::Ref<Slurvane> slurvane = Enter();
  // (12, 4) to (11, 4) is a step along the entry shelf.
  ASSERT_TRUE(battle.Reached(slurvane, PHASE::MOVE_TO_CELL, 5));
  ASSERT_TRUE(battle.Reached(slurvane, PHASE::SPECIAL_START, 5));
  EXPECT_EQ(slurvane->currentAnim(), static_cast<int>(ANIM::SPECIAL_START));
  EXPECT_EQ(slurvane->animName()[static_cast<std::size_t>(ANIM::SPECIAL_START)], "spc");
  EXPECT_EQ(app.audio().Count("slurvane_special"), 1);
  ASSERT_TRUE(battle.Reached(slurvane, PHASE::MOVE_IN_CELL, 3)) << "no special-end clip: he walks on";
  EXPECT_EQ(slurvane->currentNode()->x, 11);

  // Then a jump onto the shelf of columns 4 to 10.
  ASSERT_TRUE(battle.Reached(slurvane, PHASE::JUMP, 5));
  ASSERT_TRUE(battle.Reached(slurvane, PHASE::JUMP_END, 2));
  EXPECT_EQ(app.audio().Count("slurvane_landing"), 1);
  // The shake may already have run down a little when the phase is noticed, hence two frames of
  // tolerance.
  EXPECT_NEAR(CameraDebug::instance()->shakeTime(), 1.5f, 2 * test::TestApp::STEP);
  ASSERT_TRUE(battle.Reached(slurvane, PHASE::LAND_END, 2));
  EXPECT_EQ(slurvane->currentNode(), slurvane->nextNode()) << "on the cell he landed on";
  // Counts changes of idleCount seen during LAND_END. Starting from 0 keeps the value before the
  // first idle from being counted.
  int idles = 0;
  int previous = 0;
  ASSERT_TRUE(battle.StepUntil(
      [&] {
        if (slurvane->phase() == PHASE::LAND_END && slurvane->idleCount() != previous) {
          previous = slurvane->idleCount();
          ++idles;
        }
        return slurvane->phase() != PHASE::LAND_END;
      },
      10));
  EXPECT_EQ(idles, CONST::SLURVANE_IDLE_COUNT);
  EXPECT_EQ(slurvane->phase(), PHASE::MOVE_IN_CELL);
}

// The retreat changes his pace in the middle of a step, so the test stops him about halfway and
// checks that his place within the step is kept.
TEST_F(SlurvaneTest, OutOfHealthHeRetreatsAtTheWalksNaturalPaceCreditedOnceAndTheLevelIsWonOnlyOnceHeIsGone) {
  engine::Ref<Infantry> follower = battle.Spawn<Infantry>(INFANTRY);
  follower->Appearance(false, ROW_4_START);
  engine::Ref<Slurvane> slurvane = Enter();
  ASSERT_TRUE(battle.Reached(slurvane, PHASE::MOVE_TO_CELL, 5));
  while (slurvane->phaseTime() < 0.5f * HalfCell(*slurvane)) app.StepFrames(1);
  // Part of the step already done at the quick pace. It must come out the same when measured
  // against the natural length.
  const float share = slurvane->phaseTime() / HalfCell(*slurvane);
  slurvane->ApplyDamage(CONST::SLURVANE_HEALTH);
  EXPECT_TRUE(slurvane->retireStarted());
  EXPECT_EQ(slurvane->phase(), PHASE::MOVE_TO_CELL) << "he finishes his step";
  // From here on a step lasts as long as the clip itself, without speedScale. At a share of one
  // half, phaseTime therefore jumps to half the clip's length.
  const float natural = slurvane->anim->GetClip("mov")->length;
  EXPECT_FLOAT_EQ(HalfCell(*slurvane), natural);
  EXPECT_NEAR(slurvane->phaseTime() / natural, share, 1e-4f);
  EXPECT_FLOAT_EQ((*slurvane->anim)["mov"].speed, 1);
  EXPECT_EQ(app.log().Count("DeathEnemy Slurvane"), 1) << "credited by his retreat";
  EXPECT_TRUE(follower->retireStarted()) << "every enemy goes with him";

  ASSERT_TRUE(battle.Reached(slurvane, PHASE::ESCAPE, 5));
  // Escaping is not yet winning: the message must wait until he has left.
  EXPECT_FALSE(app.log().Contains("You win!"));
  ASSERT_TRUE(battle.StepUntil([&] { return !slurvane; }, 5));
  EXPECT_TRUE(app.log().Contains("You win!"));
}

TEST_F(SlurvaneTest, WhereTheBossMustDieHeFallsCreditedTwiceAndTheLevelIsWonWhenHeIsGone) {
  // Set before he enters. Note that this takes the pair as 24, 3, while MUST_BOSS_DIE below takes
  // it as 3, 24.
  GameLogic::SetLevelLocationNumber(24, 3);
  ASSERT_TRUE(CONST::MUST_BOSS_DIE(BOSS_TYPE::SLURVANE, 3, 24));
  engine::Ref<Slurvane> slurvane = Enter();
  app.StepFrames(1);
  // Burning damage on purpose: an ordinary walker would catch fire, but he has to fall.
  slurvane->ApplyDamage(CONST::SLURVANE_HEALTH, true);
  EXPECT_EQ(slurvane->phase(), PHASE::DEATH_START) << "he falls, never burns";
  EXPECT_FALSE(slurvane->isBurning());
  // This ending logs him once more than the plain retreat does.
  EXPECT_EQ(app.log().Count("DeathEnemy Slurvane"), 2) << "his death and his retreat";
  ASSERT_TRUE(battle.Reached(slurvane, PHASE::DEATH_LOOP, 2));
  EXPECT_FALSE(app.log().Contains("You win!"));
  ASSERT_TRUE(battle.StepUntil([&] { return !slurvane; }, 5));
  EXPECT_TRUE(app.log().Contains("You win!"));
}

// Guards against tying the win to his mere removal, which would also end the level when he is
// taken away for another reason.
TEST_F(SlurvaneTest, GoneInAnyOtherWayHeWinsNothing) {
  engine::Ref<Slurvane> slurvane = Enter();
  app.StepFrames(1);
  engine::Destroy(slurvane->gameObject());
  app.StepFrames(1);
  EXPECT_FALSE(app.log().Contains("GameOver"));
}

}  // namespace
}  // namespace rootmire
