/*
 * Drives the shop and achievements screens through injected touches and checks what a player would
 * see and pay. Most tests load the menu scene, take the main menu from MenuController, tap their
 * way into a screen and read its menu objects. Coins, plant levels and achievements live in the
 * static Upgrade and Tovrek_Progress, which the tests set up and read back directly. That stored
 * progress is also what joins the scenes: a step bought in the shop has to show on the plant of
 * the next battle. One test needs no menu scene and opens the shop over a running battle, from the
 * pause screen and from the end-of-level screen.
 */
#include <gtest/gtest.h>

#include <set>
#include <string>

#include "assets/AchievementsLayout.h"
#include "assets/BattleScene.h"
#include "assets/StartScenes.h"
#include "battle/BattleTestScene.h"
#include "battle/GAME_PHASE.h"
#include "battle/GameLogic.h"
#include "battle/GameScenes.h"
#include "battle/PlantControl.h"
#include "content/AchievementDesc.h"
#include "content/Discount.h"
#include "content/ShopDesc.h"
#include "data/CONST.h"
#include "data/LocalizedTexts.h"
#include "data/Tovrek_Progress.h"
#include "data/Upgrade.h"
#include "engine/GameObject.h"
#include "engine/Transform.h"
#include "engine/uikit/Button.h"
#include "engine/uikit/EventTrigger.h"
#include "engine/uikit/RectTransform.h"
#include "engine/uikit/ScrollRect.h"
#include "engine/uikit/Text.h"
#include "framework/MenuController.h"
#include "plants/BasePlant.h"
#include "support/FakePlatform.h"
#include "support/OfferRecords.h"
#include "support/TestApp.h"
#include "support/UiHarness.h"
#include "ui/SuccessMenu.h"
#include "ui/WaitMenu.h"
#include "ui/battle/PauseMenu.h"
#include "ui/shop/AchievementsMenu.h"
#include "ui/shop/AchievementsNewWindow.h"
#include "ui/shop/AchievementsSlot.h"
#include "ui/shop/AchievementsTab.h"
#include "ui/shop/HotDealMenu.h"
#include "ui/shop/ShopMenu.h"
#include "ui/shop/ShopPlantsTab.h"
#include "ui/shop/ShopPowerupsTab.h"
#include "ui/shop/ShopSalesTab.h"
#include "ui/shop/ShopSlots.h"
#include "ui/start/MainMenu.h"

namespace rootmire::test {
namespace {

// A level with a board and no enemy for a long while.
constexpr const char* QUIET_LEVEL =
    "PLANTS\nPEAS\nSHELF_POSITIONS\n4 4 6\n5 6 5\nENEMY_APPEARANCE\nWAVE 1000\nWAVE 0\nBOSS_TYPE\nNONE";

// The menu scene as the game builds it, pressed through injected touches.
class ShopLayoutTest : public ::testing::Test {
 protected:
  ShopLayoutTest() {
    StartScenes::Register();
    BattleScene::Register();
  }

  MainMenu* OpenMenus() {
    // EXPECT is used because an ASSERT cannot stand in a function that returns a value; after a
    // failed load the lookup below still runs.
    EXPECT_TRUE(test.LoadScene(GameScenes::INTERFACE));
    test.StepFrames(2);
    return MenuController::GetMenu<MainMenu>();
  }
  void Tap(const engine::Transform* object) {
    // A failed ASSERT leaves only this helper: the calling test goes on, and its next check runs
    // as if the tap had been made.
    ASSERT_NE(object, nullptr);
    test.Tap(UiHarness::CenterOf(object->gameObject()->GetComponent<engine::ui::RectTransform>()));
  }
  static bool Shown(const engine::Component* menu) { return menu && menu->gameObject()->activeInHierarchy(); }
  static bool Shown(const engine::GameObject* object) { return object && object->activeInHierarchy(); }
  // How far up the part went while a finger put down on it moved up by DRAG, then let go.
  float Carried(const engine::Transform* part) {
    const auto* rect = part->gameObject()->GetComponent<engine::ui::RectTransform>();
    const engine::Vector2 from = UiHarness::CenterOf(rect);
    test.Press(from);
    test.Drag(from + engine::Vector2{0, DRAG}, 0, DRAG_STEPS);
    // Measured while the finger is still down, so nothing the list does after the release counts.
    // A part that goes from y 400 to y 520 gives 120, one that stays put gives 0.
    const float moved = UiHarness::CenterOf(rect).y - from.y;
    test.Release();
    return moved;
  }

