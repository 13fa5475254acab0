/*
 * Checks how the menu controller collects the menus below its object, shows the start menu and
 * serves the static lookups and the click sound. Build sets up the hierarchy in the order the
 * controller depends on, because it registers its children when it is added. Its start index is
 * static and outlives a controller, so a case can set it before Build and see it used up
 * afterwards. A separate table test covers the once-a-day gate, which compares a stored date with
 * the local clock.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/Application.h"
#include "engine/Audio.h"
#include "engine/Clock.h"
#include "engine/Prefs.h"
#include "framework/MenuController.h"
#include "support/MenuFixture.h"
#include "ui/ExitMenu.h"
#include "ui/WaitMenu.h"

namespace rootmire::test {
namespace {

class MenuControllerTest : public MenuTest {
 protected:
  // A controller over a main screen, a box and a third screen, registered as the menu scene
  // does: the menus first, the controller last.
  MenuController* Build() {
    engine::GameObject* root = engine::GameObject::Create("Menus");
    menus = {Menu("main", false, root->transform()), Menu<WaitMenu>("box", true, root->transform()),
             Menu<ExitMenu>("exit", false, root->transform())};
    // All menus start visible, so the cases show that the controller hides those it does not start
    // with.
    for (BaseMenu* menu : menus) menu->gameObject()->SetActive(true);
    // A child without a menu component must be skipped: the list holds three entries, not four.
    engine::GameObject::Create("not a menu", root->transform());
    auto* click = root->AddComponent<engine::AudioSource>();
    click->clip = std::make_shared<engine::AudioClip>();
    click->clip->name = "click";
    return root->AddComponent<MenuController>();
  }

  std::vector<BaseMenu*> menus;
};

// The requested index is reset to -1 once used, so the second controller shows the first menu
// instead of the third.
TEST_F(MenuControllerTest, RegistersTheChildMenusAndShowsTheStartMenuOnce) {
  MenuController::startMenuIndex = 2;
  MenuController* controller = Build();
  ASSERT_EQ(MenuController::list().size(), 3u);
  EXPECT_FALSE(Shown(menus[0]));
  EXPECT_FALSE(Shown(menus[1]));
  EXPECT_TRUE(Shown(menus[2]));
  EXPECT_EQ(BaseMenu::activeMenu(), menus[2]);
  EXPECT_EQ(MenuController::startMenuIndex, -1);
  EXPECT_EQ(engine::Application::targetFrameRate, 60);

  engine::DestroyImmediate(controller->gameObject());
  Build();
  EXPECT_TRUE(Shown(menus[0]));
  EXPECT_FALSE(Shown(menus[2]));
}

TEST_F(MenuControllerTest, FindsMenusByTypeAndChecksTheIndex) {
  Build();
  EXPECT_EQ(MenuController::GetMenu<WaitMenu>(), menus[1]);
  EXPECT_EQ(MenuController::GetMenu<ExitMenu>(2), menus[2]);
  EXPECT_EQ(test.log().Count(engine::LogLevel::ERROR, "MenuController"), 0);
  // Index 1 exists but holds a WaitMenu, while 3 and -1 lie outside the list. Each gives null and
  // logs one error.
  for (int index : {1, 3, -1}) {
    SCOPED_TRACE(index);
    EXPECT_EQ(MenuController::GetMenu<ExitMenu>(index), nullptr);
  }
  EXPECT_EQ(test.log().Count(engine::LogLevel::ERROR, "MenuController: no menu"), 3);
}

TEST_F(MenuControllerTest, ClicksWhileAControllerLives) {
  MenuController* controller = Build();
  MenuController::Click();
  EXPECT_EQ(test.audio().plays.size(), 1u);
  // Click is static and can be called with no controller alive; it then plays nothing.
  engine::DestroyImmediate(controller->gameObject());
  MenuController::Click();
  EXPECT_EQ(test.audio().plays.size(), 1u);
}

TEST_F(MenuControllerTest, TheExitScreenEndsTheApplication) {
  Build();
  // The handler is reached by its name, so the string must match the one the menu registers.
  MenuController::GetMenu<ExitMenu>()->SendMessage("Quit");
  EXPECT_TRUE(test.app().quitRequested());
}

// The gate opens when the stored day lies before today, or is absent or unreadable. A date in the
// future keeps it closed.
TEST(MenuControllerGate, OpensOncePerLocalCalendarDay) {
  struct Case {
    std::string name;
    std::string stored;  // "" absent
    engine::DateTime now;
    bool open;
  };
  const auto at = [](int y, int mo, int d, int h) { return engine::DateTime::FromDate(y, mo, d, h, 0, 0); };
  const std::vector<Case> cases{
      {"absent", "", at(2026, 3, 14, 9), true},
      {"same day", at(2026, 3, 14, 1).ToString(), at(2026, 3, 14, 23), false},
      {"next day", at(2026, 3, 14, 23).ToString(), at(2026, 3, 15, 0), true},
      {"next month, earlier day", at(2026, 2, 28, 9).ToString(), at(2026, 3, 1, 9), true},
      {"year rollover", at(2026, 12, 31, 23).ToString(), at(2027, 1, 1, 0), true},
      {"future date", at(2026, 3, 20, 9).ToString(), at(2026, 3, 14, 9), false},
      {"unreadable", "3/14/2026 9:30:00 AM", at(2026, 3, 14, 9), true},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    // The clock gets c.now less 120 minutes as UTC, with an offset of 120. Midnight on 15 March is
    // thus still 22:00 on 14 March in UTC, and the "next day" case would stay closed if the gate
    // read UTC.
    TestApp test;
    // The gate reads the local day: two hours ahead of UTC here.
    engine::Clock::SetFixed(c.now.AddMinutes(-120), 120);
    if (!c.stored.empty()) engine::Prefs::SetString(MenuController::Save_GetOnLineTime_Key, c.stored);
    EXPECT_EQ(MenuController::OnLineTomorrow(), c.open);
    const std::string stored = engine::Prefs::GetString(MenuController::Save_GetOnLineTime_Key);
    // Only an opening writes the current time; a refusal leaves the stored text as it was.
    EXPECT_EQ(stored, c.open ? c.now.ToString() : c.stored);
    // A second call on the same day is refused, as the first has stored today or has found a date
    // that already closes the gate.
    EXPECT_FALSE(MenuController::OnLineTomorrow());
  }
}

}  // namespace
}  // namespace rootmire::test
