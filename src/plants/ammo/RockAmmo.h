#pragma once

#include "plants/ammo/BaseAmmo.h"

namespace rootmire {

// A rock of the earthquake's rain, thrown straight down: the faster it falls the bigger it is
// and the wider it hits; it splashes, slows and shows the word POW.
class RockAmmo : public BaseAmmo {
 public:
  // The speed sizes the rock; it tumbles at a random tilt.
  void Throw(engine::Vector2 velocity) override;

 protected:
  void Init() override;
  void SetRotation(engine::Vector3 /*velocity*/) override {}
  void UpdatePosition(float time) override { MoveOnLine(time); }
  using BaseAmmo::CheckCollision;
  void CheckCollision(engine::Vector3 /*oldPosition*/, engine::Vector3 newPosition) override {
    CheckCircle({newPosition.x, newPosition.y});
  }
  void Impact(BaseEnemy* enemy) override;
};

}  // namespace rootmire
