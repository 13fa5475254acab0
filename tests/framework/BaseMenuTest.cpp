/*
 * Checks which menus stay shown and which hold the two static slots, one for the active screen and
 * one for the active popup, as menus open, close and answer the back key. The fixture makes two
 * screens and two popups; a case opens some of them, acts, and compares visibility with the slots,
 * since a menu can be visible without holding one. The last two tests cover the static screen
 * measurement that BaseMenu makes once per run, and use their own application instead of the
 * fixture.
 */
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "data/CONST.h"
#include "engine/Application.h"
#include "engine/Transform.h"
#include "engine/platform/VideoAds.h"
#include "framework/BaseMenu.h"
#include "support/FakePlatform.h"
#include "support/MenuFixture.h"

namespace rootmire::test {
namespace {

// A menu that remembers how often the back rule reached it.
class CountingMenu : public BaseMenu {
 public:
  // Counts calls even when the base rule then does nothing, which tells a press that was ignored
  // from one that never arrived.
  int backCalls = 0;
  void ClickBackButton() override {
    ++backCalls;
    BaseMenu::ClickBackButton();
  }
};

class BaseMenuTest : public MenuTest {
 protected:
  // A shown screen with a popup over it, as the slots hold them before each case.
  void ShowScreenAndPopup() {
    screen->Open();
    shownPopup->OpenWithBack(screen);
  }

