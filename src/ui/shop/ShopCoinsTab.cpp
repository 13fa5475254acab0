#include "ui/shop/ShopCoinsTab.h"

#include <optional>

#include "content/ShopDesc.h"
#include "engine/GameObject.h"
#include "engine/Prefs.h"
#include "services/Tovrek_Platform.h"
#include "ui/shop/ShopSlots.h"
#include "ui/shop/SlotStack.h"

namespace rootmire {

ShopCoinsTab::ShopCoinsTab() {
  Bind("Refresh", &ShopCoinsTab::Refresh);
}

void ShopCoinsTab::Refresh() {
  const bool packs = startIndex == SHOP_ITEM::COINS_10;
  for (std::size_t i = 0; i < slots.size(); ++i) {
    ShopCoinsSlot* slot = slots[i];
    if (!slot) continue;
    // The free-coins rows keep the price labels of their scene.
    const bool withPrice = packs && static_cast<int>(i) < PACK_COUNT;
    slot->ShowRow(ShopDesc::Get(static_cast<SHOP_ITEM>(static_cast<int>(startIndex) + static_cast<int>(i))),
                  withPrice);
    if (const std::optional<bool> shown = Shown(static_cast<int>(i))) Parts::Show(slot->gameObject(), *shown);
  }
  SlotStack stack(content);
  for (const engine::Ref<ShopCoinsSlot>& slot : slots) stack.Add(slot);
  stack.Finish();
}

// Which rows are shown: the five packs and no further row; the video is hidden on the edition
// that has no videos, each social reward shown until it was paid. Empty: as the scene has it.
std::optional<bool> ShopCoinsTab::Shown(int slot) const {
  if (startIndex == SHOP_ITEM::COINS_10) return slot < PACK_COUNT;
  switch (slot) {
    case VIDEO:
      if (Tovrek_Platform::current == PLATFORM::AndroidAmazone) return false;
      return std::nullopt;
    case LIKE:
      return !engine::Prefs::HasKey(LIKE_KEY);
    case FOLLOW:
      return !engine::Prefs::HasKey(FOLLOW_KEY);
    default:
      return std::nullopt;
  }
}

}  // namespace rootmire
