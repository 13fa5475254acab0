/*
 * Assembles the shot of a plant kind from engine objects: a prototype root under the holder, the
 * kind's ammo component with its identifier, a textured quad and, depending on the kind, a sound,
 * a hit burst or burning ground. Build picks the kind, Shot or SoundingShot makes the root, and
 * the picture is then hung on it. Bursts and the burning ground are prototypes of their own under
 * the same holder; the shot keeps just a pointer to them, so they must live as long as the shots
 * that use them.
 */
#include "assets/AmmoTemplates.h"

#include <memory>
#include <string>

#include "assets/AmmoArt.h"
#include "assets/BattleSounds.h"
#include "assets/BoardArt.h"
#include "assets/PlantArt.h"
#include "assets/TemplateKit.h"
#include "engine/GameObject.h"
#include "engine/Mesh.h"
#include "engine/MeshRenderer.h"
#include "engine/ParticleRenderer.h"
#include "engine/Particles.h"
#include "engine/Transform.h"
#include "plants/ammo/CornAmmo.h"
#include "plants/ammo/CucumberAmmo.h"
#include "plants/ammo/Fire.h"
#include "plants/ammo/PeasAmmo.h"
#include "plants/ammo/PepperAmmo.h"
#include "plants/ammo/RockAmmo.h"
#include "plants/ammo/SunflowerAmmo.h"
#include "plants/ammo/TomatoAmmo.h"

