#include "assets/BattleBackgrounds.h"

#include <algorithm>
#include <array>
#include <cmath>

#include "assets/BattleScene.h"
#include "assets/Painter.h"
#include "battle/GameScenes.h"
#include "data/CONST.h"
#include "engine/Camera.h"
#include "engine/GameObject.h"
#include "engine/Log.h"
#include "engine/Math.h"
#include "engine/Mesh.h"
#include "engine/MeshRenderer.h"
#include "engine/Render.h"
#include "engine/Scene.h"
#include "engine/Transform.h"
#include "ui/start/BackScale.h"

namespace rootmire {

namespace {

using engine::Color;
using engine::GameObject;
using engine::Mathf::Clamp01;

constexpr int BACKDROP_WIDTH = 384;
constexpr int BACKDROP_HEIGHT = 216;
// One pixel in v: the width over which a hill's outline is smoothed.
constexpr float PIXEL_V = 1.0f / BACKDROP_HEIGHT;
constexpr float TWO_PI = 2 * engine::Mathf::PI;
// The backdrop overfills the view so that a shaking camera never shows its edges.
constexpr float OVERFILL = 1.15f;

// The colours of one location, kept soft so that the board in front reads clearly.
struct Palette {
  Color zenith, horizon, sun, cloud, farHills, nearHills, ground;
};
// clang-format off
constexpr std::array<Palette, BattleBackgrounds::COUNT> PALETTES = {
    // a green meadow by day
    Palette{.zenith = Color::Hex(0x7EC8EE), .horizon = Color::Hex(0xDDF1FA), .sun = Color::Hex(0xFFF6C8),
            .cloud = Color::Hex(0xFFFFFF, 0.55f), .farHills = Color::Hex(0xA9D3A0), .nearHills = Color::Hex(0x86BC78),
            .ground = Color::Hex(0x6C9E5E)},
    // autumn fields in the late afternoon
    Palette{.zenith = Color::Hex(0xE9A46F), .horizon = Color::Hex(0xF9E2C4), .sun = Color::Hex(0xFFE9A8),
            .cloud = Color::Hex(0xFFF3E4, 0.5f), .farHills = Color::Hex(0xD9B08A), .nearHills = Color::Hex(0xC08D5E),
            .ground = Color::Hex(0x9C6D45)},
    // a swamp at dusk
    Palette{.zenith = Color::Hex(0x3C4877), .horizon = Color::Hex(0x9A93B8), .sun = Color::Hex(0xE8E4FF),
            .cloud = Color::Hex(0xC8C4E0, 0.35f), .farHills = Color::Hex(0x5E7A78), .nearHills = Color::Hex(0x48625E),
            .ground = Color::Hex(0x364C48)},
    // the garden of the introductory level, a bright spring morning
    Palette{.zenith = Color::Hex(0x9ED8F5), .horizon = Color::Hex(0xFFF3DE), .sun = Color::Hex(0xFFFBE0),
            .cloud = Color::Hex(0xFFFFFF, 0.6f), .farHills = Color::Hex(0xB9DFA4), .nearHills = Color::Hex(0x97CC7E),
            .ground = Color::Hex(0x7DB466)},
};
// clang-format on

struct Ellipse {
  float u, v, radiusU, radiusV;
};
constexpr std::array CLOUDS = {
    Ellipse{.u = 0.18f, .v = 0.82f, .radiusU = 0.09f, .radiusV = 0.035f},
    Ellipse{.u = 0.25f, .v = 0.85f, .radiusU = 0.07f, .radiusV = 0.04f},
    Ellipse{.u = 0.52f, .v = 0.74f, .radiusU = 0.08f, .radiusV = 0.03f},
    Ellipse{.u = 0.58f, .v = 0.76f, .radiusU = 0.05f, .radiusV = 0.035f},
};
constexpr Ellipse SUN{.u = 0.8f, .v = 0.84f, .radiusU = 0.045f, .radiusV = 0.08f};

float Smooth(float edge0, float edge1, float x) {
  const float t = Clamp01((x - edge0) / (edge1 - edge0));
  return t * t * (3 - 2 * t);
}

// 0 outside, 1 inside, with a soft rim.
float Inside(const Ellipse& e, float u, float v) {
  const float du = (u - e.u) / e.radiusU, dv = (v - e.v) / e.radiusV;
  return 1 - Smooth(0.8f, 1.0f, std::sqrt(du * du + dv * dv));
}

// How much of a pixel at v lies below an outline: 1 well below, 0 well above, smooth across it.
float Below(float line, float v) {
  return Clamp01((line - v) / PIXEL_V + 0.5f);
}

float FarHillLine(float u) {
  return 0.46f + 0.06f * std::sin(u * TWO_PI * 1.3f + 1) + 0.025f * std::sin(u * TWO_PI * 3.7f);
}

float NearHillLine(float u) {
  return 0.3f + 0.05f * std::sin(u * TWO_PI * 2.1f + 2) + 0.02f * std::sin(u * TWO_PI * 5.3f + 0.5f);
}

// The hill outlines over one column of the picture.
struct Outlines {
  float far, near;
};

Color BackdropColor(const Palette& p, float u, float v, Outlines hills) {
  Color color = Color::Lerp(p.horizon, p.zenith, Smooth(0.35f, 1.0f, v));
  const float glow = Clamp01(1 - std::hypot((u - SUN.u) * 2.2f, (v - SUN.v) * 1.2f) * 2.5f);
  color = Color::Lerp(color, p.sun, 0.35f * glow * glow);
  color = Color::Lerp(color, p.sun, Inside(SUN, u, v));
  for (const Ellipse& cloud : CLOUDS)
    color = Color::Lerp(color, {p.cloud.r, p.cloud.g, p.cloud.b}, p.cloud.a * Inside(cloud, u, v));
  // Hills get lighter toward their crest, so the layers separate without hard lines.
  const float far = hills.far;
  const Color farHill = Color::Lerp(p.farHills, p.horizon, 0.25f * Smooth(far - 0.2f, far, v));
  color = Color::Lerp(color, farHill, Below(far, v));
  const float nearLine = hills.near;
  const Color nearHill = Color::Lerp(p.nearHills, p.farHills, 0.3f * Smooth(nearLine - 0.15f, nearLine, v));
  color = Color::Lerp(color, nearHill, Below(nearLine, v));
  constexpr float GROUND_LINE = 0.1f;
  if (v < GROUND_LINE) color = Color::Lerp(p.ground, p.nearHills, v / GROUND_LINE);
  return color;
}

std::shared_ptr<engine::Texture> PaintBackdrop(int location) {
  const Palette& palette = PALETTES[static_cast<std::size_t>(location)];
  auto texture =
      Painter::ClearTexture("battle_backdrop_" + std::to_string(location), BACKDROP_WIDTH, BACKDROP_HEIGHT);
  Painter::Paint(*texture, {0, 0, BACKDROP_WIDTH, BACKDROP_HEIGHT}, [&](float u, float v, int, int) {
    return BackdropColor(palette, u, v, {.far = FarHillLine(u), .near = NearHillLine(u)});
  });
  return texture;
}

}  // namespace

std::shared_ptr<engine::Texture> BattleBackgrounds::Backdrop(int location) {
  if (location < 0 || location >= COUNT) {
    engine::LogError("BattleBackgrounds: no backdrop for location " + std::to_string(location));
    return nullptr;
  }
  // Painted once per run, when a battle of that location first needs it.
  static std::array<std::shared_ptr<engine::Texture>, COUNT> backdrops;
  std::shared_ptr<engine::Texture>& backdrop = backdrops[static_cast<std::size_t>(location)];
  if (!backdrop) backdrop = PaintBackdrop(location);
  return backdrop;
}

void BattleBackgrounds::Register() {
  for (int location = 0; location < COUNT; ++location)
    engine::SceneRegistry::Register(GameScenes::Backdrop(location), GameScenes::BACKDROP_INDEX + location,
                                    [location] { Build(location); });
}

// The root scales itself to the board's cells and adds the battle; the sheet under it is sized
// so that it still overfills the view once scaled. Until the battle's camera comes, one of the
// background's own shows the sky.
void BattleBackgrounds::Build(int location) {
  auto* root = GameObject::Create("Background")->AddComponent<BackScale>();
  const float scale = std::min(CONST::CELL_SIZE.x, CONST::CELL_SIZE.y) / BackScale::ART_CELL;
  engine::MeshRenderer* renderer =
      BattleScene::CoverView("Backdrop", "backdrop", DEPTH, OVERFILL / (scale > 0 ? scale : 1));
  renderer->transform()->SetParent(root->transform(), true);
  renderer->sharedMesh->uv = {{0, 0}, {0, 1}, {1, 1}, {1, 0}};
  renderer->sharedMaterial->mainTexture = Backdrop(location);
  renderer->sharedMaterial->blend = engine::BLEND_MODE::OPAQUE;
  GameObject* camera = GameObject::Create("BackgroundCamera");
  camera->transform()->SetPosition({0, 0, BattleScene::CAMERA_DEPTH});
  auto* view = camera->AddComponent<engine::Camera>();
  view->orthographic = true;
  view->orthographicSize = BattleScene::VIEW_HEIGHT / 2;
  root->toDestroy.emplace_back(camera);
}

}  // namespace rootmire
