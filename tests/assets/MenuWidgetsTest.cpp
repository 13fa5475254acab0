/*
 * Builds the shared boxes on a bare interface root and checks what their Show calls leave visible,
 * then brings up whole scenes and probes their full-screen menus for gaps. The scene cases follow
 * one path: a known menu leads to the parent that holds its siblings, and the menus found under it
 * are opened one after another and hit-tested at fixed spots. They make their own application and
 * leave the fixture to the box cases.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "assets/MenuWidgets.h"
#include "assets/StartScenes.h"
#include "battle/BattleTestScene.h"
#include "battle/GameLogic.h"
#include "battle/GameMenu.h"
#include "battle/GameScenes.h"
#include "engine/GameObject.h"
#include "engine/Transform.h"
#include "engine/uikit/Image.h"
#include "engine/uikit/Sprite.h"
#include "engine/uikit/Text.h"
#include "framework/BaseMenu.h"
#include "framework/MenuController.h"
#include "support/TestApp.h"
#include "support/UiHarness.h"
#include "ui/HintMenu.h"
#include "ui/SuccessMenu.h"
#include "ui/TempUpgradeMenu.h"
#include "ui/WaitMenu.h"

namespace rootmire::test {
namespace {

class MenuWidgetsTest : public ::testing::Test {
 protected:
  // Null counts as not shown, and an object that is itself on but sits under a switched-off parent
  // does too.
  bool Shown(const engine::GameObject* object) const { return object && object->activeInHierarchy(); }

  TestApp test;
  // Declared after test because it is built from it: members are initialised in the order of
  // declaration.
  UiHarness ui{test};
};

TEST_F(MenuWidgetsTest, TheHintBoxShowsTheTutorialPictures) {
  HintMenu* box = MenuWidgets::MakeHintMenu(ui.root());
  box->Show(HINT::FROG, nullptr, nullptr);
  // Asserted rather than expected, since the lines below index the list; a wrong size ends the
  // case here.
  ASSERT_EQ(box->hintList.size(), static_cast<std::size_t>(HINT_COUNT));
  EXPECT_TRUE(Shown(box->hintList[7]));
  EXPECT_EQ(box->hintList[7]->GetComponent<engine::ui::Image>()->sprite()->name, "hint_frog");
  // Hint 9 has no picture in the atlas and keeps the box's own.
  EXPECT_NE(box->hintList[9]->GetComponent<engine::ui::Image>()->sprite(), nullptr);
  // The two buttons are checked as a pair, so a box showing both or neither fails.
  EXPECT_TRUE(Shown(box->noButton[0]));
  EXPECT_FALSE(Shown(box->okButton->gameObject()));
  box->ClickBackButton();
  EXPECT_FALSE(Shown(box->gameObject()));
}

TEST_F(MenuWidgetsTest, TheSharedBoxesHaveEveryPartTheirShowsSet) {
  WaitMenu* wait = MenuWidgets::MakeWaitMenu(ui.root());
  wait->Show("Caption", "Text", true, false, false, nullptr, nullptr);
  EXPECT_EQ(wait->caption->text(), "Caption");
  EXPECT_TRUE(Shown(wait->camoline->gameObject()));
  EXPECT_EQ(wait->popupScale.size(), 1u);

  SuccessMenu* success = MenuWidgets::MakeSuccessMenu(ui.root());
  success->Show("", "", nullptr, SuccessMenu::SUCCESS_TYPE::MEDALS, 0, nullptr);
  EXPECT_TRUE(Shown(success->coinsIcon->gameObject()));
  // The coins icon doubles as the medal icon: with type MEDALS and index 0 it must hold the first
  // medal sprite.
  EXPECT_EQ(success->coinsIcon->sprite(), success->medalsSprites[0]);

  TempUpgradeMenu* trial = MenuWidgets::MakeTempUpgradeMenu(ui.root());
  trial->Show(0, 1, "9500", nullptr, nullptr);
  EXPECT_EQ(trial->description->text(), "9500");
  EXPECT_TRUE(Shown(trial->noButton[0]));
}

// The screen's corners, the middles of its edges and its centre, a few pixels in.
std::vector<engine::Vector2> Spots() {
  constexpr float IN = 4;
  constexpr auto W = static_cast<float>(TestApp::SCREEN_WIDTH);
  constexpr auto H = static_cast<float>(TestApp::SCREEN_HEIGHT);
  std::vector<engine::Vector2> spots;
  // Three columns by three rows give nine spots, column by column: (4, 4), (4, H / 2), (4, H - 4),
  // then the same heights at W / 2 and at W - 4.
  for (const float x : {IN, W / 2, W - IN}) {
    for (const float y : {IN, H / 2, H - IN}) spots.push_back({x, y});
  }
  return spots;
}

// Opens each full-screen menu of the scene in turn: every spot of the screen is the menu's (its
// background or a part), so that no press reaches what lies behind it.
void ExpectEveryScreenTakesEveryPress(TestApp& test, const engine::GameObject& menus,
                                      const BaseMenu* overlay) {
  for (BaseMenu* menu : menus.GetComponentsInChildren<BaseMenu>(true)) {
    // Popups are not held to covering the screen. The overlay is skipped by identity, so passing
    // nullptr skips no full-screen menu.
    if (menu->popup || menu == overlay) continue;
    SCOPED_TRACE(menu->gameObject()->name);
    menu->Open();
    test.StepFrames(1);
    for (const engine::Vector2 spot : Spots()) {
      // Null means nothing takes a press there, which fails just as an object of another menu
      // does.
      const engine::GameObject* top = UiHarness::TopAt(spot);
      EXPECT_TRUE(top && top->transform()->IsChildOf(menu->transform()))
          << "(" << spot.x << ", " << spot.y << "): " << (top ? top->name : std::string("nothing"));
    }
  }
}

TEST(FullScreenMenus, EveryScreenOfTheMenuSceneTakesEveryPressOnIt) {
  TestApp test;
  StartScenes::Register();
  ASSERT_TRUE(test.LoadScene(GameScenes::INTERFACE));
  test.StepFrames(2);
  // Guards the index on the next line, which uses the first menu only to reach the parent of them
  // all.
  ASSERT_FALSE(MenuController::list().empty());
  ExpectEveryScreenTakesEveryPress(test, *MenuController::list()[0]->transform()->parent()->gameObject(),
                                   nullptr);
}

// The battle display alone lets a press on its bare parts through to the board's touch surface.
TEST(FullScreenMenus, EveryScreenOfTheBattleButItsDisplayTakesEveryPressOnIt) {
  constexpr const char* QUIET_LEVEL =
      "PLANTS\nPEAS\nSHELF_POSITIONS\n4 4 6\nENEMY_APPEARANCE\nWAVE 1000\nWAVE 0";
  TestApp test;
  GameLogic* logic = OpenBattle(test, 0, QUIET_LEVEL);
  ASSERT_NE(logic, nullptr);
  GameMenu* display = logic->gameMenu.get();
  // Closed before the probe below, which must find the board at the screen's centre and not a box
  // lying over it.
  CloseHint(*display);
  // Probed before any other menu is opened: only then does the centre show what the display itself
  // lets through.
  const engine::GameObject* board = UiHarness::TopAt(
      {static_cast<float>(TestApp::SCREEN_WIDTH) / 2, static_cast<float>(TestApp::SCREEN_HEIGHT) / 2});
  ASSERT_NE(board, nullptr);
  EXPECT_EQ(board->name, "TouchSurface");
  ExpectEveryScreenTakesEveryPress(test, *display->transform()->parent()->gameObject(), display);
}

}  // namespace
}  // namespace rootmire::test
