/*
 * Runs the countdown of the continue popup and carries its outcome back to the level. Each path
 * ends in one of two places: Resume once the medal is paid, or EndAsLost on refusal, timeout or a
 * declined or failed alert. The popup hides itself before either.
 */
#include "ui/battle/AdditionalLifeMenu.h"

#include "battle/GameLogic.h"
#include "data/CONST.h"
#include "data/LocalizedTexts.h"
#include "data/Upgrade.h"
#include "engine/Log.h"
#include "engine/Time.h"
#include "engine/uikit/Image.h"
#include "services/ApplicationStatistics.h"
#include "services/QWAlerts.h"

namespace rootmire {

namespace {

constexpr int BUY_CHOICE = 1;
constexpr const char* BOUGHT_FROM = "Shop";

// The medal is paid: the level goes on with its beds restored.
void Resume() {
  ApplicationStatistics::BoughtContinue(BOUGHT_FROM, GameLogic::levelLocationNumber());
  GameLogic::ContinueAfterGameOver();
}

}  // namespace

AdditionalLifeMenu::AdditionalLifeMenu() {
  popup = true;
  Bind("Continue", &AdditionalLifeMenu::Continue);
  Bind("Lose", &AdditionalLifeMenu::Lose);
}

void AdditionalLifeMenu::SetActive(bool value) {
  BaseMenu::SetActive(value);
  if (value) _time = 1;
}

void AdditionalLifeMenu::Tick() {
  BaseMenu::Tick();
  // Zero or less means that no countdown is running, as before the first showing.
  if (_time <= 0) return;
  // _time is a fraction, not seconds: with a three-second countdown, a frame of 0.03 seconds takes
  // off 0.01.
  _time -= engine::Time::deltaTime / CONST::ADDITIONAL_LIFE_TIME;
  if (timer) timer->SetFillAmount(1 - _time);
  if (_time <= 0) {
    SetActive(false);
    EndAsLost();
  }
}

void AdditionalLifeMenu::Continue() {
  SetActive(false);
  ApplicationStatistics::ClickBuyContinue(GameLogic::levelLocationNumber());
  if (Upgrade::SpendMedals(CONST::CONTINUE_PRICE)) {
    Resume();
    return;
  }
  // The level waits, paused, for the answer about the medal pack.
  GameLogic::Pause();
  const QWAlerts::SHOW_ERROR status = QWAlerts::Show(
      LocalizedTexts::GetValue(TEXT_ID::NOT_ENOUGH_MEDAL_CAPTION),
      LocalizedTexts::GetValue(TEXT_ID::NOT_ENOUGH_MEDAL_TEXT),
      {LocalizedTexts::GetValue(TEXT_ID::CANCEL), LocalizedTexts::GetValue(TEXT_ID::BUY_BUTTON)},
      [](int choice) {
        // The choice is the button's place in the list above: 0 cancels, 1 buys.
        if (choice != BUY_CHOICE) {
          EndAsLost();
          return;
        }
        // The pack is added first so that the price can come out of it. Unpausing undoes the pause
        // made before the alert, which the directly paid path never makes.
        Upgrade::AddMedals(CONST::MEDAL_PRICE[0]);
        Upgrade::SpendMedals(CONST::CONTINUE_PRICE);
        GameLogic::UnPause();
        Resume();
      });
  engine::Log("AdditionalLifeMenu: medal alert " + EnumName(status));
  // An alert the device refuses would leave the level paused for good: it counts as declined.
  if (status != QWAlerts::SHOW_ERROR::OK) EndAsLost();
}

void AdditionalLifeMenu::Lose() {
  SetActive(false);
  EndAsLost();
}

void AdditionalLifeMenu::EndAsLost() {
  // Comes first because a declined alert leaves the level paused; a timeout or refusal gets here
  // without that pause.
  GameLogic::UnPause();
  GameLogic::GameOver(false);
}

}  // namespace rootmire
