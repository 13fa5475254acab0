// The bombs of the ally planes and of the airstrike: their fall, the shelves they pass or stop on,
// and what they pay.
#include <gtest/gtest.h>

#include <memory>
#include <vector>

#include "battle/Boom.h"
#include "battle/GameLogic.h"
#include "battle/Node.h"
#include "battle/PathClass.h"
#include "battle/Shelf.h"
#include "data/CONST.h"
#include "enemies/JumpEnemy.h"
#include "engine/GameObject.h"
#include "engine/Transform.h"
#include "plants/PlantBattle.h"
#include "plants/ammo/PilotAmmoBase.h"

namespace rootmire {
namespace {

using engine::Vector2;
using test::PlantBattle;

// A walker that stands on a node of a shelf and does nothing else.
class StandingWalker : public JumpEnemy {
 public:
  // Has to be set before Init runs, which copies it into _currentNode.
  std::shared_ptr<Node> standsOn;

 protected:
  // The base Init goes first so that the values set here are the ones that remain. Add(this) then
  // registers the walker, which by now already has its phase and node.
  void Init() override {
    JumpEnemy::Init();
    _health = _healthMax = 3;
    _phase = JUMP_ENEMY_PHASE::MOVE_IN_CELL;
    _currentNode = standsOn;
    Add(this);
  }
  // Left empty so that no phase logic moves the walker off its node.
  void PhaseUpdate() override {}
};

class PilotAmmoBaseTest : public ::testing::Test {
 protected:
  // A bomb dropped at rest at a cell position.
  template <class Kind = PilotAmmo>
  Kind* Drop(float column, float row, bool isPilot) {
    engine::GameObject* original = battle.AmmoTemplate<Kind>();
    Kind* bomb = PlantBattle::Throw<Kind>(original, CellPoint(column, row), {0, 0});
    // Set on the thrown bomb and not on the template, before any frame is stepped, so the bomb
    // never flies with the wrong kind of payment.
    bomb->isPilot = isPilot;
    return bomb;
  }

  // Takes fractions, so that enemies can stand between cell centres, as at column 4.8.
  static Vector2 CellPoint(float column, float row) {
    return {PathClass::XToCellCenterX(column), PathClass::YToCellCenterY(row)};
  }

  // A shelf of the board with a walker standing on its last cell, or none.
  static std::shared_ptr<Shelf> AddShelf(int x, int y, int width, bool withWalker) {
    std::shared_ptr<Shelf> shelf = Shelf::Add(Shelf::Create(x, y, width));
    if (!withWalker) return shelf;
    engine::GameObject* object = engine::GameObject::Create("Walker");
    // Inactive while it is put together: Init must not run before standsOn is set. SetActive(true)
    // below comes last for the same reason.
    object->SetActive(false);
    object->transform()->SetPosition({PathClass::XToCellCenterX(static_cast<float>(x + width - 1)),
                                      PathClass::YToCellBottomY(static_cast<float>(y)), 0});
    auto* walker = object->AddComponent<StandingWalker>();
    // The last cell is x + width - 1: a shelf at column 3 with width 4 has its walker in column 6.
    walker->standsOn = std::make_shared<Node>(x + width - 1, y, shelf);
    object->SetActive(true);
    return shelf;
  }

  // The bomb is taken by reference and asked again on each step, so the answer is true as soon as
  // it is destroyed and false if the time runs out first.
  bool Gone(const engine::Ref<PilotAmmoBase>& bomb, float seconds) {
    return battle.StepUntil([&] { return !bomb; }, seconds);
  }

