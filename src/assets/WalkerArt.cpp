#include "assets/WalkerArt.h"

#include <cmath>
#include <cstdint>
#include <vector>

#include "assets/ArtCache.h"
#include "assets/Painter.h"
#include "engine/Audio.h"
#include "engine/Mesh.h"
#include "engine/Render.h"

namespace rootmire {

namespace {

using engine::Color;
using engine::Texture;
using engine::Vector2;
using engine::Vector3;

// ---- the atlas layout ----

constexpr int ATLAS_WIDTH = 256;
constexpr int ATLAS_HEIGHT = 128;
constexpr int COLUMN_WIDTH = ATLAS_WIDTH / 4;
constexpr int DAMAGED_COLUMN = 1;

enum class PART : int { LEG = 0, TORSO = 1, HEAD = 2, ARM = 3 };

// Regions are pixels inside a column.
using Painter::Region;

// clang-format off
constexpr Region PART_REGIONS[] = {
    {.x0 = 22, .y0 = 94, .width = 20, .height = 34},  // LEG
    {.x0 = 2, .y0 = 44, .width = 60, .height = 50},   // TORSO
    {.x0 = 4, .y0 = 0, .width = 56, .height = 44},    // HEAD
    {.x0 = 0, .y0 = 94, .width = 18, .height = 34},   // ARM
};
// clang-format on

const Region& RegionOf(PART part) {
  return PART_REGIONS[static_cast<int>(part)];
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

// A fixed noise in [0, 1): the art draws nothing from the game's generator.
float Hash(int x, int y) {
  std::uint32_t h = static_cast<std::uint32_t>(x) * 0x9E3779B1u ^ static_cast<std::uint32_t>(y) * 0x85EBCA77u;
  h ^= h >> 15;
  h *= 0x2C1B3C6Du;
  h ^= h >> 12;
  return static_cast<float>(h & 0xFFFFu) / static_cast<float>(0x10000u);
}

// The damaged look is darker all over, under its bandages.
Color Bruised(Color color) {
  return Shade(color, 0.72f);
}

constexpr Color DARK = Color::Hex(0x1E1A18);
constexpr Color EYE = Color::Hex(0x101010);
constexpr Color BOOT = Color::Hex(0x3A2A1E);
constexpr Color BANDAGE = Color::Hex(0xF2EEE4);
constexpr Color GLINT = Color::Hex(0xFFF6B0);
constexpr Color SPARK_COLOR = Color::Hex(0xFFB02E);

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
  }
  return Color::clear();
}

Color HeadPixel(const WalkerLook& look, bool damaged, float u, float v, const Region& r) {
  Color c = Fill(Lit(look.skin, u, v), EllipseDistance(u, v, 0.5f, 0.36f, 0.36f, 0.36f, r));
  // The walkers face left: one eye and the nose on that side.
  c = Over(c, Fill(EYE, EllipseDistance(u, v, 0.3f, 0.42f, 0.07f, 0.09f, r)));
  c = Over(c, Fill(Shade(look.skin, 0.8f), EllipseDistance(u, v, 0.14f, 0.32f, 0.08f, 0.07f, r)));
  c = Over(c, HatPixel(look, u, v, r));
  if (damaged) c = Patch(Bruised(c), Plain(BANDAGE, BoxDistance(u, v, 0.1f, 0.9f, 0.18f, 0.3f, r)));
  return c;
}

Color TorsoPixel(const WalkerLook& look, bool damaged, float u, float v, int px, int py, const Region& r) {
  Color c = Fill(Lit(look.body, u, v), BoxDistance(u, v, 0.1f, 0.9f, 0.04f, 0.96f, r));
  c = Over(c, Fill(DARK, BoxDistance(u, v, 0.1f, 0.9f, 0.16f, 0.26f, r)));
  if (damaged) {
    // Torn patches and a bandage across the chest.
    c = Bruised(c);
    if (c.a > 0 && Hash(px / 4, py / 4) > 0.82f) c = Shade(c, 0.45f);
    c = Patch(c, Plain(BANDAGE, BoxDistance(u, v, 0.15f, 0.85f, 0.58f, 0.7f, r)));
  }
  return c;
}

Color LegPixel(const WalkerLook& look, float u, float v, const Region& r) {
  const Color c = Fill(Lit(Shade(look.body, 0.7f), u, v), BoxDistance(u, v, 0.2f, 0.8f, 0.2f, 1.0f, r));
  return Over(c, Fill(BOOT, BoxDistance(u, v, 0.05f, 0.95f, 0.0f, 0.25f, r)));
}

Color ArmPixel(const WalkerLook& look, float u, float v, const Region& r) {
  const Color c = Fill(Lit(look.body, u, v), BoxDistance(u, v, 0.22f, 0.78f, 0.18f, 1.0f, r));
  return Over(c, Fill(look.skin, EllipseDistance(u, v, 0.5f, 0.13f, 0.3f, 0.13f, r)));
}

Color PartPixel(PART part, const WalkerLook& look, bool damaged, float u, float v, int px, int py) {
  const Region& r = RegionOf(part);
  switch (part) {
    case PART::LEG:
      return damaged ? Bruised(LegPixel(look, u, v, r)) : LegPixel(look, u, v, r);
    case PART::TORSO:
      return TorsoPixel(look, damaged, u, v, px, py, r);
    case PART::HEAD:
      return HeadPixel(look, damaged, u, v, r);
    case PART::ARM:
      return damaged ? Bruised(ArmPixel(look, u, v, r)) : ArmPixel(look, u, v, r);
  }
  return Color::clear();
}

void PaintColumn(Texture& texture, const WalkerLook& look, int column) {
  const bool damaged = column == DAMAGED_COLUMN;
  for (PART part : {PART::LEG, PART::TORSO, PART::HEAD, PART::ARM}) {
    const Region& r = RegionOf(part);
    const Region placed{.x0 = column * COLUMN_WIDTH + r.x0, .y0 = r.y0, .width = r.width, .height = r.height};
    Painter::Paint(texture, placed, [&](float u, float v, int px, int py) {
      return PartPixel(part, look, damaged, u, v, px, py);
    });
  }
}

// ---- the mesh ----

// A part's quad in the walker's space (before the kind's size) and the bone it follows.
struct Quad {
  PART part;
  WALKER_BONE bone;
  float x0, x1, y0, y1;
};

// Drawn in this order: the far leg first, the arm last.
// clang-format off
constexpr Quad BODY_QUADS[] = {
    {.part = PART::LEG, .bone = WALKER_BONE::LEG_RIGHT, .x0 = 0.015f, .x1 = 0.125f, .y0 = 0, .y1 = 0.27f},
    {.part = PART::LEG, .bone = WALKER_BONE::LEG_LEFT, .x0 = -0.125f, .x1 = -0.015f, .y0 = 0, .y1 = 0.27f},
    {.part = PART::TORSO, .bone = WALKER_BONE::BODY, .x0 = -0.2f, .x1 = 0.2f, .y0 = 0.2f, .y1 = 0.58f},
    {.part = PART::HEAD, .bone = WALKER_BONE::HEAD, .x0 = -0.18f, .x1 = 0.18f, .y0 = 0.52f, .y1 = 0.9f},
    {.part = PART::ARM, .bone = WALKER_BONE::ARM, .x0 = -0.11f, .x1 = -0.01f, .y0 = 0.28f, .y1 = 0.55f},
};
// clang-format on

// Where the bones rest, before the kind's size: the hips, the neck, the shoulder and the hips of
// each leg. Head and arm are children of the body.
constexpr Vector3 BONE_RESTS[WalkerArt::BONE_COUNT] = {
    {0, 0.24f, 0}, {0, 0.3f, 0}, {-0.06f, 0.28f, 0}, {-0.07f, 0.27f, 0}, {0.07f, 0.27f, 0}};

Vector3 Sized(Vector3 p, const WalkerLook& look) {
  return {p.x * look.width, p.y * look.height, p.z};
}

// ---- sounds ----

constexpr float TWO_PI = 2 * engine::Mathf::PI;

std::shared_ptr<engine::AudioClip> Synthesise(const char* name, float seconds, float fromHz, float toHz,
                                              float noise) {
  auto clip = std::make_shared<engine::AudioClip>();
  clip->name = name;
  clip->length = seconds;
  const int count = static_cast<int>(seconds * engine::AudioClip::SAMPLE_RATE);
  clip->samples.resize(static_cast<std::size_t>(count));
  float phase = 0;
  for (int i = 0; i < count; ++i) {
    const float t = static_cast<float>(i) / static_cast<float>(count);
    phase += TWO_PI * (fromHz + (toHz - fromHz) * t) / engine::AudioClip::SAMPLE_RATE;
    const float grain = noise * (2 * Hash(i, count) - 1);
    clip->samples[static_cast<std::size_t>(i)] = 0.5f * (1 - t) * (1 - t) * (std::sin(phase) + grain);
  }
  return clip;
}

// Synthesised once, then kept in the art cache.
std::shared_ptr<engine::AudioClip> Tone(const char* name, float seconds, float fromHz, float toHz,
                                        float noise) {
  return ArtCache::Sound(name, [&] { return Synthesise(name, seconds, fromHz, toHz, noise); });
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
  auto texture = Painter::ClearTexture(name, ATLAS_WIDTH, ATLAS_HEIGHT);
  PaintColumn(*texture, look, 0);
  PaintColumn(*texture, look, DAMAGED_COLUMN);
  Texture::Register(texture);
  return texture;
}

std::shared_ptr<engine::Mesh> WalkerArt::BodyMesh(const WalkerLook& look) {
  auto mesh = std::make_shared<engine::Mesh>();
  mesh->name = "walker";
  std::vector<int> triangles;
  for (const Quad& quad : BODY_QUADS) {
    const Region& r = RegionOf(quad.part);
    const float u0 = static_cast<float>(r.x0) / ATLAS_WIDTH;
    const float u1 = static_cast<float>(r.x0 + r.width) / ATLAS_WIDTH;
    const float v0 = 1 - static_cast<float>(r.y0 + r.height) / ATLAS_HEIGHT;
    const float v1 = 1 - static_cast<float>(r.y0) / ATLAS_HEIGHT;
    const int first = static_cast<int>(mesh->vertices.size());
    for (const Vector3 corner : {Vector3{quad.x0, quad.y0}, Vector3{quad.x0, quad.y1},
                                 Vector3{quad.x1, quad.y1}, Vector3{quad.x1, quad.y0}})
      mesh->vertices.push_back(Sized(corner, look));
    mesh->uv.insert(mesh->uv.end(), {Vector2{u0, v0}, Vector2{u0, v1}, Vector2{u1, v1}, Vector2{u1, v0}});
    mesh->boneIndices.insert(mesh->boneIndices.end(), 4, static_cast<int>(quad.bone));
    triangles.insert(triangles.end(), {first, first + 1, first + 2, first + 2, first + 3, first});
  }
  mesh->SetTriangles(triangles);
  return mesh;
}

Vector3 WalkerArt::BoneRest(WALKER_BONE bone, const WalkerLook& look) {
  return Sized(BONE_RESTS[static_cast<int>(bone)], look);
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

std::shared_ptr<engine::AudioClip> WalkerArt::DeathSound() {
  static const std::shared_ptr<engine::AudioClip> sound = Tone("walker_death", 0.35f, 420, 110, 0.2f);
  return sound;
}

std::shared_ptr<engine::AudioClip> WalkerArt::AttackSound() {
  static const std::shared_ptr<engine::AudioClip> sound = Tone("walker_attack", 0.15f, 180, 90, 0.6f);
  return sound;
}

}  // namespace rootmire
