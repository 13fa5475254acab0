#pragma once

#include <array>
#include <memory>

#include "engine/Behaviour.h"
#include "engine/Object.h"
#include "framework/OnlyLeft.h"

namespace engine {
class GameObject;
}
namespace engine::ui {
class Text;
struct Sprite;
}  // namespace engine::ui

namespace rootmire {

// One of the battle display's three power-up buttons (airstrike, untouchable, first aid): it
// shows the uses left, is usable only when the power-up makes sense, flashes for attention when
// the field calls for it, holds the two free uses the power-up's tutorial gives, and stays locked
// until the level that teaches the power-up has been won. Pressing it calls the display's
// UsePowerup with its id.
class PowerupButton : public engine::Behaviour {
 public:
  static constexpr int ANNIHILATION = 0;
  static constexpr int UNTOUCHABLE = 1;
  static constexpr int FIRS_AID = 2;
  static constexpr int TUTORIAL_USES = 2;
  static constexpr float LOCK_TIME = 3;
  static constexpr int MAX_SHOWN = 99;
  // Enemies on the field from which the attack power-ups flash.
  static constexpr int ATTRACT_ENEMIES = 7;
  // Seconds of a usable button before it flashes, and how long the flash lasts.
  static constexpr float ATTRACT_AFTER = 12;
  static constexpr float FLASH_TIME = 4;

  // Set on the scene.
  int id = -1;
  // The number shown; its parent object is the badge.
  engine::Ref<engine::ui::Text> count;
  // The control; the image on its object shows the face.
  engine::Ref<ButtonOnlyLeft> button;
  engine::Ref<engine::GameObject> flash;
  // The tutorial pointer the display shows.
  engine::Ref<engine::GameObject> hint;
  // The face: [0] locked, [1] available.
  std::array<std::shared_ptr<engine::ui::Sprite>, 2> backButtonSprite;

  // The power-up has been introduced.
  bool canUse = true;

  // Brings the count, the face, the usable state and the flash up to date; every frame, and at
  // once (without advancing its clocks) when the display is shown.
  void Refresh() { Refresh(0); }
  // At every level start: free uses gone; locked again while the teaching level is not won.
  void Reset();
  // The tutorial's two free uses; a locked stock is lifted to 0.
  void AddExtra();
  // Spends a free use: true when one was left.
  bool UseExtra();
  // On a win the free uses left go to the stock.
  void WinLevel();
  // The untouchable power-up locks its button for a while.
  void SetLockTime() { _lockTime = LOCK_TIME; }

  // The number last shown; -1 while locked.
  int shownCount() const { return _count; }
  int extra() const { return _extra; }
  float lockTime() const { return _lockTime; }

 protected:
  void Update() override;

 private:
  void Refresh(float deltaTime);
  void ShowCount(int shown);
  // Whether the power-up cannot be used now, and whether it should draw attention.
  bool Disabled(bool blocked) const;
  bool Attract(bool disabled) const;
  void SetDisabled(bool disabled);

  int _count = -100;
  int _extra = 0;
  float _lockTime = 0;
  float _time = 0;  // the attention clock
};

}  // namespace rootmire
