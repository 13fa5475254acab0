/*
 * Builds an actor's sound child and, on each update, slides it along its own forward axis by its
 * world z.
 */
#include "enemies/ZeroZed.h"

#include "engine/Audio.h"
#include "engine/GameObject.h"
#include "engine/Transform.h"

namespace rootmire {

namespace {
constexpr engine::Vector3 FORWARD{0, 0, 1};
constexpr const char* SOUND_CHILD = "Sound";
constexpr float SOUND_MAX_DISTANCE = 20;
}  // namespace

engine::AudioSource* ZeroZed::AddSoundChild(engine::Transform* parent) {
  engine::GameObject* sound = engine::GameObject::Create(SOUND_CHILD, parent);
  sound->transform()->SetLocalPosition(engine::Vector3::zero());
  sound->AddComponent<ZeroZed>();
  auto* source = sound->AddComponent<engine::AudioSource>();
  source->maxDistance = SOUND_MAX_DISTANCE;
  source->rolloffMode = engine::AudioRolloffMode::LINEAR;
  return source;
}

// Repeated on each update because the parent may have moved it. Unrotated at (2, 1, 3), its
// forward is (0, 0, 1), so it lands at (2, 1, 0).
void ZeroZed::Update() {
  engine::Transform* own = transform();
  const engine::Vector3 position = own->position();
  const engine::Vector3 forward = own->rotation() * FORWARD;
  own->SetPosition(position - forward * position.z);
}

}  // namespace rootmire
