// The speech bubbles against the plants and bosses they speak for, on the screens the game is
// played on.
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "assets/BattleScene.h"
#include "battle/BattleTestScene.h"
#include "battle/BubleText.h"
#include "battle/GameLogic.h"
#include "battle/PlantControl.h"
#include "data/BOSS_TYPE.h"
#include "data/StringExt.h"
#include "data/Upgrade.h"
#include "enemies/bosses/BossBattle.h"
#include "enemies/bosses/DefaultBoss.h"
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

// Where each triangle of a figure shows, as its bones pose it (a vertex of no bone, a plant's pot,
// as the body's object does).
std::vector<Area> PartsOf(const engine::Component& figure) {
  std::vector<Area> parts;
  for (const auto* body : figure.gameObject()->GetComponentsInChildren<engine::SkinnedMeshRenderer>(false)) {
    const engine::Mesh& mesh = *body->sharedMesh;
    std::vector<engine::Vector3> posed;
    for (std::size_t i = 0; i < mesh.vertices.size(); ++i) {
      const int bone = i < mesh.boneIndices.size() ? mesh.boneIndices[i] : -1;
      const bool boned = bone >= 0 && static_cast<std::size_t>(bone) < body->bones.size();
      const engine::Matrix4x4 toWorld =
          boned ? body->bones[static_cast<std::size_t>(bone)]->localToWorldMatrix() *
                      mesh.bindPoses[static_cast<std::size_t>(bone)]
                : body->transform()->localToWorldMatrix();
      posed.push_back(toWorld.MultiplyPoint(mesh.vertices[i]));
    }
    for (int subMesh = 0; subMesh < mesh.subMeshCount(); ++subMesh) {
      const std::vector<int>& corners = mesh.GetTriangles(subMesh);
      for (std::size_t i = 0; i + 2 < corners.size(); i += 3) {
        Area part;
        for (std::size_t k = i; k < i + 3; ++k) part.Add(posed[static_cast<std::size_t>(corners[k])]);
        parts.push_back(part);
      }
    }
  }
  return parts;
}

// Where a figure shows, as a whole.
Area FigureOf(const engine::Component& figure) {
  Area area;
  for (const Area& part : PartsOf(figure)) {
    area.Add({part.x0, part.y0, 0});
    area.Add({part.x1, part.y1, 0});
  }
  return area;
}

bool Covers(const Area& box, const engine::Component& figure) {
  const std::vector<Area> parts = PartsOf(figure);
  return std::any_of(parts.begin(), parts.end(), [&](const Area& part) { return box.Overlaps(part); });
}

Area PictureOf(const engine::MeshRenderer& picture) {
  Area area;
  for (const engine::Vector3 corner : picture.sharedMesh->vertices)
    area.Add(picture.transform()->TransformPoint(corner));
  return area;
}

// What the battle's camera, looking at the board's centre, shows of the board's plane.
Area ViewOf(const ScreenShape& screen) {
  Area view;
  const float halfHeight = BattleScene::VIEW_HEIGHT / 2;
  const float halfWidth = halfHeight * static_cast<float>(screen.width) / static_cast<float>(screen.height);
  view.Add({-halfWidth, -halfHeight, 0});
  view.Add({halfWidth, halfHeight, 0});
  return view;
}

Area BoxOf(const BubleText& bubble) {
  return PictureOf(*bubble.transform()->Find("Back")->gameObject()->GetComponent<engine::MeshRenderer>());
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
    const Area view = ViewOf(GetParam());
    for (const BasePlant* plant : plants) {
      const std::string what =
          std::string(row) + ", " + plant->gameObject()->name + " at " + NameOf(GetParam());
      ASSERT_NE(plant->buble(), nullptr) << what;
      const Area call = BoxOf(*plant->buble());
      EXPECT_TRUE(view.Holds(call)) << what;
      for (const BasePlant* other : plants)
        EXPECT_FALSE(call.Overlaps(FigureOf(*other))) << what << " covers " << other->gameObject()->name;
    }
  }
}

INSTANTIATE_TEST_SUITE_P(Screens, ReloadCallTest, ThreeScreens(), ScreenName);

class BossThoughtTest : public ::testing::TestWithParam<ScreenShape>, protected test::BossBattle {
 protected:
  BossThoughtTest() {
    engine::Screen::width = GetParam().width;
    engine::Screen::height = GetParam().height;
  }
};

// The bosses that think aloud; their thoughts stand beside the head, wholly in sight, and cover
// no part of the boss while it goes on with its clips (its cannon may reach out under them).
TEST_P(BossThoughtTest, TheThoughtsBoxLeavesTheBossInFullSight) {
  for (const BOSS_TYPE type : {BOSS_TYPE::DEFAULT, BOSS_TYPE::GRENADORN, BOSS_TYPE::KING}) {
    const std::string what = EnumName(type) + " at " + NameOf(GetParam());
    DefaultBoss* boss = Open<DefaultBoss>(type);
    ASSERT_NE(boss, nullptr) << what;
    CloseHint(*logic->gameMenu);
    boss->HaveProblem();
    const engine::Ref<BubleText> bubble = engine::FindObjectOfType<BubleText>();
    ASSERT_TRUE(bubble) << what;
    app.StepSeconds(BubleText::POP_TIME);
    EXPECT_TRUE(ViewOf(GetParam()).Holds(BoxOf(*bubble))) << what;
    constexpr int CHECK_FRAMES = 6;
    // Popping out, the box shrinks onto its point.
    while (bubble && bubble->time() < bubble->maxTime() - BubleText::POP_TIME) {
      EXPECT_FALSE(Covers(BoxOf(*bubble), *boss)) << what << " at " << bubble->time() << " s";
      app.StepFrames(CHECK_FRAMES);
    }
  }
}

INSTANTIATE_TEST_SUITE_P(Screens, BossThoughtTest, ThreeScreens(), ScreenName);

}  // namespace
}  // namespace rootmire::test
