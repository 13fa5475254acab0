/*
 * Registers the handlers for "Connect" and "Invite" when the screen is constructed.
 */
#include "ui/FBMenu.h"

namespace rootmire {

FBMenu::FBMenu() {
  Bind("Connect", &FBMenu::Connect);
  Bind("Invite", &FBMenu::Invite);
}

}  // namespace rootmire
