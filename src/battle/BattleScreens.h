#pragma once

#include <functional>
#include <memory>

#include "battle/HINT.h"
#include "engine/Given.h"

namespace rootmire {

class GameMenu;

// What the battle asks of the screens above it: the popups that its display opens (the display's
// fields, whose types the battle knows by name only) and what the map and the end-of-level screen
// keep of a level's result. The screens' implementation is given at start-up (Give); until then
// no popup opens and nothing is kept.
class BattleScreens : public engine::Given<BattleScreens> {
 public:
  // Called with the popup's answer when it closes.
  using Closed = std::function<void(bool)>;

  virtual ~BattleScreens() = default;

  // The popups, each opened over the display, which the back key returns to.
  virtual void ShowHint(GameMenu& /*display*/, HINT /*hint*/, Closed /*closed*/) {}
  virtual void ShowBuyPowerup(GameMenu& /*display*/, int /*powerup*/, Closed /*closed*/) {}
  virtual void ShowTempUpgrade(GameMenu& /*display*/, int /*index*/, int /*value*/, Closed /*closed*/) {}
  virtual void ShowNewAchievements(GameMenu& /*display*/) {}
  virtual void OpenPause(GameMenu& /*display*/) {}
  virtual void OpenAdditionalLife(GameMenu& /*display*/) {}
  virtual void OpenWinLose(GameMenu& /*display*/) {}
  virtual void SetupWinLose(GameMenu& /*display*/, int /*points*/, int /*coins*/, bool /*newHighScore*/) {}
  // Whether the map walks the player's figure on to the level a first win opened.
  virtual void SetMapMove(bool /*value*/) {}
  // The stored counts of wins and losses that the end-of-level screen's offers follow.
  virtual void CountWin() {}
  virtual void CountLoss() {}
};

}  // namespace rootmire
