#pragma once

#include <vector>

#include "engine/Behaviour.h"
#include "engine/Object.h"

namespace rootmire {

class ShopCoinsSlot;

// The shop's medal packs: slot k shows catalogue row MEDAL_5 + k.
class ShopMedalsTab : public engine::Behaviour {
 public:
  ShopMedalsTab();

  std::vector<engine::Ref<ShopCoinsSlot>> slots;

  void Refresh();

 protected:
  void OnEnable() override { Refresh(); }
};

}  // namespace rootmire
