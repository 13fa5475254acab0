// The boss base through the captain, and the captain's own reactions.
#include <gtest/gtest.h>

#include <set>
#include <string>
#include <vector>

#include "battle/BubleText.h"
#include "battle/ComicsText.h"
#include "battle/Node.h"
#include "battle/PathClass.h"
#include "battle/PlantControl.h"
#include "data/CONST.h"
#include "data/LANGUAGE.h"
#include "data/LocalizedTexts.h"
#include "enemies/bosses/BossBattle.h"
#include "enemies/bosses/BossPlant.h"
#include "enemies/bosses/Captain.h"
#include "enemies/bosses/Dracula.h"
#include "enemies/bosses/Grenadorn.h"
#include "enemies/bosses/KingBoss.h"
#include "engine/Text.h"
#include "engine/TextMesh.h"
#include "engine/uikit/Slider.h"
#include "plants/BasePlant.h"

namespace rootmire {
namespace {

using test::BossBattle;
using test::LookOf;

class CaptainTest : public ::testing::Test, protected BossBattle {
 protected:
  // Level 3 is one in which the beaten captain retreats instead of dying. A null result is
  // reported here, but the test goes on.
  Captain* OpenCaptain(int n = 3, const std::string& timeline = "") {
    Captain* captain = Open<Captain>(BOSS_TYPE::DEFAULT, n, timeline);
    EXPECT_NE(captain, nullptr);
    return captain;
  }
};

// The captain stands at column 10.75 yet occupies the cell of column 11, so a pumpkin on column 10
// misses. Its collider is not centred on it: half a cell radius reaches to the left and 0.4 to the
// right.
TEST_F(CaptainTest, TheBossStandsAtTheRightEndOfRowFourWithTheDefaultHealth) {
  Captain* captain = OpenCaptain();
  ASSERT_NE(captain, nullptr);
  EXPECT_FLOAT_EQ(captain->health(), 190);
  EXPECT_FLOAT_EQ(captain->healthMax(), 190);
  const engine::Vector3 p = captain->transform()->position();
  EXPECT_FLOAT_EQ(p.x, PathClass::XToCellCenterX(10.75f));
  EXPECT_FLOAT_EQ(p.y, PathClass::YToCellBottomY(4));
  EXPECT_FLOAT_EQ(p.z, 0.6f);
  EXPECT_EQ(Clip(*captain), "idle");
  // The frog never eats it, an early win does not send it away, the pumpkin lands on its cell.
  EXPECT_FALSE(captain->CanEat());
  captain->StartRetire();
  EXPECT_FALSE(captain->retireStarted());
  const Node atBoss(11, 4, nullptr), beside(10, 4, nullptr);
  EXPECT_TRUE(captain->PumpkinCollide(&atBoss));
  EXPECT_FALSE(captain->PumpkinCollide(&beside));
  const Gemtrix::Box box = captain->GetCollider();
  const float r = CONST::CELL_RADIUS;
  EXPECT_NEAR(box.start().x, p.x - 0.5f * r, 1e-4f);
  EXPECT_NEAR(box.end().x, p.x + 0.4f * r, 1e-4f);
  EXPECT_NEAR(box.end().y, p.y + 1.6f * r, 1e-4f);
}

// A band is a tenth of the full health, 19 points. 185 / 19 gives band 9, 170 / 19 gives 8 and 169
// / 19 still 8. The band lost during the reaction is used up, not saved for later, so the last hit
// leaves the captain idle.
TEST_F(CaptainTest, AHealthBandLostPlaysTheReactionOnceWhileItRuns) {
  Captain* captain = OpenCaptain();
  captain->ApplyDamage(5);  // 190 to 185: band 10 to 9
  EXPECT_EQ(Clip(*captain), "idle4");
  EXPECT_EQ(app.audio().Count("boss_groan"), 1);
  // Two frames put the next hit inside the running reaction instead of on the same frame.
  app.StepFrames(2);
  captain->ApplyDamage(15);  // band 9 to 8, within the reaction
  EXPECT_EQ(app.audio().Count("boss_groan"), 1);
  ASSERT_TRUE(StepUntil([&] { return Clip(*captain) == "idle"; }, 1));
  captain->ApplyDamage(1);  // still band 8
  EXPECT_EQ(Clip(*captain), "idle");
}

TEST_F(CaptainTest, TheLookStepsThroughTheFourQuartersAtItsThreeStagesOnly) {
  Captain* captain = OpenCaptain();
  // Shifts are measured from the look at full health, so the mesh may start anywhere in its
  // texture.
  const engine::Vector2 rest = LookOf(*captain);
  struct Case {
    float health;
    int stage;
    engine::Vector2 shift;
  };
  // 0.75, 0.5 and 0.25, each strictly: half health changes nothing of its own.
  const Case cases[] = {{144, 0, {0, 0}},      {142, 1, {0.5f, 0}},  {96, 1, {0.5f, 0}},
                        {95, 1, {0.5f, 0}},    {94, 2, {0, 0.5f}},   {47.5f, 2, {0, 0.5f}},
                        {47, 3, {0.5f, 0.5f}}, {10, 3, {0.5f, 0.5f}}};
  for (const Case& c : cases) {
    // Hits by the difference, since ApplyDamage takes an amount and not a target.
    if (c.health < captain->health()) captain->ApplyDamage(captain->health() - c.health);
    EXPECT_EQ(captain->damageStage(), c.stage) << c.health;
    EXPECT_NEAR(LookOf(*captain).x - rest.x, c.shift.x, 1e-5f) << c.health;
    EXPECT_NEAR(LookOf(*captain).y - rest.y, c.shift.y, 1e-5f) << c.health;
  }
}

TEST_F(CaptainTest, AfterTheEndItStillCatchesShotsButOnlyTheFinishingBlowHurts) {
  Captain* captain = OpenCaptain();
  GameLogic::ForceLose();
  ASSERT_TRUE(GameLogic::isEnd());
  const Gemtrix::Circle shot(captain->GetCollider().center(), 0.2f);
  EXPECT_TRUE(captain->IsCollision(shot).isExist());
  // Far more than the health left, so surviving it shows that ordinary damage is refused after the
  // end and not merely too small. DEATH_DAMAGE is the one amount let through.
  captain->ApplyDamage(9999);
  EXPECT_FLOAT_EQ(captain->health(), 190);
  captain->ApplyDamage(Enemies::DEATH_DAMAGE);
  EXPECT_LE(captain->health(), 0);
}

// Its death or retreat clip runs before the level is won: all that time it stands in the shots'
// way, though nothing hurts it any more.
TEST_F(CaptainTest, WhileItsEndPlaysItStillCatchesShots) {
  Captain* captain = OpenCaptain();
  captain->ApplyDamage(captain->health());
  ASSERT_LE(captain->health(), 0);
  app.StepFrames(1);
  ASSERT_FALSE(won()) << "the clip still runs";
  const Gemtrix::Circle shot(captain->GetCollider().center(), 0.2f);
  EXPECT_TRUE(captain->IsCollision(shot).isExist());
  const float health = captain->health();
  // Even the finishing blow is refused now, because health is already at or below zero; it must
  // not start the ending a second time.
  captain->ApplyDamage(Enemies::DEATH_DAMAGE);
  EXPECT_FLOAT_EQ(captain->health(), health);
}

// A shot that strikes the boss pays its cost back as a shot at any enemy does, and a shot still
// in the air when the level ends strikes it too, though it no longer hurts.
TEST_F(CaptainTest, AShotAtTheBossRefundsItsCostAlsoAfterTheLevelEnds) {
  Captain* captain = OpenCaptain();
  // Slot 0 holds the peas, the one plant in the level text.
  BasePlant* peas = logic->plants->plant(0);
  ASSERT_NE(peas, nullptr);
  // One full shot, in the order the plant needs: it must be in its aiming loop before Shot, and
  // the flight time is stepped after the attack so that the hit has happened when the points are
  // read.
  const auto fire = [&] {
    peas->Aim(captain->GetCollider().center());
    EXPECT_TRUE(StepUntil([&] { return peas->phase() == PLANT_PHASE::AIM_LOOP; }, 2));
    peas->Shot();
    EXPECT_TRUE(StepUntil([&] { return peas->phase() == PLANT_PHASE::ATTACK_END; }, 2));
    app.StepSeconds(2);  // the peas' flight over the board
  };
  int points = logic->levelPoints();
  fire();
  EXPECT_LT(captain->health(), captain->healthMax());
  EXPECT_EQ(logic->levelPoints(), points) << "paid and paid back";

  // The same shot again with the level lost: the points still come out even, while the health no
  // longer moves.
  GameLogic::ForceLose();
  const float health = captain->health();
  points = logic->levelPoints();
  fire();
  EXPECT_FLOAT_EQ(captain->health(), health);
  EXPECT_EQ(logic->levelPoints(), points) << "paid and paid back";
}

// The wait is bracketed: still idle after 14.9 seconds, in the special within the next 0.2. A
// plane called during the special is dropped and not kept for later, which is why AirHelp is
// called again once the captain idles.
TEST_F(CaptainTest, ASpecialComesAfterFifteenSecondsOfIdlingAndAPlaneBringsTheWaveUnlessOneRuns) {
  Captain* captain = OpenCaptain();
  app.StepSeconds(14.9f);
  EXPECT_EQ(Clip(*captain), "idle");
  ASSERT_TRUE(StepUntil([&] { return Clip(*captain) == "idle3"; }, 0.2f));
  EXPECT_EQ(app.audio().Count("boss_laugh"), 1);
  Captain::AirHelp();  // a plane during the special
  EXPECT_EQ(Clip(*captain), "idle3");
  ASSERT_TRUE(StepUntil([&] { return Clip(*captain) == "idle"; }, 3));
  Captain::AirHelp();
  EXPECT_EQ(Clip(*captain), "idle2");
  EXPECT_EQ(app.audio().Count("boss_horn"), 1);
}

TEST_F(CaptainTest, TheTimelineCallsForAirSupportWhenItSendsAPlane) {
  // The plane comes one second after the wave, so 1.1 seconds are just enough to see the captain's
  // answer before its clip ends.
  Captain* captain = OpenCaptain(3, "WAVE 1\nPILOT 1000\n");
  ASSERT_NE(captain, nullptr);
  EXPECT_EQ(Clip(*captain), "idle");
  app.StepSeconds(1.1f);
  EXPECT_EQ(Clip(*captain), "idle2");
}

// The boss rules decide the clip and the progress bar; the level is won when the clip is over.
TEST(BossRules, TheKillingHitEndsTheLevelByTheRulesOfItsLevel) {
  // location and level are turned into one level number by LevelLocationNumber; progress is the
  // filled share of the bar right after the hit.
  struct Case {
    BOSS_TYPE type;
    int location, level;
    std::string clip;
    float progress;
  };
  // The same boss ends differently by level: in level 29 of its location it dies and the bar is
  // full, while in the 9 and 19 cases it retreats and the bar stops at 0.65. The captain in level
  // 5 of location 1 shows that a retreat can fill the bar as well.
  const Case cases[] = {
      {BOSS_TYPE::DEFAULT, 0, 29, "death", 1},       {BOSS_TYPE::DEFAULT, 0, 9, "retire", 0.65f},
      {BOSS_TYPE::DEFAULT, 1, 5, "retire", 1},       {BOSS_TYPE::KING, 3, 29, "death_start", 1},
      {BOSS_TYPE::KING, 3, 19, "retire", 0.65f},     {BOSS_TYPE::GRENADORN, 2, 29, "death", 1},
      {BOSS_TYPE::GRENADORN, 2, 9, "retire", 0.65f}, {BOSS_TYPE::DRACULA, 1, 29, "death", 1},
      {BOSS_TYPE::DRACULA, 1, 19, "retire", 0.65f},
  };
  for (const Case& c : cases) {
    // A new battle for each case, so no points, enemies or log lines carry over from the one
    // before.
    BossBattle battle;
    const int n = GameLogic::LevelLocationNumber(c.level, c.location);
    // The first infantry comes in at once and has to retreat; the second is 1000 seconds away and
    // is the unsent entry that gets credited.
    battle.logic = test::OpenBattle(battle.app, n, BossBattle::Level(c.type, "INFANTRY 1000\nINFANTRY 0\n"));
    ASSERT_NE(battle.logic, nullptr);
    battle.app.StepFrames(1);
    // Searched by the common base, since the kind of boss changes from case to case.
    DefaultBoss* boss = BossBattle::Find<DefaultBoss>();
    ASSERT_NE(boss, nullptr) << EnumName(c.type);
    const int points = battle.logic->levelPoints();
    boss->ApplyDamageBoss(1000);
    EXPECT_EQ(BossBattle::Clip(*boss), c.clip) << EnumName(c.type) << " " << n;
    EXPECT_FLOAT_EQ(battle.progress(), c.progress) << EnumName(c.type) << " " << n;
    // Every other enemy retreats and the entry not yet sent is credited.
    EXPECT_TRUE(BaseEnemy::all()[1]->retireStarted());
    EXPECT_GT(battle.logic->levelPoints(), points);
    EXPECT_TRUE(battle.app.log().Contains("StartWin"));
    EXPECT_EQ(battle.logic->phase(), GAME_PHASE::PLAY) << "the win waits for the clip";
    EXPECT_TRUE(battle.StepUntil([&] { return battle.won(); }, 10)) << EnumName(c.type) << " " << n;
  }
}

TEST_F(CaptainTest, TheKillingHitShowsSmashedAndScoresTheBoss) {
  Captain* captain = OpenCaptain();
  // Without a timeline there are no other enemies to credit, so the gain is exactly the captain's
  // own points, however far 500 overshoots its 190.
  const int points = logic->levelPoints();
  captain->ApplyDamage(500);
  EXPECT_EQ(logic->levelPoints(), points + CONST::CAPTAIN_DEATH_POINTS);
  bool smashed = false;
  for (const engine::Transform* child : Enemies::GetTransform()->children()) {
    const auto* word = child->gameObject()->GetComponent<ComicsText>();
    smashed = smashed || (word && word->type == COMICS_TEXT::SMASHED);
  }
  EXPECT_TRUE(smashed);
  EXPECT_TRUE(app.audio().Count("boss_death") >= 1);
}

// After a continue the level asks whether its boss is already beaten: a living boss is not, a
// boss that is gone is.
TEST_F(CaptainTest, TheCheckAfterAContinueWinsOnlyOnceTheBossIsGone) {
  Captain* captain = OpenCaptain();
  Enemies::CheckBossWin();
  EXPECT_EQ(logic->phase(), GAME_PHASE::PLAY);
  engine::Destroy(captain->gameObject());
  // The frame lets the destruction take effect; before it the captain would still be found.
  app.StepFrames(1);
  Enemies::CheckBossWin();
  EXPECT_TRUE(won());
}

// The display's bar of a boss level shows what is left of the boss, a tenth of its length a
// second behind.
TEST_F(CaptainTest, TheDisplaysBossBarFollowsItsHealth) {
  Captain* captain = OpenCaptain();
  // A boss level uses slider 0 and hides slider 1.
  const engine::ui::Slider* bar = logic->gameMenu->sliders[0].get();
  ASSERT_NE(bar, nullptr);
  EXPECT_TRUE(bar->gameObject()->activeSelf());
  EXPECT_FALSE(logic->gameMenu->sliders[1]->gameObject()->activeSelf());
  EXPECT_FLOAT_EQ(bar->value(), 1);
  captain->ApplyDamage(captain->healthMax() / 2);
  // The target drops to 0.5 at once and the bar follows by 0.1 a second: 0.9 after one second,
  // with the other 0.4 covered within the five that follow.
  app.StepSeconds(1);
  EXPECT_NEAR(bar->value(), 0.9f, 0.02f);
  app.StepSeconds(5);
  EXPECT_NEAR(bar->value(), 0.5f, 1e-3f);
}

TEST_F(CaptainTest, AMissingEndClipWinsOnTheNextFrame) {
  OpenCaptain();
  // The battle's own captain only serves to open the level. This second one has no clip but idle,
  // so its retreat finds nothing to play and the win cannot wait for a clip to finish.
  auto* captain = Make<Captain>({{"idle", 1}});
  app.StepFrames(1);
  captain->ApplyDamage(1000);
  EXPECT_TRUE(app.log().Contains("NO ANIMATION: retire"));
  app.StepFrames(1);
  EXPECT_TRUE(won());
}

TEST(BossBubbles, TheCaptainAndTheCannonHaveOneMoreBubbleInEnglish) {
  EXPECT_EQ(DefaultBoss::LanguageBubbleCount(LANGUAGE::ENGLISH), 4);
  EXPECT_EQ(DefaultBoss::LanguageBubbleCount(LANGUAGE::GERMAN), 3);
  EXPECT_EQ(DefaultBoss::LanguageBubbleCount(LANGUAGE::CHINESE_2), 3);
}

// The lines of the bubbles shown over the boss.
std::set<std::string> BubbleLines() {
  // A set, because many bubbles may show the same line and only the different ones matter.
  std::set<std::string> lines;
  for (const engine::Transform* child : Enemies::GetTransform()->children()) {
    if (!child->gameObject()->GetComponent<BubleText>()) continue;
    if (const auto* text = child->gameObject()->GetComponentInChildren<engine::TextMesh>(true))
      lines.insert(text->text);
  }
  return lines;
}

TEST_F(CaptainTest, ThoughtBubblesComeFromTheFirstThreeInThisEditionAndOnlyForThreeKinds) {
  Captain* captain = OpenCaptain();
  // Forty draws are plenty to bring up all three lines: if they are drawn evenly, the chance of
  // missing one is below one in a million.
  for (int i = 0; i < 40; ++i) captain->HaveProblem();
  // The edition's own words.
  const std::vector<std::string> lines =
      engine::text::Split(LocalizedTexts::GetValue(TEXT_ID::BUBBLES), '\n');
  ASSERT_GE(lines.size(), 3u);
  EXPECT_EQ(BubbleLines(), (std::set<std::string>{lines[0], lines[1], lines[2]}));
  // A second battle is opened for each silent boss while the first still stands; Find and
  // BubbleLines then read the enemies of the newest one.
  for (BOSS_TYPE silent : {BOSS_TYPE::DRACULA, BOSS_TYPE::TOMATO}) {
    test::TestApp other;
    GameLogic* level = test::OpenBattle(other, 3, Level(silent));
    ASSERT_NE(level, nullptr);
    other.StepFrames(1);
    DefaultBoss* boss = Find<DefaultBoss>();
    ASSERT_NE(boss, nullptr);
    boss->HaveProblem();
    EXPECT_TRUE(BubbleLines().empty()) << EnumName(silent);
  }
}

TEST_F(CaptainTest, TheEntryThatWaitedForTheBossBringsItsThoughtWhenTheNextComes) {
  Captain* captain = OpenCaptain(3, "INFANTRY 1000 0.5\nINFANTRY 0\n");
  // The captain and the first infantry. The 0.5 on that entry lets the next one come early, as
  // soon as the boss is below half its health, instead of after 1000 seconds.
  ASSERT_EQ(BaseEnemy::all().size(), 2u);
  app.StepSeconds(1);
  EXPECT_TRUE(BubbleLines().empty());
  // Leaves 90 of 190, about 0.47, just under the limit of 0.5. The second infantry then enters and
  // brings one bubble with it.
  captain->ApplyDamage(100);  // below half
  app.StepFrames(2);
  EXPECT_EQ(BaseEnemy::all().size(), 3u);
  EXPECT_EQ(BubbleLines().size(), 1u);
  // What is left and what is filled add up to one: 90 / 190 and 100 / 190.
  EXPECT_NEAR(Enemies::bossHealthPercent(), 90.0f / 190, 1e-5f);
  EXPECT_NEAR(progress(), 100.0f / 190, 1e-5f);
}

}  // namespace
}  // namespace rootmire
