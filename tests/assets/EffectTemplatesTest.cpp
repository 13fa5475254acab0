// The plants' reload call against the plants it speaks for, on the screens the game is played on.
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "assets/BattleScene.h"
#include "battle/BattleTestScene.h"
#include "battle/BubleText.h"
#include "battle/GameLogic.h"
#include "battle/PlantControl.h"
#include "data/Upgrade.h"
#include "engine/GameObject.h"
#include "engine/Mesh.h"
#include "engine/MeshRenderer.h"
#include "engine/SkinnedMeshRenderer.h"
#include "engine/Transform.h"
#include "plants/BasePlant.h"
#include "support/ScreenShapes.h"
#include "support/TestApp.h"

namespace rootmire::test {
namespace {

// A rectangle of the board's plane, grown over the points it is given.
struct Area {
  float x0 = 1e9f, y0 = 1e9f, x1 = -1e9f, y1 = -1e9f;

  void Add(engine::Vector3 p) {
    x0 = std::min(x0, p.x), y0 = std::min(y0, p.y);
    x1 = std::max(x1, p.x), y1 = std::max(y1, p.y);
  }
  bool Overlaps(const Area& other) const {
    return x0 < other.x1 && other.x0 < x1 && y0 < other.y1 && other.y0 < y1;
  }
  bool Holds(const Area& other) const {
    return x0 <= other.x0 && other.x1 <= x1 && y0 <= other.y0 && other.y1 <= y1;
  }
};

// Where a plant's figure shows: every vertex of its body as its bones pose it (a vertex of no bone,
// the pot's, as the body's object does).
Area FigureOf(const BasePlant& plant) {
  Area area;
  for (const auto* body : plant.gameObject()->GetComponentsInChildren<engine::SkinnedMeshRenderer>(false)) {
    const engine::Mesh& mesh = *body->sharedMesh;
    for (std::size_t i = 0; i < mesh.vertices.size(); ++i) {
      const int bone = i < mesh.boneIndices.size() ? mesh.boneIndices[i] : -1;
      const bool boned = bone >= 0 && static_cast<std::size_t>(bone) < body->bones.size();
      const engine::Matrix4x4 toWorld =
          boned ? body->bones[static_cast<std::size_t>(bone)]->localToWorldMatrix() *
                      mesh.bindPoses[static_cast<std::size_t>(bone)]
                : body->transform()->localToWorldMatrix();
      area.Add(toWorld.MultiplyPoint(mesh.vertices[i]));
    }
  }
  return area;
}

Area PictureOf(const engine::MeshRenderer& picture) {
  Area area;
  for (const engine::Vector3 corner : picture.sharedMesh->vertices)
    area.Add(picture.transform()->TransformPoint(corner));
  return area;
}

// Every kind that fights in a slot, three to a level, at its top growth (its crown on).
struct PlantRow {
  const char* names;
  std::size_t count;
};
constexpr PlantRow PLANT_ROWS[] = {
    {"SUNFLOWER_AG TOMATO PUMPKIN", 3}, {"PEAS CUCUMBER CORN", 3}, {"PEPPER", 1}};

class ReloadCallTest : public ::testing::TestWithParam<ScreenShape> {
 protected:
  ReloadCallTest() {
    engine::Screen::width = GetParam().width;
    engine::Screen::height = GetParam().height;
    for (int entity = 0; entity < static_cast<int>(UPGRADE_ENTITY::FERTILIZER); ++entity)
      Upgrade::SetValue(static_cast<UPGRADE_ENTITY>(entity), 2);
  }

  TestApp test;
};

// The call's box stands beside the plant's head, wholly in sight, and covers no part of the
// plant, nor of the plant in the slot above.
TEST_P(ReloadCallTest, TheCallsBoxLeavesEveryPlantInFullSight) {
  for (const auto& [row, count] : PLANT_ROWS) {
    const std::string level =
        std::string("PLANTS\n") + row + "\nSHELF_POSITIONS\n4 4 6\nENEMY_APPEARANCE\nWAVE 1000\nWAVE 0";
    GameLogic* logic = OpenBattle(test, 0, level);
    ASSERT_NE(logic, nullptr);
    CloseHint(*logic->gameMenu);
    std::vector<BasePlant*> plants;
    for (int slot = 0; slot < PlantControl::SLOT_COUNT; ++slot) {
      if (BasePlant* plant = logic->plants->plant(slot)) plants.push_back(plant);
    }
    ASSERT_EQ(plants.size(), count) << row;
    for (BasePlant* plant : plants) {
      // A release while it reloads asks for the call.
      plant->StartReload();
      plant->Shot();
    }
    test.StepSeconds(2 * BubleText::POP_TIME);
    // The battle's camera looks at the board's centre.
    Area view;
    const float halfHeight = BattleScene::VIEW_HEIGHT / 2;
    const float halfWidth =
        halfHeight * static_cast<float>(GetParam().width) / static_cast<float>(GetParam().height);
    view.Add({-halfWidth, -halfHeight, 0});
    view.Add({halfWidth, halfHeight, 0});
    for (const BasePlant* plant : plants) {
      const std::string what =
          std::string(row) + ", " + plant->gameObject()->name + " at " + NameOf(GetParam());
      ASSERT_NE(plant->buble(), nullptr) << what;
      const auto* box =
          plant->buble()->transform()->Find("Back")->gameObject()->GetComponent<engine::MeshRenderer>();
      const Area call = PictureOf(*box);
      EXPECT_TRUE(view.Holds(call)) << what;
      for (const BasePlant* other : plants)
        EXPECT_FALSE(call.Overlaps(FigureOf(*other))) << what << " covers " << other->gameObject()->name;
    }
  }
}

INSTANTIATE_TEST_SUITE_P(Screens, ReloadCallTest, ThreeScreens(), ScreenName);

}  // namespace
}  // namespace rootmire::test
