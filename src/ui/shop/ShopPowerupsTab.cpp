/*
 * Decides for each power-up row whether it is open and what its first line says, then stacks the
 * rows. Refresh fills and opens or closes the rows in slot order, while Foldout places them in
 * UNFOLD_ORDER, so a slot's number says what it sells and not where it stands. Awake hands each
 * row a callback into Foldout, which redoes the whole stack for the new selection.
 */
#include "ui/shop/ShopPowerupsTab.h"

#include <array>
#include <string>

#include "content/ShopDesc.h"
#include "data/CONST.h"
#include "data/Upgrade.h"
#include "ui/shop/ShopSlots.h"
#include "ui/shop/SlotStack.h"

namespace rootmire {

namespace {

// Slots 2v and 2v + 1 sell one power-up, introduced on this level of the first location.
constexpr std::array<int, 3> INTRODUCING_LEVELS = {
    CONST::FIRS_AID_LEVEL_NUMBER, CONST::UNTOUCHABLE_LEVEL_NUMBER, CONST::ANNIHILATION_LEVEL_NUMBER};
// Untouchable first, then first aid, the airstrike and the pack.
constexpr std::array<int, ShopPowerupsTab::SLOT_COUNT> UNFOLD_ORDER = {2, 3, 0, 1, 4, 5, 6};

}  // namespace

ShopPowerupsTab::ShopPowerupsTab() {
  Bind("Refresh", &ShopPowerupsTab::Refresh);
  Bind("Foldout", &ShopPowerupsTab::Foldout);
}

void ShopPowerupsTab::Awake() {
  for (const engine::Ref<ShopPowerupsSlot>& slot : slots) {
    if (slot) slot->foldoutCallbak = [this](int index) { Foldout(index); };
  }
}

void ShopPowerupsTab::Refresh() {
  for (int v = 0; v < SLOT_COUNT && v < static_cast<int>(slots.size()); ++v) {
    ShopPowerupsSlot* slot = slots[static_cast<std::size_t>(v)];
    if (!slot) continue;
    slot->ShowRow(ShopDesc::Get(static_cast<SHOP_ITEM>(static_cast<int>(SHOP_ITEM::FIRS_AID) + v)), true);
    bool open = true;
    // The pack has to be taken out first: 6 / 2 = 3 would read past the three introducing levels,
    // while slots 0 to 5 give 0, 0, 1, 1, 2, 2.
    if (v == PACK) {
      open = Upgrade::IsPowerupPackForSale();  // the pack keeps its text
    } else if (const int level = INTRODUCING_LEVELS[static_cast<std::size_t>(v / 2)];
               !Upgrade::WasLevelReached(level)) {
      open = false;
      slot->ShowAvailableFrom(std::to_string(level + 1));
    }
    slot->SetBuyable(open, backSprites);
  }
  Foldout(-1);
}

void ShopPowerupsTab::Foldout(int index) {
  _selectedSlot = SlotStack::Toggle(_selectedSlot, index);
  SlotStack stack(content);
  for (int v : UNFOLD_ORDER) {
    if (v >= static_cast<int>(slots.size()) || !slots[static_cast<std::size_t>(v)]) continue;
    slots[static_cast<std::size_t>(v)]->LayOut(stack, _selectedSlot, foldoutSprites);
  }
  stack.Finish();
}

}  // namespace rootmire