namespace rootmire {

namespace {

using engine::Color;
using engine::GameObject;
using engine::Vector2;
using TemplateKit::BurstLook;

// clang-format off
constexpr BurstLook PEA_HIT{.name = "PeaHit", .start = Color::Hex(0x9CFF6A), .end = Color(0.4f, 0.8f, 0.2f, 0), .burst = 10, .minSpeed = 0.8f, .maxSpeed = 1.8f, .gravity = -4};
constexpr BurstLook SEED_HIT{.name = "SeedHit", .start = Color::Hex(0xFFD24A), .end = Color(0.5f, 0.3f, 0.1f, 0), .burst = 8, .minSpeed = 0.8f, .maxSpeed = 1.6f, .gravity = -4};
// Its gravity has the opposite sign to the other bursts, so these particles are pulled the other
// way.
constexpr BurstLook CUCUMBER_HIT{.name = "CucumberHit", .start = Color::Hex(0x7CFF40), .end = Color(0.3f, 0.6f, 0.05f, 0), .burst = 24, .minSpeed = 0.5f, .maxSpeed = 1.4f, .gravity = 0.5f};
// Belongs to no shot here: FillRegistry puts it in the registry's blast slot.
constexpr BurstLook BLAST{.name = "Blast", .start = Color::Hex(0xFFE070), .end = Color(0.8f, 0.1f, 0.05f, 0), .burst = 60, .minSpeed = 1.5f, .maxSpeed = 4.5f, .gravity = -2};
// clang-format on

// Sizes of the pictures before the character size.
constexpr Vector2 PEA_SIZE{0.26f, 0.26f};
constexpr Vector2 SEED_SIZE{0.34f, 0.17f};
constexpr Vector2 TOMATO_SIZE{0.32f, 0.32f};
constexpr Vector2 CUCUMBER_SIZE{0.3f, 0.3f};
constexpr Vector2 PEPPER_SIZE{0.4f, 0.2f};
// Also places the smoke: AddSmoke starts it at half this width from the cob's centre.
constexpr Vector2 COB_SIZE{0.5f, 0.2f};

// The shot's picture on a child, so that the kind can keep its own orientation.
engine::MeshRenderer* AddPicture(GameObject& root, std::shared_ptr<engine::Texture> texture, Vector2 size) {
  GameObject* picture = TemplateKit::Child("Picture", root.transform());
  return TemplateKit::AddQuad(*picture, TemplateKit::Quad("shot", {0, 0}, size),
                              TemplateKit::Textured(std::move(texture)));
}

// Ammo must be a component type with an ammoId. The component is returned rather than its object,
// so callers reach the root through gameObject().
template <class Ammo>
Ammo* Shot(const char* name, int ammoId, engine::Transform* holder) {
  GameObject* root = TemplateKit::Prototype(name, holder);
  auto* ammo = root->AddComponent<Ammo>();
  ammo->ammoId = ammoId;
  return ammo;
}

// A shot made for one flight is heard as it leaves the plant (the peas' volley sounds on the plant).
template <class Ammo>
Ammo* SoundingShot(const char* name, int ammoId, SOUND sound, engine::Transform* holder) {
  Ammo* ammo = Shot<Ammo>(name, ammoId, holder);
  TemplateKit::SoundOnWake(*ammo->gameObject(), BattleSounds::Get(sound));
  return ammo;
}

// The burst a shot leaves where it hits, heard as it goes off.
engine::ParticleEmitter* HitEffect(const BurstLook& look, SOUND sound, engine::Transform* holder) {
  // Burst returns the effect's object, while the shots' effect fields take its emitter.
  return TemplateKit::Burst(look, holder, BattleSounds::Get(sound))->GetComponent<engine::ParticleEmitter>();
}

// The smoke trails from the cob's left end, at x = -0.5 / 2 = -0.25, and its z of 0.01 puts it
// just behind the cob. The end colour has no alpha, so puffs fade out instead of vanishing.
engine::Renderer* AddSmoke(GameObject& root) {
  GameObject* smoke = TemplateKit::Child("Smoke", root.transform(), {-COB_SIZE.x / 2, 0, 0.01f});
  auto* emitter = smoke->AddComponent<engine::ParticleEmitter>();
  emitter->rate = 40;
  emitter->minLifetime = 0.25f;
  emitter->maxLifetime = 0.45f;
  emitter->minSpeed = 0.05f;
  emitter->maxSpeed = 0.2f;
  emitter->minSize = 0.06f;
  emitter->maxSize = 0.14f;
  emitter->startColor = Color(0.9f, 0.9f, 0.85f, 0.7f);
  emitter->endColor = Color(0.6f, 0.6f, 0.6f, 0);
  auto* renderer = smoke->AddComponent<engine::ParticleRenderer>();
  renderer->sharedMaterial = TemplateKit::Textured(BoardArt::Spark());
  return renderer;
}

// The cob's quad sits on the root itself, not on a Picture child, and the component is handed both
// renderers, the cob's and the smoke's.
CornAmmo* BuildCorn(engine::Transform* holder) {
  auto* corn = SoundingShot<CornAmmo>("CornAmmo", AmmoTemplates::CORN_ID, SOUND::CORN_SHOT, holder);
  GameObject& root = *corn->gameObject();
  const engine::Rect cob = PlantArt::CobRect();
  auto mesh = TemplateKit::Quad("cob", {0, 0}, COB_SIZE);
  // Corners run bottom left, top left, top right, bottom right, in step with the quad's vertices.
  // Another order would turn or twist the cob cut from the atlas.
  mesh->uv = {
      {cob.xMin(), cob.yMin()}, {cob.xMin(), cob.yMax()}, {cob.xMax(), cob.yMax()}, {cob.xMax(), cob.yMin()}};
  corn->_renderer =
      TemplateKit::AddQuad(root, std::move(mesh), TemplateKit::Textured(PlantArt::Atlas(PLANT_TYPE::CORN)));
  corn->_smoke = AddSmoke(root);
  return corn;
}

PepperAmmo* BuildPepper(engine::Transform* holder) {
  auto* pepper = SoundingShot<PepperAmmo>("PepperAmmo", AmmoTemplates::PEPPER_ID, SOUND::PEPPER_SHOT, holder);
  AddPicture(*pepper->gameObject(), AmmoArt::Pepper(), PEPPER_SIZE);
  // The burning ground: vertex positions are world units, so its scale stays 1.
  GameObject* ground = TemplateKit::Prototype("Fire", holder);
  // Gets a material here but no mesh.
  auto* renderer = ground->AddComponent<engine::MeshRenderer>();
  // Additive blending adds the flames' light to the ground behind, so black parts of the atlas
  // leave no trace.
  renderer->sharedMaterial = TemplateKit::Textured(AmmoArt::FlameAtlas(), engine::BLEND_MODE::ADDITIVE);
  // The fire hangs beside the pepper under the holder, not under the pepper, so it does not move
  // with the shot.
  pepper->fire = ground->AddComponent<Fire>();
  TemplateKit::SoundOnWake(*ground, BattleSounds::Get(SOUND::FIRE));
  return pepper;
}

}  // namespace

// Callers must expect null, which the default case returns for a kind without a shot. The pointer
// is to the kind's component, already holding its picture and identifier.
BaseAmmo* AmmoTemplates::Build(PLANT_TYPE type, engine::Transform* holder) {
  switch (type) {
    case PLANT_TYPE::PEAS: {
      auto* pea = Shot<PeasAmmo>("PeasAmmo", PEAS_ID, holder);
      AddPicture(*pea->gameObject(), AmmoArt::Pea(), PEA_SIZE);
      pea->effect = HitEffect(PEA_HIT, SOUND::PEA_HIT, holder);
      return pea;
    }
    case PLANT_TYPE::SUNFLOWER_AG: {
      auto* seed = SoundingShot<SunflowerAmmo>("SunflowerAmmo", SUNFLOWER_ID, SOUND::SUNFLOWER_SHOT, holder);
      AddPicture(*seed->gameObject(), AmmoArt::Seed(), SEED_SIZE);
      seed->effect = HitEffect(SEED_HIT, SOUND::SEED_HIT, holder);
      return seed;
    }
    case PLANT_TYPE::TOMATO: {
      auto* tomato = SoundingShot<TomatoAmmo>("TomatoAmmo", TOMATO_ID, SOUND::TOMATO_SHOT, holder);
      AddPicture(*tomato->gameObject(), AmmoArt::Tomato(), TOMATO_SIZE);
      // No effect is set for this kind, unlike the peas, seed and cucumber.
      return tomato;
    }
    case PLANT_TYPE::CUCUMBER: {
      auto* cucumber = SoundingShot<CucumberAmmo>("CucumberAmmo", CUCUMBER_ID, SOUND::CUCUMBER_SHOT, holder);
      AddPicture(*cucumber->gameObject(), AmmoArt::Cucumber(), CUCUMBER_SIZE);
      cucumber->effect = HitEffect(CUCUMBER_HIT, SOUND::CUCUMBER_HIT, holder);
      return cucumber;
    }
    case PLANT_TYPE::PEPPER:
      return BuildPepper(holder);
    case PLANT_TYPE::CORN:
      return BuildCorn(holder);
    default:
      return nullptr;
  }
}

// The quad goes straight on the root, so tilting the rock's root tilts the stone's mesh. It gets
// neither a sound nor a hit effect here.
RockAmmo* AmmoTemplates::BuildRock(engine::Transform* holder) {
  auto* rock = Shot<RockAmmo>("RockAmmo", ROCK_ID, holder);
  TemplateKit::AddQuad(*rock->gameObject(), AmmoArt::RockMesh(), TemplateKit::Textured(AmmoArt::Rock()));
  return rock;
}

// Fills one slot and leaves the other templates as they are.
void AmmoTemplates::FillRegistry(TemplateRegistry::Templates& templates, engine::Transform* holder) {
  TemplateRegistry::Templates::Put(templates.fertelizerEffect, TemplateRegistry::EFFECT_SLOT::BLAST,
                                   TemplateKit::Burst(BLAST, holder, BattleSounds::Get(SOUND::BLAST)));
}

}  // namespace rootmire
