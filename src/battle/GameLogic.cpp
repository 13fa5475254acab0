#include "battle/GameLogic.h"

#include "data/Upgrade.h"

namespace rootmire {

namespace {
// Numbers below this are the introductory level.
constexpr int FIRST_INTRO_NUMBER = -29;
}  // namespace

void GameLogic::Awake() {
  _this = this;
}

void GameLogic::OnDestroy() {
  if (_this == this) _this = nullptr;
  Upgrade::tempUpgrade = UPGRADE_ENTITY::ALL;
  // The introductory level started from the main menu (-31) becomes -1 once its battle is gone.
  if (_levelLocationNumber < FIRST_INTRO_NUMBER) _levelLocationNumber %= 30;
}

}  // namespace rootmire
