/*
 * Fills its slots with catalogue rows from MEDAL_5 on, using ShopCoinsSlot::ShowRows.
 */
#include "ui/shop/ShopMedalsTab.h"

#include "ui/shop/ShopSlots.h"

namespace rootmire {

ShopMedalsTab::ShopMedalsTab() {
  Bind("Refresh", &ShopMedalsTab::Refresh);
}

void ShopMedalsTab::Refresh() {
  ShopCoinsSlot::ShowRows(slots, SHOP_ITEM::MEDAL_5);
}

}  // namespace rootmire
