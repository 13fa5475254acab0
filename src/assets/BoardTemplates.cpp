#include "assets/BoardTemplates.h"

#include <array>
#include <string>

#include "assets/BattleSounds.h"
#include "assets/BoardArt.h"
#include "assets/TemplateKit.h"
#include "battle/Fertilizer.h"
#include "battle/PathClass.h"
#include "engine/GameObject.h"
#include "engine/Mesh.h"
#include "engine/MeshRenderer.h"
#include "engine/ParticleRenderer.h"
#include "engine/Particles.h"
#include "engine/Render.h"
#include "engine/Transform.h"

namespace rootmire {

namespace {

using engine::Color;
using engine::GameObject;
using engine::Vector3;
using EFFECT_SLOT = TemplateRegistry::EFFECT_SLOT;
using Templates = TemplateRegistry::Templates;

// Heights in cells at a record scale of 1: the board multiplies a decoration's scale by 3.2 cell
// radii, about 3.5 cell heights.
constexpr float DECORATION_SCALE_PER_CELL = 1 / 3.5f;
constexpr std::array<float, BoardArt::DECORATION_COUNT> DECORATION_CELLS{0.8f, 0.5f, 0.6f, 0.7f, 0.6f, 0.45f};
// Decorations sink a little into the grass they stand on.
constexpr float DECORATION_SINK = 0.04f;

// The bed's size before the board scales it by the character size (and its width by 0.625 more):
// about 1.3 cells wide and 1.1 high.
constexpr Vector3 BED_SCALE{1.8f, 0.8f, 1};
// The indicator, about half a cell square on the bed's unequal scale.
constexpr Vector3 INDICATOR_SCALE{0.37f, 0.52f, 1};

using TemplateKit::BurstLook;
// clang-format off
constexpr BurstLook RESTORED_LOOK{.name = "BedRestored", .start = Color::Hex(0x9CFF8A), .end = Color(1, 1, 0.6f, 0), .burst = 24, .minSpeed = 0.6f, .maxSpeed = 1.6f, .gravity = 1.0f};
constexpr BurstLook HIT_LOOK{.name = "BedHit", .start = Color::Hex(0x8B5A2B), .end = Color(0.3f, 0.18f, 0.08f, 0), .burst = 30, .minSpeed = 1.5f, .maxSpeed = 3.5f, .gravity = -6.0f};
// clang-format on

using TemplateKit::Prototype;
using TemplateKit::Textured;

// A unit quad with its texture: x from -0.5 to 0.5 and y from bottom to bottom + 1.
engine::MeshRenderer* AddQuadRenderer(GameObject& object, float bottom,
                                      std::shared_ptr<engine::Material> material) {
  return TemplateKit::AddQuad(object, TemplateKit::Quad("quad", {0, bottom + 0.5f}, {1, 1}),
                              std::move(material));
}

GameObject* Decoration(DECORATION kind, engine::Transform* holder) {
  const auto index = static_cast<std::size_t>(kind);
  GameObject* object = Prototype(std::string(BoardArt::DECORATION_NAMES[index]), holder);
  AddQuadRenderer(*object, -DECORATION_SINK, Textured(BoardArt::Decoration(kind)));
  const float scale = DECORATION_CELLS[index] * DECORATION_SCALE_PER_CELL;
  object->transform()->SetLocalScale({scale, scale, 1});
  return object;
}

GameObject* BedTemplate(engine::Transform* holder) {
  GameObject* object = Prototype("Fertilizer", holder);
  AddQuadRenderer(*object, -0.5f, Textured(BoardArt::BedStrip()));
  object->transform()->SetLocalScale(BED_SCALE);
  GameObject* indicator = GameObject::Create("Bonus", object->transform());
  AddQuadRenderer(*indicator, -0.5f, Textured(BoardArt::RestoreIndicator()));
  indicator->transform()->SetLocalScale(INDICATOR_SCALE);
  object->AddComponent<Fertilizer>()->bonus = indicator->transform();
  return object;
}

}  // namespace

std::shared_ptr<engine::Material> BoardTemplates::FillBoard(PathClass& board, engine::Transform* holder) {
  auto material = Textured(BoardArt::ShelfAtlases()[0]);
  GameObject* shelf = Prototype("Shelf", holder);
  auto* renderer = shelf->AddComponent<engine::MeshRenderer>();
  renderer->sharedMesh = std::make_shared<engine::Mesh>();
  renderer->sharedMaterial = material;
  board.shelfTemplate = shelf;
  board.shelfStuff.clear();
  for (int i = 0; i < BoardArt::DECORATION_COUNT; ++i)
    board.shelfStuff.emplace_back(Decoration(static_cast<DECORATION>(i), holder));
  return material;
}

void BoardTemplates::FillRegistry(TemplateRegistry::Templates& templates, engine::Transform* holder) {
  templates.fertilizerTemplate = BedTemplate(holder)->GetComponent<Fertilizer>();
  Templates::Put(templates.fertelizerEffect, EFFECT_SLOT::BED_RESTORED,
                 TemplateKit::Burst(RESTORED_LOOK, holder, BattleSounds::Get(SOUND::BED_RESTORED)));
  Templates::Put(templates.fertelizerEffect, EFFECT_SLOT::BED_HIT, TemplateKit::Burst(HIT_LOOK, holder));
}

}  // namespace rootmire
