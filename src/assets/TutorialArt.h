#pragma once

#include <memory>
#include <span>

#include "assets/Tableau.h"

namespace engine::ui {
struct Sprite;
}

namespace rootmire {

// The tutorial pictures: the sheet the hint box loads, one picture per hint number. The box shows
// a picture with nothing but its close button, so each says its lesson on its own: the creature
// or item it introduces, drawn by the battle's own templates, the finger's gesture (pressing and
// dragging along the dotted aim, releasing; tapping a wick, a box, a bird) and what the player
// gains. The sheet is painted on its first load and kept in the art cache.
class TutorialArt {
 public:
  // Registers the sheet under the hint box's resource path.
  static void Register();
  // The sheet's pictures, by hint number.
  static std::span<const Tableau::Composition> Pictures();
  // The picture of HINT::POWERUPS, which the sheet names no sprite for: a sprite that shows once
  // the sheet is painted, so that setting it up paints nothing.
  static std::shared_ptr<engine::ui::Sprite> UnnamedPicture();
};

}  // namespace rootmire
