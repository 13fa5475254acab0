#pragma once

#include <optional>
#include <span>
#include <vector>

#include "data/BOSS_TYPE.h"
#include "engine/Behaviour.h"

namespace rootmire {

// A stand-in for the battle's heads-up display, as far as the level controller and the timeline
// drive it before its screens exist: it keeps the progress target and the wave marks, and records
// what its popups were asked to show. There are no popups yet, so nothing it does pauses the
// game: a hint or offer that nobody can close would hold the battle for good.
class GameMenu : public engine::Behaviour {
 public:
  // Shows or hides the display; the controller closes it at the level's start and end.
  void SetActive(bool value);
  void SetBoss(BOSS_TYPE value);
  // The bar's target: what remains of the level, 1 - value clamped to [0, 1].
  void SetProgress(float value);
  // Marks at the share of the level time where each wave comes; the last entry is the total.
  void InitWaves(std::span<const float> waves);
  void SetCarrotKillCount(bool kill);
  // Shows or hides the earthquake button; there is none yet.
  void SetEnableEarthQuake(bool /*value*/) {}
  void SetHint(int index);
  void SetPowerupHint(int index);
  void ShowTempUpgrade(int index, int value);
  // The end-of-level screen's values, set before it opens.
  void PrepareGameOver(int points, int coins, bool newHighScore);
  void ShowGotAchievement();
  // The end-of-level screen; until it exists the battle goes straight back to the map.
  void GameOver(bool win);
  // The pause screen; none exists yet, so the game goes on.
  void Pause();
  // Opens the continue popup; false while there is none to open.
  bool ShowAdditionalLife() { return false; }

  // What the display was asked to show since it was created, in order.
  struct Result {
    int points = 0;
    int coins = 0;
    bool newHighScore = false;
  };
  struct TempUpgrade {
    int index = 0;
    int value = 0;
  };
  struct Shown {
    BOSS_TYPE boss = BOSS_TYPE::NONE;
    std::vector<int> hints;
    std::vector<int> powerupHints;
    int carrotsKilled = 0;
    int carrotsReached = 0;
    std::optional<TempUpgrade> tempUpgrade;
    std::optional<Result> result;
    int achievementWindows = 0;
    // The end-of-level screens opened, by result (true a win).
    std::vector<bool> gameOvers;
    int pauses = 0;
  };

  float progressTarget() const { return _progressTarget; }
  const std::vector<float>& waveMarks() const { return _waveMarks; }
  const Shown& shown() const { return _shown; }

 private:
  float _progressTarget = 1;
  std::vector<float> _waveMarks;  // 1 - the wave's share of the level time, as the bar is drawn
  Shown _shown;
};

}  // namespace rootmire
