#pragma once

#include "plants/BasePlant.h"

namespace rootmire {

// The pepper: one lob per attack on the arc through the aim point, which leaves burning ground
// where it meets an enemy.
class Pepper : public BasePlant {
 public:
  PLANT_TYPE type() const override { return PLANT_TYPE::PEPPER; }
  // The launch whose arc from the mouth passes through the aim point.
  engine::Vector2 GetVelocity() const { return ArcVelocity(); }

 protected:
  void Init() override;
  BaseAmmo* MakeShot() override;
  void RotateHead() override;
  void ShowAim() override;
};

}  // namespace rootmire
