#pragma once

#include <memory>
#include <string>
#include <vector>

#include "engine/TextMesh.h"
#include "engine/uikit/Graphic.h"
#include "engine/uikit/Layout.h"

namespace engine::ui {

enum class HORIZONTAL_WRAP { WRAP = 0, NO_WRAP = 1 };

// A UTF-8 text (Latin, Cyrillic, CJK: whatever the engine's font holds) laid out in the
// rectangle: lines broken at '\n' and, when wrapping, at spaces or between CJK characters;
// aligned by one of nine anchors. Glyphs are made at the size the text has on the screen, so
// they stay sharp at any canvas scale. Best fit picks the largest size in its range that fits.
class Text : public Graphic, public ILayoutElement {
 public:
  const std::string& text() const { return _text; }
  void SetText(std::string value);
  int fontSize() const { return _fontSize; }
  void SetFontSize(int value);
  TEXT_ANCHOR alignment() const { return _alignment; }
  void SetAlignment(TEXT_ANCHOR value);
  float lineSpacing() const { return _lineSpacing; }
  void SetLineSpacing(float value);
  HORIZONTAL_WRAP horizontalOverflow() const { return _horizontalOverflow; }
  void SetHorizontalOverflow(HORIZONTAL_WRAP value);
  bool resizeTextForBestFit() const { return _bestFit; }
  void SetResizeTextForBestFit(bool value);
  int resizeTextMinSize() const { return _minSize; }
  int resizeTextMaxSize() const { return _maxSize; }
  void SetResizeTextRange(int minSize, int maxSize);

  // The font size of the last build: fontSize, or the best fit.
  int cachedFontSize() const { return _cachedFontSize; }

  // Unwrapped width of the widest line, and the height of the text wrapped to the rectangle's
  // width, in interface units at fontSize. Zero without a font.
  float preferredWidth() const override;
  float preferredHeight() const override;

  void Draw(RenderContext& context) override;

 protected:
  void OnPopulateMesh(VertexHelper& vh) override;

 private:
  struct Line {
    std::u32string codePoints;
    float width = 0;  // in glyph pixels
  };
  struct Metrics {
    int rasterSize = 0;  // the glyphs' pixel size
    float unit = 0;      // interface units per glyph pixel
    float lineHeight = 0;
  };

  Metrics MetricsFor(int size) const;
  // Lines at a size; wrapWidth in interface units (negative: no wrapping).
  std::vector<Line> Layout(const Metrics& metrics, float wrapWidth) const;
  bool Fits(int size, Rect area) const;
  int FitSize(Rect area) const;
  template <class T>
  void Set(T& field, T value) {
    if (field == value) return;
    field = value;
    SetAllDirty();
  }

  std::string _text;
  int _fontSize = 14;
  TEXT_ANCHOR _alignment = TEXT_ANCHOR::UPPER_LEFT;
  float _lineSpacing = 1;
  HORIZONTAL_WRAP _horizontalOverflow = HORIZONTAL_WRAP::WRAP;
  bool _bestFit = false;
  int _minSize = 10;
  int _maxSize = 40;
  int _cachedFontSize = 14;
  std::vector<std::shared_ptr<Texture>> _quadAtlases;  // the atlas of each quad of the last build
};

}  // namespace engine::ui
