// The display's power-up buttons in the game's battle scene: locked until their teaching level is
// won, their counts, when each is usable, the flash that draws attention and the lock after the
// untouchable power-up.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "battle/BattleTestScene.h"
#include "battle/Fertilizer.h"
#include "battle/GameLogic.h"
#include "battle/GameMenu.h"
#include "battle/PowerupButton.h"
#include "data/Upgrade.h"
#include "enemies/BaseEnemy.h"
#include "engine/GameObject.h"
#include "engine/Prefs.h"
#include "engine/Transform.h"
#include "engine/uikit/Image.h"
#include "engine/uikit/Text.h"
#include "support/TestApp.h"

namespace rootmire {
namespace {

constexpr int LEVEL = 3;
// No enemy is listed, so the only damage and the only enemies are those the tests make.
constexpr const char* QUIET_LEVEL =
    "PLANTS\nPEAS\nSHELF_POSITIONS\n4 4 6\nENEMY_APPEARANCE\nWAVE 1000\nWAVE 0";

class PowerupButtonTest : public ::testing::Test {
 protected:
  // The teaching levels won, so that every button is available.
  void Open(bool taught = true) {
    // The points are stored before the battle opens, so that the buttons find the levels already
    // won.
    if (taught) {
      for (int level : {12, 16, 23}) engine::Prefs::SetInt("points_0_" + std::to_string(level), 1000);
    }
    logic = test::OpenBattle(app, LEVEL, QUIET_LEVEL);
    ASSERT_NE(logic, nullptr);
  }
  PowerupButton& Button(int id) const {
    return *logic->gameMenu->powerupButton[static_cast<std::size_t>(id)];
  }
  // AddSpec adds to what is held, so the difference is passed: with 4 in stock and 1 wanted it
  // adds -3.
  static void Stock(int id, int charges) { Upgrade::AddSpec(id, charges - Upgrade::GetSpec(id)); }
  static bool Badge(const PowerupButton& button) {
    return button.count->transform()->parent()->gameObject()->activeSelf();
  }

