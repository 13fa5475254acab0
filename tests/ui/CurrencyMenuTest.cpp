/*
 * Checks that a currency menu's two texts follow the coin and medal totals kept by Upgrade, and
 * that a shop badge is shown only when a coin amount can buy something. Totals and change events
 * are static in Upgrade, so the first test also checks that a destroyed menu leaves no subscriber
 * behind.
 */
#include <gtest/gtest.h>

#include <string>

#include "data/Upgrade.h"
#include "engine/uikit/Text.h"
#include "support/MenuFixture.h"
#include "ui/CurrencyMenu.h"
#include "ui/ShopBadge.h"

namespace rootmire::test {
namespace {

TEST_F(MenuTest, TheCountersFollowTheWalletWhileTheMenuLives) {
  auto* menu = Menu<CurrencyMenu>("map", false);
  menu->coinsCount = engine::GameObject::Create("coins", menu->transform())->AddComponent<engine::ui::Text>();
  menu->medalsCount =
      engine::GameObject::Create("medals", menu->transform())->AddComponent<engine::ui::Text>();
  Upgrade::AddCoins(150);
  menu->Open();
  test.StepFrames(1);
  EXPECT_EQ(menu->coinsCount->text(), "150");
  const int medals = Upgrade::GetMedals();  // a new player's few
  EXPECT_EQ(menu->medalsCount->text(), std::to_string(medals));
  // Hiding must not unsubscribe the menu: the medal change below still has to reach its text.
  menu->SetActive(false);
  Upgrade::AddMedals(3);
  EXPECT_EQ(menu->medalsCount->text(), std::to_string(medals + 3));
  engine::DestroyImmediate(menu->gameObject());
  EXPECT_EQ(Upgrade::onChangeCoins.Count(), 0u);
  EXPECT_EQ(Upgrade::onChangeMedals.Count(), 0u);
}

TEST_F(MenuTest, TheShopBadgeShowsWhileTheCoinsCanBuySomething) {
  engine::GameObject* badge = engine::GameObject::Create("badge");
  auto* count = engine::GameObject::Create("count", badge->transform())->AddComponent<engine::ui::Text>();
  // The sunflower's first step costs 2000 coins; nothing else is open to buy.
  Upgrade::SetValue(UPGRADE_ENTITY::SUNFLOWER, 0);
  // Meeting the price exactly counts as one purchase; one coin less writes "0" and hides the
  // parent badge.
  ShopBadge::Show(count, 2000);
  EXPECT_TRUE(badge->activeSelf());
  EXPECT_EQ(count->text(), "1");
  ShopBadge::Show(count, 1999);
  EXPECT_FALSE(badge->activeSelf());
  EXPECT_EQ(count->text(), "0");
  ShopBadge::Show(nullptr, 2000);
}

}  // namespace
}  // namespace rootmire::test
