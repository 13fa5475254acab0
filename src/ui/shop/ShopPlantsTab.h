#pragma once

#include <array>
#include <vector>

#include "data/UPGRADE_ENTITY.h"
#include "engine/Behaviour.h"
#include "engine/Object.h"
#include "ui/shop/Parts.h"

namespace engine::ui {
class RectTransform;
}

namespace rootmire {

class ShopPlantsSlot;

// The shop's plants tab: one row per plant with its next upgrade step, its price and its state
// (locked until its mission, buyable, sold out at the top level), and a further row for the extra
// damage. The shop, the offers and the success box list the plants in the slot order sunflower,
// tomato, pumpkin, peas, cucumber, corn, pepper; adapter maps a slot to its entity.
class ShopPlantsTab : public engine::Behaviour {
 public:
  static constexpr std::array<UPGRADE_ENTITY, 7> adapter = {
      UPGRADE_ENTITY::SUNFLOWER, UPGRADE_ENTITY::TOMATO, UPGRADE_ENTITY::PUMPKIN, UPGRADE_ENTITY::PEAS,
      UPGRADE_ENTITY::CUCUMBER,  UPGRADE_ENTITY::CORN,   UPGRADE_ENTITY::PEPPER,
  };
  static constexpr int PLANT_SLOT_COUNT = static_cast<int>(adapter.size());
  // The purchase values beyond the plant slots: the upgrade of all plants and the extra damage.
  static constexpr int UPGRADE_ALL = 7;
  static constexpr int ADD_DAMAGE = 8;

  ShopPlantsTab();

  // The seven plant rows in slot order, then the extra-damage row (index ADD_DAMAGE).
  std::vector<engine::Ref<ShopPlantsSlot>> slots;
  // [0] buyable, [1] locked or sold out.
  Parts::Sprites backSprites;
  // The plant picture's layers by level 0..2.
  Parts::Sprites backIconSprites;
  Parts::Sprites frontIconSprites;
  engine::Ref<engine::ui::RectTransform> content;
  // [0] folded, [1] unfolded.
  Parts::Sprites foldoutSprites;

  // Rebuilds every row from the player's levels, all folded.
  void Refresh();
  // Unfolds row index, or folds it when it is the unfolded one; -1 folds all.
  void Foldout(int index);

 protected:
  void Awake() override;
  // A page shows the state of the moment it is opened.
  void OnEnable() override { Refresh(); }

 private:
  void ShowPlant(ShopPlantsSlot& slot, int plantSlot) const;
  // Kept on purpose beyond the plant slots: the extra damage is bought once, then sold out.
  void ShowAddDamage(ShopPlantsSlot& slot) const;

  int _selectedSlot = -1;
};

}  // namespace rootmire
