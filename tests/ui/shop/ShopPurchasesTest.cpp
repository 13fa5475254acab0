/*
 * Follows purchases through the shop from the button's call to the wallet, the player's upgrades
 * and the box that reports the result. A Buy call grants the item and shows the success box,
 * offers a coin pack in the wait box when coins fall short, or refuses. ExpectSuccess also closes
 * the success box, so purchases can follow one another in one test. ShopResetTest works without
 * the fixture in order to reopen the same store file, and ShopServicesTest adds a network and a
 * video service that the test controls.
 */
#include <gtest/gtest.h>

#include <string>

#include "content/Discount.h"
#include "content/ShopDesc.h"
#include "data/CONST.h"
#include "data/LocalizedTexts.h"
#include "data/SoundMusic.h"
#include "data/Tovrek_Progress.h"
#include "data/Upgrade.h"
#include "engine/Clock.h"
#include "engine/GameObject.h"
#include "engine/Prefs.h"
#include "engine/Text.h"
#include "engine/uikit/Image.h"
#include "engine/uikit/Text.h"
#include "framework/MenuController.h"
#include "services/VEX_ADV.h"
#include "support/FakePlatform.h"
#include "support/FileStore.h"
#include "support/OfferRecords.h"
#include "ui/WaitMenu.h"
#include "ui/shop/ShopCoinsTab.h"
#include "ui/shop/ShopFixture.h"
#include "ui/shop/ShopPlantsTab.h"
#include "ui/shop/ShopSalesTab.h"
#include "ui/shop/ShopSlots.h"

