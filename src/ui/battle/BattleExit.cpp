/*
 * Picks the menu that follows a battle and hands it over through MenuController's static index,
 * which is written before the asynchronous load starts so the new scene finds it set.
 */
#include "ui/battle/BattleExit.h"

#include "battle/GameLogic.h"
#include "battle/GameScenes.h"
#include "engine/Scene.h"
#include "framework/MenuController.h"

namespace rootmire {

int BattleExit::MenuAfter(int levelLocationNumber) {
  return levelLocationNumber == GameLogic::INTRO_LEVEL_NUMBER ? MenuController::MAIN_MENU
                                                              : MenuController::MAP_MENU;
}

void BattleExit::ToMenus(int startMenu) {
  MenuController::startMenuIndex = startMenu;
  engine::SceneManager::LoadSceneAsync(GameScenes::INTERFACE);
}

}  // namespace rootmire
