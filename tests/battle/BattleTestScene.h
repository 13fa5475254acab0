#pragma once

#include <memory>
#include <set>
#include <string>
#include <string_view>
#include <vector>

#include "assets/BattleScene.h"
#include "battle/Bonuses.h"
#include "battle/GameLogic.h"
#include "battle/GameMenu.h"
#include "battle/GameScenes.h"
#include "battle/Node.h"
#include "battle/Parachute.h"
#include "battle/TemplateRegistry.h"
#include "data/AllLevels.h"
#include "data/CONST.h"
#include "engine/GameObject.h"
#include "framework/BaseMenu.h"
#include "support/TestApp.h"
#include "ui/HintMenu.h"
#include "ui/battle/WinLoseMenu.h"

namespace rootmire::test {

// Play has begun: the level plays, or its opening hint holds it until the hint is closed.
inline bool PlayBegan(const GameLogic& logic) {
  return logic.phase() == GAME_PHASE::PLAY || logic.phase() == GAME_PHASE::PAUSE;
}

// Steps frames until the level's plants have dropped into their slots and play begins (three
// plants land in 1.5 s); false when it does not begin.
inline bool StepUntilPlay(TestApp& app, const GameLogic& logic) {
  constexpr int MAX_DROP_FRAMES = 2 * 60;
  for (int frame = 0; frame < MAX_DROP_FRAMES && !PlayBegan(logic); ++frame) app.StepFrames(1);
  return PlayBegan(logic);
}

// The tutorial picture the display shows, or -1 while its hint box is closed.
inline int ShownHint(const GameMenu& display) {
  const HintMenu* hints = display.hintMenu.get();
  if (!hints || !hints->gameObject()->activeSelf()) return -1;
  for (std::size_t i = 0; i < hints->hintList.size(); ++i) {
    if (hints->hintList[i] && hints->hintList[i]->activeSelf()) return static_cast<int>(i);
  }
  return -1;
}

// Closes the hint box as its close button does; answers the picture it showed, -1 for none.
inline int CloseHint(GameMenu& display) {
  const int shown = ShownHint(display);
  if (shown >= 0) display.hintMenu->ClickBackButton();
  return shown;
}

// Opens the battle of level number n with the game's own level text, as the briefing opens it
// (the location's backdrop, then the battle on top), and runs the frames until play begins once
// the plants have landed and the player has closed the level's opening hint, whose picture goes
// to openingHint when it is given (-1 for none); false when it does not.
inline bool OpenGameBattle(TestApp& app, int n, int* openingHint = nullptr) {
  constexpr int LOAD_FRAMES = 10;  // the backdrop, then the battle on top of it
  BattleScene::Register();
  if (!BattleScene::Open(n)) return false;
  for (int frame = 0; frame < LOAD_FRAMES && !GameLogic::instance(); ++frame) app.StepFrames(1);
  GameLogic* logic = GameLogic::instance();
  if (!logic || !StepUntilPlay(app, *logic)) return false;
  const int shown = CloseHint(*logic->gameMenu);
  if (openingHint) *openingHint = shown;
  return logic->phase() == GAME_PHASE::PLAY;
}

// Whether every path a walker can take along the lane from start ends at goal: no node on the
// way leaves it without a next step.
inline bool EveryPathReaches(const std::shared_ptr<Node>& start, int lane, const Node* goal) {
  std::vector<const Node*> open{start.get()};
  std::set<const Node*> seen{start.get()};
  while (!open.empty()) {
    const Node* node = open.back();
    open.pop_back();
    if (node == goal) continue;
    const auto& next = node->shelfNodes[static_cast<std::size_t>(lane)];
    if (next.empty()) return false;
    for (const auto& n : next) {
      if (seen.insert(n.get()).second) open.push_back(n.get());
    }
  }
  return true;
}

// Loads the game's battle scene for level number n with the given level text in place of the
// game's own, and runs the frames up to play: the controller starts the level in the first and
// the plant control begins play once the level's plants have dropped into their slots, half a
// second each (only the first frame without untilPlay). The screen is measured as the first menu
// measures it. Answers the controller, or null when the scene did not load.
inline GameLogic* OpenBattle(TestApp& app, int n, std::string_view levelText, bool untilPlay = true) {
  BaseMenu::Init();
  GameLogic::SetLevelLocationNumber(GameLogic::LevelOf(n), GameLogic::LocationOf(n));
  BattleScene::Register();
  if (!app.LoadScene(GameScenes::BATTLE)) return nullptr;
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
  if (untilPlay && logic->phase() == GAME_PHASE::START_LEVEL) StepUntilPlay(app, *logic);
  return logic;
}

// A parachute of the dropper's template kind, sent as the dropper sends it; it places itself on
// its first frame, which has run when this returns.
inline Parachute* DropParachute(TestApp& app, int kind) {
  engine::GameObject* copy = engine::Instantiate(TemplateRegistry::aeroTemplates()[kind]->gameObject(),
                                                 Bonuses::instance()->transform());
  copy->SetActive(true);
  app.StepFrames(1);
  return copy->GetComponent<Parachute>();
}

// The end-of-level screen is open.
inline bool EndScreenShown(const GameMenu& display) {
  return display.winLoseMenu && display.winLoseMenu->gameObject()->activeSelf();
}

}  // namespace rootmire::test
