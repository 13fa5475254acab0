#pragma once

#include <string_view>
#include <vector>

#include "battle/HINT.h"
#include "ui/WaitMenu.h"

namespace rootmire {

// A tutorial picture with only the close button. The battle chooses the hint and pauses the
// game while it is open.
class HintMenu : public WaitMenu {
 public:
  static constexpr std::string_view ATLAS = "atlas_tutorial_2048x2048_good";

  // The pictures by hint number; each object carries an image.
  std::vector<engine::Ref<engine::GameObject>> hintList;

  // The name of a hint's picture in the tutorial atlas; empty for HINT::POWERUPS, which has none
  // there, and outside the hints.
  static std::string_view SpriteName(HINT hint);

  // Shows the hint's picture alone.
  void Show(HINT hint, BaseMenu* backMenu, Callback callback);

 protected:
  // Gives each listed hint its picture from the tutorial atlas; the power-ups' keeps the scene's.
  void Awake() override;
};

}  // namespace rootmire
