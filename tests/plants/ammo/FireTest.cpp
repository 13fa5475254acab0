// The pepper's burning ground: its tick clock, its rings and its strips of damage.
#include <gtest/gtest.h>

#include <vector>

#include "battle/GameLogic.h"
#include "data/CONST.h"
#include "data/Upgrade.h"
#include "engine/GameObject.h"
#include "engine/Mesh.h"
#include "engine/MeshRenderer.h"
#include "engine/Transform.h"
#include "plants/PlantBattle.h"
#include "plants/ammo/Fire.h"

namespace rootmire {
namespace {

using test::PlantBattle;
using test::StandingEnemy;
using test::TestApp;

constexpr float HEALTH = 50;
constexpr float EPS = 1e-4f;
constexpr int SHARES = 13;

class FireTest : public ::testing::Test {
 protected:
  FireTest() : battle(app), r(CONST::CELL_RADIUS) {}

  // A fire at the origin; enemies made before it have their boxes.
  engine::Ref<Fire> Light() {
    app.StepFrames(1);
    engine::GameObject* object = engine::GameObject::Create("Fire");
    object->AddComponent<engine::MeshRenderer>();
    return object->AddComponent<Fire>();
  }
  // Steps frames of dt until the fire has ticked ticks times (or is gone).
  void TickTo(const engine::Ref<Fire>& fire, int ticks, float dt = TestApp::STEP) {
    for (int frame = 0; frame < 200 && fire && fire->tick() < ticks; ++frame) app.app().Step(dt);
  }
  static float Share(int level) {
    return (level >= 1 ? CONST::PEPPER_DAMAGE_2 : CONST::PEPPER_DAMAGE) / SHARES;
  }

  TestApp app;
  PlantBattle battle;
  const float r;
};

TEST_F(FireTest, AtTwentyFramesASecondTheFireTicksEveryFrameAndLastsTwentySixFrames) {
  engine::Ref<Fire> fire = Light();
  int frames = 0;
  while (fire && frames < 100) {
    app.app().Step(1.0f / 20);
    ++frames;
  }
  EXPECT_EQ(frames, 26);
}

TEST_F(FireTest, AtSixtyFramesASecondATickFallsOnAboutEverySecondFrame) {
  engine::Ref<Fire> fire = Light();
  app.StepSeconds(0.3f);
  ASSERT_TRUE(fire);
  EXPECT_EQ(fire->tick(), 11);  // 0.03 s apart, the first in the first frame
}

TEST_F(FireTest, TheRingsLightFromTheCentreOutHoldAndBurnOutFromTheCentre) {
  engine::Ref<Fire> fire = Light();
  TickTo(fire, 1);
  EXPECT_EQ(fire->RingFrame(0), 1);
  EXPECT_EQ(fire->RingFrame(1), 0);
  TickTo(fire, 10);
  EXPECT_EQ(fire->RingFrame(0), 7);
  EXPECT_EQ(fire->RingFrame(3), 7);
  EXPECT_EQ(fire->RingFrame(7), 3);
  EXPECT_FALSE(fire->burningOut());
  TickTo(fire, 14);
  EXPECT_TRUE(fire->burningOut());
  for (int ring = 0; ring <= 7; ++ring) EXPECT_EQ(fire->RingFrame(ring), 7) << ring;
  TickTo(fire, 16);
  EXPECT_EQ(fire->RingFrame(0), 9);
  EXPECT_EQ(fire->RingFrame(7), 7);
  TickTo(fire, 19);
  EXPECT_EQ(fire->RingFrame(0), 0);  // burnt out: the atlas's empty cell
  // The centre quad's texture coordinates are frame 0's cell.
  EXPECT_EQ(fire->uv()[0], (engine::Vector2{0.75f, 0.25f}));
}

TEST_F(FireTest, AnEnemyInsideTheStripFromTheStartTakesTheWholeDamageOverThirteenTicks) {
  for (int level : {0, 1}) {
    Upgrade::SetValue(UPGRADE_ENTITY::PEPPER, level);
    StandingEnemy* enemy = battle.Enemy({0, -0.5f * r}, HEALTH);
    engine::Ref<Fire> fire = Light();
    TickTo(fire, 30);
    EXPECT_FALSE(fire) << level;
    EXPECT_NEAR(HEALTH - enemy->health(), SHARES * Share(level), EPS) << level;
    engine::Destroy(enemy->gameObject());
  }
}

TEST_F(FireTest, AnEnemyThreeRadiiAsideIsFirstBurnedOnTheFifthTickAndTakesNineShares) {
  // Its box begins just inside 3 R out, where the strip reaches on the fifth tick.
  StandingEnemy* aside = battle.Enemy({3.49f * r, -0.5f * r}, HEALTH);
  engine::Ref<Fire> fire = Light();
  TickTo(fire, 4);
  EXPECT_EQ(aside->health(), HEALTH);
  TickTo(fire, 5);
  EXPECT_NEAR(HEALTH - aside->health(), Share(0), EPS);
  TickTo(fire, 30);
  EXPECT_NEAR(HEALTH - aside->health(), 9 * Share(0), EPS);
}

TEST_F(FireTest, OnlyASuperFireReachesAboveItsRowAndItHasTwentyNineQuads) {
  for (int level : {1, 2}) {
    Upgrade::SetValue(UPGRADE_ENTITY::PEPPER, level);
    StandingEnemy* above = battle.Enemy({0, 0.5f * r}, HEALTH);
    engine::Ref<Fire> fire = Light();
    TickTo(fire, 1);
    EXPECT_EQ(fire->isSuper(), level == 2);
    EXPECT_EQ(fire->vertices().size(), static_cast<std::size_t>(4 * (level == 2 ? 29 : 15))) << level;
    TickTo(fire, 30);
    EXPECT_EQ(above->health() < HEALTH, level == 2) << level;
    engine::Destroy(above->gameObject());
  }
}

TEST_F(FireTest, APauseFreezesTheFireOnItsTick) {
  engine::Ref<Fire> fire = Light();
  TickTo(fire, 6);
  GameLogic::Pause();
  app.StepSeconds(1);
  EXPECT_EQ(fire->tick(), 6);
  GameLogic::UnPause();
  TickTo(fire, 7);
  EXPECT_EQ(fire->tick(), 7);
}

}  // namespace
}  // namespace rootmire