  test::TestApp app;
  GameLogic* logic = nullptr;
};

TEST_F(PowerupButtonTest, AButtonIsLockedUntilItsTeachingLevelIsWonOrItsTutorialStarts) {
  Open(false);
  // The buttons bring their look up to date as frames run, so one frame must pass before they are
  // read.
  app.StepFrames(1);
  for (int id = 0; id < GameMenu::POWERUP_COUNT; ++id) {
    const PowerupButton& button = Button(id);
    EXPECT_FALSE(button.canUse) << id;
    EXPECT_EQ(button.shownCount(), -1) << id;
    EXPECT_FALSE(Badge(button)) << id;
    EXPECT_FALSE(button.button->interactable()) << id;
    // The first background sprite is for a locked button, the second for an available one.
    EXPECT_EQ(button.button->GetComponent<engine::ui::Image>()->sprite(), button.backButtonSprite[0]) << id;
  }
  // The tutorial lifts a locked stock of -1 to 0 and gives two free uses.
  logic->gameMenu->SetPowerupHint(PowerupButton::UNTOUCHABLE);
  app.StepFrames(1);
  PowerupButton& untouchable = Button(PowerupButton::UNTOUCHABLE);
  EXPECT_EQ(untouchable.shownCount(), 2);
  EXPECT_EQ(untouchable.count->text(), "2");
  EXPECT_TRUE(Badge(untouchable));
  EXPECT_EQ(untouchable.button->GetComponent<engine::ui::Image>()->sprite(), untouchable.backButtonSprite[1]);
  // A restart forgets the free uses and locks it again.
  logic->PreStartLevel(false);
  ASSERT_TRUE(test::StepUntilPlay(app, *logic));
  app.StepFrames(1);
  EXPECT_EQ(untouchable.extra(), 0);
  EXPECT_EQ(untouchable.shownCount(), -1);
}

TEST_F(PowerupButtonTest, TheCountShowsStockAndFreeUsesUpToNinetyNine) {
  Open();
  Stock(PowerupButton::ANNIHILATION, 120);
  Stock(PowerupButton::FIRS_AID, 4);
  app.StepFrames(1);
  EXPECT_EQ(Button(PowerupButton::ANNIHILATION).count->text(), "99");
  EXPECT_EQ(Button(PowerupButton::FIRS_AID).count->text(), "4");
  // One call gives two free uses, so the 4 in stock show as 6.
  Button(PowerupButton::FIRS_AID).AddExtra();
  app.StepFrames(1);
  EXPECT_EQ(Button(PowerupButton::FIRS_AID).count->text(), "6");
}

TEST_F(PowerupButtonTest, EachButtonIsUsableOnlyWhenItsPowerUpMakesSense) {
  Open();
  // Each gets a charge, so that a button found disabled below is not disabled for want of stock.
  for (int id = 0; id < GameMenu::POWERUP_COUNT; ++id) Stock(id, 1);
  app.StepFrames(1);
  EXPECT_TRUE(Button(PowerupButton::ANNIHILATION).button->interactable());
  EXPECT_TRUE(Button(PowerupButton::UNTOUCHABLE).button->interactable());
  EXPECT_FALSE(Button(PowerupButton::FIRS_AID).button->interactable()) << "the beds are full";
  // A single lost point is enough to make first aid usable.
  Fertilizer::MakeDamage(0);
  GameLogic::Annihilation();
  app.StepFrames(1);
  EXPECT_TRUE(Button(PowerupButton::FIRS_AID).button->interactable());
  EXPECT_FALSE(Button(PowerupButton::ANNIHILATION).button->interactable()) << "an airstrike runs";
  // Disabled but available, the button is greyed.
  EXPECT_NE(Button(PowerupButton::ANNIHILATION).button->colors.disabledColor, engine::Color::white());
  // The untouchable power-up locks its button for three seconds of play.
  logic->gameMenu->UsePowerup(PowerupButton::UNTOUCHABLE);
  // Using the power-up spent its charge. Without this refill the button would stay disabled for
  // its empty stock, and the lock could not be observed.
  Stock(PowerupButton::UNTOUCHABLE, 1);
  // Only play counts towards the lock: 1 + 1.9 = 2.9 seconds leave it on and another 0.2 lift it.
  // The five paused seconds between do not shorten it.
  app.StepSeconds(1);
  GameLogic::Pause();
  app.StepSeconds(5);
  GameLogic::UnPause();
  app.StepSeconds(1.9f);
  EXPECT_FALSE(Button(PowerupButton::UNTOUCHABLE).button->interactable());
  app.StepSeconds(0.2f);
  EXPECT_TRUE(Button(PowerupButton::UNTOUCHABLE).button->interactable());
}

TEST_F(PowerupButtonTest, WithSevenEnemiesTheAttackWithMoreChargesFlashesEveryTwelveSeconds) {
  // Six enemies are too few for a flash. With seven, equal stocks favour the airstrike, and the
  // untouchable power-up flashes only when it has more charges.
  const struct {
    int enemies, airstrikes, untouchables;
    bool airstrikeFlashes, untouchableFlashes;
  } cases[] = {{6, 1, 1, false, false}, {7, 1, 1, true, false}, {7, 1, 2, false, true}};
  for (const auto& c : cases) {
    // A fresh app for each case restarts the twelve-second clock and keeps the enemies of one case
    // out of the next count.
    test::TestApp run;
    for (int level : {12, 16, 23}) engine::Prefs::SetInt("points_0_" + std::to_string(level), 1000);
    GameLogic* controller = test::OpenBattle(run, LEVEL, QUIET_LEVEL);
    ASSERT_NE(controller, nullptr);
    Stock(PowerupButton::ANNIHILATION, c.airstrikes);
    Stock(PowerupButton::UNTOUCHABLE, c.untouchables);
    // Enemies that stand anywhere: the attention rule only counts them.
    for (int i = 0; i < c.enemies; ++i) engine::GameObject::Create("Enemy")->AddComponent<BaseEnemy>();
    const PowerupButton& airstrike = *controller->gameMenu->powerupButton[0];
    const PowerupButton& untouchable = *controller->gameMenu->powerupButton[1];
    // The flash is due at 12 seconds, so 11.9 is just before it and 12.1 just after. Four seconds
    // later, at 16.1, it is over.
    run.StepSeconds(11.9f);
    EXPECT_FALSE(airstrike.flash->activeSelf());
    run.StepSeconds(0.2f);
    EXPECT_EQ(airstrike.flash->activeSelf(), c.airstrikeFlashes) << c.enemies << c.untouchables;
    EXPECT_EQ(untouchable.flash->activeSelf(), c.untouchableFlashes) << c.enemies << c.untouchables;
    // The flash lasts four seconds.
    run.StepSeconds(4);
    EXPECT_FALSE(airstrike.flash->activeSelf());
    EXPECT_FALSE(untouchable.flash->activeSelf());
  }
}

TEST_F(PowerupButtonTest, FreeUsesGoBeforeTheStockAndAWinKeepsThoseLeft) {
  Open();
  PowerupButton& button = Button(PowerupButton::FIRS_AID);
  button.AddExtra();
  EXPECT_TRUE(button.UseExtra());
  EXPECT_TRUE(button.UseExtra());
  // A refused use still lowers the counter, which is why it reads -1 next.
  EXPECT_FALSE(button.UseExtra());
  EXPECT_EQ(button.extra(), -1);  // below 0, read as 0
  // Adding starts from 0 and not from -1, giving 2. One use leaves 1, and the win moves that one
  // into the stock.
  button.AddExtra();
  EXPECT_TRUE(button.UseExtra());
  const int stock = Upgrade::GetSpec(PowerupButton::FIRS_AID);
  button.WinLevel();
  EXPECT_EQ(Upgrade::GetSpec(PowerupButton::FIRS_AID), stock + 1);
  EXPECT_EQ(button.extra(), 0);
}

}  // namespace
}  // namespace rootmire
