#include "battle/GameMenu.h"

#include <algorithm>

#include "engine/GameObject.h"
#include "engine/Scene.h"
#include "ui/MenuController.h"

namespace rootmire {

namespace {

// The menu scene and the map's place in its registry.
constexpr const char* MENU_SCENE = "interface";
constexpr int MAP_MENU = 2;

}  // namespace

void GameMenu::SetActive(bool value) {
  gameObject()->SetActive(value);
}

void GameMenu::SetBoss(BOSS_TYPE value) {
  _shown.boss = value;
}

void GameMenu::SetProgress(float value) {
  _progressTarget = 1 - std::clamp(value, 0.0f, 1.0f);
}

void GameMenu::InitWaves(std::span<const float> waves) {
  _waveMarks.clear();
  _progressTarget = 1;
  if (waves.empty()) return;
  const float total = waves.back();
  for (std::size_t i = 0; i + 1 < waves.size(); ++i)
    _waveMarks.push_back(total > 0 ? 1 - waves[i] / total : 1);
}

void GameMenu::SetCarrotKillCount(bool kill) {
  ++(kill ? _shown.carrotsKilled : _shown.carrotsReached);
}

void GameMenu::SetHint(int index) {
  _shown.hints.push_back(index);
}

void GameMenu::SetPowerupHint(int index) {
  _shown.powerupHints.push_back(index);
}

void GameMenu::ShowTempUpgrade(int index, int value) {
  _shown.tempUpgrade = TempUpgrade{.index = index, .value = value};
}

void GameMenu::PrepareGameOver(int points, int coins, bool newHighScore) {
  _shown.result = Result{.points = points, .coins = coins, .newHighScore = newHighScore};
}

// The new-achievement window ends with the end-of-level screen, whatever the result.
void GameMenu::ShowGotAchievement() {
  ++_shown.achievementWindows;
  GameOver(true);
}

void GameMenu::GameOver(bool win) {
  _shown.gameOvers.push_back(win);
  MenuController::startMenuIndex = MAP_MENU;
  engine::SceneManager::LoadSceneAsync(MENU_SCENE);
}

// There is no pause screen yet: play goes on.
void GameMenu::Pause() {
  ++_shown.pauses;
}

}  // namespace rootmire
