#include <gtest/gtest.h>

#include <vector>

#include "battle/BattleTestScene.h"
#include "battle/Fertilizer.h"
#include "battle/GameLogic.h"
#include "battle/PathClass.h"
#include "battle/PlantControl.h"
#include "engine/GameObject.h"
#include "engine/Transform.h"
#include "plants/ammo/BaseAmmo.h"
#include "support/TestApp.h"

namespace rootmire {
namespace {

constexpr const char* QUIET_LEVEL = "PLANTS\nPEAS\nENEMY_APPEARANCE\nWAVE 1000\nWAVE 0";
constexpr int LEVEL = 3;

class PlantControlTest : public ::testing::Test {
 protected:
  void SetUp() override {
    logic = test::OpenBattle(app, LEVEL, QUIET_LEVEL);
    ASSERT_NE(logic, nullptr);
    plants = logic->plants;
  }

  // The bombs made so far: children of the control other than the beds.
  std::vector<engine::GameObject*> Bombs() const {
    std::vector<engine::GameObject*> bombs;
    for (engine::Transform* child : plants->transform()->children()) {
      if (child->gameObject()->GetComponent<BaseAmmo>() && !child->gameObject()->IsPendingDestroy())
        bombs.push_back(child->gameObject());
    }
    return bombs;
  }

  test::TestApp app;
  GameLogic* logic = nullptr;
  PlantControl* plants = nullptr;
};

TEST_F(PlantControlTest, TheLevelStartCreatesTheBedsAndWithNoPlantsPlayBeginsAtOnce) {
  EXPECT_EQ(logic->phase(), GAME_PHASE::PLAY);
  ASSERT_EQ(Fertilizer::all().size(), 2u);
  for (const Fertilizer* bed : Fertilizer::all()) EXPECT_EQ(bed->transform()->parent(), plants->transform());
  EXPECT_TRUE(app.log().Contains("GAME_PHASE PLAY"));
}

TEST_F(PlantControlTest, AStartClearsWhatThePreviousRunMade) {
  engine::Transform* oldBed = Fertilizer::all()[0]->transform();
  plants->StartLevel(logic->curentLevel.plants);
  app.StepFrames(1);
  ASSERT_EQ(Fertilizer::all().size(), 2u);
  for (const Fertilizer* bed : Fertilizer::all()) EXPECT_NE(bed->transform(), oldBed);
}

TEST_F(PlantControlTest, TheAirstrikeDropsNineBombsLeftToRightHalfASecondApart) {
  engine::GameObject* bomb = engine::GameObject::Create("Bomb");
  bomb->SetActive(false);
  plants->bombAmmo = bomb->AddComponent<BaseAmmo>();
  ASSERT_TRUE(GameLogic::CanAnnihilation());
  GameLogic::Annihilation();
  EXPECT_FALSE(GameLogic::CanAnnihilation());
  app.StepFrames(1);
  ASSERT_EQ(Bombs().size(), 1u);
  GameLogic::Annihilation();  // ignored while one runs
  app.StepSeconds(4.25f);
  const std::vector<engine::GameObject*> bombs = Bombs();
  ASSERT_EQ(bombs.size(), 9u);
  for (std::size_t i = 0; i < bombs.size(); ++i) {
    const engine::Vector3 at = bombs[i]->transform()->position();
    EXPECT_NEAR(at.x, PathClass::XToCellCenterX(2.0f + static_cast<float>(i)), 1e-4f) << i;
    EXPECT_NEAR(at.y, PathClass::YToCellCenterY(-1), 1e-4f) << i;
    EXPECT_TRUE(bombs[i]->activeSelf());
  }
  EXPECT_TRUE(GameLogic::CanAnnihilation());
  app.StepSeconds(1);
  EXPECT_EQ(Bombs().size(), 9u);
}

TEST_F(PlantControlTest, TheAirstrikeWaitsWhileTheGameIsPaused) {
  engine::GameObject* bomb = engine::GameObject::Create("Bomb");
  bomb->SetActive(false);
  plants->bombAmmo = bomb->AddComponent<BaseAmmo>();
  GameLogic::Annihilation();
  app.StepFrames(1);
  GameLogic::Pause();
  app.StepSeconds(2);
  EXPECT_EQ(Bombs().size(), 1u);
}

}  // namespace
}  // namespace rootmire
