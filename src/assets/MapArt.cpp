#include "assets/MapArt.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <cstdint>
#include <functional>
#include <string>
#include <vector>

#include "assets/DeskIcons.h"
#include "assets/MapPath.h"
#include "assets/MenuPaint.h"
#include "assets/Painter.h"
#include "data/LevelInPlay.h"
#include "engine/Render.h"
#include "engine/uikit/Sprite.h"
#include "ui/map/LocationMapNew.h"

namespace rootmire {

namespace {

using engine::Color;
using engine::Vector2;
using MenuPaint::GOLD;
using MenuPaint::WHITE;
using Painter::Region;

constexpr float PI = engine::Mathf::PI;
constexpr Color INK = Color::Hex(0x2E1E0E);
constexpr Color DARK = Color::Hex(0x101A14);

// --- Shapes as signed distances in pixels (negative inside) ------------------------------------

using namespace Painter::Shapes;

Shape Ellipse(Vector2 c, Vector2 r) {
  return [=](Vector2 p) {
    const Vector2 q{(p.x - c.x) / r.x, (p.y - c.y) / r.y};
    return (Length(q) - 1) * std::min(r.x, r.y);
  };
}

Shape Box(Vector2 c, Vector2 half) {
  return RoundBox(c, half, 0);
}

// A five-pointed star, points up.
Shape StarShape(Vector2 c, float outer, float inner) {
  return [=](Vector2 p) {
    const Vector2 d = p - c;
    const float sector = 2 * PI / 5;
    float a = std::atan2(d.x, d.y);  // 0 points up
    a = std::fabs(std::fmod(a + 2 * PI + sector / 2, sector) - sector / 2) / (sector / 2);
    return Length(d) - (outer + (inner - outer) * a);
  };
}

using MenuPaint::Blob;
using MenuPaint::Painted;
using MenuPaint::PlantHead;

// Painted once per run, when first asked for.
template <std::size_t N, class Paint>
std::shared_ptr<engine::ui::Sprite> Once(std::array<std::shared_ptr<engine::ui::Sprite>, N>& cache, int key,
                                         Paint paint) {
  return MenuPaint::Cached(cache, key, [&paint] { return MenuPaint::SpriteOf(paint(), 0); });
}

// A face: two eyes and a smile, around c, for the figures.
Color Face(Color c, Vector2 p, Vector2 at, float size) {
  if (Length(p - at) > size) return c;
  for (float side : {-1.0f, 1.0f}) {
    c = Blob(c, WHITE, Circle(at + Vector2{side * size * 0.35f, size * 0.2f}, size * 0.2f)(p));
    c = Blob(c, INK, Circle(at + Vector2{side * size * 0.32f, size * 0.17f}, size * 0.09f)(p));
  }
  return Blob(c, INK,
              Segment(at + Vector2{-size * 0.25f, -size * 0.3f}, at + Vector2{size * 0.25f, -size * 0.3f},
                      size * 0.08f)(p));
}

// --- The map's pieces ----------------------------------------------------------------------

struct Ground {
  Color base;
  Color patch;
};

// clang-format off
constexpr Ground GROUNDS[] = {
    {Color::Hex(0x7DBF4E), Color::Hex(0x5E9E3A)},  // the valley's meadows
    {Color::Hex(0xD9B36C), Color::Hex(0xC09150)},  // the city's sand and cobbles
    {Color::Hex(0x74845E), Color::Hex(0x5A6A4A)},  // the town's graveyard moss
    {Color::Hex(0xA08263), Color::Hex(0x846649)},  // the mountains' rock
};
// clang-format on
constexpr Color ROAD = Color::Hex(0xEAD7A6);
constexpr Color ROAD_EDGE = Color::Hex(0x9C7B4C);
// Where the ground changes from one location to the next (map units), and how softly.
constexpr float BLEND = 0.3f;
constexpr float KING_GROUND = 23.35f;
constexpr float ROAD_WIDTH = 0.045f;
constexpr float EDGE_WIDTH = 0.062f;
// The path runs from the first level to the King's.
constexpr int LAST_ROAD_LEVEL = LevelInPlay::KING_LEVEL;
// The road is stamped as discs a third of its width apart.
constexpr float ROAD_STEP = ROAD_WIDTH / 3;
constexpr int DECORATIONS = 16;
constexpr int PIECE = MapArt::PIECE_PIXELS;

// The ground's look at map point x: its location's colours, blended across the borders.
Ground GroundAt(float x) {
  const auto mix = [](Ground a, Ground b, float t) {
    return Ground{Color::Lerp(a.base, b.base, t), Color::Lerp(a.patch, b.patch, t)};
  };
  const float borders[] = {MapPath::LocationStart(1), MapPath::LocationStart(2), KING_GROUND};
  Ground ground = GROUNDS[0];
  for (std::size_t k = 0; k < std::size(borders); ++k)
    ground = mix(ground, GROUNDS[k + 1], std::clamp((x - borders[k]) / BLEND + 0.5f, 0.0f, 1.0f));
  return ground;
}

int LocationAt(float x) {
  if (x >= KING_GROUND) return 3;
  return std::clamp(static_cast<int>(x / MapPath::LocationStart(1)), 0, 2);
}

// Points of the path that may touch piece i, in the piece's pixels.
std::vector<Vector2> RoadPoints(int piece) {
  std::vector<Vector2> points;
  const float scale = static_cast<float>(PIECE);
  for (int n = 0; n < LAST_ROAD_LEVEL; ++n) {
    // The path between two buttons is a little longer than the way between them.
    const float way = 1.5f * Length(MapPath::ButtonAt(n + 1) - MapPath::ButtonAt(n));
    const int samples = static_cast<int>(std::ceil(way / ROAD_STEP));
    for (int k = 0; k <= samples; ++k) {
      const Vector2 at = MapPath::PathAt(n, static_cast<float>(k) / static_cast<float>(samples));
      const Vector2 local{(at.x - static_cast<float>(piece)) * scale, at.y * scale};
      if (local.x > -EDGE_WIDTH * scale && local.x < scale * (1 + EDGE_WIDTH)) points.push_back(local);
    }
  }
  return points;
}

// Stamps a disc of colour on the texture, softly edged.
void Stamp(engine::Texture& texture, Vector2 at, float radius, Color fill) {
  const int x0 = static_cast<int>(std::floor(at.x - radius - 1));
  const int y0 = static_cast<int>(std::floor(static_cast<float>(PIECE) - at.y - radius - 1));
  const int side = static_cast<int>(std::ceil(2 * radius + 2));
  Painter::PaintOver(texture, {x0, y0, side, side}, [&](float, float, int px, int py) {
    const Vector2 p{static_cast<float>(px) + 0.5f, static_cast<float>(PIECE - py) - 0.5f};
    return Painter::WithAlpha(fill, Painter::Cover(Length(p - at) - radius));
  });
}

// A decoration of the location standing at `at` (pixels): a tree, a house, a grave or a rock.
void Decorate(engine::Texture& texture, int location, Vector2 at, float size) {
  const Region region{static_cast<int>(at.x - size),
                      static_cast<int>(static_cast<float>(PIECE) - at.y - 2 * size),
                      static_cast<int>(2 * size), static_cast<int>(2.4f * size)};
  Painter::PaintOver(texture, region, [&](float, float, int px, int py) {
    const Vector2 p{static_cast<float>(px) + 0.5f, static_cast<float>(PIECE - py) - 0.5f};
    Color c = Color::clear();
    c = Blob(c, Painter::WithAlpha(DARK, 0.25f), Ellipse(at, {size * 0.8f, size * 0.25f})(p));  // shadow
    switch (location) {
      case 0:
        c = Blob(c, Color::Hex(0x6B4423),
                 Box(at + Vector2{0, size * 0.35f}, {size * 0.12f, size * 0.35f})(p));
        c = Blob(c, Color::Hex(0x3F7F2E), Circle(at + Vector2{0, size * 1.05f}, size * 0.6f)(p));
        break;
      case 1:
        c = Blob(c, Color::Hex(0xF3E4C6),
                 Box(at + Vector2{0, size * 0.45f}, {size * 0.55f, size * 0.45f})(p));
        c = Blob(c, Color::Hex(0xC2452D), Box(at + Vector2{0, size * 1.05f}, {size * 0.68f, size * 0.2f})(p));
        c = Blob(c, Color::Hex(0x5A3A22),
                 Box(at + Vector2{0, size * 0.22f}, {size * 0.14f, size * 0.22f})(p));
        break;
      case 2:
        c = Blob(c, Color::Hex(0x9AA0A6),
                 Union({Box(at + Vector2{0, size * 0.45f}, {size * 0.32f, size * 0.45f}),
                        Circle(at + Vector2{0, size * 0.9f}, size * 0.32f)})(p));
        c = Blob(c, Color::Hex(0x6E747A), Box(at + Vector2{0, size * 0.75f}, {size * 0.2f, size * 0.05f})(p));
        break;
      default:
        c = Blob(c, Color::Hex(0x7A6A5C),
                 Ellipse(at + Vector2{0, size * 0.45f}, {size * 0.75f, size * 0.5f})(p));
        break;
    }
    return c;
  });
}

// A decoration of the map: where it stands in its own piece's pixels, its size and location.
struct Decoration {
  Vector2 at;
  float size;
  int location;
};

// The decorations that stand on piece: off the path, in the lower and upper bands.
std::vector<Decoration> DecorationsOf(int piece) {
  const float scale = static_cast<float>(PIECE);
  const std::vector<Vector2> road = RoadPoints(piece);
  std::vector<Decoration> decorations;
  for (int k = 0; k < DECORATIONS; ++k) {
    const Vector2 at{Painter::Noise(piece, k * 2) * scale,
                     (0.08f + 0.84f * Painter::Noise(piece, k * 2 + 1)) * scale};
    const float size = scale * (0.035f + 0.02f * Painter::Noise(k, piece));
    const bool onRoad = std::any_of(road.begin(), road.end(), [&](Vector2 r) {
      return Length(r - at) < size * 2.6f + EDGE_WIDTH * scale;
    });
    if (!onRoad) decorations.push_back({at, size, LocationAt(static_cast<float>(piece) + at.x / scale)});
  }
  return decorations;
}

std::shared_ptr<engine::Texture> PaintPiece(int piece) {
  auto texture = Painter::ClearTexture(LocationMapNew::PiecePath(piece), PIECE, PIECE);
  const float scale = static_cast<float>(PIECE);
  Painter::Paint(*texture, {0, 0, PIECE, PIECE}, [&](float u, float v, int px, int py) {
    const float x = static_cast<float>(piece) + u;
    const Ground ground = GroundAt(x);
    // Soft patches of the ground's darker colour, and a grain of noise.
    const float patches =
        0.5f + 0.25f * std::sin(x * 9.1f + v * 6.3f) + 0.25f * std::sin(x * 3.7f - v * 11.9f);
    const Color c = Color::Lerp(ground.base, ground.patch, std::clamp(patches - 0.35f, 0.0f, 1.0f));
    return Painter::Shade(c, 0.96f + 0.08f * Painter::Noise(px + piece * PIECE, py));
  });
  const std::vector<Vector2> road = RoadPoints(piece);
  for (const Vector2& at : road) Stamp(*texture, at, EDGE_WIDTH * scale / 2, ROAD_EDGE);
  for (const Vector2& at : road) Stamp(*texture, at, ROAD_WIDTH * scale / 2, ROAD);
  // A decoration near a seam reaches into the next piece, which paints its part too, in the same
  // order: the two halves meet without a cut.
  for (int owner = piece - 1; owner <= piece + 1; ++owner) {
    if (owner < 0 || owner >= MapArt::PIECE_COUNT) continue;
    const float shift = static_cast<float>((owner - piece) * PIECE);
    for (const Decoration& d : DecorationsOf(owner)) {
      const Vector2 at{d.at.x + shift, d.at.y};
      if (at.x + d.size > 0 && at.x - d.size < scale) Decorate(*texture, d.location, at, d.size);
    }
  }
  return texture;
}

// --- Figures -------------------------------------------------------------------------------

struct BossLook {
  Color body;
  Color hat;
};

// clang-format off
constexpr BossLook BOSS_LOOKS[] = {
    {Color::Hex(0x7F9A6A), Color::Hex(0x8B2E2E)},  // the Captain in his red cap
    {Color::Hex(0x6E5A8A), Color::Hex(0x1E1A2A)},  // Dracula's cape
    {Color::Hex(0x8A6A4A), Color::Hex(0x333333)},  // Grenadorn's cannon helmet
    {Color::Hex(0x6E8A3A), Color::Hex(0x4E6A2A)},  // Slurvane, all slime
    {Color::Hex(0x9A8A6A), GOLD},                   // the King's crown
};
constexpr Color LECTURER_COLOURS[] = {
    Color::Hex(0x79C24A),  // PEAS
    Color::Hex(0xD8402F),  // PEPPER
    Color::Hex(0xF2C12E),  // SUNLOWER, whose figure wears its battle head
    Color::Hex(0x4FA85A),  // FROG
    Color::Hex(0x6E3F8A),  // EGGPLANT
    Color::Hex(0xEE8A2A),  // CARROT
};
constexpr Color OFFER_COLOURS[] = {
    Color::Hex(0x5FA83A), Color::Hex(0x3F86B8), Color::Hex(0x7A4FA0), Color::Hex(0xE0762A), GOLD,
};
// clang-format on

}  // namespace

void MapArt::RegisterPictures() {
  for (int piece = 0; piece < PIECE_COUNT; ++piece)
    engine::Texture::RegisterPainter(LocationMapNew::PiecePath(piece), [piece] { return PaintPiece(piece); });
  DeskIcons::Register();
}

std::shared_ptr<engine::ui::Sprite> MapArt::LevelButton() {
  static std::array<std::shared_ptr<engine::ui::Sprite>, 1> cache;
  return Once(cache, 0, [] {
    const Vector2 c{64, 64};
    return Painted("map_level_button", 128, 128, [c](Vector2 p, float) {
      Color out = Blob(Color::clear(), Painter::WithAlpha(DARK, 0.35f), Circle(c - Vector2{0, 5}, 60)(p));
      out = Blob(out, Color::Hex(0x7A4A22), Circle(c, 58)(p));
      const float light = std::clamp((p.y - 20) / 100, 0.0f, 1.0f);
      return Blob(out, Color::Lerp(Color::Hex(0xA86A35), Color::Hex(0xD99A55), light),
                  Circle(c + Vector2{0, 2}, 48)(p));
    });
  });
}

std::shared_ptr<engine::ui::Sprite> MapArt::Star() {
  static std::array<std::shared_ptr<engine::ui::Sprite>, 1> cache;
  return Once(cache, 0, [] {
    const Shape star = StarShape({32, 30}, 30, 13);
    return Painted("map_star", 64, 64, [&star](Vector2 p, float) {
      return Blob(Blob(Color::clear(), Color::Hex(0xB07A12), star(p)), GOLD, star(p) + 4);
    });
  });
}

std::shared_ptr<engine::ui::Sprite> MapArt::StarFrame() {
  static std::array<std::shared_ptr<engine::ui::Sprite>, 1> cache;
  return Once(cache, 0, [] {
    const Shape star = StarShape({32, 30}, 30, 13);
    return Painted("map_star_frame", 64, 64, [&star](Vector2 p, float) {
      return Blob(Color::clear(), Painter::WithAlpha(DARK, 0.45f), star(p));
    });
  });
}

std::shared_ptr<engine::ui::Sprite> MapArt::Padlock() {
  static std::array<std::shared_ptr<engine::ui::Sprite>, 1> cache;
  return Once(cache, 0, [] {
    return Painted("map_padlock", 96, 96, [](Vector2 p, float) {
      Color out = Blob(Color::clear(), Color::Hex(0x5A5F66), [](Vector2 q) {
        return std::max(std::fabs(Length(q - Vector2{48, 56}) - 18) - 6, 50 - q.y);
      }(p));
      out = Blob(out, Color::Hex(0xD9A52A), Box({48, 34}, {28, 22})(p));
      return Blob(out, INK, Circle({48, 36}, 6)(p));
    });
  });
}

std::shared_ptr<engine::ui::Sprite> MapArt::Balloon() {
  static std::array<std::shared_ptr<engine::ui::Sprite>, 1> cache;
  return Once(cache, 0, [] {
    return Painted("map_balloon", 128, 176, [](Vector2 p, float) {
      Color out = Blob(Color::clear(), Color::Hex(0x7A5A3A), Segment({64, 70}, {64, 40}, 3)(p));
      out = Blob(out, Color::Hex(0x8B5A2B), Box({64, 28}, {22, 16})(p));  // the basket with the lock
      out = Blob(out, Color::Hex(0xC8453A), Ellipse({64, 122}, {52, 54})(p));
      return Blob(out, Color::Hex(0xE8735A), Ellipse({50, 136}, {14, 20})(p));  // its shine
    });
  });
}

// The flag that marks the next new thing: a pennant planted in the ground, its cloth waving from
// the pole and cut into two tails, so that it reads as a sign standing on the map and not as a
// control to press.
std::shared_ptr<engine::ui::Sprite> MapArt::Flag() {
  static std::array<std::shared_ptr<engine::ui::Sprite>, 1> cache;
  return Once(cache, 0, [] {
    constexpr float POLE_X = 12, CLOTH_LEFT = 16, CLOTH_RIGHT = 108, CLOTH_LOW = 60, CLOTH_HIGH = 142;
    constexpr float NOTCH = 14;                   // how deep the tails are cut
    constexpr float WAVE = 4, WAVES = 1.5f * PI;  // the ripple's height and its turns along the cloth
    return Painted("map_flag", 110, 150, [](Vector2 p, float) {
      Color out = Blob(Color::clear(), Painter::WithAlpha(DARK, 0.3f), Ellipse({POLE_X + 4, 6}, {14, 4})(p));
      out = Blob(out, Color::Hex(0x7A5A3A), Ellipse({POLE_X, 8}, {9, 5})(p));  // the earth at its foot
      out = Blob(out, Color::Hex(0x6B4423), Box({POLE_X, 78}, {3.5f, 70})(p));
      out = Blob(out, GOLD, Circle({POLE_X, 145}, 5)(p));
      // The cloth ripples: every column is lifted by the wave, and lit as its slope faces the light.
      const float along = std::clamp((p.x - CLOTH_LEFT) / (CLOTH_RIGHT - CLOTH_LEFT), 0.0f, 1.0f);
      const float lift = WAVE * std::sin(along * WAVES) * along;
      const float y = p.y - lift;
      const float middle = (CLOTH_LOW + CLOTH_HIGH) / 2, half = (CLOTH_HIGH - CLOTH_LOW) / 2;
      const float right = CLOTH_RIGHT - NOTCH * std::max(0.0f, 1 - std::fabs(y - middle) / half * 2);
      const float cloth = std::max({CLOTH_LEFT - p.x, p.x - right, y - CLOTH_HIGH, CLOTH_LOW - y});
      const float light = 1 + 0.12f * std::cos(along * WAVES);
      out = Blob(out, Painter::Shade(Color::Hex(0xC8453A), light * 0.8f), cloth);
      return Blob(out, Painter::Shade(Color::Hex(0xFFF1D0), light), cloth + 4);  // its red hem
    });
  });
}

std::shared_ptr<engine::ui::Sprite> MapArt::Heart() {
  static std::array<std::shared_ptr<engine::ui::Sprite>, 1> cache;
  return Once(cache, 0, [] {
    // Two lobes over a point; white, so that the lives display tints it.
    const Shape heart =
        Union({Circle({24, 48}, 20), Circle({56, 48}, 20), Polygon({{40, 4}, {75, 42}, {5, 42}})});
    return Painted("map_heart", 80, 74,
                   [&heart](Vector2 p, float) { return Blob(Color::clear(), WHITE, heart(p)); });
  });
}

std::shared_ptr<engine::ui::Sprite> MapArt::Plus() {
  static std::array<std::shared_ptr<engine::ui::Sprite>, 1> cache;
  return Once(cache, 0, [] {
    const Shape plus = Union({Box({48, 48}, {30, 10}), Box({48, 48}, {10, 30})});
    return Painted("map_plus", 96, 96, [&plus](Vector2 p, float) {
      return Blob(Blob(Color::clear(), Painter::WithAlpha(INK, 0.5f), plus(p) - 3), WHITE, plus(p));
    });
  });
}

std::shared_ptr<engine::Texture> MapArt::Avatar() {
  static std::shared_ptr<engine::Texture> cache;
  if (!cache)
    cache = Painted("map_avatar", 120, 170, [](Vector2 p, float) {
      Color out = Blob(Color::clear(), Painter::WithAlpha(DARK, 0.3f), Ellipse({60, 18}, {40, 10})(p));
      out = Blob(out, Color::Hex(0x3F7F2E), Ellipse({60, 62}, {30, 42})(p));  // the sprout's body
      out = Blob(out, Color::Hex(0x8FD05A), Circle({60, 112}, 32)(p));
      out = Face(out, p, {60, 110}, 30);
      out = Blob(out, Color::Hex(0x556B2F), Ellipse({60, 138}, {36, 14})(p));  // its helmet
      return Blob(out, Color::Hex(0x6B8E23), Segment({60, 150}, {74, 166}, 6)(p));
    });
  return cache;
}

std::shared_ptr<engine::ui::Sprite> MapArt::Boss(int index) {
  static std::array<std::shared_ptr<engine::ui::Sprite>, std::size(BOSS_LOOKS)> cache;
  return Once(cache, index, [index] {
    const BossLook look = BOSS_LOOKS[index];
    return Painted("map_boss_" + std::to_string(index), 150, 190, [look](Vector2 p, float) {
      Color out = Blob(Color::clear(), Painter::WithAlpha(DARK, 0.3f), Ellipse({75, 18}, {50, 12})(p));
      out = Blob(out, Painter::Shade(look.body, 0.8f), Ellipse({75, 70}, {44, 52})(p));
      out = Blob(out, look.body, Circle({75, 128}, 36)(p));
      out = Face(out, p, {75, 126}, 32);
      return Blob(out, look.hat, Box({75, 166}, {40, 14})(p));
    });
  });
}

std::shared_ptr<engine::ui::Sprite> MapArt::Lecturer(LECTURER lecturer) {
  static std::array<std::shared_ptr<engine::ui::Sprite>, std::size(LECTURER_COLOURS)> cache;
  const auto index = static_cast<int>(lecturer);
  return Once(cache, index, [index] {
    const Color colour = LECTURER_COLOURS[index];
    return Painted("map_lecturer_" + std::to_string(index), 140, 190, [colour, index](Vector2 p, float) {
      Color out = Blob(Color::clear(), Painter::WithAlpha(DARK, 0.3f), Ellipse({70, 13}, {50, 10})(p));
      out = Blob(out, Color::Hex(0x3F7F2E), Segment({70, 20}, {70, 80}, 11)(p));
      // The sunflower reads with the face it wears in battle; the others stand plain in their colour.
      if (index == static_cast<int>(LECTURER::SUNLOWER))
        return PlantHead(out, PLANT_TYPE::SUNFLOWER_AG, p, {70, 120}, 140);
      out = Blob(out, colour, Ellipse({70, 115}, {43, 55})(p));
      return Face(out, p, {70, 120}, 35);
    });
  });
}

std::shared_ptr<engine::ui::Sprite> MapArt::Offer(Discount::TYPE type) {
  static std::array<std::shared_ptr<engine::ui::Sprite>, std::size(OFFER_COLOURS)> cache;
  const auto index = static_cast<int>(type);
  return Once(cache, index, [index] {
    const Color colour = OFFER_COLOURS[index];
    return Painted("map_offer_" + std::to_string(index), 96, 96, [colour](Vector2 p, float) {
      Color out = Blob(Color::clear(), colour, Box({48, 38}, {32, 26})(p));
      out = Blob(out, Painter::Shade(colour, 1.2f), Box({48, 70}, {38, 9})(p));
      return Blob(out, GOLD, Union({Box({48, 44}, {7, 34}), Circle({38, 84}, 9), Circle({58, 84}, 9)})(p));
    });
  });
}

std::shared_ptr<engine::Texture> MapArt::Darkening() {
  static std::shared_ptr<engine::Texture> cache;
  if (!cache)
    // A shade stretched over a location's sixteen screens: its soft edge takes the first 40th.
    cache = Painted("map_darkening", 1024, 2, [](Vector2 p, float) {
      return Painter::WithAlpha(Color::Hex(0x0E1622), 0.6f * std::clamp(p.x / 26, 0.0f, 1.0f));
    });
  return cache;
}

std::shared_ptr<engine::Texture> MapArt::Hole() {
  static std::shared_ptr<engine::Texture> cache;
  if (!cache)
    cache = Painted("map_hole", 256, 256, [](Vector2 p, float) {
      // Alpha is the distance from the middle: a rising threshold opens the veil from there.
      const float share = std::clamp(Length(p - Vector2{128, 128}) / 128, 0.0f, 1.0f);
      return Painter::WithAlpha(DARK, std::max(share, 1.0f / 255));
    });
  return cache;
}

std::shared_ptr<engine::Texture> MapArt::Cloud() {
  static std::shared_ptr<engine::Texture> cache;
  if (!cache)
    // Round puffs all over, its foot too, so that no edge of it reads as a straight cut.
    cache = Painted("map_cloud", 256, 128, [](Vector2 p, float) {
      const Shape puffs =
          Union({Circle({64, 54}, 30), Circle({108, 72}, 40), Circle({160, 78}, 36), Circle({200, 56}, 28),
                 Circle({70, 36}, 22), Circle({110, 32}, 26), Circle({156, 32}, 26), Circle({196, 38}, 22)});
      return Blob(Color::clear(), Painter::WithAlpha(WHITE, 0.75f), puffs(p));
    });
  return cache;
}

}  // namespace rootmire
