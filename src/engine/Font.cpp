/*
 * Turns code points into glyphs packed in atlas textures, each made on first request and kept per
 * pixel size. GetGlyph goes through Make, which on a miss has the source draw an image, trims it
 * and lets Place copy it into the newest page of that size. Failures are remembered beside the
 * glyphs, so neither is asked of the source again until SetSource empties the cache. The state is
 * static, so all callers share the same atlases.
 */
#include "engine/Font.h"

#include <algorithm>
#include <array>
#include <string>
#include <utility>

#include "engine/Log.h"
#include "engine/Render.h"

namespace engine {

namespace {

// clang-format off
constexpr std::array<int, 20> PIXEL_STEPS = {6, 8, 10, 12, 14, 16, 18, 20, 24, 28, 32, 40, 48, 56, 64, 80, 96,
                                             112, 128, 160};
// clang-format on
constexpr int ATLAS_SIZE = 512;
constexpr int MAX_PAGES = 16;  // per pixel size: thousands of CJK glyphs even at the largest size
constexpr int PADDING = 1;     // keeps neighbours out of a glyph's filtered edge

// Cuts the fully transparent border off a glyph image, moving its offsets to match.
void Trim(GlyphImage& image) {
  // The bounds start inverted, so maxX is still -1 after the scan when no pixel is covered.
  int minX = image.width, minY = image.height, maxX = -1, maxY = -1;
  for (int y = 0; y < image.height; ++y) {
    for (int x = 0; x < image.width; ++x) {
      if (image.alpha[static_cast<std::size_t>(y * image.width + x)] == 0) continue;
      minX = std::min(minX, x);
      maxX = std::max(maxX, x);
      minY = std::min(minY, y);
      maxY = std::max(maxY, y);
    }
  }
  // Nothing to draw, but the advance is kept, so the pen still moves on.
  if (maxX < 0) {
    image.width = image.height = 0;
    image.alpha.clear();
    return;
  }
  const int width = maxX - minX + 1;
  const int height = maxY - minY + 1;
  std::vector<std::uint8_t> cut(static_cast<std::size_t>(width * height));
  for (int y = 0; y < height; ++y) {
    const auto from = image.alpha.begin() + (minY + y) * image.width + minX;
    std::copy(from, from + width, cut.begin() + y * width);
  }
  image.alpha = std::move(cut);
  // With two empty columns cut off the left, left grows by 2 and the glyph is drawn where it was
  // before.
  image.left += minX;
  image.top += minY;
  image.width = width;
  image.height = height;
}

}  // namespace

// Pointers that GetGlyph answered earlier end here; a texture lives on only while someone else
// still shares it.
void Font::SetSource(std::shared_ptr<GlyphSource> source) {
  _source = std::move(source);
  _sizes.clear();  // glyphs of another font
}

// Answers the smallest step not below the wish: 17 gives 18, 3 gives 6, and 200, above them all,
// gives 160.
int Font::SnapPixelSize(float pixels) {
  for (int step : PIXEL_STEPS) {
    if (static_cast<float>(step) >= pixels) return step;
  }
  return PIXEL_STEPS.back();
}

const Glyph* Font::GetGlyph(char32_t codePoint, int pixelSize) {
  if (!_source) return nullptr;
  // A size asked for the first time gets an empty entry, so an unsnapped size would start atlas
  // pages of its own.
  Size& size = _sizes[pixelSize];
  if (const Glyph* glyph = Make(size, codePoint, pixelSize)) return glyph;
  return codePoint == U'?' ? nullptr : Make(size, U'?', pixelSize);
}

int Font::LineHeight(int pixelSize) {
  return _source ? _source->LineHeight(pixelSize) : 0;
}

int Font::AtlasCount(int pixelSize) {
  const auto found = _sizes.find(pixelSize);
  return found == _sizes.end() ? 0 : static_cast<int>(found->second.pages.size());
}

// Answered pointers stay good while later glyphs are added, because an unordered_map does not move
// its elements when it grows.
const Glyph* Font::Make(Size& size, char32_t codePoint, int pixelSize) {
  if (const auto found = size.glyphs.find(codePoint); found != size.glyphs.end()) return &found->second;
  if (size.missing.contains(codePoint)) return nullptr;
  GlyphImage image;
  const bool rendered = _source->RenderGlyph(codePoint, pixelSize, image);
  // Trim and Place index alpha by width and height, so an image whose buffer does not match its
  // measures is treated as missing.
  const bool consistent = image.width >= 0 && image.height >= 0 &&
                          image.alpha.size() == static_cast<std::size_t>(image.width * image.height);
  Glyph glyph;
  if (rendered && consistent) {
    Trim(image);
    glyph.left = image.left;
    glyph.top = image.top;
    glyph.advance = image.advance;
  }
  if (!rendered || !consistent || !Place(size, image, pixelSize, glyph)) {
    size.missing[codePoint] = true;
    return nullptr;
  }
  return &size.glyphs.emplace(codePoint, std::move(glyph)).first->second;
}

// Whether the image fits in the current row or in a new one below it. At penX 500 a width of 20
// needs 521 of 512 pixels, so the height is measured from penY + rowHeight; Place must break rows
// by the same test.
bool Font::Fits(const Page& page, const GlyphImage& image) {
  const bool fitsRow = page.penX + image.width + PADDING <= ATLAS_SIZE;
  const int top = fitsRow ? page.penY : page.penY + page.rowHeight;
  return top + image.height + PADDING <= ATLAS_SIZE;
}

bool Font::Place(Size& size, const GlyphImage& image, int pixelSize, Glyph& glyph) {
  glyph.width = image.width;
  glyph.height = image.height;
  if (image.width == 0) return true;  // a space: nothing to draw
  if (image.width + PADDING > ATLAS_SIZE || image.height + PADDING > ATLAS_SIZE) return false;
  // Only the last page is tried; room left on earlier pages stays unused.
  if (size.pages.empty() || !Fits(size.pages.back(), image)) {
    if (static_cast<int>(size.pages.size()) >= MAX_PAGES) {
      LogWarning("Font: no room for more glyphs of pixel size " + std::to_string(pixelSize));
      return false;
    }
    const std::string name = "font_" + std::to_string(pixelSize) + "_" + std::to_string(size.pages.size());
    size.pages.push_back({std::make_shared<Texture>(name, ATLAS_SIZE, ATLAS_SIZE)});
  }
  Page& page = size.pages.back();
  if (page.penX + image.width + PADDING > ATLAS_SIZE) {
    page.penX = 0;
    page.penY += page.rowHeight;
    page.rowHeight = 0;
  }
  glyph.atlas = page.texture;
  glyph.x = page.penX;
  glyph.y = page.penY;
  Texture& atlas = *page.texture;
  for (int y = 0; y < image.height; ++y) {
    for (int x = 0; x < image.width; ++x) {
      const std::uint32_t alpha = image.alpha[static_cast<std::size_t>(y * image.width + x)];
      // Coverage goes into the top byte over full colour bits: 128 becomes 0x80FFFFFF.
      atlas.SetPixel(glyph.x + x, glyph.y + y, (alpha << 24) | 0x00FFFFFFu);
    }
  }
  atlas.MarkChanged();
  page.penX += image.width + PADDING;
  page.rowHeight = std::max(page.rowHeight, image.height + PADDING);
  return true;
}

}  // namespace engine
