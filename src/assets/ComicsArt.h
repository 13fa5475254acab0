#pragma once

#include <memory>
#include <vector>

namespace engine::ui {
struct Sprite;
}

namespace rootmire {

// The comic words as pictures: each word in a yellow fill with a dark red outline, painted from
// the font's glyphs at the pixel size the word is shown at on this screen, once per run, size and
// font. A sprite's pixels per unit make one em of its text one unit of the object showing it.
// Without a font no word can be painted, and every sprite is empty.
class ComicsArt {
 public:
  // The words' sprites by COMICS_TEXT, for an em of emPixels screen pixels.
  static std::vector<std::shared_ptr<engine::ui::Sprite>> Words(float emPixels);
};

}  // namespace rootmire