  CountingMenu* screen = Menu<CountingMenu>("screen", false);
  CountingMenu* shownPopup = Menu<CountingMenu>("shownPopup", true);
  CountingMenu* newScreen = Menu<CountingMenu>("newScreen", false);
  CountingMenu* newPopup = Menu<CountingMenu>("newPopup", true);
};

// A menu replaces the shown one of its own kind. A popup leaves the screen below it in place,
// while a screen opened plainly also closes the popup; opened with a back target, it lets the
// popup stay.
TEST_F(BaseMenuTest, OpeningUsesOneSlotPerKind) {
  struct Case {
    std::string name;
    bool withBack;
    bool popup;
    bool screenShown, popupShown;  // what stays of the menus shown before
  };
  const std::vector<Case> cases{
      {"Open screen", false, false, false, false},
      {"Open popup", false, true, true, false},
      {"OpenWithBack screen", true, false, false, true},
      {"OpenWithBack popup", true, true, true, false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    ShowScreenAndPopup();
    CountingMenu* opened = c.popup ? newPopup : newScreen;
    if (c.withBack) {
      opened->OpenWithBack(screen);
    } else {
      opened->Open();
    }
    EXPECT_TRUE(Shown(opened));
    // The new menu must hold the slot of its kind, besides being visible.
    EXPECT_EQ(c.popup ? BaseMenu::activePopupMenu() : BaseMenu::activeMenu(), opened);
    EXPECT_EQ(Shown(screen), c.screenShown);
    EXPECT_EQ(Shown(shownPopup), c.popupShown);
    EXPECT_EQ(BaseMenu::activeMenu() == screen, c.screenShown);
    // Empties both slots, so that the next case starts from the same state.
    BaseMenu::CloseOpened();
    EXPECT_EQ(BaseMenu::activeMenu(), nullptr);
    EXPECT_EQ(BaseMenu::activePopupMenu(), nullptr);
  }
}

// The back target is still shown under the popup, so going back only closes the popup and leaves
// the screen in its slot.
TEST_F(BaseMenuTest, APopupOpenedWithBackReturnsToTheScreenWithoutHidingIt) {
  screen->Open();
  newPopup->OpenWithBack(screen);
  EXPECT_TRUE(Shown(screen));
  newPopup->ClickBackButton();
  EXPECT_FALSE(Shown(newPopup));
  EXPECT_TRUE(Shown(screen));
  EXPECT_EQ(BaseMenu::activeMenu(), screen);
  EXPECT_EQ(BaseMenu::activePopupMenu(), nullptr);
}

TEST_F(BaseMenuTest, TheBackKeyActsOnThePopupAloneInEitherTickOrder) {
  // The menus tick in creation order: the screen first here, the popup first in the second pair.
  CountingMenu* laterScreen = Menu<CountingMenu>("laterScreen", false);
  // Serves as the screens' own back target: if one press closed the popup and also reached the
  // screen, this menu would appear.
  CountingMenu* sceneBack = Menu<CountingMenu>("sceneBack", false);
  for (auto [front, under] : {std::pair{newPopup, screen}, std::pair{shownPopup, laterScreen}}) {
    SCOPED_TRACE(front->gameObject()->name);
    under->backMenu = sceneBack;
    under->Open();
    front->OpenWithBack(under);
    PressBack();
    EXPECT_FALSE(Shown(front));
    EXPECT_TRUE(Shown(under));
    EXPECT_FALSE(Shown(sceneBack));
    EXPECT_EQ(BaseMenu::activeMenu(), under);
    // One more press reaches the screen, now the front menu.
    PressBack();
    EXPECT_FALSE(Shown(under));
    EXPECT_TRUE(Shown(sceneBack));
    // The second press left sceneBack in the screen slot, so it is closed before the next pair.
    BaseMenu::CloseOpened();
  }
}

TEST_F(BaseMenuTest, APlayingVideoKeepsTheBackKeyFromTheMenus) {
  auto fake = std::make_unique<FakeVideoAds>();
  // The reference is taken before Install receives ownership of the fake, so the test can still
  // start and end the video.
  FakeVideoAds& ads = *fake;
  engine::platform::VideoAds::Install(std::move(fake));
  ShowScreenAndPopup();
  ads.Show("rxVideo", {});
  PressBack();
  EXPECT_TRUE(Shown(shownPopup));
  // The press must not reach the back method at all while the video plays.
  EXPECT_EQ(shownPopup->backCalls, 0);
  ads.End(engine::platform::SHOW_RESULT::FINISHED);
  PressBack();
  EXPECT_FALSE(Shown(shownPopup));
}

// Being visible is not enough to answer: the call on newScreen changes nothing, while the screen
// in the slot closes. With no back target it leaves that slot empty.
TEST_F(BaseMenuTest, WithNoPopupOnlyTheActiveScreenAnswersTheBackRule) {
  screen->Open();
  newScreen->gameObject()->SetActive(true);  // shown, but holding no slot
  newScreen->ClickBackButton();
  EXPECT_TRUE(Shown(newScreen));
  EXPECT_TRUE(Shown(screen));
  screen->ClickBackButton();
  EXPECT_FALSE(Shown(screen));
  EXPECT_EQ(BaseMenu::activeMenu(), nullptr);
}

// The target passed to OpenWithBack wins over backMenu for one return. The plain Open that follows
// falls back to the menu set in the scene.
TEST_F(BaseMenuTest, TheRunTimeBackTargetIsUsedOnce) {
  CountingMenu* sceneBack = Menu<CountingMenu>("sceneBack", false);
  newPopup->backMenu = sceneBack;
  screen->Open();
  newPopup->OpenWithBack(screen);
  newPopup->ClickBackButton();
  EXPECT_TRUE(Shown(screen));
  EXPECT_FALSE(Shown(sceneBack));
  newPopup->Open();
  newPopup->ClickBackButton();
  EXPECT_TRUE(Shown(sceneBack));
}

TEST_F(BaseMenuTest, APopupScalesInOverAQuarterSecondWithAnOvershoot) {
  engine::Transform* part = engine::GameObject::Create("part", newPopup->transform())->transform();
  newPopup->popupScale.emplace_back(part);
  newPopup->Open();
  EXPECT_FLOAT_EQ(part->localScale().x, 0);
  // At 0.19 of 0.25 seconds the part is already larger than its full size; the next 0.06 seconds
  // complete the time and settle it at exactly 1.
  test.app().Step(0.19f);
  EXPECT_NEAR(part->localScale().x, 1.0987f, 1e-3f);
  test.app().Step(0.06f);
  EXPECT_FLOAT_EQ(part->localScale().x, 1);
  EXPECT_FLOAT_EQ(part->localScale().y, 1);

  // A screen does not animate: its part goes from 0.5 to full size as soon as it opens.
  engine::Transform* screenPart = engine::GameObject::Create("part", newScreen->transform())->transform();
  screenPart->SetLocalScale({0.5f, 0.5f, 0.5f});
  newScreen->popupScale.emplace_back(screenPart);
  newScreen->Open();
  EXPECT_FLOAT_EQ(screenPart->localScale().x, 1);
}

// Width and height may come in either order: 1920 x 1080 and 1080 x 1920 both give a short side of
// 1080, a ratio of 1.778 and a pixel size of 6.4 / 1080, about 0.0059.
TEST(BaseMenuInit, MeasuresTheScreenOncePerRun) {
  struct Case {
    int width, height;
    float ratio;
    engine::Vector2 cellSize;
  };
  const std::vector<Case> cases{
      {1920, 1080, 1920.0f / 1080, {0.948148f, 0.8f}},
      {1080, 1920, 1920.0f / 1080, {0.948148f, 0.8f}},
      {1024, 768, 1024.0f / 768, {0.666667f, 0.666667f}},
      {768, 1024, 1024.0f / 768, {0.666667f, 0.666667f}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(std::to_string(c.width) + "x" + std::to_string(c.height));
    // A new application for each case lets Init measure again.
    TestApp test;
    engine::Screen::width = c.width;
    engine::Screen::height = c.height;
    BaseMenu::Init();
    const float shortSide = static_cast<float>(std::min(c.width, c.height));
    EXPECT_FLOAT_EQ(BaseMenu::pixelSize(), 6.4f / shortSide);
    EXPECT_FLOAT_EQ(BaseMenu::ratio(), c.ratio);
    EXPECT_FLOAT_EQ(BaseMenu::dimentions().y, shortSide);
    EXPECT_NEAR(CONST::CELL_SIZE.x, c.cellSize.x, 1e-5f);
    EXPECT_NEAR(CONST::CELL_SIZE.y, c.cellSize.y, 1e-5f);
    EXPECT_EQ(test.log().Count("Init progress"), 1);

    // Measuring again would give 6.4 / 600, about 0.0107; the old values and the single log line
    // show that the second call does nothing.
    engine::Screen::width = 800;
    engine::Screen::height = 600;
    BaseMenu::Init();
    EXPECT_FLOAT_EQ(BaseMenu::pixelSize(), 6.4f / shortSide);
    EXPECT_NEAR(CONST::CELL_SIZE.x, c.cellSize.x, 1e-5f);
    EXPECT_EQ(test.log().Count("Init progress"), 1);
  }
}

// A width of zero leaves the measurement undone instead of storing it, so a later Init with a real
// width still takes effect.
TEST(BaseMenuInit, AScreenWithoutAreaIsMeasuredLater) {
  TestApp test;
  engine::Screen::width = 0;
  BaseMenu::Init();
  EXPECT_FALSE(BaseMenu::inited());
  engine::Screen::width = 1280;
  BaseMenu::Init();
  EXPECT_TRUE(BaseMenu::inited());
  EXPECT_FLOAT_EQ(BaseMenu::pixelSize(), 6.4f / 720);
}

}  // namespace
}  // namespace rootmire::test