  test::TestApp app;
  PlantBattle battle{app};
};

TEST_F(PilotAmmoBaseTest, ABombStartsUnseenGrowsToItsSizeInAFifthOfASecondAndFallsAFifthOfFreeFall) {
  const Vector2 from = CellPoint(5, 0);
  PilotAmmoBase* bomb = Drop(5, 0, true);
  EXPECT_EQ(bomb->transform()->localScale().x, 0);
  EXPECT_FLOAT_EQ(bomb->radius(), CONST::PILOT_AMMO_RADIUS);
  app.StepSeconds(1);
  // The fall is checked against the bomb's own clock, so the result does not depend on how many
  // frames make up the second.
  const float t = bomb->flightTime();
  EXPECT_FLOAT_EQ(bomb->transform()->localScale().x, 0.4f);
  // The drop is counted in cell heights and grows with the square of the time: after exactly one
  // second it would be 1.962 cells.
  EXPECT_NEAR(bomb->transform()->position().y, from.y - 1.962f * t * t * CONST::CELL_SIZE.y, 1e-3f);
  EXPECT_FLOAT_EQ(bomb->transform()->position().x, from.x);
}

TEST_F(PilotAmmoBaseTest, KindsHitAsHardAsTheirTables) {
  PilotAmmoBase* light = Drop<PilotAmmo>(5, 0, true);
  PilotAmmoBase* heavy = Drop<SkarvoldAmmo>(6, 0, true);
  EXPECT_FLOAT_EQ(light->damage(), CONST::PILOT_AMMO_DAMAGE);
  EXPECT_FLOAT_EQ(light->damageRadius(), CONST::PILOT_AMMO_DAMAGE_RADIUS);
  EXPECT_FLOAT_EQ(heavy->damage(), CONST::SKARVOLD_AMMO_DAMAGE);
  EXPECT_FLOAT_EQ(heavy->damageRadius(), CONST::SKARVOLD_AMMO_DAMAGE_RADIUS);
}

TEST_F(PilotAmmoBaseTest, AnAllyBombPaysItsCostBackWhenItExplodesWhateverItKillsAndNothingWhenItFallsOff) {
  // With 100 health the enemy outlives the bomb, so the refund cannot come from a kill.
  battle.Enemy(CellPoint(5, 4), 100);
  app.StepFrames(1);
  const int points = battle.logic().levelPoints();
  const engine::Ref<PilotAmmoBase> hit = Drop(5, 0, true);
  ASSERT_TRUE(Gone(hit, 5));
  EXPECT_EQ(battle.logic().levelPoints(), points + CONST::BOMB_SHOT_AMMO_POINTS);
  // Nothing stands in column 9, so this bomb leaves the board without exploding and the points
  // stay as they were.
  const engine::Ref<PilotAmmoBase> missed = Drop(9, 0, true);
  ASSERT_TRUE(Gone(missed, 5));
  EXPECT_EQ(battle.logic().levelPoints(), points + CONST::BOMB_SHOT_AMMO_POINTS);
}

TEST_F(PilotAmmoBaseTest, ABombFallsThroughAShelfWithoutAWalkerAndExplodesOnTheNextOneWithOne) {
  AddShelf(3, 3, 4, false);
  AddShelf(3, 6, 4, true);
  // Falls in column 4 while the walker stands in column 6: what stops the bomb is a walker
  // anywhere on the shelf, not one in its path.
  const engine::Ref<PilotAmmoBase> bomb = Drop(4, 0, true);
  float lastY = 0;
  ASSERT_TRUE(battle.StepUntil(
      [&] {
        // Noted on every step while the bomb exists, since its position cannot be read once it is
        // gone.
        if (bomb) lastY = bomb->transform()->position().y;
        return !bomb;
      },
      5));
  EXPECT_LT(lastY, PathClass::YToCellBottomY(3)) << "through the empty shelf";
  EXPECT_GT(lastY, PathClass::YToCellBottomY(6) - CONST::CELL_SIZE.y / 2)
      << "onto the one a walker stands on";
  // A single explosion also shows that passing the empty shelf set off none.
  EXPECT_EQ(Boom::all().size(), 1u);
}

TEST_F(PilotAmmoBaseTest, AnAirstrikeBombPaysOneHundredFiftyAKillAndTakesTheKillsOffTheCount) {
  // One health each and only 0.2 of a cell apart, so one explosion kills all three.
  for (const float x : {4.8f, 5.0f, 5.2f}) battle.Enemy(CellPoint(x, 4), 1);
  app.StepFrames(1);
  const int points = battle.logic().levelPoints();
  const engine::Ref<PilotAmmoBase> bomb = Drop(5, 0, false);
  ASSERT_TRUE(Gone(bomb, 5));
  // Two payments add up: ANNIHILATION_POINTS for each of the three kills, and the KILL_POINTS
  // entry at index 3 once.
  EXPECT_EQ(battle.logic().levelPoints(),
            points + 3 * CONST::ANNIHILATION_POINTS + CONST::At(CONST::KILL_POINTS, 3));
  EXPECT_EQ(battle.logic().killEnemyCount(), 0) << "three deaths, three taken off";
  // One that kills nobody pays nothing.
  battle.Enemy(CellPoint(8, 4), 100);
  app.StepFrames(1);
  // Read anew, because the first bomb has already raised the points.
  const int before = battle.logic().levelPoints();
  const engine::Ref<PilotAmmoBase> harmless = Drop(8, 0, false);
  ASSERT_TRUE(Gone(harmless, 5));
  EXPECT_EQ(battle.logic().levelPoints(), before);
}

}  // namespace
}  // namespace rootmire
