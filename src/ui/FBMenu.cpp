#include "ui/FBMenu.h"

#include <vector>

#include "battle/GameLogic.h"
#include "data/LocalizedTexts.h"
#include "engine/GameObject.h"
#include "engine/platform/Network.h"
#include "engine/uikit/Text.h"
#include "ui/FBMenuSlot.h"

namespace rootmire {

FBMenu::FBMenu() {
  Bind("Connect", &FBMenu::Connect);
  Bind("Invite", &FBMenu::Invite);
}

void FBMenu::Start() {
  if (RequestsServer* social = RequestsServer::Instance()) {
    _stateToken =
        social->onChangeState.Subscribe([this](RequestsServer::STATE state) { OnFBChangeState(state); });
  }
}

void FBMenu::OnDestroy() {
  // Only a menu that subscribed asks for the client, which it must not create on its way out.
  if (_stateToken == 0 || RequestsServer::applicationIsQuitting) return;
  if (RequestsServer* social = RequestsServer::Instance()) social->onChangeState.Unsubscribe(_stateToken);
}

void FBMenu::SetActive(bool value) {
  BaseMenu::SetActive(value);
  RequestsServer* social = value ? RequestsServer::Instance() : nullptr;
  if (!social) return;
  Show(social->state());
  const RequestsServer::UserDatas& users = social->userDatas();
  if (social->state() != RequestsServer::STATE::ONLINE || users.empty()) return;
  std::vector<RequestsServer::UserId> friends;
  for (std::size_t i = 1; i < users.size(); ++i) friends.push_back(users[i].first);
  social->GetScores(users.front().first, friends);
}

void FBMenu::OnFBChangeState(RequestsServer::STATE state) {
  if (gameObject()->activeSelf()) Show(state);
}

void FBMenu::Connect() {
  RequestsServer* social = RequestsServer::Instance();
  if (!social) return;
  if (social->state() != RequestsServer::STATE::OFFLINE || engine::platform::Network::IsReachable()) {
    social->Toggle();
  }
  Show(social->state());
}

void FBMenu::Invite() {
  if (RequestsServer* social = RequestsServer::Instance()) social->FacebookInviteFriends();
}

void FBMenu::Show(RequestsServer::STATE state) {
  RequestsServer* social = RequestsServer::Instance();
  const bool known = state == RequestsServer::STATE::ONLINE && social && !social->userDatas().empty();
  if (connectButton) {
    connectButton->gameObject()->SetActive(!known);
    connectButton->SetInteractable(state != RequestsServer::STATE::CONNECTING);
  }
  if (message) {
    message->gameObject()->SetActive(!known);
    message->SetText(LocalizedTexts::GetValue(
        engine::platform::Network::IsReachable() ? TEXT_ID::FB_NO_PLACE : TEXT_ID::FB_NO_INTERNET_MASSAGE));
  }
  const RequestsServer::TableOfScores table =
      known ? social->GetScores(GameLogic::locationNumber(), GameLogic::levelNumber())
            : RequestsServer::TableOfScores{};
  bool inviting = known;
  for (std::size_t i = 0; i < slots.size(); ++i) {
    if (!slots[i]) continue;
    slots[i]->Show(table[i], inviting && !table[i]);
    if (!table[i]) inviting = false;  // one invitation, in the first free row
  }
}

}  // namespace rootmire