namespace rootmire::test {
namespace {

using engine::Prefs;

std::string_view Line(SHOP_ITEM row, int line) {
  return ShopDesc::Get(row).Line(LANGUAGE::CHINESE_2, line);
}

const std::string& Text(TEXT_ID id) {
  return LocalizedTexts::GetValue(id);
}

class ShopPurchaseTest : public ShopTest {
 protected:
  // The success box names what was bought; closing it opens the item's tab.
  void ExpectSuccess(SHOP_ITEM row, int tab) {
    ASSERT_TRUE(Shown(successMenu));
    EXPECT_EQ(TextOf(successMenu->caption), Line(row, 0));
    EXPECT_EQ(TextOf(successMenu->description), Line(row, 1));
    // Moves to some other tab first, so that ending on the expected one must come from closing the
    // box. Medals serve as the detour unless they are the expected tab, in which case it is coins.
    shop->OpenTab(ShopMenu::MEDALS == tab ? ShopMenu::COINS : ShopMenu::MEDALS);
    Confirm(successMenu);
    EXPECT_EQ(OpenedTab(), tab);
    EXPECT_FALSE(Shown(successMenu));
    EXPECT_TRUE(Shown(shop));
  }
};

TEST_F(ShopPurchaseTest, ExactCoinsBuyTheSunflowersFirstStep) {
  Upgrade::SetValue(UPGRADE_ENTITY::SUNFLOWER, 0);
  Upgrade::AddCoins(2000);
  OpenShop();
  shop->BuyPlant(0);
  EXPECT_EQ(Upgrade::GetCoins(), 0);
  EXPECT_EQ(Upgrade::GetValue(UPGRADE_ENTITY::SUNFLOWER), 1);
  EXPECT_EQ(TextOf(shop->coinsCount), "0");
  EXPECT_EQ(TextOf(plantsTab->slots[0]->caption),
            Line(SHOP_ITEM::SUNFLOWER_2, 0));  // the tab shows the next step
  ExpectSuccess(SHOP_ITEM::SUNFLOWER_1, ShopMenu::PLANTS);
}

// One purchase with too little money: coins is the purse before, missing and pack are the amounts
// the box must name, and coinsAfter is what is left once pack and item have both gone through.
struct ShortfallCase {
  const char* name;
  int coins;
  int value;  // BuyPlant's
  int missing;
  int pack;
  int coinsAfter;
  SHOP_ITEM row;
  int tab;
};

TEST_F(ShopPurchaseTest, TooFewCoinsOfferTheSmallestPackThatCoversTheShortfallThenBuy) {
  // The tomato step costs 2200: 1500 coins leave 700 missing, the 5000 pack covers that, and 1500
  // + 5000 - 2200 = 4300 remain. The upgrade of all plants costs 62500: with 100 coins 62400 are
  // missing, and the 62500 pack leaves 100.
  const ShortfallCase cases[] = {
      {"tomato step", 1500, 1, 700, 5000, 4300, SHOP_ITEM::TOMATO_1, ShopMenu::PLANTS},
      {"upgrade of all plants", 100, ShopPlantsTab::UPGRADE_ALL, 62400, 62500, 100, SHOP_ITEM::UPGRADE_ALL,
       ShopMenu::SALES},
  };
  for (const ShortfallCase& c : cases) {
    SCOPED_TRACE(c.name);
    Upgrade::Reset();
    Upgrade::AddCoins(c.coins);
    OpenShop();
    shop->BuyPlant(c.value);
    ASSERT_TRUE(Shown(waitMenu));
    EXPECT_EQ(TextOf(waitMenu->caption), Text(TEXT_ID::NOT_ENOUGH_CAPTION));
    // The stored text has four parts separated by line breaks; the missing amount goes between the
    // first two and the pack's size between the last two, giving a message of two lines.
    const std::vector<std::string> p = engine::text::Split(Text(TEXT_ID::NOT_ENOUGH_TEXT), '\n');
    EXPECT_EQ(TextOf(waitMenu->description),
              p[0] + std::to_string(c.missing) + p[1] + "\n" + p[2] + std::to_string(c.pack) + p[3]);
    EXPECT_EQ(Upgrade::GetCoins(), c.coins);
    Confirm(waitMenu);
    EXPECT_EQ(Upgrade::GetCoins(), c.coinsAfter);
    EXPECT_EQ(Upgrade::GetValue(UPGRADE_ENTITY::TOMATO), c.value == 1 ? 1 : 2);
    ExpectSuccess(c.row, c.tab);
    shop->ClickBackButton();
  }
}

TEST_F(ShopPurchaseTest, RefusingThePackBuysNothingAndReturnsToTheTab) {
  Upgrade::AddSpec(1, 1);
  Upgrade::AddCoins(100);
  OpenShop();
  // The purchase starts from the medals tab, so being on the power-ups tab afterwards shows that
  // the refusal opened it.
  shop->OpenTab(ShopMenu::MEDALS);
  shop->BuyPowerup(3);  // untouchable x3, 499
  ASSERT_TRUE(Shown(waitMenu));
  Refuse(waitMenu);
  EXPECT_EQ(Upgrade::GetCoins(), 100);
  EXPECT_EQ(Upgrade::GetSpec(1), 0);
  EXPECT_EQ(OpenedTab(), ShopMenu::POWERUPS);
  EXPECT_FALSE(Shown(successMenu));
}

TEST_F(ShopPurchaseTest, LockedAndTopPlantsAndTheOwnedExtraDamageAreNotForSale) {
  Upgrade::SetValue(UPGRADE_ENTITY::PUMPKIN, 2);
  Upgrade::AddDamage();
  OpenShop();
  for (const int value : {2, 3, ShopPlantsTab::ADD_DAMAGE, 9, -1}) {  // pumpkin at the top, peas locked
    SCOPED_TRACE(value);
    shop->BuyPlant(value);
    EXPECT_FALSE(Shown(waitMenu)) << "no pack offered for what cannot be bought";
    EXPECT_FALSE(Shown(successMenu));
  }
  // With ample coins the refusal can no longer be due to the price, and the unchanged purse shows
  // that nothing was charged.
  Upgrade::AddCoins(100000);
  for (const int value : {2, 3, ShopPlantsTab::ADD_DAMAGE}) shop->BuyPlant(value);
  EXPECT_EQ(Upgrade::GetCoins(), 100000);
  EXPECT_EQ(Upgrade::GetValue(UPGRADE_ENTITY::PUMPKIN), 2);
  EXPECT_EQ(Upgrade::GetValue(UPGRADE_ENTITY::PEAS), -1);
  EXPECT_TRUE(test.log().Contains("not for sale"));
}

TEST_F(ShopPurchaseTest, TheExtraDamageIsBoughtOnce) {
  Upgrade::AddCoins(75000);
  OpenShop();
  shop->BuyPlant(ShopPlantsTab::ADD_DAMAGE);
  EXPECT_TRUE(Upgrade::IsAddDamage());
  EXPECT_EQ(Upgrade::GetCoins(), 0);
  EXPECT_TRUE(Active(plantsTab->slots[ShopPlantsTab::PLANT_SLOT_COUNT]->soldOut));
  ExpectSuccess(SHOP_ITEM::ADD_DAMAGE, ShopMenu::PLANTS);
}

TEST_F(ShopPurchaseTest, TheUpgradeOfAllPlantsRaisesEveryPlantAndLeavesTheSales) {
  Prefs::SetInt("points_0_2", 1);
  // One plant is already at the top before the purchase, and the loop below expects 2 for it as
  // well: the upgrade must not push it past the last step.
  Upgrade::SetValue(UPGRADE_ENTITY::CORN, 2);
  Upgrade::AddCoins(62500);
  OpenShop();
  shop->OpenTab(ShopMenu::SALES);
  EXPECT_TRUE(Active(salesTab->slots[ShopSalesTab::UPGRADE_ALL].get()));
  shop->BuyPlant(ShopPlantsTab::UPGRADE_ALL);
  for (const UPGRADE_ENTITY e : ShopPlantsTab::adapter) EXPECT_EQ(Upgrade::GetValue(e), 2);
  EXPECT_EQ(Upgrade::GetCoins(), 0);
  EXPECT_FALSE(Active(salesTab->slots[ShopSalesTab::UPGRADE_ALL].get()));
  ExpectSuccess(SHOP_ITEM::UPGRADE_ALL, ShopMenu::SALES);
}

TEST_F(ShopPurchaseTest, EachPowerupPurchaseAddsTheChargesOfItsRow) {
  for (int id = 0; id < 3; ++id) Upgrade::AddSpec(id, 1);  // introduced, no charges
  OpenShop();
  for (int v = 0; v < 7; ++v) {
    SCOPED_TRACE(v);
    const int before[] = {Upgrade::GetSpec(0), Upgrade::GetSpec(1), Upgrade::GetSpec(2)};
    // Exactly the price, so a purse of zero afterwards proves the full charge, and no pack has to
    // be offered.
    Upgrade::AddCoins(CONST::PRICE_SPEC[static_cast<std::size_t>(v)]);
    shop->BuyPowerup(v);
    EXPECT_EQ(Upgrade::GetCoins(), 0);
    // The table holds seven entries per power-up one after another, so purchase v adds entry v + 7
    // * id to power-up id; for v = 3 and id = 1 that is entry 10.
    for (int id = 0; id < 3; ++id)
      EXPECT_EQ(Upgrade::GetSpec(id) - before[id],
                CONST::POWERUP_ADD_COUNT[static_cast<std::size_t>(v + 7 * id)]);
    ExpectSuccess(static_cast<SHOP_ITEM>(static_cast<int>(SHOP_ITEM::FIRS_AID) + v),
                  v == 6 ? ShopMenu::SALES : ShopMenu::POWERUPS);
  }
  EXPECT_EQ(Upgrade::GetSpec(0), 3 + 1 + 5);  // the pack adds five of each
}

TEST_F(ShopPurchaseTest, ACoinPackIsGrantedOncePerCalendarDay) {
  OpenShop();
  shop->BuyCoins(0);
  EXPECT_EQ(Upgrade::GetCoins(), 5000);
  ExpectSuccess(SHOP_ITEM::COINS_10, ShopMenu::COINS);

  // The clock starts at 09:30, ten hours lead to 19:30 and five more to 00:30. The second pack is
  // then granted 15 hours after the first, so the date decides and not 24 elapsed hours.
  engine::Clock::Advance(10 * 3600);  // still the same day, 19:30
  shop->BuyCoins(1);
  EXPECT_EQ(Upgrade::GetCoins(), 5000);
  ASSERT_TRUE(Shown(waitMenu));
  EXPECT_EQ(TextOf(waitMenu->caption), Text(TEXT_ID::PROC_FAIL));
  EXPECT_EQ(TextOf(waitMenu->description), Text(TEXT_ID::ALL));
  Confirm(waitMenu);
  EXPECT_TRUE(test.log().Contains("mei tian zhi neng ling yi ci"));

  engine::Clock::Advance(5 * 3600);  // the next day
  shop->BuyCoins(1);
  EXPECT_EQ(Upgrade::GetCoins(), 5000 + 10500);
  Confirm(successMenu);

  // A stored day in the future keeps the gate shut.
  Prefs::SetString(MenuController::Save_GetOnLineTime_Key,
                   engine::Clock::LocalNow().AddTicks(3 * engine::DateTime::TICKS_PER_DAY).ToString());
  // The stored day was three days ahead, so after one day it still lies two days in the future and
  // the purse stays at 5000 + 10500 = 15500.
  engine::Clock::Advance(24 * 3600);
  shop->BuyCoins(4);
  EXPECT_EQ(Upgrade::GetCoins(), 15500);
}

TEST_F(ShopPurchaseTest, MedalPacksAndDoubleCoinsAreGrantedAtOnce) {
  OpenShop();
  for (int k = 0; k < 3; ++k) {
    const int before = Upgrade::GetMedals();
    shop->BuyMedals(k);
    EXPECT_EQ(Upgrade::GetMedals() - before, CONST::MEDAL_PRICE[static_cast<std::size_t>(k)]);
    ExpectSuccess(static_cast<SHOP_ITEM>(static_cast<int>(SHOP_ITEM::MEDAL_5) + k), ShopMenu::MEDALS);
  }
  shop->BuyDoubleCoins();
  EXPECT_TRUE(Upgrade::doubleCoins());
  ExpectSuccess(SHOP_ITEM::DOUBLE, ShopMenu::COINS);
}

TEST(ShopResetTest, AResetStartsOverAsANewPlayerAndStaysSoAfterTheStoreIsReopened) {
  // Declared outside the block, so the file outlives the first app and the second one can open it.
  const FileStore file("shop-reset");
  {
    TestApp app;
    ASSERT_TRUE(Prefs::Open(file.path()));
    Upgrade::AddCoins(9000);
    Upgrade::SetValue(UPGRADE_ENTITY::TOMATO, 2);
    Upgrade::SetDoubleCoins(true);
    StoreOffers({RunningOffer("COINS;COINS,POT", 3)});
    ASSERT_EQ(Discount::list().size(), 1u);
    Tovrek_Progress::UnlockAchievement(ACHIEVEMENT::TOMATO);
    ASSERT_FALSE(Tovrek_Progress::newAchievements.empty());
    SoundMusic::SetIsOnSound(false);
    Prefs::SetInt(ShopCoinsTab::LIKE_KEY, 1);
    Prefs::Save();
    // -1 stands for no announcement yet, so a 0 later on proves that the change was announced.
    int announcedCoins = -1;
    Upgrade::onChangeCoins.Subscribe([&](int coins) { announcedCoins = coins; });
    int announcedOffers = -1;
    Discount::onChange().Subscribe(
        [&](const Discount::List& offers) { announcedOffers = static_cast<int>(offers.size()); });

    // A bare menu with no tabs or texts wired: the reset has to work without any of them.
    auto* shop = engine::GameObject::Create("shop")->AddComponent<ShopMenu>();
    shop->ResetProgress();

    EXPECT_EQ(Upgrade::GetCoins(), 0);
    EXPECT_EQ(announcedCoins, 0);
    EXPECT_EQ(Upgrade::GetMedals(), CONST::MEDAL_INIT_COUNT);
    EXPECT_EQ(Upgrade::GetValue(UPGRADE_ENTITY::TOMATO), Upgrade::LOCKED);  // a new player's, not zero
    EXPECT_EQ(Upgrade::GetSpec(0), Upgrade::LOCKED);
    EXPECT_FALSE(Upgrade::doubleCoins());
    EXPECT_TRUE(Discount::list().empty());
    EXPECT_EQ(announcedOffers, 0);
    EXPECT_TRUE(Tovrek_Progress::newAchievements.empty());
    EXPECT_EQ(Tovrek_Progress::GetAchievementProgress(static_cast<int>(ACHIEVEMENT::TOMATO)), 0);
    EXPECT_TRUE(SoundMusic::isOnSound());
    EXPECT_FALSE(Prefs::HasKey(ShopCoinsTab::LIKE_KEY));
    // What the run writes next holds nothing of the old player.
    Upgrade::SaveValues();
    Discount::Save();
  }
  // Opens the same file again; anything of the old player that was still in memory at the saves
  // above would turn up in the checks below.
  TestApp app;
  ASSERT_TRUE(Prefs::Open(file.path()));
  EXPECT_EQ(Upgrade::GetCoins(), 0);
  EXPECT_EQ(Upgrade::GetValue(UPGRADE_ENTITY::TOMATO), Upgrade::LOCKED);
  EXPECT_FALSE(Upgrade::doubleCoins());
  EXPECT_TRUE(Discount::list().empty());
  EXPECT_EQ(Tovrek_Progress::GetAchievementProgress(static_cast<int>(ACHIEVEMENT::TOMATO)), 0);
  EXPECT_FALSE(Prefs::HasKey(ShopCoinsTab::LIKE_KEY));
}

}  // namespace
}  // namespace rootmire::test

