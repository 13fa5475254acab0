// The projectile base: its flight's clock, the board's limits, the hit walk and the refund.
#include <gtest/gtest.h>

#include <limits>
#include <vector>

#include "battle/GameLogic.h"
#include "battle/PathClass.h"
#include "data/CONST.h"
#include "engine/Transform.h"
#include "plants/PlantBattle.h"
#include "plants/ammo/BaseAmmo.h"
#include "plants/ammo/BounceAmmo.h"

namespace rootmire {
namespace {

using engine::Vector2;
using test::PlantBattle;
using test::StandingEnemy;
using test::TestApp;

// A straight shot that notes the enemies it hits and goes at the first.
class LineAmmo : public BounceAmmo {
 public:
  std::vector<BaseEnemy*>* hits = nullptr;

 protected:
  void Impact(BaseEnemy* enemy) override {
    BaseAmmo::Impact(enemy);
    if (hits) hits->push_back(enemy);
    Finish();
  }
};

class BaseAmmoTest : public ::testing::Test {
 protected:
  BaseAmmoTest() : battle(app) {
    shot = battle.AmmoTemplate<LineAmmo>();
    shot->GetComponent<LineAmmo>()->hits = &hits;
  }

  TestApp app;
  PlantBattle battle;
  engine::GameObject* shot = nullptr;
  std::vector<BaseEnemy*> hits;
};

TEST_F(BaseAmmoTest, AShotOnTheLinesBesideAndBelowTheBoardStaysAndOneBeyondThemLeaves) {
  const float left = PathClass::XToCellCenterX(-1), right = PathClass::XToCellCenterX(13);
  const float bottom = PathClass::YToCellCenterY(9);
  constexpr float BEYOND = 1e-3f;
  struct Line {
    const char* name;
    Vector2 onLine, beyond;
  };
  const Line lines[] = {
      {"column -1", {left, 0}, {left - BEYOND, 0}},
      {"column 13", {right, 0}, {right + BEYOND, 0}},
      {"row 9", {0, bottom}, {0, bottom - BEYOND}},
  };
  for (const Line& line : lines) {
    const engine::Ref<LineAmmo> on = PlantBattle::Throw<LineAmmo>(shot, line.onLine, {0, 0});
    const engine::Ref<LineAmmo> off = PlantBattle::Throw<LineAmmo>(shot, line.beyond, {0, 0});
    app.StepFrames(1);
    EXPECT_TRUE(on) << line.name;
    EXPECT_FALSE(off) << line.name;
    engine::Destroy(on->gameObject());
    app.StepFrames(1);
  }
}

TEST_F(BaseAmmoTest, AShotAboveTheBoardFliesOnUpwardForAsLongAsAFlightLasts) {
  const engine::Ref<LineAmmo> up = PlantBattle::Throw<LineAmmo>(shot, {0, 0}, {0, 1});
  app.StepSeconds(BaseAmmo::MAX_FLIGHT_TIME - 1);
  ASSERT_TRUE(up);
  EXPECT_GT(up->transform()->position().y, PathClass::YToCellCenterY(-10));
  app.StepSeconds(2);
  EXPECT_FALSE(up);
}

TEST_F(BaseAmmoTest, WhileTheGameIsPausedAShotNeitherMovesNorAges) {
  LineAmmo* moving = PlantBattle::Throw<LineAmmo>(shot, {0, 0}, {1, 0});
  app.StepFrames(10);
  const engine::Vector3 at = moving->transform()->position();
  const float age = moving->flightTime();
  GameLogic::Pause();
  app.StepFrames(30);
  EXPECT_EQ(moving->transform()->position(), at);
  EXPECT_EQ(moving->flightTime(), age);
  GameLogic::UnPause();
  app.StepFrames(1);
  EXPECT_NEAR(moving->transform()->position().x, at.x + TestApp::STEP, 1e-5f);
}

TEST_F(BaseAmmoTest, OfTwoEnemiesCrossedInOneFrameTheOneSpawnedFirstIsHit) {
  StandingEnemy* spawnedFirst = battle.Enemy({1.2f, -0.2f});
  battle.Enemy({1.0f, -0.2f});  // nearer, but later in the registry
  app.StepFrames(1);
  PlantBattle::Throw<LineAmmo>(shot, {0.5f, 0}, {1.5f / TestApp::STEP, 0});
  app.StepFrames(1);
  ASSERT_EQ(hits.size(), 1u);
  EXPECT_EQ(hits[0], spawnedFirst);
}

TEST_F(BaseAmmoTest, AThrowWithoutAFiniteVelocityEndsTheShot) {
  const engine::Ref<LineAmmo> broken =
      PlantBattle::Throw<LineAmmo>(shot, {0, 0}, {std::numeric_limits<float>::quiet_NaN(), 0});
  app.StepFrames(1);
  EXPECT_FALSE(broken);
  EXPECT_TRUE(app.log().Contains("BaseAmmo: a throw without a finite velocity ends the shot"));
}

TEST_F(BaseAmmoTest, AnImpactRecordsItsKindAndAShotWithoutAPlantRefundsNothing) {
  battle.Enemy({1, -0.2f});
  app.StepFrames(1);
  auto* original = shot->GetComponent<LineAmmo>();
  original->ammoId = 4;
  const int points = battle.logic().levelPoints();
  PlantBattle::Throw<LineAmmo>(shot, {0, 0}, {10, 0});
  app.StepSeconds(0.5f);
  EXPECT_EQ(BaseAmmo::ammo(), 4);
  EXPECT_EQ(battle.logic().levelPoints(), points);
}

// The last impact is kept from level to level and forgotten only when an application starts.
TEST(BaseAmmoRun, ANewApplicationStartsWithoutALastImpact) {
  {
    TestApp app;
    PlantBattle battle(app);
    engine::GameObject* shot = battle.AmmoTemplate<LineAmmo>();
    shot->GetComponent<LineAmmo>()->ammoId = 4;
    battle.Enemy({1, -0.2f});
    app.StepFrames(1);
    PlantBattle::Throw<LineAmmo>(shot, {0, 0}, {10, 0});
    app.StepSeconds(0.5f);
    ASSERT_EQ(BaseAmmo::ammo(), 4);
  }
  const TestApp next;
  EXPECT_EQ(BaseAmmo::ammo(), -1);
}

}  // namespace
}  // namespace rootmire
