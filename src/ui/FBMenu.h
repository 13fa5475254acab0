#pragma once

#include "framework/BaseMenu.h"
#include "services/RequestsServer.h"

namespace rootmire {

// The friends' scores screen. No social network is connected in this build, so no player or
// friend ever becomes known and the screen has nothing to show: its buttons and its listener of
// the login state do nothing, it adds nothing to the engine's start, enable and destroy steps,
// and no scene places it.
class FBMenu : public BaseMenu {
 public:
  FBMenu();

  void Connect() {}
  void Invite() {}
  void OnFBChangeState(RequestsServer::STATE /*state*/) {}
};

}  // namespace rootmire
