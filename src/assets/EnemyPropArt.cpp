/*
 * Paints small prop textures texel by texel and builds the flat quads that show them.
 * Painter::Paint runs a colour function of u and v over a region of a cleared texture; the result
 * is registered and kept in a function-local static, so painting happens on the first request and
 * later calls return the same shared texture. The mesh methods build a new mesh through QuadMesh
 * on every call instead. A texture and its quad are tied by the uv range alone, so a change to a
 * texture's layout has to be matched in its mesh.
 */
#include "assets/EnemyPropArt.h"

#include <array>
#include <cmath>
#include <cstdint>
#include <string>
#include <vector>

#include "assets/Painter.h"
#include "engine/Math.h"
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
using Painter::Noise;
using Painter::Over;
using Painter::Region;
using Painter::Shade;
using Painter::WithAlpha;

// Shared by the plate's slab, the rocket's parts and the crate's label, so changing it alters them
// together; the carving, flame, rope and glow set their alpha without it.
constexpr float RIM_SHADE = 0.5f;
Color Fill(Color fill, float distance) {
  return Painter::Filled(fill, distance, RIM_SHADE);
}

// Hands back the same pointer it registers, so a static can be initialised in one expression.
std::shared_ptr<Texture> Registered(std::shared_ptr<Texture> texture) {
  Texture::Register(texture);
  return texture;
}

// A quad from its four corners (bottom-left, top-left, top-right, bottom-right) showing the
// texture's region u0..u1, v0..v1.
std::shared_ptr<engine::Mesh> QuadMesh(const char* name, const std::array<Vector3, 4>& corners, Vector2 uv0,
                                       Vector2 uv1) {
  auto mesh = std::make_shared<engine::Mesh>();
  mesh->name = name;
  mesh->vertices.assign(corners.begin(), corners.end());
  // The uv order follows the corner order: bottom-left, top-left, top-right, bottom-right.
  // Reordering one list without the other turns or mirrors the picture.
  mesh->uv = {{uv0.x, uv0.y}, {uv0.x, uv1.y}, {uv1.x, uv1.y}, {uv1.x, uv0.y}};
  // The two triangles share the diagonal from bottom-left to top-right and wind the same way.
  mesh->SetTriangles({0, 1, 2, 2, 3, 0});
  return mesh;
}

// ---- the grave plate ----

constexpr int PLATE_COLUMN = 64;
constexpr int PLATE_HEIGHT = 96;
constexpr float PLATE_WIDTH_UNITS = 0.6f;
constexpr float PLATE_HEIGHT_UNITS = 0.95f;
constexpr Color STONE = Color::Hex(0x9AA1A6);
constexpr Color MOSS = Color::Hex(0x6B8E3A);
constexpr Color CARVING = Color::Hex(0x4A4F54);

// The colour of one plate texel. Both columns use the same u, v shapes, so the cracked plate has
// exactly the healthy one's outline and swapping them does not shift the stone.
Color PlatePixel(float u, float v, int px, int py, bool cracked) {
  const Region r{.x0 = 0, .y0 = 0, .width = PLATE_COLUMN, .height = PLATE_HEIGHT};
  // The smaller of two distances joins the shapes: a box up to v 0.7 and an ellipse centred there
  // that rounds the top off at 0.98. Both span u 0.08 to 0.92, so the sides meet without a step.
  const float slab = std::fmin(BoxDistance(u, v, 0.08f, 0.92f, 0.02f, 0.7f, r),
                               EllipseDistance(u, v, 0.5f, 0.7f, 0.42f, 0.28f, r));
  Color c = Fill(Shade(STONE, 0.85f + 0.2f * v), slab);
  // A cross carved in its face and moss at its foot.
  c = Over(c, WithAlpha(CARVING, Painter::Cover(BoxDistance(u, v, 0.44f, 0.56f, 0.3f, 0.82f, r))));
  c = Over(c, WithAlpha(CARVING, Painter::Cover(BoxDistance(u, v, 0.28f, 0.72f, 0.6f, 0.7f, r))));
  // The alpha test keeps moss off the clear texels around the slab. Halving px and py by integer
  // division makes the noise change in clumps of 2 by 2 texels.
  if (c.a > 0 && v < 0.12f && Noise(px / 2, py / 2) > 0.4f) c = Over(c, WithAlpha(MOSS, 0.8f));
  if (cracked && c.a > 0) {
    // A jagged crack down the slab and chips off its face.
    const float crack = std::fabs(u - (0.5f + 0.12f * std::sin(v * 17)));
    // The crack's centre swings between u 0.38 and 0.62 and it is 0.07 wide, about 4.5 of the 64
    // texels. The chips come in blocks of 3 by 3 texels.
    if (crack < 0.035f || Noise(px / 3, py / 3) > 0.86f) c = Shade(c, 0.35f);
  }
  return c;
}

