/*
 * Builds the pieces that battle templates are put together from: objects, materials, quads, sounds
 * and particle effects. Burst shows the whole path: Prototype makes an inactive object, an emitter
 * and its renderer are added, then the component that ends it, then a sound if one was given.
 * Nothing added there runs until a copy is activated. AddSparks sets up the same pair of particle
 * components on an object the caller already has, and leaves its lifetime to the caller.
 */
#include "assets/TemplateKit.h"

#include <utility>

#include "assets/BoardArt.h"
#include "engine/Audio.h"
#include "engine/Behaviour.h"
#include "engine/GameObject.h"
#include "engine/Mesh.h"
#include "engine/MeshRenderer.h"
#include "engine/ParticleRenderer.h"
#include "engine/Particles.h"
#include "engine/Transform.h"

namespace rootmire::TemplateKit {

namespace {

using engine::GameObject;

constexpr float BURST_LIFETIME = 1.0f;
// Must stay below BURST_LIFETIME, or the object would go while particles still show; 0.8 against
// 1.0 leaves 0.2 seconds to spare.
constexpr float BURST_PARTICLE_LIFE = 0.8f;
constexpr float BURST_SPREAD = 140;
constexpr float BURST_MIN_SIZE = 0.08f, BURST_MAX_SIZE = 0.2f;

// A one-shot effect copied from a template goes away by itself once its particles are done.
class OneShotEffect : public engine::Behaviour {
 public:
  float lifetime = BURST_LIFETIME;

 protected:
  // The countdown starts when a copy wakes; the inactive template never gets here, so it stays
  // available for copying.
  void Awake() override { engine::Destroy(gameObject(), lifetime); }
};

}  // namespace

GameObject* Prototype(const std::string& name, engine::Transform* holder) {
  GameObject* object = GameObject::Create(name, holder);
  // Switched off before the caller adds any component, so that none of them wakes on the template.
  object->SetActive(false);
  return object;
}

GameObject* Child(const std::string& name, engine::Transform* parent, engine::Vector3 local) {
  GameObject* child = GameObject::Create(name, parent);
  child->transform()->SetLocalPosition(local);
  return child;
}

std::shared_ptr<engine::Material> Textured(std::shared_ptr<engine::Texture> texture,
                                           engine::BLEND_MODE blend) {
  // A new material on each call, so one user's blend can change without touching another's; the
  // texture itself is shared.
  auto material = std::make_shared<engine::Material>();
  material->mainTexture = std::move(texture);
  material->blend = blend;
  return material;
}

std::shared_ptr<engine::Mesh> Quad(const std::string& name, engine::Vector2 centre, engine::Vector2 size) {
  auto mesh = std::make_shared<engine::Mesh>();
  mesh->name = name;
  const float x0 = centre.x - size.x / 2, x1 = centre.x + size.x / 2;
  const float y0 = centre.y - size.y / 2, y1 = centre.y + size.y / 2;
  // Corners run lower left, upper left, upper right, lower right, and uv must keep that order. A
  // centre of (0, 0.5) with size (1, 1) gives x from -0.5 to 0.5 and y from 0 to 1.
  mesh->vertices = {{x0, y0, 0}, {x0, y1, 0}, {x1, y1, 0}, {x1, y0, 0}};
  mesh->uv = {{0, 0}, {0, 1}, {1, 1}, {1, 0}};
  // Two triangles sharing the diagonal from corner 0 to corner 2, both wound the same way.
  mesh->SetTriangles({0, 1, 2, 2, 3, 0});
  return mesh;
}

engine::MeshRenderer* AddQuad(GameObject& object, std::shared_ptr<engine::Mesh> mesh,
                              std::shared_ptr<engine::Material> material) {
  auto* renderer = object.AddComponent<engine::MeshRenderer>();
  renderer->sharedMesh = std::move(mesh);
  renderer->sharedMaterial = std::move(material);
  return renderer;
}

void SoundOnWake(GameObject& object, std::shared_ptr<engine::AudioClip> clip) {
  auto* source = object.AddComponent<engine::AudioSource>();
  source->clip = std::move(clip);
  source->playOnAwake = true;
}

GameObject* Burst(const BurstLook& look, engine::Transform* holder,
                  std::shared_ptr<engine::AudioClip> sound) {
  GameObject* object = Prototype(look.name, holder);
  auto* emitter = object->AddComponent<engine::ParticleEmitter>();
  emitter->burstCount = look.burst;
  // Lifetimes vary from 0.48 to 0.8 seconds, so the particles don't all vanish together.
  emitter->minLifetime = BURST_PARTICLE_LIFE * 0.6f;
  emitter->maxLifetime = BURST_PARTICLE_LIFE;
  emitter->minSpeed = look.minSpeed;
  emitter->maxSpeed = look.maxSpeed;
  emitter->spreadAngle = BURST_SPREAD;
  emitter->minSize = BURST_MIN_SIZE;
  emitter->maxSize = BURST_MAX_SIZE;
  emitter->startColor = look.start;
  emitter->endColor = look.end;
  emitter->gravity = {0, look.gravity, 0};
  object->AddComponent<engine::ParticleRenderer>()->sharedMaterial = Textured(BoardArt::Spark());
  object->AddComponent<OneShotEffect>();
  // A null sound adds no audio source at all, leaving the burst silent.
  if (sound) SoundOnWake(*object, std::move(sound));
  return object;
}

engine::ParticleEmitter* AddSparks(GameObject& object, const Sparks& s) {
  auto* emitter = object.AddComponent<engine::ParticleEmitter>();
  emitter->burstCount = s.burst;
  emitter->rate = s.rate;
  emitter->minLifetime = s.minLifetime;
  emitter->maxLifetime = s.maxLifetime;
  emitter->minSpeed = s.minSpeed;
  emitter->maxSpeed = s.maxSpeed;
  emitter->spreadAngle = s.spread;
  emitter->minSize = s.minSize;
  emitter->maxSize = s.maxSize;
  emitter->startColor = s.start;
  emitter->endColor = s.end;
  emitter->gravity = s.gravity;
  emitter->playOnAwake = s.playOnAwake;
  object.AddComponent<engine::ParticleRenderer>()->sharedMaterial = Textured(BoardArt::Spark(), s.blend);
  return emitter;
}

}  // namespace rootmire::TemplateKit
