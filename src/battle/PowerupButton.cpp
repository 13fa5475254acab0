/*
 * Drives a power-up button from the stock, the free uses and the state of the battle. Each Refresh
 * works out the count first, then whether the button is blocked, then the flash, and each step
 * uses the result of the one before. A negative count means locked, and one clock times both the
 * wait before a flash and the flash itself.
 */
#include "battle/PowerupButton.h"

#include <algorithm>
#include <string>

#include "battle/Fertilizer.h"
#include "battle/GameLogic.h"
#include "data/Tovrek_Progress.h"
#include "data/Upgrade.h"
#include "enemies/BaseEnemy.h"
#include "engine/GameObject.h"
#include "engine/Time.h"
#include "engine/Transform.h"
#include "engine/uikit/Image.h"
#include "engine/uikit/Text.h"

namespace rootmire {

namespace {

// The level of the first location that teaches each power-up, by id.
constexpr std::array<int, 3> TEACHING_LEVEL = {23, 12, 16};
constexpr engine::Color LOCKED_DISABLED = engine::Color::white();
constexpr engine::Color GRAY_DISABLED{0.5f, 0.5f, 0.5f, 1};
// Beds below this total make the first aid flash.
constexpr int FIRST_AID_ATTRACT_BEDS = 3;

bool KnownId(int id) {
  return id >= 0 && id < static_cast<int>(TEACHING_LEVEL.size());
}

}  // namespace

void PowerupButton::Update() {
  Refresh(engine::Time::deltaTime);
}

void PowerupButton::Refresh(float deltaTime) {
  // The max is needed because UseExtra can leave _extra at -1, which would otherwise take one off
  // the stock shown.
  const int shown = canUse ? Upgrade::GetSpec(id) + std::max(_extra, 0) : -1;
  if (shown != _count) ShowCount(shown);
  const bool blocked = GameLogic::isEnd() || GameLogic::isStartingLevel() || _count < 0;
  // The lock runs down before Disabled reads it, so the button frees in the same frame the lock
  // ends.
  if (id == UNTOUCHABLE && !GameLogic::isPause() && _lockTime > 0) _lockTime -= deltaTime;
  const bool disabled = Disabled(blocked);
  // Equal values mean the button is in the wrong state, so SetDisabled runs only on a change.
  if (button && disabled == button->interactable()) SetDisabled(disabled);
  if (GameLogic::isPause()) return;
  _time += deltaTime;
  if (_time > ATTRACT_AFTER && Attract(disabled) && button && button->interactable()) {
    // Starting at -4 keeps the flash on until the clock reaches 0; another 12 seconds must then
    // pass, so flashes start about 16 seconds apart. A pause stops the clock and leaves the flash
    // as it is.
    _time = -FLASH_TIME;
    if (flash) flash->SetActive(true);
  }
  if (_time >= 0 && flash) flash->SetActive(false);
}

void PowerupButton::ShowCount(int shown) {
  _count = shown;
  if (count) {
    // Only the text is capped: a count of 120 reads 99 while _count keeps 120.
    count->SetText(std::to_string(std::min(MAX_SHOWN, shown)));
    if (engine::Transform* badge = count->transform()->parent()) badge->gameObject()->SetActive(shown >= 0);
  }
  auto* face = button ? button->GetComponent<engine::ui::Image>() : nullptr;
  if (face) face->SetSprite(backButtonSprite[shown < 0 ? 0 : 1]);
  if (shown >= 0) return;
  if (button) button->SetInteractable(false);
  if (flash) flash->SetActive(false);
}

bool PowerupButton::Disabled(bool blocked) const {
  switch (id) {
    case ANNIHILATION:
      return blocked || !GameLogic::CanAnnihilation();
    case UNTOUCHABLE:
      return blocked || _lockTime > 0;
    case FIRS_AID:
      return blocked || !Fertilizer::CanRestore();
    default:
      return blocked;
  }
}

bool PowerupButton::Attract(bool disabled) const {
  const bool crowded = static_cast<int>(BaseEnemy::all().size()) >= ATTRACT_ENEMIES;
  switch (id) {
    case ANNIHILATION:
      // The larger stock decides which attack button flashes, and a tie goes to the airstrike, so
      // the two conditions never hold together.
      return crowded && Upgrade::GetSpec(ANNIHILATION) >= Upgrade::GetSpec(UNTOUCHABLE);
    case UNTOUCHABLE:
      return crowded && Upgrade::GetSpec(ANNIHILATION) < Upgrade::GetSpec(UNTOUCHABLE);
    case FIRS_AID:
      return !disabled && Fertilizer::GetCount() < FIRST_AID_ATTRACT_BEDS;
    default:
      return crowded;
  }
}

void PowerupButton::SetDisabled(bool disabled) {
  if (disabled) button->colors.disabledColor = _count < 0 ? LOCKED_DISABLED : GRAY_DISABLED;
  button->SetInteractable(!disabled);
  // Restarting the clock makes a button that becomes usable again wait the full time before it
  // flashes.
  if (disabled) _time = 0;
}

void PowerupButton::Reset() {
  _extra = 0;
  // A power-up stays locked at every level start until its teaching level has been won.
  if (KnownId(id))
    canUse = Tovrek_Progress::GetLevelPoints(0, TEACHING_LEVEL[static_cast<std::size_t>(id)]) > 0;
  if (button) button->colors.disabledColor = LOCKED_DISABLED;
}

void PowerupButton::AddExtra() {
  _extra = TUTORIAL_USES;
  const int stock = Upgrade::GetSpec(id);
  // A stock of -1 gets 1 added and becomes 0, so the two free uses show as 2 and not 1.
  if (stock < 0) Upgrade::AddSpec(id, -stock);
  canUse = true;
}

bool PowerupButton::UseExtra() {
  // The decrement happens even on failure: 1 gives true and leaves 0, 0 gives false and leaves -1.
  return _extra-- >= 1;
}

void PowerupButton::WinLevel() {
  // Also keeps a negative _extra from being taken off the stock.
  if (_extra <= 0) return;
  Upgrade::AddSpec(id, _extra);
  _extra = 0;
}

}  // namespace rootmire
