#pragma once

#include <cstdint>
#include <map>
#include <memory>
#include <unordered_map>
#include <vector>

namespace engine {

class Texture;

// A glyph as a font draws it: an alpha coverage image and where it sits relative to the pen.
struct GlyphImage {
  int width = 0;
  int height = 0;
  std::vector<std::uint8_t> alpha;  // width * height, row 0 at the top
  int left = 0;                     // pixels from the pen to the image's left edge
  int top = 0;                      // pixels from the line's top down to the image's top edge
  float advance = 0;                // pixels the pen moves on
};

// Where glyphs come from: the backends open a font file with CJK glyphs; tests use a fake.
class GlyphSource {
 public:
  virtual ~GlyphSource() = default;
  // False when the font has no glyph for the code point.
  virtual bool RenderGlyph(char32_t codePoint, int pixelSize, GlyphImage& out) = 0;
  // Distance between the tops of two lines, in pixels.
  virtual int LineHeight(int pixelSize) = 0;
};

// A glyph placed in an atlas texture.
struct Glyph {
  std::shared_ptr<Texture> atlas;           // null for a glyph with nothing to draw (a space)
  int x = 0, y = 0, width = 0, height = 0;  // its rectangle in the atlas, pixels from the top-left
  int left = 0, top = 0;
  float advance = 0;
};

// The glyphs drawn so far, packed per pixel size into atlas textures that world texts and
// interface texts draw from. Atlases never change size, so texture coordinates taken from a
// glyph stay right while later glyphs are added. Without a source (plain headless runs) no text
// is drawn. The source belongs to the backend that installed it, not to a run, so a run-state
// reset keeps it.
class Font {
 public:
  static constexpr int MIN_PIXEL_SIZE = 6;
  static constexpr int MAX_PIXEL_SIZE = 160;

  // Installs the font (null removes it); glyphs made from another source are dropped.
  static void SetSource(std::shared_ptr<GlyphSource> source);
  static GlyphSource* source() { return _source.get(); }
  // The size glyphs are really made at for a wish: clamped, and rounded up to a few steps so
  // that texts of similar sizes share an atlas.
  static int SnapPixelSize(float pixels);
  // A glyph, rasterised on first use; a missing glyph falls back to '?'. Null without a source
  // or when even that fails. pixelSize must be a snapped size.
  static const Glyph* GetGlyph(char32_t codePoint, int pixelSize);
  static int LineHeight(int pixelSize);
  // Atlas textures made so far for a size.
  static int AtlasCount(int pixelSize);

 private:
  struct Page {
    std::shared_ptr<Texture> texture;
    int penX = 0, penY = 0, rowHeight = 0;
  };
  struct Size {
    std::vector<Page> pages;
    std::unordered_map<char32_t, Glyph> glyphs;
    std::unordered_map<char32_t, bool> missing;
  };

  static const Glyph* Make(Size& size, char32_t codePoint, int pixelSize);
  static bool Place(Size& size, const GlyphImage& image, int pixelSize, Glyph& glyph);
  static bool Fits(const Page& page, const GlyphImage& image);

  static inline std::shared_ptr<GlyphSource> _source;
  static inline std::map<int, Size> _sizes;
};

}  // namespace engine
