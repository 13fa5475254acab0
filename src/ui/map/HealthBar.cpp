/*
 * Redraws the hearts, the countdown and the objects tied to the number of lives from a single
 * reading of the lives per frame, so they agree with each other.
 */
#include "ui/map/HealthBar.h"

#include <cstddef>

#include "data/CONST.h"
#include "data/LocalizedTexts.h"
#include "data/Upgrade.h"
#include "engine/GameObject.h"
#include "engine/Text.h"
#include "engine/uikit/Image.h"
#include "engine/uikit/Text.h"

namespace rootmire {

namespace {

void ShowAll(const std::vector<engine::Ref<engine::GameObject>>& objects, bool value) {
  for (const engine::Ref<engine::GameObject>& object : objects) {
    if (object) object->SetActive(value);
  }
}

}  // namespace

std::string HealthBar::TimerText(int seconds) {
  constexpr int MINUTE = 60;
  // For example, 125 seconds give 125 / 60 = 2 and 125 % 60 = 5, hence "02:05".
  return engine::text::TwoDigits(seconds / MINUTE) + ":" + engine::text::TwoDigits(seconds % MINUTE);
}

void HealthBar::Update() {
  const int lives = Upgrade::GetLifes();
  // The second bound lets a shorter list of hearts work, and hearts beyond MAX_LIFE_COUNT keep
  // their colour.
  for (int i = 0; i < CONST::MAX_LIFE_COUNT && i < static_cast<int>(hearts.size()); ++i) {
    if (engine::ui::Image* heart = hearts[static_cast<std::size_t>(i)].get())
      heart->SetColor(i < lives ? LIFE_COLOR : NO_LIFE_COLOR);
  }
  const bool missing = lives < CONST::MAX_LIFE_COUNT;
  // The countdown shows the second under way, so it never reads 00:00 while a life is owed.
  if (timer)
    timer->SetText(missing ? TimerText(Upgrade::GetNextSeconds() + 1)
                           : LocalizedTexts::GetValue(TEXT_ID::HEART_FULL));
  ShowAll(showTimers, missing);
  ShowAll(noLifes, lives <= 0);
  ShowAll(isLifes, lives > 0);
}

}  // namespace rootmire
