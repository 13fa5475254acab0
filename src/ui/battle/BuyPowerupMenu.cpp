/*
 * Sells packs of power-up charges in three pairs, two rows at a time. Show picks the pair, and Buy
 * turns a row into a pack index. BuyPowerup first tries to pay directly and otherwise goes through
 * CoinShortfall, which runs the same purchase again. The opener's callback is answered once,
 * either by the purchase or by the back button.
 */
#include "ui/battle/BuyPowerupMenu.h"

#include <string>
#include <utility>

#include "content/ShopDesc.h"
#include "data/CONST.h"
#include "data/Localization_Tovrek.h"
#include "data/Upgrade.h"
#include "engine/Log.h"
#include "engine/uikit/Image.h"
#include "engine/uikit/Text.h"
#include "ui/CoinShortfall.h"

namespace rootmire {

namespace {

constexpr int POWERUP_COUNT = 3;
// Pack v is shop row FIRST_PACK_ITEM + v.
constexpr int FIRST_PACK_ITEM = static_cast<int>(SHOP_ITEM::FIRS_AID);
// Charges of power-up id added by pack v: POWERUP_ADD_COUNT[v + PACKS_PER_POWERUP x id].
constexpr int PACKS_PER_POWERUP = 7;

void SetText(engine::ui::Text* text, std::string_view value) {
  if (text) text->SetText(std::string(value));
}

}  // namespace

BuyPowerupMenu::BuyPowerupMenu() {
  popup = true;
  Bind("Buy", &BuyPowerupMenu::Buy);
}

void BuyPowerupMenu::Show(int powerup, BaseMenu* back, Callback callback) {
  if (powerup < 0 || powerup >= POWERUP_COUNT) {
    engine::LogError("BuyPowerupMenu: no power-up " + std::to_string(powerup));
    // The popup was never opened here, so the waiting opener is answered at once.
    if (callback) callback(false);
    return;
  }
  OpenWithBack(back);
  _callback = std::move(callback);
  // The catalogue lists first aid first, the reverse of the ids: id 2 gives start 0 and packs 0
  // and 1, id 0 gives start 2 and packs 4 and 5.
  _startIndex = POWERUP_COUNT - 1 - powerup;
  for (std::size_t row = 0; row < slots.size(); ++row)
    ShowSlot(slots[row], static_cast<int>(slots.size()) * _startIndex + static_cast<int>(row));
  SetText(coinsCount.get(), std::to_string(Upgrade::GetCoins()));
}

void BuyPowerupMenu::ShowSlot(Slot& slot, int pack) const {
  const ShopDesc& row = ShopDesc::Get(static_cast<SHOP_ITEM>(FIRST_PACK_ITEM + pack));
  const LANGUAGE language = Localization_Tovrek::language();
  SetText(slot.caption.get(), row.Line(language, ShopDesc::NAME_LINE));
  SetText(slot.description.get(), row.Line(language, ShopDesc::FIRST_LINE));
  SetText(slot.price.get(), row.price);
  if (slot.icon && pack < static_cast<int>(powerupSprites.size()))
    slot.icon->SetSprite(powerupSprites[static_cast<std::size_t>(pack)]);
}

void BuyPowerupMenu::Buy(int value) {
  BuyPowerup(value + static_cast<int>(slots.size()) * _startIndex);
}

void BuyPowerupMenu::BuyPowerup(int value) {
  // A false result means short coins or a bad index; the range test lets only short coins through
  // to the coin offer.
  if (_BuyPowerup(value) || value < 0 || value >= PACK_COUNT) return;
  BuyPlantOrPowerup(value, CONST::At(CONST::PRICE_SPEC, value), &BuyPowerupMenu::_BuyPowerup);
}

void BuyPowerupMenu::BuyPlantOrPowerup(int value, int price, BuyFunc buyFunc) {
  // The answer may come after this popup is gone, hence the checked reference.
  const engine::Ref<BuyPowerupMenu> self = this;
  CoinShortfall::Offer(
      waitMenu.get(), this, price, [self, value, buyFunc] { return self && (self.get()->*buyFunc)(value); },
      [self] {
        if (self && self->_callback) self->ClickBackButton();
      });
}

bool BuyPowerupMenu::_BuyPowerup(int value) {
  if (value < 0 || value >= PACK_COUNT) {
    engine::LogError("BuyPowerupMenu: no pack " + std::to_string(value));
    return false;
  }
  if (!Upgrade::SpendCoins(CONST::PRICE_SPEC[static_cast<std::size_t>(value)])) return false;
  // Each pack has a charge count for all three ids: pack 3 reads entries 3, 10 and 17.
  for (int id = 0; id < POWERUP_COUNT; ++id)
    Upgrade::AddSpec(id, CONST::POWERUP_ADD_COUNT[static_cast<std::size_t>(value + PACKS_PER_POWERUP * id)]);
  if (_callback) {
    // The base version on purpose, as the override would answer false before the true below.
    BaseMenu::ClickBackButton();
    Answer(true);
  }
  return true;
}

void BuyPowerupMenu::ClickBackButton() {
  BaseMenu::ClickBackButton();
  if (_callback) Answer(false);
}

void BuyPowerupMenu::Answer(bool bought) {
  // Emptied before the call, so a callback that opens the popup again can store a new one. Callers
  // check that it is set, since calling an empty function throws.
  const Callback callback = std::exchange(_callback, nullptr);
  callback(bought);
}

}  // namespace rootmire
