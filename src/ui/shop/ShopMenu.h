#pragma once

#include <array>
#include <functional>
#include <optional>
#include <string_view>
#include <vector>

#include "content/SHOP_ITEM.h"
#include "engine/Object.h"
#include "framework/OnlyLeft.h"
#include "ui/CurrencyMenu.h"
#include "ui/SuccessMenu.h"

namespace engine {
class GameObject;
}
namespace engine::ui {
class RectTransform;
class ScrollRect;
class Text;
}  // namespace engine::ui

namespace rootmire {

class ShopCoinsTab;
class ShopMedalsTab;
class ShopPlantsTab;
class ShopPowerupsTab;
class ShopSalesTab;
class WaitMenu;

// The shop: a full-screen menu with six tabs (plant upgrades, power-ups, coin packs, medal
// packs, free coins, sales) that opens on the most useful tab, with badges on the tab buttons,
// and the purchases its rows' buttons call. No payment service exists: every pack, medal pack
// and double coins is granted when the player takes it; everything else is paid in coins.
class ShopMenu : public CurrencyMenu {
 public:
  enum TAB : int { PLANTS = 0, POWERUPS = 1, COINS = 2, MEDALS = 3, FREE_COINS = 4, SALES = 5 };
  static constexpr int TAB_COUNT = 6;
  enum class BUY_TYPE : int { COINS = 0, MEDALS = 1, COINS_DOUBLE = 2 };
  // A purchase that pays in coins: true when it was paid and granted.
  using BuyFunc = bool (ShopMenu::*)(int value);

  // The objects of one tab (its page, the pressed look of its button).
  struct TabList {
    std::vector<engine::Ref<engine::GameObject>> list;
  };

  ShopMenu();

  std::array<TabList, TAB_COUNT> tabObjects;
  // Scene data; nothing reads it.
  std::vector<engine::Ref<engine::ui::RectTransform>> tabContainers;
  engine::Ref<WaitMenu> waitMenu;
  engine::Ref<SuccessMenu> successMenu;
  // The badge numbers; each badge is the text's parent object.
  engine::Ref<engine::ui::Text> powerupCount;
  engine::Ref<engine::ui::Text> upgradeCount;
  engine::Ref<engine::ui::Text> saleCount;
  engine::Ref<ShopPlantsTab> shopPlantsTab;
  engine::Ref<ShopPowerupsTab> shopPowerupsTab;
  engine::Ref<ShopCoinsTab> shopCoinsTab;
  engine::Ref<ShopMedalsTab> shopMedalsTab;
  engine::Ref<ShopCoinsTab> shopFreeCoinsTab;
  engine::Ref<ShopSalesTab> shopSalesTab;
  // The tabs' scroll views: [0] plants, [1] power-ups.
  std::vector<engine::Ref<engine::ui::ScrollRect>> scrollRects;
  // The tutorial pointer to the sunflower's upgrade.
  engine::Ref<engine::GameObject> hint;
  engine::Ref<ButtonOnlyLeft> salesTabButton;

  // Hides every other tab's objects, then shows this tab's.
  void OpenTab(int index);
  // Shown after level 4's first win without a sunflower upgrade, the hint points the way and the
  // open page stays; otherwise the tab is chosen by what the coins can pay (when shown, and
  // when hidden for the next showing).
  void SetActive(bool value) override;
  // The sales badge and button: hidden and disabled while nothing is on sale.
  void SetupSalesTabButton();
  // The coin total, and the badges of what the coins can buy.
  void OnChangeCoins(int value) override;

  // Plant slot 0..6, the upgrade of all plants (7) or the extra damage (8), for coins; with too
  // few coins the smallest coin pack that covers the shortfall is offered.
  void BuyPlant(int value);
  bool _BuyPlant(int value);
  // Power-up variant 0..6 (shop row 14 + v), for coins, with the same offer.
  void BuyPowerup(int value);
  bool _BuyPowerup(int value);
  // The not-enough-coins box: taking the pack grants it and tries buyFunc again; either answer
  // returns to backTab.
  void BuyPlantOrPowerup(int value, int price, int backTab, BuyFunc buyFunc);
  // Coin pack 0..4, at most one per calendar day.
  void BuyCoins(int value);
  void BuyMedals(int value);
  void BuyDoubleCoins();
  void Buy(int value, BUY_TYPE type);
  // Free coins by a rewarded video: without a connection a box says so; a video service that is
  // not ready says there is nothing to show; otherwise the advertising hook shows the video and
  // pays when it was watched.
  void GetFreeCoins();
  // The one-time rewards for a like and a follow, paid when the social client answers yes;
  // without a connection a box says so.
  void LikeFB();
  void FollowTW();
  // Empties the wallet and deletes everything stored: the game starts over as a new player.
  void ResetProgress();

 private:
  // The coins the purchase costs now; empty (logged) when it cannot be bought: an unknown value,
  // a plant that is locked or at the top, the extra damage once owned.
  static std::optional<int> PlantPrice(int value);
  // The success box with the row's name and first line over the shop; closing it opens tab.
  void ShowSuccess(SHOP_ITEM row, SuccessMenu::SUCCESS_TYPE type, int value, int tab);
  void RefreshTabs() const;
  void RefreshSales();
  // The "no connection" box; true when it was shown.
  bool ShowWhenOffline();
  std::function<void(bool)> SocialReward(std::string_view key, int coins);
};

}  // namespace rootmire
