#pragma once

#include "plants/BasePlant.h"

namespace rootmire {

// The cucumber: one straight shot per attack that poisons where it splashes.
class Cucumber : public BasePlant {
 public:
  PLANT_TYPE type() const override { return PLANT_TYPE::CUCUMBER; }
  // The launch whose arc from the mouth passes through the aim point, as the lobbing kinds throw;
  // the cucumber shoots straight, so nothing calls it.
  engine::Vector2 GetVelocity() const { return ArcVelocity(); }

 protected:
  void Init() override;
  BaseAmmo* MakeShot() override;
  void RotateHead() override;
  // The release starts the attack without a cross-fade.
  void NextPhase(bool blend) override;
  void ShowAim() override;
};

}  // namespace rootmire
