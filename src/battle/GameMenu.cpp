/*
 * Drives the display shown over a running battle: the progress bar with its wave and carrot marks,
 * the tutorial notices, the power-up buttons and the ways into the pause and end screens. SetBoss
 * and InitWaves prepare it for a level; after that SetProgress only moves a target, and Tick
 * slides the bars towards it frame by frame. Screens are opened through BattleScreens, while
 * effects on the battle and its pausing go through the statics of GameLogic. Hints, trial notices
 * and purchase offers pause the level first and resume it from the callback they hand over.
 */
#include "battle/GameMenu.h"

#include <algorithm>
#include <cstddef>
#include <string>

#include "battle/BattleScreens.h"
#include "battle/Enemies.h"
#include "battle/Fertilizer.h"
#include "battle/GameLogic.h"
#include "battle/PowerupButton.h"
#include "data/CONST.h"
#include "data/ENEMY_TYPE.h"
#include "data/Upgrade.h"
#include "enemies/BaseEnemy.h"
#include "engine/GameObject.h"
#include "engine/Log.h"
#include "engine/Time.h"
#include "engine/Transform.h"
#include "engine/uikit/Image.h"
#include "engine/uikit/RectTransform.h"
#include "engine/uikit/Slider.h"

namespace rootmire {

namespace {

// Positions in sliders. REMAINING_BAR empties as the level advances and PASSED_BAR fills.
constexpr int REMAINING_BAR = 0;
constexpr int PASSED_BAR = 1;
// Matches no slider position, so ShowBars hides every bar when given it.
constexpr int NO_BAR = -1;
// The bar and the icon of each kind of level, by BOSS_TYPE value; NONE depends on the level's
// box quota.
struct LevelBar {
  // Position in sliders.
  int bar;
  // Position in progressIconSprites; ShowBars checks its range before use.
  int icon;
};
constexpr LevelBar BOX_QUOTA_BAR{REMAINING_BAR, 7};
constexpr LevelBar TIME_BAR{PASSED_BAR, 13};
// clang-format off
constexpr std::array<LevelBar, 15> BOSS_BARS = {{
    TIME_BAR,          // NONE without a quota
    {REMAINING_BAR, 14},  // DEFAULT
    {REMAINING_BAR, 12},  // TOMATO
    {REMAINING_BAR, 11},  // CORN
    {REMAINING_BAR, 10},  // EGGPLANT
    {REMAINING_BAR, 1},   // GRENADORN
    {REMAINING_BAR, 8},   // SLURVANE
    {REMAINING_BAR, 6},   // KING
    {REMAINING_BAR, 3},   // PUMPKIN
    {REMAINING_BAR, 2},   // CUCUMBER
    {REMAINING_BAR, 4},   // PEPPER
    {REMAINING_BAR, 16},  // PEAS
    {REMAINING_BAR, 5},   // FROGGY
    {REMAINING_BAR, 9},   // DRACULA
    {REMAINING_BAR, 13},  // SECRET
}};
// clang-format on
// The k-th carrot mark's frame stands this far from the template's place.
constexpr engine::Vector2 CARROT_MARK_STEP{-160, 0};
// Added to every copy, so with a step of -160 the copy for k = 2 stands at the template's place
// plus (-320, -36).
constexpr engine::Vector2 CARROT_MARK_OFFSET{0, -36};

void Show(engine::GameObject* object, bool value) {
  if (object) object->SetActive(value);
}

}  // namespace

GameMenu::GameMenu() {
  // The handlers are registered under plain strings, so renaming a method does not change the name
  // it is bound by.
  Bind("UsePowerup", &GameMenu::UsePowerup);
  Bind("EarthQuake", &GameMenu::EarthQuake);
  Bind("Pause", &GameMenu::Pause);
}

// --- Progress, waves and carrots ---------------------------------------------------------------

void GameMenu::SetBoss(BOSS_TYPE value) {
  const auto index = static_cast<std::size_t>(value);
  // The table is read by enum value, so its rows must keep the order of BOSS_TYPE. A value past
  // the end falls back to the time bar.
  LevelBar kind = index < BOSS_BARS.size() ? BOSS_BARS[index] : TIME_BAR;
  if (value == BOSS_TYPE::NONE && GameLogic::boxPoints() > 0) kind = BOX_QUOTA_BAR;
  // This must come before MakeCarrotMarks, which hides the passed bar on a carrot level; in the
  // other order ShowBars could switch it on again.
  ShowBars(kind.bar, kind.icon);
  MakeCarrotMarks();
  // The introductory level keeps its icon but shows no bar.
  if (GameLogic::levelLocationNumber() == GameLogic::INTRO_LEVEL_NUMBER) ShowBars(NO_BAR, kind.icon);
}

void GameMenu::ShowBars(int bar, int icon) {
  for (std::size_t i = 0; i < sliders.size(); ++i) {
    if (sliders[i]) sliders[i]->gameObject()->SetActive(static_cast<int>(i) == bar);
  }
  // The bars are already switched by now, so a bad icon number leaves just the old icon in place.
  if (icon < 0 || icon >= static_cast<int>(progressIconSprites.size())) {
    engine::LogWarning("GameMenu: no progress icon " + std::to_string(icon));
    return;
  }
  for (const auto& image : progressIcons) {
    if (image) image->SetSprite(progressIconSprites[static_cast<std::size_t>(icon)]);
  }
}

void GameMenu::MakeCarrotMarks() {
  for (const auto& mark : _carrotChecks) {
    // The list holds the marks inside the copied frames, so the parent is destroyed to remove
    // frame and mark together.
    if (mark && mark->transform()->parent()) engine::Destroy(mark->transform()->parent()->gameObject());
  }
  _carrotChecks.clear();
  // A restarted carrot level fills its marks from the first again.
  _killCarrotNumber = 0;
  // The kill count only decides whether there are marks at all; their number comes from the CARROT
  // entries of the timeline, counted below.
  if (!carrotCheck || GameLogic::carrotKillCount() <= 0) return;
  engine::GameObject* frame = carrotCheck->transform()->parent()->gameObject();
  if (sliders[PASSED_BAR]) sliders[PASSED_BAR]->gameObject()->SetActive(false);
  const auto entries = GameLogic::enemyAppearances();
  const auto carrots = std::count_if(entries.begin(), entries.end(), [](const EnemyAppearance& e) {
    return e.enemyType == ENEMY_TYPE::CARROT;
  });
  // The template is switched on while it is copied, so that the copies start active, and is hidden
  // again after the loop.
  frame->SetActive(true);
  const engine::Vector2 origin = engine::ui::RectTransform::Of(frame)->anchoredPosition();
  for (int k = 0; k < static_cast<int>(carrots); ++k) {
    engine::GameObject* copy = engine::Instantiate(frame, frame->transform()->parent());
    engine::ui::RectTransform* place = engine::ui::RectTransform::Of(copy);
    place->SetAnchoredPosition(origin + CARROT_MARK_STEP * static_cast<float>(k) + CARROT_MARK_OFFSET);
    copy->transform()->SetLocalScale({1, 1, 1});
    // The copy's own mark is found by the template mark's name, so no other child of the frame
    // should share that name.
    engine::Transform* mark = copy->transform()->Find(carrotCheck->gameObject()->name);
    auto* image = mark ? mark->gameObject()->GetComponent<engine::ui::Image>() : nullptr;
    if (!image) continue;
    // A mark stays hidden until SetCarrotKillCount settles its carrot.
    image->gameObject()->SetActive(false);
    _carrotChecks.emplace_back(image);
  }
  frame->SetActive(false);
}

void GameMenu::InitWaves(std::span<const float> waves) {
  for (const auto& mark : _waves) {
    if (mark) engine::Destroy(mark->gameObject());
  }
  _waves.clear();
  if (toolbarWave && !waves.empty()) {
    engine::GameObject* original = toolbarWave->gameObject();
    original->SetActive(true);
    // The times must be cumulative, with the last as the length of the timeline. That last one
    // gets no mark: {10, 20, 40} puts two marks, at 0.75 and 0.5.
    const float total = waves.back();
    for (std::size_t i = 0; i + 1 < waves.size(); ++i) {
      engine::ui::RectTransform* mark =
          engine::ui::RectTransform::Of(engine::Instantiate(original, toolbarWave->transform()->parent()));
      // A level whose timeline takes no time puts its marks at the bar's end.
      const float at = total > 0 ? 1 - waves[i] / total : 1;
      mark->SetAnchors({at, 1}, {at, 1});
      mark->SetAnchoredPosition({0, 0});
      mark->transform()->SetLocalScale({1, 1, 1});
      _waves.emplace_back(mark);
    }
  }
  if (toolbarWave) toolbarWave->gameObject()->SetActive(false);
  // Both values are set, so a restarted level begins with a full bar at once instead of sliding
  // back to it.
  _progressTarget = 1;
  _progressCurrent = 1;
  for (const auto& button : powerupButton) {
    if (button) button->Reset();
  }
}

void GameMenu::SetProgress(float value) {
  // Stored as the share that remains: progress 0.25 gives a target of 0.75, and values outside
  // 0..1 are clamped.
  _progressTarget = 1 - std::clamp(value, 0.0f, 1.0f);
}

void GameMenu::SetCarrotKillCount(bool kill) {
  if (_killCarrotNumber < 0 || _killCarrotNumber >= static_cast<int>(_carrotChecks.size())) {
    engine::LogWarning("GameMenu: no carrot mark " + std::to_string(_killCarrotNumber));
    return;
  }
  // Marks are used up in the order the carrots are settled, whether killed or not; the outcome
  // only picks the sprite.
  engine::ui::Image* mark = _carrotChecks[static_cast<std::size_t>(_killCarrotNumber)].get();
  ++_killCarrotNumber;
  if (!mark) return;
  mark->gameObject()->SetActive(true);
  mark->SetSprite(carrotCheckSprites[kill ? 0 : 1]);
}

void GameMenu::SetEnableEarthQuake(bool value) {
  if (earthQuakeButton) earthQuakeButton->gameObject()->SetActive(value);
}

void GameMenu::Tick() {
  BaseMenu::Tick();
  const float step = PROGRESS_SPEED * engine::Time::deltaTime;
  // Moves by at most one step in either direction and lands exactly on the target. From 1 towards
  // 0.4 with a step of 0.05 it gives 0.95, shown as 0.95 on the remaining bar and 0.05 on the
  // passed one.
  _progressCurrent -= std::clamp(_progressCurrent - _progressTarget, -step, step);
  if (sliders[REMAINING_BAR]) sliders[REMAINING_BAR]->SetValueWithoutNotify(_progressCurrent);
  if (sliders[PASSED_BAR]) sliders[PASSED_BAR]->SetValueWithoutNotify(1 - _progressCurrent);
}

// --- Hints -------------------------------------------------------------------------------------

void GameMenu::SetHint(HINT hint) {
  // Checked before pausing, because without a player to close the hint its callback would not come
  // to resume the level.
  if (!hintMenu || !ShowsTutorial("hint " + std::to_string(static_cast<int>(hint)))) return;
  GameLogic::Pause();
  BattleScreens::Get().ShowHint(*this, hint, [](bool) { GameLogic::UnPause(); });
}

bool GameMenu::ShowsTutorial(const std::string& what) {
  if (!tutorials) engine::Log("GameMenu: no player to close the " + what);
  return tutorials;
}

void GameMenu::SetPowerupHint(int index) {
  // Only opening is subject to the tutorial switch; a negative index closes the hint and resumes
  // play regardless.
  if (index >= 0 && !ShowsTutorial("power-up tutorial " + std::to_string(index))) return;
  if (index < 0) {
    Show(powerupHintBack.get(), false);
    for (const auto& button : powerupButton) {
      if (button) Show(button->hint.get(), false);
    }
    GameLogic::UnPause();
    return;
  }
  PowerupButton* button =
      index < POWERUP_COUNT ? powerupButton[static_cast<std::size_t>(index)].get() : nullptr;
  if (!button) {
    engine::LogWarning("GameMenu: no power-up button " + std::to_string(index));
    return;
  }
  if (powerupHintBack) {
    powerupHintBack->SetActive(true);
    powerupHintBack->transform()->SetAsLastSibling();
  }
  // Moved last after the backdrop, so the button is drawn above it and stays in reach.
  button->transform()->SetAsLastSibling();
  Show(button->hint.get(), true);
  // Gives the button an extra use, which UsePowerup asks for before the stock.
  button->AddExtra();
  GameLogic::Pause();
}

bool GameMenu::PowerupHintShown() const {
  return std::any_of(powerupButton.begin(), powerupButton.end(),
                     [](const engine::Ref<PowerupButton>& button) {
                       return button && button->hint && button->hint->activeSelf();
                     });
}

// --- Power-ups ---------------------------------------------------------------------------------

void GameMenu::UsePowerup(int value) {
  if (value < 0 || value >= POWERUP_COUNT) {
    engine::LogError("GameMenu: no power-up " + std::to_string(value));
    return;
  }
  PowerupButton* button = powerupButton[static_cast<std::size_t>(value)].get();
  // Free uses go before the stock.
  if ((button && button->UseExtra()) || Upgrade::UseSpec(value)) {
    switch (value) {
      case PowerupButton::ANNIHILATION:
        GameLogic::Annihilation();
        break;
      case PowerupButton::UNTOUCHABLE:
        // The call slows the enemies and its result is multiplied into the score, so it must run
        // exactly once.
        GameLogic::AddPoints(BaseEnemy::SlowdownAll() * CONST::SLOWDOWN_POINTS, "SLOWDOWN ENEMIES");
        GameLogic::TakeBonus(BONUS_TYPE::FROZE);
        Enemies::Untouchable();
        if (button) button->SetLockTime();
        break;
      case PowerupButton::FIRS_AID:
        GameLogic::AddPoints(Fertilizer::RestoreHealth() * CONST::FIRST_AID_POINTS, "RESTORE HEALTH");
        break;
      default:
        break;
    }
    // Closes the tutorial this press may have answered; it also unpauses the level.
    SetPowerupHint(-1);
    return;
  }
  if (!buyPowerupMenu) return;
  GameLogic::Pause();
  const engine::Ref<GameMenu> self = this;
  // The menu may be gone by the time the offer closes, hence the reference checked in the
  // callback. A purchase runs UsePowerup again to spend what was bought, and the level resumes
  // whether or not anything was bought.
  BattleScreens::Get().ShowBuyPowerup(*this, value, [self, value](bool bought) {
    if (bought && self) self->UsePowerup(value);
    GameLogic::UnPause();
  });
}

void GameMenu::EarthQuake() {
  GameLogic::Earthquake();
}

// --- Pause and the end -------------------------------------------------------------------------

void GameMenu::Pause() {
  // An open power-up tutorial already holds the level paused and ends through SetPowerupHint, so
  // the pause screen is not laid over it.
  if (PowerupHintShown() || !pauseMenu) return;
  GameLogic::Pause();
  BattleScreens::Get().OpenPause(*this);
}

void GameMenu::ClickBackButton() {
  if (IsFrontMenu()) Pause();
}

void GameMenu::SetActive(bool value) {
  BaseMenu::SetActive(value);
  if (!value) return;
  for (const auto& button : powerupButton) {
    if (button) button->Refresh();
  }
}

void GameMenu::GameOver(bool win) {
  engine::Log(std::string("GameMenu: the end of the level, won: ") + (win ? "True" : "False"));
  if (winLoseMenu) BattleScreens::Get().OpenWinLose(*this);
  // Only a win is passed on to the power-up buttons.
  if (!win) return;
  for (const auto& button : powerupButton) {
    if (button) button->WinLevel();
  }
}

void GameMenu::ShowGotAchievement() {
  if (achievementsNewWindow) {
    BattleScreens::Get().ShowNewAchievements(*this);
  } else {
    // Without an achievements window the end screen opens directly, with the result read back from
    // GameLogic.
    GameOver(!GameLogic::isLose());
  }
}

void GameMenu::ShowTempUpgrade(int index, int value) {
  if (!tempUpgradeMenu || !ShowsTutorial("trial notice")) return;
  GameLogic::Pause();
  BattleScreens::Get().ShowTempUpgrade(*this, index, value, [](bool) { GameLogic::UnPause(); });
}

bool GameMenu::ShowAdditionalLife() {
  // False tells the caller that no offer was opened, so no answer will follow.
  if (!additionalLifeMenu) return false;
  BattleScreens::Get().OpenAdditionalLife(*this);
  return true;
}

void GameMenu::PrepareGameOver(int points, int coins, bool newHighScore) {
  if (winLoseMenu) BattleScreens::Get().SetupWinLose(*this, points, coins, newHighScore);
}

}  // namespace rootmire
