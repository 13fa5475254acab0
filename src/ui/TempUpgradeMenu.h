#pragma once

#include <array>
#include <memory>
#include <string>
#include <vector>

#include "ui/WaitMenu.h"

namespace engine::ui {
struct Sprite;
}

namespace rootmire {

// The box that announces a plant's trial at the top level (ok only) or offers to keep it for a
// price (the price, the extra picture and the no button).
class TempUpgradeMenu : public WaitMenu {
 public:
  // The plant in two layouts: image 0 alone, or images 1 and 2 (each image's parent is shown).
  std::array<engine::Ref<engine::ui::Image>, 3> plantIcon;
  // By UPGRADE_ENTITY value.
  std::vector<std::shared_ptr<engine::ui::Sprite>> plantSprites;

  // index: the plant's UPGRADE_ENTITY value; value: its current level; price: the price text,
  // empty for the notice.
  void Show(int index, int value, const std::string& price, BaseMenu* backMenu, Callback callback);
};

}  // namespace rootmire
