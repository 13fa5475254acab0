#pragma once

#include "engine/Behaviour.h"

namespace rootmire {

// The scrolling credits: the text rises from its rest place and starts again once it has
// risen past the end of its roll.
class CreditsMove : public engine::Behaviour {
 public:
  static constexpr float SPEED = 0.4f;  // local units per second
  static constexpr float ROLL = 11.8f;

 protected:
  void OnEnable() override;
  void Update() override;
};

}  // namespace rootmire
