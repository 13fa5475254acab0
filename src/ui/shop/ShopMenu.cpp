/*
 * Runs the shop: it switches tabs, sells upgrades and power-ups for coins, and credits packs and
 * rewards. A purchase finds its price, spends the coins, grants the goods and ends in ShowSuccess,
 * whose callback opens a tab. When the coins do not suffice, BuyPlantOrPowerup offers more and
 * then runs the same purchase function again. Packs go through Buy, social rewards through a
 * callback that pays once per key. Callbacks hold a Ref to the menu and test it before touching
 * it.
 */
#include "ui/shop/ShopMenu.h"

#include <string>

#include "battle/GameLogic.h"
#include "content/Discount.h"
#include "content/ShopDesc.h"
#include "data/CONST.h"
#include "data/Localization_Tovrek.h"
#include "data/LocalizedTexts.h"
#include "data/SoundMusic.h"
#include "data/Tovrek_Progress.h"
#include "data/Upgrade.h"
#include "engine/GameObject.h"
#include "engine/Log.h"
#include "engine/Prefs.h"
#include "engine/platform/Network.h"
#include "engine/platform/VideoAds.h"
#include "framework/MenuController.h"
#include "services/RequestsServer.h"
#include "services/VEX_ADV.h"
#include "ui/CoinShortfall.h"
#include "ui/ShopBadge.h"
#include "ui/WaitMenu.h"
#include "ui/shop/Parts.h"
#include "ui/shop/ShopCoinsTab.h"
#include "ui/shop/ShopMedalsTab.h"
#include "ui/shop/ShopPlantsTab.h"
#include "ui/shop/ShopPowerupsTab.h"
#include "ui/shop/ShopSalesTab.h"

