/*
 * Fills its slots with catalogue rows from COINS_10 on, through ShopCoinsSlot's shared row filler.
 */
#include "ui/shop/ShopFreeCoinsTab.h"

#include "ui/shop/ShopSlots.h"

namespace rootmire {

ShopFreeCoinsTab::ShopFreeCoinsTab() {
  Bind("Refresh", &ShopFreeCoinsTab::Refresh);
}

void ShopFreeCoinsTab::Refresh() {
  ShopCoinsSlot::ShowRows(slots, SHOP_ITEM::COINS_10);
}

}  // namespace rootmire
