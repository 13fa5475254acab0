/*
 * Turns each plant's stored level into the look of its row and then stacks the rows. Refresh works
 * in two passes: first every row gets its text, pictures and open or closed state, then
 * Foldout(-1) folds and places them all. The second pass must come last, because opening a row
 * shows all its purchase controls and only the layout hides the first of them again. A press on a
 * row's unfold button comes back through the callback set in Awake.
 */
#include "ui/shop/ShopPlantsTab.h"

#include <algorithm>
#include <string_view>

#include "content/ShopDesc.h"
#include "data/Upgrade.h"
#include "engine/uikit/Image.h"
#include "ui/shop/ShopSlots.h"
#include "ui/shop/SlotStack.h"

namespace rootmire {

namespace {

// The mission that brings each plant slot, shown while the plant is not yet available.
constexpr std::array<std::string_view, ShopPlantsTab::PLANT_SLOT_COUNT> MISSION_NUMBERS = {
    "1", "3", "7", "32", "36", "39", "62"};

bool Buyable(int level) {
  return level == 0 || level == 1;
}

}  // namespace

ShopPlantsTab::ShopPlantsTab() {
  Bind("Refresh", &ShopPlantsTab::Refresh);
  Bind("Foldout", &ShopPlantsTab::Foldout);
}

void ShopPlantsTab::Awake() {
  for (const engine::Ref<ShopPlantsSlot>& slot : slots) {
    if (slot) slot->foldoutCallbak = [this](int index) { Foldout(index); };
  }
}

void ShopPlantsTab::Refresh() {
  for (std::size_t i = 0; i < slots.size(); ++i) {
    ShopPlantsSlot* slot = slots[i];
    if (!slot) continue;
    if (static_cast<int>(i) < PLANT_SLOT_COUNT) {
      ShowPlant(*slot, static_cast<int>(i));
    } else if (slot->index == ADD_DAMAGE) {
      ShowAddDamage(*slot);
    }
  }
  Foldout(-1);
}

void ShopPlantsTab::ShowPlant(ShopPlantsSlot& slot, int plantSlot) const {
  const int level = Upgrade::GetValue(adapter[static_cast<std::size_t>(plantSlot)]);
  // The clamped level picks the text row: a negative level shows the first step and a level above
  // 1 stays on the second. Slot 2 at level 1 reads row 2 * 2 + 1 = 5.
  const int step = std::clamp(level, 0, 1);
  slot.ShowRow(ShopDesc::Get(static_cast<SHOP_ITEM>(2 * plantSlot + step)), true);
  // Comes after ShowRow, whose first description line it replaces.
  if (level < 0) slot.ShowAvailableFrom(MISSION_NUMBERS[static_cast<std::size_t>(plantSlot)]);
  const int art = std::max(level, 0);
  if (!slot.icons.empty())
    Parts::SetSprite(slot.icons[0], Parts::SpriteAt(backIconSprites, art, "ShopPlantsTab"));
  if (slot.icons.size() > 1)
    Parts::SetSprite(slot.icons[1], Parts::SpriteAt(frontIconSprites, art, "ShopPlantsTab"));
  slot.SetBuyable(Buyable(level), backSprites);
  Parts::Show(slot.soldOut, level == Upgrade::TOP_LEVEL);
}

void ShopPlantsTab::ShowAddDamage(ShopPlantsSlot& slot) const {
  const bool owned = Upgrade::IsAddDamage();
  slot.ShowRow(ShopDesc::Get(SHOP_ITEM::ADD_DAMAGE), true);
  slot.SetBuyable(!owned, backSprites);
  Parts::Show(slot.soldOut, owned);
}

void ShopPlantsTab::Foldout(int index) {
  _selectedSlot = SlotStack::Toggle(_selectedSlot, index);
  SlotStack stack(content);
  for (const engine::Ref<ShopPlantsSlot>& slot : slots) {
    if (slot) slot->LayOut(stack, _selectedSlot, foldoutSprites);
  }
  stack.Finish();
}

}  // namespace rootmire
