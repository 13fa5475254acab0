#pragma once

#include <vector>

#include "engine/Behaviour.h"
#include "engine/Object.h"

namespace rootmire {

class ShopCoinsSlot;

// A page of plain rows that shows the catalogue from the first coin pack on, slot k row
// COINS_10 + k with its price, as the medal packs' page shows its own rows. No scene places it:
// the shop's free-coins page is a ShopCoinsTab that starts at the free-coins rows.
class ShopFreeCoinsTab : public engine::Behaviour {
 public:
  ShopFreeCoinsTab();

  std::vector<engine::Ref<ShopCoinsSlot>> slots;

  void Refresh();

 protected:
  // A page shows the state of the moment it is opened.
  void OnEnable() override { Refresh(); }
};

}  // namespace rootmire
