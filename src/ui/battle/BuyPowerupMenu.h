#pragma once

#include <array>
#include <functional>
#include <memory>
#include <vector>

#include "engine/Object.h"
#include "framework/BaseMenu.h"

namespace engine::ui {
class Image;
class Text;
struct Sprite;
}  // namespace engine::ui

namespace rootmire {

class SuccessMenu;
class WaitMenu;

// The battle's popup that sells one power-up for coins: its single charge and its three charges
// from the shop catalogue, with their prices and the player's coins. When the coins do not
// suffice it offers the smallest coin pack that covers the shortfall. The opener's callback
// hears true after a purchase and false when the popup is left without one.
class BuyPowerupMenu : public BaseMenu {
 public:
  using Callback = std::function<void(bool)>;
  // One pack row.
  struct Slot {
    engine::Ref<engine::ui::Image> icon;
    engine::Ref<engine::ui::Text> caption;
    engine::Ref<engine::ui::Text> description;
    engine::Ref<engine::ui::Text> price;
  };
  static constexpr int PACK_COUNT = 6;

  BuyPowerupMenu();

  std::array<Slot, 2> slots;
  // The player's coins when the popup opened.
  engine::Ref<engine::ui::Text> coinsCount;
  // Pack pictures by pack index 0..5: first aid, untouchable, airstrike, one and three each.
  std::vector<std::shared_ptr<engine::ui::Sprite>> powerupSprites;
  // The not-enough-coins question.
  engine::Ref<WaitMenu> waitMenu;
  // Set in the scene; the popup shows no success box of its own.
  engine::Ref<SuccessMenu> successMenu;

  // Opens the popup over backMenu for power-up 0 (airstrike), 1 (untouchable) or 2 (first aid).
  // Any other power-up is logged and reported as not bought.
  void Show(int powerup, BaseMenu* backMenu, Callback callback);
  // The buy button of row 0 (one charge) or 1 (three charges).
  void Buy(int value);
  // A purchase for coins: true when it was paid and granted.
  using BuyFunc = bool (BuyPowerupMenu::*)(int value);
  // Pack v for coins, or the coin pack that pays for it.
  void BuyPowerup(int value);
  // Pack v for coins: false, with nothing changed, when the coins are short.
  bool _BuyPowerup(int value);
  // The not-enough-coins box for pack value of price: taking the smallest coin pack that covers
  // the shortfall grants it and runs buyFunc again, which buys and closes the popup; refusing it
  // closes the popup without a purchase when an opener waits. Nothing is shown when no pack
  // covers the shortfall.
  void BuyPlantOrPowerup(int value, int price, BuyFunc buyFunc);
  // The back key and the close button: the back rule, then the callback hears false.
  void ClickBackButton() override;

  int startIndex() const { return _startIndex; }

 private:
  void ShowSlot(Slot& slot, int pack) const;
  // Closes the popup and tells the opener; the callback is used once.
  void Answer(bool bought);

  Callback _callback;
  int _startIndex = 0;  // 2 - power-up id: first aid 0, untouchable 1, airstrike 2
};

}  // namespace rootmire
