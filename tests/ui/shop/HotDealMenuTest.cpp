/*
 * Checks the popup that presents one discount offer and lets the player take it. Each test stores
 * offers, shows one by its index in Discount::list, and then buys it, goes back or lets time pass.
 * Show with a back target opens the popup at once, while Show with only an index fills it and
 * leaves the opening to a separate call. That difference also decides where the success popup
 * returns to and whether the shop behind is refreshed. Time moves only as far as the tests advance
 * the engine's clock or step frames, so expiry can be checked exactly.
 */
#include <gtest/gtest.h>

#include <string>

#include "content/Discount.h"
#include "data/LocalizedTexts.h"
#include "data/Upgrade.h"
#include "engine/Clock.h"
#include "engine/GameObject.h"
#include "engine/uikit/Image.h"
#include "engine/uikit/RectTransform.h"
#include "engine/uikit/Text.h"
#include "framework/MenuController.h"
#include "support/OfferRecords.h"
#include "ui/WaitMenu.h"
#include "ui/shop/HotDealMenu.h"
#include "ui/shop/ShopFixture.h"
#include "ui/shop/ShopSalesTab.h"
#include "ui/shop/ShopSlots.h"

namespace rootmire::test {
namespace {

using engine::ui::RectTransform;

template <class Part>
Part* ChildWith(const std::string& name, engine::GameObject* parent) {
  return RectTransform::Create(name, RectTransform::Of(parent))->gameObject()->AddComponent<Part>();
}

const std::string& Text(TEXT_ID id) {
  return LocalizedTexts::GetValue(id);
}

// The offer popup with every part, beside the shop of ShopTest: the screen and the shop are
// registered, as the menu scene registers them, so that a popup opened from the sales tab brings
// the shop up to date.
class HotDealMenuTest : public ShopTest {
 protected:
  HotDealMenuTest() {
    engine::GameObject* registry = engine::GameObject::Create("menus");
    // Inactive while the two menus are moved in, so the controller wakes only when both are
    // already beneath it.
    registry->SetActive(false);
    screen->transform()->SetParent(registry->transform());
    shop->transform()->SetParent(registry->transform());
    registry->AddComponent<MenuController>();
    registry->SetActive(true);  // registers them and shows the screen

    popup = Menu<HotDealMenu>("hotDeal", true);
    for (std::size_t i = 0; i < HotDealMenu::SLOT_COUNT; ++i) {
      HotDealMenu::Slot& view = popup->slots[i];
      view.slotObject =
          RectTransform::Create("view" + std::to_string(i), RectTransform::Of(popup->gameObject()))
              ->gameObject();
      engine::GameObject* plant =
          RectTransform::Create("plant", RectTransform::Of(view.slotObject))->gameObject();
      // The first image sits on the object that is the parent of the other two, so switching that
      // object off hides the whole plant. ShowsPlant therefore needs to look at the first icon
      // only. The order is back, plant, front.
      view.plantIcons = {plant->AddComponent<engine::ui::Image>(),
                         ChildWith<engine::ui::Image>("plant", plant),
                         ChildWith<engine::ui::Image>("front", plant)};
      view.coinOrPowerupIcon = ChildWith<engine::ui::Image>("single", view.slotObject);
      view.description = ChildWith<engine::ui::Text>("label", view.slotObject);
    }
    popup->window = RectTransform::Create("window", RectTransform::Of(popup->gameObject()));
    popup->price = ChildWith<engine::ui::Text>("price", popup->gameObject());
    popup->timer = ChildWith<engine::ui::Text>("timer", popup->gameObject());
    popup->banner = ChildWith<engine::ui::Image>("banner", popup->gameObject());
    popup->caption = ChildWith<engine::ui::Text>("caption", popup->gameObject());
    popup->discountValue = ChildWith<engine::ui::Text>("saving", popup->gameObject());
    popup->powerupsSprites = NamedSprites("powerup", 3);
    popup->coinsSprites = NamedSprites("coins", 4);
    popup->backPlantIconSprites = NamedSprites("rankBack", 3);
    popup->frontPlantIconSprites = NamedSprites("rankFront", 3);
    popup->plantIconSprites = NamedSprites("plant", 7);
    popup->bannerSprites = NamedSprites("banner", 5);
    popup->successMenu = success = Menu("success", true);
    // This is the shop fixture's own message box. A purchase that fails reports here, and one that
    // succeeds opens the success popup, so the tests tell the outcomes apart by which of the two
    // is shown.
    popup->waitMenu = waitMenu;
  }

