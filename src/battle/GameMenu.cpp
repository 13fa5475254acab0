#include "battle/GameMenu.h"

#include <algorithm>
#include <string>

#include "data/StringExt.h"
#include "engine/GameObject.h"
#include "engine/Log.h"

namespace rootmire {

namespace {

const char* BoolText(bool value) {
  return value ? "True" : "False";
}

}  // namespace

void GameMenu::SetActive(bool value) {
  gameObject()->SetActive(value);
}

void GameMenu::SetBoss(BOSS_TYPE value) {
  engine::Log("GameMenu: boss " + EnumName(value));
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
  engine::Log(std::string("GameMenu: carrot ") + (kill ? "killed" : "reached"));
}

void GameMenu::SetHint(int index) {
  engine::Log("GameMenu: hint " + std::to_string(index));
}

void GameMenu::SetPowerupHint(int index) {
  engine::Log("GameMenu: power-up hint " + std::to_string(index));
}

void GameMenu::ShowTempUpgrade(int index, int value) {
  engine::Log("GameMenu: trial upgrade " + std::to_string(index) + " from level " + std::to_string(value));
}

void GameMenu::PrepareGameOver(int points, int coins, bool newHighScore) {
  engine::Log("GameMenu: result " + std::to_string(points) + " points, " + std::to_string(coins) +
              " coins, new best " + BoolText(newHighScore));
}

// The new-achievement window ends with the end-of-level screen, whatever the result.
void GameMenu::ShowGotAchievement() {
  engine::Log("GameMenu: new achievements");
  GameOver(true);
}

void GameMenu::GameOver(bool win) {
  engine::Log(std::string("GameMenu: end of level ") + BoolText(win));
}

void GameMenu::Pause() {
  engine::Log("GameMenu: no pause screen, play goes on");
}

}  // namespace rootmire
