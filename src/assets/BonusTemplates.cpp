/*
 * Builds the prototypes of the air drops and the pickup, and files them in the template registry
 * by slot. A falling drop is a root object with the canopy on one child and its load on another,
 * so the load's picture and behaviour stay apart from the parachute's. FillRegistry assembles the
 * bomb, the bonus box and the target box, and gives the bonus box a pickup made by BuildPickup.
 * The pictures come from BonusArt, and the pickup and box bursts also get a sound.
 */
#include "assets/BonusTemplates.h"

#include <memory>
#include <string>

#include "assets/BattleSounds.h"
#include "assets/BoardArt.h"
#include "assets/BonusArt.h"
#include "assets/TemplateKit.h"
#include "battle/AeroBase.h"
#include "battle/AeroEnemy.h"
#include "battle/Bonus.h"
#include "battle/Parachute.h"
#include "engine/GameObject.h"
#include "engine/MeshRenderer.h"
#include "engine/ParticleRenderer.h"
#include "engine/Particles.h"
#include "engine/Transform.h"
#include "ui/battle/PauseMenu.h"

namespace rootmire {

namespace {

using engine::Color;
using engine::GameObject;
using Templates = TemplateRegistry::Templates;
using engine::Vector2;
using TemplateKit::BurstLook;

// clang-format off
constexpr BurstLook BOX_BURST{.name = "BoxBurst", .start = Color::Hex(0xE0B070), .end = Color(0.45f, 0.28f, 0.12f, 0), .burst = 28, .minSpeed = 1.0f, .maxSpeed = 3.0f, .gravity = -5};
// Without gravity these sparks fly straight out, unlike the splinters of the box. The end colour
// has zero alpha, so they fade away.
constexpr BurstLook PICKUP_TAKEN{.name = "PickupTaken", .start = Color::Hex(0xFFF6B0), .end = Color(1, 1, 1, 0), .burst = 20, .minSpeed = 0.6f, .maxSpeed = 1.8f, .gravity = 0};
// clang-format on

// Sizes before the scale the objects give themselves (the character size and their own factor).
constexpr Vector2 PICKUP_SIZE{1, 1};
constexpr Vector2 DROP_SIZE{0.8f, 0.8f};
// Twice as wide as high, like the picture from BonusArt::Canopy(); another ratio would stretch it.
constexpr Vector2 CANOPY_SIZE{1.6f, 0.8f};
// Puts the canopy's bottom edge at 0.85 - 0.4 = 0.45, just above the drop's top at 0.4, so the
// lines meet right over the load. Adjust it together with DROP_SIZE and CANOPY_SIZE.
constexpr Vector2 CANOPY_CENTRE{0, 0.85f};
// The canopy is drawn behind what it carries.
constexpr float CANOPY_FARTHER = 0.01f;
constexpr float GLITTER_RATE = 6;

std::shared_ptr<engine::Material> AtlasCell(std::shared_ptr<engine::Texture> atlas) {
  auto material = TemplateKit::Textured(std::move(atlas));
  // Narrows the view to one cell of the atlas. Which cell is not chosen here: that takes a texture
  // offset, set by whoever knows the pickup or box to show.
  material->mainTextureScale = {BonusArt::CELL, BonusArt::CELL};
  return material;
}

void AddCanopy(GameObject& parachute) {
  GameObject* canopy = TemplateKit::Child("Canopy", parachute.transform(), {0, 0, CANOPY_FARTHER});
  TemplateKit::AddQuad(*canopy, TemplateKit::Quad("canopy", CANOPY_CENTRE, CANOPY_SIZE),
                       TemplateKit::Textured(BonusArt::Canopy()));
}

// A parachute carrying its drop on a child; answers the child.
GameObject* ParachuteWith(const std::string& name, std::shared_ptr<engine::Texture> look,
                          engine::Transform* holder, Parachute*& parachute) {
  GameObject* root = TemplateKit::Prototype(name, holder);
  // The Parachute sits on the root and goes back through the reference, while the return value is
  // the child with the load. Callers need both: they add the load's component to the child and
  // register the parachute.
  parachute = root->AddComponent<Parachute>();
  AddCanopy(*root);
  GameObject* drop = TemplateKit::Child("Drop", root->transform());
  TemplateKit::AddQuad(*drop, TemplateKit::Quad("drop", {0, 0}, DROP_SIZE),
                       TemplateKit::Textured(std::move(look)));
  return drop;
}

// Sparks around a bonus box that stop while the battle is paused.
void AddGlitter(GameObject& drop) {
  // A child of the drop, so the glitter travels with the box.
  GameObject* object = TemplateKit::Child("Glitter", drop.transform());
  auto* emitter = object->AddComponent<engine::ParticleEmitter>();
  emitter->rate = GLITTER_RATE;
  emitter->minLifetime = 0.4f;
  emitter->maxLifetime = 0.7f;
  emitter->minSpeed = 0.2f;
  emitter->maxSpeed = 0.5f;
  emitter->minSize = 0.06f;
  emitter->maxSize = 0.12f;
  emitter->startColor = Color::Hex(0xFFF2A8);
  emitter->endColor = Color(1, 1, 1, 0);
  object->AddComponent<engine::ParticleRenderer>()->sharedMaterial = TemplateKit::Textured(BoardArt::Spark());
  object->AddComponent<PauseParticle>();
}

AeroEnemy* TargetBox(engine::Transform* holder) {
  GameObject* root = TemplateKit::Prototype("AeroEnemy", holder);
  auto* enemy = root->AddComponent<AeroEnemy>();
  AddCanopy(*root);
  GameObject* box = TemplateKit::Child("Box", root->transform());
  TemplateKit::AddQuad(*box, TemplateKit::Quad("box", {0, 0}, DROP_SIZE), AtlasCell(BonusArt::BoxAtlas()));
  // The box's own object is handed to AeroEnemy, which sits on the root, so that it can reach the
  // box apart from the canopy.
  enemy->box = box;
  return enemy;
}

}  // namespace

Bonus* BonusTemplates::BuildPickup(engine::Transform* holder) {
  GameObject* root = TemplateKit::Prototype("Bonus", holder);
  TemplateKit::AddQuad(*root, TemplateKit::Quad("pickup", {0, 0}, PICKUP_SIZE),
                       AtlasCell(BonusArt::PickupAtlas()));
  auto* pickup = root->AddComponent<Bonus>();
  // The burst is built under the holder and not under the pickup, so it is a separate object that
  // the pickup merely refers to. Every call builds a new pickup and a new burst.
  pickup->effect = TemplateKit::Burst(PICKUP_TAKEN, holder, BattleSounds::Get(SOUND::PICKUP));
  return pickup;
}

void BonusTemplates::FillRegistry(TemplateRegistry::Templates& templates, engine::Transform* holder) {
  Parachute* bomb = nullptr;
  // ParachuteWith fills in bomb, so this must run before the Put below, which would otherwise
  // store null. Aerobomb goes on the child that carries the picture, not on the root.
  ParachuteWith("BombParachute", BonusArt::Bomb(), holder, bomb)->AddComponent<Aerobomb>();
  Templates::Put(templates.aeroTemplates, TemplateRegistry::AERO_SLOT::BOMB, bomb);
  Parachute* box = nullptr;
  GameObject* crate = ParachuteWith("BoxParachute", BonusArt::BonusBox(), holder, box);
  // The pickup prototype gets no registry slot of its own here; the crate's Aerobox holds the
  // reference to it.
  crate->AddComponent<Aerobox>()->bonusTemplate = BuildPickup(holder)->gameObject();
  AddGlitter(*crate);
  Templates::Put(templates.aeroTemplates, TemplateRegistry::AERO_SLOT::BOX, box);
  // BoardTemplates::FillRegistry puts the bed effects into this same list, under slots of their
  // own.
  Templates::Put(templates.fertelizerEffect, TemplateRegistry::EFFECT_SLOT::BOX_BURST,
                 TemplateKit::Burst(BOX_BURST, holder, BattleSounds::Get(SOUND::BOX_OPEN)));
  // The target box goes among the enemies, not the air templates, although it hangs from the same
  // canopy: its root carries an AeroEnemy and no Parachute.
  Templates::Put(templates.enemyTemplates, TemplateRegistry::ENEMY_SLOT::AIR_DROP, TargetBox(holder));
}

}  // namespace rootmire
