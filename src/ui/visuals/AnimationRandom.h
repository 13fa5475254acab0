#pragma once

#include "engine/Behaviour.h"

namespace rootmire {

// Gives copies of one animated object different speeds and phases when it is created: every
// clip state of its clip player and its state machine draw a speed, then a phase.
class AnimationRandom : public engine::Behaviour {
 public:
  float minSpeed = 0.5f;
  float maxSpeed = 2;
  float phaseOffset = 0;
  float minPhaseOffset = -0.5f;
  float maxPhaseOffset = 0.5f;

 protected:
  void Awake() override;

 private:
  // A fraction of a clip: the offset and a draw, wrapped into [0, 1).
  float DrawPhase() const;
};

}  // namespace rootmire
