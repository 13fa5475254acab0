/*
 * Runs the rocket-carrying walker on a small test board and checks where it plants, what the
 * rocket hits, how its wick answers taps and which points are credited. The fixture starts a
 * walker on row 4 with scripted random draws, so the columns and bed choices below are fixed. One
 * helper walks it to column 4 and returns the planted rocket. Draws are handed out in order, so a
 * script has to be set just before the code that consumes it. Points and bed health are read
 * before the act and compared after it.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <vector>

#include "battle/Boom.h"
#include "battle/Enemies.h"
#include "battle/Fertilizer.h"
#include "battle/InputElementBase.h"
#include "battle/Node.h"
#include "battle/PathClass.h"
#include "data/ACHIEVEMENT.h"
#include "data/CONST.h"
#include "data/Tovrek_Progress.h"
#include "enemies/walkers/Infantry.h"
#include "enemies/walkers/KindBattle.h"
#include "enemies/walkers/Pyrotechnist.h"
#include "enemies/walkers/PyrotechnistRocket.h"
#include "enemies/walkers/PyrotechnistWick.h"
#include "engine/GameObject.h"
#include "engine/Mesh.h"
#include "engine/Random.h"
#include "engine/Render.h"
#include "engine/SkinnedMeshRenderer.h"
#include "engine/Transform.h"

namespace rootmire {
namespace {

using PHASE = JUMP_ENEMY_PHASE;
using test::EnemyBattle;
using test::KindBattle;

// Spawn takes a template slot and casts it back to ENEMY_TYPE, so one number serves as both.
constexpr int PYROTECHNIST = static_cast<int>(ENEMY_TYPE::PYROTECHNIST);
constexpr int INFANTRY = static_cast<int>(ENEMY_TYPE::INFANTRY);
// Index 1 enters on row 4, the row of the shelf that the tests lay.
constexpr int ROW_4_START = 1;
constexpr float QUICK = 6;
// One step of the test clock, used as slack around exact durations.
constexpr float FRAME = test::TestApp::STEP;

// app is declared before battle because battle is built from it; on teardown battle goes first.
class PyrotechnistTest : public ::testing::Test {
 protected:
  // The body runs after the members are built, so the board is laid into a running battle. The
  // shelf starts at column 4 on row 4 and is seven cells long, up to column 10.
  PyrotechnistTest() { EnemyBattle::Board({{4, 4, 7}}); }

  // Its walk unspread and its wick dark for `wick` seconds.
  engine::Ref<Pyrotechnist> Enter(float speedScale, float wickShare = 0) {
    // The first draw, 0.5, leaves the pace unspread and the second sets the dark time. The script
    // stands before Spawn, so both spawning and entering find it in place.
    engine::Random::Script({0.5f, wickShare});
    Pyrotechnist* pyrotechnist = battle.Spawn<Pyrotechnist>(PYROTECHNIST);
    pyrotechnist->speedScale = speedScale;
    pyrotechnist->Appearance(false, ROW_4_START);
    return pyrotechnist;
  }
  // Plants at column 4, having declined at 8, 7, 6 and 5.
  engine::Ref<PyrotechnistRocket> PlantAtColumnFour(const engine::Ref<Pyrotechnist>& pyrotechnist) {
    // One draw for each of the columns 8, 7, 6, 5 and 4. The same 0.99 that declines at the first
    // four is accepted at column 4, while the score test plants at column 8 with 0.0.
    engine::Random::Script({0.99f, 0.99f, 0.99f, 0.99f, 0.99f});
    if (!battle.Reached(pyrotechnist, PHASE::SPECIAL_START, 30)) return nullptr;
    EXPECT_EQ(pyrotechnist->nextNode()->x, 4);
    // Taken before the pyrotechnist is destroyed, because afterwards there is nobody to ask for
    // it.
    engine::Ref<PyrotechnistRocket> rocket = pyrotechnist->rocket;
    // A standing rocket has been moved under the timeline, so it outlives its pyrotechnist. The
    // null returns here and above make the caller's ASSERT_TRUE fail instead of letting the test
    // go on.
    if (!battle.StepUntil([&] { return rocket->phase() == ROCKET_PHASE::STAY; }, 2)) return nullptr;
    // Off the board from here on, so that it leaves the beds to its rocket.
    engine::Destroy(pyrotechnist->gameObject());
    // The rocket's standing time runs on during this frame, which the six-second test has to allow
    // for.
    app.StepFrames(1);
    return rocket;
  }
  // Dereferences without a check, so the template must hold a wick. The reference is good for as
  // long as the pyrotechnist lives.
  PyrotechnistWick& WickOf(const Pyrotechnist& pyrotechnist) {
    return *pyrotechnist.GetComponentInChildren<PyrotechnistWick>(true);
  }
  static engine::Vector2 At(const engine::Transform& t) { return {t.position().x, t.position().y}; }

  test::TestApp app;
  KindBattle battle{app};
};

// Both durations are bracketed: the clock stops a little short and the old state is checked, then
// three frames carry it over the limit.
TEST_F(PyrotechnistTest,
       APyrotechnistPlantsItsRocketOnTheCellBehindWhereItStandsForSixSecondsThenHitsABedTwoSecondsLater) {
  engine::Ref<Pyrotechnist> pyrotechnist = Enter(QUICK);
  engine::Ref<PyrotechnistRocket> rocket = PlantAtColumnFour(pyrotechnist);
  ASSERT_TRUE(rocket);
  EXPECT_EQ(app.audio().Count("rocket_plant"), 1);
  ASSERT_TRUE(rocket->node);
  // It walks leftward, so the cell behind column 4 is column 5.
  EXPECT_EQ(rocket->node->x, 5);
  EXPECT_EQ(rocket->node->y, 4);
  EXPECT_TRUE(rocket->node->isBusy);
  EXPECT_EQ(rocket->GetY(), 4);
  EXPECT_EQ(rocket->transform()->parent(), battle.timeline().transform()) << "let go";
  EXPECT_TRUE(rocket->GetComponent<engine::Renderer>()->enabled);
  EXPECT_NEAR(rocket->transform()->position().x, PathClass::XToCellCenterX(5), 0.05f) << "on the cell behind";
  // Held apart from the rocket, so the cell can still be asked once the rocket has left it.
  const std::shared_ptr<Node> cell = rocket->node;

  // With the frame already stood this comes to two frames short of six seconds, and the three
  // frames below end one frame past it.
  app.StepSeconds(6 - 3 * FRAME);  // it has stood a frame while its pyrotechnist went
  EXPECT_EQ(rocket->phase(), ROCKET_PHASE::STAY);
  engine::Random::Script({0.9f});  // both beds stand: above half it flies at bed 0
  app.StepFrames(3);
  ASSERT_EQ(rocket->phase(), ROCKET_PHASE::FLY);
  EXPECT_EQ(rocket->target(), 0);
  EXPECT_FALSE(cell->isBusy) << "its cell is free once it flies";
  EXPECT_FALSE(rocket->CanCollide());
  EXPECT_EQ(app.audio().Count("rocket_launch"), 1);
  // The launch happened during the last three frames, so the flight is still at least a frame
  // short of two seconds here. Three more frames complete it whichever of them it was.
  app.StepSeconds(2 - 3 * FRAME);
  EXPECT_TRUE(rocket);
  EXPECT_EQ(EnemyBattle::Bed(0).GetHealth(), 3);
  app.StepFrames(3);
  // The reference turns false once the rocket has been destroyed.
  EXPECT_FALSE(rocket);
  EXPECT_EQ(EnemyBattle::Bed(0).GetHealth(), 2);
}

// Cells 5 to 9 lie behind columns 4 to 8. Those from 10 on stay free, so a rocket planted before
// column 8 is reached would show up here too.
TEST_F(PyrotechnistTest, APyrotechnistNeverPlantsBeyondColumnEightOrBehindABusyCell) {
  engine::Ref<Pyrotechnist> pyrotechnist = Enter(QUICK);
  // The cells behind columns 8 to 4 are taken: it carries its rocket past them all.
  for (const auto& node : Node::all())
    if (node->y == 4 && node->x >= 5 && node->x <= 9) node->isBusy = true;
  // Remembers the planting phase if it comes up at any step, since it would be over again by
  // column 3, where the walk is stopped.
  bool planted = false;
  ASSERT_TRUE(battle.StepUntil(
      [&] {
        planted = planted || pyrotechnist->phase() == PHASE::SPECIAL_START;
        return pyrotechnist->currentNode()->x <= 3;
      },
      30));
  EXPECT_FALSE(planted);
  EXPECT_TRUE(pyrotechnist->carrying());
}

// Targets 0 and 1 are the beds, and 2 stands for a flight over the board. A plain TEST is used
// because each case needs a fresh app and board.
TEST(PyrotechnistRockets, ARocketFliesAtABedThatCanBeAttackedOrOverTheBoardWhenNoneCan) {
  // With both beds standing, 0.9 picks bed 0 and 0.1 picks bed 1. The next two cases script the
  // draw that would favour the missing bed, which shows that a lone bed is taken whatever is
  // drawn.
  const struct {
    bool bed0, bed1;
    float draw;
    int target;
  } cases[] = {{true, true, 0.9f, 0},
               {true, true, 0.1f, 1},
               {false, true, 0.9f, 1},
               {true, false, 0.1f, 0},
               {false, false, 0.9f, 2}};
  for (const auto& c : cases) {
    test::TestApp app;
    KindBattle battle(app);
    EnemyBattle::Board({{4, 4, 7}});
    Pyrotechnist* pyrotechnist = battle.Spawn<Pyrotechnist>(PYROTECHNIST);
    pyrotechnist->Appearance(false, ROW_4_START);
    app.StepFrames(1);
    engine::Ref<PyrotechnistRocket> rocket = pyrotechnist->rocket;
    // Stands in for the walk and the planting: the rocket is moved under the timeline, where
    // planting would leave it, and told to stand.
    rocket->transform()->SetParent(pyrotechnist->transform()->parent());
    rocket->Stay(4);
    if (!c.bed0) EnemyBattle::EmptyBed(0);
    if (!c.bed1) EnemyBattle::EmptyBed(1);
    // Read after the beds are emptied, so that the differences below come from the rocket alone.
    const int health0 = EnemyBattle::Bed(0).GetHealth(), health1 = EnemyBattle::Bed(1).GetHealth();
    // Set right before Fly, so that the choice of target gets this draw.
    engine::Random::Script({c.draw});
    rocket->Fly();
    EXPECT_EQ(rocket->target(), c.target) << c.bed0 << c.bed1 << c.draw;
    // Just over the two seconds of flight.
    app.StepSeconds(2.1f);
    EXPECT_FALSE(rocket);
    EXPECT_EQ(EnemyBattle::Bed(0).GetHealth(), health0 - (c.target == 0 ? 1 : 0));
    EXPECT_EQ(EnemyBattle::Bed(1).GetHealth(), health1 - (c.target == 1 ? 1 : 0));
    EXPECT_EQ(Boom::all().empty(), c.target == 2) << "no blast over the board";
  }
}

// The blast, the neighbour's death and the points are checked with no frame in between, so all of
// it has to happen inside ApplyDamage.
TEST_F(PyrotechnistTest, AStandingRocketShotDownBurstsForFiftyPointsAndItsKillsCountTowardWick) {
  // A weakened neighbour walking with the pyrotechnist, at its pace.
  engine::Ref<Infantry> neighbour = battle.Spawn<Infantry>(INFANTRY);
  // Dividing by the pyrotechnist's constant evens out the paces if the constants are times per
  // step: the infantry's time over this scale is then the pyrotechnist's time over QUICK.
  neighbour->speedScale = QUICK * CONST::INFANTRY_MOVE_SPEED / CONST::PYROTECHNIST_MOVE_SPEED;
  neighbour->Appearance(false, ROW_4_START);
  // Leaves one point of health, so that any hit from the blast kills it.
  neighbour->ApplyDamage(CONST::INFANTRY_HEALTH - 1);
  engine::Ref<Pyrotechnist> pyrotechnist = Enter(QUICK);
  engine::Ref<PyrotechnistRocket> rocket = PlantAtColumnFour(pyrotechnist);
  ASSERT_TRUE(rocket);
  // Column 5 holds the rocket, so the neighbour has to be there or one cell to either side. The
  // limit of 3 keeps the wait within the rocket's six seconds, and the phase check below confirms
  // it.
  ASSERT_TRUE(battle.StepUntil([&] { return std::abs(neighbour->currentNode()->x - 5) <= 1; }, 3));
  app.StepFrames(1);
  ASSERT_EQ(rocket->phase(), ROCKET_PHASE::STAY);
  const int points = battle.logic().levelPoints();
  rocket->ApplyDamage(CONST::PYROTECHNIST_ROCKET_HEALTH);
  EXPECT_EQ(app.log().Count("DeathEnemy PyrotechnistRocket"), 1);
  EXPECT_LE(neighbour->health(), 0);
  // The neighbour counts toward this, and the rocket's own death does not.
  EXPECT_EQ(Tovrek_Progress::GetLevelParam(ACHIEVEMENT::WICK), 1);
  EXPECT_EQ(battle.logic().levelPoints(), points + CONST::ROCKET_DEATH_POINTS + CONST::INFANTRY_DEATH_POINTS);
}

// The tap credits its points at once, while the blast comes later, when the special death is over
// and the pyrotechnist goes.
TEST_F(PyrotechnistTest, ATapOnTheBurningWickSetsTheRocketOffOnItsBackAndBurnsTheEnemiesAround) {
  engine::Ref<Pyrotechnist> pyrotechnist = Enter(1);
  PyrotechnistWick& wick = WickOf(*pyrotechnist);
  app.StepFrames(1);
  EXPECT_EQ(InputElementBase::PressAll(At(*wick.transform())), nullptr) << "a dark wick takes no tap";
  pyrotechnist->MustFire();
  // wickTime counts down: above zero the wick is dark, and it burns as the time runs from 0 to -2.
  EXPECT_FLOAT_EQ(pyrotechnist->wickTime(), 1.5f);
  ASSERT_TRUE(battle.StepUntil([&] { return pyrotechnist->WickEnabled(); }, 2));
  EXPECT_EQ(app.audio().Count("rocket_wick"), 1);

  const int points = battle.logic().levelPoints();
  EXPECT_EQ(InputElementBase::PressAll(At(*wick.transform())), &wick);
  EXPECT_EQ(pyrotechnist->phase(), PHASE::DEATH_SPECIAL);
  // Three amounts come together: one for the tap, one for the pyrotechnist and one for the rocket
  // on its back.
  EXPECT_EQ(battle.logic().levelPoints(), points + CONST::INTERACTIVE_POINTS +
                                              CONST::PYROTECHNIST_DEATH_POINTS + CONST::ROCKET_DEATH_POINTS);
  EXPECT_FALSE(pyrotechnist->CanCollide());
  EXPECT_EQ(InputElementBase::PressAll(At(*wick.transform())), nullptr) << "once";
  EXPECT_EQ(app.audio().Count("rocket_burst"), 1);

  // Spawned after the tap, so it is still close to the start, and near the pyrotechnist, when the
  // blast comes.
  engine::Ref<Infantry> neighbour = battle.Spawn<Infantry>(INFANTRY);
  neighbour->Appearance(false, ROW_4_START);
  ASSERT_TRUE(battle.StepUntil([&] { return !pyrotechnist; }, 2));
  EXPECT_FALSE(Boom::all().empty());
  EXPECT_TRUE(neighbour->isBurning()) << "killed by the burning blast";
  EXPECT_EQ(Tovrek_Progress::GetLevelParam(ACHIEVEMENT::FIREWORK), 1);
  // The pyrotechnist, its rocket and the neighbour.
  EXPECT_EQ(battle.logic().killEnemyCount(), 3);
}

// Two ways for a lit wick to stop taking taps: its window runs out, or its pyrotechnist catches
// fire.
TEST_F(PyrotechnistTest, TheWickTakesTapsForTwoSecondsOnlyAndNotWhileItsPyrotechnistBurns) {
  engine::Ref<Pyrotechnist> pyrotechnist = Enter(1);
  PyrotechnistWick& wick = WickOf(*pyrotechnist);
  pyrotechnist->MustFire();
  ASSERT_TRUE(battle.StepUntil([&] { return pyrotechnist->WickEnabled(); }, 2));
  // A little more than the two-second window, so that rounding cannot leave it open.
  app.StepSeconds(2.01f);
  EXPECT_FALSE(pyrotechnist->WickEnabled());
  EXPECT_GT(pyrotechnist->wickTime(), 0) << "dark again, with a new count";
  EXPECT_EQ(InputElementBase::PressAll(At(*wick.transform())), nullptr);

  pyrotechnist->MustFire();
  ASSERT_TRUE(battle.StepUntil([&] { return pyrotechnist->WickEnabled(); }, 2));
  // The second argument makes it burning damage, so this death sets him alight instead of going
  // the way of a plain hit.
  pyrotechnist->ApplyDamage(CONST::PYROTECHNIST_HEALTH, true);
  EXPECT_EQ(InputElementBase::PressAll(At(*wick.transform())), nullptr) << "burning";
}

TEST_F(PyrotechnistTest, TheBurningWickBlendsTheCarriedRocketFromGreyIntoRedAndBackOverItsWindow) {
  engine::Ref<Pyrotechnist> pyrotechnist = Enter(1);
  ASSERT_TRUE(pyrotechnist->rocketRenderer);
  // Looks the material up anew on every call, so a change of material during the window would be
  // seen as well.
  auto tint = [&] { return pyrotechnist->rocketRenderer->sharedMaterial->color; };
  constexpr engine::Color GREY{0.5f, 0.5f, 0.5f, 1};
  pyrotechnist->MustFire();
  ASSERT_TRUE(battle.StepUntil([&] { return pyrotechnist->WickEnabled(); }, 2));
  float peak = 0;
  while (pyrotechnist->WickEnabled()) {
    // Share of the window that has passed: a wickTime of 0 gives 0, -1 gives 0.5 and -2 gives 1.
    const float w = -0.5f * pyrotechnist->wickTime();
    // The weight of red is zero at both ends and 0.5 at w = 0.5. There red is 0.5 + 0.5 * 0.5 =
    // 0.75, and green and blue are 0.25.
    const float c = 2 * w * (1 - w);
    const engine::Color expected{1 * c + 0.5f * (1 - c), 0.5f * (1 - c), 0.5f * (1 - c), 1};
    EXPECT_NEAR(tint().r, expected.r, 1e-5f) << w;
    EXPECT_NEAR(tint().g, expected.g, 1e-5f) << w;
    EXPECT_NEAR(tint().b, expected.b, 1e-5f) << w;
    EXPECT_FLOAT_EQ(tint().a, 1);
    peak = std::max(peak, tint().r);
    app.StepFrames(1);
  }
  // The tolerance is there because no frame has to fall exactly on the middle of the window.
  EXPECT_NEAR(peak, 0.75f, 0.01f) << "half red halfway";
  EXPECT_EQ(tint(), GREY) << "grey again once the window is over";
  const engine::Mesh& rocket = *pyrotechnist->smrAdd[0]->sharedMesh;
  ASSERT_FALSE(rocket.colors.empty());
  // Vertex colours multiply the tint, so they must be 2 in red, green and blue to bring the grey
  // of 0.5 back to 1.
  EXPECT_EQ(rocket.colors[0] * GREY, engine::Color::white()) << "grey shows the rocket as painted";
}

// A rocket still on the back is paid out with its carrier. One already planted is not, since it
// can be shot down for its own points.
TEST(PyrotechnistScores, APyrotechnistIsCreditedTheRocketItStillCarries) {
  for (const bool planted : {false, true}) {
    test::TestApp app;
    KindBattle battle(app);
    EnemyBattle::Board({{4, 4, 7}});
    engine::Random::Script({0.5f, 0.0f});
    engine::Ref<Pyrotechnist> pyrotechnist = battle.Spawn<Pyrotechnist>(PYROTECHNIST);
    pyrotechnist->speedScale = QUICK;
    pyrotechnist->Appearance(false, ROW_4_START);
    if (planted) {
      engine::Random::Script({0.0f});  // it plants at column 8
      // By the end of the planting the rocket is out of his hands, which is the state the second
      // case needs.
      ASSERT_TRUE(battle.Reached(pyrotechnist, PHASE::SPECIAL_END, 30));
    } else {
      app.StepFrames(1);
    }
    const int points = battle.logic().levelPoints();
    pyrotechnist->ApplyDamage(CONST::PYROTECHNIST_HEALTH);
    EXPECT_EQ(battle.logic().levelPoints(),
              points + CONST::PYROTECHNIST_DEATH_POINTS + (planted ? 0 : CONST::ROCKET_DEATH_POINTS))
        << planted;
  }
}

// Covers both states a rocket can be in when the level is won. The standing one has to go off
// within a frame, while the flying one may finish its flight.
TEST_F(PyrotechnistTest, AfterAWonLevelAStandingRocketBurstsHarmlesslyAndAFlyingOneSparesTheBeds) {
  engine::Ref<Pyrotechnist> pyrotechnist = Enter(QUICK);
  engine::Ref<PyrotechnistRocket> standing = PlantAtColumnFour(pyrotechnist);
  ASSERT_TRUE(standing);
  // A second carrier is needed because the first was destroyed once its rocket stood. Its rocket
  // is set flying by hand before the win.
  Pyrotechnist* other = battle.Spawn<Pyrotechnist>(PYROTECHNIST);
  other->Appearance(false, ROW_4_START);
  app.StepFrames(1);
  engine::Ref<PyrotechnistRocket> flying = other->rocket;
  flying->transform()->SetParent(other->transform()->parent());
  flying->Stay(4);
  flying->Fly();
  GameLogic::GameOver(true);
  Enemies::StartWin();
  app.StepFrames(1);
  EXPECT_FALSE(standing);
  EXPECT_FALSE(Boom::all().empty());
  app.StepSeconds(2.1f);
  EXPECT_FALSE(flying);
  // Both beds still have their full 3.
  EXPECT_EQ(EnemyBattle::Bed(0).GetHealth() + EnemyBattle::Bed(1).GetHealth(), 6);
}

// Made without a template, so it has no clips. The special death must not wait for the end of an
// animation that cannot play.
TEST_F(PyrotechnistTest, WithoutItsSpecialDeathClipThePyrotechnistBlowsUpOnTheNextStep) {
  auto* pyrotechnist = EnemyBattle::Make<Pyrotechnist>();
  pyrotechnist->Appearance(false, ROW_4_START);
  app.StepFrames(1);
  // The raw pointer would dangle after the blast, whereas this reference can be tested.
  const engine::Ref<Pyrotechnist> watched = pyrotechnist;
  pyrotechnist->StartSpecialDeath();
  EXPECT_TRUE(app.log().Contains("NO ANIMATION: death2"));
  EXPECT_EQ(pyrotechnist->currentAnim(), -1);
  app.StepFrames(2);
  EXPECT_FALSE(watched);
  EXPECT_FALSE(Boom::all().empty());
}

}  // namespace
}  // namespace rootmire
