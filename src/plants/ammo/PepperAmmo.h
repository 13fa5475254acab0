#pragma once

#include "engine/Object.h"
#include "plants/ammo/BaseAmmo.h"

namespace rootmire {

class Fire;

// The pepper's lob: it deals nothing itself; where it meets an enemy it leaves burning ground.
class PepperAmmo : public BaseAmmo {
 public:
  // The burning ground, set in the template.
  engine::Ref<Fire> fire;

 protected:
  void UpdatePosition(float time) override { MoveOnParabola(time); }
  void Init() override;
  using BaseAmmo::CheckCollision;
  void CheckCollision(engine::Vector3 /*oldPosition*/, engine::Vector3 newPosition) override {
    CheckCircle({newPosition.x, newPosition.y});
  }
  void Impact(BaseEnemy* enemy) override;
};

}  // namespace rootmire
