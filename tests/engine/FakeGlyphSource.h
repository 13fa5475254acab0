#pragma once

#include <set>
#include <vector>

#include "engine/Font.h"

namespace engine::rendertest {

// Glyphs as plain blocks: half the pixel size wide, the pixel size high, advancing by their
// width, on lines of the pixel size. The code points in `missing` have no glyph; with a border,
// each block sits inside a transparent frame of that many pixels.
class FakeGlyphSource final : public GlyphSource {
 public:
  std::set<char32_t> missing;
  int border = 0;
  std::vector<int> requestedSizes;

  bool RenderGlyph(char32_t codePoint, int pixelSize, GlyphImage& out) override {
    requestedSizes.push_back(pixelSize);
    if (missing.contains(codePoint)) return false;
    const int width = pixelSize / 2;
    out.width = width + 2 * border;
    out.height = pixelSize + 2 * border;
    out.alpha.assign(static_cast<std::size_t>(out.width * out.height), 0);
    for (int y = border; y < border + pixelSize; ++y) {
      for (int x = border; x < border + width; ++x)
        out.alpha[static_cast<std::size_t>(y * out.width + x)] = 255;
    }
    out.left = -border;
    out.top = -border;
    out.advance = static_cast<float>(codePoint == U' ' ? pixelSize : width);
    if (codePoint == U' ') out.alpha.assign(out.alpha.size(), 0);
    return true;
  }

  int LineHeight(int pixelSize) override { return pixelSize; }
};

}  // namespace engine::rendertest
