#include "ui/shop/ShopMedalsTab.h"

#include "content/ShopDesc.h"
#include "ui/shop/ShopSlots.h"

namespace rootmire {

ShopMedalsTab::ShopMedalsTab() {
  Bind("Refresh", &ShopMedalsTab::Refresh);
}

void ShopMedalsTab::Refresh() {
  for (std::size_t k = 0; k < slots.size(); ++k) {
    if (ShopCoinsSlot* slot = slots[k]) {
      slot->ShowRow(
          ShopDesc::Get(static_cast<SHOP_ITEM>(static_cast<int>(SHOP_ITEM::MEDAL_5) + static_cast<int>(k))),
          true);
    }
  }
}

}  // namespace rootmire
