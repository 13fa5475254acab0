#pragma once

#include <memory>
#include <string>

#include "engine/Math.h"
#include "engine/Render.h"

namespace engine {
class AudioClip;
class GameObject;
class Mesh;
class MeshRenderer;
class ParticleEmitter;
class Transform;
}  // namespace engine

namespace rootmire {

// What the template families build with: inactive prototypes, children, textured materials,
// quads, and the one-shot particle bursts that go by themselves.
namespace TemplateKit {

// A template: created inactive, so that nothing of it wakes, joins a registry or is drawn.
engine::GameObject* Prototype(const std::string& name, engine::Transform* holder);
engine::GameObject* Child(const std::string& name, engine::Transform* parent, engine::Vector3 local = {});
std::shared_ptr<engine::Material> Textured(std::shared_ptr<engine::Texture> texture,
                                           engine::BLEND_MODE blend = engine::BLEND_MODE::ALPHA);
// A quad of size w x h centred on centre, showing the whole texture.
std::shared_ptr<engine::Mesh> Quad(const std::string& name, engine::Vector2 centre, engine::Vector2 size);
engine::MeshRenderer* AddQuad(engine::GameObject& object, std::shared_ptr<engine::Mesh> mesh,
                              std::shared_ptr<engine::Material> material);

// Each copy of the template plays the sound as it wakes.
void SoundOnWake(engine::GameObject& object, std::shared_ptr<engine::AudioClip> clip);

// A burst of particles that fly out once and fade; the copy goes a second after it wakes.
struct BurstLook {
  const char* name;
  engine::Color start, end;
  int burst;
  float minSpeed, maxSpeed;
  float gravity;
};
// A burst that makes a sound plays it as it goes off.
engine::GameObject* Burst(const BurstLook& look, engine::Transform* holder,
                          std::shared_ptr<engine::AudioClip> sound = nullptr);

// The settings of a particle effect that runs while it plays.
struct Sparks {
  int burst;
  float rate;
  float minLifetime, maxLifetime;
  float minSpeed, maxSpeed;
  float spread;
  float minSize, maxSize;
  engine::Color start, end;
  engine::Vector3 gravity;
  engine::BLEND_MODE blend;  // ice and poison must read on a light sky, flames glow
  bool playOnAwake;
};
engine::ParticleEmitter* AddSparks(engine::GameObject& object, const Sparks& sparks);

}  // namespace TemplateKit

}  // namespace rootmire
