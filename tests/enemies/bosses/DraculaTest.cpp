/*
 * Opens a battle against a Dracula boss, lets frames pass and checks its health, phase, clips and
 * log after blows of several kinds. Most tests use the boss that the level itself made, while the
 * flinch test watches one made by hand without clips. Battle time passes just where a test steps
 * the app, so whatever is read right after a damage call is its immediate effect.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "battle/Boom.h"
#include "battle/Node.h"
#include "data/CONST.h"
#include "enemies/EnemyBattle.h"
#include "enemies/bosses/BossBattle.h"
#include "enemies/bosses/Dracula.h"
#include "enemies/walkers/CarrotBombNew.h"
#include "engine/Random.h"

namespace rootmire {
namespace {

using PHASE = DRACULA_PHASE;

class DraculaTest : public ::testing::Test, protected test::BossBattle {
 protected:
  Dracula* OpenDracula(int n = 3) {
    Dracula* dracula = Open<Dracula>(BOSS_TYPE::DRACULA, n, "WAVE 1000\nWAVE 0\n");
    // An ASSERT needs a function that returns void, so a missing boss is reported as a plain
    // failure and the null goes back to the caller.
    EXPECT_NE(dracula, nullptr);
    return dracula;
  }
};

TEST_F(DraculaTest, NothingThePlayerThrowsHurtsIt) {
  Dracula* dracula = OpenDracula();
  ASSERT_FLOAT_EQ(dracula->health(), CONST::DRACULA_HEALTH);
  app.StepFrames(1);
  dracula->ApplyDamage(100, true);
  Boom::MakeDamage(dracula->transform()->position(), 3, 50, false);
  BaseEnemy::PoisonAll();
  app.StepSeconds(1);
  EXPECT_FLOAT_EQ(dracula->health(), CONST::DRACULA_HEALTH);
  // The same boss does lose CARROT_DAMAGE through this call, so the full health above is not that
  // of a boss nothing can reach.
  Enemies::ApplyDamageBoss(CONST::CARROT_DAMAGE);
  EXPECT_FLOAT_EQ(dracula->health(), CONST::DRACULA_HEALTH - CONST::CARROT_DAMAGE);
}

TEST_F(DraculaTest, AWalkerThatReachesItFromTheLeftHurtsIt) {
  Dracula* dracula = OpenDracula();
  test::EnemyBattle::WalkerSetup setup;
  setup.walksRight = true;
  test::TestWalker* walker = test::EnemyBattle::Walker(setup);
  walker->Appearance();
  ASSERT_TRUE(StepUntil([&] { return dracula->health() < CONST::DRACULA_HEALTH; }, 60));
  EXPECT_FLOAT_EQ(dracula->health(), CONST::DRACULA_HEALTH - CONST::CARROT_DAMAGE);
}

TEST_F(DraculaTest, ACarrotBombOfTheTimelineHurtsItOnceAtTheRightEndAndItsBlastDoesNot) {
  Dracula* dracula = Open<Dracula>(BOSS_TYPE::DRACULA, 3, "CARROT_BOMB 1000\nWAVE 0\n");
  ASSERT_NE(dracula, nullptr);
  ASSERT_NE(Find<CarrotBombNew>(), nullptr);
  ASSERT_TRUE(StepUntil([&] { return dracula->health() < CONST::DRACULA_HEALTH; }, 60));
  EXPECT_FLOAT_EQ(dracula->health(), CONST::DRACULA_HEALTH - CONST::CARROT_DAMAGE);
  EXPECT_TRUE(StepUntil([] { return Find<CarrotBombNew>() == nullptr; }, 5));
  // The bomb is gone by now; one more second gives a second, late hit time to show up.
  app.StepSeconds(1);
  EXPECT_FLOAT_EQ(dracula->health(), CONST::DRACULA_HEALTH - CONST::CARROT_DAMAGE);
}

TEST_F(DraculaTest, TheTenthBombEndsItWithDeathAndEscapeOnItsLastLevelElseARetreat) {
  for (const auto& [n, clips] : std::vector<std::pair<int, std::vector<std::string>>>{
           {GameLogic::LevelLocationNumber(29, 1), {"death", "escape"}},
           {GameLogic::LevelLocationNumber(9, 1), {"retire"}}}) {
    test::BossBattle battle;
    battle.logic = test::OpenBattle(battle.app, n, Level(BOSS_TYPE::DRACULA, "WAVE 1000\nWAVE 0\n"));
    battle.app.StepFrames(1);
    Dracula* dracula = Find<Dracula>();
    ASSERT_NE(dracula, nullptr);
    // Nine blows must leave some health and the tenth none, so full health lies above 9 and at
    // most at 10 times CARROT_DAMAGE.
    for (int i = 0; i < 9; ++i) Enemies::ApplyDamageBoss(CONST::CARROT_DAMAGE);
    EXPECT_GT(dracula->health(), 0);
    Enemies::ApplyDamageBoss(CONST::CARROT_DAMAGE);
    EXPECT_LE(dracula->health(), 0);
    EXPECT_TRUE(battle.app.log().Contains("Dracula Death"));
    std::vector<std::string> played{Clip(*dracula)};
    ASSERT_TRUE(battle.StepUntil(
        [&] {
          // The clip is noted before the win is checked, so one that starts on the winning frame
          // still counts.
          if (Clip(*dracula) != played.back()) played.push_back(Clip(*dracula));
          return battle.won();
        },
        5));
    EXPECT_EQ(played, clips) << n;
  }
}

TEST_F(DraculaTest, AVariationFollowsTheDrawOfItsIdleEnd) {
  // 0.33 and 0.66 themselves belong to the upper of the two ranges they divide.
  EXPECT_EQ(Dracula::Variation(0.32f), PHASE::IDLE_1);
  EXPECT_EQ(Dracula::Variation(0.33f), PHASE::IDLE_2);
  EXPECT_EQ(Dracula::Variation(0.65f), PHASE::IDLE_2);
  EXPECT_EQ(Dracula::Variation(0.66f), PHASE::IDLE_4);
}

TEST_F(DraculaTest, AStageFlinchesOnlyWhileIdlingAndAMissingClipTakesHalfASecond) {
  engine::Random::InitState(3);
  OpenDracula();
  // Without clips every phase takes half a second: it cycles 6 to 11 idle loops per variation.
  Dracula* dracula = Make<Dracula>({});
  app.StepFrames(1);
  // Eleven loops of 0.5 s take 5.5 s, so 6.1 s covers the longest idling.
  ASSERT_TRUE(StepUntil([&] { return dracula->phase() != PHASE::IDLE; }, 6.1f));
  EXPECT_NE(dracula->phase(), PHASE::IDLE_3);
  // The damage stage rises at once, but the flinch IDLE_3 is left out, since the boss is not
  // idling.
  dracula->ApplyDamageBoss(13);  // below 0.75 during the variation
  EXPECT_EQ(dracula->damageStage(), 1);
  EXPECT_NE(dracula->phase(), PHASE::IDLE_3);
  ASSERT_TRUE(StepUntil([&] { return dracula->phase() == PHASE::IDLE; }, 0.6f));
  dracula->ApplyDamageBoss(13);  // below half, while idling
  EXPECT_EQ(dracula->damageStage(), 2);
  EXPECT_EQ(dracula->phase(), PHASE::IDLE_3);
  ASSERT_TRUE(StepUntil([&] { return dracula->phase() == PHASE::IDLE; }, 0.6f));
}

}  // namespace
}  // namespace rootmire