std::shared_ptr<Texture> BuildGravePlate() {
  auto texture = Painter::ClearTexture("enemy_grave_plate", 4 * PLATE_COLUMN, PLATE_HEIGHT);
  // Columns 0 and 1 are painted, healthy then cracked; the right half of the texture stays as
  // ClearTexture left it.
  for (int column = 0; column < 2; ++column) {
    const Region r{.x0 = column * PLATE_COLUMN, .y0 = 0, .width = PLATE_COLUMN, .height = PLATE_HEIGHT};
    Painter::Paint(*texture, r, [column](float u, float v, int px, int py) {
      return PlatePixel(u, v, px, py, column == 1);
    });
  }
  return texture;
}

// ---- the rocket ----

constexpr int ROCKET_WIDTH = 32;
constexpr int ROCKET_HEIGHT = 96;
constexpr float ROCKET_LENGTH_UNITS = 1.0f;
constexpr float ROCKET_WIDTH_UNITS = 0.3f;
constexpr Color ROCKET_RED = Color::Hex(0xD8342C);
constexpr Color STRIPE = Color::Hex(0xF4F1E8);
constexpr Color STICK = Color::Hex(0x9C6B3C);
constexpr Color CONE = Color::Hex(0xF4C542);

Color RocketPixel(float u, float v) {
  const Region r{.x0 = 0, .y0 = 0, .width = ROCKET_WIDTH, .height = ROCKET_HEIGHT};
  Color c = Fill(STICK, BoxDistance(u, v, 0.42f, 0.58f, 0.0f, 0.4f, r));
  // The red is brightest at u 0.4, where the factor is 1.1, and falls to about 0.97 at the right
  // side, which makes the flat tube look round.
  Color tube = Fill(Shade(ROCKET_RED, 0.8f + 0.3f * (1 - std::fabs(u - 0.4f))),
                    BoxDistance(u, v, 0.16f, 0.84f, 0.35f, 0.8f, r));
  // Stripes sit where v * 9 is within 0.14 of a half: around v 0.39, 0.5, 0.61 and 0.72, about
  // three texels high each. Using the tube's own alpha keeps them from spilling past its edge.
  if (tube.a > 0 && std::fabs(std::fmod(v * 9, 1.0f) - 0.5f) < 0.14f)
    tube = Over(tube, WithAlpha(STRIPE, tube.a));
  // The tube starts at v 0.35 and the stick ends at 0.4, so the overlap hides the joint.
  c = Over(c, tube);
  // Signed distance from the cone's slanted side, scaled to texels by the region's width. The
  // half-width shrinks in a line from 0.36 at v 0.8 through 0.18 at 0.89 to 0 at 0.98.
  const float cone = (std::fabs(u - 0.5f) - 0.36f * (0.98f - v) / 0.18f) * static_cast<float>(r.width);
  // Below v 0.8 the half-width formula would go on widening, so the cone is drawn above that
  // height alone; the second distance cuts it off at 0.98.
  if (v > 0.8f) c = Over(c, Fill(CONE, std::fmax(cone, (v - 0.98f) * static_cast<float>(r.height))));
  return c;
}

// ---- the flame, the rope, the crate's face, the glow ----

constexpr int FLAME_WIDTH = 32;
constexpr int FLAME_HEIGHT = 48;
// Same proportions as the 32 by 48 texels, so the flame's texels come out square; change both
// pairs together.
constexpr float FLAME_WIDTH_UNITS = 0.16f;
constexpr float FLAME_HEIGHT_UNITS = 0.24f;

