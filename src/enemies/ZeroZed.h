#pragma once

#include "engine/Behaviour.h"

namespace engine {
class AudioSource;
class Transform;
}  // namespace engine

namespace rootmire {

// Keeps its object at world depth 0 whatever depth its parent has: the sound children of
// enemies, plants and the frog, so that every source sits on the listener's plane.
class ZeroZed : public engine::Behaviour {
 public:
  // The sound child of an actor: a child "Sound" at its feet with a ZeroZed and a source heard
  // up to 20 units away, fading linearly.
  static engine::AudioSource* AddSoundChild(engine::Transform* parent);

 protected:
  void Update() override;
};

}  // namespace rootmire
