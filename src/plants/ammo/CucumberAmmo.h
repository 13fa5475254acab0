#pragma once

#include "plants/ammo/BaseAmmo.h"

namespace rootmire {

// The cucumber's straight shot: a splash without an explosion that poisons (longer from the
// first upgrade) and, at the top level, slows.
class CucumberAmmo : public BaseAmmo {
 protected:
  void Init() override;
  // It keeps its orientation.
  void SetRotation(engine::Vector3 /*velocity*/) override {}
  void UpdatePosition(float time) override { MoveOnLine(time); }
  using BaseAmmo::CheckCollision;
  void CheckCollision(engine::Vector3 /*oldPosition*/, engine::Vector3 newPosition) override {
    CheckCircle({newPosition.x, newPosition.y});
  }
  void Impact(BaseEnemy* enemy) override;
};

}  // namespace rootmire
