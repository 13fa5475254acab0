#pragma once

#include "engine/Event.h"
#include "engine/Object.h"
#include "framework/BaseMenu.h"

namespace engine::ui {
class Text;
}

namespace rootmire {

// A screen with the coin and medal counters, kept current by the wallet's change notices from
// its first frame until it is destroyed, shown or hidden.
class CurrencyMenu : public BaseMenu {
 public:
  engine::Ref<engine::ui::Text> coinsCount;
  engine::Ref<engine::ui::Text> medalsCount;

  // Write the total in decimal to the counter.
  virtual void OnChangeCoins(int value);
  virtual void OnChangeMedals(int value);

 protected:
  // The first-frame step; overrides call it first.
  void Start() override;
  void OnDestroy() override;

 private:
  engine::Event<int>::Token _coinsToken = 0;
  engine::Event<int>::Token _medalsToken = 0;
};

}  // namespace rootmire
