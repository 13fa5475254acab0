#pragma once

#include <string_view>
#include <vector>

#include "engine/Behaviour.h"
#include "engine/Object.h"
#include "ui/shop/Parts.h"
#include "ui/shop/ShopPlantsTab.h"

namespace engine::ui {
class RectTransform;
}

namespace rootmire {

class Discount;
class ShopPlantsSlot;
class ShopPowerupsSlot;
struct OfferItem;

// The shop's sales tab: double coins, the upgrade of all plants and the pack of the three
// power-ups while each can be bought, then the running offers (at most two), each opening the
// offer popup. Every shown row is stacked from the top.
class ShopSalesTab : public engine::Behaviour {
 public:
  enum SLOT : int { DOUBLE_COINS = 0, UPGRADE_ALL = 1, POWER_UP_PACK = 2, FIRST_OFFER = 3 };
  static constexpr float ONE_LINE_HEIGHT = 188;
  static constexpr float TWO_LINE_HEIGHT = 344;

  ShopSalesTab();

  // [0] .. [2] the fixed sales; from FIRST_OFFER on the offer rows, which are plant rows.
  std::vector<engine::Ref<ShopPowerupsSlot>> slots;
  // [1] the unavailable look.
  Parts::Sprites backSprites;
  // Scene data, as the plants tab has them; the tab does not read them.
  Parts::Sprites backIconSprites;
  Parts::Sprites frontIconSprites;
  static constexpr const auto& adapter = ShopPlantsTab::adapter;
  // By power-up id; the coin pictures at 1 to 3; the plant's rank art by the level reached.
  Parts::Sprites powerupsSprites;
  Parts::Sprites coinsSprites;
  Parts::Sprites backPlantIconSprites;
  Parts::Sprites frontPlantIconSprites;
  // By plant description.
  Parts::Sprites plantIconSprites;
  engine::Ref<engine::ui::RectTransform> content;
  // Scene data; the tab does not read it.
  Parts::Sprites foldoutSprites;

  void Refresh();
  // Fills line index (0 or 1) of an offer row: a plant at a level's rank art, or a coin or
  // power-up picture (-1: none of that kind); a non-empty description goes on one line.
  void Setup(ShopPlantsSlot& slot, int index, int coinIndex, int powerupIndex, int plantIndex, int plantValue,
             std::string_view description) const;
  // Stacks the shown rows; index toggles the selected one.
  void Foldout(int index);

 protected:
  void OnEnable() override { Refresh(); }

 private:
  void ShowFixed(ShopPowerupsSlot& slot, int row, bool shown) const;
  void ShowOffer(ShopPlantsSlot& slot, const Discount& offer) const;
  void Setup(ShopPlantsSlot& slot, int index, const OfferItem& item) const;

  int _selectedSlot = -1;
};

}  // namespace rootmire