  static constexpr float DRAG = 150;
  static constexpr int DRAG_STEPS = 8;
  TestApp test;
};

TEST_F(ShopLayoutTest, TheShopOpensFromTheMainMenuAndItsTabsSwitchPages) {
  MainMenu* main = OpenMenus();
  Tap(main->transform()->Find("Shop"));
  auto* shop = MenuController::GetMenu<ShopMenu>();
  ASSERT_TRUE(Shown(shop));
  EXPECT_TRUE(Shown(shop->tabObjects[ShopMenu::COINS].list[0])) << "nothing to afford: the coin packs";
  EXPECT_EQ(shop->coinsCount->text(), "0");
  for (int tab = 0; tab < ShopMenu::TAB_COUNT; ++tab) {
    SCOPED_TRACE(tab);
    Tap(shop->transform()->Find("Tab" + std::to_string(tab)));  // double coins is on sale: every tab opens
    // All pages are looked at after each tap, which also catches a page that stays on from the tab
    // before.
    for (int other = 0; other < ShopMenu::TAB_COUNT; ++other)
      EXPECT_EQ(Shown(shop->tabObjects[static_cast<std::size_t>(other)].list[0]), other == tab) << other;
  }
  test.PressKey(engine::KeyCode::ESCAPE);
  EXPECT_TRUE(Shown(main));
}

// Wherever on a row a finger goes down, dragging moves the list; only a tap presses the row's button.
TEST_F(ShopLayoutTest, AListScrollsByADragStartedAnywhereOnARowAndATapStillBuys) {
  // The wallet gets exactly the price of the first step, so the one purchase at the end leaves 0,
  // and a drag that bought something would show as a changed balance.
  const int price = CONST::PlantPrice(static_cast<int>(UPGRADE_ENTITY::SUNFLOWER), 0);
  Upgrade::SetValue(UPGRADE_ENTITY::SUNFLOWER, 0);
  Upgrade::AddCoins(price);
  MainMenu* main = OpenMenus();
  Tap(main->transform()->Find("Shop"));
  auto* shop = MenuController::GetMenu<ShopMenu>();
  Tap(shop->transform()->Find("Tab0"));
  ASSERT_TRUE(Shown(shop->tabObjects[ShopMenu::PLANTS].list[0]));
  engine::ui::ScrollRect* list = shop->scrollRects[ShopMenu::PLANTS].get();
  const engine::Transform* row = shop->shopPlantsTab->slots[0]->transform();
  for (const char* part : {"Caption", "Line", "Icon", "Buy"}) {
    SCOPED_TRACE(part);
    EXPECT_GT(Carried(row->Find(part)), DRAG / 2);
    EXPECT_EQ(Upgrade::GetCoins(), price) << "a drag buys nothing";
    // The list goes back to its top and a frame runs before the next part's centre is read.
    // Without this the drags would add up and could carry the row out of view.
    list->SetVerticalNormalizedPosition(1);
    test.StepFrames(1);
  }
  Tap(row->Find("Buy"));
  EXPECT_EQ(Upgrade::GetValue(UPGRADE_ENTITY::SUNFLOWER), 1);
  EXPECT_EQ(Upgrade::GetCoins(), 0);
}

// The one- and three-charge rows of a power-up say what they sell on their pictures, locked or
// open: no two rows of the tab read alike.
TEST_F(ShopLayoutTest, EveryPowerUpRowSaysHowManyChargesItSells) {
  MainMenu* main = OpenMenus();
  Tap(main->transform()->Find("Shop"));
  auto* shop = MenuController::GetMenu<ShopMenu>();
  Tap(shop->transform()->Find("Tab1"));
  ASSERT_TRUE(Shown(shop->tabObjects[ShopMenu::POWERUPS].list[0]));
  std::set<std::string> rows;
  for (int v = 0; v < ShopPowerupsTab::PACK; ++v) {
    // Rows come in pairs, the even one with one charge and the odd one with three: v = 0 must read
    // ×1 and v = 1 must read ×3.
    const ShopPowerupsSlot& slot = *shop->shopPowerupsTab->slots[static_cast<std::size_t>(v)];
    const engine::Transform* charges = slot.transform()->Find("Icon/Charges/Count");
    ASSERT_NE(charges, nullptr) << v;
    ASSERT_TRUE(charges->gameObject()->activeInHierarchy()) << v;
    const std::string count = charges->gameObject()->GetComponent<engine::ui::Text>()->text();
    EXPECT_EQ(count, v % 2 == 0 ? "×1" : "×3") << v;
    rows.insert(slot.caption->text() + count);
  }
  // A set keeps one copy of equal texts, so two rows that read alike would leave it smaller than
  // PACK. The count is part of the text compared, so the two rows of a power-up may share a
  // caption.
  EXPECT_EQ(rows.size(), static_cast<std::size_t>(ShopPowerupsTab::PACK));
}

TEST_F(ShopLayoutTest, TheAchievementsListScrollsByADragOnARowsText) {
  MainMenu* main = OpenMenus();
  Tap(main->transform()->Find("Achievements"));
  auto* menu = MenuController::GetMenu<AchievementsMenu>();
  ASSERT_TRUE(Shown(menu));
  EXPECT_GT(Carried(menu->achievementsTab->slots[0]->caption->transform()), DRAG / 2);
}

// The plant of the level in play that stands for entity; null when none does.
const BasePlant* PlantOf(const GameLogic& logic, UPGRADE_ENTITY entity) {
  for (int slot = 0; slot < PlantControl::SLOT_COUNT; ++slot) {
    const BasePlant* plant = logic.plants->plant(slot);
    if (plant && plant->upgradeEntity == entity) return plant;
  }
  return nullptr;
}

TEST_F(ShopLayoutTest, AWonBattleThenAPlantUpgradeInTheShopIsInTheNextBattle) {
  // Starting at level 0 fixes which price applies. PlantPrice is asked with the level the plant
  // has now: 0 for the step to level 1, and 1 further down for the step to level 2.
  Upgrade::SetValue(UPGRADE_ENTITY::PEAS, 0);
  GameLogic* logic = OpenBattle(test, 0, QUIET_LEVEL);
  ASSERT_NE(logic, nullptr);
  CloseHint(*logic->gameMenu);  // the level's opening hint holds the battle
  GameLogic::GameOver(true);
  ASSERT_TRUE(GameLogic::isEnd());
  ASSERT_FALSE(GameLogic::isLose());
  const int price = CONST::PlantPrice(static_cast<int>(UPGRADE_ENTITY::PEAS), 0);
  // The won battle may already have paid something, so only the gap is filled: with a price of 500
  // and 120 in the wallet, 380 would be added. The balance noted next is what the purchase is
  // checked against.
  if (Upgrade::GetCoins() < price) Upgrade::AddCoins(price - Upgrade::GetCoins());
  const int coins = Upgrade::GetCoins();

  // Back in the menu scene the shop opens on the plants, which the coins can now pay.
  MainMenu* main = OpenMenus();
  Tap(main->transform()->Find("Shop"));
  auto* shop = MenuController::GetMenu<ShopMenu>();
  ASSERT_TRUE(Shown(shop->tabObjects[ShopMenu::PLANTS].list[0]));
  // The row of the peas in the plants tab; BuyPlant at the end of the test takes the same index.
  constexpr int PEAS_SLOT = 3;
  Tap(shop->shopPlantsTab->slots[PEAS_SLOT]->transform()->Find("Buy"));
  EXPECT_EQ(Upgrade::GetValue(UPGRADE_ENTITY::PEAS), 1);
  EXPECT_EQ(Upgrade::GetCoins(), coins - price);
  ASSERT_TRUE(Shown(shop->successMenu));
  EXPECT_EQ(shop->successMenu->caption->text(),
            ShopDesc::Get(SHOP_ITEM::PEAS_1).Line(LANGUAGE::CHINESE_2, 0));
  test.StepSeconds(0.3f);  // the box has scaled in
  Tap(shop->successMenu->transform()->Find("Box/Ok"));
  EXPECT_FALSE(Shown(shop->successMenu));
  EXPECT_TRUE(Shown(shop));

  // The next battle's peas play at their new level.
  GameLogic* next = OpenBattle(test, 1, QUIET_LEVEL);
  ASSERT_NE(next, nullptr);
  test.StepSeconds(3);  // the plants drop into their slots
  const BasePlant* peas = PlantOf(*next, UPGRADE_ENTITY::PEAS);
  ASSERT_NE(peas, nullptr);
  EXPECT_EQ(peas->upgradeValue(), 1);

  // A step bought while the level plays reaches the plant at once.
  Upgrade::AddCoins(CONST::PlantPrice(static_cast<int>(UPGRADE_ENTITY::PEAS), 1));
  // A bare ShopMenu object is enough, because BuyPlant is called directly and the battle scene
  // stays loaded. The peas pointer found above is still the plant in play, and it must report the
  // new level without another battle being opened.
  engine::GameObject::Create("shop")->AddComponent<ShopMenu>()->BuyPlant(PEAS_SLOT);
  EXPECT_EQ(peas->upgradeValue(), 2);
}

const engine::ui::RectTransform* RectOf(const engine::Transform* part) {
  return part ? part->gameObject()->GetComponent<engine::ui::RectTransform>() : nullptr;
}

// A spot of the shop's bare background: between its tab buttons and its pages.
engine::Vector2 BareSpotOf(const ShopMenu& shop) {
  engine::Vector3 tab[4];
  engine::Vector3 pages[4];
  RectOf(shop.transform()->Find("Tab2"))->GetWorldCorners(tab);
  RectOf(shop.transform()->Find("Pages"))->GetWorldCorners(pages);
  // Corner 0 is the lower left and corner 2 the upper right. A tab with its right edge at 200 and
  // pages that start at 240 give x = 220; a tab from y 300 to y 360 gives y = 330.
  return {(tab[2].x + pages[0].x) / 2, (tab[0].y + tab[2].y) / 2};
}

// The battle lies behind the shop that its pause or end-of-level screen opens: a press on the
// shop's background is the shop's and never reaches the plants.
TEST(ShopOverTheBattle, APressOnTheShopsBackgroundReachesNothingBehindIt) {
  constexpr int END_FRAMES = 10 * 60;  // longer than the end-of-level delay
  for (const bool fromPause : {true, false}) {
    SCOPED_TRACE(fromPause ? "from the pause screen" : "from the end-of-level screen");
    // Each pass builds its own app and battle, so the second, which has to win its battle, does
    // not start from the one paused in the first.
    TestApp test;
    GameLogic* logic = OpenBattle(test, 0, QUIET_LEVEL);
    ASSERT_NE(logic, nullptr);
    GameMenu& display = *logic->gameMenu;
    CloseHint(display);
    BaseMenu* opener = nullptr;
    ShopMenu* shop = nullptr;
    if (fromPause) {
      test.Tap(UiHarness::CenterOf(RectOf(display.transform()->Find("Pause"))));
      opener = display.pauseMenu.get();
      shop = display.pauseMenu->shopMenu.get();
    } else {
      GameLogic::GameOver(true);
      // Runs at most 600 frames and stops as soon as the end screen shows. If it never does, the
      // ASSERT on the opener below fails, so the test cannot hang here.
      for (int frame = 0; frame < END_FRAMES && !EndScreenShown(display); ++frame) test.StepFrames(1);
      opener = display.winLoseMenu.get();
      shop = display.winLoseMenu->shopMenu.get();
    }
    ASSERT_TRUE(opener->gameObject()->activeInHierarchy());
    test.Tap(UiHarness::CenterOf(RectOf(opener->transform()->Find("Box/Shop"))));
    ASSERT_TRUE(shop->gameObject()->activeInHierarchy());
    const PlantControl& plants = *logic->plants;
    const int active = plants.activePlant();
    // The board's touch surface, which hands the plant control its pointer's press, drag and release.
    auto* board = engine::FindObject("TouchCanvas/TouchSurface")->GetComponent<engine::ui::EventTrigger>();
    int reached = 0;
    const auto count = [&reached](engine::ui::PointerEventData&) { ++reached; };
    // All three events are counted, as a shop that held back the press but let the drag or the
    // release through would otherwise go unnoticed.
    board->onPointerDown.Subscribe(count);
    board->onDrag.Subscribe(count);
    board->onPointerUp.Subscribe(count);

    const engine::Vector2 spot = BareSpotOf(*shop);
    test.Press(spot);
    test.Drag(spot + engine::Vector2{150, 0}, 0, 8);
    test.Release();
    EXPECT_EQ(reached, 0) << "the touch reached the board";
    EXPECT_EQ(plants.activePlant(), active);
    EXPECT_EQ(plants.newActivePlant(), -1) << "no plant selected";
    EXPECT_TRUE(shop->gameObject()->activeInHierarchy());
  }
}

TEST_F(ShopLayoutTest, AnOfferRowOfTheSalesTabOpensThePopupThatTakesIt) {
  Upgrade::SetDoubleCoins(true);
  StoreOffers({RunningOffer("COINS;COINS,POT", 3)});
  MainMenu* main = OpenMenus();
  Tap(main->transform()->Find("Shop"));
  auto* shop = MenuController::GetMenu<ShopMenu>();
  Tap(shop->transform()->Find("Tab5"));
  ShopPowerupsSlot* row = shop->shopSalesTab->slots[ShopSalesTab::FIRST_OFFER];
  ASSERT_TRUE(Shown(row));
  Tap(row->transform()->Find("Buy"));
  auto* popup = MenuController::GetMenu<HotDealMenu>();
  ASSERT_TRUE(Shown(popup));
  EXPECT_EQ(popup->discountValue->text(), "-29%");
  test.StepSeconds(0.3f);
  Tap(popup->transform()->Find("Box/Buy"));
  EXPECT_EQ(Upgrade::GetCoins(), 28000);
  EXPECT_TRUE(Shown(popup->successMenu));
  EXPECT_FALSE(Shown(row)) << "the taken offer leaves the sales tab";
}

TEST_F(ShopLayoutTest, TheAchievementsScreenListsEveryAchievementAndTheBattlePopupAnnouncesThem) {
  MainMenu* main = OpenMenus();
  Tap(main->transform()->Find("Achievements"));
  auto* menu = MenuController::GetMenu<AchievementsMenu>();
  ASSERT_TRUE(Shown(menu));
  EXPECT_EQ(menu->achievementsTab->slots.size(), 32u);
  // The content's height follows the number of rows: 32 × 196 + 8 = 6280. Adding an achievement
  // changes both this figure and the count above.
  EXPECT_EQ(menu->achievementsTab->content->sizeDelta().y, 32 * 196 + 8);

  auto* window = AchievementsLayout::BuildNewWindow(
      engine::ui::RectTransform::Of(menu->transform()->parent()->gameObject()));
  // The list is replaced, not added to, so KING is the one achievement the window has to announce,
  // whatever was there before.
  Tovrek_Progress::newAchievements = {static_cast<int>(ACHIEVEMENT::KING)};
  window->Show(menu);
  EXPECT_TRUE(Shown(window));
  EXPECT_EQ(window->caption->text(), AchievementDesc::Get(ACHIEVEMENT::KING).Lines(LANGUAGE::CHINESE_2)[0]);
  EXPECT_EQ(window->achievement(), static_cast<int>(ACHIEVEMENT::KING));
}

}  // namespace
}  // namespace rootmire::test

