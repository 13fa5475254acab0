/*
 * Checks what the shop menu displays for a given player's state: which tab it opens on, what the
 * rows say, how they fold and stack, and what the badges count. A test writes that state through
 * Upgrade or Prefs, opens the shop with the fixture's OpenShop and compares texts, sprite names,
 * active flags and positions with the values it expects. State changed while the shop is open
 * either reaches it through the wallet subscription or is followed by an explicit Refresh or
 * SetupSalesTabButton call. Nothing is bought here.
 */
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "battle/GameLogic.h"
#include "content/ShopDesc.h"
#include "data/LocalizedTexts.h"
#include "data/Upgrade.h"
#include "engine/GameObject.h"
#include "engine/Prefs.h"
#include "engine/uikit/Button.h"
#include "engine/uikit/Image.h"
#include "engine/uikit/Text.h"
#include "ui/shop/ShopCoinsTab.h"
#include "ui/shop/ShopFixture.h"
#include "ui/shop/ShopFreeCoinsTab.h"
#include "ui/shop/ShopMedalsTab.h"
#include "ui/shop/ShopPlantsTab.h"
#include "ui/shop/ShopPowerupsTab.h"
#include "ui/shop/ShopSlots.h"

namespace rootmire::test {
namespace {

using engine::Prefs;
using engine::ui::RectTransform;

std::string_view Line(SHOP_ITEM row, int line) {
  return ShopDesc::Get(row).Line(LANGUAGE::CHINESE_2, line);
}

std::string AvailableFrom(const std::string& mission) {
  // Works on a copy, so the stored text keeps its '#'. Without a '#' in it, find gives npos and
  // replace throws std::out_of_range, which fails the test.
  std::string text = LocalizedTexts::GetValue(TEXT_ID::AVAILABLE_FROM);
  return text.replace(text.find('#'), 1, mission);
}

bool Pressable(const ShopCoinsSlot& slot) {
  return slot.button()->interactable();
}

struct OpeningCase {
  const char* name;
  std::function<void()> player;
  int tab;
};

TEST_F(ShopTest, OpensOnTheTabOfWhatTheCoinsCanPay) {
  const OpeningCase cases[] = {
      {"nothing affordable", [] {}, ShopMenu::COINS},
      {"a power-up but no plant step",
       [] {
         Upgrade::AddSpec(2, 1);  // first aid introduced
         Upgrade::AddCoins(300);
       },
       ShopMenu::POWERUPS},
      {"a plant step",
       [] {
         Upgrade::SetValue(UPGRADE_ENTITY::SUNFLOWER, 0);
         Upgrade::AddCoins(2000);
       },
       ShopMenu::PLANTS},
      {"the extra damage alone", [] { Upgrade::AddCoins(75000); }, ShopMenu::PLANTS},
  };
  for (const OpeningCase& c : cases) {
    SCOPED_TRACE(c.name);
    Upgrade::Reset();
    // Adds whatever brings the count to -1: a count of 4 gets -5, a count of 0 gets -1. No
    // power-up is then for sale unless the case itself introduces it.
    for (int id = 0; id < 3; ++id) Upgrade::AddSpec(id, -Upgrade::GetSpec(id) - 1);  // all locked again
    c.player();
    OpenShop();
    EXPECT_EQ(OpenedTab(), c.tab);
    shop->ClickBackButton();
  }
}

TEST_F(ShopTest, WithAHintTheOpenPageStaysAndTheChoiceWaitsForTheNextShowing) {
  hint = engine::GameObject::Create("hint", shop->transform());
  // The hint must be set before opening: it makes the shop keep the tab already open, here the
  // medals, where a player without coins would otherwise land on the coins tab.
  shop->hint = hint;
  shop->OpenTab(ShopMenu::MEDALS);
  OpenShop();
  EXPECT_EQ(OpenedTab(), ShopMenu::MEDALS);
  EXPECT_FALSE(Active(hint)) << "no level 4 has just been won";
  shop->ClickBackButton();
  EXPECT_EQ(OpenedTab(), ShopMenu::COINS);  // chosen when hidden, for the next showing
  OpenShop();
  EXPECT_EQ(OpenedTab(), ShopMenu::COINS);
}

TEST_F(ShopTest, PlantRowsShowTheNextStepOrWhyThereIsNone) {
  // The three values cover the range of an available plant: 0 and 1 have a next step to sell, 2 is
  // the top. The peas stay untouched and stand for a plant that is still locked.
  Upgrade::SetValue(UPGRADE_ENTITY::SUNFLOWER, 0);
  Upgrade::SetValue(UPGRADE_ENTITY::TOMATO, 1);
  Upgrade::SetValue(UPGRADE_ENTITY::PUMPKIN, 2);
  OpenShop();
  // Without coins the shop opens on the coins tab, so the plants page is opened by hand.
  shop->OpenTab(ShopMenu::PLANTS);

  const ShopPlantsSlot& sunflower = *plantsTab->slots[0];
  EXPECT_EQ(TextOf(sunflower.caption), Line(SHOP_ITEM::SUNFLOWER_1, 0));
  for (int j = 0; j < 3; ++j)
    EXPECT_EQ(TextOf(sunflower.description[j]), Line(SHOP_ITEM::SUNFLOWER_1, j + 1));
  EXPECT_EQ(TextOf(sunflower.price), "2000");
  EXPECT_EQ(SpriteName(sunflower.back), "back0");
  EXPECT_EQ(SpriteName(sunflower.icons[0]), "rankBack0");
  EXPECT_EQ(SpriteName(sunflower.icons[1]), "rankFront0");
  EXPECT_TRUE(Active(sunflower.toDisable[1]));
  EXPECT_TRUE(Active(sunflower.foldout));
  EXPECT_FALSE(Active(sunflower.soldOut));
  EXPECT_TRUE(Pressable(sunflower));

  const ShopPlantsSlot& tomato = *plantsTab->slots[1];
  EXPECT_EQ(TextOf(tomato.caption), Line(SHOP_ITEM::TOMATO_2, 0));
  EXPECT_EQ(TextOf(tomato.price), "10000");
  EXPECT_EQ(SpriteName(tomato.icons[0]), "rankBack1");

  const ShopPlantsSlot& pumpkin = *plantsTab->slots[2];  // at the top
  // There is no third step to describe, so the row keeps the text of the step already reached and
  // shows sold out in place of the buy part.
  EXPECT_EQ(TextOf(pumpkin.description[0]), Line(SHOP_ITEM::PUMPKIN_2, 1));
  EXPECT_TRUE(Active(pumpkin.soldOut));
  EXPECT_FALSE(Active(pumpkin.toDisable[1]));
  EXPECT_FALSE(Pressable(pumpkin));
  EXPECT_EQ(SpriteName(pumpkin.back), "back1");
  EXPECT_EQ(SpriteName(pumpkin.icons[1]), "rankFront2");

  const ShopPlantsSlot& peas = *plantsTab->slots[3];  // not yet available
  // Caption and rank picture are those of the first step; the description gives way to the mission
  // that brings the plant.
  EXPECT_EQ(TextOf(peas.description[0]), AvailableFrom("32"));
  EXPECT_EQ(TextOf(peas.caption), Line(SHOP_ITEM::PEAS_1, 0));
  EXPECT_FALSE(Active(peas.soldOut));
  EXPECT_FALSE(Active(peas.toDisable[1]));
  EXPECT_FALSE(Active(peas.foldout));
  EXPECT_FALSE(Pressable(peas));
  EXPECT_EQ(SpriteName(peas.icons[0]), "rankBack0");
}

TEST_F(ShopTest, TheExtraDamageRowIsSoldOutOnceOwned) {
  OpenShop();
  const ShopPlantsSlot& damage = *plantsTab->slots[ShopPlantsTab::PLANT_SLOT_COUNT];
  EXPECT_EQ(TextOf(damage.caption), Line(SHOP_ITEM::ADD_DAMAGE, 0));
  EXPECT_EQ(TextOf(damage.price), "75000");
  EXPECT_TRUE(Pressable(damage));
  Upgrade::AddDamage();
  plantsTab->Refresh();
  EXPECT_FALSE(Pressable(damage));
  EXPECT_TRUE(Active(damage.soldOut));
}

TEST_F(ShopTest, AnUnfoldedRowIsTallerAndPushesTheRowsBelowDown) {
  // A locked plant shows no fold arrow, so all plants are made available first.
  for (const UPGRADE_ENTITY e : ShopPlantsTab::adapter) Upgrade::SetValue(e, 0);
  OpenShop();
  shop->OpenTab(ShopMenu::PLANTS);
  // Leaves three rows in the stack. Hidden rows take no room, which keeps the expected heights
  // short sums.
  for (std::size_t i = 3; i < plantsTab->slots.size(); ++i)
    plantsTab->slots[i]->gameObject()->SetActive(false);
  const auto top = [&](int slot) {
    return RectTransform::Of(plantsTab->slots[static_cast<std::size_t>(slot)]->gameObject())
        ->anchoredPosition()
        .y;
  };
  const auto contentHeight = [&] { return plantsTab->content->sizeDelta().y; };
  const ShopPlantsSlot& tomato = *plantsTab->slots[1];

  tomato.gameObject()->GetComponent<ShopPlantsSlot>()->Foldout();  // its unfold button
  EXPECT_EQ(top(0), 0);
  // A folded row takes up 196 including its gap, so row 1 starts at -196. Unfolded it takes 340,
  // which puts row 2 at -(196 + 340) = -536 and the content height at 196 + 340 + 196 + 8 = 740.
  EXPECT_EQ(top(1), -196);
  EXPECT_EQ(top(2), -536);
  EXPECT_EQ(contentHeight(), 740);
  EXPECT_TRUE(Active(tomato.description[1]));
  EXPECT_TRUE(Active(tomato.toDisable[0]));
  EXPECT_EQ(SpriteName(tomato.foldout), "arrow1");
  EXPECT_FALSE(Active(plantsTab->slots[0]->description[1]));

  plantsTab->Foldout(1);  // the same row again folds it
  EXPECT_EQ(top(2), -392);
  EXPECT_EQ(contentHeight(), 3 * 196 + 8);
  EXPECT_FALSE(Active(tomato.description[2]));
  EXPECT_FALSE(Active(tomato.toDisable[0]));
  EXPECT_EQ(SpriteName(tomato.foldout), "arrow0");

  plantsTab->Foldout(2);
  plantsTab->Foldout(-1);  // always folds everything
  EXPECT_EQ(contentHeight(), 3 * 196 + 8);
}

TEST_F(ShopTest, PowerupRowsOpenWithTheLevelsThatIntroduceThem) {
  OpenShop();
  shop->OpenTab(ShopMenu::POWERUPS);
  const auto& slots = powerupsTab->slots;
  // Power-ups own the rows in pairs, first aid 0 and 1, untouchable 2 and 3, the airstrike 4 and
  // 5, and both rows of a pair name the same mission. Row 6 is the pack.
  const std::string missions[] = {"17", "17", "13", "13", "24", "24"};
  for (int v = 0; v < 6; ++v) {
    SCOPED_TRACE(v);
    EXPECT_EQ(TextOf(slots[v]->description[0]), AvailableFrom(missions[v]));
    EXPECT_FALSE(Pressable(*slots[v]));
    EXPECT_EQ(SpriteName(slots[v]->back), "back1");
  }
  EXPECT_EQ(TextOf(slots[6]->description[0]), Line(SHOP_ITEM::PACK, 1));  // locked, with its own text
  EXPECT_FALSE(Pressable(*slots[6]));

  // Levels are counted from zero in the store and from one on screen: points on 16 open the rows
  // that named mission 17, level 12 goes with mission 13, and 23 with 24.
  Prefs::SetInt("points_0_16", 1);
  GameLogic::SetLevelLocationNumber(12, 0);  // untouchable's level in play
  powerupsTab->Refresh();
  EXPECT_EQ(TextOf(slots[0]->description[0]), Line(SHOP_ITEM::FIRS_AID, 1));
  EXPECT_EQ(TextOf(slots[0]->price), "275");
  EXPECT_TRUE(Pressable(*slots[1]));
  EXPECT_TRUE(Pressable(*slots[3]));
  EXPECT_FALSE(Pressable(*slots[4]));
  // The pack holds all three kinds, so it stays shut while the airstrike is missing and opens with
  // it.
  EXPECT_FALSE(Pressable(*slots[6]));
  Prefs::SetInt("points_0_23", 1);
  powerupsTab->Refresh();
  EXPECT_TRUE(Pressable(*slots[6]));

  // Stacked untouchable first, then first aid, the airstrike and the pack.
  const auto top = [&](int slot) {
    return RectTransform::Of(slots[static_cast<std::size_t>(slot)]->gameObject())->anchoredPosition().y;
  };
  EXPECT_EQ(top(2), 0);
  EXPECT_EQ(top(3), -196);
  // Third place after the two untouchable rows: 2 * 196 = 392. The pack comes last, below six
  // rows.
  EXPECT_EQ(top(0), -392);
  EXPECT_EQ(top(6), -6 * 196);
}

TEST_F(ShopTest, CoinPacksShowTheirPricesAndEachSocialRewardHidesOncePaid) {
  // Marks the like reward as paid before the shop opens, so its row is expected to be hidden.
  Prefs::SetInt(ShopCoinsTab::LIKE_KEY, 1);
  OpenShop();
  shop->OpenTab(ShopMenu::COINS);
  for (int k = 0; k < ShopCoinsTab::PACK_COUNT; ++k) {
    const ShopCoinsSlot& pack = *coinsTab->slots[static_cast<std::size_t>(k)];
    const SHOP_ITEM row = static_cast<SHOP_ITEM>(static_cast<int>(SHOP_ITEM::COINS_10) + k);
    EXPECT_EQ(TextOf(pack.caption), Line(row, 0));
    EXPECT_EQ(TextOf(pack.description[0]), Line(row, 1));
    EXPECT_EQ(TextOf(pack.price), ShopDesc::Get(row).price);
  }
  shop->OpenTab(ShopMenu::FREE_COINS);
  EXPECT_TRUE(Active(freeCoinsTab->slots[ShopCoinsTab::VIDEO].get()));
  EXPECT_FALSE(Active(freeCoinsTab->slots[ShopCoinsTab::LIKE].get()));
  EXPECT_TRUE(Active(freeCoinsTab->slots[ShopCoinsTab::FOLLOW].get()));
  EXPECT_EQ(TextOf(freeCoinsTab->slots[ShopCoinsTab::FOLLOW]->caption), Line(SHOP_ITEM::COINS_TWITTER, 0));
  // The two shown rows are stacked; the paid one takes no room.
  const float rowHeight = RectTransform::Of(freeCoinsTab->slots[0]->gameObject())->size().y;
  // With the like row hidden, the follow row is the second one shown, so it sits one row height
  // and one gap of 8 below the top.
  EXPECT_EQ(RectTransform::Of(freeCoinsTab->slots[ShopCoinsTab::FOLLOW]->gameObject())->anchoredPosition().y,
            -(rowHeight + 8));
  EXPECT_EQ(freeCoinsTab->content->sizeDelta().y, 2 * (rowHeight + 8) + 8);
}

// Each row of a pack page shows its own catalogue row, counted from the page's first.
void ExpectRowsFrom(const std::vector<engine::Ref<ShopCoinsSlot>>& slots, SHOP_ITEM first) {
  for (std::size_t k = 0; k < slots.size(); ++k) {
    SCOPED_TRACE(k);
    const auto row = static_cast<SHOP_ITEM>(static_cast<int>(first) + static_cast<int>(k));
    EXPECT_EQ(slots[k]->caption->text(), Line(row, 0));
    EXPECT_EQ(slots[k]->description[0]->text(), Line(row, 1));
    EXPECT_EQ(slots[k]->price->text(), ShopDesc::Get(row).price);
  }
}

TEST_F(ShopTest, PackPagesShowTheirRowsWhenOpened) {
  OpenShop();
  shop->OpenTab(ShopMenu::MEDALS);
  ExpectRowsFrom(medalsTab->slots, SHOP_ITEM::MEDAL_5);

  // The page of plain rows from the first coin pack on, which no scene places.
  engine::GameObject* page = engine::GameObject::Create("freeCoinsPage");
  // The page is kept inactive until its rows are wired, so the tab first becomes active with all
  // three rows in place and can fill them then.
  page->SetActive(false);
  auto* freeCoins = page->AddComponent<ShopFreeCoinsTab>();
  for (int k = 0; k < 3; ++k) {
    auto* slot = engine::GameObject::Create("row" + std::to_string(k), page->transform())
                     ->AddComponent<ShopCoinsSlot>();
    slot->caption = slot->gameObject()->AddComponent<engine::ui::Text>();
    slot->description.emplace_back(
        engine::GameObject::Create("description", slot->transform())->AddComponent<engine::ui::Text>());
    slot->price = engine::GameObject::Create("price", slot->transform())->AddComponent<engine::ui::Text>();
    freeCoins->slots.emplace_back(slot);
  }
  page->SetActive(true);
  ExpectRowsFrom(freeCoins->slots, SHOP_ITEM::COINS_10);
}

TEST_F(ShopTest, BadgesCountWhatTheCoinsCanBuyAndTheSalesOnOffer) {
  Upgrade::AddSpec(0, 1);
  Upgrade::AddSpec(1, 1);
  Upgrade::AddSpec(2, 1);
  Upgrade::SetValue(UPGRADE_ENTITY::SUNFLOWER, 0);
  OpenShop();
  const auto badge = [](const engine::ui::Text* count) { return count->transform()->parent()->gameObject(); };
  // With the power-ups introduced but the purse empty, nothing is affordable, so both badges hide.
  EXPECT_FALSE(Active(badge(shop->powerupCount)));
  EXPECT_FALSE(Active(badge(shop->upgradeCount)));
  Upgrade::AddCoins(2000);  // every power-up but the pack, and the sunflower's step
  // The shop is already open: the badges change through its subscription to the wallet, with no
  // call from the test.
  EXPECT_TRUE(Active(badge(shop->powerupCount)));
  EXPECT_EQ(TextOf(shop->powerupCount), "6");
  EXPECT_EQ(TextOf(shop->upgradeCount), "1");
  EXPECT_EQ(TextOf(shop->coinsCount), "2000");

  // Double coins is on sale until owned; nothing else is.
  EXPECT_TRUE(Active(badge(shop->saleCount)));
  EXPECT_EQ(TextOf(shop->saleCount), "1");
  EXPECT_TRUE(shop->salesTabButton->interactable());
  Upgrade::SetDoubleCoins(true);
  shop->SetupSalesTabButton();
  EXPECT_FALSE(Active(badge(shop->saleCount)));
  EXPECT_FALSE(shop->salesTabButton->interactable());
}

}  // namespace
}  // namespace rootmire::test
