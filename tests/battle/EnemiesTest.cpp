/*
 * Drives the enemy timeline of a battle from short level texts and checks what it puts on the
 * field. Level builds a text, Open starts a battle with it and keeps the running controller and
 * timeline in the fixture, and the tests then step frames and compare BaseEnemy::all, the score,
 * the sounds and the log. They cover release times, waves, loops and bosses, the worth of entries,
 * early wins, templates, carrots and restarts. Tests that run several battles build a TestApp for
 * each one instead of using the fixture.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <string>

#include "battle/BattleTestScene.h"
#include "battle/Enemies.h"
#include "battle/GameLogic.h"
#include "battle/GameMenu.h"
#include "battle/TemplateRegistry.h"
#include "enemies/BaseEnemy.h"
#include "enemies/CarrotBomber.h"
#include "engine/Audio.h"
#include "engine/GameObject.h"
#include "engine/uikit/Image.h"
#include "engine/uikit/RectTransform.h"
#include "support/TestApp.h"
#include "ui/battle/AdditionalLifeMenu.h"

namespace rootmire {
namespace {

constexpr int LEVEL = 3;
constexpr float FRAME = test::TestApp::STEP;

// Counts what is registered in the shared enemy list, bosses included, so tests with a boss must
// add him to the sum.
std::size_t Alive() {
  return BaseEnemy::all().size();
}

// The parts are joined as they stand. The caller supplies the newline between the timeline and a
// further section, at the end of timeline or at the start of more; without it the section's name
// would run into the last entry.
std::string Level(const std::string& timeline, const std::string& more = "") {
  return "PLANTS\nPEAS\nSHELF_POSITIONS\n4 4 6\n5 6 5\nENEMY_APPEARANCE\n" + timeline + more;
}

class EnemiesTest : public ::testing::Test {
 protected:
  // ASSERT macros need a void function and return from Open only, so the calling test carries on
  // after a failure here, possibly with null pointers.
  void Open(const std::string& text, int n = LEVEL) {
    logic = test::OpenBattle(app, n, text);
    ASSERT_NE(logic, nullptr);
    ASSERT_EQ(logic->phase(), GAME_PHASE::PLAY);
    timeline = Enemies::instance();
    ASSERT_NE(timeline, nullptr);
  }

  test::TestApp app;
  GameLogic* logic = nullptr;
  Enemies* timeline = nullptr;
};

TEST_F(EnemiesTest, EntriesComeByTheirDelaysAndThoseWithoutDelayTogether) {
  // The number after a kind is the wait until the next entry, not before its own. At 60 frames a
  // second the marks are 0 s for the first, 2 s for the second and third together, and 2 + 0 + 3 =
  // 5 s for the fourth.
  Open(Level("INFANTRY 2\nINFANTRY 0\nINFANTRY 3\nINFANTRY 1000"));
  // The clock counts frames of play: the first entry comes in the first one.
  app.StepFrames(1);
  EXPECT_EQ(Alive(), 1u);
  app.StepFrames(118);  // 1.983 s
  EXPECT_EQ(Alive(), 1u);
  // Two frames step over the mark, from frame 119 to frame 121, so the check does not hang on
  // rounding at exactly 2 s.
  app.StepFrames(2);
  EXPECT_EQ(Alive(), 3u);
  app.StepFrames(178);  // 4.983 s
  EXPECT_EQ(Alive(), 3u);
  app.StepFrames(2);
  EXPECT_EQ(Alive(), 4u);
}

// A delay back in time puts the clock's next mark behind it: the entries after it come at once,
// until the marks are ahead of the clock again.
TEST_F(EnemiesTest, ADelayBackInTimeLetsTheNextEntriesComeAtOnce) {
  // Marks: the first entry at 0, the second at 2, the third at 2 - 3 = -1, the fourth at -1 + 1 =
  // 0, the fifth at 1000. When the clock reaches 2 s the second, third and fourth are all due, and
  // the fifth is still ahead.
  Open(Level("INFANTRY 2\nINFANTRY -3\nINFANTRY 1\nINFANTRY 1000\nINFANTRY 0"));
  app.StepFrames(1);
  EXPECT_EQ(Alive(), 1u);
  app.StepFrames(118);  // 1.983 s
  EXPECT_EQ(Alive(), 1u);
  app.StepFrames(2);
  EXPECT_EQ(Alive(), 4u);
}

TEST_F(EnemiesTest, AWaveEntryPlaysTheHornSpawnsNothingAndMarksTheBar) {
  Open(Level("WAVE 1\nINFANTRY 1\nWAVE 1\nINFANTRY 1000"));
  const GameMenu& menu = *logic->gameMenu;
  ASSERT_EQ(menu.waves().size(), 2u);
  // A wave's mark on the bar is one minus its share of the summed delays, its own included. The
  // sum is 1 + 1 + 1 + 1000 = 1003, with 1 up to the first wave and 3 up to the second.
  EXPECT_FLOAT_EQ(menu.waves()[0]->anchorMin().x, 1 - 1.0f / 1003);
  EXPECT_FLOAT_EQ(menu.waves()[1]->anchorMin().x, 1 - 3.0f / 1003);
  app.StepFrames(1);
  EXPECT_EQ(Alive(), 0u);
  EXPECT_EQ(app.audio().Count("wave_horn"), 1);
  // Within 2.1 s the infantry at 1 s and the second wave at 2 s come; the last infantry is due at
  // 3 s.
  app.StepSeconds(2.1f);
  EXPECT_EQ(Alive(), 1u);
  EXPECT_EQ(app.audio().Count("wave_horn"), 2);
}

TEST_F(EnemiesTest, AWaitingEntryHoldsTheNextUntilOneEnemyIsLeft) {
  // The True flag on the second entry replaces its delay by a condition on the field. The third
  // entry's 1000 s then keep the fourth away, so the final count shows exactly one release.
  Open(Level("INFANTRY 0\nINFANTRY 1 0 True\nINFANTRY 1000\nINFANTRY 0"));
  app.StepFrames(1);
  ASSERT_EQ(Alive(), 2u);
  BaseEnemy* first = BaseEnemy::all()[0];
  app.StepSeconds(5);
  EXPECT_EQ(Alive(), 2u);  // its own delay of 1 s no longer counts
  // Removing one of the two enemies leaves a single one alive, which is the condition the third
  // entry waits for.
  engine::Destroy(first->gameObject());
  app.StepFrames(2);
  EXPECT_EQ(Alive(), 2u);  // the second and the one it held back
}

// With nothing to release, the result depends on the box quota alone: a level without one is won,
// and one that asks for 5 box points is lost, because none were collected.
TEST(EnemiesRuns, AnEmptyTimelineEndsTheLevelOnTheFirstFrameOfPlay) {
  const struct {
    const char* more;
    bool win;
  } cases[] = {{"", true}, {"\nBOX_POINTS\n5", false}};
  for (const auto& c : cases) {
    test::TestApp app;
    GameLogic* logic = test::OpenBattle(app, LEVEL, Level("", c.more));
    ASSERT_NE(logic, nullptr);
    app.StepFrames(1);
    if (!c.win) {
      // The loss first offers the continue popup, which runs out after three seconds.
      EXPECT_EQ(logic->phase(), GAME_PHASE::PLAY);
      EXPECT_TRUE(logic->gameMenu->additionalLifeMenu->gameObject()->activeSelf());
      // Steps through the whole offer, so that it runs out unanswered and the loss is recorded.
      app.StepSeconds(CONST::ADDITIONAL_LIFE_TIME);
    }
    EXPECT_TRUE(GameLogic::isEnd()) << c.more;
    EXPECT_EQ(GameLogic::isLose(), !c.win) << c.more;
    EXPECT_EQ(Enemies::gourmetEnd, !c.win) << c.more;
  }
}

TEST_F(EnemiesTest, TheLoopListOfABossLevelCostsPointsAndHalvesTheMultiplierAtEveryWrap) {
  // The main list holds a single wave without delay, so it is used up in the first frame and the
  // loop's first infantry joins the king at once.
  Open(Level("WAVE 0\n", "ENEMY_LOOP_APPEARANCE\nINFANTRY 1\nINFANTRY 1\nHEAVY_INFANTRY 1\nBOSS_TYPE\nKING"));
  app.StepFrames(1);
  // The main list ran out in this frame: the multiplier halves, and the loop begins. The king
  // stands there from the start.
  EXPECT_EQ(Alive(), 2u);
  EXPECT_FLOAT_EQ(BaseEnemy::all().back()->pointsMul, 0.5f);
  // The loop releases at 0, 1, 2 and 3 s, the last being the first entry of the second pass: four
  // enemies and the king make five.
  app.StepSeconds(3);
  ASSERT_EQ(Alive(), 5u);
  // Each of the four loop enemies takes twice its worth of 80 from the score, 640 in all; the
  // halved multiplier does not lessen that cost.
  EXPECT_EQ(logic->levelPoints(), CONST::START_VALUE - 4 * 2 * 80);
  // With the king at index 0, index 3 is the heavy infantry that closes the first pass. It already
  // carries 0.25, so the multiplier is halved before the last entry of a pass gets its value.
  EXPECT_FLOAT_EQ(BaseEnemy::all()[3]->pointsMul, 0.25f);
  EXPECT_FLOAT_EQ(Enemies::pointsMul, 0.25f);
}

TEST_F(EnemiesTest, TheWalkingBossComesAfterTheMainListAndHisLoopCostsNothing) {
  Open(Level("WAVE 0\n", "ENEMY_LOOP_APPEARANCE\nINFANTRY 1\nBOSS_TYPE\nSLURVANE"));
  EXPECT_EQ(Alive(), 0u);
  app.StepSeconds(0.5f);
  // The boss and the first infantry of the loop. The boss is at index 0, so he enters the list
  // before the loop begins.
  ASSERT_EQ(Alive(), 2u);
  EXPECT_EQ(BaseEnemy::all()[0]->GetType(), EnemyClass::SLURVANE);
  EXPECT_FLOAT_EQ(BaseEnemy::all()[0]->speedScale, 1);
  EXPECT_EQ(logic->levelPoints(), CONST::START_VALUE);
}

// A pass without delays never moves the clock's next mark forward. The limit of one pass a frame
// is what lets the frame end: 1 + 2 enemies after the first, 1 + 4 after the second.
TEST_F(EnemiesTest, ALoopOfEntriesWithoutDelayReleasesOnePassAFrame) {
  Open(Level("WAVE 0\n", "ENEMY_LOOP_APPEARANCE\nINFANTRY 0\nHEAVY_INFANTRY 0\nBOSS_TYPE\nKING"));
  app.StepFrames(1);
  EXPECT_EQ(Alive(), 3u);  // with the king
  app.StepFrames(1);
  EXPECT_EQ(Alive(), 5u);
}

// Without a level no plane carries paratroopers.
TEST(EnemiesPoints, EachEntryIsWorthItsKindAndWhatItBrings) {
  test::TestApp app;
  // The numbers cast to ENEMY_TYPE check that the lookup answers 0 for values it has no points
  // for, a negative one included.
  const struct {
    ENEMY_TYPE type;
    int points;
  } cases[] = {{ENEMY_TYPE::INFANTRY, 80},
               {ENEMY_TYPE::QUORLAN, 387},
               {ENEMY_TYPE::PILOT, 117},
               {ENEMY_TYPE::SKARVOLD, 170},
               {ENEMY_TYPE::BOX_PEPPER, 45},
               {ENEMY_TYPE::BOX_CORN, 60},
               {ENEMY_TYPE::CARROT_BOMBER_COIN, 400},
               {ENEMY_TYPE::CARROT, 0},
               {ENEMY_TYPE::WAVE, 0},
               {ENEMY_TYPE::UNKNOWN, 0},
               {static_cast<ENEMY_TYPE>(18), 0},
               {static_cast<ENEMY_TYPE>(40), 0},
               {static_cast<ENEMY_TYPE>(-1), 0}};
  for (const auto& c : cases)
    EXPECT_EQ(Enemies::GetEnemyPoints(c.type), c.points) << static_cast<int>(c.type);
}

TEST_F(EnemiesTest, APlaneIsWorthItsParatroopers) {
  Open(Level("WAVE 1000\nWAVE 0", "\nDESCENT_PARAMETER\n3 1 2 1"));
  // The plane's own points plus 80 for each trooper: 117 + 240 = 357 from the 3 in the descent
  // parameters, and 170 + 160 = 330 from the 2.
  EXPECT_EQ(Enemies::GetEnemyPoints(ENEMY_TYPE::PILOT), 117 + 3 * 80);
  EXPECT_EQ(Enemies::GetEnemyPoints(ENEMY_TYPE::SKARVOLD), 170 + 2 * 80);
}

TEST(EnemiesRuns, AnEarlyWinCreditsTheEntriesNotYetReleasedAndStopsTheTimeline) {
  const struct {
    const char* boss;
    // The two unreleased soldiers are worth 80 each. On the walking boss's level the same entries
    // bring nothing.
    int credit;
  } cases[] = {{"NONE", 80 + 80}, {"SLURVANE", 0}};
  for (const auto& c : cases) {
    test::TestApp app;
    GameLogic* logic = test::OpenBattle(
        app, LEVEL, Level("WAVE 1000\nINFANTRY 0\nHEAVY_INFANTRY 0\n", std::string("BOSS_TYPE\n") + c.boss));
    ASSERT_NE(logic, nullptr);
    app.StepFrames(1);
    Enemies::StartWin();
    EXPECT_EQ(logic->levelPoints(), CONST::START_VALUE + c.credit) << c.boss;
    EXPECT_FALSE(Enemies::instance()->enabled());
    EXPECT_TRUE(app.log().Contains(std::string("StartWin ") + c.boss));
    // A wave started by hand after the win must not wake the timeline: a second later the field is
    // still empty.
    Enemies::StartWave();
    app.StepSeconds(1);
    EXPECT_EQ(Alive(), 0u) << c.boss;
  }
}

TEST_F(EnemiesTest, AnEarlyWinSendsEveryEnemyHome) {
  // The heavy infantry's delay of 1000 s holds the third entry back, so two enemies are on the
  // field when the win comes.
  Open(Level("INFANTRY 0\nHEAVY_INFANTRY 1000\nINFANTRY 0"));
  app.StepFrames(1);
  ASSERT_EQ(Alive(), 2u);
  Enemies::StartWin();
  for (const BaseEnemy* enemy : BaseEnemy::all()) EXPECT_TRUE(enemy->retireStarted());
}

TEST_F(EnemiesTest, ATypeWithoutTemplateCreatesNothingAndNeverReadsOutsideTheTable) {
  Open(Level("WAVE 1000\nWAVE 0"));
  // One named type without a template, UNKNOWN, and two numbers above and below the table. All
  // must give null and leave a line in the log instead of reading an entry.
  const ENEMY_TYPE types[] = {ENEMY_TYPE::SKARVOLD_GOOD, ENEMY_TYPE::UNKNOWN, static_cast<ENEMY_TYPE>(40),
                              static_cast<ENEMY_TYPE>(-1)};
  for (ENEMY_TYPE type : types) EXPECT_EQ(timeline->NewEnemy(type, 1), nullptr) << static_cast<int>(type);
  EXPECT_EQ(Alive(), 0u);
  EXPECT_TRUE(app.log().Contains("enemyTemplates"));
}

TEST_F(EnemiesTest, EveryGroundKindALevelTextCanNameComesFromItsTemplateAndTheCrateCarrotFromThePilotsSlot) {
  Open(Level("WAVE 1000\nWAVE 0"));
  // Types and classes do not pair off one to one: both gorilla types give GORILLA_ENEMY, and
  // CARROT_BOMB gives CARROT_BOMB_NEW.
  const struct {
    ENEMY_TYPE type;
    std::string_view kind;
  } cases[] = {{ENEMY_TYPE::INFANTRY, EnemyClass::INFANTRY},
               {ENEMY_TYPE::HEAVY_INFANTRY, EnemyClass::HEAVY_INFANTRY},
               {ENEMY_TYPE::KAMIKAZE, EnemyClass::KAMIKAZE},
               {ENEMY_TYPE::CARROT, EnemyClass::CARROT},
               {ENEMY_TYPE::GRAVEDIGGER, EnemyClass::GRAVEDIGGER},
               {ENEMY_TYPE::PYROTECHNIST, EnemyClass::PYROTECHNIST},
               {ENEMY_TYPE::SENIOR_GRAVEDIGGER, EnemyClass::SENIOR_GRAVEDIGGER},
               {ENEMY_TYPE::CARROT_BOMB, EnemyClass::CARROT_BOMB_NEW},
               {ENEMY_TYPE::QUORLAN, EnemyClass::QUORLAN},
               {ENEMY_TYPE::GORILLA, EnemyClass::GORILLA_ENEMY},
               {ENEMY_TYPE::GORILLA_BIG, EnemyClass::GORILLA_ENEMY}};
  for (const auto& c : cases) {
    BaseEnemy* enemy = timeline->NewEnemy(c.type, 1);
    ASSERT_NE(enemy, nullptr) << EnumName(c.type);
    EXPECT_EQ(enemy->GetType(), c.kind);
    // Appearance brings each enemy into play, so that the second stepped below runs its animations
    // and a missing one would show up in the log.
    enemy->Appearance();
  }
  BaseEnemy* crate = Enemies::DescentEnemy(ENEMY_TYPE::PILOT_GOOD);
  ASSERT_NE(crate, nullptr);
  EXPECT_EQ(crate->GetType(), EnemyClass::CARROT_BOX);
  app.StepSeconds(1);
  EXPECT_FALSE(app.log().Contains(engine::LogLevel::ERROR, "NO ANIMATION"));
}

TEST_F(EnemiesTest, CrateBombersComeFromTheTemplateTheyShareWithTheCrateTheirTypeNames) {
  Open(Level("WAVE 1000\nWAVE 0"));
  for (const ENEMY_TYPE type : {ENEMY_TYPE::CARROT_BOMBER_COIN, ENEMY_TYPE::CARROT_BOMBER_GADGET}) {
    BaseEnemy* enemy = timeline->NewEnemy(type, 1);
    ASSERT_NE(enemy, nullptr) << EnumName(type);
    const auto* bomber = enemy->GetComponent<CarrotBomber>();
    ASSERT_NE(bomber, nullptr) << EnumName(type);
    EXPECT_EQ(bomber->boxType,
              type == ENEMY_TYPE::CARROT_BOMBER_COIN ? CARROT_BOX_TYPE::COINS : CARROT_BOX_TYPE::GADGET);
  }
  // Another kind in the bombers' slot is reported and flies as it is.
  auto& templates = TemplateRegistry::instance()->templates.enemyTemplates;
  // Puts the pilot's template into the bombers' slot, so the next bomber is made from an object
  // that is not a CarrotBomber. The enemy must still be created, with the mismatch in the log.
  templates[TemplateRegistry::Slot(TemplateRegistry::ENEMY_SLOT::CRATE_BOMBER)] =
      templates[TemplateRegistry::EnemySlot(ENEMY_TYPE::PILOT)];
  EXPECT_NE(timeline->NewEnemy(ENEMY_TYPE::CARROT_BOMBER_COIN, 1), nullptr);
  EXPECT_TRUE(app.log().Contains("CRITICAL ERROR!!!!"));
}

TEST_F(EnemiesTest, AWalkingBossLevelWhoseSceneLacksHimSaysSoOnceAndEndsByTheTimelinesRules) {
  Open(Level("INFANTRY 0\n", "BOSS_TYPE\nSLURVANE"));
  // The template is removed before the first frame, because the boss is looked up once the main
  // list has run out.
  TemplateRegistry::instance()
      ->templates.enemyTemplates[TemplateRegistry::Slot(TemplateRegistry::ENEMY_SLOT::SLURVANE)] = nullptr;
  app.StepFrames(1);
  ASSERT_EQ(Alive(), 1u);
  app.StepSeconds(1);
  // One line after a second of frames shows that the missing boss is reported once and not looked
  // for again in each frame.
  EXPECT_EQ(app.log().Count("no enemyTemplates entry 18"), 1);
  engine::Destroy(BaseEnemy::all()[0]->gameObject());
  app.StepFrames(2);
  EXPECT_TRUE(app.log().Contains("You win!")) << "the field is clear";
}

TEST_F(EnemiesTest, ANewEnemyTakesTheMultiplierAndSpeedOfItsEntry) {
  Open(Level("WAVE 1000\nWAVE 0"));
  // The multiplier is a static that NewEnemy reads when it creates the enemy, while the speed
  // comes in as the argument.
  Enemies::pointsMul = 0.5f;
  const BaseEnemy* enemy = timeline->NewEnemy(ENEMY_TYPE::HEAVY_INFANTRY, 1.25f);
  ASSERT_NE(enemy, nullptr);
  EXPECT_EQ(enemy->gameObject()->transform()->parent(), timeline->transform());
  EXPECT_FLOAT_EQ(enemy->pointsMul, 0.5f);
  EXPECT_FLOAT_EQ(enemy->speedScale, 1.25f);
  EXPECT_EQ(Alive(), 1u);
}

TEST_F(EnemiesTest, KillingTheLastAllowedCarrotLosesWithoutTheContinueOffer) {
  Open(Level("CARROT 1000\nCARROT 0", "\nCARROT_PARAMETER\n1"));
  Enemies::KillCarrot();
  // The first of the two marks shows the kill.
  const auto& marks = logic->gameMenu->carrotChecks();
  ASSERT_EQ(marks.size(), 2u);
  EXPECT_TRUE(marks[0]->gameObject()->activeSelf());
  EXPECT_EQ(marks[0]->sprite(), logic->gameMenu->carrotCheckSprites[0]);
  EXPECT_FALSE(marks[1]->gameObject()->activeSelf());
  // A declined continue offer would log this line a second time, so a count of one shows that none
  // was made.
  EXPECT_EQ(app.log().Count("GameOver False"), 1);
  EXPECT_TRUE(GameLogic::isLose());
}

TEST_F(EnemiesTest, TheLevelIsWonWhenEveryCarrotIsThrough) {
  // One carrot through and one killed account for both entries. The single kill stays below the
  // limit of 2, so the level is won, not lost.
  Open(Level("CARROT 1000\nCARROT 0", "\nCARROT_PARAMETER\n2"));
  Enemies::ReachCarrot();
  EXPECT_EQ(logic->phase(), GAME_PHASE::PLAY);
  Enemies::KillCarrot();
  EXPECT_TRUE(app.log().Contains("You win!"));
  EXPECT_FALSE(GameLogic::isLose());
}

TEST_F(EnemiesTest, TheProgressOfATimedLevelFollowsItsClock) {
  Open(Level("WAVE 10\nWAVE 10"));
  app.StepSeconds(5);
  // The waits add up to 20 s, so after 5 s the target is 0.75. The tolerance is two frames' share
  // of those 20 s.
  EXPECT_NEAR(logic->gameMenu->progressTarget(), 1 - 5.0f / 20, 2 * FRAME / 20);
}

TEST_F(EnemiesTest, ARestartClearsThePreviousRunsEnemies) {
  Open(Level("INFANTRY 0\nINFANTRY 1000\nINFANTRY 0"));
  app.StepFrames(1);
  ASSERT_EQ(Alive(), 2u);
  logic->PreStartLevel(false);
  // A single frame lets the restart clear the field, well before play begins again and the
  // timeline releases its first two entries anew.
  app.StepFrames(1);
  EXPECT_EQ(Alive(), 0u);
  ASSERT_TRUE(test::StepUntilPlay(app, *logic));
  app.StepFrames(1);
  EXPECT_EQ(Alive(), 2u);
}

TEST(EnemiesRuns, AmbientCallsPlayExceptOnTheQuietLevels) {
  const struct {
    int n;
    bool plays;
  } cases[] = {{LEVEL, true}, {12, false}, {41, false}};
  for (const auto& c : cases) {
    test::TestApp app;
    ASSERT_NE(test::OpenBattle(app, c.n, Level("WAVE 1000\nWAVE 0")), nullptr);
    app.StepFrames(1);
    // Looks through every clip played up to the first frame of play; the prefix is enough, since
    // which ambient clip is chosen does not matter here.
    const auto& plays = app.audio().plays;
    const bool ambient = std::any_of(plays.begin(), plays.end(), [](const engine::AudioRecorder::Play& p) {
      return p.clip.starts_with("ambient_");
    });
    EXPECT_EQ(ambient, c.plays) << c.n;
  }
}

// The calls must neither crash nor create anything while no Enemies instance exists; the queries
// answer null or zero.
TEST(EnemiesStatics, DoNothingWithoutATimeline) {
  test::TestApp app;
  Enemies::StartLevel();
  Enemies::StartWin();
  Enemies::KillCarrot();
  Enemies::ReachCarrot();
  EXPECT_EQ(Enemies::DescentEnemy(ENEMY_TYPE::INFANTRY), nullptr);
  EXPECT_EQ(Enemies::bossHealthPercent(), 0);
  EXPECT_EQ(Enemies::GetTransform(), nullptr);
  EXPECT_EQ(Alive(), 0u);
}

}  // namespace
}  // namespace rootmire