namespace rootmire::test {
namespace {

// The shop on a platform the test drives: the network, the video service and the advertising hook.
class ShopServicesTest : public ShopPurchaseTest {
 protected:
  ShopServicesTest() {
    auto fake = std::make_unique<FakeVideoAds>();
    // Ownership moves to VideoAds on the next line, so the test keeps a plain pointer to steer the
    // fake; it is valid as long as the fake stays installed.
    ads = fake.get();
    engine::platform::VideoAds::Install(std::move(fake));
    engine::GameObject::Create("VEX_ADV")->AddComponent<VEX_ADV>();
    OpenShop();
    shop->OpenTab(ShopMenu::FREE_COINS);
  }
  void ExpectBox(TEXT_ID text) {
    ASSERT_TRUE(Shown(waitMenu));
    EXPECT_EQ(TextOf(waitMenu->caption), Text(TEXT_ID::PROC_FAIL));
    EXPECT_EQ(TextOf(waitMenu->description), Text(text));
    Confirm(waitMenu);
  }

  // As a member it is built before the constructor's body runs, so the shop is opened with this
  // platform in place.
  FakePlatform platform;
  FakeVideoAds* ads = nullptr;
};

TEST_F(ShopServicesTest, FreeCoinsNeedAConnectionAndAReadyVideo) {
  shop->GetFreeCoins();
  ExpectBox(TEXT_ID::FB_NO_INTERNET_MASSAGE);
  platform.network->reachability = engine::platform::NetworkReachability::ReachableViaLocalAreaNetwork;
  shop->GetFreeCoins();
  ExpectBox(TEXT_ID::ADS_NO_DATA);
  EXPECT_EQ(Upgrade::GetCoins(), 0);

  ads->ready = true;
  shop->GetFreeCoins();
  EXPECT_FALSE(Shown(waitMenu)) << "the wait ends as the video starts";
  ASSERT_TRUE(ads->End(engine::platform::SHOW_RESULT::FINISHED));
  EXPECT_EQ(Upgrade::GetCoins(), VEX_ADV::REWARD_COINS);
  EXPECT_TRUE(Shown(waitMenu)) << "the reward is announced in the shop's box";
  EXPECT_EQ(TextOf(waitMenu->description), Text(TEXT_ID::GOT_COINS));
}

TEST_F(ShopServicesTest, TheLikeAndFollowRewardsAreNotPaidWhileTheClientRefuses) {
  shop->LikeFB();
  ExpectBox(TEXT_ID::FB_NO_INTERNET_MASSAGE);
  platform.network->reachability = engine::platform::NetworkReachability::ReachableViaLocalAreaNetwork;
  // With a connection the calls get past the network check, yet pay nothing. The like row hides
  // once LIKE_KEY is stored, so the key's absence and both rows still showing mean that nothing
  // was marked as paid.
  shop->LikeFB();
  shop->FollowTW();
  EXPECT_EQ(Upgrade::GetCoins(), 0);
  EXPECT_FALSE(Prefs::HasKey(ShopCoinsTab::LIKE_KEY));
  EXPECT_TRUE(Active(freeCoinsTab->slots[ShopCoinsTab::LIKE].get()));
  EXPECT_TRUE(Active(freeCoinsTab->slots[ShopCoinsTab::FOLLOW].get()));
}

}  // namespace
}  // namespace rootmire::test
