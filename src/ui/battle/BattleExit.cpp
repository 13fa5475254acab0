#include "ui/battle/BattleExit.h"

#include "battle/GameLogic.h"
#include "engine/Scene.h"
#include "framework/MenuController.h"

namespace rootmire {

namespace {

constexpr const char* MENU_SCENE = "interface";

}  // namespace

int BattleExit::MenuAfter(int levelLocationNumber) {
  return levelLocationNumber == GameLogic::INTRO_LEVEL_NUMBER ? MenuController::MAIN_MENU
                                                              : MenuController::MAP_MENU;
}

void BattleExit::ToMenus(int startMenu) {
  MenuController::startMenuIndex = startMenu;
  engine::SceneManager::LoadSceneAsync(MENU_SCENE);
}

}  // namespace rootmire