Color FlamePixel(float u, float v) {
  // A drop of fire: wide and white-hot at its foot, a point at its tip.
  const float halfWidth = 0.42f * std::sqrt(std::fmax(0.0f, 1 - v)) * (0.6f + 0.4f * std::sin(v * 3.1f));
  // Falls from 1 on the centre line to 0 at the half-width, which is 0.252 at the foot, about 0.3
  // at mid height and 0 at the tip. The floor of 1e-3 prevents a division by zero there.
  const float inside = engine::Mathf::Clamp01(1 - std::fabs(u - 0.5f) / std::fmax(halfWidth, 1e-3f));
  const Color hot = Color::Lerp(Color::Hex(0xFFF2B0), Color::Hex(0xFF5A10), v);
  return WithAlpha(hot, inside * inside * (1 - v * v));
}

constexpr int ROPE_WIDTH = 8;
constexpr int ROPE_HEIGHT = 64;
constexpr float ROPE_WIDTH_UNITS = 0.06f;
constexpr Color VINE = Color::Hex(0x5C7A2E);

Color RopePixel(float u, float v) {
  // Sixteen bands along the rope, four texels each, slanted by the u term. As 16 is whole, the
  // pattern at v 1 continues the one at v 0.
  const float twist = std::fmod(v * 16 + u * 2, 1.0f);
  const Color c = Shade(VINE, 0.75f + 0.35f * twist);
  // Alpha reaches 1 one texel in from either side, which softens the rope's edges.
  return WithAlpha(c, engine::Mathf::Clamp01((0.5f - std::fabs(u - 0.5f)) * ROPE_WIDTH));
}

constexpr int FACE_SIZE = 32;
constexpr float FACE_UNITS = 0.12f;
constexpr Color LABEL = Color::Hex(0xE8D8B0);
constexpr Color GADGET_GOLD = Color::Hex(0xFFD54A);

constexpr int GLOW_SIZE = 64;

}  // namespace

std::shared_ptr<Texture> EnemyPropArt::GravePlate() {
  static const std::shared_ptr<Texture> plate = Registered(BuildGravePlate());
  return plate;
}

std::shared_ptr<engine::Mesh> EnemyPropArt::GravePlateMesh() {
  const float w = PLATE_WIDTH_UNITS / 2, h = PLATE_HEIGHT_UNITS;
  // The uv stops at 0.25, the first of four columns. Adding 0.25 to u shows the cracked plate on
  // the same mesh.
  return QuadMesh("grave_plate", {Vector3{-w, 0, 0}, Vector3{-w, 0, h}, Vector3{w, 0, h}, Vector3{w, 0, 0}},
                  {0, 0}, {0.25f, 1});
}

std::shared_ptr<Texture> EnemyPropArt::Rocket() {
  static const std::shared_ptr<Texture> rocket = [] {
    auto texture = Painter::ClearTexture("enemy_rocket", ROCKET_WIDTH, ROCKET_HEIGHT);
    Painter::Paint(*texture, {.x0 = 0, .y0 = 0, .width = ROCKET_WIDTH, .height = ROCKET_HEIGHT},
                   [](float u, float v, int, int) { return RocketPixel(u, v); });
    return Registered(texture);
  }();
  return rocket;
}

std::shared_ptr<engine::Mesh> EnemyPropArt::RocketMesh() {
  // Across the rocket runs z (u), along it -x (v, up to the nose).
  const float w = ROCKET_WIDTH_UNITS / 2, l = ROCKET_LENGTH_UNITS;
  return QuadMesh("rocket", {Vector3{0, 0, -w}, Vector3{-l, 0, -w}, Vector3{-l, 0, w}, Vector3{0, 0, w}},
                  {0, 0}, {1, 1});
}

std::shared_ptr<Texture> EnemyPropArt::Flame() {
  static const std::shared_ptr<Texture> flame = [] {
    auto texture = Painter::ClearTexture("enemy_flame", FLAME_WIDTH, FLAME_HEIGHT);
    Painter::Paint(*texture, {.x0 = 0, .y0 = 0, .width = FLAME_WIDTH, .height = FLAME_HEIGHT},
                   [](float u, float v, int, int) { return FlamePixel(u, v); });
    return Registered(texture);
  }();
  return flame;
}