  const HotDealMenu::Slot& View(std::size_t i) const { return popup->slots[i]; }
  static bool ShowsPlant(const HotDealMenu::Slot& view) { return Active(view.plantIcons[0]); }

  HotDealMenu* popup = nullptr;
  BaseMenu* success = nullptr;
};

TEST_F(HotDealMenuTest, ACoinOfferShowsOneItemAndItsCount) {
  StoreOffers({RunningOffer("COINS;COINS,POT", 3)});
  screen->Open();
  popup->Show(0, screen, nullptr);
  EXPECT_TRUE(Shown(popup));
  EXPECT_EQ(popup->window->sizeDelta(), HotDealMenu::ONE_ITEM_WINDOW);
  EXPECT_EQ(SpriteName(popup->banner), "banner4");
  EXPECT_EQ(TextOf(popup->caption), Text(TEXT_ID::HOT_DEALS_CAPTION));
  EXPECT_EQ(TextOf(popup->discountValue), "-29%");
  EXPECT_EQ(TextOf(popup->price), Discount::prices()[5]);
  EXPECT_FALSE(ShowsPlant(View(0)));
  EXPECT_EQ(SpriteName(View(0).coinOrPowerupIcon), "coins2");
  EXPECT_EQ(TextOf(View(0).description), Text(TEXT_ID::HOT_DEALS_MONEY_2));
  // A single item uses view 0 for the item and view 2 for its count. A pack uses views 0 and 1 for
  // the items and views 3 and 4 for their counts, so the unused views have to be hidden each time.
  EXPECT_FALSE(Active(View(1).slotObject));
  EXPECT_TRUE(Active(View(2).slotObject));
  EXPECT_EQ(SpriteName(View(2).coinOrPowerupIcon), "coins2");
  EXPECT_EQ(TextOf(View(2).description), "x28000");
  EXPECT_FALSE(Active(View(3).slotObject));
  EXPECT_FALSE(Active(View(4).slotObject));
}

TEST_F(HotDealMenuTest, APackShowsThePlantAndThePowerupWithTheirCounts) {
  Upgrade::SetValue(UPGRADE_ENTITY::SUNFLOWER, 1);
  StoreOffers({RunningOffer("PACK;PLANT_2,SUNFLOWER;POWER_UP,FIRS_AID", 3)});
  // Without a back target the popup is only filled; its contents can be read although it is not on
  // screen.
  popup->Show(0);
  EXPECT_FALSE(Shown(popup)) << "filled, not opened";
  EXPECT_EQ(popup->window->sizeDelta(), HotDealMenu::TWO_ITEM_WINDOW);
  EXPECT_TRUE(ShowsPlant(View(0)));
  EXPECT_EQ(SpriteName(View(0).plantIcons[0]), "rankBack2");
  EXPECT_EQ(SpriteName(View(0).plantIcons[1]), "plant0");
  EXPECT_EQ(TextOf(View(0).description), Text(TEXT_ID::HOT_DEALS_UPGRADE_3));
  EXPECT_FALSE(ShowsPlant(View(1)));
  EXPECT_EQ(SpriteName(View(1).coinOrPowerupIcon), "powerup2");
  EXPECT_EQ(TextOf(View(1).description), Text(TEXT_ID::HOT_DEALS_UNTOUCHABLE));  // "First-Aid \n11 items"
  EXPECT_FALSE(Active(View(2).slotObject));
  EXPECT_EQ(TextOf(View(3).description), "x1");
  EXPECT_EQ(TextOf(View(4).description), "x11");
  EXPECT_EQ(TextOf(popup->price), Discount::prices()[3]);
  EXPECT_EQ(TextOf(popup->discountValue), "-" + std::to_string(Discount::list()[0]->value()) + "%");
}

TEST_F(HotDealMenuTest, TheTimerCountsHoursAndMinutesThenMinutesAndSeconds) {
  // The time is given in hours: 61.0 / 60 is 61 minutes, shown as hours and minutes, "01:01".
  // Under an hour the same two fields mean minutes and seconds.
  StoreOffers({RunningOffer("COINS;COINS,POUCH", 61.0 / 60), PendingOffer("COINS;COINS,POT", 5)});
  EXPECT_EQ(HotDealMenu::TimeLeft(*Discount::list()[0]), "01:01");
  engine::Clock::Advance(90);  // 59.5 minutes left
  EXPECT_EQ(HotDealMenu::TimeLeft(*Discount::list()[0]), "59:30");
  EXPECT_EQ(HotDealMenu::TimeLeft(*Discount::list()[1]), "00:00") << "pending";
  popup->Show(0, screen, nullptr);
  // After the first 90 seconds 3570 remain, so another 3600 go 30 seconds past the end. The timer
  // stops at zero instead of going negative, and the label takes the new value in the next frame.
  engine::Clock::Advance(3600);
  test.StepFrames(1);
  EXPECT_EQ(TextOf(popup->timer), "00:00");
}

TEST_F(HotDealMenuTest, TakenFromTheSalesTabTheOfferIsGrantedAndTheShopBroughtUpToDate) {
  Upgrade::SetDoubleCoins(true);
  StoreOffers({RunningOffer("COINS;COINS,CHEST", 6)});
  OpenShop();
  shop->OpenTab(ShopMenu::SALES);
  ASSERT_TRUE(Active(salesTab->slots[ShopSalesTab::FIRST_OFFER].get()));
  popup->Show(0);
  popup->Open();  // as the row's button does
  popup->Buy();
  EXPECT_EQ(Upgrade::GetCoins(), 62500);
  EXPECT_TRUE(Shown(success));
  // The purchase removes the offer from the list, and the refreshed shop then has nothing to sell:
  // the row disappears and the tab's button is disabled.
  EXPECT_TRUE(Discount::list().empty());
  EXPECT_FALSE(Active(salesTab->slots[ShopSalesTab::FIRST_OFFER].get()));
  EXPECT_FALSE(shop->salesTabButton->interactable());

  // Taking it again grants nothing and says so.
  success->ClickBackButton();
  // Opened again without Show, the popup still holds the offer it was filled with. Buy has to
  // notice that the offer has left the list, so the coins stay at 62500 and the message box
  // explains why.
  popup->Open();
  popup->Buy();
  EXPECT_EQ(Upgrade::GetCoins(), 62500);
  EXPECT_TRUE(Shown(waitMenu));
  EXPECT_EQ(TextOf(waitMenu->description), Text(TEXT_ID::DISCOUNT_GONE));
  EXPECT_FALSE(Shown(success));
}

TEST_F(HotDealMenuTest, OpenedWithABackTargetTheSuccessReturnsThereAndTheShopIsLeftAlone) {
  Upgrade::SetDoubleCoins(true);
  // The plant starts at 1 and the offer raises it to 2, so the value checked after the purchase
  // proves the grant.
  Upgrade::SetValue(UPGRADE_ENTITY::TOMATO, 1);
  StoreOffers({RunningOffer("PARTIAL;PLANT_2,TOMATO", 2)});
  OpenShop();
  shop->OpenTab(ShopMenu::SALES);
  // The shop is passed as an ordinary back target, and that alone makes this case differ from a
  // popup opened from the sales tab.
  popup->Show(0, shop, nullptr);
  popup->Buy();
  EXPECT_EQ(Upgrade::GetValue(UPGRADE_ENTITY::TOMATO), 2);
  EXPECT_TRUE(Discount::list().empty());
  // The shop is not told: its row and its button stay as they were until it refreshes itself.
  EXPECT_TRUE(Active(salesTab->slots[ShopSalesTab::FIRST_OFFER].get()));
  EXPECT_TRUE(shop->salesTabButton->interactable());
  ASSERT_TRUE(Shown(success));
  success->ClickBackButton();
  EXPECT_TRUE(Shown(shop));
  EXPECT_FALSE(Shown(popup));
}

TEST_F(HotDealMenuTest, AnOfferTakenOverAScreenLeavesNoBackTargetForTheNextOpeningFromTheShop) {
  Upgrade::SetDoubleCoins(true);
  // Two offers, because the first purchase removes the entry at index 0 and moves the CHEST offer
  // into its place. Show(0) further down then presents the second offer.
  StoreOffers({RunningOffer("COINS;COINS,POUCH", 2), RunningOffer("COINS;COINS,CHEST", 2)});
  screen->Open();
  popup->Show(0, screen, nullptr);
  popup->Buy();
  success->ClickBackButton();
  EXPECT_TRUE(Shown(screen));

  OpenShop();
  shop->OpenTab(ShopMenu::SALES);
  ASSERT_TRUE(Active(salesTab->slots[ShopSalesTab::FIRST_OFFER].get()));
  // No back target is given this time. If the popup kept the one from the first purchase, the shop
  // would not be refreshed and its row would stay visible.
  popup->Show(0);
  popup->Open();
  popup->Buy();
  EXPECT_FALSE(Active(salesTab->slots[ShopSalesTab::FIRST_OFFER].get())) << "the shop was brought up to date";
  success->ClickBackButton();
  EXPECT_TRUE(Shown(shop));
}

TEST_F(HotDealMenuTest, AnOfferDroppedMeanwhileIsNotGranted) {
  StoreOffers({RunningOffer("COINS;COINS,POUCH", 1)});
  screen->Open();
  popup->Show(0, screen, nullptr);
  // Two hours pass for an offer that had one, so the removal below drops it while the popup still
  // shows it.
  engine::Clock::Advance(2 * 3600);
  Discount::RemoveUnavailable();  // as the map does when shown
  popup->Buy();
  EXPECT_EQ(Upgrade::GetCoins(), 0);
  EXPECT_TRUE(Shown(waitMenu));
  EXPECT_FALSE(Shown(success));
}

TEST_F(HotDealMenuTest, AMissingOfferIsShownAsNoneAndCannotBeTaken) {
  // No offers are stored, so index 1 lies outside the list. That is logged and shown as an empty
  // popup with a zero timer, and Buy answers with the message box.
  popup->Show(1, screen, nullptr);
  EXPECT_TRUE(test.log().Contains("no offer 1"));
  EXPECT_FALSE(Active(View(0).slotObject));
  EXPECT_EQ(TextOf(popup->timer), "00:00");
  popup->Buy();
  EXPECT_TRUE(Shown(waitMenu));
}

TEST_F(HotDealMenuTest, BackCallsTheCallbackOnceOnlyWhenThePopupMayAct) {
  StoreOffers({RunningOffer("COINS;COINS,POUCH", 1)});
  int calls = 0;
  screen->Open();
  popup->Show(0, screen, [&] { ++calls; });
  // With the message box in front, going back on the popup underneath must do nothing, or a
  // covered popup would run its callback.
  waitMenu->Show("", "", false, true, false, screen, nullptr);  // another popup in front
  popup->ClickBackButton();
  EXPECT_EQ(calls, 0);
  // Showing the popup again brings it back to the front and replaces the earlier callback. Were
  // the two kept side by side, the count below would be 2.
  popup->Show(0, screen, [&] { ++calls; });
  PressBack();
  EXPECT_EQ(calls, 1);
  EXPECT_FALSE(Shown(popup));
  EXPECT_TRUE(Shown(screen));
}

TEST_F(HotDealMenuTest, AScreenTheCallbackOpensIsNotCoveredByThePopupsBackTarget) {
  StoreOffers({RunningOffer("COINS;COINS,POUCH", 1)});
  BaseMenu* next = Menu("next", false);
  screen->Open();
  // The callback opens a screen of its own while the popup is closing. The back target must then
  // stay closed, since opening it as well would cover the new screen.
  popup->Show(0, screen, [&] { next->OpenWithBack(screen); });
  PressBack();
  EXPECT_FALSE(Shown(popup));
  EXPECT_TRUE(Shown(next));
  EXPECT_FALSE(Shown(screen));
}

}  // namespace
}  // namespace rootmire::test
