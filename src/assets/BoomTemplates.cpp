#include "assets/BoomTemplates.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <memory>
#include <string>

#include "assets/BattleSounds.h"
#include "assets/Painter.h"
#include "assets/TemplateKit.h"
#include "battle/Boom.h"
#include "engine/GameObject.h"
#include "engine/Mesh.h"
#include "engine/MeshRenderer.h"
#include "engine/Render.h"
#include "engine/Transform.h"

namespace rootmire {

namespace {

using engine::Color;
using Painter::Region;

struct BurstLook {
  const char* name;
  SOUND sound;
  Color core;   // the hot centre
  Color rim;    // the burst's outer edge
  Color ring;   // the thin shock ring ahead of it
  float grain;  // how ragged the edge is, 0 smooth
};
// clang-format off
// By BOOM_SLOT.
constexpr std::array<BurstLook, BoomTemplates::COUNT> LOOKS{{
    {.name = "boom_fire", .sound = SOUND::BOOM_FIRE, .core = Color::Hex(0xFFF6B0), .rim = Color::Hex(0xE2461B), .ring = Color::Hex(0xFFB347), .grain = 0.08f},
    {.name = "boom_splat", .sound = SOUND::BOOM_SPLAT, .core = Color::Hex(0xFF6A5A), .rim = Color::Hex(0xA8121E), .ring = Color::Hex(0xE83A3A), .grain = 0.14f},
    {.name = "boom_green", .sound = SOUND::BOOM_GREEN, .core = Color::Hex(0xD8FF9A), .rim = Color::Hex(0x3D9A2B), .ring = Color::Hex(0x8CE05A), .grain = 0.1f},
    {.name = "boom_dust", .sound = SOUND::BOOM_DUST, .core = Color::Hex(0xD9C7A3), .rim = Color::Hex(0x7A6246), .ring = Color::Hex(0xB39B78), .grain = 0.12f},
}};
// clang-format on

// Pixels per frame cell: a burst may cover a good part of the 720-pixel screen.
constexpr int CELL_PIXELS = 64;
// The burst grows from START_RADIUS to START_RADIUS + GROWTH of a cell and fades as it grows.
constexpr float START_RADIUS = 0.12f;
constexpr float GROWTH = 0.34f;
constexpr float RING_WIDTH = 0.035f;
constexpr float RING_GAP = 0.05f;
constexpr int LOBES = 7;  // bumps around a ragged edge

// The burst at progress p (0 when it appears, 1 as it vanishes), at (u, v) of its cell.
Color Burst(const BurstLook& look, float p, float u, float v) {
  const float dx = u - 0.5f;
  const float dy = v - 0.5f;
  const float distance = std::hypot(dx, dy);
  const float edge =
      (START_RADIUS + GROWTH * std::sqrt(p)) * (1 + look.grain * std::sin(LOBES * std::atan2(dy, dx)));
  const float fade = 1 - p * p * p;
  // The edge is antialiased over a texel, so that the filtered, magnified burst shows a smooth rim.
  const float t = std::min(distance / edge, 1.0f);
  const Color body{look.core.r + (look.rim.r - look.core.r) * t, look.core.g + (look.rim.g - look.core.g) * t,
                   look.core.b + (look.rim.b - look.core.b) * t, 1};
  Color color =
      Painter::WithAlpha(body, fade * (1 - 0.3f * t) * Painter::Cover((distance - edge) * CELL_PIXELS));
  const float ring = std::abs(distance - edge - RING_GAP * p);
  if (p > 0 && ring < RING_WIDTH)
    color = Painter::Over(color, Painter::WithAlpha(look.ring, fade * (1 - ring / RING_WIDTH)));
  return color;
}

// Frame f of the sheet: column f mod 4 counted from the right, row f div 4 from the bottom; the
// highest frame shows first.
std::shared_ptr<engine::Texture> Sheet(const BurstLook& look) {
  constexpr int SIDE = 4;
  constexpr int LAST = SIDE * SIDE - 1;
  auto texture = Painter::ClearTexture(look.name, SIDE * CELL_PIXELS, SIDE * CELL_PIXELS);
  for (int frame = 0; frame <= LAST; ++frame) {
    const int column = SIDE - 1 - frame % SIDE;
    const int rowFromTop = SIDE - 1 - frame / SIDE;
    const float p = 1 - static_cast<float>(frame) / LAST;
    const Region cell{column * CELL_PIXELS, rowFromTop * CELL_PIXELS, CELL_PIXELS, CELL_PIXELS};
    Painter::Paint(*texture, cell, [&](float u, float v, int, int) { return Burst(look, p, u, v); });
  }
  engine::Texture::Register(texture);
  return texture;
}

// A unit quad centred on its object; the explosion sets its texture coordinates per frame.
std::shared_ptr<engine::Mesh> Quad() {
  auto mesh = std::make_shared<engine::Mesh>();
  mesh->name = "boom";
  mesh->vertices = {{0.5f, -0.5f, 0}, {0.5f, 0.5f, 0}, {-0.5f, 0.5f, 0}, {-0.5f, -0.5f, 0}};
  mesh->uv = {{1, 0}, {1, 1}, {0, 1}, {0, 0}};
  mesh->SetTriangles({0, 1, 2, 2, 3, 0});
  return mesh;
}

// Painted once per run: every battle scene load reuses them.
std::shared_ptr<engine::Texture> CachedSheet(int index) {
  static const std::array<std::shared_ptr<engine::Texture>, BoomTemplates::COUNT> sheets = [] {
    std::array<std::shared_ptr<engine::Texture>, BoomTemplates::COUNT> built;
    for (std::size_t i = 0; i < built.size(); ++i) built[i] = Sheet(LOOKS[i]);
    return built;
  }();
  return sheets[static_cast<std::size_t>(index)];
}

Boom* Prototype(int index, engine::Transform* holder) {
  const BurstLook& look = LOOKS[static_cast<std::size_t>(index)];
  engine::GameObject* object = engine::GameObject::Create(look.name, holder);
  object->SetActive(false);
  auto* renderer = object->AddComponent<engine::MeshRenderer>();
  renderer->sharedMesh = Quad();
  renderer->sharedMaterial = std::make_shared<engine::Material>();
  renderer->sharedMaterial->mainTexture = CachedSheet(index);
  TemplateKit::SoundOnWake(*object, BattleSounds::Get(look.sound));
  return object->AddComponent<Boom>();
}

}  // namespace

void BoomTemplates::FillRegistry(TemplateRegistry::Templates& templates, engine::Transform* holder) {
  templates.boom.clear();
  for (int i = 0; i < COUNT; ++i) templates.boom.emplace_back(Prototype(i, holder));
}

}  // namespace rootmire
