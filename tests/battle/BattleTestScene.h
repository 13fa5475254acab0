#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "assets/BattleScene.h"
#include "battle/GameLogic.h"
#include "data/AllLevels.h"
#include "data/CONST.h"
#include "support/TestApp.h"

namespace rootmire::test {

// Loads the game's battle scene for level number n with the given level text in place of the
// game's own, and runs the frames up to play: the controller starts the level in the first and
// the plant control, with no plants to drop, begins play in the same frame. Answers the
// controller, or null when the scene did not load.
inline GameLogic* OpenBattle(TestApp& app, int n, std::string_view levelText) {
  TestApp::MeasureBoard();
  GameLogic::SetLevelLocationNumber(GameLogic::LevelOf(n), GameLogic::LocationOf(n));
  BattleScene::Register();
  if (!app.LoadScene(BattleScene::NAME)) return nullptr;
  GameLogic* logic = GameLogic::instance();
  AllLevels& levels = *logic->allLevels;
  if (n < 0) {
    levels.introLevel = levelText;
  } else {
    std::vector<std::string>* lists[] = {&levels.location1, &levels.location2, &levels.location3,
                                         &levels.location4};
    std::vector<std::string>& list = *lists[GameLogic::LocationOf(n)];
    list.resize(CONST::LEVEL_COUNT);
    list[static_cast<std::size_t>(GameLogic::LevelOf(n))] = levelText;
  }
  app.StepFrames(1);
  return logic;
}

}  // namespace rootmire::test
