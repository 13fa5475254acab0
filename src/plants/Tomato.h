#pragma once

#include "plants/BasePlant.h"

namespace rootmire {

// The tomato: one lob per attack on the arc through the aim point; the tomato held in its mouth
// is gone from the throw until the reload's loops.
class Tomato : public BasePlant {
 public:
  PLANT_TYPE type() const override { return PLANT_TYPE::TOMATO; }
  // The launch whose arc from the mouth passes through the aim point.
  engine::Vector2 GetVelocity() const { return ArcVelocity(); }

 protected:
  void Init() override;
  BaseAmmo* MakeShot() override;
  void RotateHead() override;
  void NextPhase(bool blend) override;
  void ShowAim() override;
};

}  // namespace rootmire
