// The timeline's parachuted target boxes in the game's battle scene: each must be shot with its
// own plant's projectile, which scores box points; a wrong shot or an escape costs points.
#include <gtest/gtest.h>

#include <string>

#include "assets/AmmoTemplates.h"
#include "battle/AeroEnemy.h"
#include "battle/BattleTestScene.h"
#include "battle/Enemies.h"
#include "battle/GameLogic.h"
#include "battle/Parachute.h"
#include "battle/PathClass.h"
#include "data/CONST.h"
#include "data/ENEMY_TYPE.h"
#include "engine/GameObject.h"
#include "engine/MeshRenderer.h"
#include "engine/Render.h"
#include "engine/Transform.h"
#include "plants/ammo/BaseAmmo.h"
#include "support/TestApp.h"

namespace rootmire {
namespace {

using engine::Vector2;
using engine::Vector3;

constexpr int LEVEL = 3;
// No enemy for a long while, and a box quota that two boxes do not reach.
constexpr const char* BOX_LEVEL =
    "PLANTS\nTOMATO\nSHELF_POSITIONS\n4 4 6\nENEMY_APPEARANCE\nWAVE 1000\nWAVE "
    "0\nBOSS_TYPE\nNONE\nBOX_POINTS\n100";

class AeroEnemyTest : public ::testing::Test {
 protected:
  void SetUp() override {
    logic = test::OpenBattle(app, LEVEL, BOX_LEVEL);
    ASSERT_NE(logic, nullptr);
    holder = engine::GameObject::Create("Holder");
    holder->SetActive(false);
  }
  AeroEnemy* Box(ENEMY_TYPE type) {
    auto* box = static_cast<AeroEnemy*>(Enemies::instance()->NewEnemy(type, 1));
    box->Appearance();
    app.StepFrames(1);  // its hit box
    return box;
  }
  // A straight shot of the projectile kind ammoId flying into the box from its left.
  void Shoot(const AeroEnemy& box, int ammoId) {
    BaseAmmo* original = AmmoTemplates::Build(PLANT_TYPE::CUCUMBER, holder->transform());
    original->ammoId = ammoId;
    const Vector3 at = box.box->transform()->position();
    engine::GameObject* shot = engine::Instantiate(original->gameObject());
    shot->transform()->SetPosition({at.x - 2, at.y, BaseAmmo::DEPTH});
    shot->SetActive(true);
    shot->GetComponent<BaseAmmo>()->Throw({30, 0});
    app.StepSeconds(0.2f);
  }

  test::TestApp app;
  GameLogic* logic = nullptr;
  engine::GameObject* holder = nullptr;
};

TEST_F(AeroEnemyTest, EachBoxHasItsKindsHealthPointsAndLook) {
  for (int id = 0; id < AeroEnemy::BOX_KIND_COUNT; ++id) {
    AeroEnemy* box = Box(static_cast<ENEMY_TYPE>(static_cast<int>(ENEMY_TYPE::BOX_PEPPER) + id));
    const auto kind = static_cast<std::size_t>(id);
    EXPECT_EQ(box->id(), id);
    EXPECT_FLOAT_EQ(box->health(), CONST::PARASHUTE_ENEMY_HEALTH[kind]);
    EXPECT_FLOAT_EQ(box->points(), CONST::PARASHUTE_ENEMY_POINTS[kind]);
    EXPECT_FLOAT_EQ(box->penalty(), CONST::PARASHUTE_ENEMY_PENALTY[kind]);
    const Vector2 cell = box->box->GetComponent<engine::MeshRenderer>()->material()->mainTextureOffset;
    EXPECT_EQ(cell, (Vector2{static_cast<float>(id % 4) * 0.25f, static_cast<float>(1 - id / 4) * 0.25f}))
        << id;
    // A square of one cell radius around the box.
    const Gemtrix::Box collider = box->GetCollider();
    EXPECT_NEAR(collider.end().x - collider.start().x, CONST::CELL_RADIUS, 1e-4f);
  }
}

TEST_F(AeroEnemyTest, ATomatoBoxScoresForTomatoesAndCostsForAnythingElse) {
  const struct {
    int ammo;
    float boxPoints;
    int points;
  } cases[] = {{AmmoTemplates::TOMATO_ID, 5, 35}, {AmmoTemplates::PEAS_ID, 0, -70}};
  float before = 0;
  for (const auto& c : cases) {
    const engine::Ref<AeroEnemy> box = Box(ENEMY_TYPE::BOX_TOMATO);
    const int points = logic->levelPoints();
    Shoot(*box, c.ammo);
    ASSERT_EQ(BaseAmmo::ammo(), c.ammo);
    if (box) box->ApplyDamage(10);  // what the shot left
    app.StepFrames(1);
    EXPECT_FALSE(box) << c.ammo;
    EXPECT_FLOAT_EQ(GameLogic::currentBoxPoints(),
                    std::max(before + c.boxPoints - (c.boxPoints > 0 ? 0 : 5), 0.0f))
        << c.ammo;
    // A shot's first hit refunds its price to the plant that fired it; this one has none.
    EXPECT_EQ(logic->levelPoints() - points, c.points) << c.ammo;
    before = GameLogic::currentBoxPoints();
  }
}

TEST_F(AeroEnemyTest, ACornBoxThatFallsPastTheBoardCostsItsPointsTwice) {
  const engine::Ref<AeroEnemy> box = Box(ENEMY_TYPE::BOX_CORN);
  const int points = logic->levelPoints();
  for (int frame = 0; frame < 20 * 60 && box; ++frame) app.StepFrames(1);
  EXPECT_FALSE(box);
  EXPECT_EQ(points - logic->levelPoints(), 2 * CONST::PARASHUTE_BOX_POINTS[5]);
  EXPECT_FLOAT_EQ(GameLogic::currentBoxPoints(), 0);
}

TEST_F(AeroEnemyTest, ABoxFallsAtTwiceItsClockAndSwaysUntilItIsShot) {
  AeroEnemy* box = Box(ENEMY_TYPE::BOX_PEAS);
  const float y = box->transform()->position().y;
  app.StepSeconds(1);
  const float fallen = (y - box->transform()->position().y) / CONST::CELL_SIZE.y;
  // 0.5 cell heights a second at twice real time, 0.9 to 1.1 of it on the first difficulty.
  EXPECT_GE(fallen, 2 * AeroEnemy::SPEED * 0.9f - 0.05f);
  EXPECT_LE(fallen, 2 * AeroEnemy::SPEED * 1.1f + 0.05f);
  EXPECT_NE(box->transform()->localEulerAngles().z, 0);
}

}  // namespace
}  // namespace rootmire
