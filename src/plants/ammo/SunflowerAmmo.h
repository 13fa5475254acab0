#pragma once

#include "plants/ammo/BounceAmmo.h"

namespace rootmire {

// A seed of the sunflower's burst: a direct hit, and at the top level one bounce that keeps its
// damage; it faces its flight.
class SunflowerAmmo : public BounceAmmo {
 protected:
  void Init() override;
  void Impact(BaseEnemy* enemy) override;
};

}  // namespace rootmire
