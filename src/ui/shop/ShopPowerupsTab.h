#pragma once

#include <vector>

#include "engine/Behaviour.h"
#include "engine/Object.h"
#include "ui/shop/Parts.h"

namespace engine::ui {
class RectTransform;
}

namespace rootmire {

class ShopPowerupsSlot;

// The shop's power-ups tab: one and three charges of first aid, untouchable and the airstrike,
// and the pack of all three, each locked until the first location's level that introduces it has
// been won or is in play.
class ShopPowerupsTab : public engine::Behaviour {
 public:
  // Slot v sells purchase variant v (shop row 14 + v); the pack is the last.
  static constexpr int SLOT_COUNT = 7;
  static constexpr int PACK = 6;

  ShopPowerupsTab();

  std::vector<engine::Ref<ShopPowerupsSlot>> slots;
  // [0] open, [1] locked.
  Parts::Sprites backSprites;
  engine::Ref<engine::ui::RectTransform> content;
  Parts::Sprites foldoutSprites;

  void Refresh();
  void Foldout(int index);

 protected:
  void Awake() override;
  void OnEnable() override { Refresh(); }

 private:
  int _selectedSlot = -1;
};

}  // namespace rootmire
