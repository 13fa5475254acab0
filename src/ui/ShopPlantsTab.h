#pragma once

#include <array>

#include "data/UPGRADE_ENTITY.h"

namespace rootmire {

// The shop's plants tab. The shop, the offers and the success box list the plants in the slot
// order sunflower, tomato, pumpkin, peas, cucumber, corn, pepper; adapter maps a slot to its
// entity.
class ShopPlantsTab {
 public:
  static constexpr std::array<UPGRADE_ENTITY, 7> adapter = {
      UPGRADE_ENTITY::SUNFLOWER, UPGRADE_ENTITY::TOMATO, UPGRADE_ENTITY::PUMPKIN, UPGRADE_ENTITY::PEAS,
      UPGRADE_ENTITY::CUCUMBER,  UPGRADE_ENTITY::CORN,   UPGRADE_ENTITY::PEPPER,
  };
};

}  // namespace rootmire