std::shared_ptr<engine::Mesh> EnemyPropArt::FlameMesh() {
  const float w = FLAME_WIDTH_UNITS / 2, h = FLAME_HEIGHT_UNITS;
  return QuadMesh("flame", {Vector3{-w, 0}, Vector3{-w, h}, Vector3{w, h}, Vector3{w, 0}}, {0, 0}, {1, 1});
}

std::shared_ptr<Texture> EnemyPropArt::Rope() {
  static const std::shared_ptr<Texture> rope = [] {
    auto texture = Painter::ClearTexture("enemy_rope", ROPE_WIDTH, ROPE_HEIGHT);
    Painter::Paint(*texture, {.x0 = 0, .y0 = 0, .width = ROPE_WIDTH, .height = ROPE_HEIGHT},
                   [](float u, float v, int, int) { return RopePixel(u, v); });
    return Registered(texture);
  }();
  return rope;
}

// The whole texture is stretched over length, so the sixteen bands grow with it: at length 2 each
// is 0.125 units long.
std::shared_ptr<engine::Mesh> EnemyPropArt::RopeMesh(float length) {
  const float w = ROPE_WIDTH_UNITS / 2;
  return QuadMesh("rope", {Vector3{-w, 0}, Vector3{-w, length}, Vector3{w, length}, Vector3{w, 0}}, {0, 0},
                  {1, 1});
}

std::shared_ptr<Texture> EnemyPropArt::CrateFace() {
  static const std::shared_ptr<Texture> face = [] {
    auto texture = Painter::ClearTexture("enemy_crate_face", FACE_SIZE, FACE_SIZE);
    const Region r{.x0 = 0, .y0 = 0, .width = FACE_SIZE, .height = FACE_SIZE};
    Painter::Paint(*texture, r, [&r](float u, float v, int px, int py) {
      // The glowing corner, then a label with a carrot drawn on it.
      if (px >= FACE_SIZE - 2 && py < 2) return GADGET_GOLD;
      // The label covers texels 2.56 to 29.44 both ways, which leaves the gold corner block
      // outside it.
      Color c = Fill(LABEL, BoxDistance(u, v, 0.08f, 0.92f, 0.08f, 0.92f, r));
      c = Over(c, Fill(Color::Hex(0xF08A24), EllipseDistance(u, v, 0.5f, 0.42f, 0.14f, 0.26f, r)));
      return Over(c, Fill(Color::Hex(0x4CAF3A), EllipseDistance(u, v, 0.5f, 0.74f, 0.12f, 0.08f, r)));
    });
    return Registered(texture);
  }();
  return face;
}

std::shared_ptr<engine::Mesh> EnemyPropArt::CrateFaceMesh() {
  const float s = FACE_UNITS / 2;
  return QuadMesh("crate_face", {Vector3{-s, -s}, Vector3{-s, s}, Vector3{s, s}, Vector3{s, -s}}, {0, 0},
                  {1, 1});
}

std::shared_ptr<Texture> EnemyPropArt::Glow() {
  static const std::shared_ptr<Texture> glow = [] {
    auto texture = Painter::ClearTexture("enemy_glow", GLOW_SIZE, GLOW_SIZE);
    Painter::Paint(*texture, {.x0 = 0, .y0 = 0, .width = GLOW_SIZE, .height = GLOW_SIZE},
                   [](float u, float v, int, int) {
                     // Zero from the edge's midpoints outwards, corners included, so the square
                     // quad never shows an outline. Squaring softens the falloff: halfway out,
                     // fade is 0.5 and alpha 0.25.
                     const float fade = engine::Mathf::Clamp01(1 - 2 * std::hypot(u - 0.5f, v - 0.5f));
                     return WithAlpha(Color::white(), fade * fade);
                   });
    return Registered(texture);
  }();
  return glow;
}

std::shared_ptr<engine::Mesh> EnemyPropArt::SquareMesh(float size) {
  const float s = size / 2;
  return QuadMesh("square", {Vector3{-s, -s}, Vector3{-s, s}, Vector3{s, s}, Vector3{s, -s}}, {0, 0}, {1, 1});
}

}  // namespace rootmire
