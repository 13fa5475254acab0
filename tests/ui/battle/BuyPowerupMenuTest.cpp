// The battle's power-up purchase popup in the game's battle scene: its two packs, buying for coins,
// the coin pack offered for a shortfall, and leaving without a purchase.
#include <gtest/gtest.h>

#include <optional>
#include <string>

#include "battle/BattleTestScene.h"
#include "battle/GameLogic.h"
#include "battle/GameMenu.h"
#include "content/ShopDesc.h"
#include "data/CONST.h"
#include "data/LANGUAGE.h"
#include "data/Upgrade.h"
#include "engine/GameObject.h"
#include "engine/uikit/Text.h"
#include "support/TestApp.h"
#include "ui/CoinShortfall.h"
#include "ui/WaitMenu.h"
#include "ui/battle/BuyPowerupMenu.h"

namespace rootmire {
namespace {

// Drives the battle's purchase popup inside an opened battle and checks it against the player's
// coins and charges. SetUp opens the battle and empties the three charge counters; Show then fixes
// the balance and opens the popup with a callback that writes its result into answer. A test buys,
// refuses or goes back, then reads coins, charges, visibility and answer, so the popup has to be
// shown before anything is bought.
constexpr int LEVEL = 3;
constexpr const char* QUIET_LEVEL =
    "PLANTS\nPEAS\nSHELF_POSITIONS\n4 4 6\nENEMY_APPEARANCE\nWAVE 1000\nWAVE 0";
constexpr int FIRST_AID = 2;
constexpr int UNTOUCHABLE = 1;

class BuyPowerupMenuTest : public ::testing::Test {
 protected:
  void SetUp() override {
    logic = test::OpenBattle(app, LEVEL, QUIET_LEVEL);
    ASSERT_NE(logic, nullptr);
    popup = logic->gameMenu->buyPowerupMenu.get();
    // AddSpec takes a difference, so adding the negated count leaves exactly 0. The tests can then
    // expect absolute counts such as 1 or 3 after a purchase.
    for (int id = 0; id < 3; ++id) Upgrade::AddSpec(id, -Upgrade::GetSpec(id));
  }
  void Show(int powerup, int coins) {
    // Sets the balance rather than raising it: with 300 owned and 100 wanted this adds -200.
    Upgrade::AddCoins(coins - Upgrade::GetCoins());
    popup->Show(powerup, logic->gameMenu.get(), [this](bool bought) { answer = bought; });
  }
  bool Shown(const engine::Component* menu) const { return menu->gameObject()->activeSelf(); }
  static std::string Line(SHOP_ITEM item, int line) {
    return std::string(ShopDesc::Get(item).Line(LANGUAGE::CHINESE_2, line));
  }

  test::TestApp app;
  GameLogic* logic = nullptr;
  BuyPowerupMenu* popup = nullptr;
  // Empty until the popup reports, which keeps "no answer yet" apart from a refusal (false).
  std::optional<bool> answer;
};

TEST_F(BuyPowerupMenuTest, ThePopupSellsThePowerUpsTwoPacksAndABuyClosesItWithTheCharge) {
  Show(UNTOUCHABLE, 300);
  ASSERT_TRUE(Shown(popup));
  EXPECT_EQ(popup->slots[0].caption->text(), Line(SHOP_ITEM::UNTOUCHABLE, 0));
  EXPECT_EQ(popup->slots[1].caption->text(), Line(SHOP_ITEM::UNTOUCHABLEx3, 0));
  EXPECT_EQ(popup->slots[0].description->text(), Line(SHOP_ITEM::UNTOUCHABLE, 1));
  EXPECT_EQ(popup->slots[0].price->text(), std::to_string(CONST::PRICE_SPEC[2]));
  EXPECT_EQ(popup->slots[1].price->text(), std::to_string(CONST::PRICE_SPEC[3]));
  EXPECT_EQ(popup->coinsCount->text(), "300");
  popup->Buy(0);
  // The single pack costs 200, so 300 coins leave 100.
  EXPECT_EQ(Upgrade::GetCoins(), 100);
  EXPECT_EQ(Upgrade::GetSpec(UNTOUCHABLE), 1);
  EXPECT_FALSE(Shown(popup));
  EXPECT_EQ(answer, true);
}

TEST_F(BuyPowerupMenuTest, ShortOfCoinsTheSmallestCoveringPackIsOfferedAndTakingItBuys) {
  Show(FIRST_AID, 100);
  popup->Buy(1);
  WaitMenu& box = *popup->waitMenu;
  ASSERT_TRUE(Shown(&box));
  // The triple pack costs 699: with 100 owned 599 are missing, and the 5000 pack covers them.
  // Taking it leaves 100 + 5000 - 699 = 4401.
  EXPECT_EQ(box.description->text(), CoinShortfall::Description(599, 5000));
  EXPECT_EQ(answer, std::nullopt);
  box.Confirm();
  EXPECT_EQ(Upgrade::GetCoins(), 4401);
  EXPECT_EQ(Upgrade::GetSpec(FIRST_AID), 3);
  EXPECT_FALSE(Shown(popup));
  EXPECT_EQ(answer, true);
}

TEST_F(BuyPowerupMenuTest, RefusingThePackOrTheBackKeyLeavesWithoutAPurchase) {
  Show(FIRST_AID, 100);
  popup->Buy(0);
  popup->waitMenu->ClickBackButton();
  EXPECT_FALSE(Shown(popup));
  EXPECT_EQ(answer, false);
  EXPECT_EQ(Upgrade::GetCoins(), 100);

  // Clears the first refusal, or the check after the back key would pass on the old false.
  answer.reset();
  Show(UNTOUCHABLE, 0);
  app.PressKey(engine::KeyCode::ESCAPE);
  EXPECT_FALSE(Shown(popup));
  EXPECT_EQ(answer, false);

  // Opened with no opener to tell, refusing the pack leaves the popup open.
  popup->Show(FIRST_AID, logic->gameMenu.get(), nullptr);
  popup->Buy(0);
  popup->waitMenu->ClickBackButton();
  EXPECT_TRUE(Shown(popup));
  EXPECT_EQ(Upgrade::GetCoins(), 0);
}

TEST_F(BuyPowerupMenuTest, AnUnknownPackOrPowerUpBuysNothing) {
  Show(FIRST_AID, 0);
  popup->BuyPowerup(6);  // not a pack of this popup
  EXPECT_TRUE(app.log().Contains("BuyPowerupMenu: no pack 6"));
  EXPECT_TRUE(Shown(popup));
  EXPECT_EQ(answer, std::nullopt);

  // The popup is still open after the failed buy. Closing it and then clearing answer makes sure
  // that the hidden popup and the false below come from Show(5).
  popup->ClickBackButton();
  answer.reset();
  popup->Show(5, logic->gameMenu.get(), [this](bool bought) { answer = bought; });
  EXPECT_FALSE(Shown(popup));
  EXPECT_EQ(answer, false);
}

}  // namespace
}  // namespace rootmire
