/*
 * Paints the comic exclamations from the current font's glyphs as outlined sprites. Words picks
 * the pixel size and calls PaintWord for each entry; PaintWord sets the text once in a Coverage,
 * then samples it at eight shifted places for the outline and once for the fill. The finished set
 * is kept and painted again only when the size or the font changes.
 */
#include "assets/ComicsArt.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <cstddef>
#include <cstdint>
#include <string>
#include <utility>

#include "assets/Painter.h"
#include "battle/ComicsText.h"
#include "engine/Font.h"
#include "engine/Math.h"
#include "engine/Render.h"
#include "engine/Text.h"
#include "engine/uikit/Sprite.h"

namespace rootmire {

namespace {

using engine::Color;

// Indexed by COMICS_TEXT, one for each of its words.
const std::array<const char*, static_cast<std::size_t>(COMICS_TEXT::ALL) + 1> WORDS{
    "KABOOM!", "GODLIKE!", "SMASHED!", "CLINK!",  "POW!",  "FLASH!",  "FREEZE!", "STUN!",
    "POISON!", "+SEEDS",   "+ROCKS",   "+SILVER", "+GOLD", "ATTACK!", "ALL!"};

constexpr Color WORD_FILL = Color::Hex(0xFFE14A);
constexpr Color WORD_OUTLINE = Color::Hex(0x7A1410);
// The outline is the word's shape moved this share of an em each way, under the fill.
constexpr float OUTLINE_OFFSET = 0.04f;
// The diagonals use 0.7 so that their length is about 1 too and the outline is equally thick all
// round.
constexpr std::array<std::pair<float, float>, 8> OUTLINE_DIRECTIONS{
    {{1, 0}, {-1, 0}, {0, 1}, {0, -1}, {0.7f, 0.7f}, {-0.7f, 0.7f}, {0.7f, -0.7f}, {-0.7f, -0.7f}}};
constexpr int EDGE_PIXELS = 2;  // room past the outline for its smooth edge

// The coverage of a line of text set in the font's glyphs at a pixel size, row 0 at the top.
class Coverage {
 public:
  // Runs over the text twice: first to add up the advances and size the buffer, then to draw. Both
  // passes skip code points without a glyph, so the measured width fits what is drawn.
  Coverage(const std::string& text, int pixelSize) {
    const std::vector<char32_t> codePoints = engine::text::DecodeUtf8(text);
    float penX = 0;
    for (char32_t codePoint : codePoints) {
      if (const engine::Glyph* glyph = engine::Font::GetGlyph(codePoint, pixelSize)) penX += glyph->advance;
    }
    _width = static_cast<int>(std::ceil(penX));
    _height = engine::Font::LineHeight(pixelSize);
    _alpha.assign(static_cast<std::size_t>(std::max(0, _width * _height)), 0);
    penX = 0;
    for (char32_t codePoint : codePoints) {
      const engine::Glyph* glyph = engine::Font::GetGlyph(codePoint, pixelSize);
      if (!glyph) continue;
      // The pen keeps its fraction and only the drawing position is rounded, so errors do not
      // build up along the word. A glyph without an atlas, such as a space may be, still moves the
      // pen.
      if (glyph->atlas) Add(*glyph, static_cast<int>(std::lround(penX)));
      penX += glyph->advance;
    }
  }

  int width() const { return _width; }
  int height() const { return _height; }

  // Between pixel centres, as the glyphs' own pictures would be sampled; 0 outside.
  float At(float x, float y) const {
    // Floor and not a plain cast, which would round negative values toward 0. At x = -0.25 the
    // cell starts at -1 and tx is 0.75, so the edge pixel fades out smoothly.
    const float fx = std::floor(x), fy = std::floor(y);
    const float tx = x - fx, ty = y - fy;
    const int x0 = static_cast<int>(fx), y0 = static_cast<int>(fy);
    return engine::Mathf::Lerp(engine::Mathf::Lerp(Pixel(x0, y0), Pixel(x0 + 1, y0), tx),
                               engine::Mathf::Lerp(Pixel(x0, y0 + 1), Pixel(x0 + 1, y0 + 1), tx), ty);
  }

