#pragma once

#include <memory>
#include <vector>

#include "engine/Math.h"

namespace engine {
class Texture;
}
namespace engine::ui {
struct Sprite;
}

namespace rootmire {

// The placeholder art of the menus, painted once per run when first asked for: wooden boxes on
// paper, rounded buttons, round icon buttons with white pictograms, the coin and medal and the
// logos. The colours follow the battle's soft garden palette.
class MenuArt {
 public:
  enum class ICON : int {
    SOUND = 0,
    SOUND_OFF = 1,
    INFO = 2,
    TROPHY = 3,
    SHOP = 4,
    EXIT = 5,
    SOCIAL = 6,
    GIFT = 7,
    BACK = 8,
    CHECK = 9,
    CROSS = 10,
    SPINNER = 11,
    MAP = 12,
    COUNT = 13,
  };
  enum class TINT : int { GREEN = 0, WOOD = 1, RED = 2, BLUE = 3, GOLD = 4, COUNT = 5 };

  static constexpr engine::Color INK = engine::Color::Hex(0x4A2E14);
  static constexpr engine::Color LIGHT_INK = engine::Color::Hex(0xFFF8E8);
  static constexpr engine::Color DIM = engine::Color::Hex(0x1B140C, 0.6f);

  // Sliced: the paper box with its wooden frame, and a rounded button of a tint.
  static std::shared_ptr<engine::ui::Sprite> Panel();
  static std::shared_ptr<engine::ui::Sprite> Button(TINT tint);
  // A round button of a tint, and a white pictogram to lay over it.
  static std::shared_ptr<engine::ui::Sprite> Round(TINT tint);
  static std::shared_ptr<engine::ui::Sprite> Icon(ICON icon);
  static std::shared_ptr<engine::ui::Sprite> Coin();
  static std::shared_ptr<engine::ui::Sprite> Medal();
  // The logos of the logo scene: 0 the studio's mark; 1 the game's title, a new texture for this
  // screen, clear until PaintTitle has painted it.
  static std::shared_ptr<engine::Texture> Logo(int index);
  // Paints band (0 to TITLE_BANDS - 1) of the title's rows, of those up to shown of its height
  // from its bottom edge: the logo scene paints a band a frame while the studio's mark shows, so
  // that no frame waits for the whole picture, and paints nothing that the view never shows.
  static constexpr int TITLE_BANDS = 60;
  static void PaintTitle(engine::Texture& title, int band, float shown);
  // The game's icon for the desktop, size pixels square, made of its title picture.
  static std::shared_ptr<engine::Texture> GameIcon(int size);
  // The loading indicator: twelve spokes, brightest at the top.
  static std::shared_ptr<engine::Texture> Spinner();
};

}  // namespace rootmire
