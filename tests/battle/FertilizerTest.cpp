/*
 * Tests the two fertilizer beds: their place and look, the points they lose to hits, their
 * restoring and their part in losing a level. StartBattle assembles a small battle by hand, and
 * the helpers Bed, Hit and Frame then reach the beds, damage them and read what they draw. A bed
 * has two counts that differ while it restores: GetHealth answers the target, while Frame shows
 * the points already back. The beds are reached through static calls with an index of 0 or 1, so a
 * battle must be running before Bed is used.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

#include "assets/BoardTemplates.h"
#include "battle/Fertilizer.h"
#include "battle/GameLogic.h"
#include "battle/PathClass.h"
#include "battle/PlantControl.h"
#include "battle/TemplateRegistry.h"
#include "data/AllLevels.h"
#include "data/CONST.h"
#include "data/Tovrek_Progress.h"
#include "engine/GameObject.h"
#include "engine/Render.h"
#include "engine/Transform.h"
#include "support/TestApp.h"

namespace rootmire {
namespace {

using engine::GameObject;
using engine::Vector2;
using engine::Vector3;

constexpr const char* LEVEL_TEXT = "PLANTS\nPEAS\n";
constexpr float EPSILON = 1e-4f;

// A battle with the controller, the plant control that creates the beds, and the registry with
// the game's bed template, started on a level with an empty timeline: nothing but the test
// touches the beds. Answers the controller, in play.
GameLogic* StartBattle(test::TestApp& app, int level, int location) {
  test::TestApp::MeasureBoard();
  // The level is chosen before the controller exists, because it starts whichever level is set on
  // its first frame.
  GameLogic::SetLevelLocationNumber(level, location);
  GameObject* root = GameObject::Create("Battle");
  GameObject* templates = GameObject::Create("Templates", root->transform());
  // The parent is inactive, so the templates under it serve for copying and take no part in the
  // battle themselves.
  templates->SetActive(false);
  auto* registry = root->AddComponent<TemplateRegistry>();
  BoardTemplates::FillRegistry(registry->templates, templates->transform());

  GameObject* levelsObject = GameObject::Create("Levels", root->transform());
  // The texts are filled in while the object is inactive, and it is activated only when they are
  // complete.
  levelsObject->SetActive(false);
  auto* levels = levelsObject->AddComponent<AllLevels>();
  levels->introLevel = LEVEL_TEXT;
  // Every level of the first location gets the same text, so a test can pick a level number for
  // its rules alone.
  levels->location1.assign(CONST::LEVEL_COUNT, LEVEL_TEXT);
  levelsObject->SetActive(true);

  auto* logic = GameObject::Create("Logic", root->transform())->AddComponent<GameLogic>();
  // The controller's references are set before any frame is stepped; its first frame already needs
  // them to start the level.
  logic->allLevels = levels;
  logic->plants = GameObject::Create("Plants", root->transform())->AddComponent<PlantControl>();
  // The controller starts the level, the drop of no plants begins play, the beds start.
  app.StepFrames(2);
  // EXPECT is used because ASSERT cannot stand in a function that returns a value. StartLevel
  // asserts the bed count again before a test indexes the beds.
  EXPECT_EQ(logic->phase(), GAME_PHASE::PLAY);
  EXPECT_EQ(Fertilizer::all().size(), 2u);
  return logic;
}

// The index is not checked: it must be 0 or 1, after a battle has created the beds.
Fertilizer& Bed(int index) {
  return *Fertilizer::all()[static_cast<std::size_t>(index)];
}

void Hit(int bed, int times) {
  for (int i = 0; i < times; ++i) Fertilizer::MakeDamage(bed);
}

// The strip frame a bed shows: 1 to 3 points, 0 when the bed is not drawn.
int Frame(const Fertilizer& bed) {
  auto* renderer = bed.GetComponent<engine::Renderer>();
  if (!renderer->enabled) return 0;
  // The strip moves by 0.3125 a frame, so offsets 0, 0.3125 and 0.625 give 1, 2 and 3. Rounding
  // absorbs the float error of the division.
  return 1 + static_cast<int>(std::lround(renderer->material()->mainTextureOffset.x / 0.3125f));
}

class FertilizerTest : public ::testing::Test {
 protected:
  void StartLevel(int level, int location) {
    logic = StartBattle(app, level, location);
    ASSERT_EQ(Fertilizer::all().size(), 2u);
  }

  test::TestApp app;
  GameLogic* logic = nullptr;
};

TEST_F(FertilizerTest, TwoFullBedsStandInFrontOfThePlants) {
  StartLevel(0, 0);
  EXPECT_EQ(Fertilizer::GetCount(), 6);
  const Vector2 cells[] = {{1.9f, 4.3f}, {1.9f, 6.3f}};
  for (int i = 0; i < 2; ++i) {
    SCOPED_TRACE(i);
    const Vector3 position = Bed(i).transform()->position();
    // The bed sits at the centre of its cell, moved 0.8 along z.
    const Vector3 expected = PathClass::XYToCellCenter(cells[i].x, cells[i].y) + Vector3(0, 0, 0.8f);
    EXPECT_NEAR(position.x, expected.x, EPSILON);
    EXPECT_NEAR(position.y, expected.y, EPSILON);
    EXPECT_NEAR(position.z, expected.z, EPSILON);
    EXPECT_EQ(Frame(Bed(i)), 3);
    EXPECT_EQ(Bed(i).GetComponent<engine::Renderer>()->material()->mainTextureScale, Vector2(0.3125f, 0.5f));
    EXPECT_FALSE(Bed(i).bonus->gameObject()->activeSelf());
  }
  // The template's size, scaled by the character size and narrowed.
  const Vector3 scale = Bed(0).transform()->localScale();
  // Only the width is narrowed, by 0.625; the height keeps the template's 0.8 times the character
  // size.
  EXPECT_NEAR(scale.x, 1.8f * CONST::CHARACTER_SIZE_MULTIPLIER * 0.625f, EPSILON);
  EXPECT_NEAR(scale.y, 0.8f * CONST::CHARACTER_SIZE_MULTIPLIER, EPSILON);
}

TEST_F(FertilizerTest, AHitTakesAPointCostsAThousandAndShowsTheHitEffect) {
  StartLevel(0, 0);
  const int points = logic->levelPoints();
  EXPECT_TRUE(Fertilizer::MakeDamage(1));
  EXPECT_EQ(Bed(1).GetHealth(), 2);
  EXPECT_EQ(Frame(Bed(1)), 2);
  EXPECT_EQ(logic->levelPoints(), points - 1000);
  EXPECT_EQ(Fertilizer::GetDeathFertilizerCount(), 1);
  EXPECT_TRUE(Tovrek_Progress::wasFertilizerDamage);
  ASSERT_EQ(Bed(1).transform()->childCount(), 2);  // the indicator and the effect
  EXPECT_EQ(Bed(1).transform()->GetChild(1)->gameObject()->name, "BedHit");
  EXPECT_TRUE(Bed(1).transform()->GetChild(1)->gameObject()->activeSelf());
  // The effect goes away by itself.
  app.StepSeconds(1.5f);
  EXPECT_EQ(Bed(1).transform()->childCount(), 1);
}

TEST_F(FertilizerTest, ABedLosesItsThreePointsAndTheLevelIsLostWhenBothAreEmpty) {
  StartLevel(0, 0);
  Hit(0, 3);
  EXPECT_EQ(Frame(Bed(0)), 0);
  EXPECT_FALSE(Fertilizer::CanAttack(0));
  EXPECT_FALSE(Fertilizer::MakeDamage(0));
  EXPECT_TRUE(Fertilizer::CanAttack(1));
  // One empty bed does not end the level. The loss comes with the last point of the second bed,
  // with no frame stepped in between.
  EXPECT_FALSE(GameLogic::isEnd());
  const int points = logic->levelPoints();
  Hit(1, 3);
  EXPECT_EQ(logic->levelPoints(), points - 3000);
  EXPECT_EQ(Fertilizer::GetCount(), 0);
  EXPECT_EQ(Fertilizer::GetDeathFertilizerCount(), 6);
  EXPECT_TRUE(GameLogic::isLose());
  // Nothing can be attacked once the level has ended.
  EXPECT_FALSE(Fertilizer::CanAttack(1));
}

TEST_F(FertilizerTest, TheLevelsEndRefusesEveryAttack) {
  StartLevel(0, 0);
  GameLogic::GameOver(true);
  ASSERT_TRUE(GameLogic::isEnd());
  EXPECT_FALSE(Fertilizer::CanAttack(0));
  EXPECT_FALSE(Fertilizer::MakeDamage(0));
  // The refused hit must leave the count untouched as well as answer false.
  EXPECT_EQ(Fertilizer::GetCount(), 6);
}

TEST_F(FertilizerTest, OnlyTheTwoBedsCanBeAttacked) {
  StartLevel(0, 0);
  EXPECT_FALSE(Fertilizer::CanAttack(-1));
  EXPECT_FALSE(Fertilizer::CanAttack(2));
  // An index past the beds has to be refused before it is used to look one up.
  EXPECT_FALSE(Fertilizer::MakeDamage(2));
  EXPECT_EQ(Fertilizer::GetCount(), 6);
}

TEST_F(FertilizerTest, FullBedsNeedNoRestore) {
  StartLevel(0, 0);
  EXPECT_FALSE(Fertilizer::CanRestore());
  EXPECT_EQ(Fertilizer::RestoreHealth(), 0);
  // A time of zero or less means that no restore step is running.
  EXPECT_LE(Bed(0).restoreTime(), 0);
  EXPECT_LE(Bed(1).restoreTime(), 0);
}

TEST_F(FertilizerTest, ARestoreBringsPointsBackOnePerSecond) {
  StartLevel(0, 0);
  // Two hits leave one point drawn, so there is room for the whole restore of two points.
  Hit(0, 2);
  ASSERT_TRUE(Fertilizer::CanRestore());
  // One point more, and one again because the other bed is full.
  EXPECT_EQ(Fertilizer::RestoreHealth(), 2);
  // GetHealth gives the target of 3 at once, while the drawn points climb from 1 to 2 and 3 over
  // the next two seconds.
  EXPECT_EQ(Bed(0).GetHealth(), 3);
  EXPECT_FALSE(Fertilizer::CanRestore());  // the only damaged bed is restoring
  EXPECT_TRUE(Bed(0).bonus->gameObject()->activeSelf());
  // The extra 0.05 s puts the check safely behind the end of the first step.
  app.StepSeconds(1.05f);
  EXPECT_EQ(Frame(Bed(0)), 2);
  app.StepSeconds(1);
  EXPECT_EQ(Frame(Bed(0)), 3);
  EXPECT_LE(Bed(0).restoreTime(), 0);
  EXPECT_FALSE(Bed(0).bonus->gameObject()->activeSelf());
  EXPECT_EQ(Fertilizer::GetCount(), 6);
}

TEST_F(FertilizerTest, TheIndicatorFallsOntoTheBedDuringAStep) {
  StartLevel(0, 0);
  Hit(0, 1);
  Fertilizer::RestoreHealth();
  app.StepFrames(1);
  const Vector3 bed = Bed(0).transform()->position();
  const float height = Bed(0).bonus->position().y - bed.y;
  // On the first frame no time has passed for the indicator yet, so it hangs at its full height of
  // eight cells.
  EXPECT_NEAR(height, 8 * CONST::CELL_SIZE.y, 0.05f);
  app.StepSeconds(0.5f);
  // The indicator was placed before the frame's time was taken off.
  const float left = 1 - (Bed(0).restoreTime() + test::TestApp::STEP);
  EXPECT_NEAR(Bed(0).bonus->position().y - bed.y, (1 - left * left) * 8 * CONST::CELL_SIZE.y, 0.05f);
  EXPECT_LT(Bed(0).bonus->position().y - bed.y, height);
}

TEST_F(FertilizerTest, ARunningRestoreStepHoldsOffTheLoss) {
  StartLevel(0, 0);
  Hit(1, 3);
  Fertilizer::RestoreHealth();  // bed 1 restoring towards two points
  Hit(1, 2);                    // its target falls to nothing while the step runs
  EXPECT_EQ(Bed(1).GetHealth(), 0);
  Hit(0, 3);
  // Both targets are now zero, yet the level goes on, because bed 1 still has a restore step to
  // finish.
  EXPECT_FALSE(GameLogic::isEnd());
  app.StepSeconds(1.05f);
  EXPECT_EQ(Frame(Bed(1)), 1);
  // The running step delivers its point although the hits took the target to zero, so bed 1 ends
  // with one point and the next hit loses the level.
  EXPECT_EQ(Fertilizer::GetCount(), 1);
  EXPECT_FALSE(GameLogic::isEnd());
  Hit(1, 1);
  EXPECT_TRUE(GameLogic::isLose());
}

TEST_F(FertilizerTest, APendingTargetOfThreeSurvivesAHitAtOnePoint) {
  StartLevel(0, 0);
  Hit(0, 2);
  Fertilizer::RestoreHealth();  // target 3
  // Of the two missing points that were on their way, both still arrive: the target goes from 3 to
  // 2, and after two steps two points are drawn.
  Hit(0, 1);                    // no points drawn, target 2
  EXPECT_EQ(Frame(Bed(0)), 0);
  EXPECT_EQ(Bed(0).GetHealth(), 2);
  EXPECT_FALSE(GameLogic::isEnd());
  app.StepSeconds(2.1f);
  EXPECT_EQ(Frame(Bed(0)), 2);
  EXPECT_EQ(Bed(0).GetHealth(), 2);
  EXPECT_LE(Bed(0).restoreTime(), 0);
}

TEST(FertilizerStartTest, SomeLevelsStartWithTwoPointsPerBed) {
  struct Case {
    std::string name;
    int level, location;
    bool won;
    int health;
  };
  const std::vector<Case> cases = {
      {"an ordinary level", 3, 0, false, 3},
      {"the introductory level", -1, -1, false, 2},
      {"the first-aid level before its first win", 16, 0, false, 2},
      {"the first-aid level once won", 16, 0, true, 3},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    test::TestApp app;
    GameLogic::SetLevelLocationNumber(c.level, c.location);
    // Points are credited to the level set just above, which marks it as won before the battle
    // starts.
    if (c.won) Tovrek_Progress::AddPoints(5000);
    StartBattle(app, c.level, c.location);
    ASSERT_EQ(Fertilizer::all().size(), 2u);
    EXPECT_EQ(Bed(0).GetHealth(), c.health);
    EXPECT_EQ(Bed(1).GetHealth(), c.health);
    EXPECT_EQ(Frame(Bed(0)), c.health);
  }
}

TEST_F(FertilizerTest, TheIntroductoryLevelCallsAnAirstrikeOnEverySecondPointLost) {
  StartLevel(-1, -1);
  Hit(0, 1);
  // The first point lost leaves the airstrike available. The second one calls it, which is seen by
  // it no longer being available.
  EXPECT_TRUE(logic->plants->CanAnnihilation());
  Hit(0, 1);
  EXPECT_FALSE(logic->plants->CanAnnihilation());
}

TEST_F(FertilizerTest, WithoutBedsThereIsNothingToCountOrAttack) {
  // No battle is started here, so the bed list is empty and each query has to give a neutral
  // answer.
  EXPECT_EQ(Fertilizer::GetCount(), 0);
  EXPECT_FALSE(Fertilizer::CanAttack(0));
  EXPECT_FALSE(Fertilizer::CanRestore());
  EXPECT_EQ(Fertilizer::RestoreHealth(), 0);
}

TEST_F(FertilizerTest, WithoutATemplateNoBedIsMade) {
  EXPECT_FALSE(Fertilizer::CreatePair(nullptr));
  EXPECT_TRUE(Fertilizer::all().empty());
  EXPECT_TRUE(app.log().Contains(engine::LogLevel::ERROR, "no bed template"));
}

}  // namespace
}  // namespace rootmire
