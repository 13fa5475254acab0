#pragma once

#include "plants/BasePlant.h"

namespace rootmire {

// The sunflower: a burst of five seeds per attack, one per attack period, each with a small
// random spread, along straight lines.
class SunflowerAG : public BasePlant {
 public:
  PLANT_TYPE type() const override { return PLANT_TYPE::SUNFLOWER_AG; }

 protected:
  void Init() override;
  BaseAmmo* MakeShot() override;
  void RotateHead() override;
  void ShowAim() override;
};

}  // namespace rootmire
