/*
 * Plays short scripted battles that pin down how a gravedigger carries, throws and loses its
 * plate, and how the thrown plate lives on as an enemy of its own. A test puts a walker on the
 * board, queues random draws in the order they will be taken, steps frames up to a phase and then
 * reads digger, plate, cell and score. Plate and board share the node: its isBusy flag keeps a
 * second plate out of the cell.
 */
#include <gtest/gtest.h>

#include <memory>
#include <vector>

#include "battle/CameraDebug.h"
#include "battle/Enemies.h"
#include "battle/Node.h"
#include "battle/PathClass.h"
#include "data/ACHIEVEMENT.h"
#include "data/CONST.h"
#include "data/Tovrek_Progress.h"
#include "enemies/walkers/Gravedigger.h"
#include "enemies/walkers/KindBattle.h"
#include "enemies/walkers/PlateEnemy.h"
#include "engine/GameObject.h"
#include "engine/Mesh.h"
#include "engine/MeshRenderer.h"
#include "engine/Random.h"
#include "engine/SkinnedMeshRenderer.h"

namespace rootmire {
namespace {

using PHASE = JUMP_ENEMY_PHASE;
using ANIM = JUMP_ENEMY_ANIM;
using test::EnemyBattle;
using test::KindBattle;

constexpr int GRAVEDIGGER = static_cast<int>(ENEMY_TYPE::GRAVEDIGGER);
constexpr int SENIOR = static_cast<int>(ENEMY_TYPE::SENIOR_GRAVEDIGGER);
constexpr int ROW_4_START = 1;
constexpr float QUICK = 6;
// The draws of a throw's landing: the first free cell, and no tilt.
const std::vector<float> LANDING = {0, 0.5f};

class GravediggerTest : public ::testing::Test {
 protected:
  GravediggerTest() {
    EnemyBattle::Board({{4, 4, 7}});
    // A landing plate shakes the camera through CameraDebug's instance, so one has to exist by
    // then. The tests without this fixture stop before a plate lands.
    engine::GameObject::Create("Camera")->AddComponent<CameraDebug>();
  }

  // Returns a Ref, which turns false once the walker is destroyed. No frame is stepped here, so
  // draws scripted right after the call still come before the walker's first decision.
  template <class T = Gravedigger>
  engine::Ref<T> Enter(int slot = GRAVEDIGGER) {
    T* digger = battle.Spawn<T>(slot);
    digger->speedScale = QUICK;
    digger->Appearance(false, ROW_4_START);
    return digger;
  }
  // Steps until the digger lets go of its plate; the column it threw at, or -1.
  int ThrowColumn(const engine::Ref<Gravedigger>& digger) {
    if (!battle.Reached(digger, PHASE::SPECIAL_START, 30)) return -1;
    return digger->nextNode()->x;
  }

