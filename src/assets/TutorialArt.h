#pragma once

#include <memory>
#include <string_view>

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
  static constexpr int HINT_COUNT = 16;
  // The hint the sheet names no sprite for: the box gives it its picture itself.
  static constexpr int UNNAMED_HINT = 9;

  // Registers the sheet under the hint box's resource path.
  static void Register();
  // The sprite name of a hint's picture; empty for the unnamed hint and outside the hints.
  static std::string_view SpriteName(int hint);
  // The unnamed hint's picture (the power-ups): a sprite that shows once the sheet is painted,
  // so that setting it up paints nothing.
  static std::shared_ptr<engine::ui::Sprite> UnnamedPicture();
};

}  // namespace rootmire
