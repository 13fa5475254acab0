/*
 * Forwards the battle's requests to the popups that hang on its display, and writes the static
 * state of two other screens: the map's walk flag and the win and loss counts. The popups are
 * dereferenced unchecked, so the display has to test them first. A Closed callback is moved on to
 * the popup, which from then on owns the answer.
 */
#include "ui/battle/BattlePopups.h"

#include <utility>

#include "battle/GameMenu.h"
#include "engine/Math.h"
#include "ui/HintMenu.h"
#include "ui/TempUpgradeMenu.h"
#include "ui/battle/AdditionalLifeMenu.h"
#include "ui/battle/BuyPowerupMenu.h"
#include "ui/battle/PauseMenu.h"
#include "ui/battle/WinLoseMenu.h"
#include "ui/map/LevelSelectMenu.h"
#include "ui/shop/AchievementsNewWindow.h"

namespace rootmire {

// The display checks that a popup is set before it asks for it.

void BattlePopups::ShowHint(GameMenu& display, HINT hint, Closed closed) {
  display.hintMenu->Show(hint, &display, std::move(closed));
}

void BattlePopups::ShowBuyPowerup(GameMenu& display, int powerup, Closed closed) {
  display.buyPowerupMenu->Show(powerup, &display, std::move(closed));
}

void BattlePopups::ShowTempUpgrade(GameMenu& display, int index, int value, Closed closed) {
  display.tempUpgradeMenu->Show(index, value, "", &display, std::move(closed));
}

void BattlePopups::ShowNewAchievements(GameMenu& display) {
  display.achievementsNewWindow->Show(&display);
}

void BattlePopups::OpenPause(GameMenu& display) {
  display.pauseMenu->OpenWithBack(&display);
}

void BattlePopups::OpenAdditionalLife(GameMenu& display) {
  display.additionalLifeMenu->Open();
}

void BattlePopups::OpenWinLose(GameMenu& display) {
  display.winLoseMenu->OpenWithBack(&display);
}

void BattlePopups::SetupWinLose(GameMenu& display, int points, int coins, bool newHighScore) {
  display.winLoseMenu->Setup(points, coins, newHighScore);
}

void BattlePopups::SetMapMove(bool value) {
  LevelSelectMenu::needMove = value;
}

// A win also ends the run of losses, whereas a loss leaves the win count as it is.
void BattlePopups::CountWin() {
  // Saturating keeps a full counter from wrapping negative, which SetWinCount would store as 0.
  WinLoseMenu::SetWinCount(engine::Mathf::SaturatingAdd(WinLoseMenu::winCount(), 1));
  WinLoseMenu::SetLoseCount(0);
}

void BattlePopups::CountLoss() {
  WinLoseMenu::SetLoseCount(engine::Mathf::SaturatingAdd(WinLoseMenu::loseCount(), 1));
}

}  // namespace rootmire
