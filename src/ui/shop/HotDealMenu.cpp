#include "ui/shop/HotDealMenu.h"

#include <cmath>
#include <string>
#include <utility>

#include "battle/GameLogic.h"
#include "content/Discount.h"
#include "data/LocalizedTexts.h"
#include "engine/Clock.h"
#include "engine/GameObject.h"
#include "engine/Log.h"
#include "engine/Text.h"
#include "engine/uikit/Image.h"
#include "engine/uikit/RectTransform.h"
#include "engine/uikit/Text.h"
#include "framework/MenuController.h"
#include "ui/WaitMenu.h"
#include "ui/shop/OfferItem.h"
#include "ui/shop/ShopMenu.h"
#include "ui/shop/ShopSalesTab.h"

namespace rootmire {

namespace {

constexpr double MINUTES_PER_HOUR = 60;
constexpr std::string_view NO_TIME_LEFT = "00:00";
constexpr long SECONDS_PER_MINUTE = 60;
// The lower row: one item's count, or the two items' counts.
constexpr std::size_t SINGLE_COUNT_VIEW = 2;
constexpr std::size_t FIRST_COUNT_VIEW = 3;

}  // namespace

void HotDealMenu::Slot::Setup(int coinIndex, int powerupIndex, int plantIndex, int plantValue,
                              const HotDealMenu& hotDealMenu, std::string_view text) const {
  if (plantIndex < 0) {
    Parts::Show(plantIcons[0], false);
    Parts::Show(coinOrPowerupIcon, true);
  } else {
    Parts::SetSprite(plantIcons[0],
                     Parts::SpriteAt(hotDealMenu.backPlantIconSprites, plantValue, "HotDealMenu"));
    Parts::SetSprite(plantIcons[1], Parts::SpriteAt(hotDealMenu.plantIconSprites, plantIndex, "HotDealMenu"));
    Parts::SetSprite(plantIcons[2],
                     Parts::SpriteAt(hotDealMenu.frontPlantIconSprites, plantValue, "HotDealMenu"));
    Parts::Show(plantIcons[0], true);
    Parts::Show(coinOrPowerupIcon, false);
  }
  if (coinIndex >= 0)
    Parts::SetSprite(coinOrPowerupIcon, Parts::SpriteAt(hotDealMenu.coinsSprites, coinIndex, "HotDealMenu"));
  if (powerupIndex >= 0)
    Parts::SetSprite(coinOrPowerupIcon,
                     Parts::SpriteAt(hotDealMenu.powerupsSprites, powerupIndex, "HotDealMenu"));
  if (!text.empty()) Parts::SetText(description, text);
}

HotDealMenu::HotDealMenu() {
  popup = true;
  Bind("Buy", &HotDealMenu::Buy);
  Bind("Show", static_cast<void (HotDealMenu::*)(int)>(&HotDealMenu::Show));
}

void HotDealMenu::Show(int index) {
  Show(index, nullptr, nullptr);
}

void HotDealMenu::Show(int index, BaseMenu* back, std::function<void()> callback) {
  _callback = std::move(callback);
  const Discount::List& offers = Discount::list();
  if (index < 0 || static_cast<std::size_t>(index) >= offers.size()) {
    engine::LogWarning("HotDealMenu: no offer " + std::to_string(index));
    ShowNoOffer();
  } else {
    _discount = offers[static_cast<std::size_t>(index)];
    Fill(*_discount);
  }
  if (back) OpenWithBack(back);
}

void HotDealMenu::Fill(const Discount& offer) {
  Parts::SetSprite(banner, Parts::SpriteAt(bannerSprites, static_cast<int>(offer.type()), "HotDealMenu"));
  Parts::SetText(discountValue, std::string("-").append(std::to_string(offer.value())).append("%"));
  // The title reads "Hot deals!" whatever the kind.
  Parts::SetText(caption, LocalizedTexts::GetValue(TEXT_ID::HOT_DEALS_CAPTION));
  const std::vector<OfferItem> items = OfferItem::Of(offer);
  if (items.empty()) return;  // an offer this popup cannot show keeps what was shown
  const bool two = items.size() > 1;
  if (window) window->SetSizeDelta(two ? TWO_ITEM_WINDOW : ONE_ITEM_WINDOW);
  ShowItem(0, items[0], false);
  Parts::Show(slots[1].slotObject, two);
  if (two) ShowItem(1, items[1], false);
  Parts::Show(slots[SINGLE_COUNT_VIEW].slotObject, !two);
  Parts::Show(slots[FIRST_COUNT_VIEW].slotObject, two);
  Parts::Show(slots[FIRST_COUNT_VIEW + 1].slotObject, two);
  if (two) {
    ShowItem(FIRST_COUNT_VIEW, items[0], true);
    ShowItem(FIRST_COUNT_VIEW + 1, items[1], true);
  } else {
    ShowItem(SINGLE_COUNT_VIEW, items[0], true);
  }
  if (const std::optional<std::string> label = OfferItem::PriceLabel(offer)) Parts::SetText(price, *label);
}

void HotDealMenu::ShowItem(std::size_t view, const OfferItem& item, bool withCount) const {
  const Slot& slot = slots[view];
  Parts::Show(slot.slotObject, true);
  slot.Setup(item.coinIndex, item.powerupIndex, item.plantIndex, item.plantValue, *this,
             withCount ? item.count : LocalizedTexts::GetValue(item.text));
}

void HotDealMenu::ShowNoOffer() {
  _discount = nullptr;
  for (const Slot& slot : slots) Parts::Show(slot.slotObject, false);
  Parts::SetText(price, "");
  Parts::SetText(discountValue, "");
  Parts::SetText(timer, NO_TIME_LEFT);
}

std::string HotDealMenu::TimeLeft(const Discount& offer) {
  double left = offer.expired().MinutesSince(engine::Clock::UtcNow());
  if (left < MINUTES_PER_HOUR) left *= static_cast<double>(SECONDS_PER_MINUTE);  // minutes and seconds
  const auto whole = static_cast<long>(std::floor(std::fmax(left, 0.0)));
  return engine::text::TwoDigits(whole / SECONDS_PER_MINUTE) + ":" +
         engine::text::TwoDigits(whole % SECONDS_PER_MINUTE);
}

void HotDealMenu::Tick() {
  BaseMenu::Tick();
  if (_discount) Parts::SetText(timer, TimeLeft(*_discount));
}

void HotDealMenu::Buy() {
  // The success or the message box returns there in place of this popup, so that a later
  // opening from the shop's sales tab does not find a target of an earlier one.
  BaseMenu* back = TakeRuntimeBackMenu();
  // Success only for what was granted: the offer may have been taken or run out meanwhile.
  if (_discount && _discount->Use()) {
    if (successMenu) successMenu->OpenWithBack(back);
  } else {
    engine::LogWarning("HotDealMenu: the offer is no longer available");
    if (waitMenu) {
      waitMenu->Show(LocalizedTexts::GetValue(TEXT_ID::HOT_DEALS_CAPTION),
                     LocalizedTexts::GetValue(TEXT_ID::DISCOUNT_GONE), false, true, false, back, nullptr);
    }
  }
  if (!back) RefreshShop();
  GameLogic::AfterUpgrade();  // the plants of a level in play read their levels again
}

void HotDealMenu::RefreshShop() const {
  ShopMenu* shop = MenuController::GetMenu<ShopMenu>();
  if (!shop) return;
  if (shop->shopSalesTab) shop->shopSalesTab->Refresh();
  shop->SetupSalesTabButton();
}

void HotDealMenu::ClickBackButton() {
  if (!IsFrontMenu()) return;
  // The popup closes before the callback runs: its back target would otherwise cover a screen
  // the callback opens (the map's briefing after a walk).
  const std::function<void()> callback = std::exchange(_callback, nullptr);
  BaseMenu::ClickBackButton();
  if (callback) callback();
}

}  // namespace rootmire
