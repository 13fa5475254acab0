#include "assets/ShopArt.h"

#include <array>
#include <cmath>
#include <string>
#include <vector>

#include "assets/MenuPaint.h"
#include "assets/Painter.h"
#include "data/ACHIEVEMENT.h"
#include "engine/Render.h"
#include "engine/uikit/Sprite.h"

namespace rootmire {

namespace {

using engine::Color;
using engine::Vector2;
using namespace Painter::Shapes;
using namespace MenuPaint;

// Pictures are drawn on a grid of DESIGN pixels and painted at SIZE: about the size they are shown.
constexpr float DESIGN = 128;
constexpr int SIZE = 96;
constexpr Vector2 MID{64, 64};
constexpr int ROW_SIZE = 96;
constexpr float ROW_BORDER = 30;
constexpr int BAR_WIDTH = 96;
constexpr int BAR_HEIGHT = 40;
constexpr float BAR_BORDER = 18;
constexpr int BANNER_WIDTH = 256;
constexpr int BANNER_HEIGHT = 96;
constexpr int BANNER_SCALE = 2;  // painted at half the grid: a soft ribbon needs no more
constexpr float TWO_PI = 2 * engine::Mathf::PI;

constexpr Color LEAF = Color::Hex(0x4E8A2F);
constexpr Color DARK = Color::Hex(0x2F2F36);
constexpr Color RED = Color::Hex(0xD93A2B);

// A square picture drawn on the design grid.
std::shared_ptr<engine::ui::Sprite> Picture(const std::string& name, const Layers& layers) {
  const float scale = DESIGN / static_cast<float>(SIZE);
  return SpriteOf(
      Painted(name, SIZE, SIZE, [&](Vector2 p, float v) { return Composite(layers, p * scale, v); }), 0);
}

// A picture painted at width x height, drawn on a grid scale times finer; sliced with border
// pixels on each side when border > 0.
std::shared_ptr<engine::ui::Sprite> Picture(const std::string& name, const Layers& layers, int width,
                                            int height, float border, float scale = 1) {
  return SpriteOf(
      Painted(name, width, height, [&](Vector2 p, float v) { return Composite(layers, p * scale, v); }),
      border);
}

void AddCoin(Layers& layers, Vector2 at, float r) {
  layers.push_back({Circle(at, r), GOLD});
  layers.push_back({Ring(at, r * 0.66f, r * 0.12f), DARK_GOLD, FILL::PLAIN});
}

// ---- plants ----

Layers Sunflower() {
  Layers layers{{Segment({64, 10}, {64, 60}, 12), LEAF, FILL::FLAT}};
  std::vector<Shape> petals;
  for (int k = 0; k < 12; ++k) {
    const float a = TWO_PI * static_cast<float>(k) / 12;
    petals.push_back(Circle(Vector2{64, 74} + Vector2{std::cos(a), std::sin(a)} * 30, 14));
  }
  layers.push_back({Union(std::move(petals)), Color::Hex(0xF7C21B), FILL::FLAT});
  layers.push_back({Circle({64, 74}, 22), Color::Hex(0x6B3F1D)});
  return layers;
}

Layers Tomato() {
  return {{Circle({64, 56}, 42), RED},
          {Polygon({{40, 96}, {64, 84}, {88, 96}, {64, 108}}), LEAF, FILL::FLAT}};
}

Layers Pumpkin() {
  Layers layers{{Segment({64, 90}, {74, 114}, 10), LEAF, FILL::FLAT}};
  for (const float x : {40.0f, 88.0f, 64.0f})
    layers.push_back({RoundBox({x, 58}, {x == 64 ? 26.0f : 22.0f, 36}, 22), Color::Hex(0xE8782A)});
  return layers;
}

Layers Peas() {
  Layers layers{{RoundBox({64, 60}, {54, 26}, 26), Color::Hex(0x5FA83A)}};
  for (const float x : {36.0f, 64.0f, 92.0f}) layers.push_back({Circle({x, 62}, 14), Color::Hex(0xA8DB6E)});
  return layers;
}

Layers Cucumber() {
  return {{RoundBox({64, 62}, {24, 54}, 24), Color::Hex(0x3E7F34)},
          {Union({Circle({56, 40}, 4), Circle({72, 60}, 4), Circle({56, 80}, 4), Circle({70, 96}, 4)}),
           Color::Hex(0x9BD46A), FILL::FLAT}};
}

Layers Corn() {
  Layers layers{{Union({Polygon({{30, 20}, {50, 20}, {60, 90}}), Polygon({{98, 20}, {78, 20}, {68, 90}})}),
                 LEAF, FILL::FLAT},
                {RoundBox({64, 66}, {20, 48}, 20), Color::Hex(0xF2C94C)}};
  std::vector<Shape> kernels;
  for (int row = 0; row < 6; ++row) {
    const float y = 34 + 13 * static_cast<float>(row);
    kernels.push_back(Circle({56, y}, 3));
    kernels.push_back(Circle({72, y}, 3));
  }
  layers.push_back({Union(std::move(kernels)), Color::Hex(0xE0A92A), FILL::FLAT});
  return layers;
}

Layers Pepper() {
  // A pod thinning from the stem to its curled tip.
  std::vector<Shape> pod;
  for (int k = 0; k <= 8; ++k) {
    const float t = static_cast<float>(k) / 8;
    pod.push_back(Circle({44 + 56 * t, 92 - 70 * t * t}, 20 - 13 * t));
  }
  return {{Segment({44, 100}, {56, 112}, 10), LEAF, FILL::FLAT}, {Union(std::move(pod)), RED}};
}

Layers Sack() {
  return {{Union({RoundBox({64, 50}, {42, 40}, 22), Polygon({{44, 88}, {84, 88}, {96, 112}, {32, 112}})}),
           Color::Hex(0xB98A55)},
          {RoundBox({64, 90}, {24, 5}, 4), WOOD, FILL::FLAT},
          {Intersect(Circle({54, 54}, 22), Circle({74, 54}, 22)), Color::Hex(0x6DBE45), FILL::FLAT}};
}

Layers Gem() {
  return {{Polygon({{64, 12}, {112, 74}, {88, 108}, {40, 108}, {16, 74}}), Color::Hex(0x8E5BD8)},
          {Polygon({{46, 98}, {64, 98}, {52, 76}}), Color::Hex(0xC9A8F5), FILL::FLAT}};
}

// ---- rank art ----

constexpr std::array<Color, ShopArt::RANK_COUNT> RANK_COLOURS = {Color::Hex(0x8CC66A), Color::Hex(0xC9D2DA),
                                                                 Color::Hex(0xF2C94C)};

Layers RankBack(int level) {
  return {{Circle({64, 60}, 62), Painter::WithAlpha(OUTLINE, 0.5f), FILL::PLAIN},
          {Circle(MID, 58), RANK_COLOURS[static_cast<std::size_t>(level)]},
          {Ring(MID, 50, 3), WHITE, FILL::PLAIN}};
}

// level + 1 gold chevrons at the foot of the picture.
Layers RankFront(int level) {
  std::vector<Shape> chevrons;
  for (int k = 0; k <= level; ++k) {
    const float y = 10 + 12 * static_cast<float>(k);
    chevrons.push_back(Union({Segment({46, y + 10}, {64, y}, 8), Segment({64, y}, {82, y + 10}, 8)}));
  }
  return {{Union(std::move(chevrons)), GOLD}};
}

// ---- power-ups ----

Layers Bomb() {
  return {{Polygon({{54, 96}, {74, 96}, {84, 116}, {44, 116}}), DARK, FILL::FLAT},
          {Circle({64, 58}, 42), DARK},
          {Circle({64, 24}, 8), Color::Hex(0xF28C28), FILL::FLAT},
          {Circle({48, 74}, 8), WHITE, FILL::FLAT}};
}

Layers Shield() {
  const Shape outline = Union({Polygon({{20, 112}, {108, 112}, {108, 64}, {20, 64}}), Circle({64, 64}, 44)});
  const Shape star = Polygon({{64, 100}, {88, 88}, {64, 30}, {40, 88}});
  return {{outline, Color::Hex(0x3F86B8)},
          {[star](Vector2 p) { return star(p) + 12; }, WHITE, FILL::PICTOGRAM}};
}

Layers FirstAid() {
  return {{RoundBox({64, 58}, {50, 42}, 12), WHITE},
          {Ring({64, 104}, 12, 6), WOOD, FILL::FLAT},
          {Union({RoundBox({64, 58}, {10, 28}, 3), RoundBox({64, 58}, {28, 10}, 3)}), RED, FILL::FLAT}};
}

Layers Pack() {
  return {{RoundBox({64, 50}, {46, 36}, 6), Color::Hex(0xC8553A)},
          {Union({RoundBox({64, 50}, {8, 36}, 0), RoundBox({64, 92}, {50, 8}, 3)}), GOLD, FILL::FLAT},
          {Union({Ring({48, 108}, 10, 7), Ring({80, 108}, 10, 7)}), GOLD, FILL::FLAT}};
}

// ---- coins and medals ----

// Coins of each pile: the piles grow with the packs.
constexpr std::array<int, ShopArt::COIN_PACK_COUNT> PILE_COINS = {2, 3, 5, 7, 9};

// Rows of four, three, two and one coin from the bottom up.
Layers Pile(int coins) {
  Layers layers;
  int placed = 0;
  for (int row = 0, rowSize = 4; placed < coins; ++row, rowSize = std::max(rowSize - 1, 1)) {
    const int inRow = std::min(rowSize, coins - placed);
    for (int k = 0; k < inRow; ++k) {
      const float x = 64 + (static_cast<float>(k) - static_cast<float>(inRow - 1) / 2) * 26;
      AddCoin(layers, {x, 30 + 26 * static_cast<float>(row)}, 22);
    }
    placed += inRow;
  }
  return layers;
}

Layers DoubleCoins() {
  Layers layers;
  AddCoin(layers, {48, 56}, 34);
  AddCoin(layers, {80, 72}, 34);
  layers.push_back({Union({Polygon({{96, 116}, {122, 88}, {70, 88}}), RoundBox({96, 74}, {12, 16}, 0)}),
                    Color::Hex(0x5FA83A), FILL::FLAT});
  return layers;
}

Layers Medals(int count) {
  Layers layers;
  for (int k = 0; k < count; ++k) {
    const Vector2 at{64 + (static_cast<float>(k) - static_cast<float>(count - 1) / 2) * 30,
                     40 + 6 * static_cast<float>(k % 2)};
    layers.push_back(
        {Polygon({at + Vector2{-14, 52}, at + Vector2{-2, 52}, at + Vector2{6, 10}, at + Vector2{-6, 10}}),
         Color::Hex(0x3F86B8), FILL::FLAT});
    layers.push_back(
        {Polygon({at + Vector2{14, 52}, at + Vector2{2, 52}, at + Vector2{-6, 10}, at + Vector2{6, 10}}),
         Color::Hex(0xC8553A), FILL::FLAT});
    layers.push_back({Circle(at, 24), GOLD});
    layers.push_back({Ring(at, 15, 4), DARK_GOLD, FILL::PLAIN});
  }
  return layers;
}

// ---- tabs and marks ----

Shape TabShape(ShopArt::TAB tab) {
  using TAB = ShopArt::TAB;
  switch (tab) {
    case TAB::PLANTS:
      return Union({Segment({64, 20}, {64, 70}, 12), Intersect(Circle({40, 70}, 34), Circle({74, 100}, 34)),
                    Intersect(Circle({88, 64}, 30), Circle({58, 92}, 30))});
    case TAB::POWERUPS:  // a bolt: two wedges
      return Union({Polygon({{76, 120}, {32, 56}, {70, 56}}), Polygon({{52, 8}, {96, 72}, {58, 72}})});
    case TAB::COINS:
      return Subtract(Circle(MID, 46), Ring(MID, 28, 8));
    case TAB::MEDALS:
      return Union({Subtract(Circle({64, 50}, 34), Circle({64, 50}, 16)),
                    Polygon({{40, 118}, {58, 118}, {68, 80}, {52, 80}}),
                    Polygon({{88, 118}, {70, 118}, {60, 80}, {76, 80}})});
    case TAB::FREE_COINS:
      return Union({Subtract(RoundBox({64, 50}, {36, 28}, 4), RoundBox({64, 50}, {5, 40}, 0)),
                    RoundBox({64, 84}, {42, 8}, 3), Ring({52, 102}, 9, 6), Ring({76, 102}, 9, 6)});
    case TAB::SALES:
      return Union({Ring({42, 90}, 14, 10), Ring({86, 38}, 14, 10), Segment({32, 24}, {96, 104}, 12)});
    case TAB::COUNT:
      break;
  }
  return [](Vector2) { return 1e9f; };
}

Layers MarkLayers(ShopArt::MARK mark) {
  using MARK = ShopArt::MARK;
  const Color stamp = Color::Hex(0xC8553A, 0.85f);
  switch (mark) {
    case MARK::FOLDED:
    case MARK::UNFOLDED: {
      // A round wooden button with an arrow down (to unfold) or up (to fold).
      const float tip = mark == MARK::FOLDED ? 44 : 84, ends = mark == MARK::FOLDED ? 78 : 50;
      return {{Circle(MID, 58), Color::Hex(0xA8733F)},
              {Union({Segment({36, ends}, {64, tip}, 16), Segment({64, tip}, {92, ends}, 16)}), WHITE,
               FILL::PICTOGRAM}};
    }
    case MARK::SOLD_OUT:
      return {{Union({Ring(MID, 52, 10), Ring(MID, 38, 4)}), stamp, FILL::PLAIN}};
    case MARK::DONE:
      return {{Circle(MID, 56), Color::Hex(0x5FA83A)},
              {Union({Segment({34, 66}, {56, 44}, 16), Segment({56, 44}, {96, 88}, 16)}), WHITE,
               FILL::PICTOGRAM}};
    case MARK::POINTER:
      return {{Union({RoundBox({64, 94}, {16, 30}, 4), Polygon({{108, 64}, {64, 8}, {20, 64}})}),
               Color::Hex(0xC8553A)}};
    case MARK::CLOCK:
      return {{Circle(MID, 54), WHITE},
              {Union({Ring(MID, 50, 6), Segment(MID, {64, 98}, 8), Segment(MID, {90, 64}, 8)}),
               Color::Hex(0x4A2E14), FILL::PLAIN}};
    case MARK::COUNT:
      break;
  }
  return {};
}

// ---- rows, bars, banners ----

Layers RowBack(bool open) {
  const Vector2 c{ROW_SIZE / 2.0f, ROW_SIZE / 2.0f};
  return {{RoundBox(c, {46, 46}, 22), open ? Color::Hex(0xA8733F) : Color::Hex(0x8C8478)},
          {RoundBox(c, {39, 39}, 16), open ? PAPER : Color::Hex(0xE2DCCF), FILL::PLAIN}};
}

constexpr std::array<Color, 5> BANNER_COLOURS = {Color::Hex(0x5FA83A), Color::Hex(0x3F86B8),
                                                 Color::Hex(0x8E5BD8), Color::Hex(0xE0A22A),
                                                 Color::Hex(0xC8553A)};

Layers Banner(int kind) {
  const Color fill = BANNER_COLOURS[static_cast<std::size_t>(kind)];
  return {{Union({Polygon({{0, 20}, {40, 20}, {40, 70}, {0, 70}, {16, 45}}),
                  Polygon({{256, 20}, {216, 20}, {216, 70}, {256, 70}, {240, 45}})}),
           Painter::Shade(fill, 0.7f), FILL::FLAT},
          {RoundBox({128, 52}, {100, 34}, 8), fill}};
}

// ---- achievements ----

constexpr std::array<Color, 8> BADGE_COLOURS = {
    Color::Hex(0xC8553A), Color::Hex(0x3F86B8), Color::Hex(0x5FA83A), Color::Hex(0x8E5BD8),
    Color::Hex(0xE0A22A), Color::Hex(0x2E9C9C), Color::Hex(0xA8733F), Color::Hex(0xD9578E)};

Shape Emblem(int kind) {
  switch (kind) {
    case 0:  // a crown
      return Union({RoundBox({64, 48}, {36, 12}, 3), Polygon({{28, 56}, {52, 56}, {26, 94}}),
                    Polygon({{50, 56}, {78, 56}, {64, 100}}), Polygon({{76, 56}, {100, 56}, {102, 94}})});
    case 1:  // a bolt
      return Union({Polygon({{74, 108}, {38, 58}, {68, 58}}), Polygon({{54, 18}, {90, 70}, {60, 70}})});
    case 2:  // a leaf
      return Intersect(Circle({44, 54}, 46), Circle({84, 74}, 46));
    default:  // a shield
      return Union({RoundBox({64, 78}, {30, 22}, 4), Circle({64, 60}, 30)});
  }
}

Layers Badge(int achievement) {
  const auto colours = static_cast<int>(BADGE_COLOURS.size());
  return {{Circle(MID, 60), GOLD},
          {Circle(MID, 50), BADGE_COLOURS[static_cast<std::size_t>(achievement % colours)]},
          {Emblem(achievement / colours), WHITE, FILL::PICTOGRAM}};
}

template <std::size_t N>
Parts::Sprites Listed(std::array<std::shared_ptr<engine::ui::Sprite>, N>& cache,
                      const std::function<std::shared_ptr<engine::ui::Sprite>(int)>& make) {
  for (std::size_t i = 0; i < N; ++i) Cached(cache, i, [&] { return make(static_cast<int>(i)); });
  return {cache.begin(), cache.end()};
}

}  // namespace

MenuPaint::Layers ShopArt::PlantLayers(int index) {
  static const std::array<Layers (*)(), PLANT_COUNT + 2> PAINTERS = {
      Sunflower, Tomato, Pumpkin, Peas, Cucumber, Corn, Pepper, Sack, Gem};
  if (index < 0 || index >= static_cast<int>(PAINTERS.size())) return {};
  return PAINTERS[static_cast<std::size_t>(index)]();
}

Parts::Sprites ShopArt::PlantIcons() {
  static std::array<std::shared_ptr<engine::ui::Sprite>, PLANT_COUNT + 2> cache;
  return Listed(cache, [](int i) { return Picture("shop_plant_" + std::to_string(i), PlantLayers(i)); });
}

Parts::Sprites ShopArt::RankBacks() {
  static std::array<std::shared_ptr<engine::ui::Sprite>, RANK_COUNT> cache;
  return Listed(
      cache, [](int level) { return Picture("shop_rank_back_" + std::to_string(level), RankBack(level)); });
}

Parts::Sprites ShopArt::RankFronts() {
  static std::array<std::shared_ptr<engine::ui::Sprite>, RANK_COUNT> cache;
  return Listed(
      cache, [](int level) { return Picture("shop_rank_front_" + std::to_string(level), RankFront(level)); });
}

MenuPaint::Layers ShopArt::PowerupLayers(int id) {
  static const std::array<Layers (*)(), POWERUP_COUNT> PAINTERS = {Bomb, Shield, FirstAid};
  if (id < 0 || id >= POWERUP_COUNT) return {};
  return PAINTERS[static_cast<std::size_t>(id)]();
}

Parts::Sprites ShopArt::Powerups() {
  static std::array<std::shared_ptr<engine::ui::Sprite>, POWERUP_COUNT> cache;
  return Listed(cache,
                [](int id) { return Picture("shop_powerup_" + std::to_string(id), PowerupLayers(id)); });
}

std::shared_ptr<engine::ui::Sprite> ShopArt::PowerupPack() {
  static std::array<std::shared_ptr<engine::ui::Sprite>, 1> cache;
  return Cached(cache, 0, [] { return Picture("shop_powerup_pack", Pack()); });
}

Parts::Sprites ShopArt::CoinPiles() {
  static std::array<std::shared_ptr<engine::ui::Sprite>, COIN_PACK_COUNT + 1> cache;
  return Listed(cache, [](int k) {
    if (k == COIN_PACK_COUNT) return Picture("shop_coins_double", DoubleCoins());
    return Picture("shop_coins_" + std::to_string(k), Pile(PILE_COINS[static_cast<std::size_t>(k)]));
  });
}

Parts::Sprites ShopArt::MedalPacks() {
  static std::array<std::shared_ptr<engine::ui::Sprite>, MEDAL_PACK_COUNT> cache;
  return Listed(cache, [](int k) { return Picture("shop_medals_" + std::to_string(k), Medals(k + 1)); });
}

std::shared_ptr<engine::ui::Sprite> ShopArt::Tab(TAB tab) {
  static std::array<std::shared_ptr<engine::ui::Sprite>, static_cast<std::size_t>(TAB::COUNT)> cache;
  return Cached(cache, tab, [tab] {
    return Picture("shop_tab_" + std::to_string(static_cast<int>(tab)),
                   {{TabShape(tab), WHITE, FILL::PICTOGRAM}});
  });
}

std::shared_ptr<engine::ui::Sprite> ShopArt::Mark(MARK mark) {
  static std::array<std::shared_ptr<engine::ui::Sprite>, static_cast<std::size_t>(MARK::COUNT)> cache;
  return Cached(cache, mark, [mark] {
    return Picture("shop_mark_" + std::to_string(static_cast<int>(mark)), MarkLayers(mark));
  });
}

Parts::Sprites ShopArt::RowBacks() {
  static std::array<std::shared_ptr<engine::ui::Sprite>, 2> cache;
  return Listed(cache, [](int locked) {
    return Picture("shop_row_" + std::to_string(locked), RowBack(locked == 0), ROW_SIZE, ROW_SIZE,
                   ROW_BORDER);
  });
}

std::shared_ptr<engine::ui::Sprite> ShopArt::Bar() {
  static std::array<std::shared_ptr<engine::ui::Sprite>, 1> cache;
  return Cached(cache, 0, [] {
    return Picture("shop_bar",
                   {{RoundBox({BAR_WIDTH / 2.0f, BAR_HEIGHT / 2.0f}, {46, 18}, 16), WHITE, FILL::PLAIN}},
                   BAR_WIDTH, BAR_HEIGHT, BAR_BORDER);
  });
}

Parts::Sprites ShopArt::Banners() {
  static std::array<std::shared_ptr<engine::ui::Sprite>, 5> cache;
  return Listed(cache, [](int kind) {
    return Picture("shop_banner_" + std::to_string(kind), Banner(kind), BANNER_WIDTH / BANNER_SCALE,
                   BANNER_HEIGHT / BANNER_SCALE, 0, BANNER_SCALE);
  });
}

Parts::Sprites ShopArt::Achievements() {
  static std::array<std::shared_ptr<engine::ui::Sprite>, ACHIEVEMENT_COUNT> cache;
  return Listed(cache, [](int a) { return Picture("achievement_" + std::to_string(a), Badge(a)); });
}

}  // namespace rootmire
