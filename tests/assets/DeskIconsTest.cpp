#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <memory>
#include <set>
#include <string>
#include <vector>

#include "assets/DeskIcons.h"
#include "content/Briefing.h"
#include "engine/Render.h"
#include "support/TestApp.h"

namespace rootmire::test {
namespace {

class DeskIconsTest : public ::testing::Test {
 protected:
  DeskIconsTest() { DeskIcons::Register(); }

  TestApp test;
};

// The share of an icon's pixels that show something.
float Covered(const engine::Texture& icon) {
  int shown = 0;
  for (const std::uint32_t pixel : icon.pixels()) shown += (pixel >> 24) > 0 ? 1 : 0;
  return static_cast<float>(shown) / static_cast<float>(icon.pixels().size());
}

// The mean difference of two icons, per channel and pixel, 0 to 255, what shows weighted by its
// cover.
float Difference(const engine::Texture& a, const engine::Texture& b) {
  double sum = 0;
  for (std::size_t i = 0; i < a.pixels().size(); i += 3) {
    const engine::Color p = engine::Texture::UnpackColor(a.pixels()[i]);
    const engine::Color q = engine::Texture::UnpackColor(b.pixels()[i]);
    sum += std::fabs(p.r * p.a - q.r * q.a) + std::fabs(p.g * p.a - q.g * q.a) +
           std::fabs(p.b * p.a - q.b * q.a);
  }
  return static_cast<float>(sum / (3.0 * static_cast<double>(a.pixels().size() / 3)) * 255.0);
}

// Every desk object's icon is painted under its resource path and named after it: figures that
// fill a part of its square on a clear ground and are drawn in many colours, as the battle's
// figures are and a flat mark is not, and no two icons are one picture (kinds that look alike in
// battle, the two gravediggers, look alike here too, but never the same).
TEST_F(DeskIconsTest, EveryDeskObjectHasAPaintedIconOfItsOwn) {
  std::vector<std::shared_ptr<engine::Texture>> icons;
  for (int desk = 0; desk < DESK_OBJECT_COUNT; ++desk) {
    const std::string& name = Briefing::TEXTURE_NAMES()[static_cast<std::size_t>(desk)];
    SCOPED_TRACE(name);
    const std::shared_ptr<engine::Texture> icon = engine::Texture::Load(Briefing::IconPath(desk));
    ASSERT_NE(icon, nullptr);
    EXPECT_EQ(icon->name(), name);
    EXPECT_EQ(icon->width(), DeskIcons::PIXELS);
    EXPECT_EQ(icon->height(), DeskIcons::PIXELS);
    constexpr float FILLED = 0.12f, GROUND = 0.9f;
    EXPECT_GT(Covered(*icon), FILLED);
    EXPECT_LT(Covered(*icon), GROUND);
    std::set<std::uint32_t> colours(icon->pixels().begin(), icon->pixels().end());
    constexpr std::size_t MANY = 300;
    EXPECT_GE(colours.size(), MANY);
    icons.push_back(icon);
  }
  constexpr float UNLIKE = 2.5f;
  for (std::size_t a = 0; a < icons.size(); ++a) {
    for (std::size_t b = a + 1; b < icons.size(); ++b)
      EXPECT_GT(Difference(*icons[a], *icons[b]), UNLIKE) << icons[a]->name() << " and " << icons[b]->name();
  }
}

// Every icon is framed to what it shows: its longer side fills the square within the margin, and
// it stands in the middle.
TEST_F(DeskIconsTest, EveryIconFillsItsSquareWithinTheMarginAndStandsInItsMiddle) {
  constexpr int SHOWN_ALPHA = 26;  // a tenth of full cover
  constexpr float MARGIN = 0.06f;
  constexpr float SLACK = 3;  // pixels: the edge of what shows, averaged down, shifts a little
  for (int desk = 0; desk < DESK_OBJECT_COUNT; ++desk) {
    const std::shared_ptr<engine::Texture> icon = engine::Texture::Load(Briefing::IconPath(desk));
    ASSERT_NE(icon, nullptr);
    SCOPED_TRACE(icon->name());
    int x0 = icon->width(), y0 = icon->height(), x1 = -1, y1 = -1;
    for (int y = 0; y < icon->height(); ++y) {
      for (int x = 0; x < icon->width(); ++x) {
        if (static_cast<int>(icon->GetPixel(x, y) >> 24) < SHOWN_ALPHA) continue;
        x0 = std::min(x0, x), x1 = std::max(x1, x), y0 = std::min(y0, y), y1 = std::max(y1, y);
      }
    }
    const float side = static_cast<float>(DeskIcons::PIXELS);
    const auto longer = static_cast<float>(std::max(x1 - x0 + 1, y1 - y0 + 1));
    EXPECT_NEAR(longer, side * (1 - 2 * MARGIN), SLACK);
    EXPECT_NEAR(static_cast<float>(x0 + x1 + 1) / 2, side / 2, SLACK);
    EXPECT_NEAR(static_cast<float>(y0 + y1 + 1) / 2, side / 2, SLACK);
  }
}

TEST_F(DeskIconsTest, NoIconIsPaintedOutsideTheDeskObjects) {
  EXPECT_EQ(DeskIcons::Paint(DESK_OBJECT::NO), nullptr);
  EXPECT_EQ(DeskIcons::Paint(DESK_OBJECT::ALL), nullptr);
}

}  // namespace
}  // namespace rootmire::test