 private:
  float Pixel(int x, int y) const {
    if (x < 0 || y < 0 || x >= _width || y >= _height) return 0;
    return _alpha[static_cast<std::size_t>(y * _width + x)];
  }

  void Add(const engine::Glyph& glyph, int penX) {
    for (int y = 0; y < glyph.height; ++y) {
      for (int x = 0; x < glyph.width; ++x) {
        const int to = penX + glyph.left + x, row = glyph.top + y;
        // A glyph may reach past the line's box, for example with a negative left; those pixels
        // are dropped.
        if (to < 0 || row < 0 || to >= _width || row >= _height) continue;
        const std::uint32_t pixel = glyph.atlas->GetPixel(glyph.x + x, glyph.y + y);
        float& alpha = _alpha[static_cast<std::size_t>(row * _width + to)];
        // The larger value wins, so where neighbouring glyphs overlap the later one cannot erase
        // the earlier, and coverage stays at most 1.
        alpha = std::max(alpha, static_cast<float>(pixel >> 24) / 255.0f);
      }
    }
  }

  int _width = 0;
  int _height = 0;
  std::vector<float> _alpha;
};

std::shared_ptr<engine::ui::Sprite> PaintWord(std::size_t index, const std::string& text, int pixelSize) {
  const Coverage word(text, pixelSize);
  // An empty word still gives a sprite, so the list keeps one entry for each text.
  if (word.width() <= 0 || word.height() <= 0) return engine::ui::Sprite::Create(nullptr);
  const float offset = OUTLINE_OFFSET * static_cast<float>(pixelSize);
  // At 80 pixels the offset is 3.2, rounded up to 4, and the margin 6, so the texture is 12 pixels
  // larger each way than the word.
  const int margin = static_cast<int>(std::ceil(offset)) + EDGE_PIXELS;
  auto texture = Painter::ClearTexture("comics_word_" + std::to_string(index), word.width() + 2 * margin,
                                       word.height() + 2 * margin);
  Painter::Paint(*texture, {0, 0, texture->width(), texture->height()}, [&](float, float, int px, int py) {
    const auto x = static_cast<float>(px - margin), y = static_cast<float>(py - margin);
    // The outline's copies lie over each other as the layers they stand for would.
    float clear = 1;
    // Rows count downward, so a copy moved up by dy is read at y + dy. Two copies that each cover
    // half a pixel leave 0.25 clear and give an outline of 0.75.
    for (const auto& [dx, dy] : OUTLINE_DIRECTIONS) clear *= 1 - word.At(x - dx * offset, y + dy * offset);
    return Painter::Over(Painter::WithAlpha(WORD_OUTLINE, 1 - clear),
                         Painter::WithAlpha(WORD_FILL, word.At(x, y)));
  });
  engine::Texture::Register(texture);
  auto sprite = engine::ui::Sprite::Create(std::move(texture));
  // One em is one unit at every pixel size, so a sharper set does not appear larger.
  sprite->pixelsPerUnit = static_cast<float>(pixelSize);
  return sprite;
}

}  // namespace

std::vector<std::shared_ptr<engine::ui::Sprite>> ComicsArt::Words(float emPixels) {
  static std::vector<std::shared_ptr<engine::ui::Sprite>> kept;
  static int keptSize = 0;
  static const engine::GlyphSource* keptFont = nullptr;
  // Snapped before the comparison, so requests that land on the same font size share one set.
  const int pixelSize = engine::Font::SnapPixelSize(emPixels);
  const engine::GlyphSource* font = engine::Font::source();
  if (!kept.empty() && keptSize == pixelSize && keptFont == font) return kept;
  // Sprites handed out earlier live on with their holders, as the list shares ownership.
  kept.clear();
  for (std::size_t i = 0; i < WORDS.size(); ++i) kept.push_back(PaintWord(i, WORDS[i], pixelSize));
  keptSize = pixelSize;
  keptFont = font;
  return kept;
}

}  // namespace rootmire
