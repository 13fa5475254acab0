#include <gtest/gtest.h>

#include <vector>

#include "engine/GameObject.h"
#include "services/RequestsServer.h"
#include "support/FakePlatform.h"
#include "support/TestApp.h"
#include "ui/FBMenu.h"

namespace rootmire::test {
namespace {

using STATE = RequestsServer::STATE;
using engine::platform::NetworkReachability;

// Whatever the login state and the network, the friends' screen and its buttons change nothing:
// no login, no request, no state told, no object made.
TEST(FBMenu, ItsButtonsAndItsStateListenerChangeNothing) {
  TestApp test;
  RequestsServer* social = RequestsServer::Instance();
  std::vector<STATE> told;
  social->onChangeState.Subscribe([&told](STATE state) { told.push_back(state); });
  FakeNetwork& network = *test.platform().network;
  network.reachability = NetworkReachability::ReachableViaLocalAreaNetwork;
  auto* menu = engine::GameObject::Create("FBMenu")->AddComponent<FBMenu>();
  test.StepFrames(1);
  ASSERT_EQ(told, std::vector{STATE::CONNECTING});

  for (const STATE state : {STATE::OFFLINE, STATE::ONLINE, STATE::CONNECTING}) {
    social->SetState(state);
    told.clear();
    EXPECT_TRUE(menu->SendMessage("Connect"));
    EXPECT_TRUE(menu->SendMessage("Invite"));
    menu->OnFBChangeState(state);
    test.StepFrames(1);
    EXPECT_EQ(social->state(), state);
    EXPECT_TRUE(told.empty());
  }
  EXPECT_TRUE(network.sent.empty());
  EXPECT_EQ(menu->transform()->childCount(), 0);
}

}  // namespace
}  // namespace rootmire::test