namespace rootmire {

namespace {

using SUCCESS_TYPE = SuccessMenu::SUCCESS_TYPE;

// The level after whose first win the hint points to the sunflower's upgrade.
constexpr int UPGRADE_HINT_LEVEL = CONST::TUTORIAL_UPGRADE_LEVEL_NUMBER;
// Handed to the success box where a pack passes its index, because the doubling has no pack
// number.
constexpr int DOUBLE_COINS_ICON = 5;
constexpr int POWER_UP_COUNT = static_cast<int>(Discount::SLOT_POWER_UP_DESCRIPTION::ALL);

const std::string& Text(TEXT_ID id) {
  return LocalizedTexts::GetValue(id);
}

}  // namespace

ShopMenu::ShopMenu() {
  Bind("OpenTab", &ShopMenu::OpenTab);
  Bind("BuyPlant", &ShopMenu::BuyPlant);
  Bind("BuyPowerup", &ShopMenu::BuyPowerup);
  Bind("BuyCoins", &ShopMenu::BuyCoins);
  Bind("BuyMedals", &ShopMenu::BuyMedals);
  Bind("BuyDoubleCoins", &ShopMenu::BuyDoubleCoins);
  Bind("ResetProgress", &ShopMenu::ResetProgress);
  Bind("GetFreeCoins", &ShopMenu::GetFreeCoins);
  Bind("LikeFB", &ShopMenu::LikeFB);
  Bind("FollowTW", &ShopMenu::FollowTW);
}

void ShopMenu::OpenTab(int index) {
  // A trace line kept on purpose: the log shows every change of tab.
  engine::Log("OpenTab===================");
  if (index < 0 || index >= TAB_COUNT) {
    engine::LogWarning("ShopMenu: no tab " + std::to_string(index));
    return;
  }
  // This loop has to run before the one below: the other way round, an object that the chosen tab
  // shares with another would be switched off again.
  for (int tab = 0; tab < TAB_COUNT; ++tab) {
    if (tab == index) continue;
    for (const engine::Ref<engine::GameObject>& object : tabObjects[static_cast<std::size_t>(tab)].list)
      Parts::Show(object, false);
  }
  // An object in two lists ends up shown.
  for (const engine::Ref<engine::GameObject>& object : tabObjects[static_cast<std::size_t>(index)].list)
    Parts::Show(object, true);
}

void ShopMenu::SetActive(bool value) {
  CurrencyMenu::SetActive(value);
  // With a hint in the scene, opening decides only the hint, and closing picks the tab. Without
  // one, the tab is picked on opening as well as on closing.
  if (value && hint) {
    // The hint needs all four at once: the hint level, a sunflower still at level 0 or below, a
    // finished game, and one that was not lost.
    Parts::Show(hint, GameLogic::levelLocationNumber() == UPGRADE_HINT_LEVEL &&
                          Upgrade::GetValue(UPGRADE_ENTITY::SUNFLOWER) <= 0 && GameLogic::isEnd() &&
                          !GameLogic::isLose());
  } else {
    // Plants come first, then power-ups; the coins tab is the fallback when both counts are zero
    // for the present coins.
    const int coins = Upgrade::GetCoins();
    if (Upgrade::GetShopEnabledPlantCount(coins) >= 1) {
      OpenTab(PLANTS);
    } else if (Upgrade::GetShopEnabledSpecCount(coins) >= 1) {
      OpenTab(POWERUPS);
    } else {
      OpenTab(COINS);
    }
  }
  if (value) SetupSalesTabButton();
}

void ShopMenu::SetupSalesTabButton() {
  // One count feeds both the badge and the button, so this has to be called again after anything
  // that changes the sales; at zero the tab cannot be opened from its button.
  const int sales = Upgrade::GetSaleCount();
  ShopBadge::ShowCount(saleCount, sales);
  if (salesTabButton) salesTabButton->SetInteractable(sales > 0);
}

void ShopMenu::OnChangeCoins(int value) {
  CurrencyMenu::OnChangeCoins(value);
  // Both counts use the amount passed in, so the badges agree with the change being announced.
  ShopBadge::ShowCount(powerupCount, Upgrade::GetShopEnabledSpecCount(value));
  ShopBadge::ShowCount(upgradeCount, Upgrade::GetShopEnabledPlantCount(value));
}

// Price of what value stands for: a plant slot's next step, all upgrades at once, or the added
// damage while it is not yet owned. Anything else gives a warning and no price, which callers take
// as a refusal.
std::optional<int> ShopMenu::PlantPrice(int value) {
  if (value >= 0 && value < ShopPlantsTab::PLANT_SLOT_COUNT) {
    // A slot's position is not its plant's number: the adapter translates it, and both the level
    // and the price are looked up by the translated number.
    const auto entity = static_cast<int>(ShopPlantsTab::adapter[static_cast<std::size_t>(value)]);
    const int level = Upgrade::GetValue(static_cast<UPGRADE_ENTITY>(entity));
    // Only the two steps have prices: a locked plant or one at the top is not for sale.
    if (level == 0 || level == 1) return CONST::PlantPrice(entity, level);
  } else if (value == ShopPlantsTab::UPGRADE_ALL) {
    return CONST::PRICE_PLANT[CONST::PRICE_PLANT_ALL];
  } else if (value == ShopPlantsTab::ADD_DAMAGE && !Upgrade::IsAddDamage()) {
    return CONST::PRICE_PLANT[CONST::PRICE_PLANT_ADD_DAMAGE];
  }
  engine::LogWarning("ShopMenu: plant purchase " + std::to_string(value) + " is not for sale");
  return std::nullopt;
}

bool ShopMenu::_BuyPlant(int value) {
  // The price is looked up afresh because the coin offer can call this again later, when the level
  // may have changed.
  const std::optional<int> price = PlantPrice(value);
  // The price is tested first, so nothing is spent on something that is not for sale.
  if (!price || !Upgrade::SpendCoins(*price)) return false;
  // PlantPrice has already refused negative and unknown values, so value is a valid adapter index
  // here, and the last branch can only be the added damage.
  if (value < ShopPlantsTab::PLANT_SLOT_COUNT) {
    const UPGRADE_ENTITY entity = ShopPlantsTab::adapter[static_cast<std::size_t>(value)];
    const int level = Upgrade::GetValue(entity);
    Upgrade::SetValue(entity, level + 1);
    if (shopPlantsTab) shopPlantsTab->Refresh();
    // Each plant has two neighbouring catalogue rows, one per step. Slot 3 bought at level 0 gives
    // row 6, at level 1 row 7; level still holds the value from before the purchase.
    ShowSuccess(static_cast<SHOP_ITEM>(2 * value + std::clamp(level, 0, 1)), SUCCESS_TYPE::PLANTS, value,
                PLANTS);
  } else if (value == ShopPlantsTab::UPGRADE_ALL) {
    for (const UPGRADE_ENTITY entity : ShopPlantsTab::adapter) Upgrade::SetValue(entity, Upgrade::TOP_LEVEL);
    RefreshSales();
    ShowSuccess(SHOP_ITEM::UPGRADE_ALL, SUCCESS_TYPE::PLANTS, value, SALES);
  } else {
    Upgrade::AddDamage();
    if (shopPlantsTab) shopPlantsTab->Refresh();
    ShowSuccess(SHOP_ITEM::ADD_DAMAGE, SUCCESS_TYPE::PLANTS, value, PLANTS);
  }
  GameLogic::AfterUpgrade();  // the plants of a level in play read their levels again
  return true;
}

void ShopMenu::BuyPlant(int value) {
  const std::optional<int> price = PlantPrice(value);
  // Once a price exists, a false from _BuyPlant means that the coins could not be spent, which is
  // the one case that leads to the coin offer.
  if (!price || _BuyPlant(value)) return;
  BuyPlantOrPowerup(value, *price, value == ShopPlantsTab::UPGRADE_ALL ? SALES : PLANTS,
                    &ShopMenu::_BuyPlant);
}

bool ShopMenu::_BuyPowerup(int value) {
  if (value < 0 || value >= ShopPowerupsTab::SLOT_COUNT) {
    engine::LogWarning("ShopMenu: no power-up purchase " + std::to_string(value));
    return false;
  }
  // Nothing is added until the coins are spent, so a refusal leaves the player's power-ups as they
  // were.
  if (!Upgrade::SpendCoins(CONST::PRICE_SPEC[static_cast<std::size_t>(value)])) return false;
  constexpr int VARIANTS = ShopPowerupsTab::SLOT_COUNT;
  // The table holds a block of VARIANTS entries per power-up id, one entry per purchase: purchase
  // 1 reads entry 1 for id 0 and entry 1 + VARIANTS for id 1. Every id is visited, so one purchase
  // can raise several counts.
  for (int id = 0; id < POWER_UP_COUNT; ++id)
    Upgrade::AddSpec(id, CONST::POWERUP_ADD_COUNT[static_cast<std::size_t>(value + VARIANTS * id)]);
  ShowSuccess(static_cast<SHOP_ITEM>(static_cast<int>(SHOP_ITEM::FIRS_AID) + value), SUCCESS_TYPE::POWERUPS,
              value, value == ShopPowerupsTab::PACK ? SALES : POWERUPS);
  return true;
}

void ShopMenu::BuyPowerup(int value) {
  // The range is tested again because _BuyPowerup also returns false for a bad index, and that
  // index would then read outside PRICE_SPEC below.
  if (_BuyPowerup(value) || value < 0 || value >= ShopPowerupsTab::SLOT_COUNT) return;
  BuyPlantOrPowerup(value, CONST::PRICE_SPEC[static_cast<std::size_t>(value)],
                    value == ShopPowerupsTab::PACK ? SALES : POWERUPS, &ShopMenu::_BuyPowerup);
}

void ShopMenu::BuyPlantOrPowerup(int value, int price, int backTab, BuyFunc buyFunc) {
  // The lambdas can run after this method has returned, so they hold a Ref they can test instead
  // of a bare this.
  const engine::Ref<ShopMenu> self = this;
  // Not limited to one a day: this pack only completes a purchase. Either way the tab it was
  // bought from opens again.
  CoinShortfall::Offer(
      waitMenu.get(), this, price,
      [self, value, backTab, buyFunc] {
        if (!self) return false;
        // The retry is the full purchase, spending included; the coin offer itself does not grant
        // the goods.
        const bool bought = (self.get()->*buyFunc)(value);
        self->OpenTab(backTab);
        return bought;
      },
      [self, backTab] {
        if (self) self->OpenTab(backTab);
      });
}

void ShopMenu::BuyCoins(int value) {
  // Coins are credited only when this answers true. Medals and the doubling do not pass this gate.
  if (MenuController::OnLineTomorrow()) {
    Buy(value, BUY_TYPE::COINS);
    return;
  }
  // Trace lines kept on purpose: the log shows the refused claim, its box's texts and its answer.
  engine::Log("LocalizedTexts1=============" + Text(TEXT_ID::PROC_FAIL));
  engine::Log("LocalizedTexts2=============" + Text(TEXT_ID::ALL));
  if (waitMenu) {
    waitMenu->Show(Text(TEXT_ID::PROC_FAIL), Text(TEXT_ID::ALL), false, true, false, this,
                   [](bool) { engine::Log("##########mei tian zhi neng ling yi ci#############"); });
  }
}

void ShopMenu::BuyMedals(int value) {
  Buy(value, BUY_TYPE::MEDALS);
}

void ShopMenu::BuyDoubleCoins() {
  Buy(0, BUY_TYPE::COINS_DOUBLE);
}

void ShopMenu::Buy(int value, BUY_TYPE type) {
  // A granted case returns; a break is how an index outside its table reaches the warning at the
  // end, with nothing credited.
  switch (type) {
    case BUY_TYPE::COINS:
      if (value < 0 || value >= static_cast<int>(CONST::PRICE_COINS.size())) break;
      Upgrade::AddCoins(CONST::PRICE_COINS[static_cast<std::size_t>(value)]);
      // Row and amount share one index: value 2 credits PRICE_COINS[2] and names row COINS_10 + 2,
      // so table and catalogue must keep the same order.
      ShowSuccess(static_cast<SHOP_ITEM>(static_cast<int>(SHOP_ITEM::COINS_10) + value), SUCCESS_TYPE::COINS,
                  value, COINS);
      return;
    case BUY_TYPE::MEDALS:
      if (value < 0 || value >= static_cast<int>(CONST::MEDAL_PRICE.size())) break;
      Upgrade::AddMedals(CONST::MEDAL_PRICE[static_cast<std::size_t>(value)]);
      ShowSuccess(static_cast<SHOP_ITEM>(static_cast<int>(SHOP_ITEM::MEDAL_5) + value), SUCCESS_TYPE::MEDALS,
                  value, MEDALS);
      return;
    case BUY_TYPE::COINS_DOUBLE:
      Upgrade::SetDoubleCoins(true);
      RefreshSales();
      ShowSuccess(SHOP_ITEM::DOUBLE, SUCCESS_TYPE::COINS, DOUBLE_COINS_ICON, COINS);
      return;
  }
  engine::LogWarning("ShopMenu: no pack " + std::to_string(value));
}

bool ShopMenu::ShowWhenOffline() {
  // True tells the caller to stop, even when the scene has no box to show the message in.
  if (engine::platform::Network::IsReachable()) return false;
  if (waitMenu) {
    waitMenu->Show(Text(TEXT_ID::PROC_FAIL), Text(TEXT_ID::FB_NO_INTERNET_MASSAGE), false, true, false,
                   nullptr, nullptr);
  }
  return true;
}

void ShopMenu::GetFreeCoins() {
  VEX_ADV::_waitmenu = waitMenu.get();  // where a watched video's reward is announced
  if (ShowWhenOffline() || !waitMenu) return;
  // The waiting box goes up before the ads are asked. It is then either closed once the video was
  // called for, or shown again with the failure text.
  waitMenu->Show(Text(TEXT_ID::PROC_WAIT), Text(TEXT_ID::PROC_REQUEST), true, false, false, this, nullptr);
  const engine::platform::VideoAds& ads = engine::platform::VideoAds::Get();
  if (ads.isSupported() && ads.isInitialized() && ads.IsReady()) {
    VEX_ADV::ShowAdv(VEX_ADV::Adv_Type::FreeCoins_shop);
    waitMenu->SetActive(false);
    return;
  }
  waitMenu->Show(Text(TEXT_ID::PROC_FAIL), Text(TEXT_ID::ADS_NO_DATA), false, true, false, nullptr, nullptr);
}

void ShopMenu::LikeFB() {
  if (ShowWhenOffline()) return;
  // Without a RequestsServer the tap does nothing; with one, the coins come only from the
  // callback, not from this call.
  if (RequestsServer* social = RequestsServer::Instance())
    social->CheckLike(SocialReward(ShopCoinsTab::LIKE_KEY, CONST::PRICE_FB_LIKE));
}

void ShopMenu::FollowTW() {
  if (ShowWhenOffline()) return;
  if (RequestsServer* social = RequestsServer::Instance())
    social->CheckTwitterFollow(SocialReward(ShopCoinsTab::FOLLOW_KEY, CONST::PRICE_TW_LIKE));
}

// A like or follow answered yes pays its reward once: the key remembers it for good.
std::function<void(bool)> ShopMenu::SocialReward(std::string_view key, int coins) {
  const engine::Ref<ShopMenu> self = this;
  // The key is captured as a view, not a copy, so its text must outlive the callback; the
  // constants of ShopCoinsTab do.
  return [self, key, coins](bool done) {
    // A second yes for the same reward finds the key already stored and pays nothing.
    if (!done || engine::Prefs::HasKey(key)) return;
    engine::Prefs::SetInt(key, 1);
    Upgrade::AddCoins(coins);
    // The coins are paid even if the menu is gone by now; only the redraw needs it, and that hides
    // the row whose key was just stored.
    if (self && self->shopFreeCoinsTab) self->shopFreeCoinsTab->Refresh();
  };
}

void ShopMenu::ResetProgress() {
  // The store is emptied and saved before the reloads below; reloading first would bring the old
  // values back into memory.
  Upgrade::Reset();
  engine::Prefs::DeleteAll();
  engine::Prefs::Save();
  // What was read from the store before is read again, so that nothing deleted is shown or
  // written back by a later save.
  Upgrade::ReloadFromStore();
  Discount::ReloadFromStore();
  Tovrek_Progress::ReloadFromStore();
  SoundMusic::ReloadFromStore();
  // Drawing comes last, so the rows and the badge read the reloaded values.
  RefreshTabs();
  SetupSalesTabButton();
}

// A sale bought leaves the tab and the badge at once.
void ShopMenu::RefreshSales() {
  if (shopSalesTab) shopSalesTab->Refresh();
  SetupSalesTabButton();
}

void ShopMenu::RefreshTabs() const {
  if (shopPlantsTab) shopPlantsTab->Refresh();
  if (shopPowerupsTab) shopPowerupsTab->Refresh();
  if (shopCoinsTab) shopCoinsTab->Refresh();
  if (shopMedalsTab) shopMedalsTab->Refresh();
  // The free coins too: the like and follow rewards can be earned again.
  if (shopFreeCoinsTab) shopFreeCoinsTab->Refresh();
  if (shopSalesTab) shopSalesTab->Refresh();
}

// Takes the name and first line of the catalogue row in the current language for the success box,
// and hands over the tab to open with its callback.
void ShopMenu::ShowSuccess(SHOP_ITEM row, SUCCESS_TYPE type, int value, int tab) {
  const ShopDesc& desc = ShopDesc::Get(row);
  const LANGUAGE language = Localization_Tovrek::language();
  const engine::Ref<ShopMenu> self = this;
  // The answer is ignored: either way the tab opens, provided the menu still exists.
  const auto openTab = [self, tab](bool) {
    if (self) self->OpenTab(tab);
  };
  // A scene without a success box opens the tab at once, so the purchase still ends on the right
  // page.
  if (!successMenu) {
    openTab(true);
    return;
  }
  successMenu->Show(std::string(desc.Line(language, ShopDesc::NAME_LINE)),
                    std::string(desc.Line(language, ShopDesc::FIRST_LINE)), this, type, value, openTab);
}

}  // namespace rootmire
