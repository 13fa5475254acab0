#pragma once

#include <array>
#include <memory>
#include <span>
#include <string>
#include <vector>

#include "battle/HINT.h"
#include "data/BOSS_TYPE.h"
#include "engine/Object.h"
#include "engine/Reset.h"
#include "framework/BaseMenu.h"
#include "framework/OnlyLeft.h"

namespace engine {
class GameObject;
}
namespace engine::ui {
class Image;
class RectTransform;
class Slider;
struct Sprite;
}  // namespace engine::ui

namespace rootmire {

class AchievementsNewWindow;
class AdditionalLifeMenu;
class BuyPowerupMenu;
class HintMenu;
class PauseMenu;
class PowerupButton;
class TempUpgradeMenu;
class WinLoseMenu;

// The battle's heads-up display: the level's progress bar with its icon and wave marks, the
// carrot marks of carrot levels, the three power-up buttons and the earthquake button. It is the
// hub from which the battle opens its popups (tutorial hints, the power-up tutorial, the pause
// screen, the buy popup, the continue popup, the trial upgrade notice, the new-achievement
// window and the end-of-level screen); the level controller drives it.
class GameMenu : public BaseMenu {
 public:
  static constexpr int POWERUP_COUNT = 3;
  // The bar moves a tenth of its length a second at most.
  static constexpr float PROGRESS_SPEED = 0.1f;

  GameMenu();

  // Off in a run without a player (headless): the tutorial pictures, the power-up tutorial and
  // the trial notice would hold the battle for good, as nobody closes them; they are skipped.
  static inline bool tutorials = true;

  engine::Ref<PauseMenu> pauseMenu;
  engine::Ref<WinLoseMenu> winLoseMenu;
  engine::Ref<HintMenu> hintMenu;
  engine::Ref<BuyPowerupMenu> buyPowerupMenu;
  engine::Ref<AdditionalLifeMenu> additionalLifeMenu;
  engine::Ref<AchievementsNewWindow> achievementsNewWindow;
  engine::Ref<TempUpgradeMenu> tempUpgradeMenu;
  // [0] what remains of a boss, box-quota or secret level; [1] what has passed of the others.
  std::array<engine::Ref<engine::ui::Slider>, 2> sliders;
  // The icons at the bars, and the icon of each kind of level (at least 17).
  std::vector<engine::Ref<engine::ui::Image>> progressIcons;
  std::vector<std::shared_ptr<engine::ui::Sprite>> progressIconSprites;
  // The template of a wave mark on the bar.
  engine::Ref<engine::ui::RectTransform> toolbarWave;
  // The template carrot mark; its parent object is the mark's frame.
  engine::Ref<engine::ui::Image> carrotCheck;
  // [0] killed, [1] reached home.
  std::array<std::shared_ptr<engine::ui::Sprite>, 2> carrotCheckSprites;
  // By power-up: 0 airstrike, 1 untouchable, 2 first aid.
  std::array<engine::Ref<PowerupButton>, POWERUP_COUNT> powerupButton;
  // The dim backdrop of the power-up tutorial.
  engine::Ref<engine::GameObject> powerupHintBack;
  engine::Ref<ButtonOnlyLeft> earthQuakeButton;

  // At level start: the bar and icon of the level's kind, and the carrot marks.
  void SetBoss(BOSS_TYPE value);
  // Wave marks at the running sums of the timeline's delta times; the last entry is the total.
  void InitWaves(std::span<const float> waves);
  // The bar's target: what remains, 1 - value clamped to [0, 1].
  void SetProgress(float value);
  // The next carrot mark: killed or home.
  void SetCarrotKillCount(bool kill);
  void SetEnableEarthQuake(bool value);
  // Pauses the battle for a tutorial picture; closing it resumes.
  void SetHint(HINT hint);
  // The power-up tutorial for power-up index: the game pauses with the button highlighted and
  // two free uses; a negative index ends it.
  void SetPowerupHint(int index);
  // The power-up buttons: a free use or a charge, else the buy popup.
  void UsePowerup(int value);
  // The earthquake button.
  void EarthQuake();
  // The pause screen, unless the power-up tutorial is shown.
  void Pause();
  // The back key: the pause screen, when no popup is in front.
  void ClickBackButton() override;
  // Showing refreshes the power-up buttons at once.
  void SetActive(bool value) override;
  // The end-of-level screen; on a win the free uses left go to the stock.
  void GameOver(bool win);
  // The new-achievement window, which ends with the end-of-level screen.
  void ShowGotAchievement();
  // Pauses the battle for the notice of a plant's trial upgrade.
  void ShowTempUpgrade(int index, int value);
  // The continue popup; false when there is none to open.
  bool ShowAdditionalLife();
  // The end-of-level screen's values, set before it opens.
  void PrepareGameOver(int points, int coins, bool newHighScore);

  float progressTarget() const { return _progressTarget; }
  float progressCurrent() const { return _progressCurrent; }
  const std::vector<engine::Ref<engine::ui::RectTransform>>& waves() const { return _waves; }
  const std::vector<engine::Ref<engine::ui::Image>>& carrotChecks() const { return _carrotChecks; }

 protected:
  // The back key and scale-in, then the bar eases toward its target.
  void Tick() override;

 private:
  void MakeCarrotMarks();
  void ShowBars(int bar, int icon);
  bool PowerupHintShown() const;
  // Whether a picture that holds the battle may be shown; logs what is skipped otherwise.
  static bool ShowsTutorial(const std::string& what);

  std::vector<engine::Ref<engine::ui::RectTransform>> _waves;
  float _progressTarget = 1;
  float _progressCurrent = 1;
  std::vector<engine::Ref<engine::ui::Image>> _carrotChecks;
  int _killCarrotNumber = 0;

  static inline const bool _reset = engine::OnReset([] { tutorials = true; });
};

}  // namespace rootmire
