#pragma once

#include "engine/Object.h"
#include "framework/BaseMenu.h"

namespace engine::ui {
class Image;
}

namespace rootmire {

class WaitMenu;

// The continue popup of a lost level. While a ring fills over three seconds the player may
// continue for one medal, which restores the beds and resumes the level; refusing, or letting the
// ring fill, ends the level as lost. Without a medal the device's alert offers the smallest medal
// pack. The back key is ignored.
class AdditionalLifeMenu : public BaseMenu {
 public:
  AdditionalLifeMenu();

  // The countdown ring, drawn by its fill amount.
  engine::Ref<engine::ui::Image> timer;
  // Set in the scene; the popup shows no message of its own.
  engine::Ref<WaitMenu> waitMenu;

  // Showing restarts the countdown.
  void SetActive(bool value) override;
  // The continue button.
  void Continue();
  // The refuse button.
  void Lose();
  void ClickBackButton() override {}

  // What is left of the countdown, 1 to 0.
  float time() const { return _time; }

 protected:
  void Tick() override;

 private:
  // A refused continue: the level, paused or not, returns to play to be ended as lost.
  static void EndAsLost();

  float _time = 0;
};

}  // namespace rootmire
