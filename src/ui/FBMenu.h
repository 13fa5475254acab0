#pragma once

#include <array>

#include "engine/Event.h"
#include "engine/Object.h"
#include "framework/BaseMenu.h"
#include "framework/OnlyLeft.h"
#include "services/RequestsServer.h"

namespace engine::ui {
class Text;
}

namespace rootmire {

class FBMenuSlot;

// The friends' scores of the level being briefed, a popup over its briefing: the best four among
// the friends with the player's own row, from the score server, and an invitation in the first
// free row. Until a login has made the player known it shows a connect button instead, with the
// reason: no connection to the internet, or no login yet.
class FBMenu : public BaseMenu {
 public:
  FBMenu();

  // The table's rows, in order: as many as a level's table holds.
  std::array<engine::Ref<FBMenuSlot>, std::tuple_size_v<RequestsServer::TableOfScores>> slots;
  // The connect button and the line that says why it is there; both hidden once logged in.
  engine::Ref<ButtonOnlyLeft> connectButton;
  engine::Ref<engine::ui::Text> message;

  // The connect button: logs in as the main menu's social button does; without internet and
  // while logged out it only says so.
  void Connect();
  // The invite rows' button.
  void Invite();
  // Shows the table afresh for every change of the login and every score reply.
  void OnFBChangeState(RequestsServer::STATE state);
  // Showing the screen shows the briefed level's table and, once logged in, asks the server for
  // the friends' scores.
  void SetActive(bool value) override;

 protected:
  void Start() override;
  void OnDestroy() override;

 private:
  void Show(RequestsServer::STATE state);

  engine::Event<RequestsServer::STATE>::Token _stateToken = 0;
};

}  // namespace rootmire
