#pragma once

#include "framework/BaseMenu.h"

namespace rootmire {

// The exit confirmation screen; its confirm button ends the application.
class ExitMenu : public BaseMenu {
 public:
  ExitMenu();

  void Quit();
};

}  // namespace rootmire
