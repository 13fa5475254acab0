#include <gtest/gtest.h>

#include <set>
#include <string>

#include "assets/PlantTemplates.h"
#include "assets/Tableau.h"
#include "data/CONST.h"
#include "data/ScreenMetrics.h"
#include "engine/GameObject.h"
#include "engine/Random.h"
#include "engine/Render.h"
#include "engine/Transform.h"
#include "engine/backend/SoftwareCanvas.h"
#include "support/TestApp.h"

namespace rootmire::test {
namespace {

constexpr int SIDE = 200;
constexpr float CELL = 50;  // four cells across

// Whether the picture shows something other than the clear it starts from in the box of cells.
bool ShowsIn(const engine::Texture& picture, engine::Rect cells) {
  for (int y = 0; y < SIDE; ++y) {
    for (int x = 0; x < SIDE; ++x) {
      const engine::Vector2 at{(static_cast<float>(x) + 0.5f) / CELL,
                               (static_cast<float>(SIDE - y) - 0.5f) / CELL};
      if (cells.Contains(at) && (picture.GetPixel(x, y) >> 24) != 0) return true;
    }
  }
  return false;
}

TEST(TableauTest, AFigureStandsWhereItIsPlaced) {
  TestApp test;
  Cast cast;
  Tableau left(cast, SIDE, SIDE, CELL);
  left.Enemy(ENEMY_TYPE::INFANTRY, {1, 0.5f});
  const auto picture = left.Paint();
  EXPECT_TRUE(ShowsIn(*picture, {0.7f, 0.5f, 0.6f, 1.0f}));  // its body, above its feet
  EXPECT_FALSE(ShowsIn(*picture, {2, 0, 2, 4}));             // nothing to the right
  EXPECT_FALSE(ShowsIn(*picture, {0, 2, 4, 2}));             // nor above it
}

// A plant stands alone in its pot: the count of its shots, which the battle shows under the pot,
// is nowhere in a picture.
TEST(TableauTest, APlantShowsNoCountOfItsShots) {
  TestApp test;
  Cast cast;
  for (const PLANT_TYPE type : PlantTemplates::Kinds()) {
    if (type == PLANT_TYPE::EGGPLANT) continue;  // a captive, which counts no shots
    SCOPED_TRACE(EnumName(type));
    Tableau tableau(cast, SIDE, SIDE, CELL);
    tableau.Plant(type, {2, 2});
    const auto picture = tableau.Paint();
    // Where the first shot's icon would stand, as the plant is posed.
    const engine::Transform* shot = Cast::Part(cast.Plant(type), "Bullet");
    ASSERT_NE(shot, nullptr);
    const engine::Vector3 at = shot->position();
    constexpr float ICON = 0.08f;  // cells to each side of the icon's middle
    EXPECT_FALSE(ShowsIn(*picture, {at.x - ICON, at.y - ICON, 2 * ICON, 2 * ICON}));
  }
}

// The pictures are the same whatever screen the game runs on and whenever they are painted:
// a cast measures the board as on the screen they are made for, gives the screen's metrics back,
// and draws nothing from the game's random numbers.
TEST(TableauTest, PaintingLeavesTheBattlesStateAsItWas) {
  TestApp test;
  const auto screen = ScreenMetrics::Compute(1920, 1080);
  ASSERT_TRUE(screen);
  CONST::SetBoardMetrics(*screen);
  engine::Random::InitState(7);
  const float expected = engine::Random::value();
  engine::Random::InitState(7);
  {
    Cast cast;
    EXPECT_NE(CONST::CELL_SIZE.x, screen->cellSize.x);
    Tableau tableau(cast, SIDE, SIDE, CELL);
    tableau.Backdrop(0);
    tableau.Plant(PLANT_TYPE::SUNFLOWER_AG, {0.5f, 2});
    tableau.Enemy(ENEMY_TYPE::STURDY_FELLOW, {2, 3});
    tableau.Bed({1, 0.5f});
    tableau.Draw(cast.Frog(), {.at = {3, 0.5f}});
    EXPECT_NE(tableau.Paint(), nullptr);
  }
  EXPECT_EQ(engine::Random::value(), expected);
  EXPECT_EQ(CONST::CELL_SIZE.x, screen->cellSize.x);
  EXPECT_EQ(CONST::CHARACTER_SIZE_MULTIPLIER, screen->characterSizeMultiplier);
}

// The names of the templates a cast has built so far, which it hangs under one holder.
std::set<std::string> Built(const engine::GameObject& figure) {
  std::set<std::string> names;
  for (const engine::Transform* built : figure.transform()->parent()->children())
    names.insert(built->gameObject()->name);
  return names;
}

// A picture of one boss builds that boss alone, not every template of the battle with it, and a
// bed builds no boss: the templates of one family are built when a figure first needs them.
TEST(TableauTest, ACastBuildsOnlyTheTemplatesItsFiguresShow) {
  TestApp test;
  Cast cast;
  const std::set<std::string> king = Built(cast.King());
  EXPECT_TRUE(king.contains(cast.King().name));
  for (const char* other : {"BossCaptain", "BossCage", "BombParachute", "BoxParachute"})
    EXPECT_FALSE(king.contains(other)) << other;
  const std::set<std::string> bed = Built(cast.Bed());
  EXPECT_FALSE(bed.contains("BossCaptain"));
  EXPECT_FALSE(bed.contains("BombParachute"));
  EXPECT_TRUE(Built(cast.Cage()).contains("BossCage"));
}

// A canvas kept for many pictures draws each as a canvas of its own would, whatever it drew
// before, and takes the size of the picture it draws.
TEST(TableauTest, APictureDrawnOnAKeptCanvasIsTheOneANewCanvasDraws) {
  TestApp test;
  Cast cast;
  engine::SoftwareCanvas kept(SIDE / 2, SIDE / 2);
  Tableau first(cast, SIDE, SIDE, CELL);
  first.Backdrop(1);
  first.Enemy(ENEMY_TYPE::INFANTRY, {1, 0.5f});
  EXPECT_EQ(first.Paint(kept)->pixels(), first.Paint()->pixels());
  Tableau second(cast, SIDE, SIDE, CELL);
  second.Plant(PLANT_TYPE::PEAS, {2, 1});
  second.Draw(cast.Frog(), {.at = {3, 0.5f}});
  const auto drawn = second.Paint(kept);
  EXPECT_EQ(drawn->width(), SIDE);
  EXPECT_EQ(drawn->pixels(), second.Paint()->pixels());
}

}  // namespace
}  // namespace rootmire::test