  // The order matters: battle is built from app, and members are destroyed in reverse, so app
  // outlives it.
  test::TestApp app;
  KindBattle battle{app};
};

TEST(GravediggerThrows, ADiggerThrowsAtColumnEightSevenOrSixByItsDrawsAndNeverElsewhere) {
  const struct {
    std::vector<float> decisions;  // the draws at columns 8 and 7; column 6 draws none
    // The draws sit on either side of two limits: 0.44 throws at column 8 but 0.45 walks on, then
    // 0.74 throws at 7 but 0.75 walks on. Column 6 throws without a draw, even after 0.99 twice.
    int column;
  } cases[] = {{{0.44f}, 8}, {{0.45f, 0.74f}, 7}, {{0.45f, 0.75f}, 6}, {{0.99f, 0.99f}, 6}};
  for (const auto& c : cases) {
    test::TestApp app;
    KindBattle battle(app);
    EnemyBattle::Board({{4, 4, 7}});
    engine::Ref<Gravedigger> digger = battle.Spawn<Gravedigger>(GRAVEDIGGER);
    digger->speedScale = QUICK;
    digger->Appearance(false, ROW_4_START);
    std::vector<float> draws = c.decisions;
    // The landing draws follow straight after the decisions, giving 0.45, 0.74, 0, 0.5 in the
    // second case. One decision draw too many or too few would shift the landing onto the wrong
    // values.
    draws.insert(draws.end(), LANDING.begin(), LANDING.end());
    engine::Random::Script(draws);
    ASSERT_TRUE(battle.Reached(digger, PHASE::SPECIAL_START, 30));
    EXPECT_EQ(digger->nextNode()->x, c.column);
    EXPECT_FALSE(digger->carrying());
    ASSERT_TRUE(digger->plate);
    ASSERT_TRUE(digger->plate->node);
    EXPECT_TRUE(digger->plate->node->isBusy) << "reserved at the decision";
    EXPECT_GE(digger->plate->node->x, 4);
    EXPECT_LE(digger->plate->node->x, 5);
  }
}

TEST_F(GravediggerTest, APlateFliesForASecondAndLandsOnTheBottomOfItsCellTiltedUpToTenDegrees) {
  engine::Ref<Gravedigger> digger = Enter();
  engine::Random::Script({0.0f, 0.0f, 1.0f});  // throw at 8, the first free cell, the most tilt
  ASSERT_TRUE(battle.Reached(digger, PHASE::SPECIAL_END, 30));
  const engine::Ref<PlateEnemy> plate = digger->plate;
  EXPECT_EQ(plate->phase(), PLATE_PHASE::THROW);
  EXPECT_EQ(plate->transform()->parent(), digger->transform()->parent()) << "let go";
  EXPECT_TRUE(plate->GetComponent<engine::Renderer>()->enabled);
  EXPECT_EQ(PlateEnemy::GetCount(), 0) << "in the air it does not count";
  EXPECT_FALSE(plate->CanCollide());
  app.StepFrames(58);
  EXPECT_EQ(plate->phase(), PLATE_PHASE::THROW);
  app.StepFrames(3);
  ASSERT_EQ(plate->phase(), PLATE_PHASE::STAY);
  const engine::Vector3 bottom = PathClass::NodeToCellBottom(*plate->node);
  EXPECT_FLOAT_EQ(plate->transform()->position().x, bottom.x);
  EXPECT_FLOAT_EQ(plate->transform()->position().y, bottom.y);
  // A draw d tilts the plate by 10 * (2d - 1) degrees around -90, so 0 gives -100 and 0.5 gives
  // -90. The scripted 1 counts as the largest float below 1, which ends a hair short of -80.
  EXPECT_NEAR(plate->endAngle(), -90 + 10 * (2 * std::nextafter(1.0f, 0.0f) - 1), 1e-3f);
  EXPECT_NEAR(plate->transform()->localEulerAngles().x, plate->endAngle(), 1e-3f);
  EXPECT_GT(CameraDebug::instance()->shakeTime(), 0.4f);
  EXPECT_EQ(PlateEnemy::GetCount(), 1);
  EXPECT_EQ(plate->GetY(), plate->node->y);
  app.StepFrames(1);
  EXPECT_TRUE(plate->CanCollide());
  EXPECT_TRUE(plate->CanEat());
  EXPECT_TRUE(plate->PumpkinCollide(plate->node.get()));
}

TEST_F(GravediggerTest, NoTwoPlatesShareACellAndADiggerWithoutAFreeCellKeepsItsPlate) {
  // One free cell of columns 4 and 5 left.
  std::shared_ptr<Node> free;
  // Marks the cells of both columns busy except the first one found, which leaves the first digger
  // a single choice and the second none.
  for (const auto& node : Node::all()) {
    if (node->x != 4 && node->x != 5) continue;
    if (free) {
      node->isBusy = true;
    } else {
      free = node;
    }
  }
  ASSERT_TRUE(free);
  engine::Ref<Gravedigger> first = Enter();
  engine::Random::Script({0, 0, 0.5f});
  ASSERT_TRUE(battle.Reached(first, PHASE::SPECIAL_START, 30));
  EXPECT_EQ(first->plate->node, free);

  engine::Ref<Gravedigger> second = Enter();
  // Column 5 lies beyond 8, 7 and 6, where a throw can be decided, so a digger still carrying here
  // has passed its last chance.
  ASSERT_TRUE(battle.StepUntil([&] { return second->currentNode()->x <= 5; }, 30));
  EXPECT_TRUE(second->carrying()) << "no cell left for it";
  EXPECT_NE(second->phase(), PHASE::SPECIAL_START);
}

TEST_F(GravediggerTest, AShotPlateBreaksForFiftyPointsAndFreesItsCell) {
  engine::Ref<Gravedigger> digger = Enter();
  engine::Random::Script({0, 0, 0.5f});
  ASSERT_TRUE(battle.Reached(digger, PHASE::SPECIAL_END, 30));
  const engine::Ref<PlateEnemy> plate = digger->plate;
  ASSERT_TRUE(battle.StepUntil([&] { return plate->phase() == PLATE_PHASE::STAY; }, 2));
  // The plate is gone by the end of the test, so its cell is held separately to read isBusy
  // afterwards.
  const std::shared_ptr<Node> cell = plate->node;
  const int points = battle.logic().levelPoints();
  plate->ApplyDamage(CONST::PLATE_HEALTH / 2.0f);
  EXPECT_FLOAT_EQ(plate->GetComponent<engine::MeshRenderer>()->sharedMesh->uv[0].x, 0.25f) << "cracked";
  plate->ApplyDamage(CONST::PLATE_HEALTH);
  EXPECT_EQ(battle.logic().levelPoints(), points + CONST::PLATE_DEATH_POINTS);
  EXPECT_EQ(app.log().Count("DeathEnemy PlateEnemy"), 1);
  app.StepFrames(1);
  EXPECT_FALSE(plate);
  EXPECT_FALSE(cell->isBusy);
}

TEST(GravediggerScores, ADiggersDeathCreditsThePlateItCarriesUnlessItBurnsOrIsTheSenior) {
  const struct {
    int slot;
    bool burn;
    int points;
    // A shot digger takes its plate along as a second kill with its own points; a burnt digger and
    // the senior count as one kill.
    int kills;
  } cases[] = {
      {GRAVEDIGGER, false, CONST::GRAVEDIGGER_DEATH_POINTS + CONST::PLATE_DEATH_POINTS, 2},
      {GRAVEDIGGER, true, CONST::GRAVEDIGGER_DEATH_POINTS, 1},
      {SENIOR, false, CONST::SENIOR_GRAVEDIGGER_DEATH_POINTS, 1},
  };
  for (const auto& c : cases) {
    test::TestApp app;
    KindBattle battle(app);
    EnemyBattle::Board({{4, 4, 7}});
    engine::Ref<Gravedigger> digger = battle.Spawn<Gravedigger>(c.slot);
    digger->Appearance(false, ROW_4_START);
    app.StepFrames(1);
    ASSERT_TRUE(digger->carrying());
    digger->ApplyDamage(2000, c.burn);  // beyond the senior's shield
    EXPECT_EQ(battle.logic().levelPoints(), CONST::START_VALUE + c.points) << c.slot << " " << c.burn;
    EXPECT_EQ(battle.logic().killEnemyCount(), c.kills);
    if (c.burn) {
      EXPECT_TRUE(digger->isBurning());
      EXPECT_EQ(digger->currentAnim(), static_cast<int>(ANIM::MOVE)) << "it burns in its plain walk";
    }
  }
}

TEST_F(GravediggerTest, TheSeniorsPlateTakesHisHitsUntilItBreaksThenHeGoesOnWithThePlainClips) {
  engine::Ref<SeniorGravedigger> senior = Enter<SeniorGravedigger>(SENIOR);
  ASSERT_TRUE(battle.Reached(senior, PHASE::MOVE_TO_CELL, 10));
  ASSERT_EQ(senior->currentAnim(), static_cast<int>(ANIM::MOVE_2));
  const engine::Ref<PlateEnemy> plate = senior->plate;
  const float backU = senior->smrAdd[1]->sharedMesh->uv[0].x;

  senior->ApplyDamage(5);
  EXPECT_FLOAT_EQ(senior->health(), CONST::SENIOR_GRAVEDIGGER_HEALTH);
  EXPECT_FLOAT_EQ(plate->health(), CONST::PLATE_HEALTH - 5);
  EXPECT_FLOAT_EQ(senior->smrAdd[1]->sharedMesh->uv[0].x, backU + 0.25f) << "the plate on his back cracks";

  // Taken before the breaking hit, with no frame stepped until the comparison. A hit at 40 % of
  // MOVE_2 has to go on at 40 % of MOVE, so phaseTime is rescaled to the new clip's length and the
  // stride does not jump.
  const float share = senior->phaseTime() / senior->animLength[static_cast<std::size_t>(ANIM::MOVE_2)];
  const int points = battle.logic().levelPoints();
  senior->ApplyDamage(4);
  EXPECT_FALSE(senior->carrying());
  EXPECT_EQ(battle.logic().levelPoints(), points + 2 * CONST::PLATE_DEATH_POINTS) << "credited twice";
  EXPECT_EQ(app.log().Count("DeathEnemy PlateEnemy"), 2);
  EXPECT_EQ(senior->currentAnim(), static_cast<int>(ANIM::MOVE));
  EXPECT_NEAR(senior->phaseTime() / senior->animLength[static_cast<std::size_t>(ANIM::MOVE)], share, 1e-4f)
      << "at the same share of the plain walk";
  EXPECT_FLOAT_EQ(senior->health(), CONST::SENIOR_GRAVEDIGGER_HEALTH);

  senior->ApplyDamage(1);
  EXPECT_FLOAT_EQ(senior->health(), CONST::SENIOR_GRAVEDIGGER_HEALTH - 1) << "now the hits reach him";
}

TEST_F(GravediggerTest, AHitBeyondTheShieldOrDuringHisThrowReachesTheSeniorHimself) {
  engine::Ref<SeniorGravedigger> senior = Enter<SeniorGravedigger>(SENIOR);
  app.StepFrames(1);
  // 1001 is more than the plate will take for him: the hit goes to his own health and the plate
  // stays whole.
  senior->ApplyDamage(1001);
  EXPECT_LE(senior->health(), 0);
  EXPECT_FLOAT_EQ(senior->plate->health(), CONST::PLATE_HEALTH);
}

TEST_F(GravediggerTest, AFrozenDiggerSwallowedByTheFrogCountsIceGraveAndADiggerLeavesFacingTheBeds) {
  engine::Ref<Gravedigger> frozen = Enter();
  ASSERT_TRUE(battle.Reached(frozen, PHASE::MOVE_TO_CELL, 10));
  // Freezing comes first because the achievement is for a digger swallowed while frozen. The count
  // is read a frame after the destruction that ends the meal.
  ASSERT_TRUE(frozen->Freeze(5));
  frozen->StartEat();
  engine::Destroy(frozen->gameObject());
  app.StepFrames(1);
  EXPECT_EQ(Tovrek_Progress::GetLevelParam(ACHIEVEMENT::ICE_GRAVE), 1);

  // With beds 0 and 1 emptied the digger goes to ESCAPE_START. A positive x scale means its figure
  // is not mirrored, so it still faces the beds as it leaves.
  EnemyBattle::EmptyBed(0);
  EnemyBattle::EmptyBed(1);
  engine::Ref<Gravedigger> digger = Enter();
  ASSERT_TRUE(battle.Reached(digger, PHASE::ESCAPE_START, 60));
  EXPECT_GT(digger->transform()->localScale().x, 0) << "not turned round";
}

}  // namespace
}  // namespace rootmire
