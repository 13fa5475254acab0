#pragma once

#include "battle/BattleScreens.h"

namespace rootmire {

// The screens' side of what the battle asks of them: the battle display's popups opened over it,
// the map's walk after a first win, and the end-of-level screen's counts of wins and losses.
class BattlePopups final : public BattleScreens {
 public:
  void ShowHint(GameMenu& display, HINT hint, Closed closed) override;
  void ShowBuyPowerup(GameMenu& display, int powerup, Closed closed) override;
  void ShowTempUpgrade(GameMenu& display, int index, int value, Closed closed) override;
  void ShowNewAchievements(GameMenu& display) override;
  void OpenPause(GameMenu& display) override;
  void OpenAdditionalLife(GameMenu& display) override;
  void OpenWinLose(GameMenu& display) override;
  void SetupWinLose(GameMenu& display, int points, int coins, bool newHighScore) override;
  void SetMapMove(bool value) override;
  void CountWin() override;
  void CountLoss() override;
};

}  // namespace rootmire
