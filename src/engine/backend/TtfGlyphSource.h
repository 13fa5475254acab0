#pragma once

#include <memory>
#include <string>

#include "engine/Font.h"

typedef struct _TTF_Font TTF_Font;

namespace engine {

// Glyphs from a font file through SDL2_ttf. The default font is found with fontconfig: a font
// with CJK glyphs first, DejaVu Sans (Latin and Cyrillic only) when there is none.
class TtfGlyphSource final : public GlyphSource {
 public:
  static constexpr const char* CJK_FAMILY = "WenQuanYi Micro Hei";
  static constexpr const char* FALLBACK_FAMILY = "DejaVu Sans";

  // Null, with a log line, when no usable font can be opened.
  static std::shared_ptr<TtfGlyphSource> OpenDefault();
  // A source that opens the default font when the first glyph or line height is asked of it:
  // finding the font takes a good part of a start, and the first frames show no text.
  static std::shared_ptr<GlyphSource> OpenDefaultWhenNeeded();
  static std::shared_ptr<TtfGlyphSource> OpenFile(const std::string& file, int faceIndex);
  ~TtfGlyphSource() override;
  TtfGlyphSource(const TtfGlyphSource&) = delete;
  TtfGlyphSource& operator=(const TtfGlyphSource&) = delete;

  bool RenderGlyph(char32_t codePoint, int pixelSize, GlyphImage& out) override;
  int LineHeight(int pixelSize) override;

 private:
  explicit TtfGlyphSource(TTF_Font* font) : _font(font) {}
  bool UseSize(int pixelSize);

  TTF_Font* _font;
  int _size = 0;
};

}  // namespace engine
