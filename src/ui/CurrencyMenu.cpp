/*
 * Writes both totals once at the start and again at each change notice.
 */
#include "ui/CurrencyMenu.h"

#include <string>

#include "data/Upgrade.h"
#include "engine/uikit/Text.h"

namespace rootmire {

void CurrencyMenu::OnChangeCoins(int value) {
  if (coinsCount) coinsCount->SetText(std::to_string(value));
}

void CurrencyMenu::OnChangeMedals(int value) {
  if (medalsCount) medalsCount->SetText(std::to_string(value));
}

void CurrencyMenu::Start() {
  OnChangeCoins(Upgrade::GetCoins());
  // The subscription calls the virtual method, so an override receives the later totals too.
  _coinsToken = Upgrade::onChangeCoins.Subscribe([this](int value) { OnChangeCoins(value); });
  OnChangeMedals(Upgrade::GetMedals());
  _medalsToken = Upgrade::onChangeMedals.Subscribe([this](int value) { OnChangeMedals(value); });
}

void CurrencyMenu::OnDestroy() {
  // The handlers capture this, so they must not stay subscribed once the screen is gone.
  Upgrade::onChangeCoins.Unsubscribe(_coinsToken);
  Upgrade::onChangeMedals.Unsubscribe(_medalsToken);
}

}  // namespace rootmire
