#pragma once

#include <functional>
#include <string_view>
#include <vector>

#include "content/SHOP_ITEM.h"
#include "engine/Behaviour.h"
#include "engine/Object.h"
#include "ui/shop/Parts.h"

namespace engine::ui {
class Button;
class Image;
class Text;
}  // namespace engine::ui

namespace rootmire {

class ShopDesc;
class SlotStack;

// A row of a shop tab: the item's name, its description lines and its price label. The coin,
// medal and free-coins pages use it as it is; the power-up and plant rows add to it.
class ShopCoinsSlot : public engine::Behaviour {
 public:
  engine::Ref<engine::ui::Text> caption;
  std::vector<engine::Ref<engine::ui::Text>> description;
  engine::Ref<engine::ui::Text> price;

  // The row's name in the caption and its lines from the first on in the description texts,
  // one each; a text the row has no line for shows an empty line. The price label too when
  // withPrice.
  void ShowRow(const ShopDesc& row, bool withPrice);
  // Slot k of slots shows catalogue row first + k with its price, as the pack pages do.
  static void ShowRows(const std::vector<engine::Ref<ShopCoinsSlot>>& slots, SHOP_ITEM first);
  // Nothing when the slot has no description text at index.
  void SetDescription(std::size_t index, std::string_view text) const;
  // The row's own button (on its object); null when it has none.
  engine::ui::Button* button() const;
};

// A row that can be locked and unfolded: its background, the purchase controls it hides while
// locked and the unfold button that shows its feature lines.
class ShopPowerupsSlot : public ShopCoinsSlot {
 public:
  static constexpr float FOLDED_HEIGHT = 188;
  static constexpr float UNFOLDED_HEIGHT = 332;

  ShopPowerupsSlot();

  engine::Ref<engine::ui::Image> back;
  // The purchase controls; [0] is shown only while the row is unfolded.
  std::vector<engine::Ref<engine::GameObject>> toDisable;
  engine::Ref<engine::ui::Image> foldout;
  // The slot's number for unfolding, set with the scene.
  int index = 0;
  std::function<void(int)> foldoutCallbak;

  // The unfold button: tells the tab which slot asks.
  void Foldout();
  // Open: the controls and the unfold button shown, backSprites[0], the button pressable.
  // Closed (locked or sold out): all of them hidden, backSprites[1], not pressable.
  void SetBuyable(bool open, const Parts::Sprites& backSprites);
  // The first description line of a row not yet available: the AVAILABLE_FROM text with the
  // mission's number in place of "#".
  void ShowAvailableFrom(std::string_view mission) const;
  // Lays the row out under the previous ones of its tab, unfolded when it is the selected slot:
  // taller, with the feature texts (every description but the first) and toDisable[0] shown, and
  // the arrow's picture by the state. A row that is not shown takes no room.
  void LayOut(SlotStack& stack, int selectedSlot, const Parts::Sprites& foldoutSprites) const;
};

// A plant row: the plant's picture in two layers by its level, and the sold-out mark.
class ShopPlantsSlot : public ShopPowerupsSlot {
 public:
  // [0] the back layer, [1] the front layer of the plant picture.
  std::vector<engine::Ref<engine::ui::Image>> icons;
  engine::Ref<engine::ui::Image> soldOut;
};

}  // namespace rootmire
