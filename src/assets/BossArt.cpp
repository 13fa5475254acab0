/*
 * Paints the bosses, the cannon, its balls and the cage pixel by pixel, and builds the flat meshes
 * that show them. Each pixel function layers shapes given as signed distances, later ones covering
 * earlier ones, and the sheet builders run these functions over the cells of a texture. The figure
 * tables drive both painting and meshes, so a part's pixel region and its texture coordinates come
 * from the same entry. Body meshes point at the first look's cell, and the later damage looks lie
 * at fixed offsets from it. Textures are kept in function statics after their first use, while
 * meshes are built anew on each call.
 */
#include "assets/BossArt.h"

#include <cmath>
#include <cstdint>
#include <vector>

#include "assets/Painter.h"
#include "engine/Mesh.h"
#include "engine/Render.h"

namespace rootmire {

namespace {

using engine::Color;
using engine::Texture;
using engine::Vector2;
using engine::Vector3;
using Painter::BoxDistance;
using Painter::EllipseDistance;
using Painter::Over;
using Painter::Region;
using Painter::Shade;
using Painter::WithAlpha;

// ---- the sheets ----

enum class PART : int { HEAD = 0, TORSO = 1, LEG = 2, ARM = 3, CROWN = 4 };

// A look cell of every figure sheet, 128 pixels square, holds the four parts at these places.
// clang-format off
constexpr Region PART_REGIONS[] = {
    {.x0 = 0, .y0 = 0, .width = 64, .height = 64},    // HEAD
    {.x0 = 64, .y0 = 0, .width = 64, .height = 80},   // TORSO
    {.x0 = 0, .y0 = 64, .width = 32, .height = 64},   // LEG
    {.x0 = 32, .y0 = 64, .width = 32, .height = 64},  // ARM
    {.x0 = 0, .y0 = 128, .width = 64, .height = 32},  // CROWN: once, under the king's first cell
};
// clang-format on

const Region& RegionOf(PART part) {
  // The enum value is the index, so PART_REGIONS must stay in the order of PART.
  return PART_REGIONS[static_cast<int>(part)];
}

// A corner in sheet pixels with y counted down from the top, the opposite of texture v; UvOf does
// the flip.
struct Cell {
  int x, y;
};

// How a figure looks and where its sheet keeps the looks of its damage stages.
struct Figure {
  // The tables name these fields in designated initializers, which C++ requires in declaration
  // order, so moving a field means reordering every entry.
  Color coat, trim, skin, legs, boots, hair;
  // Factors for the unit coordinates of BODY_QUADS and BONE_RESTS rather than exact bounds: the
  // head's quad ends at 1.12, which for the captain's height of 1.2 is 1.344.
  float height, width;
  int sheetWidth, sheetHeight;
  // Only the first lookCount entries of cells are painted. A figure with fewer than four looks
  // fills the rest with a dummy corner, as the vampire does.
  int lookCount;
  std::array<Cell, 4> cells;  // the pixel corner of each look's cell, in stage order
  const char* name;
};

// The captain's stages go through the quarters (0, 0), (0.5, 0), (0, 0.5) and (0.5, 0.5) of its
// texture; the others step a quarter of theirs to the right.
// clang-format off
const Figure FIGURES[] = {
    {.coat = Color::Hex(0x1F3A68), .trim = Color::Hex(0xE8B923), .skin = Color::Hex(0xF1C27D),
     .legs = Color::Hex(0xE6E6E0), .boots = Color::Hex(0x1E1E1E), .hair = Color::Hex(0x141A2E),
     .height = 1.2f, .width = 1.1f, .sheetWidth = 256, .sheetHeight = 256, .lookCount = 4,
     .cells = {Cell{0, 128}, Cell{128, 128}, Cell{0, 0}, Cell{128, 0}}, .name = "boss_captain"},
    {.coat = Color::Hex(0xB3202A), .trim = Color::Hex(0xF5F3EA), .skin = Color::Hex(0xF3C9A0),
     .legs = Color::Hex(0x5B2C83), .boots = Color::Hex(0x5A3A1E), .hair = Color::Hex(0xF0F0F0),
     .height = 1.25f, .width = 1.35f, .sheetWidth = 512, .sheetHeight = 160, .lookCount = 4,
     .cells = {Cell{0, 0}, Cell{128, 0}, Cell{256, 0}, Cell{384, 0}}, .name = "boss_king"},
    {.coat = Color::Hex(0x1C1C22), .trim = Color::Hex(0xB0101C), .skin = Color::Hex(0xD8E2E8),
     .legs = Color::Hex(0x24242A), .boots = Color::Hex(0x0E0E10), .hair = Color::Hex(0x0A0A0C),
     .height = 1.3f, .width = 1.0f, .sheetWidth = 512, .sheetHeight = 128, .lookCount = 2,
     .cells = {Cell{0, 0}, Cell{128, 0}, Cell{0, 0}, Cell{0, 0}}, .name = "boss_dracula"},
    {.coat = Color::Hex(0x5A6E30), .trim = Color::Hex(0x8B5A2B), .skin = Color::Hex(0xE0AC69),
     .legs = Color::Hex(0x48582A), .boots = Color::Hex(0x3A2A1E), .hair = Color::Hex(0x3F4A22),
     .height = 1.35f, .width = 1.4f, .sheetWidth = 512, .sheetHeight = 128, .lookCount = 4,
     .cells = {Cell{0, 0}, Cell{128, 0}, Cell{256, 0}, Cell{384, 0}}, .name = "boss_grenadorn"},
};
// clang-format on

const Figure& FigureOf(BOSS_FIGURE figure) {
  // FIGURES must keep the order of BOSS_FIGURE, whose value is used as the index without a range
  // check.
  return FIGURES[static_cast<int>(figure)];
}

// ---- painting ----

constexpr float RIM_SHADE = 0.45f;
constexpr Color EYE = Color::Hex(0x111111);
constexpr Color WHITE = Color::Hex(0xFFFFFF);
constexpr Color BANDAGE = Color::Hex(0xF2EEE4);
constexpr Color BRUISE = Color::Hex(0x6A3A7A);
constexpr Color GOLD = Color::Hex(0xF2C230);
constexpr Color GEM = Color::Hex(0xD0202A);
constexpr Color IRON = Color::Hex(0x3A3D42);
constexpr Color WOOD = Color::Hex(0x7A4E2A);

// The distance is in pixels and negative inside the shape. Shapes worked out by hand in u and v
// are therefore multiplied by the region's height before they come here.
Color Fill(Color fill, float distance) {
  return Painter::Filled(fill, distance, RIM_SHADE);
}

// Coverage alone, without the darker rim, for marks that lie on a surface such as bandages,
// bruises and tears.
Color Plain(Color fill, float distance) {
  return WithAlpha(fill, Painter::Cover(distance));
}

// Light from the upper left.
Color Lit(Color color, float u, float v) {
  // The factor runs from 1.05 at the upper left (u 0, v 1) to 0.65 at the lower right (u 1, v 0).
  return Shade(color, 0.8f + 0.25f * v - 0.15f * u);
}

// A fixed grain in [0, 1) per block of pixels: the art draws nothing from the game's generator.
float Grain(int x, int y) {
  // The casts to unsigned come before the products so that overflow wraps, which is defined,
  // instead of overflowing a signed int. Callers choose the block size by dividing the pixel
  // coordinates first.
  std::uint32_t h = (static_cast<std::uint32_t>(x) * 73856093u) ^ (static_cast<std::uint32_t>(y) * 19349663u);
  h = (h ^ (h >> 13)) * 0x5BD1E995u;
  // Sixteen bits over 65536 give at most 65535 / 65536, so the result stays below 1.
  return static_cast<float>((h ^ (h >> 15)) & 0xFFFFu) / 65536.0f;
}

// The face, eye and nose are common to all the figures; each case then lays its own hair, hat or
// teeth on top, so moving a line changes what covers what.
Color HeadPixel(BOSS_FIGURE kind, const Figure& f, float u, float v, const Region& r) {
  Color c = Fill(Lit(f.skin, u, v), EllipseDistance(u, v, 0.5f, 0.4f, 0.3f, 0.3f, r));
  // Facing left: one eye and the nose on that side.
  c = Over(c, Fill(EYE, EllipseDistance(u, v, 0.34f, 0.46f, 0.06f, 0.08f, r)));
  // The face's ellipse ends at u = 0.5 - 0.3 = 0.2, the nose's centre, so half of the nose sticks
  // out of the profile.
  c = Over(c, Fill(Shade(f.skin, 0.8f), EllipseDistance(u, v, 0.2f, 0.36f, 0.07f, 0.07f, r)));
  switch (kind) {
    case BOSS_FIGURE::CAPTAIN:
      c = Over(c, Fill(f.hair, BoxDistance(u, v, 0.16f, 0.56f, 0.24f, 0.3f, r)));                 // moustache
      c = Over(c, Fill(Lit(f.hair, u, v), EllipseDistance(u, v, 0.5f, 0.72f, 0.48f, 0.17f, r)));  // bicorne
      c = Over(c, Fill(f.trim, BoxDistance(u, v, 0.06f, 0.94f, 0.64f, 0.68f, r)));
      return Over(c, Fill(Color::Hex(0xC0392B), EllipseDistance(u, v, 0.5f, 0.78f, 0.07f, 0.07f, r)));
    case BOSS_FIGURE::KING:
      // The beard reaches up to v = 0.42 and the small ellipse painted last sits at 0.3, so it
      // would vanish if the beard came after it.
      c = Over(c, Fill(Lit(f.hair, u, v), EllipseDistance(u, v, 0.5f, 0.2f, 0.34f, 0.22f, r)));  // beard
      c = Over(c, Fill(Lit(f.hair, u, v), BoxDistance(u, v, 0.2f, 0.8f, 0.62f, 0.72f, r)));      // hair band
      return Over(c, Fill(Color::Hex(0xC8A0A0), EllipseDistance(u, v, 0.3f, 0.3f, 0.08f, 0.05f, r)));
    case BOSS_FIGURE::DRACULA: {
      // Slick hair with a widow's peak, a red eye and two fangs.
      const float peak = std::fmax(v - 0.95f, 0.56f + 0.5f * std::fabs(u - 0.5f) - v);
      // The larger of two distances is the overlap of two shapes: here the hairline and a
      // head-sized ellipse. The hairline dips to v = 0.56 in the middle and rises to 0.66 at u =
      // 0.7. At (0.5, 0.6) peak is -0.04, or -2.56 pixels in a region 64 high, hence inside.
      c = Over(c, Fill(f.hair, std::fmax(peak * static_cast<float>(r.height),
                                         EllipseDistance(u, v, 0.5f, 0.55f, 0.34f, 0.42f, r))));
      // Smaller than the dark eye beneath it and on the same centre, so a dark ring stays around
      // the red.
      c = Over(c, Fill(Color::Hex(0xE01020), EllipseDistance(u, v, 0.34f, 0.46f, 0.04f, 0.05f, r)));
      c = Over(c, Fill(WHITE, BoxDistance(u, v, 0.26f, 0.3f, 0.2f, 0.27f, r)));
      return Over(c, Fill(WHITE, BoxDistance(u, v, 0.36f, 0.4f, 0.2f, 0.27f, r)));
    }
    case BOSS_FIGURE::GRENADORN:
      c = Over(c, Fill(Lit(f.hair, u, v), EllipseDistance(u, v, 0.5f, 0.62f, 0.42f, 0.28f, r)));  // helmet
      c = Over(c, Fill(Shade(f.hair, 0.7f), BoxDistance(u, v, 0.04f, 0.96f, 0.56f, 0.62f, r)));
      return Over(c, Plain(Color::Hex(0x2A2A2A), BoxDistance(u, v, 0.6f, 0.66f, 0.12f, 0.58f, r)));  // strap
  }
  return c;
}

// Unlike the heads, the torsos share no base shape; each case paints its own from the ground up
// and returns it.
Color TorsoPixel(BOSS_FIGURE kind, const Figure& f, float u, float v, const Region& r) {
  switch (kind) {
    case BOSS_FIGURE::CAPTAIN: {
      Color c = Fill(Lit(f.coat, u, v), BoxDistance(u, v, 0.12f, 0.88f, 0.02f, 0.96f, r));
      c = Over(c, Fill(f.trim, EllipseDistance(u, v, 0.14f, 0.9f, 0.14f, 0.07f, r)));  // epaulettes
      c = Over(c, Fill(f.trim, EllipseDistance(u, v, 0.86f, 0.9f, 0.14f, 0.07f, r)));
      c = Over(c, Fill(WHITE, BoxDistance(u, v, 0.12f, 0.88f, 0.3f, 0.38f, r)));  // belt
      for (float bv : {0.5f, 0.64f, 0.78f})
        c = Over(c, Fill(f.trim, EllipseDistance(u, v, 0.4f, bv, 0.05f, 0.035f, r)));
      return c;
    }
    case BOSS_FIGURE::KING: {
      Color c = Fill(Lit(f.coat, u, v), EllipseDistance(u, v, 0.5f, 0.45f, 0.48f, 0.46f, r));
      c = Over(c, Fill(f.trim, BoxDistance(u, v, 0.05f, 0.95f, 0.0f, 0.14f, r)));  // ermine hem
      for (float su : {0.2f, 0.45f, 0.7f})
        c = Over(c, Fill(EYE, EllipseDistance(u, v, su, 0.07f, 0.03f, 0.03f, r)));
      return Over(c, Fill(GOLD, BoxDistance(u, v, 0.06f, 0.94f, 0.4f, 0.47f, r)));  // belt
    }
    case BOSS_FIGURE::DRACULA: {
      // The cape fills nearly the whole region and the narrower coat goes over it, which leaves
      // the cape showing at both sides and above v = 0.86 as a collar.
      Color c = Fill(Lit(f.trim, u, v), BoxDistance(u, v, 0.02f, 0.98f, 0.0f, 1.0f, r));  // the cape
      c = Over(c, Fill(Lit(f.coat, u, v), BoxDistance(u, v, 0.18f, 0.82f, 0.02f, 0.86f, r)));
      const float shirt = std::fmax(std::fabs(u - 0.45f) * 3.0f - (v - 0.45f), 0.45f - v);
      // The shirt is a wedge with its tip at (0.45, 0.45), widening upwards by a third of the
      // rise: at v = 0.75 it spans u from 0.35 to 0.55. The second term cuts it off at the coat's
      // top edge.
      c = Over(c, Fill(WHITE, std::fmax(shirt, v - 0.86f) * static_cast<float>(r.height)));
      return Over(c, Fill(f.trim, EllipseDistance(u, v, 0.45f, 0.8f, 0.1f, 0.05f, r)));  // bow
    }
    case BOSS_FIGURE::GRENADORN: {
      Color c = Fill(Lit(f.coat, u, v), BoxDistance(u, v, 0.06f, 0.94f, 0.02f, 0.96f, r));
      // A bandolier from shoulder to hip, with grenades on the belt.
      const float band = std::fabs((v - 0.2f) - (u - 0.1f) * 0.9f) * 0.7f - 0.06f;
      // The band's middle follows v = 0.2 + 0.9 (u - 0.1), so 0.56 at u = 0.5. The factor 0.7
      // roughly turns the vertical gap into the distance across a band of that slope, leaving
      // about 0.06 on each side.
      c = Over(c, Fill(f.trim, band * static_cast<float>(r.height)));
      for (float gu : {0.25f, 0.5f, 0.75f})
        c = Over(c, Fill(Color::Hex(0x2E3A1A), EllipseDistance(u, v, gu, 0.16f, 0.07f, 0.07f, r)));
      return c;
    }
  }
  // Every named figure has returned by now; any other value would paint nothing.
  return Color::clear();
}

// The boot's top at 0.26 overlaps the trouser's end at 0.18, so no gap opens at the ankle. The leg
// fills the region to its top because the torso's quad covers that end.
Color LegPixel(const Figure& f, float u, float v, const Region& r) {
  const Color c = Fill(Lit(f.legs, u, v), BoxDistance(u, v, 0.18f, 0.82f, 0.18f, 1.0f, r));
  return Over(c, Fill(f.boots, BoxDistance(u, v, 0.04f, 0.96f, 0.0f, 0.26f, r)));
}

// The sleeve starts at 0.16, below the top of the hand at 0.24, so that the hand covers the cuff
// without a gap.
Color ArmPixel(const Figure& f, float u, float v, const Region& r) {
  const Color c = Fill(Lit(f.coat, u, v), BoxDistance(u, v, 0.2f, 0.8f, 0.16f, 1.0f, r));
  return Over(c, Fill(f.skin, EllipseDistance(u, v, 0.5f, 0.12f, 0.32f, 0.12f, r)));
}

Color CrownPixel(float u, float v, const Region& r) {
  // A band with three points, a gem on each.
  const float points = v - (0.55f + 0.4f * std::fabs(std::cos(u * 3 * engine::Mathf::PI)));
  Color c = Fill(Lit(GOLD, u, v), std::fmax(points * static_cast<float>(r.height),
                                            BoxDistance(u, v, 0.04f, 0.96f, 0.05f, 1.0f, r)));
  for (float gu : {0.17f, 0.5f, 0.83f})
    c = Over(c, Fill(GEM, EllipseDistance(u, v, gu, 0.3f, 0.08f, 0.14f, r)));
  return c;
}

// Stage by stage the figure darkens, its clothes tear and bandages appear; the outline stays.
Color Damaged(Color c, PART part, int look, int lookCount, float u, float v, int px, int py,
              const Region& r) {
  // Clear pixels leave here untouched, so bandages and tears cannot spill past the figure. The
  // first look leaves too, which also keeps a figure with a single look from dividing by zero
  // below.
  if (look <= 0 || c.a <= 0) return c;
  // With four looks this gives 1/3, 2/3 and 1; with the vampire's two, the second look is at full
  // severity at once.
  const float severity = static_cast<float>(look) / static_cast<float>(lookCount - 1);
  const float alpha = c.a;
  c = Shade(c, 1 - 0.25f * severity);
  // Blocks of 3 by 3 pixels turn dark, about a tenth of them at severity 1/3 and three tenths at
  // 1.
  if (Grain(px / 3, py / 3) > 1 - 0.3f * severity) c = Shade(c, 0.45f);
  if (part == PART::HEAD) {
    c = Over(c, Plain(BANDAGE, BoxDistance(u, v, 0.1f, 0.9f, 0.5f, 0.58f, r)));
    // Needs a third look, so the vampire, who has two, gets neither this bruise nor the torso's
    // bandage.
    if (look >= 2) c = Over(c, Plain(BRUISE, EllipseDistance(u, v, 0.34f, 0.44f, 0.1f, 0.09f, r)));
  } else if (part == PART::TORSO) {
    // A slanted tear through (0.5, 0.6), falling to the right, that reaches 1.5 pixels above and
    // below its middle line.
    const float rip = std::fabs((v - 0.6f) + (u - 0.5f) * 0.8f) * static_cast<float>(r.height) - 1.5f;
    c = Over(c, Plain(Color::Hex(0x1A1010), rip));
    if (look >= 2) c = Over(c, Plain(BANDAGE, BoxDistance(u, v, 0.2f, 0.8f, 0.62f, 0.7f, r)));
  }
  // The overlays may have made half-covered edge pixels more solid; putting the old alpha back
  // keeps the outline the same in every look.
  c.a = alpha;
  return c;
}

// Shapes are computed with the part's own region, not its place in the sheet, so the same part
// comes out alike in every cell apart from its damage.
Color PartPixel(BOSS_FIGURE kind, PART part, int look, float u, float v, int px, int py) {
  const Figure& f = FigureOf(kind);
  const Region& r = RegionOf(part);
  Color c = Color::clear();
  switch (part) {
    case PART::HEAD:
      c = HeadPixel(kind, f, u, v, r);
      break;
    case PART::TORSO:
      c = TorsoPixel(kind, f, u, v, r);
      break;
    case PART::LEG:
      c = LegPixel(f, u, v, r);
      break;
    case PART::ARM:
      c = ArmPixel(f, u, v, r);
      break;
    case PART::CROWN:
      // Returns past Damaged, so the crown never shows wear.
      return CrownPixel(u, v, r);
  }
  return Damaged(c, part, look, f.lookCount, u, v, px, py, r);
}

// ---- the mesh ----

struct Quad {
  PART part;
  // All four corners follow this one bone, so a part moves rigidly and never bends.
  BOSS_BONE bone;
  float x0, x1, y0, y1;  // in units of the figure's width and height
  int subMesh;
};

// Drawn in this order: the far leg first, the arm last; the king's crown on its own sub-mesh.
// clang-format off
constexpr Quad BODY_QUADS[] = {
    {.part = PART::LEG, .bone = BOSS_BONE::LEG_RIGHT, .x0 = 0.02f, .x1 = 0.2f, .y0 = 0, .y1 = 0.38f, .subMesh = 0},
    {.part = PART::LEG, .bone = BOSS_BONE::LEG_LEFT, .x0 = -0.2f, .x1 = -0.02f, .y0 = 0, .y1 = 0.38f, .subMesh = 0},
    {.part = PART::TORSO, .bone = BOSS_BONE::BODY, .x0 = -0.3f, .x1 = 0.3f, .y0 = 0.3f, .y1 = 0.8f, .subMesh = 0},
    {.part = PART::HEAD, .bone = BOSS_BONE::HEAD, .x0 = -0.26f, .x1 = 0.26f, .y0 = 0.7f, .y1 = 1.12f, .subMesh = 0},
    {.part = PART::ARM, .bone = BOSS_BONE::ARM, .x0 = -0.19f, .x1 = -0.03f, .y0 = 0.4f, .y1 = 0.78f, .subMesh = 0},
    {.part = PART::CROWN, .bone = BOSS_BONE::HEAD, .x0 = -0.16f, .x1 = 0.16f, .y0 = 1.04f, .y1 = 1.24f, .subMesh = 1},
};
// clang-format on

// Hips, neck, shoulder (head and arm are children of the body) and the legs' hips.
constexpr Vector3 BONE_RESTS[BossArt::BONE_COUNT] = {
    {0, 0.36f, 0}, {0, 0.38f, 0}, {-0.11f, 0.4f, 0}, {-0.11f, 0.36f, 0}, {0.11f, 0.36f, 0}};

// z is an offset, not a size, and stays unscaled.
Vector3 Sized(Vector3 p, const Figure& f) {
  return {p.x * f.width, p.y * f.height, p.z};
}

// The texture rectangle (u0, v0, u1, v1) of a pixel region of a sheet.
std::array<float, 4> UvOf(int x0, int y0, int width, int height, int sheetWidth, int sheetHeight) {
  // Pixel rows count down and v counts up, so the region's bottom row gives v0. The captain's
  // first head, 64 pixels square at (0, 128) of a 256 sheet, gives (0, 0.25, 0.25, 0.5).
  const auto w = static_cast<float>(sheetWidth), h = static_cast<float>(sheetHeight);
  return {static_cast<float>(x0) / w, 1 - static_cast<float>(y0 + height) / h,
          static_cast<float>(x0 + width) / w, 1 - static_cast<float>(y0) / h};
}

// Takes a as the lower left corner and b as the upper right one; uv is in the order UvOf returns.
// A negative bone stands for a mesh without bones.
void AddQuad(engine::Mesh& mesh, std::vector<std::vector<int>>& triangles, Vector3 a, Vector3 b,
             std::array<float, 4> uv, int bone, int subMesh) {
  // Must be read before the corners are added, as the triangle indices count from it.
  const int first = static_cast<int>(mesh.vertices.size());
  mesh.vertices.insert(mesh.vertices.end(),
                       {Vector3{a.x, a.y}, Vector3{a.x, b.y}, Vector3{b.x, b.y}, Vector3{b.x, a.y}});
  mesh.uv.insert(mesh.uv.end(), {Vector2{uv[0], uv[1]}, Vector2{uv[0], uv[3]}, Vector2{uv[2], uv[3]},
                                 Vector2{uv[2], uv[1]}});
  // One entry per vertex keeps this list in step with the vertices, so the quads of one mesh must
  // either all name a bone or all pass a negative one.
  if (bone >= 0) mesh.boneIndices.insert(mesh.boneIndices.end(), 4, bone);
  // Lists grow on demand; a sub-mesh number that was skipped would get an empty list.
  if (static_cast<int>(triangles.size()) <= subMesh) triangles.resize(static_cast<std::size_t>(subMesh) + 1);
  // Two triangles sharing a diagonal, wound the same way: the second quad of a mesh adds 4, 5, 6
  // and 6, 7, 4. Appending keeps the quads in the order they were added, which is their drawing
  // order.
  triangles[static_cast<std::size_t>(subMesh)].insert(
      triangles[static_cast<std::size_t>(subMesh)].end(),
      {first, first + 1, first + 2, first + 2, first + 3, first});
}

std::shared_ptr<engine::Mesh> FinishMesh(std::shared_ptr<engine::Mesh> mesh,
                                         const std::vector<std::vector<int>>& triangles) {
  for (std::size_t i = 0; i < triangles.size(); ++i) mesh->SetTriangles(triangles[i], static_cast<int>(i));
  return mesh;
}

// ---- the cannon, the balls and the cage ----

constexpr int CANNON_CELL = 64;
// Four cells wide for two looks, so that the second starts at u = 64 / 256 = 0.25, the same step
// as between the looks of the 512-pixel figure sheets.
constexpr int CANNON_SHEET_WIDTH = 4 * CANNON_CELL;
constexpr float CANNON_X0 = -0.95f, CANNON_X1 = -0.3f, CANNON_Y1 = 0.6f;
// Follows from the painting: the mouth at (0.04, 0.62) of the cell lands at x = -0.95 + 0.04 *
// 0.65 = -0.924 and y = 0.62 * 0.6 = 0.372. Move it along with the quad or the barrel.
constexpr Vector3 MUZZLE{-0.93f, 0.38f, -0.01f};

Color CannonPixel(bool damaged, float u, float v, int px, int py, const Region& r) {
  Color c = Fill(Lit(WOOD, u, v), BoxDistance(u, v, 0.3f, 0.95f, 0.05f, 0.35f, r));  // carriage
  // The barrel, wide at its breech on the right, its mouth on the left.
  const float half = 0.1f + 0.08f * u;
  // The overlap of a band around v = 0.62 and the span of u from 0.02 to 0.9. At u = 0.5 half is
  // 0.14, so the barrel there covers v from 0.48 to 0.76.
  c = Over(c, Fill(Lit(IRON, u, v), std::fmax(std::fabs(v - 0.62f) - half, std::fmax(0.02f - u, u - 0.9f)) *
                                        static_cast<float>(r.height)));
  c = Over(c, Fill(EYE, EllipseDistance(u, v, 0.04f, 0.62f, 0.03f, 0.1f, r)));
  c = Over(c, Fill(Lit(WOOD, u, v), EllipseDistance(u, v, 0.6f, 0.2f, 0.2f, 0.2f, r)));  // wheel
  c = Over(c, Fill(IRON, EllipseDistance(u, v, 0.6f, 0.2f, 0.05f, 0.05f, r)));
  if (damaged && c.a > 0) {
    const float alpha = c.a;
    // Roughly three in ten blocks of 2 by 2 pixels turn nearly black, the rest just dull.
    c = Shade(c, Grain(px / 2, py / 2) > 0.7f ? 0.4f : 0.75f);  // soot
    c.a = alpha;
  }
  return c;
}

Color BallPixel(Color color, float u, float v, const Region& r) {
  // A radius of 0.44 leaves almost two pixels of the 32 free on each side for the soft edge.
  Color c = Fill(Lit(color, u, v), EllipseDistance(u, v, 0.5f, 0.5f, 0.44f, 0.44f, r));
  return Over(c, Plain(WithAlpha(WHITE, 0.7f), EllipseDistance(u, v, 0.36f, 0.64f, 0.1f, 0.1f, r)));
}

// Paints and registers a new texture on each call; the callers hold the result in a static so that
// each name is registered once.
std::shared_ptr<Texture> BallTexture(const char* name, Color color) {
  constexpr int SIZE = 32;
  auto texture = Painter::ClearTexture(name, SIZE, SIZE);
  const Region r{0, 0, SIZE, SIZE};
  Painter::Paint(*texture, r, [&](float u, float v, int, int) { return BallPixel(color, u, v, r); });
  Texture::Register(texture);
  return texture;
}

// The values index the cells in CageSheet, so both must change together.
enum class CAGE_LOOK : int { WHOLE = 0, CRACKED = 1, BROKEN = 2 };
constexpr int CAGE_CELL = 128;
// An odd count lets the broken cage drop bars 1, 3 and 5 and still keep both outer ones.
constexpr int CAGE_BARS = 7;
constexpr Color CAGE_METAL = Color::Hex(0x6E6A62);

Color CagePixel(CAGE_LOOK look, float u, float v, int px, int py, const Region& r) {
  Color c = Fill(Lit(CAGE_METAL, u, v), BoxDistance(u, v, 0.02f, 0.98f, 0.0f, 0.1f, r));     // floor
  c = Over(c, Fill(Lit(CAGE_METAL, u, v), BoxDistance(u, v, 0.02f, 0.98f, 0.9f, 1.0f, r)));  // roof
  for (int i = 0; i < CAGE_BARS; ++i) {
    // The broken cage has lost every other bar, the cracked one has one bent.
    if (look == CAGE_LOOK::BROKEN && i % 2 == 1) continue;
    // The sine is zero at floor and roof and largest halfway up, so the bar bulges by 0.08 of the
    // width, about 10 pixels, while its ends stay in place.
    const float bend = look == CAGE_LOOK::CRACKED && i == 2 ? 0.08f * std::sin(v * engine::Mathf::PI) : 0;
    // Centres run evenly from 0.07 to 0.93; bar 2 stands at 0.07 + 0.86 * 2 / 6, about 0.357.
    const float bu = 0.07f + 0.86f * static_cast<float>(i) / (CAGE_BARS - 1) + bend;
    // The ends reach 0.02 into the floor and the roof, so no gap shows between them.
    c = Over(c, Fill(Lit(CAGE_METAL, u, v), BoxDistance(u, v, bu - 0.025f, bu + 0.025f, 0.08f, 0.92f, r)));
  }
  c = Over(c, Fill(GOLD, BoxDistance(u, v, 0.44f, 0.56f, 0.12f, 0.22f, r)));  // the lock
  if (look != CAGE_LOOK::WHOLE && c.a > 0) {
    const float alpha = c.a;
    const float cracks = look == CAGE_LOOK::BROKEN ? 0.55f : 0.8f;
    // Blocks 2 wide and 5 high make the damage run in upright streaks, over about a fifth of the
    // cracked cage and nearly half of the broken one.
    if (Grain(px / 2, py / 5) > cracks) c = Shade(c, 0.35f);
    c.a = alpha;
  }
  return c;
}

}  // namespace

std::shared_ptr<Texture> BossArt::Sheet(BOSS_FIGURE kind) {
  static std::array<std::shared_ptr<Texture>, std::size(FIGURES)> sheets;
  // A reference into the cache, so the assignment below fills the slot and later calls return the
  // same texture.
  std::shared_ptr<Texture>& sheet = sheets[static_cast<std::size_t>(kind)];
  if (sheet) return sheet;
  const Figure& f = FigureOf(kind);
  sheet = Painter::ClearTexture(f.name, f.sheetWidth, f.sheetHeight);
  for (int look = 0; look < f.lookCount; ++look) {
    const Cell cell = f.cells[static_cast<std::size_t>(look)];
    for (PART part : {PART::HEAD, PART::TORSO, PART::LEG, PART::ARM}) {
      const Region& r = RegionOf(part);
      // Part offsets count from the look's corner: the captain's second torso goes to (128 + 64,
      // 128 + 0) = (192, 128).
      const Region placed{.x0 = cell.x + r.x0, .y0 = cell.y + r.y0, .width = r.width, .height = r.height};
      Painter::Paint(*sheet, placed, [&](float u, float v, int px, int py) {
        return PartPixel(kind, part, look, u, v, px, py);
      });
    }
  }
  // Only the king's sheet has the 32 extra rows below its cells that the crown needs.
  if (kind == BOSS_FIGURE::KING)
    Painter::Paint(*sheet, RegionOf(PART::CROWN), [&](float u, float v, int px, int py) {
      return PartPixel(kind, PART::CROWN, 0, u, v, px, py);
    });
  Texture::Register(sheet);
  return sheet;
}

std::shared_ptr<engine::Mesh> BossArt::BodyMesh(BOSS_FIGURE kind) {
  const Figure& f = FigureOf(kind);
  auto mesh = std::make_shared<engine::Mesh>();
  mesh->name = f.name;
  std::vector<std::vector<int>> triangles;
  const Cell first = f.cells[0];
  for (const Quad& quad : BODY_QUADS) {
    // The others then end up with a single sub-mesh, and no quad points below their sheets.
    if (quad.part == PART::CROWN && kind != BOSS_FIGURE::KING) continue;
    const Region& r = RegionOf(quad.part);
    // The crown lies outside the look cells, once.
    const Cell at = quad.part == PART::CROWN ? Cell{0, 0} : first;
    // Corners stay in the boss's space, measured from the feet, not from the bone they follow.
    AddQuad(*mesh, triangles, Sized({quad.x0, quad.y0}, f), Sized({quad.x1, quad.y1}, f),
            UvOf(at.x + r.x0, at.y + r.y0, r.width, r.height, f.sheetWidth, f.sheetHeight),
            static_cast<int>(quad.bone), quad.subMesh);
  }
  return FinishMesh(mesh, triangles);
}

Vector3 BossArt::BoneRest(BOSS_FIGURE kind, BOSS_BONE bone) {
  // The king's head rests 0.38 * 1.25 = 0.475 above his body bone, itself at 0.45, so his neck is
  // at 0.925, just above the lower edge of the head's quad at 0.875.
  return Sized(BONE_RESTS[static_cast<int>(bone)], FigureOf(kind));
}

float BossArt::Height(BOSS_FIGURE kind) {
  return FigureOf(kind).height;
}

std::shared_ptr<Texture> BossArt::CannonSheet() {
  static const std::shared_ptr<Texture> sheet = [] {
    auto texture = Painter::ClearTexture("boss_cannon", CANNON_SHEET_WIDTH, CANNON_CELL);
    // The other two cells stay clear.
    for (int look = 0; look < 2; ++look) {
      const Region r{look * CANNON_CELL, 0, CANNON_CELL, CANNON_CELL};
      Painter::Paint(*texture, r, [&](float u, float v, int px, int py) {
        return CannonPixel(look == 1, u, v, px, py, r);
      });
    }
    Texture::Register(texture);
    return texture;
  }();
  return sheet;
}

std::shared_ptr<engine::Mesh> BossArt::CannonMesh() {
  auto mesh = std::make_shared<engine::Mesh>();
  mesh->name = "boss_cannon";
  std::vector<std::vector<int>> triangles;
  // Passes no bone, so the mesh carries no bone indices, and covers only the whole cannon's cell,
  // u from 0 to 0.25.
  AddQuad(*mesh, triangles, {CANNON_X0, 0}, {CANNON_X1, CANNON_Y1},
          UvOf(0, 0, CANNON_CELL, CANNON_CELL, CANNON_SHEET_WIDTH, CANNON_CELL), -1, 0);
  return FinishMesh(mesh, triangles);
}

Vector3 BossArt::MuzzleAt() {
  return MUZZLE;
}

std::shared_ptr<Texture> BossArt::CannonBall() {
  static const std::shared_ptr<Texture> texture = BallTexture("boss_cannon_ball", IRON);
  return texture;
}

std::shared_ptr<Texture> BossArt::GoldBall() {
  static const std::shared_ptr<Texture> texture = BallTexture("boss_gold_ball", GOLD);
  return texture;
}

std::shared_ptr<Texture> BossArt::CageSheet() {
  static const std::shared_ptr<Texture> sheet = [] {
    // Two cells each way make each look a quarter of the sheet, the window CAGE_SCALE describes;
    // the bottom right cell stays clear.
    auto texture = Painter::ClearTexture("boss_cage", 2 * CAGE_CELL, 2 * CAGE_CELL);
    // Whole at the top left, cracked at the top right, broken at the bottom left.
    const std::array<Cell, 3> cells{Cell{0, 0}, Cell{CAGE_CELL, 0}, Cell{0, CAGE_CELL}};
    for (int look = 0; look < 3; ++look) {
      const Cell cell = cells[static_cast<std::size_t>(look)];
      const Region r{cell.x, cell.y, CAGE_CELL, CAGE_CELL};
      Painter::Paint(*texture, r, [&](float u, float v, int px, int py) {
        return CagePixel(static_cast<CAGE_LOOK>(look), u, v, px, py, r);
      });
    }
    Texture::Register(texture);
    return texture;
  }();
  return sheet;
}

}  // namespace rootmire
