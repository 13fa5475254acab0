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

// The message box with the icon of what was just received: a plant in three layers (back and
// front by its upgrade level), or a single icon of power-ups, coins or medals.
class SuccessMenu : public WaitMenu {
 public:
  enum class SUCCESS_TYPE : int { UNKNOWN = -1, PLANTS = 0, POWERUPS = 1, COINS = 2, MEDALS = 3 };
  using Sprites = std::vector<std::shared_ptr<engine::ui::Sprite>>;
  // Plant slots below this are plants; the slots from it up are single icons.
  static constexpr int PLANT_SLOTS = 7;

  engine::Ref<engine::ui::Image> coinsIcon;
  std::array<engine::Ref<engine::ui::Image>, 3> plantIcons;
  Sprites powerupsSprites;
  Sprites coinsSprites;
  Sprites medalsSprites;
  Sprites backPlantIconSprites;
  Sprites frontPlantIconSprites;
  Sprites plantIconSprites;

  // An ok-only box; the icon by type and value. A type outside PLANTS to MEDALS keeps the icons.
  void Show(const std::string& caption, const std::string& description, BaseMenu* backMenu, SUCCESS_TYPE type,
            int value, Callback callback);

 private:
  void ShowPlant(int slot);
  void ShowSingle(const Sprites& sprites, int value);
};

}  // namespace rootmire