namespace rootmire::test {
namespace {

TEST_F(ShopLayoutTest, AchievementPostsNeedAConnectionAndAreRefusedByThisBuildsSocialClient) {
  // The fake network starts without a connection, which the first tap on the post button relies
  // on.
  FakePlatform platform;
  Tovrek_Progress::UnlockAchievement(ACHIEVEMENT::TOMATO);
  MainMenu* main = OpenMenus();
  Tap(main->transform()->Find("Achievements"));
  auto* menu = MenuController::GetMenu<AchievementsMenu>();
  test.StepFrames(1);
  AchievementsSlot* row = menu->achievementsTab->slots[0];
  // Everything below taps this row, so the unlocked achievement must be in slot 0 or the checks
  // would concern another one.
  ASSERT_EQ(row->index, static_cast<int>(ACHIEVEMENT::TOMATO));
  Tap(row->transform()->Find("Foldout"));
  engine::GameObject* post = row->toDisable[AchievementsSlot::FACEBOOK];
  ASSERT_TRUE(post->activeInHierarchy());

  Tap(post->transform());
  ASSERT_TRUE(Shown(main->waitMenu)) << "the main menu's box tells there is no connection";
  EXPECT_EQ(main->waitMenu->description->text(), LocalizedTexts::GetValue(TEXT_ID::FB_NO_INTERNET_MASSAGE));
  test.StepSeconds(0.3f);
  // The box has to be closed here, so that finding it hidden after the next tap shows that no new
  // message came up.
  Tap(main->waitMenu->transform()->Find("Box/Ok"));

  platform.network->reachability = engine::platform::NetworkReachability::ReachableViaLocalAreaNetwork;
  Tap(post->transform());
  EXPECT_FALSE(Shown(main->waitMenu));
  EXPECT_TRUE(post->GetComponent<engine::ui::Button>()->interactable()) << "refused: the button stays";
  // A refused post must not be recorded, or the achievement would count as posted though nothing
  // was sent.
  EXPECT_FALSE(Tovrek_Progress::WasPostedFacebook(ACHIEVEMENT::TOMATO));
}

}  // namespace
}  // namespace rootmire::test
