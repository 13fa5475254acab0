#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "assets/StartScenes.h"
#include "data/LocalizedTexts.h"
#include "engine/GameObject.h"
#include "engine/Prefs.h"
#include "engine/Render.h"
#include "engine/Transform.h"
#include "engine/uikit/RawImage.h"
#include "engine/uikit/RectTransform.h"
#include "engine/uikit/Text.h"
#include "framework/MenuController.h"
#include "services/RequestsServer.h"
#include "support/FakePlatform.h"
#include "support/TestApp.h"
#include "support/UiHarness.h"
#include "ui/FBMenu.h"
#include "ui/FBMenuSlot.h"
#include "ui/map/BriefingMenu.h"

namespace rootmire::test {
namespace {

using STATE = RequestsServer::STATE;
using engine::platform::NetworkReachability;

constexpr float SCALE_IN = 0.3f;

// The friends' table over the briefing of mission 5 (location 0, level 4), in the menu scene.
class FBMenuTest : public ::testing::Test {
 protected:
  FBMenuTest() {
    StartScenes::Register();
    EXPECT_TRUE(test.LoadScene(StartScenes::INTERFACE));
    test.StepFrames(2);
    briefing = MenuController::GetMenu<BriefingMenu>();
    menu = MenuController::GetMenu<FBMenu>();
    briefing->Setup(4);
    briefing->Open();
    test.StepFrames(1);
  }

  // The briefing's friends button, then the popup's scale-in.
  void OpenFromTheBriefing() {
    Tap(briefing->transform()->Find("Board/Friends")->gameObject());
    test.StepSeconds(SCALE_IN);
  }
  void Tap(const engine::GameObject* object) {
    test.Tap(UiHarness::CenterOf(object->GetComponent<engine::ui::RectTransform>()));
  }
  bool Shown(const engine::GameObject* object) const { return object->activeInHierarchy(); }
  std::string Message() const { return menu->message->text(); }
  // A row as "place name score", "invite" for the invitation, "" when hidden.
  std::string Row(std::size_t i) const {
    const FBMenuSlot& slot = *menu->slots[i];
    if (!Shown(slot.gameObject())) return "";
    if (Shown(slot.inviteButton.get())) return "invite";
    return slot.position->text() + " " + slot.playerName->text() + " " + slot.score->text();
  }

  TestApp test;
  FakeNetwork& network = *test.platform().network;
  RequestsServer* social = RequestsServer::Instance();
  BriefingMenu* briefing = nullptr;
  FBMenu* menu = nullptr;
};

TEST_F(FBMenuTest, WithoutALoginItAsksToConnectAndSaysWhenThereIsNoInternet) {
  ASSERT_EQ(social->state(), STATE::CONNECTING);
  OpenFromTheBriefing();
  ASSERT_EQ(BaseMenu::activePopupMenu(), menu);
  EXPECT_EQ(BaseMenu::activeMenu(), briefing) << "over the briefing";
  EXPECT_EQ(Message(), LocalizedTexts::GetValue(TEXT_ID::FB_NO_INTERNET_MASSAGE));
  EXPECT_TRUE(Shown(menu->connectButton->gameObject()));
  EXPECT_FALSE(menu->connectButton->interactable()) << "while connecting, as the main menu's button";
  for (std::size_t i = 0; i < menu->slots.size(); ++i) EXPECT_EQ(Row(i), "") << i;

  menu->ClickBackButton();
  network.reachability = NetworkReachability::ReachableViaLocalAreaNetwork;
  OpenFromTheBriefing();
  EXPECT_EQ(Message(), LocalizedTexts::GetValue(TEXT_ID::FB_NO_PLACE));
}

TEST_F(FBMenuTest, TheConnectButtonLogsInOnlyWithInternet) {
  social->SetState(STATE::OFFLINE);
  OpenFromTheBriefing();
  ASSERT_TRUE(menu->connectButton->interactable());
  Tap(menu->connectButton->gameObject());
  EXPECT_EQ(social->state(), STATE::OFFLINE);
  EXPECT_EQ(Message(), LocalizedTexts::GetValue(TEXT_ID::FB_NO_INTERNET_MASSAGE));

  network.reachability = NetworkReachability::ReachableViaCarrierDataNetwork;
  Tap(menu->connectButton->gameObject());
  EXPECT_EQ(social->state(), STATE::CONNECTING);
  EXPECT_FALSE(menu->connectButton->interactable());
  EXPECT_EQ(Message(), LocalizedTexts::GetValue(TEXT_ID::FB_NO_PLACE));
}

TEST_F(FBMenuTest, LoggedInItAsksTheServerAndShowsTheFriendsScoresOfTheLevelWithAnInvitation) {
  engine::Prefs::SetInt("points_0_4", 500);
  const auto me = std::make_shared<engine::Texture>("me", 2, 2);
  social->url = "https://scores.example.org/friends";
  social->userDatas() = {{1, {"Me", std::nullopt, me}},
                         {2, {"Anna", std::nullopt, nullptr}},
                         {3, {"", std::nullopt, nullptr}},
                         {4, {"Bo", std::nullopt, nullptr}}};
  social->SetState(STATE::ONLINE);
  network.reachability = NetworkReachability::ReachableViaLocalAreaNetwork;
  network.replyError = "";
  network.replyText = R"({"friends": {"2": {"0-4": 900, "1-4": 5}, "3": {"00-04": 100}, "4": {"0-5": 70}}})";

  OpenFromTheBriefing();  // and the reply
  ASSERT_EQ(network.sent.size(), 1u);
  EXPECT_EQ(network.sent[0].fields[0].second, R"({"fbid":1,"friends":[2,3,4],"scores":{"00-04":500}})");
  EXPECT_FALSE(Shown(menu->connectButton->gameObject()));
  EXPECT_FALSE(Shown(menu->message->gameObject()));
  const std::vector<std::string> rows{Row(0), Row(1), Row(2), Row(3), Row(4)};
  EXPECT_EQ(rows, (std::vector<std::string>{"1 Anna 900", "2 Me 500",
                                            "3 " + LocalizedTexts::GetValue(TEXT_ID::FB_NO_NAME) + " 100",
                                            "invite", ""}));
  EXPECT_TRUE(Shown(menu->slots[1]->avatar->gameObject())) << "the player's picture";
  EXPECT_FALSE(Shown(menu->slots[0]->avatar->gameObject())) << "a friend without one keeps the frame's";

  Tap(menu->slots[3]->inviteButton.get());
  EXPECT_TRUE(test.log().Contains("RequestsServer: no social network to invite friends through"));
  social->Logout();
  EXPECT_TRUE(Shown(menu->connectButton->gameObject())) << "a logout shows the connect button again";
  EXPECT_EQ(Row(0), "");
}

}  // namespace
}  // namespace rootmire::test
