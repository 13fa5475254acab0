/*
 * Paints the board's pictures in code: shelf atlases, the bed strip, the restore icon, the
 * decorations and the spark. Each builder makes a cleared texture and hands PaintOver a function
 * that returns the colour of a point, with u and v running from 0 to 1 over a region and v growing
 * upward. Shapes are distances in pixels, negative inside: fmin joins two shapes, fmax keeps their
 * overlap, and a later Over lies on top of what came before. The public getters hold their
 * textures in function statics, so the first call builds and registers them and later calls share
 * the same objects.
 */
#include "assets/BoardArt.h"

#include <cmath>
#include <cstdint>
#include <string>

#include "assets/Painter.h"
#include "engine/Math.h"
#include "engine/Render.h"

namespace rootmire {

namespace {

using engine::Color;
using engine::Texture;
using engine::Mathf::Clamp01;

constexpr float TWO_PI = 2 * engine::Mathf::PI;

// ---- painting ----

using Painter::BoxDistance;
using Painter::ClearTexture;
using Painter::Cover;
using Painter::EllipseDistance;
using Painter::Noise;
using Painter::Over;
using Painter::PaintOver;
using Painter::Region;
using Painter::Shade;
using Painter::WithAlpha;

constexpr float RIM_SHADE = 0.55f;
// Binds the rim shade, so that all the shapes filled here share one outline strength.
Color Filled(Color fill, float distance) {
  return Painter::Filled(fill, distance, RIM_SHADE);
}

// ---- shelves ----

constexpr int ATLAS_WIDTH = 256;
constexpr int ATLAS_HEIGHT = 128;
// Two rows of 64 pixels, each filled by three tiles: 96 + 80 + 80 and 80 + 80 + 96 both make the
// atlas width of 256.
constexpr int ATLAS_ROW = ATLAS_HEIGHT / 2;
// Where the shelf mesh puts the row's bottom edge: 0.615 of the 0.8 cell heights it spans.
constexpr float SURFACE = 0.615f / 0.8f;
constexpr float BODY_BOTTOM = 0.08f;
// The end caps reach a fifth of a half-cell past the shelf's last cell: a sixth of a cap tile.
constexpr float CAP_SHARE = 0.2f / 1.2f;

struct ShelfPalette {
  Color top, topDark, body, bodyDark, pebble;
};

// clang-format off
constexpr ShelfPalette SHELF_PALETTES[BoardArt::SHELF_ATLAS_COUNT] = {
    {.top = Color::Hex(0x6CC24A), .topDark = Color::Hex(0x3E8A2E), .body = Color::Hex(0x8B5A2B), .bodyDark = Color::Hex(0x4F3118), .pebble = Color::Hex(0xC19A6B)},
    {.top = Color::Hex(0xE0962F), .topDark = Color::Hex(0xA8581C), .body = Color::Hex(0x7A4B2A), .bodyDark = Color::Hex(0x432816), .pebble = Color::Hex(0xB58C63)},
    {.top = Color::Hex(0xEEF5FA), .topDark = Color::Hex(0xA9C3D6), .body = Color::Hex(0x7D8590), .bodyDark = Color::Hex(0x474D56), .pebble = Color::Hex(0xB0B8C2)},
    {.top = Color::Hex(0x8BDB6E), .topDark = Color::Hex(0x4FA33D), .body = Color::Hex(0xA0703C), .bodyDark = Color::Hex(0x5E3D1C), .pebble = Color::Hex(0xD8B488)},
};
// clang-format on

enum class TILE : int { LEFT_CAP = 0, MIDDLE = 1, RIGHT_CAP = 2 };

// The region is x, y, width and height in pixels. A cap is 96 wide against 80 for a middle tile,
// and the extra 16 pixels are the CAP_SHARE that sticks out past the last cell.
struct AtlasTile {
  TILE kind;
  Region region;
};

// The atlas layout the shelf mesh samples.
constexpr AtlasTile ATLAS_TILES[] = {
    {TILE::LEFT_CAP, {0, 0, 96, ATLAS_ROW}},        {TILE::MIDDLE, {96, 0, 80, ATLAS_ROW}},
    {TILE::MIDDLE, {176, 0, 80, ATLAS_ROW}},        {TILE::MIDDLE, {0, ATLAS_ROW, 80, ATLAS_ROW}},
    {TILE::MIDDLE, {80, ATLAS_ROW, 80, ATLAS_ROW}}, {TILE::RIGHT_CAP, {160, ATLAS_ROW, 96, ATLAS_ROW}},
};

// Distance from the shelf body: a band below the walking surface whose outer end is rounded.
float ShelfBodyDistance(float u, float v, TILE kind, Region region) {
  // Mirrors the right cap so that both caps share one formula, measured from the outer end: u =
  // 0.9 on a right cap gives 0.1, which falls in the rounded part below CAP_SHARE.
  const float along = kind == TILE::RIGHT_CAP ? 1 - u : u;
  const float middle = (BODY_BOTTOM + SURFACE) * 0.5f, half = (SURFACE - BODY_BOTTOM) * 0.5f;
  // The ellipse is centred at CAP_SHARE and is as tall as the band, so at that point it meets the
  // straight part with no step.
  if (kind != TILE::MIDDLE && along < CAP_SHARE)
    return EllipseDistance(along, v, CAP_SHARE, middle, CAP_SHARE, half, region);
  // The sides at -1 and 2 lie well outside the tile, so no edge or rim is drawn where neighbouring
  // tiles join.
  return BoxDistance(u, v, -1, 2, BODY_BOTTOM, SURFACE, region);
}

// Paints the soil first and the top layer over it, so the greenery hides the upper edge of the
// soil. The seed varies pebbles and tufts from tile to tile.
Color ShelfPixel(const ShelfPalette& palette, TILE kind, int seed, Region region, float u, float v, int px,
                 int py) {
  Color color = Color::clear();
  const float body = ShelfBodyDistance(u, v, kind, region);
  // The limit is 1 and not 0 so that pixels just outside the outline still get their share of the
  // soft edge.
  if (body < 1) {
    // Depth is 0 at the underside and 1 at the walking surface; the soil reaches its full body
    // colour at 0.7 and stays there above.
    const float depth = Clamp01((v - BODY_BOTTOM) / (SURFACE - BODY_BOTTOM));
    Color soil = Color::Lerp(palette.bodyDark, palette.body, engine::Mathf::SmoothStep(0, 0.7f, depth));
    constexpr int PEBBLE_CELL = 9;
    const int cx = px / PEBBLE_CELL, cy = py / PEBBLE_CELL;
    // At most one pebble per 9-pixel cell. With noise from 0 to 1 its centre lies 2.7 to 6.3
    // pixels into the cell, so a radius of 2.5 keeps it inside and the neighbouring cells need no
    // check.
    if (Noise(cx, cy, seed) > 0.72f) {
      const float ox = (static_cast<float>(cx) + 0.3f + 0.4f * Noise(cx, cy, seed + 1)) * PEBBLE_CELL;
      const float oy = (static_cast<float>(cy) + 0.3f + 0.4f * Noise(cx, cy, seed + 2)) * PEBBLE_CELL;
      const float d =
          std::hypot(static_cast<float>(px) + 0.5f - ox, static_cast<float>(py) + 0.5f - oy) - 2.5f;
      soil = Color::Lerp(soil, palette.pebble, Cover(d) * 0.9f);
    }
    color = Over(color, Filled(soil, body));
  }
  // The top layer: grass, leaves or snow, with tufts along its upper edge.
  const float along = kind == TILE::RIGHT_CAP ? 1 - u : u;
  // Three whole waves across the tile, raising the edge by 0 to 0.05; the seed shifts their phase.
  const float tuft = 0.05f * (0.5f + 0.5f * std::sin(u * TWO_PI * 3 + static_cast<float>(seed)));
  // On a cap the top layer starts about 0.058 of the tile in from the outer end, where the rounded
  // body is still rising; on a middle tile it runs past both sides.
  const float topStart = kind == TILE::MIDDLE ? -1 : CAP_SHARE * 0.35f;
  const float top = BoxDistance(along, v, topStart, 2, SURFACE - 0.07f, SURFACE + 0.06f + tuft, region);
  if (top < 1) {
    // Runs from 0 at the layer's lower edge, SURFACE - 0.07, to 1 at the tallest tuft, SURFACE +
    // 0.11, hence the divisor 0.18. Change it along with those offsets.
    const float height = Clamp01((v - SURFACE + 0.07f) / 0.18f);
    color = Over(color, Filled(Color::Lerp(palette.topDark, palette.top, height), top));
  }
  return color;
}

// The location indexes the palettes unchecked, so it must be from 0 to SHELF_ATLAS_COUNT - 1.
std::shared_ptr<Texture> ShelfAtlas(int location) {
  auto texture = ClearTexture("board_shelf_atlas_" + std::to_string(location), ATLAS_WIDTH, ATLAS_HEIGHT);
  const ShelfPalette& palette = SHELF_PALETTES[location];
  // Steps of ten keep the tile seeds of the atlases apart: location 0 uses 1 to 6, location 1 uses
  // 11 to 16.
  int seed = location * 10;
  for (const AtlasTile& tile : ATLAS_TILES) {
    ++seed;
    PaintOver(*texture, tile.region, [&, seed](float u, float v, int px, int py) {
      return ShelfPixel(palette, tile.kind, seed, tile.region, u, v, px, py);
    });
  }
  return texture;
}

// ---- the bed ----

constexpr int BED_FRAME_WIDTH = 160;  // 0.3125 of the strip
// The three frames take 480 of the strip's 512 columns and half of its rows; the rest is left
// unpainted.
constexpr int BED_FRAME_HEIGHT = 128;
constexpr int BED_STRIP_WIDTH = 512;
constexpr int BED_STRIP_HEIGHT = 256;
constexpr Color WOOD = Color::Hex(0xA8723F);
constexpr Color SOIL = Color::Hex(0x4A2C17);
constexpr Color GRANULE = Color::Hex(0xD9C58A);
constexpr Color SPROUT = Color::Hex(0x58B947);

// A raised wooden bed; the heap of fertilizer and the sprouts grow with the points.
Color BedPixel(int points, Region region, float u, float v, int px, int py) {
  // Painted from back to front: heap, sprouts, then the box, whose front hides the flat cut at the
  // bottom of the heap.
  Color color = Color::clear();
  // 0.14, 0.27 and 0.40 for 1, 2 and 3 points, which puts the heap's top at 0.50, 0.63 and 0.76.
  const float heapHeight = 0.14f + 0.13f * static_cast<float>(points - 1);
  const float heap = std::fmax(EllipseDistance(u, v, 0.5f, 0.36f, 0.40f, heapHeight, region),
                               BoxDistance(u, v, -1, 2, 0.3f, 2, region));
  if (heap < 1) {
    // Dividing by 3 makes granules of 3 by 3 pixels, and using the points as seed scatters them
    // differently in each frame.
    const Color soil = Noise(px / 3, py / 3, points) > 0.8f ? GRANULE : SOIL;
    color = Over(color, Filled(soil, heap));
  }
  for (int i = 0; i < points; ++i) {
    // Centres the row of sprouts: one stands at 0.5, two at 0.39 and 0.61, three at 0.28, 0.5 and
    // 0.72.
    const float su = 0.5f + 0.22f * static_cast<float>(i - (points - 1) * 0.5f);
    // The base sits a little under the heap's top and the stem starts 0.05 lower still, so the
    // outer sprouts are rooted too, although the heap slopes down there.
    const float base = 0.36f + heapHeight * 0.85f;
    const float stem = BoxDistance(u, v, su - 0.012f, su + 0.012f, base - 0.05f, base + 0.16f, region);
    const float leaves = std::fmin(EllipseDistance(u, v, su - 0.04f, base + 0.15f, 0.04f, 0.03f, region),
                                   EllipseDistance(u, v, su + 0.04f, base + 0.17f, 0.04f, 0.03f, region));
    color = Over(color, Filled(SPROUT, std::fmin(stem, leaves)));
  }
  const float box = BoxDistance(u, v, 0.05f, 0.95f, 0.04f, 0.4f, region);
  if (box < 1) {
    // Seams fall at v = 1/9, 2/9 and 3/9 inside the box, which makes four planks with dark lines
    // under two pixels thick.
    const bool seam = std::fmod(v * 9, 1.0f) < 0.12f;
    color = Over(color, Filled(seam ? Shade(WOOD, 0.75f) : WOOD, box));
  }
  return color;
}

std::shared_ptr<Texture> BuildBedStrip() {
  auto texture = ClearTexture("board_bed_strip", BED_STRIP_WIDTH, BED_STRIP_HEIGHT);
  for (int points = 1; points <= 3; ++points) {
    const Region frame{(points - 1) * BED_FRAME_WIDTH, 0, BED_FRAME_WIDTH, BED_FRAME_HEIGHT};
    PaintOver(*texture, frame,
              [&](float u, float v, int px, int py) { return BedPixel(points, frame, u, v, px, py); });
  }
  return texture;
}

constexpr int ICON_SIZE = 64;

std::shared_ptr<Texture> BuildRestoreIndicator() {
  auto texture = ClearTexture("board_restore_indicator", ICON_SIZE, ICON_SIZE);
  const Region all{0, 0, ICON_SIZE, ICON_SIZE};
  PaintOver(*texture, all, [&](float u, float v, int, int) {
    Color color = Filled(Color::Hex(0x3FBF5F), EllipseDistance(u, v, 0.5f, 0.5f, 0.46f, 0.46f, all));
    // Two crossed bars joined into one shape before blending, so their shared middle is covered
    // once.
    const float plus = std::fmin(BoxDistance(u, v, 0.42f, 0.58f, 0.22f, 0.78f, all),
                                 BoxDistance(u, v, 0.22f, 0.78f, 0.42f, 0.58f, all));
    return Over(color, WithAlpha(Color::white(), Cover(plus)));
  });
  return texture;
}

// ---- decorations ----

constexpr int DECORATION_SIZE = 128;

// Three lobes and a low base joined, then cut flat at 0.04 so that the bush stands level. The
// highlight lies wholly inside the upper lobe and needs no clipping.
Color BushPixel(float u, float v, Region r) {
  const float lobes = std::fmin(std::fmin(EllipseDistance(u, v, 0.28f, 0.3f, 0.24f, 0.26f, r),
                                          EllipseDistance(u, v, 0.72f, 0.3f, 0.24f, 0.26f, r)),
                                EllipseDistance(u, v, 0.5f, 0.5f, 0.3f, 0.34f, r));
  const float d = std::fmin(lobes, EllipseDistance(u, v, 0.5f, 0.2f, 0.4f, 0.2f, r));
  const float light = EllipseDistance(u, v, 0.42f, 0.62f, 0.1f, 0.08f, r);
  return Over(Filled(Color::Hex(0x3E8E41), std::fmax(d, BoxDistance(u, v, -1, 2, 0.04f, 2, r))),
              WithAlpha(Color::Hex(0x7CCB6B), Cover(light) * 0.8f));
}

Color StonePixel(float u, float v, Region r) {
  const float d =
      std::fmax(EllipseDistance(u, v, 0.5f, 0.26f, 0.42f, 0.28f, r), BoxDistance(u, v, -1, 2, 0.02f, 2, r));
  const float light = EllipseDistance(u, v, 0.38f, 0.36f, 0.12f, 0.07f, r);
  return Over(Filled(Color::Hex(0x8E9AA6), d), WithAlpha(Color::Hex(0xD5DCE3), Cover(light) * 0.8f));
}

Color MushroomPixel(float u, float v, Region r) {
  const Color stem = Filled(Color::Hex(0xEADBC8), BoxDistance(u, v, 0.4f, 0.6f, 0.02f, 0.5f, r));
  // The upper half of an ellipse. The stem reaches 0.5 and the cap starts at 0.45, so the overlap
  // leaves no gap between them.
  const float capShape =
      std::fmax(EllipseDistance(u, v, 0.5f, 0.45f, 0.42f, 0.38f, r), BoxDistance(u, v, -1, 2, 0.45f, 2, r));
  Color color = Over(stem, Filled(Color::Hex(0xD7263D), capShape));
  const float dots = std::fmin(std::fmin(EllipseDistance(u, v, 0.35f, 0.62f, 0.06f, 0.06f, r),
                                         EllipseDistance(u, v, 0.62f, 0.7f, 0.07f, 0.07f, r)),
                               EllipseDistance(u, v, 0.52f, 0.55f, 0.04f, 0.04f, r));
  return capShape < 0 ? Over(color, WithAlpha(Color::white(), Cover(dots))) : color;
}

Color FlowerPixel(float u, float v, Region r) {
  Color color = Filled(Color::Hex(0x4C9A2A), BoxDistance(u, v, 0.47f, 0.53f, 0.02f, 0.62f, r));
  color = Over(color, Filled(Color::Hex(0x4C9A2A), EllipseDistance(u, v, 0.6f, 0.28f, 0.1f, 0.05f, r)));
  // Larger than any distance in the picture, so the first petal replaces it.
  float petals = 1e6f;
  constexpr int PETALS = 5;
  for (int i = 0; i < PETALS; ++i) {
    // Petals are 72 degrees apart, the first pointing right. At 0.15 from the centre with a radius
    // of 0.11 they overlap their neighbours, and the yellow disc of 0.08 covers the hole left in
    // the middle.
    const float angle = TWO_PI * static_cast<float>(i) / PETALS;
    petals = std::fmin(petals, EllipseDistance(u, v, 0.5f + 0.15f * std::cos(angle),
                                               0.72f + 0.15f * std::sin(angle), 0.11f, 0.11f, r));
  }
  color = Over(color, Filled(Color::Hex(0xF28DB2), petals));
  return Over(color, Filled(Color::Hex(0xFFD23F), EllipseDistance(u, v, 0.5f, 0.72f, 0.08f, 0.08f, r)));
}

Color StumpPixel(float u, float v, Region r) {
  const float trunk = BoxDistance(u, v, 0.22f, 0.78f, 0.02f, 0.48f, r);
  const bool bark = std::fmod(u * 11, 1.0f) < 0.18f;
  Color color = Filled(bark ? Color::Hex(0x6B4423) : Color::Hex(0x8B5A2B), trunk);
  // As wide as the trunk and centred on its upper edge, so the cut face covers that edge and meets
  // the sides.
  const float top = EllipseDistance(u, v, 0.5f, 0.48f, 0.28f, 0.08f, r);
  // The absolute distance less 1 turns the outline of the smaller ellipse into a line about two
  // pixels wide.
  const float ring = std::fabs(EllipseDistance(u, v, 0.5f, 0.48f, 0.14f, 0.04f, r)) - 1;
  color = Over(color, Filled(Color::Hex(0xD2A66B), top));
  return top < 0 ? Over(color, WithAlpha(Color::Hex(0x9C6B3C), Cover(ring))) : color;
}

Color GrassPixel(float u, float v, Region r) {
  constexpr int BLADES = 7;
  Color color = Color::clear();
  for (int i = 0; i < BLADES; ++i) {
    // Dividing by BLADES - 1 spreads the blades from 0.15 to 0.85 with both ends used.
    const float base = 0.15f + 0.7f * static_cast<float>(i) / (BLADES - 1);
    const float height = 0.45f + 0.35f * Noise(i, 0, 7);
    const float lean = 0.25f * (Noise(i, 1, 7) - 0.5f);
    // Ends the blade at its tip; above it the half-width below would turn negative.
    if (v > height) continue;
    const float half = 0.05f * (1 - v / height);
    // Measured sideways from the leaning centre line, then multiplied by the width to give pixels
    // like the other distances.
    const float distance = (std::fabs(u - (base + lean * v)) - half) * static_cast<float>(r.width);
    color = Over(color, Filled(i % 2 ? Color::Hex(0x5DBB46) : Color::Hex(0x3E8A2E), distance));
  }
  return color;
}

std::shared_ptr<Texture> BuildDecoration(DECORATION kind) {
  const auto index = static_cast<std::size_t>(kind);
  auto texture = ClearTexture("board_decoration_" + std::string(BoardArt::DECORATION_NAMES[index]),
                              DECORATION_SIZE, DECORATION_SIZE);
  const Region all{0, 0, DECORATION_SIZE, DECORATION_SIZE};
  using Shape = Color (*)(float, float, Region);
  // Indexed by the enum's value, as DECORATION_NAMES is, so its order must follow DECORATION. A
  // new kind needs an entry here: a missing one would be a null function pointer.
  constexpr Shape SHAPES[BoardArt::DECORATION_COUNT] = {BushPixel,   StonePixel, MushroomPixel,
                                                        FlowerPixel, StumpPixel, GrassPixel};
  PaintOver(*texture, all, [&](float u, float v, int, int) { return SHAPES[index](u, v, all); });
  return texture;
}

std::shared_ptr<Texture> BuildSpark() {
  auto texture = ClearTexture("board_spark", ICON_SIZE / 2, ICON_SIZE / 2);
  const Region all{0, 0, ICON_SIZE / 2, ICON_SIZE / 2};
  PaintOver(*texture, all, [](float u, float v, int, int) {
    // 1 at the centre and 0 from half the width outward, the clamp taking care of the corners.
    // Squaring softens the glow: halfway out, 0.5 becomes an alpha of 0.25.
    const float fade = Clamp01(1 - 2 * std::hypot(u - 0.5f, v - 0.5f));
    return WithAlpha(Color::white(), fade * fade);
  });
  return texture;
}

// Drawn once per run and registered, so that screenshots and tools can find them by name.
std::shared_ptr<Texture> Registered(std::shared_ptr<Texture> texture) {
  Texture::Register(texture);
  return texture;
}

}  // namespace

// The span points into the static array, so callers may keep it while the program runs.
std::span<const std::shared_ptr<Texture>, BoardArt::SHELF_ATLAS_COUNT> BoardArt::ShelfAtlases() {
  static const std::array<std::shared_ptr<Texture>, SHELF_ATLAS_COUNT> atlases{
      Registered(ShelfAtlas(0)), Registered(ShelfAtlas(1)), Registered(ShelfAtlas(2)),
      Registered(ShelfAtlas(3))};
  return atlases;
}

std::shared_ptr<Texture> BoardArt::BedStrip() {
  static const std::shared_ptr<Texture> strip = Registered(BuildBedStrip());
  return strip;
}

std::shared_ptr<Texture> BoardArt::RestoreIndicator() {
  static const std::shared_ptr<Texture> icon = Registered(BuildRestoreIndicator());
  return icon;
}

// The first call builds all the decorations, whichever kind is asked for. A value outside the enum
// is clamped to the nearest end: -1 gives the first picture.
std::shared_ptr<Texture> BoardArt::Decoration(DECORATION kind) {
  static const std::array<std::shared_ptr<Texture>, DECORATION_COUNT> pictures = [] {
    std::array<std::shared_ptr<Texture>, DECORATION_COUNT> built;
    for (int i = 0; i < DECORATION_COUNT; ++i)
      built[static_cast<std::size_t>(i)] = Registered(BuildDecoration(static_cast<DECORATION>(i)));
    return built;
  }();
  return pictures[static_cast<std::size_t>(
      engine::Mathf::Clamp(static_cast<int>(kind), 0, DECORATION_COUNT - 1))];
}

std::shared_ptr<Texture> BoardArt::Spark() {
  static const std::shared_ptr<Texture> spark = Registered(BuildSpark());
  return spark;
}

}  // namespace rootmire
