#pragma once

#include <string>

#include "engine/Math.h"
#include "engine/Render.h"

namespace engine {

// Which point of the text block sits at the object's position.
enum class TEXT_ANCHOR {
  UPPER_LEFT = 0,
  UPPER_CENTER = 1,
  UPPER_RIGHT = 2,
  MIDDLE_LEFT = 3,
  MIDDLE_CENTER = 4,
  MIDDLE_RIGHT = 5,
  LOWER_LEFT = 6,
  LOWER_CENTER = 7,
  LOWER_RIGHT = 8,
};

// How the lines of a block line up with each other.
enum class TEXT_ALIGNMENT { LEFT = 0, CENTER = 1, RIGHT = 2 };

// A text in the world, in the plane of its object (x right, y up), drawn with the font's glyphs
// (Latin, Cyrillic and CJK). The material, when set, adds its tint and blend mode.
class TextMesh : public Renderer {
 public:
  std::string text;         // UTF-8; '\n' breaks lines
  float characterSize = 1;  // height of one em in the object's units
  // Pixel size the glyphs are made at; 0 picks the size the text has on the screen, so it is sharp.
  int fontSize = 0;
  float lineSpacing = 1;
  TEXT_ANCHOR anchor = TEXT_ANCHOR::UPPER_LEFT;
  TEXT_ALIGNMENT alignment = TEXT_ALIGNMENT::LEFT;
  Color color = Color::white();

  // Width and height of the block in the object's units at a glyph size; zero without a font.
  Vector2 MeasureBlock(int pixelSize) const;

  void Render(RenderContext& context) override;

 private:
  int PixelSizeFor(const RenderContext& context) const;
};

}  // namespace engine
