#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "engine/GameObject.h"
#include "engine/platform/Network.h"
#include "support/TestApp.h"
#include "ui/start/MainMenu.h"

namespace rootmire::test {
namespace {

using engine::platform::WebRequest;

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
