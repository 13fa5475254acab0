#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <type_traits>
#include <vector>

#include "engine/GameObject.h"
#include "engine/Object.h"
#include "engine/platform/Network.h"
#include "support/TestApp.h"
#include "ui/map/LevelSelectMenu.h"
#include "ui/shop/AchievementsMenu.h"
#include "ui/shop/ShopMenu.h"
#include "ui/start/MainMenu.h"

namespace rootmire::test {
namespace {

using engine::platform::WebRequest;

// The screens the main menu leads to, and the map's way back to it, are held as their own
// classes: a scene cannot wire another kind of screen in their places.
template <class Field, class Screen>
constexpr bool HOLDS = std::is_same_v<Field, engine::Ref<Screen>>;
static_assert(HOLDS<decltype(MainMenu::levelSelectMenu), LevelSelectMenu>);
static_assert(HOLDS<decltype(MainMenu::achievementsMenu), AchievementsMenu>);
static_assert(HOLDS<decltype(MainMenu::shopMenu), ShopMenu>);
static_assert(HOLDS<decltype(LevelSelectMenu::mainMenu), MainMenu>);

TEST(MainMenuTest, WaitForRequestHandsTheRequestOnOnceWhenItIsDone) {
  TestApp test;
  auto* menu = engine::GameObject::Create("MainMenu")->AddComponent<MainMenu>();
  auto request = std::make_shared<WebRequest>();
  request->url = "https://scores.invalid/";
  std::vector<std::string> handed;
  menu->StartRoutine(
      menu->WaitForRequest(request, [&handed](const WebRequest& done) { handed.push_back(done.url); }));
  test.StepFrames(3);
  EXPECT_TRUE(handed.empty());
  request->isDone = true;
  test.StepFrames(3);
  EXPECT_EQ(handed, std::vector<std::string>{"https://scores.invalid/"});
}

}  // namespace
}  // namespace rootmire::test
