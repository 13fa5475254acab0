/*
 * Checks the shop's sales tab by what it shows: which rows are open, their texts, prices and
 * pictures, and how they are stacked. Each test first puts purchases and offers in place, then
 * calls OpenShop and OpenTab, and only then reads the slots, the content height and the sale
 * counter. Offers sit in the slots array from FIRST_OFFER on, apart from the fixed sales. A hidden
 * row takes no room and is not counted, so the expected positions and totals depend on which sales
 * the set-up leaves open.
 */
#include <gtest/gtest.h>

#include <string>

#include "content/Discount.h"
#include "content/ShopDesc.h"
#include "data/LocalizedTexts.h"
#include "data/Upgrade.h"
#include "engine/GameObject.h"
#include "engine/Prefs.h"
#include "engine/uikit/Button.h"
#include "engine/uikit/Image.h"
#include "engine/uikit/Text.h"
#include "support/OfferRecords.h"
#include "ui/shop/ShopFixture.h"
#include "ui/shop/ShopSalesTab.h"
#include "ui/shop/ShopSlots.h"

namespace rootmire::test {
namespace {

using engine::Prefs;
using engine::ui::RectTransform;

// A hot deal's label on one line.
std::string OneLine(TEXT_ID id) {
  std::string text = LocalizedTexts::GetValue(id);
  for (char& c : text) c = c == '\n' ? ' ' : c;
  return text;
}

class ShopSalesTabTest : public ShopTest {
 protected:
  // Goes from the slot to its game object and back to the ShopPlantsSlot on it, the type whose
  // icons the checks read. The result is dereferenced unchecked, so index must name an offer row
  // that exists.
  ShopPlantsSlot& Offer(int index) const {
    return *salesTab->slots[static_cast<std::size_t>(ShopSalesTab::FIRST_OFFER + index)]
                ->gameObject()
                ->GetComponent<ShopPlantsSlot>();
  }
  // Rows hang from the top of the content: y is 0 for the first and falls for those below, so -196
  // means 196 units down.
  static float Top(const engine::Component* slot) {
    return RectTransform::Of(slot->gameObject())->anchoredPosition().y;
  }
  static float Height(const engine::Component* slot) {
    return RectTransform::Of(slot->gameObject())->size().y;
  }
  bool SlotShown(int slot) const { return Active(salesTab->slots[static_cast<std::size_t>(slot)].get()); }
};

TEST_F(ShopSalesTabTest, WithNothingOnSaleEveryRowIsHiddenAndTheTabClosed) {
  Upgrade::SetDoubleCoins(true);
  OpenShop();
  shop->OpenTab(ShopMenu::SALES);
  for (std::size_t i = 0; i < salesTab->slots.size(); ++i) EXPECT_FALSE(SlotShown(static_cast<int>(i))) << i;
  // The content is 8 high plus, for each shown row, its height and another 8; with no rows just
  // the first 8 remains.
  EXPECT_EQ(salesTab->content->sizeDelta().y, 8);
  EXPECT_EQ(TextOf(shop->saleCount), "0");
  EXPECT_FALSE(shop->salesTabButton->interactable());
}

TEST_F(ShopSalesTabTest, TheFixedSalesShowTheirRowsWhileTheyCanBeBought) {
  Prefs::SetInt("points_0_2", 1);
  for (const char* level : {"points_0_12", "points_0_16", "points_0_23"}) Prefs::SetInt(level, 1);
  OpenShop();
  shop->OpenTab(ShopMenu::SALES);
  const ShopPowerupsSlot& upgradeAll = *salesTab->slots[ShopSalesTab::UPGRADE_ALL];
  EXPECT_TRUE(SlotShown(ShopSalesTab::DOUBLE_COINS));
  EXPECT_TRUE(SlotShown(ShopSalesTab::UPGRADE_ALL));
  EXPECT_TRUE(SlotShown(ShopSalesTab::POWER_UP_PACK));
  EXPECT_EQ(TextOf(upgradeAll.price), "62500");
  EXPECT_EQ(TextOf(salesTab->slots[ShopSalesTab::POWER_UP_PACK]->price), "2999");
  const ShopDesc& row = ShopDesc::Get(SHOP_ITEM::UPGRADE_ALL);
  EXPECT_EQ(TextOf(upgradeAll.caption), row.Line(LANGUAGE::CHINESE_2, 0));
  for (int j = 0; j < 3; ++j)
    EXPECT_EQ(TextOf(upgradeAll.description[j]), row.Line(LANGUAGE::CHINESE_2, j + 1));
  // Double coins has one line after its name: its second text shows an empty line.
  const ShopPowerupsSlot& doubleCoins = *salesTab->slots[ShopSalesTab::DOUBLE_COINS];
  EXPECT_EQ(TextOf(doubleCoins.description[0]),
            ShopDesc::Get(SHOP_ITEM::DOUBLE).Line(LANGUAGE::CHINESE_2, 1));
  EXPECT_EQ(TextOf(doubleCoins.description[1]), "");
  EXPECT_FALSE(SlotShown(ShopSalesTab::FIRST_OFFER));
}

TEST_F(ShopSalesTabTest, OneCoinOfferFillsTheFirstOfferRowOnOneLine) {
  // Owning double coins removes its fixed row, which is why the offer starts at 0 and the count is
  // 1.
  Upgrade::SetDoubleCoins(true);
  StoreOffers({RunningOffer("COINS;COINS,POT", 3)});
  OpenShop();
  shop->OpenTab(ShopMenu::SALES);
  const ShopPlantsSlot& row = Offer(0);
  EXPECT_TRUE(Active(&row));
  EXPECT_FALSE(Active(&Offer(1)));
  EXPECT_EQ(TextOf(row.description[2]), "-29%");
  EXPECT_EQ(TextOf(row.description[0]), OneLine(TEXT_ID::HOT_DEALS_MONEY_2));
  EXPECT_EQ(SpriteName(row.icons[0]), "coins2");
  EXPECT_TRUE(Active(row.icons[0]));
  EXPECT_FALSE(Active(row.icons[1]));
  EXPECT_FALSE(Active(row.icons[4]));
  EXPECT_FALSE(Active(row.description[1]));
  EXPECT_EQ(TextOf(row.price), Discount::prices()[5]);
  EXPECT_EQ(Height(&row), ShopSalesTab::ONE_LINE_HEIGHT);
  EXPECT_EQ(Top(&row), 0);
  EXPECT_EQ(TextOf(shop->saleCount), "1");
}

TEST_F(ShopSalesTabTest, TwoOffersFillTwoRowsOfTheirOwnHeights) {
  // Each plant stands one step below the first one its offer sells: pepper at 1 for PLANT_2, corn
  // at 0 for PLANT_1 and then PLANT_2.
  Upgrade::SetValue(UPGRADE_ENTITY::PEPPER, 1);
  Upgrade::SetValue(UPGRADE_ENTITY::CORN, 0);
  StoreOffers({RunningOffer("PACK;PLANT_2,PEPPER;POWER_UP,UNTOUCHABLE", 2),
               RunningOffer("COMPLETE;PLANT_1,CORN;PLANT_2,CORN", 4)});
  OpenShop();
  shop->OpenTab(ShopMenu::SALES);

  const ShopPlantsSlot& pack = Offer(0);
  EXPECT_EQ(Height(&pack), ShopSalesTab::TWO_LINE_HEIGHT);
  EXPECT_EQ(TextOf(pack.description[0]), OneLine(TEXT_ID::HOT_DEALS_UPGRADE_3));
  // Icons come in two groups, the second line's four places after the first's: a single picture at
  // 0 or 4, a rank background at 1 or 5 and the plant on it at 2 or 6.
  EXPECT_EQ(SpriteName(pack.icons[1]), "rankBack2");
  EXPECT_EQ(SpriteName(pack.icons[2]), "plant6");
  EXPECT_TRUE(Active(pack.icons[1]));
  EXPECT_FALSE(Active(pack.icons[0]));
  // The second line: the untouchable's picture and its text, on one line.
  EXPECT_EQ(SpriteName(pack.icons[4]), "powerup1");
  EXPECT_TRUE(Active(pack.icons[4]));
  EXPECT_FALSE(Active(pack.icons[5]));
  EXPECT_EQ(TextOf(pack.description[1]), OneLine(TEXT_ID::HOT_DEALS_FIRSTAID));
  EXPECT_EQ(TextOf(pack.price), Discount::prices()[3]);
  EXPECT_EQ(TextOf(pack.description[2]), "-" + std::to_string(Discount::list()[0]->value()) + "%");

  const ShopPlantsSlot& complete = Offer(1);
  EXPECT_EQ(SpriteName(complete.icons[1]), "rankBack1");
  EXPECT_EQ(SpriteName(complete.icons[5]), "rankBack2");
  EXPECT_EQ(SpriteName(complete.icons[6]), "plant5");
  EXPECT_EQ(TextOf(complete.description[0]), OneLine(TEXT_ID::HOT_DEALS_UPGRADE_2));
  // The saving is 5500 of 15500, or 35.48 per cent, and the label shows the next whole number up.
  EXPECT_EQ(TextOf(complete.description[2]), "-36%");  // 10000 against 5000 + 10500
  // Double coins first, then the offers: 188 + 8, then 344 + 8.
  EXPECT_EQ(Top(&pack), -196);
  EXPECT_EQ(Top(&complete), -196 - 352);
  EXPECT_EQ(salesTab->content->sizeDelta().y, 196 + 2 * 352 + 8);
  EXPECT_EQ(TextOf(shop->saleCount), "3");
}

}  // namespace
}  // namespace rootmire::test
