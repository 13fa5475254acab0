/*
 * Tests the battle controller over the life of a level: its phases from start through play and
 * pause to the end screen, and what each end pays, spends and stores. Most tests open a battle on
 * QUIET_LEVEL, so that no enemy disturbs them, then call the static GameLogic functions and step
 * time. Others cover the score, kills, hints, trial upgrades, bonuses, bosses, box points and
 * restarts. An opening hint pauses the battle, so on levels that have one it must be closed before
 * time runs on. Progress is read back from the preferences, Upgrade and the log.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <limits>
#include <string>
#include <vector>

#include "battle/BattleTestScene.h"
#include "battle/Bonuses.h"
#include "battle/Enemies.h"
#include "battle/Fertilizer.h"
#include "battle/FogAnim.h"
#include "battle/GameLogic.h"
#include "battle/GameMenu.h"
#include "battle/GameScenes.h"
#include "data/CONST.h"
#include "data/Tovrek_Progress.h"
#include "data/Upgrade.h"
#include "enemies/BaseEnemy.h"
#include "engine/GameObject.h"
#include "engine/MeshRenderer.h"
#include "engine/Prefs.h"
#include "engine/Scene.h"
#include "engine/uikit/Button.h"
#include "support/TestApp.h"
#include "ui/TempUpgradeMenu.h"
#include "ui/battle/WinLoseMenu.h"
#include "ui/map/LevelSelectMenu.h"

namespace rootmire {
namespace {

// A level with a board and no enemy for a long while: its second entry is due after 1000 s.
constexpr const char* QUIET_LEVEL =
    "PLANTS\nPEAS\nSHELF_POSITIONS\n4 4 6\n5 6 5\nENEMY_APPEARANCE\nWAVE 1000\nWAVE 0\nBOSS_TYPE\nNONE";
// Level and location are joined as location * 30 + level, so -1 in both gives -30 - 1 = -31.
constexpr int INTRO = -31;

class GameLogicTest : public ::testing::Test {
 protected:
  // Answers the controller for the caller to assert on. It can be null, and display and the tests
  // use logic without checking it.
  GameLogic* Open(int n, const char* text = QUIET_LEVEL) {
    logic = test::OpenBattle(app, n, text);
    return logic;
  }
  GameMenu& display() const { return *logic->gameMenu; }
  // The hint shown is closed, so that play goes on; answers it, -1 for none.
  int CloseHint() const { return test::CloseHint(display()); }

  test::TestApp app;
  GameLogic* logic = nullptr;
};

TEST(GameLogicStatics, AnswerNeutralValuesWithoutAController) {
  test::TestApp app;
  EXPECT_FALSE(GameLogic::inGame());
  // Without a controller the battle counts as paused and still starting, but not as ended, so
  // nothing that asks should act.
  EXPECT_TRUE(GameLogic::isPause());
  EXPECT_TRUE(GameLogic::isStartingLevel());
  EXPECT_FALSE(GameLogic::isEnd());
  EXPECT_FALSE(GameLogic::isLose());
  EXPECT_FALSE(GameLogic::lifeSpent());
  EXPECT_EQ(GameLogic::bossType(), BOSS_TYPE::NONE);
  EXPECT_EQ(GameLogic::bonusChanses(), nullptr);
  EXPECT_EQ(GameLogic::descentParameter(), nullptr);
  EXPECT_EQ(GameLogic::frogParameter(), nullptr);
  EXPECT_TRUE(GameLogic::enemyAppearances().empty());
  EXPECT_TRUE(GameLogic::enemyLoopAppearances().empty());
  EXPECT_TRUE(GameLogic::shelfPositions().empty());
  EXPECT_EQ(GameLogic::carrotKillCount(), 0);
  EXPECT_EQ(GameLogic::boxPoints(), 0);
  EXPECT_EQ(GameLogic::currentBoxPoints(), 0);
  EXPECT_FLOAT_EQ(GameLogic::slurvaneSpeed(), 0.1f);
  // The boss's health and speed fall back on their defaults instead of zero.
  EXPECT_EQ(GameLogic::GetBossHealth(BOSS_TYPE::KING), CONST::BOSS_HEALTH(BOSS_TYPE::KING));
  EXPECT_FALSE(GameLogic::CanAnnihilation());
  EXPECT_FALSE(GameLogic::ViewEnemy(""));
  EXPECT_FALSE(GameLogic::KamikazeHint(false));
  // Operations without a controller change nothing and do not crash.
  GameLogic::AddPoints(100, "TEST");
  GameLogic::DeathEnemy("Infantry", 1);
  GameLogic::GameOver(false);
  GameLogic::Pause();
  EXPECT_FALSE(app.log().Contains("GameOver"));
}

TEST(GameLogicStatics, LevelNumbersSplitIntoLevelAndLocation) {
  const test::TestApp app;
  const struct {
    int level, location, n, levelNumber, locationNumber;
  } cases[] = {{7, 0, 7, 7, 0}, {5, 2, 65, 5, 2}, {0, 3, 90, 0, 3}, {-1, -1, -31, -1, -1}};
  for (const auto& c : cases) {
    GameLogic::SetLevelLocationNumber(c.level, c.location);
    EXPECT_EQ(GameLogic::levelLocationNumber(), c.n);
    EXPECT_EQ(GameLogic::levelNumber(), c.levelNumber) << c.n;
    EXPECT_EQ(GameLogic::locationNumber(), c.locationNumber) << c.n;
  }
}

TEST(GameLogicStatics, PhaseNamesReadBackToTheirPhases) {
  // Walks the name table itself, so a phase added to it is covered too.
  for (const auto& entry : GAME_PHASE_NAMES) {
    EXPECT_EQ(EnumParse<GAME_PHASE>(EnumName(entry.value)), entry.value) << entry.name;
  }
  // Parsing needs the exact spelling, case included, and a value without a name is printed as its
  // number.
  EXPECT_FALSE(EnumParse<GAME_PHASE>("Play").has_value());
  EXPECT_EQ(EnumName(static_cast<GAME_PHASE>(9)), "9");
}

TEST(GameLogicRuns, ALevelStartsPausedAndPlaysOnceThePlantsHaveLanded) {
  test::TestApp app;
  test::TestApp::MeasureBoard();
  GameLogic::SetLevelLocationNumber(3, 0);
  // This test loads the game's own battle scene, without a replaced level text, to see the phases
  // before play as well.
  BattleScene::Register();
  ASSERT_TRUE(app.LoadScene(GameScenes::BATTLE));
  GameLogic* controller = GameLogic::instance();
  ASSERT_NE(controller, nullptr);
  EXPECT_EQ(controller->phase(), GAME_PHASE::MENU);
  // The end state also holds in MENU, before any level has started.
  EXPECT_TRUE(GameLogic::isEnd());

  app.StepFrames(1);
  EXPECT_EQ(controller->phase(), GAME_PHASE::START_LEVEL);
  EXPECT_TRUE(GameLogic::isPause());
  // Level 3 names two plants: each drops for half a second.
  app.StepSeconds(0.95f);
  EXPECT_EQ(controller->phase(), GAME_PHASE::START_LEVEL);
  app.StepSeconds(0.1f);
  EXPECT_EQ(controller->phase(), GAME_PHASE::PLAY);
  EXPECT_FALSE(GameLogic::isPause());
  EXPECT_EQ(controller->levelPoints(), CONST::START_VALUE);
  EXPECT_EQ(Fertilizer::all().size(), 2u);
  // The level's records answer through the statics: the game's own level 3 text.
  EXPECT_EQ(GameLogic::shelfPositions().size(), controller->curentLevel.shelfPositions.size());
  EXPECT_FALSE(GameLogic::enemyAppearances().empty());
}

TEST_F(GameLogicTest, PauseActsOnlyInPlayAndStopsThePlayClock) {
  ASSERT_NE(Open(3), nullptr);
  ASSERT_EQ(logic->phase(), GAME_PHASE::PLAY);
  app.StepSeconds(1);
  const float before = logic->roundTime();
  GameLogic::Pause();
  EXPECT_EQ(logic->phase(), GAME_PHASE::PAUSE);
  EXPECT_TRUE(GameLogic::isPause());
  app.StepSeconds(2);
  // Two seconds of frames during the pause must leave the play clock unchanged.
  EXPECT_FLOAT_EQ(logic->roundTime(), before);
  GameLogic::TogglePause();
  EXPECT_EQ(logic->phase(), GAME_PHASE::PLAY);
  GameLogic::TogglePause();
  EXPECT_EQ(logic->phase(), GAME_PHASE::PAUSE);
  GameLogic::UnPause();
  app.StepFrames(1);
  EXPECT_GT(logic->roundTime(), before);
}

TEST_F(GameLogicTest, PausingWhileTheLevelStartsDoesNothing) {
  ASSERT_NE(Open(3), nullptr);
  // The restart takes the running level back to START_LEVEL, the phase in which the pause request
  // has to be ignored.
  logic->PreStartLevel(false);
  ASSERT_EQ(logic->phase(), GAME_PHASE::START_LEVEL);
  GameLogic::Pause();
  EXPECT_EQ(logic->phase(), GAME_PHASE::START_LEVEL);
  EXPECT_TRUE(test::StepUntilPlay(app, *logic));
}

TEST_F(GameLogicTest, TheLifeIsSpentAfterTenSecondsOfPlay) {
  const int lives = Upgrade::GetLifes();
  ASSERT_NE(Open(3), nullptr);
  // Half a second short of the free time nothing is spent; the next second crosses the limit and
  // takes exactly one life.
  app.StepSeconds(CONST::FREE_ROUND_TIME - 0.5f);
  EXPECT_FALSE(GameLogic::lifeSpent());
  EXPECT_EQ(Upgrade::GetLifes(), lives);
  app.StepSeconds(1);
  EXPECT_TRUE(GameLogic::lifeSpent());
  EXPECT_EQ(Upgrade::GetLifes(), lives - 1);
  EXPECT_EQ(app.log().Count("SpendLife"), 1);
}

TEST_F(GameLogicTest, TheIntroductoryLevelSpendsNoLifeByTheClock) {
  const int lives = Upgrade::GetLifes();
  ASSERT_NE(Open(INTRO), nullptr);
  // The hint has to be closed first: it pauses the battle, and the play clock would otherwise
  // stand still and prove nothing.
  ASSERT_EQ(CloseHint(), 14);
  app.StepSeconds(CONST::FREE_ROUND_TIME + 1);
  EXPECT_GT(logic->roundTime(), CONST::FREE_ROUND_TIME);
  EXPECT_FALSE(GameLogic::lifeSpent());
  EXPECT_EQ(Upgrade::GetLifes(), lives);
}

TEST_F(GameLogicTest, ALossWithoutAContinuePopupIsRecordedAtOnceAndTheScreenFollowsNextFrame) {
  const int lives = Upgrade::GetLifes();
  ASSERT_NE(Open(3), nullptr);
  // Without the popup nobody can answer the continue offer, which makes the loss final within the
  // same call.
  display().additionalLifeMenu = nullptr;
  GameLogic::GameOver(false);
  // The continue offer is made, and with no popup to answer it, declined.
  EXPECT_EQ(app.log().Count("GameOver False"), 2);
  EXPECT_EQ(logic->phase(), GAME_PHASE::END_LEVEL);
  EXPECT_TRUE(GameLogic::isLose());
  EXPECT_TRUE(app.log().Contains("You lose!"));
  // Lost within the first ten seconds: the life goes now.
  EXPECT_EQ(Upgrade::GetLifes(), lives - 1);
  app.StepFrames(1);
  EXPECT_EQ(logic->phase(), GAME_PHASE::MENU);
  EXPECT_TRUE(test::EndScreenShown(display()));
  // The end screen of a loss shows no points, although the level had its starting score.
  EXPECT_EQ(display().winLoseMenu->points(), 0);
}

TEST_F(GameLogicTest, EndsAreIgnoredOutsidePlay) {
  ASSERT_NE(Open(3), nullptr);
  logic->PreStartLevel(false);
  GameLogic::GameOver(false);
  EXPECT_EQ(logic->phase(), GAME_PHASE::START_LEVEL);
  ASSERT_TRUE(test::StepUntilPlay(app, *logic));
  // The win leaves the play phase, so the loss that follows is dropped. A single logged end shows
  // that the first one stands.
  GameLogic::GameOver(true);
  GameLogic::GameOver(false);
  EXPECT_EQ(app.log().Count("GameOver"), 1);
  EXPECT_TRUE(app.log().Contains("You win!"));
}

TEST(GameLogicRuns, AWinPaysTheLevelAndTheBedsAndTheScreenFollowsFourSecondsLater) {
  // The map's figure walks on after a first win only.
  const struct {
    bool repeated;
    int coins;  // 5 bed points left on level 7: the first win pays 10 a point and 360, a repeat 2 and 8
  } cases[] = {{false, 10 * 5 + 360}, {true, 2 * 5 + 8}};
  for (const auto& c : cases) {
    test::TestApp run;
    // Any stored points make the level count as won before. The key names location 0 and level 7.
    if (c.repeated) engine::Prefs::SetInt("points_0_7", 1);
    GameLogic* controller = test::OpenBattle(run, 7, QUIET_LEVEL);
    ASSERT_NE(controller, nullptr);
    ASSERT_EQ(test::CloseHint(*controller->gameMenu), 2);
    // One hit leaves five of the six bed points and costs 1000 of the score, which the bonus of
    // 1000 a point is then added to.
    Fertilizer::MakeDamage(0);
    const int coins = Upgrade::GetCoins();
    GameLogic::GameOver(true);
    EXPECT_EQ(Upgrade::GetCoins() - coins, c.coins) << c.repeated;
    EXPECT_EQ(LevelSelectMenu::needMove, !c.repeated);
    EXPECT_EQ(controller->levelPoints(), CONST::START_VALUE - 1000 + 5 * 1000);
    EXPECT_EQ(Tovrek_Progress::GetLevelPoints(0, 7), controller->levelPoints());
    // The two steps check just before and just after the end delay, so the screen may come neither
    // early nor late.
    run.StepSeconds(CONST::END_LEVEL_DELAY - 0.1f);
    EXPECT_EQ(controller->phase(), GAME_PHASE::END_LEVEL);
    EXPECT_FALSE(test::EndScreenShown(*controller->gameMenu));
    run.StepSeconds(0.2f);
    EXPECT_EQ(controller->phase(), GAME_PHASE::MENU);
    EXPECT_TRUE(test::EndScreenShown(*controller->gameMenu));
    EXPECT_EQ(controller->gameMenu->winLoseMenu->points(), controller->levelPoints());
    EXPECT_EQ(controller->gameMenu->winLoseMenu->coins(), c.coins);
  }
}

TEST(GameLogicRuns, TheFirstWinOfLevelFourLeavesTheFirstSunflowerStepAffordable) {
  // The gift fills the purse up to this price and no further, and only for a sunflower that has no
  // upgrade yet.
  const int price = CONST::PlantPrice(static_cast<int>(UPGRADE_ENTITY::SUNFLOWER), 0);
  const struct {
    int n;
    int sunflower;  // its upgrade level
    int coins;      // held before the win
    // The gift is reckoned on the coins held before the win: with 500 it adds price - 500, and the
    // win's own 420 come on top.
    int gift;
  } cases[] = {{4, 0, 500, price - 500}, {4, 0, price, 0}, {4, 1, 500, 0}, {5, 0, 500, 0}};
  for (const auto& c : cases) {
    test::TestApp run;
    Upgrade::SetValue(UPGRADE_ENTITY::SUNFLOWER, c.sunflower);
    // Adds the difference to the current purse, so that the battle starts with exactly the coins
    // of the case.
    Upgrade::AddCoins(c.coins - Upgrade::GetCoins());
    GameLogic* controller = test::OpenBattle(run, c.n, QUIET_LEVEL);
    ASSERT_NE(controller, nullptr) << c.n;
    GameLogic::GameOver(true);
    // A first win with all six bed points on these levels pays 10 a point and 360.
    EXPECT_EQ(Upgrade::GetCoins(), c.coins + c.gift + 10 * 6 + 360)
        << c.n << " " << c.sunflower << " " << c.coins;
  }
}

TEST_F(GameLogicTest, AWinAfterTenSecondsGivesTheLifeBack) {
  const int lives = Upgrade::GetLifes();
  ASSERT_NE(Open(3), nullptr);
  app.StepSeconds(CONST::FREE_ROUND_TIME + 0.5f);
  // The life must really have been spent for the win to have one to give back.
  ASSERT_EQ(Upgrade::GetLifes(), lives - 1);
  GameLogic::GameOver(true);
  EXPECT_EQ(Upgrade::GetLifes(), lives);
  EXPECT_TRUE(app.log().Contains("UnSpendLife"));
}

TEST_F(GameLogicTest, TheScoreNeverDropsBelowZero) {
  ASSERT_NE(Open(3), nullptr);
  GameLogic::AddPoints(0, "NOTHING");
  EXPECT_EQ(logic->levelPoints(), CONST::START_VALUE);
  // The penalty is 500 more than the score. The result is held at 0, and no debt is kept: the next
  // 250 points count in full.
  GameLogic::AddPoints(-CONST::START_VALUE - 500, "PENALTY");
  EXPECT_EQ(logic->levelPoints(), 0);
  GameLogic::AddPoints(250, "SHOT");
  EXPECT_EQ(logic->levelPoints(), 250);
}

TEST_F(GameLogicTest, KillsScoreByTheirExactClassAndEveryKillCounts) {
  ASSERT_NE(Open(3), nullptr);
  const struct {
    const char* enemyClass;
    int points;
  } cases[] = {{"Infantry", 80},    {"Quorlan", 387}, {"KingBoss", 7000}, {"Carrot", -100},
               {"GorillaEnemy", 0}, {"JumpEnemy", 0}, {"infantry", 0}};
  int kills = 0;
  for (const auto& c : cases) {
    const int before = logic->levelPoints();
    // The second argument of 0.5 does not scale these points; an infantry soldier still brings the
    // full 80.
    GameLogic::DeathEnemy(c.enemyClass, 0.5f);
    EXPECT_EQ(logic->levelPoints() - before, c.points) << c.enemyClass;
    // Kills without points, and the carrot that costs 100, raise the counter as well.
    EXPECT_EQ(logic->killEnemyCount(), ++kills);
    EXPECT_TRUE(app.log().Contains(std::string("DeathEnemy ") + c.enemyClass));
  }
}

TEST(GameLogicRuns, TheOpeningHintOfALevelShowsWhenPlayBegins) {
  const struct {
    int n;
    // Level 3 has no opening hint, which is why many tests here use it: play goes on without
    // CloseHint.
    int hint;  // -1: none
  } cases[] = {{0, 0}, {2, 1}, {7, 2}, {6, 11}, {INTRO, 14}, {3, -1}, {12, -1}, {4, -1}};
  for (const auto& c : cases) {
    test::TestApp run;
    const GameLogic* controller = test::OpenBattle(run, c.n, QUIET_LEVEL);
    ASSERT_NE(controller, nullptr);
    EXPECT_EQ(test::ShownHint(*controller->gameMenu), c.hint) << c.n;
    // A hint holds the battle until it is closed.
    EXPECT_EQ(controller->phase(), c.hint < 0 ? GAME_PHASE::PLAY : GAME_PHASE::PAUSE) << c.n;
  }
}

TEST_F(GameLogicTest, AFirstSightingHintWaitsForItsClassAndShowsOnce) {
  ASSERT_NE(Open(3), nullptr);
  // An enemy of another class must not use up the hint, which is still to come for the carrot.
  GameLogic::ViewEnemy("Infantry");
  EXPECT_EQ(CloseHint(), -1);
  GameLogic::ViewEnemy("Carrot");
  EXPECT_EQ(CloseHint(), 12);
  EXPECT_EQ(logic->phase(), GAME_PHASE::PLAY);
  GameLogic::ViewEnemy("Carrot");
  EXPECT_EQ(CloseHint(), -1);
}

TEST(GameLogicRuns, EachFirstSightingHintWaitsForItsClassOnItsLevel) {
  const struct {
    int n;
    const char* enemyClass;
    int hint;
  } cases[] = {{3, "Carrot", 12}, {18, "Parachute", 4}, {19, "Skarvold", 3},     {41, "Pyrotechnist", 8},
               {63, "Bonus", 10}, {65, "Frog", 7},      {68, "SturdyFellow", 6}, {5, "Carrot", -1}};
  for (const auto& c : cases) {
    test::TestApp run;
    const GameLogic* controller = test::OpenBattle(run, c.n, QUIET_LEVEL);
    ASSERT_NE(controller, nullptr) << c.n;
    GameLogic::ViewEnemy("Infantry");
    EXPECT_EQ(test::CloseHint(*controller->gameMenu), -1) << c.n;
    GameLogic::ViewEnemy(c.enemyClass);
    EXPECT_EQ(test::CloseHint(*controller->gameMenu), c.hint) << c.n;
  }
}

TEST_F(GameLogicTest, TheLevelSixHintComesOnlyWithTheFirstCheck) {
  ASSERT_NE(Open(6), nullptr);
  ASSERT_EQ(CloseHint(), 11);
  GameLogic::ViewEnemy("Infantry");
  EXPECT_EQ(CloseHint(), -1);
  // The sighting after the opening hint shows nothing and leaves the flag unset.
  EXPECT_FALSE(logic->wasShowFirstEnemy);
}

TEST(GameLogicRuns, PowerUpHintsComeOnTheirCheckWhileTheLevelWasNeverWon) {
  const struct {
    int n;
    int checks;
    bool expected;  // the power-up tutorial shows
  } cases[] = {{16, 1, true}, {12, 31, false}, {12, 32, true}, {23, 22, true}, {5, 40, false}};
  for (const auto& c : cases) {
    test::TestApp run;
    GameLogic* controller = test::OpenBattle(run, c.n, QUIET_LEVEL);
    ASSERT_NE(controller, nullptr);
    // Each call counts as one check, so no frames need to pass between them.
    for (int i = 0; i < c.checks; ++i) GameLogic::ViewEnemyMagic();
    EXPECT_EQ(controller->gameMenu->powerupHintBack->activeSelf(), c.expected) << c.n << " " << c.checks;
  }
}

TEST_F(GameLogicTest, APowerUpHintIsNotShownOnAWonLevelButTheCheckStops) {
  // Stored points for level 16 mark it as won. The hint is then skipped, yet the flag is set, so
  // it is not looked at again.
  engine::Prefs::SetInt("points_0_16", 5000);
  ASSERT_NE(Open(16), nullptr);
  GameLogic::ViewEnemyMagic();
  EXPECT_FALSE(display().powerupHintBack->activeSelf());
  EXPECT_TRUE(logic->wasShowFirstEnemy);
}

TEST_F(GameLogicTest, TheKamikazeHintRepeatsOnLevelElevenUntilAWickIsTapped) {
  ASSERT_NE(Open(11), nullptr);
  EXPECT_TRUE(GameLogic::KamikazeHint(false));
  EXPECT_EQ(CloseHint(), 5);
  EXPECT_TRUE(GameLogic::KamikazeHint(false));
  EXPECT_EQ(CloseHint(), 5);
  // The argument true reports a tapped wick. It shows no hint itself and ends the repeating for
  // later calls.
  EXPECT_FALSE(GameLogic::KamikazeHint(true));
  EXPECT_FALSE(GameLogic::KamikazeHint(false));
  EXPECT_EQ(CloseHint(), -1);
}

TEST_F(GameLogicTest, TheKamikazeHintShowsOnceOnLevelThirteen) {
  ASSERT_NE(Open(13), nullptr);
  EXPECT_TRUE(GameLogic::KamikazeHint(false));
  EXPECT_EQ(CloseHint(), 5);
  // The same call that repeats on level 11 is refused here after its first showing, without any
  // wick being tapped.
  EXPECT_FALSE(GameLogic::KamikazeHint(false));
  EXPECT_EQ(CloseHint(), -1);
}

TEST_F(GameLogicTest, TheTomatoHintRepeatsUntilATomatoFires) {
  ASSERT_NE(Open(2), nullptr);
  EXPECT_EQ(CloseHint(), 1);  // the opening hint
  app.StepSeconds(12.5f);
  EXPECT_EQ(CloseHint(), 1);  // the first reminder
  app.StepSeconds(12);
  EXPECT_EQ(CloseHint(), 1);
  // Once a tomato has fired the reminders stop, so a wait longer than both earlier ones brings
  // nothing.
  GameLogic::ShotTomato(true);
  app.StepSeconds(13);
  EXPECT_EQ(CloseHint(), -1);
}

TEST_F(GameLogicTest, TheReloadHintOfTheIntroductoryLevelShowsOnce) {
  ASSERT_NE(Open(INTRO), nullptr);
  EXPECT_EQ(CloseHint(), 14);
  GameLogic::IntroTutorial();
  EXPECT_EQ(CloseHint(), 15);
  // The second request must be ignored, since the reload hint has already been shown in this
  // level.
  GameLogic::IntroTutorial();
  EXPECT_EQ(CloseHint(), -1);
}

TEST_F(GameLogicTest, ATrialUpgradeIsLentFromTheFifteenthSecond) {
  ASSERT_NE(Open(27), nullptr);
  app.StepSeconds(CONST::TEMP_UPGRADE_TIME - 0.5f);
  // ALL stands for no trial running. The check half a second before the time makes sure the
  // upgrade is not lent early.
  EXPECT_EQ(Upgrade::tempUpgrade, UPGRADE_ENTITY::ALL);
  app.StepSeconds(1);
  EXPECT_EQ(Upgrade::tempUpgrade, UPGRADE_ENTITY::SUNFLOWER);
  // The notice holds the battle until its ok button.
  EXPECT_EQ(logic->phase(), GAME_PHASE::PAUSE);
  display().tempUpgradeMenu->Confirm();
  EXPECT_EQ(logic->phase(), GAME_PHASE::PLAY);
  GameLogic::GameOver(true);
  // The trial ends with the level, so the plant is back at its own upgrade afterwards.
  EXPECT_EQ(Upgrade::tempUpgrade, UPGRADE_ENTITY::ALL);
}

TEST_F(GameLogicTest, NoTrialForAPlantAlreadyAtTheTop) {
  // At upgrade level 2 the sunflower has nothing left to try, so the time for the trial passes
  // without one.
  Upgrade::SetValue(UPGRADE_ENTITY::SUNFLOWER, 2);
  ASSERT_NE(Open(27), nullptr);
  app.StepSeconds(CONST::TEMP_UPGRADE_TIME + 1);
  EXPECT_EQ(Upgrade::tempUpgrade, UPGRADE_ENTITY::ALL);
}

TEST_F(GameLogicTest, TheIntroductoryLevelEndsInItsCutSceneAndItsNumberBecomesMinusOne) {
  ASSERT_NE(Open(INTRO), nullptr);
  ASSERT_EQ(CloseHint(), 14);
  GameLogic::GameOver(false);
  // No continue offer in the introductory level: one game over.
  EXPECT_EQ(app.log().Count("GameOver False"), 1);
  app.StepSeconds(CONST::END_LEVEL_DELAY + 0.1f);
  EXPECT_EQ(logic->phase(), GAME_PHASE::MENU);
  // The stored mark is set when the level ends, so the introduction counts as seen even after a
  // loss.
  EXPECT_EQ(engine::Prefs::GetInt("was_intro"), 1);
  EXPECT_GT(logic->fade->material()->color.a, 0.9f);
  engine::Destroy(logic->gameObject());
  app.StepFrames(1);
  // The number changes from -31 to -1 only when the controller is destroyed, which is why the
  // object is removed and a frame stepped.
  EXPECT_EQ(GameLogic::levelLocationNumber(), -1);
}

TEST_F(GameLogicTest, ARestartRunsTheWholeLevelStartAgain) {
  ASSERT_NE(Open(3), nullptr);
  // Time, damage and a pause are built up first, so that each of them has something to be reset.
  app.StepSeconds(2);
  Fertilizer::MakeDamage(0);
  GameLogic::Pause();
  logic->PreStartLevel(false);
  EXPECT_EQ(logic->phase(), GAME_PHASE::START_LEVEL);
  EXPECT_EQ(logic->levelPoints(), CONST::START_VALUE);
  EXPECT_EQ(logic->roundTime(), 0);
  EXPECT_TRUE(test::StepUntilPlay(app, *logic));
  // Two beds and six points mean that the old beds were replaced and not added to.
  EXPECT_EQ(Fertilizer::all().size(), 2u);
  EXPECT_EQ(Fertilizer::GetCount(), 6);
}

TEST_F(GameLogicTest, ALevelWhoseTextDoesNotReadIsNotPlayed) {
  // The text names an enemy kind that does not exist, so reading it fails and the level must not
  // start.
  ASSERT_NE(Open(3, "ENEMY_APPEARANCE\nDRAGON 2"), nullptr);
  EXPECT_TRUE(app.log().Contains("GameLogic: level 3 cannot be played"));
  EXPECT_EQ(logic->phase(), GAME_PHASE::MENU);
  // A level that could not be started must not be recorded as played.
  EXPECT_FALSE(Tovrek_Progress::WasPlayed(0, 3));
  EXPECT_EQ(GameLogic::unplayedLevel(), 3);
  EXPECT_TRUE(Fertilizer::all().empty());
  app.StepSeconds(2);
  EXPECT_EQ(logic->phase(), GAME_PHASE::MENU);
}

TEST_F(GameLogicTest, TheLevelStartShowsTheLevelsFogAndARestartWithoutFogHidesIt) {
  ASSERT_NE(Open(3, "SHELF_POSITIONS\n4 4 6\nENEMY_APPEARANCE\nWAVE 1000\nFOG\n2"), nullptr);
  ASSERT_TRUE(logic->fog);
  EXPECT_EQ(logic->fog->value(), 2);
  // The restart reads the level text again, so replacing it here is enough to change the fog.
  logic->allLevels->location1[3] = QUIET_LEVEL;
  logic->PreStartLevel(false);
  EXPECT_EQ(logic->fog->value(), 0);
}

TEST_F(GameLogicTest, BossValuesComeFromTheLevelOrTheKindsDefaults) {
  ASSERT_NE(Open(3, "BOSS_TYPE\nSLURVANE 250 0.4"), nullptr);
  EXPECT_EQ(GameLogic::bossType(), BOSS_TYPE::SLURVANE);
  EXPECT_FLOAT_EQ(GameLogic::GetBossHealth(BOSS_TYPE::SLURVANE), 250);
  EXPECT_FLOAT_EQ(GameLogic::slurvaneSpeed(), 0.4f);
  // Zero means that the level sets no value of its own, and the kind's default applies.
  logic->curentLevel.bossHealth = 0;
  logic->curentLevel.bossSpeed = 0;
  EXPECT_EQ(GameLogic::GetBossHealth(BOSS_TYPE::KING), CONST::BOSS_HEALTH(BOSS_TYPE::KING));
  EXPECT_FLOAT_EQ(GameLogic::slurvaneSpeed(), 0.1f);
}

TEST_F(GameLogicTest, EachBonusTakesItsEffect) {
  ASSERT_NE(Open(3), nullptr);
  Enemies* timeline = Enemies::instance();
  BaseEnemy* walker = timeline->NewEnemy(ENEMY_TYPE::INFANTRY, 1);
  // The walker has to be in play before the bonuses are taken, since slowing, poison and frost are
  // read from it.
  walker->Appearance();
  app.StepFrames(1);
  // The hit leaves five bed points, so the health bonus has one to bring back and its check fails
  // beforehand.
  Fertilizer::MakeDamage(0);
  const struct {
    BONUS_TYPE type;
    std::function<bool()> took;
  } cases[] = {
      {BONUS_TYPE::RELOAD, [] { return Bonuses::isReload(); }},
      {BONUS_TYPE::HEALTH, [] { return Fertilizer::GetCount() == CONST::ALL_BED_POINTS; }},
      {BONUS_TYPE::SLOW, [walker] { return walker->slowdownTime() > 0; }},
      {BONUS_TYPE::POISON, [walker] { return walker->poisonTime() > 0; }},
      {BONUS_TYPE::FROZE, [walker] { return walker->freezeTime() > 0; }},
      {BONUS_TYPE::COIN_SILVER, [this] { return logic->coinsCoins() == CONST::COINS_SILVER; }},
      {BONUS_TYPE::COIN_GOLD,
       [this] { return logic->coinsCoins() == CONST::COINS_SILVER + CONST::COINS_GOLD; }},
      {BONUS_TYPE::EARTHQUAKE,
       [this] { return Bonuses::canShake && display().earthQuakeButton->gameObject()->activeSelf(); }},
  };
  // The order matters: the coins add up, so gold expects the silver taken before it. Each effect
  // must be absent first, or the check after it would prove nothing.
  for (const auto& c : cases) {
    EXPECT_FALSE(c.took()) << EnumName(c.type);
    GameLogic::TakeBonus(c.type);
    EXPECT_TRUE(c.took()) << EnumName(c.type);
  }
  // A bomb is no bonus: nothing changes.
  GameLogic::TakeBonus(BONUS_TYPE::AEROBOMB);
  EXPECT_EQ(logic->coinsCoins(), CONST::COINS_SILVER + CONST::COINS_GOLD);
}

TEST(GameLogicRuns, BoxPointsWinTheLevelOnceTheyReachItsQuota) {
  const struct {
    const char* quota;
    std::vector<float> points;
    std::vector<float> after;  // the box points after each addition
    bool won;
  } cases[] = {
      {"\nBOX_POINTS\n10", {5, -7, 4, 6}, {5, 0, 4, 10}, true},
      {"\nBOX_POINTS\n10", {5, 4.5f}, {5, 9.5f}, false},
      {"", {-1, 0.5f}, {0, 0.5f}, true},  // without a quota the first box wins
  };
  for (const auto& c : cases) {
    test::TestApp run;
    GameLogic* controller = test::OpenBattle(run, 3, std::string(QUIET_LEVEL) + c.quota);
    ASSERT_NE(controller, nullptr);
    for (std::size_t i = 0; i < c.points.size(); ++i) {
      GameLogic::AddBoxPoints(c.points[i]);
      EXPECT_FLOAT_EQ(GameLogic::currentBoxPoints(), c.after[i]) << c.quota << " " << i;
    }
    EXPECT_EQ(GameLogic::isEnd() && !GameLogic::isLose(), c.won) << c.quota;
    if (c.won) {
      // At the win the progress target is 0, the finished end of the bar.
      EXPECT_FLOAT_EQ(controller->gameMenu->progressTarget(), 0);
    }
  }
}

TEST_F(GameLogicTest, AllyBombsTakeBackKills) {
  ASSERT_NE(Open(3), nullptr);
  GameLogic::DeathEnemy("Infantry", 1);
  GameLogic::DeathEnemy("Pilot", 1);
  // The argument is the number of kills to take back, here both of them.
  GameLogic::DeKillEnemy(2);
  EXPECT_EQ(logic->killEnemyCount(), 0);
}

TEST(GameLogicRuns, WinsAndLossesAreCountedForTheOffers) {
  constexpr int MOST = std::numeric_limits<int>::max();
  const struct {
    bool win;
    int winsBefore, lossesBefore;
    int wins, losses;
  } cases[] = {
      {true, 3, 2, 4, 0},
      {false, 3, 2, 3, 3},
      // The stored counters stay at the top rather than wrap to a negative count.
      {true, MOST, MOST, MOST, 0},
      {false, MOST, MOST, MOST, MOST},
  };
  for (const auto& c : cases) {
    test::TestApp run;
    WinLoseMenu::SetWinCount(c.winsBefore);
    WinLoseMenu::SetLoseCount(c.lossesBefore);
    GameLogic* controller = test::OpenBattle(run, 3, QUIET_LEVEL);
    ASSERT_NE(controller, nullptr);
    controller->gameMenu->additionalLifeMenu = nullptr;  // the loss is recorded at once
    GameLogic::GameOver(c.win);
    EXPECT_EQ(WinLoseMenu::winCount(), c.wins) << c.win;
    EXPECT_EQ(WinLoseMenu::loseCount(), c.losses) << c.win;
  }
  // A negative stored count reads back as zero.
  WinLoseMenu::SetLoseCount(-4);
  EXPECT_EQ(WinLoseMenu::loseCount(), 0);
}

TEST_F(GameLogicTest, AWonIntroductoryLevelPaysNoCoinsAndStillEndsInItsCutScene) {
  const int coins = Upgrade::GetCoins();
  ASSERT_NE(Open(INTRO), nullptr);
  ASSERT_EQ(CloseHint(), 14);
  // A coin picked up during play is paid at once and stays in the purse, apart from any reward for
  // the win.
  GameLogic::TakeBonus(BONUS_TYPE::COIN_GOLD);
  GameLogic::GameOver(true);
  EXPECT_TRUE(app.log().Contains("You win!"));
  EXPECT_EQ(logic->phase(), GAME_PHASE::END_LEVEL);
  EXPECT_EQ(Upgrade::GetCoins(), coins + CONST::COINS_GOLD);  // only what was picked up
  // The introductory level's number is negative, so the win must not use it to look up a reward
  // table.
  EXPECT_FALSE(app.log().Contains("CONST: table index out of range"));
  app.StepSeconds(CONST::END_LEVEL_DELAY + 0.1f);
  EXPECT_EQ(logic->phase(), GAME_PHASE::MENU);
  EXPECT_EQ(engine::Prefs::GetInt("was_intro"), 1);
}

}  // namespace
}  // namespace rootmire
