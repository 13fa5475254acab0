#pragma once

#include "plants/ammo/BaseAmmo.h"

namespace rootmire {

// The tomato's lob: an arc that splashes where it meets an enemy, slowing them at the top level.
// A tomato that meets none falls through the shelves and off the board.
class TomatoAmmo : public BaseAmmo {
 protected:
  void Init() override;
  void UpdatePosition(float time) override { MoveOnParabola(time); }
  using BaseAmmo::CheckCollision;
  void CheckCollision(engine::Vector3 /*oldPosition*/, engine::Vector3 newPosition) override {
    CheckCircle({newPosition.x, newPosition.y});
  }
  void Impact(BaseEnemy* enemy) override;
};

}  // namespace rootmire
