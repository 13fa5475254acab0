#pragma once

#include <memory>

#include "ui/shop/Parts.h"

namespace engine::ui {
struct Sprite;
}

namespace rootmire {

// The placeholder art of the battle's display and screens: the icon of each kind of level at the
// progress bar, the pictograms of its buttons, the carrot marks, the stars and the new-best stamp
// of the end-of-level screen, the continue popup's ring and the power-up buttons' faces. Painted once per run
// when first asked for, in the menus' palette.
class HudArt {
 public:
  // The display's icons by its icon number: boss kinds, plant bosses, the box quota and the clock.
  static constexpr int PROGRESS_ICON_COUNT = 17;
  enum class ICON : int {
    PAUSE = 0,      // two bars
    ROCKS = 1,      // the earthquake
    FLAG = 2,       // a wave mark
    CARROT = 3,     // a carrot mark's frame
    LIFE_LOST = 4,  // a cracked heart
    STAR = 5,       // a gold star to fill
    STAR_SLOT = 6,  // the star's empty place
    RING = 7,       // a white ring to fill and tint
    FLASH = 8,      // a soft glow
    STAMP = 9,      // the new-best rosette
    RESUME = 10,    // a play arrow
    RESTART = 11,   // a circular arrow
    KILLED = 12,    // a carrot killed: a red disc with a cross
    COUNT = 13,
  };

  static Parts::Sprites ProgressIcons();
  static std::shared_ptr<engine::ui::Sprite> Icon(ICON icon);
  // The faces of power-up id's button (0 the airstrike, 1 untouchable, 2 first aid): [0] while
  // it is locked, a grey disc with its picture in muted colours and a small padlock in its lower
  // right corner; [1] while it is available, its picture on a green disc. Empty outside the
  // power-ups.
  static Parts::Sprites PowerupFaces(int id);
};

}  // namespace rootmire
