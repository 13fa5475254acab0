#pragma once

#include <string_view>
#include <vector>

#include "ui/WaitMenu.h"

namespace rootmire {

// A tutorial picture with only the close button. The battle chooses the hint and pauses the
// game while it is open.
class HintMenu : public WaitMenu {
 public:
  static constexpr std::string_view ATLAS = "atlas_tutorial_2048x2048_good";

  // The pictures by hint number 0 to 15; each object carries an image.
  std::vector<engine::Ref<engine::GameObject>> hintList;

  // Shows hint index alone; an index outside the list shows no picture.
  void Show(int index, BaseMenu* backMenu, Callback callback);

 protected:
  // Gives each listed hint its picture from the tutorial atlas; hint 9 has none there and keeps
  // the scene's.
  void Awake() override;
};

}  // namespace rootmire
