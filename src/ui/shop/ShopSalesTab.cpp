/*
 * Fills two kinds of row on one page: fixed sales whose text comes from the catalogue, and offer
 * rows built from the running discounts. Refresh first decides which rows are shown and how tall
 * the offer rows are, then Foldout stacks whatever is still active, so visibility and height have
 * to be settled before it runs. An offer passes from ShowOffer, which sets up the row as a whole,
 * to Setup, which fills one line for each of its items.
 */
#include "ui/shop/ShopSalesTab.h"

#include <algorithm>
#include <string>

#include "content/Discount.h"
#include "content/ShopDesc.h"
#include "data/LocalizedTexts.h"
#include "data/Upgrade.h"
#include "engine/GameObject.h"
#include "engine/uikit/Image.h"
#include "engine/uikit/RectTransform.h"
#include "engine/uikit/Text.h"
#include "ui/shop/OfferItem.h"
#include "ui/shop/ShopSlots.h"
#include "ui/shop/SlotStack.h"

namespace rootmire {

namespace {

// An offer row's line j uses icons 4j .. 4j + 3: the single picture, then the plant's back
// layer, the plant and its front layer; description[2] holds the saving.
constexpr std::size_t ICONS_PER_LINE = 4;
constexpr std::size_t SAVING_TEXT = 2;

// Null for a picture the row does not have, so a shorter icon list is not read past its end.
engine::ui::Image* Icon(const ShopPlantsSlot& slot, std::size_t index) {
  return index < slot.icons.size() ? slot.icons[index].get() : nullptr;
}

std::string OneLine(std::string_view text) {
  std::string line(text);
  std::replace(line.begin(), line.end(), '\n', ' ');
  return line;
}

}  // namespace

ShopSalesTab::ShopSalesTab() {
  Bind("Refresh", &ShopSalesTab::Refresh);
  Bind("Foldout", &ShopSalesTab::Foldout);
}

void ShopSalesTab::Refresh() {
  for (std::size_t i = 0; i < slots.size(); ++i) {
    ShopPowerupsSlot* slot = slots[i];
    if (!slot) continue;
    switch (static_cast<int>(i)) {
      case DOUBLE_COINS:
        ShowFixed(*slot, static_cast<int>(SHOP_ITEM::DOUBLE), !Upgrade::doubleCoins());
        break;
      case UPGRADE_ALL:
        ShowFixed(*slot, static_cast<int>(SHOP_ITEM::UPGRADE_ALL), Upgrade::IsUpgradeAllForSale());
        break;
      case POWER_UP_PACK:
        ShowFixed(*slot, static_cast<int>(SHOP_ITEM::PACK), Upgrade::IsPowerupPackForSale());
        break;
      default: {
        // Row 3 takes offer 0 and row 4 offer 1; the named cases use up 0 to 2, so the unsigned
        // subtraction cannot wrap.
        const std::size_t offer = i - FIRST_OFFER;
        const Discount::List& offers = Discount::list();
        auto* row = slot->gameObject()->GetComponent<ShopPlantsSlot>();
        if (row && offer < offers.size()) {
          ShowOffer(*row, *offers[offer]);
        } else {
          Parts::Show(slot->gameObject(), false);
        }
      }
    }
  }
  Foldout(-1);
}

void ShopSalesTab::ShowFixed(ShopPowerupsSlot& slot, int row, bool shown) const {
  slot.ShowRow(ShopDesc::Get(static_cast<SHOP_ITEM>(row)), true);
  Parts::Show(slot.gameObject(), shown);
}

void ShopSalesTab::ShowOffer(ShopPlantsSlot& slot, const Discount& offer) const {
  slot.SetDescription(SAVING_TEXT, std::string("-").append(std::to_string(offer.value())).append("%"));
  Parts::Show(slot.gameObject(), true);
  const std::vector<OfferItem> items = OfferItem::Of(offer);
  if (items.empty()) return;
  const bool twoLines = items.size() > 1;
  if (engine::ui::RectTransform* rect = slot.gameObject()->GetComponent<engine::ui::RectTransform>())
    rect->SetSizeWithCurrentAnchors(engine::ui::AXIS::VERTICAL, twoLines ? TWO_LINE_HEIGHT : ONE_LINE_HEIGHT);
  // Has to precede the Setup calls: for a second item both kinds of picture are switched on here,
  // and Setup then hides the one that does not apply. With one item Setup touches only icons 0 to
  // 3, so this is what hides a second line left from an earlier offer.
  Parts::Show(Icon(slot, ICONS_PER_LINE), twoLines);
  Parts::Show(Icon(slot, ICONS_PER_LINE + 1), twoLines);
  if (slot.description.size() > 1) Parts::Show(slot.description[1], twoLines);
  for (std::size_t j = 0; j < items.size(); ++j) Setup(slot, static_cast<int>(j), items[j]);
  if (const std::optional<std::string> label = OfferItem::PriceLabel(offer))
    Parts::SetText(slot.price, *label);
}

void ShopSalesTab::Setup(ShopPlantsSlot& slot, int index, const OfferItem& item) const {
  Setup(slot, index, item.coinIndex, item.powerupIndex, item.plantIndex, item.plantValue,
        LocalizedTexts::GetValue(item.text));
}

void ShopSalesTab::Setup(ShopPlantsSlot& slot, int index, int coinIndex, int powerupIndex, int plantIndex,
                         int plantValue, std::string_view description) const {
  const std::size_t b = ICONS_PER_LINE * static_cast<std::size_t>(index);
  if (plantIndex < 0) {
    Parts::Show(Icon(slot, b + 1), false);
    Parts::Show(Icon(slot, b), true);
  } else {
    Parts::SetSprite(Icon(slot, b + 1), Parts::SpriteAt(backPlantIconSprites, plantValue, "ShopSalesTab"));
    Parts::SetSprite(Icon(slot, b + 2), Parts::SpriteAt(plantIconSprites, plantIndex, "ShopSalesTab"));
    Parts::SetSprite(Icon(slot, b + 3), Parts::SpriteAt(frontPlantIconSprites, plantValue, "ShopSalesTab"));
    Parts::Show(Icon(slot, b + 1), true);
    Parts::Show(Icon(slot, b), false);
  }
  if (coinIndex >= 0)
    Parts::SetSprite(Icon(slot, b), Parts::SpriteAt(coinsSprites, coinIndex, "ShopSalesTab"));
  // If both indices are given the power-up picture wins, as it is set last.
  if (powerupIndex >= 0)
    Parts::SetSprite(Icon(slot, b), Parts::SpriteAt(powerupsSprites, powerupIndex, "ShopSalesTab"));
  if (!description.empty()) slot.SetDescription(static_cast<std::size_t>(index), OneLine(description));
}

void ShopSalesTab::Foldout(int index) {
  _selectedSlot = SlotStack::Toggle(_selectedSlot, index);
  SlotStack stack(content);
  // No height is passed, so each row keeps the one it has, such as 344 for a two-line offer, and
  // the selection changes no sizes; Add itself passes over empty or hidden slots.
  for (const engine::Ref<ShopPowerupsSlot>& slot : slots) stack.Add(slot);
  stack.Finish();
}

}  // namespace rootmire
