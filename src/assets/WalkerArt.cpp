#include "assets/WalkerArt.h"

#include <cmath>
#include <vector>

#include "assets/Painter.h"
#include "enemies/BaseEnemy.h"
#include "enemies/walkers/Carrot.h"
#include "engine/Mesh.h"
#include "engine/Render.h"

namespace rootmire {

namespace {

using engine::Color;
using engine::Texture;
using engine::Vector2;
using engine::Vector3;

// ---- the atlas layouts ----

// An atlas: its size and where the damaged look lies against the healthy one, in texture space.
struct Layout {
  int width, height;
  Vector2 damagedShift;
};
constexpr Layout ENEMY_LAYOUT{.width = 256, .height = 128, .damagedShift = BaseEnemy::DAMAGED_SHIFT};
constexpr Layout CARROT_LAYOUT{.width = 512, .height = 144, .damagedShift = Carrot::DAMAGED_UV_SHIFT};

const Layout& LayoutOf(const WalkerLook& look) {
  return look.bodyShape == WALKER_BODY::ROOT ? CARROT_LAYOUT : ENEMY_LAYOUT;
}

enum class PART : int {
  LEG = 0,
  TORSO = 1,
  HEAD = 2,
  ARM = 3,
  SHOVEL = 4,
  BACK_PLATE = 5,
  ROCKET = 6,
  CRATE = 7,
  CRATE_TOP = 8,
};

// Regions are pixels of the atlas. The body's parts fill its first 64 pixels; the props lie in
// the enemies' third column, the crate beside a carrot's body.
using Painter::Region;

Region RegionOf(PART part) {
  switch (part) {
    case PART::LEG:
      return {.x0 = 22, .y0 = 94, .width = 20, .height = 34};
    case PART::TORSO:
      return {.x0 = 2, .y0 = 44, .width = 60, .height = 50};
    case PART::HEAD:
      return {.x0 = 4, .y0 = 0, .width = 56, .height = 44};
    case PART::ARM:
      return {.x0 = 0, .y0 = 94, .width = 18, .height = 34};
    case PART::SHOVEL:
      return {.x0 = 172, .y0 = 2, .width = 18, .height = 96};
    case PART::BACK_PLATE:
      return {.x0 = 130, .y0 = 2, .width = 40, .height = 48};
    case PART::ROCKET:
      return {.x0 = 130, .y0 = 54, .width = 26, .height = 72};
    case PART::CRATE:
      return {.x0 = 66, .y0 = 40, .width = 56, .height = 44};
    case PART::CRATE_TOP:
      return {.x0 = 66, .y0 = 20, .width = 56, .height = 16};
  }
  return {};
}

bool IsCratePart(PART part) {
  return part == PART::CRATE || part == PART::CRATE_TOP;
}

// The crate keeps the enemies' quarter step in the carrots' atlas.
Vector2 DamagedShift(PART part, const Layout& layout) {
  return IsCratePart(part) ? BaseEnemy::DAMAGED_SHIFT : layout.damagedShift;
}

PART PropPart(WALKER_PROP prop) {
  switch (prop) {
    case WALKER_PROP::SHOVEL:
      return PART::SHOVEL;
    case WALKER_PROP::BACK_PLATE:
      return PART::BACK_PLATE;
    case WALKER_PROP::ROCKET:
      return PART::ROCKET;
    case WALKER_PROP::CRATE:
    case WALKER_PROP::COUNT:
      break;
  }
  return PART::CRATE;
}

// ---- painting ----

using Painter::BoxDistance;
using Painter::Cover;
using Painter::EllipseDistance;
using Painter::Over;
using Painter::Shade;
using Painter::WithAlpha;

// A dark rim keeps every part readable against the board.
constexpr float RIM_SHADE = 0.45f;

Color Fill(Color fill, float distance) {
  return Painter::Filled(fill, distance, RIM_SHADE);
}

// Without a rim: thin strips such as bandages.
Color Plain(Color fill, float distance) {
  return WithAlpha(fill, Cover(distance));
}

// Paints over a part without changing its outline: the damaged look keeps the healthy one's.
Color Patch(Color part, Color over) {
  Color c = Over(part, over);
  c.a = part.a;
  return c;
}

// Light from the upper left.
Color Lit(Color color, float u, float v) {
  return Shade(color, 0.8f + 0.25f * v - 0.15f * u);
}

// The damaged look is darker all over, under its bandages or cracks.
Color Bruised(Color color) {
  return Shade(color, 0.72f);
}

// Cracks across a damaged prop, in the same outline.
Color Cracked(Color c, int px, int py) {
  c = Bruised(c);
  if (c.a > 0 && Painter::Noise(px / 3, py / 3) > 0.8f) c = Shade(c, 0.4f);
  return c;
}

constexpr Color DARK = Color::Hex(0x1E1A18);
constexpr Color EYE = Color::Hex(0x101010);
constexpr Color BOOT = Color::Hex(0x3A2A1E);
constexpr Color BANDAGE = Color::Hex(0xF2EEE4);
constexpr Color GLINT = Color::Hex(0xFFF6B0);
constexpr Color SPARK_COLOR = Color::Hex(0xFFB02E);
constexpr Color LEAF = Color::Hex(0x4CAF3A);
constexpr Color GOLD = Color::Hex(0xF4C542);
constexpr Color JEWEL = Color::Hex(0xD7263D);
constexpr Color STONE = Color::Hex(0x9EA4A8);
constexpr Color WOOD = Color::Hex(0x9C6B3C);
constexpr Color STEEL = Color::Hex(0xB8C2CC);
constexpr Color ROCKET_RED = Color::Hex(0xD8342C);

Color HatPixel(const WalkerLook& look, float u, float v, const Region& r) {
  const Color hat = Lit(look.hat, u, v);
  switch (look.hatShape) {
    case WALKER_HAT::HELMET: {
      Color c = v > 0.52f ? Fill(hat, EllipseDistance(u, v, 0.5f, 0.52f, 0.44f, 0.4f, r)) : Color::clear();
      return Over(c, Fill(Shade(hat, 0.8f), BoxDistance(u, v, 0.02f, 0.98f, 0.47f, 0.56f, r)));
    }
    case WALKER_HAT::VISOR: {
      const Color c = Fill(hat, BoxDistance(u, v, 0.1f, 0.9f, 0.42f, 0.98f, r));
      return Over(c, Fill(DARK, BoxDistance(u, v, 0.08f, 0.55f, 0.5f, 0.6f, r)));
    }
    case WALKER_HAT::FUSE: {
      Color c = Fill(hat, EllipseDistance(u, v, 0.5f, 0.62f, 0.4f, 0.3f, r));
      c = Over(c, Fill(DARK, BoxDistance(u, v, 0.47f, 0.53f, 0.85f, 0.98f, r)));
      return Over(c, Fill(SPARK_COLOR, EllipseDistance(u, v, 0.5f, 0.95f, 0.08f, 0.08f, r)));
    }
    case WALKER_HAT::TOP_HAT: {
      const Color c = Fill(hat, BoxDistance(u, v, 0.25f, 0.75f, 0.6f, 1.0f, r));
      return Over(c, Fill(Shade(hat, 0.7f), BoxDistance(u, v, 0.06f, 0.94f, 0.55f, 0.64f, r)));
    }
    case WALKER_HAT::GOGGLES: {
      Color c = Fill(hat, BoxDistance(u, v, 0.1f, 0.9f, 0.4f, 0.52f, r));
      c = Over(c, Fill(GLINT, EllipseDistance(u, v, 0.3f, 0.46f, 0.12f, 0.1f, r)));
      return Over(c, Fill(GLINT, EllipseDistance(u, v, 0.62f, 0.46f, 0.12f, 0.1f, r)));
    }
    case WALKER_HAT::HORNS: {
      // Two horns curving up from the temples.
      const float left = std::fabs(u - (0.18f + 0.35f * (v - 0.55f))) * static_cast<float>(r.width) -
                         (1 - (v - 0.55f) / 0.45f) * 6;
      const float right = std::fabs(u - (0.82f - 0.35f * (v - 0.55f))) * static_cast<float>(r.width) -
                          (1 - (v - 0.55f) / 0.45f) * 6;
      const float inside = std::fmax(std::fmin(left, right), std::fmax(0.55f - v, v - 1) * 44);
      return Fill(look.hat, inside);
    }
    case WALKER_HAT::LEAVES: {
      // Three leaves fanning up from the crown.
      Color c = Fill(Lit(LEAF, u, v), EllipseDistance(u, v, 0.5f, 0.86f, 0.1f, 0.16f, r));
      c = Over(c, Fill(Lit(Shade(LEAF, 0.85f), u, v), EllipseDistance(u, v, 0.32f, 0.8f, 0.09f, 0.14f, r)));
      return Over(c, Fill(Lit(Shade(LEAF, 0.9f), u, v), EllipseDistance(u, v, 0.68f, 0.8f, 0.09f, 0.14f, r)));
    }
    case WALKER_HAT::CROWN: {
      // A band with three points and a jewel.
      const float teeth = std::fabs(std::fmod(u * 3 + 0.5f, 1.0f) - 0.5f) * 2;  // 0 at each point
      const float top = 0.98f - 0.3f * teeth;
      Color c = Fill(Lit(GOLD, u, v), BoxDistance(u, v, 0.16f, 0.84f, 0.6f, top, r));
      return Over(c, Fill(JEWEL, EllipseDistance(u, v, 0.5f, 0.7f, 0.07f, 0.06f, r)));
    }
    case WALKER_HAT::BROW: {
      // A heavy brow over the eyes and a small ear at the back.
      const Color c = Fill(Shade(look.body, 0.8f), BoxDistance(u, v, 0.1f, 0.8f, 0.48f, 0.58f, r));
      return Over(Fill(look.body, EllipseDistance(u, v, 0.84f, 0.42f, 0.1f, 0.12f, r)), c);
    }
  }
  return Color::clear();
}

Color HeadPixel(const WalkerLook& look, bool damaged, float u, float v, const Region& r) {
  const bool gorilla = look.hatShape == WALKER_HAT::BROW;
  // A gorilla's head is furred around its face.
  Color c = gorilla ? Fill(Lit(look.body, u, v), EllipseDistance(u, v, 0.52f, 0.4f, 0.4f, 0.38f, r))
                    : Fill(Lit(look.skin, u, v), EllipseDistance(u, v, 0.5f, 0.36f, 0.36f, 0.36f, r));
  if (gorilla) c = Over(c, Fill(Lit(look.skin, u, v), EllipseDistance(u, v, 0.36f, 0.3f, 0.26f, 0.22f, r)));
  // The walkers face left: one eye and the nose on that side.
  c = Over(c, Fill(EYE, EllipseDistance(u, v, 0.3f, 0.42f, 0.07f, 0.09f, r)));
  c = Over(c, Fill(Shade(look.skin, 0.8f), EllipseDistance(u, v, 0.14f, 0.32f, 0.08f, 0.07f, r)));
  c = Over(c, HatPixel(look, u, v, r));
  if (damaged) c = Patch(Bruised(c), Plain(BANDAGE, BoxDistance(u, v, 0.1f, 0.9f, 0.18f, 0.3f, r)));
  return c;
}

// The body's own shape, before damage.
Color TorsoShape(const WalkerLook& look, float u, float v, const Region& r) {
  switch (look.bodyShape) {
    case WALKER_BODY::SUIT: {
      const Color c = Fill(Lit(look.body, u, v), BoxDistance(u, v, 0.1f, 0.9f, 0.04f, 0.96f, r));
      return Over(c, Fill(DARK, BoxDistance(u, v, 0.1f, 0.9f, 0.16f, 0.26f, r)));
    }
    case WALKER_BODY::ROOT: {
      // Tapering to a point at the bottom, with ridges across.
      const float halfWidth = 0.12f + 0.3f * v;
      const float side = (std::fabs(u - 0.5f) - halfWidth) * static_cast<float>(r.width);
      const float ends = std::fmax(0.02f - v, v - 0.98f) * static_cast<float>(r.height);
      Color c = Fill(Lit(look.body, u, v), std::fmax(side, ends));
      if (std::fabs(std::fmod(v * 5, 1.0f) - 0.5f) < 0.06f)
        c = Patch(c, WithAlpha(Shade(look.body, 0.7f), 0.8f));
      if (look.belt.a > 0) c = Patch(c, Plain(look.belt, BoxDistance(u, v, 0, 1, 0.55f, 0.7f, r)));
      return c;
    }
    case WALKER_BODY::FUR: {
      Color c = Fill(Lit(look.body, u, v), EllipseDistance(u, v, 0.5f, 0.5f, 0.46f, 0.48f, r));
      return Over(c, Plain(Lit(look.skin, u, v), EllipseDistance(u, v, 0.42f, 0.5f, 0.22f, 0.3f, r)));
    }
  }
  return Color::clear();
}

Color TorsoPixel(const WalkerLook& look, bool damaged, float u, float v, int px, int py, const Region& r) {
  Color c = TorsoShape(look, u, v, r);
  if (damaged) {
    // Torn patches and a bandage across the chest.
    c = Bruised(c);
    if (c.a > 0 && Painter::Noise(px / 4, py / 4) > 0.82f) c = Shade(c, 0.45f);
    c = Patch(c, Plain(BANDAGE, BoxDistance(u, v, 0.15f, 0.85f, 0.58f, 0.7f, r)));
  }
  return c;
}

Color LegPixel(const WalkerLook& look, float u, float v, const Region& r) {
  if (look.bodyShape == WALKER_BODY::ROOT) {
    // A thin stalk with a rounded foot.
    const Color c = Fill(Lit(Shade(look.body, 0.85f), u, v), BoxDistance(u, v, 0.35f, 0.65f, 0.1f, 1.0f, r));
    return Over(c, Fill(Shade(look.body, 0.7f), EllipseDistance(u, v, 0.45f, 0.1f, 0.4f, 0.1f, r)));
  }
  const Color legColor = look.bodyShape == WALKER_BODY::FUR ? look.body : Shade(look.body, 0.7f);
  const Color c = Fill(Lit(legColor, u, v), BoxDistance(u, v, 0.2f, 0.8f, 0.2f, 1.0f, r));
  const Color foot = look.bodyShape == WALKER_BODY::FUR ? look.skin : BOOT;
  return Over(c, Fill(foot, BoxDistance(u, v, 0.05f, 0.95f, 0.0f, 0.25f, r)));
}

Color ArmPixel(const WalkerLook& look, float u, float v, const Region& r) {
  const float inset = look.bodyShape == WALKER_BODY::ROOT ? 0.34f : 0.22f;
  const Color c = Fill(Lit(look.body, u, v), BoxDistance(u, v, inset, 1 - inset, 0.18f, 1.0f, r));
  return Over(c, Fill(look.skin, EllipseDistance(u, v, 0.5f, 0.13f, 0.3f, 0.13f, r)));
}

Color ShovelPixel(float u, float v, const Region& r) {
  const Color handle = Fill(Lit(WOOD, u, v), BoxDistance(u, v, 0.38f, 0.62f, 0.25f, 1.0f, r));
  return Over(handle, Fill(Lit(STEEL, u, v), EllipseDistance(u, v, 0.5f, 0.14f, 0.46f, 0.14f, r)));
}

Color PlateOnBackPixel(float u, float v, const Region& r) {
  // A small tombstone: a slab with a round top and a cross.
  const float slab = std::fmin(BoxDistance(u, v, 0.08f, 0.92f, 0.02f, 0.7f, r),
                               EllipseDistance(u, v, 0.5f, 0.7f, 0.42f, 0.28f, r));
  Color c = Fill(Lit(STONE, u, v), slab);
  c = Over(c, Plain(Shade(STONE, 0.55f), BoxDistance(u, v, 0.45f, 0.55f, 0.35f, 0.8f, r)));
  return Over(c, Plain(Shade(STONE, 0.55f), BoxDistance(u, v, 0.3f, 0.7f, 0.6f, 0.68f, r)));
}

Color RocketPixel(float u, float v, const Region& r) {
  // The stick below, the striped tube, the cone on top and a short fuse.
  Color c = Fill(Lit(WOOD, u, v), BoxDistance(u, v, 0.44f, 0.56f, 0.0f, 0.35f, r));
  Color tube = Fill(Lit(ROCKET_RED, u, v), BoxDistance(u, v, 0.2f, 0.8f, 0.3f, 0.78f, r));
  if (std::fabs(std::fmod(v * 8, 1.0f) - 0.5f) < 0.15f && v > 0.34f && v < 0.74f) tube = Patch(tube, BANDAGE);
  c = Over(c, tube);
  const float cone = (std::fabs(u - 0.5f) - 0.32f * (0.96f - v) / 0.18f) * static_cast<float>(r.width);
  if (v > 0.78f)
    c = Over(c, Fill(Lit(GOLD, u, v), std::fmax(cone, (v - 0.96f) * static_cast<float>(r.height))));
  return c;
}

Color CratePixel(float u, float v, const Region& r) {
  Color c = Fill(Lit(WOOD, u, v), BoxDistance(u, v, 0.02f, 0.98f, 0.03f, 0.97f, r));
  for (const float plank : {0.33f, 0.66f})
    c = Over(c, Plain(Shade(WOOD, 0.6f), BoxDistance(u, v, 0, 1, plank - 0.02f, plank + 0.02f, r)));
  return Over(c, Plain(Shade(WOOD, 0.55f), BoxDistance(u, v, 0.46f, 0.54f, 0.05f, 0.95f, r)));
}

Color CrateTopPixel(float u, float v, const Region& r) {
  return Fill(Lit(Shade(WOOD, 0.8f), u, v), BoxDistance(u, v, 0.0f, 1.0f, 0.1f, 0.9f, r));
}

Color PartPixel(PART part, const WalkerLook& look, bool damaged, float u, float v, int px, int py) {
  const Region r = RegionOf(part);
  const auto prop = [&](Color c) { return damaged ? Cracked(c, px, py) : c; };
  switch (part) {
    case PART::LEG:
      return damaged ? Bruised(LegPixel(look, u, v, r)) : LegPixel(look, u, v, r);
    case PART::TORSO:
      return TorsoPixel(look, damaged, u, v, px, py, r);
    case PART::HEAD:
      return HeadPixel(look, damaged, u, v, r);
    case PART::ARM:
      return damaged ? Bruised(ArmPixel(look, u, v, r)) : ArmPixel(look, u, v, r);
    case PART::SHOVEL:
      return prop(ShovelPixel(u, v, r));
    case PART::BACK_PLATE:
      return prop(PlateOnBackPixel(u, v, r));
    case PART::ROCKET:
      return prop(RocketPixel(u, v, r));
    case PART::CRATE:
      return prop(CratePixel(u, v, r));
    case PART::CRATE_TOP:
      return prop(CrateTopPixel(u, v, r));
  }
  return Color::clear();
}

// Paints a part at its place moved by (dx, dy) pixels. A whole-pixel move paints the part's own
// region there; a fractional one samples the part at the moved pixel centres, so that a shifted
// texture coordinate lands on the same point of the picture.
void PaintPart(Texture& texture, PART part, const WalkerLook& look, bool damaged, float dx, float dy) {
  const Region r = RegionOf(part);
  const bool whole = dx == std::floor(dx) && dy == std::floor(dy);
  const Region placed{.x0 = r.x0 + static_cast<int>(std::floor(dx)),
                      .y0 = r.y0 + static_cast<int>(std::floor(dy)),
                      .width = r.width + (whole ? 0 : 1),
                      .height = r.height + (whole ? 0 : 1)};
  Painter::PaintOver(texture, placed, [&](float, float, int px, int py) {
    const float u =
        (static_cast<float>(px) + 0.5f - dx - static_cast<float>(r.x0)) / static_cast<float>(r.width);
    const float v =
        1 - (static_cast<float>(py) + 0.5f - dy - static_cast<float>(r.y0)) / static_cast<float>(r.height);
    if (u < 0 || u > 1 || v < 0 || v > 1) return Color::clear();
    return PartPixel(part, look, damaged, u, v, px, py);
  });
}

std::vector<PART> PartsOf(const WalkerLook& look) {
  std::vector<PART> parts{PART::LEG, PART::TORSO, PART::HEAD, PART::ARM};
  if (look.Has(WALKER_PROP::SHOVEL)) parts.push_back(PART::SHOVEL);
  if (look.Has(WALKER_PROP::BACK_PLATE)) parts.push_back(PART::BACK_PLATE);
  if (look.Has(WALKER_PROP::ROCKET)) parts.push_back(PART::ROCKET);
  if (look.Has(WALKER_PROP::CRATE)) parts.insert(parts.end(), {PART::CRATE, PART::CRATE_TOP});
  return parts;
}

// ---- the mesh ----

// A part's quad in the walker's space (before the kind's size) and the bone it follows.
struct Quad {
  PART part;
  WALKER_BONE bone;
  float x0, x1, y0, y1;
};

// Drawn in this order: the crate on the back first, the far leg, the arm last.
// clang-format off
constexpr Quad CRATE_QUADS[] = {
    {.part = PART::CRATE, .bone = WALKER_BONE::CRATE, .x0 = -0.13f, .x1 = 0.13f, .y0 = -0.15f, .y1 = 0.07f},
    {.part = PART::CRATE_TOP, .bone = WALKER_BONE::CRATE, .x0 = -0.14f, .x1 = 0.14f, .y0 = 0.06f, .y1 = 0.11f},
};
constexpr Quad BODY_QUADS[] = {
    {.part = PART::LEG, .bone = WALKER_BONE::LEG_RIGHT, .x0 = 0.015f, .x1 = 0.125f, .y0 = 0, .y1 = 0.27f},
    {.part = PART::LEG, .bone = WALKER_BONE::LEG_LEFT, .x0 = -0.125f, .x1 = -0.015f, .y0 = 0, .y1 = 0.27f},
    {.part = PART::TORSO, .bone = WALKER_BONE::BODY, .x0 = -0.2f, .x1 = 0.2f, .y0 = 0.2f, .y1 = 0.58f},
    {.part = PART::HEAD, .bone = WALKER_BONE::HEAD, .x0 = -0.18f, .x1 = 0.18f, .y0 = 0.52f, .y1 = 0.9f},
    {.part = PART::ARM, .bone = WALKER_BONE::ARM, .x0 = -0.11f, .x1 = -0.01f, .y0 = 0.28f, .y1 = 0.55f},
};
// The props on renderers of their own, by WALKER_PROP.
constexpr Quad PROP_QUADS[] = {
    {.part = PART::SHOVEL, .bone = WALKER_BONE::ARM, .x0 = -0.15f, .x1 = -0.07f, .y0 = 0.0f, .y1 = 0.6f},
    {.part = PART::BACK_PLATE, .bone = WALKER_BONE::BACK, .x0 = 0.13f, .x1 = 0.35f, .y0 = 0.26f, .y1 = 0.6f},
    {.part = PART::ROCKET, .bone = WALKER_BONE::ROCKET, .x0 = 0.12f, .x1 = 0.26f, .y0 = 0.18f, .y1 = 0.86f},
};
// clang-format on

// Where the bones rest, before the kind's size: the hips, the neck, the shoulder and the hips of
// each leg; the middles of the plate and the rocket on the back, and of the crate. Head, arm and
// the props' bones are children of the body.
constexpr Vector3 BONE_RESTS[WalkerArt::BONE_COUNT] = {
    {0, 0.24f, 0},     {0, 0.3f, 0},      {-0.06f, 0.28f, 0}, {-0.07f, 0.27f, 0},
    {0.07f, 0.27f, 0}, {0.24f, 0.19f, 0}, {0.19f, 0.28f, 0},  {0.22f, 0.22f, 0}};

Vector3 Sized(Vector3 p, const WalkerLook& look) {
  return {p.x * look.width * (look.facesRight ? -1.0f : 1.0f), p.y * look.height, p.z};
}

void AddQuad(engine::Mesh& mesh, std::vector<int>& triangles, const Quad& quad, const WalkerLook& look) {
  const Layout& layout = LayoutOf(look);
  const Region r = RegionOf(quad.part);
  const auto width = static_cast<float>(layout.width), height = static_cast<float>(layout.height);
  const float u0 = static_cast<float>(r.x0) / width;
  const float u1 = static_cast<float>(r.x0 + r.width) / width;
  const float v0 = 1 - static_cast<float>(r.y0 + r.height) / height;
  const float v1 = 1 - static_cast<float>(r.y0) / height;
  // The crate hangs from its bone: its quads are given about the bone, the others in the
  // walker's space.
  const Vector3 origin =
      quad.bone == WALKER_BONE::CRATE
          ? BONE_RESTS[static_cast<int>(WALKER_BONE::BODY)] + BONE_RESTS[static_cast<int>(WALKER_BONE::CRATE)]
          : Vector3::zero();
  const int first = static_cast<int>(mesh.vertices.size());
  for (const Vector3 corner : {Vector3{quad.x0, quad.y0}, Vector3{quad.x0, quad.y1},
                               Vector3{quad.x1, quad.y1}, Vector3{quad.x1, quad.y0}})
    mesh.vertices.push_back(Sized(origin + corner, look));
  mesh.uv.insert(mesh.uv.end(), {Vector2{u0, v0}, Vector2{u0, v1}, Vector2{u1, v1}, Vector2{u1, v0}});
  mesh.boneIndices.insert(mesh.boneIndices.end(), 4, static_cast<int>(quad.bone));
  triangles.insert(triangles.end(), {first, first + 1, first + 2, first + 2, first + 3, first});
}

// ---- the burn ----

constexpr int BURN_WIDTH = 16;
constexpr int BURN_HEIGHT = 96;
constexpr float BAND = 1.0f / 3;
constexpr Color CHARRED = Color::Hex(0x2A1810);
constexpr Color EMBER = Color::Hex(0xFF6A10);
constexpr Color FRONT = Color::Hex(0xFFD040);

Color BurnPixel(float v) {
  if (v < BAND) return Color::Lerp(CHARRED, EMBER, v / BAND * 0.4f);
  if (v > 2 * BAND) return Color::clear();
  // Across the front: from embers to a bright edge that fades out.
  const float f = (v - BAND) / BAND;
  const Color glow = Color::Lerp(EMBER, FRONT, f);
  return {glow.r, glow.g, glow.b, 1 - f * f};
}

}  // namespace

std::shared_ptr<Texture> WalkerArt::BodyAtlas(const std::string& name, const WalkerLook& look) {
  const Layout& layout = LayoutOf(look);
  auto texture = Painter::ClearTexture(name, layout.width, layout.height);
  for (PART part : PartsOf(look)) {
    const Vector2 shift = DamagedShift(part, layout);
    PaintPart(*texture, part, look, false, 0, 0);
    PaintPart(*texture, part, look, true, shift.x * static_cast<float>(layout.width),
              -shift.y * static_cast<float>(layout.height));
  }
  Texture::Register(texture);
  return texture;
}

std::shared_ptr<engine::Mesh> WalkerArt::BodyMesh(const WalkerLook& look) {
  auto mesh = std::make_shared<engine::Mesh>();
  mesh->name = "walker";
  std::vector<int> triangles;
  if (look.Has(WALKER_PROP::CRATE)) {
    for (const Quad& quad : CRATE_QUADS) AddQuad(*mesh, triangles, quad, look);
  }
  for (const Quad& quad : BODY_QUADS) AddQuad(*mesh, triangles, quad, look);
  mesh->SetTriangles(triangles);
  return mesh;
}

std::shared_ptr<engine::Mesh> WalkerArt::PropMesh(WALKER_PROP prop, const WalkerLook& look) {
  auto mesh = std::make_shared<engine::Mesh>();
  mesh->name = "walker_prop";
  std::vector<int> triangles;
  const PART part = PropPart(prop);
  for (const Quad& quad : PROP_QUADS) {
    if (quad.part == part) AddQuad(*mesh, triangles, quad, look);
  }
  mesh->SetTriangles(triangles);
  return mesh;
}

Vector3 WalkerArt::BoneRest(WALKER_BONE bone, const WalkerLook& look) {
  return Sized(BONE_RESTS[static_cast<int>(bone)], look);
}

Vector3 WalkerArt::Place(Vector3 point, const WalkerLook& look) {
  return Sized(point, look);
}

std::shared_ptr<Texture> WalkerArt::BurnTexture() {
  static const std::shared_ptr<Texture> burn = [] {
    auto texture = std::make_shared<Texture>("walker_burn", BURN_WIDTH, BURN_HEIGHT);
    for (int y = 0; y < BURN_HEIGHT; ++y) {
      const float v = 1 - (static_cast<float>(y) + 0.5f) / BURN_HEIGHT;
      for (int x = 0; x < BURN_WIDTH; ++x) texture->SetPixel(x, y, Texture::PackColor(BurnPixel(v)));
    }
    Texture::Register(texture);
    return texture;
  }();
  return burn;
}

}  // namespace rootmire
