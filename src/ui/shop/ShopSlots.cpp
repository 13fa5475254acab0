/*
 * Writes a catalogue row into a slot's texts and switches a slot between open and closed, folded
 * and unfolded. The order of calls matters, as later ones overwrite what earlier ones set: a tab
 * calls ShowRow, then ShowAvailableFrom where needed, then SetBuyable and last LayOut. A press
 * travels the other way, from Foldout through the callback to the tab, which lays out its rows
 * again.
 */
#include "ui/shop/ShopSlots.h"

#include <string>

#include "content/ShopDesc.h"
#include "data/Localization_Tovrek.h"
#include "data/LocalizedTexts.h"
#include "engine/GameObject.h"
#include "engine/uikit/Button.h"
#include "engine/uikit/Image.h"
#include "engine/uikit/Text.h"
#include "ui/shop/SlotStack.h"

namespace rootmire {

void ShopCoinsSlot::ShowRow(const ShopDesc& row, bool withPrice) {
  const LANGUAGE language = Localization_Tovrek::language();
  Parts::SetText(caption, row.Line(language, ShopDesc::NAME_LINE));
  for (std::size_t j = 0; j < description.size(); ++j) {
    SetDescription(j, row.Line(language, ShopDesc::FIRST_LINE + static_cast<int>(j)));
  }
  if (withPrice) Parts::SetText(price, row.price);
}

void ShopCoinsSlot::ShowRows(const std::vector<engine::Ref<ShopCoinsSlot>>& slots, SHOP_ITEM first) {
  for (std::size_t k = 0; k < slots.size(); ++k) {
    // An empty slot still uses up its number, so the slots after it keep their catalogue rows.
    if (ShopCoinsSlot* slot = slots[k])
      slot->ShowRow(ShopDesc::Get(static_cast<SHOP_ITEM>(static_cast<int>(first) + static_cast<int>(k))),
                    true);
  }
}

void ShopCoinsSlot::SetDescription(std::size_t index, std::string_view text) const {
  if (index < description.size()) Parts::SetText(description[index], text);
}

engine::ui::Button* ShopCoinsSlot::button() const {
  return gameObject()->GetComponent<engine::ui::Button>();
}

ShopPowerupsSlot::ShopPowerupsSlot() {
  Bind("Foldout", &ShopPowerupsSlot::Foldout);
}

void ShopPowerupsSlot::Foldout() {
  // A slot that was given no callback ignores the press.
  if (foldoutCallbak) foldoutCallbak(index);
}

void ShopPowerupsSlot::SetBuyable(bool open, const Parts::Sprites& backSprites) {
  Parts::SetSprite(back, Parts::SpriteAt(backSprites, open ? 0 : 1, "ShopPowerupsSlot"));
  for (const engine::Ref<engine::GameObject>& control : toDisable) Parts::Show(control, open);
  Parts::Show(foldout, open);
  if (engine::ui::Button* own = button()) own->SetInteractable(open);
}

void ShopPowerupsSlot::ShowAvailableFrom(std::string_view mission) const {
  std::string text = LocalizedTexts::GetValue(TEXT_ID::AVAILABLE_FROM);
  // Just the first mark is replaced; a text without one is shown unchanged.
  if (const std::size_t mark = text.find('#'); mark != std::string::npos) text.replace(mark, 1, mission);
  SetDescription(0, text);
}

void ShopPowerupsSlot::LayOut(SlotStack& stack, int selectedSlot,
                              const Parts::Sprites& foldoutSprites) const {
  if (!gameObject()->activeInHierarchy()) return;
  const bool unfolded = index == selectedSlot;
  stack.Add(this, unfolded ? UNFOLDED_HEIGHT : FOLDED_HEIGHT);
  for (std::size_t j = 1; j < description.size(); ++j) Parts::Show(description[j], unfolded);
  // SetBuyable shows every control of an open row, this one included, so the layout must have the
  // last word on it.
  if (!toDisable.empty()) Parts::Show(toDisable[0], unfolded);
  Parts::SetSprite(foldout, Parts::SpriteAt(foldoutSprites, unfolded ? 1 : 0, "ShopPowerupsSlot"));
}

}  // namespace rootmire
