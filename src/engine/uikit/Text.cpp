/*
 * Breaks a string into lines, turns the lines into glyph quads and draws them from the font's
 * atlases. MetricsFor chooses a raster size, Layout measures and wraps at that size, and
 * OnPopulateMesh places the quads in the rectangle. It also records the atlas of each quad in
 * _quadAtlases, in quad order, and Draw relies on that order to pick textures. Layout widths are
 * in raster pixels and must be multiplied by metrics.unit before being compared with the
 * rectangle.
 */
#include "engine/uikit/Text.h"

#include <algorithm>
#include <utility>

#include "engine/Font.h"
#include "engine/Render.h"
#include "engine/RenderContext.h"
#include "engine/Text.h"
#include "engine/Transform.h"
#include "engine/uikit/Canvas.h"
#include "engine/uikit/RectMask2D.h"
#include "engine/uikit/RectTransform.h"

namespace engine::ui {

namespace {

constexpr char32_t FIRST_CJK = 0x2E80;  // from here on a line may break between any two characters

bool BreaksAfter(char32_t codePoint) {
  return codePoint == U' ' || codePoint >= FIRST_CJK;
}

float Advance(char32_t codePoint, int rasterSize) {
  const Glyph* glyph = Font::GetGlyph(codePoint, rasterSize);
  return glyph ? glyph->advance : 0;
}

// Fractions of the free space left of and above the block.
Vector2 AlignmentFraction(TEXT_ANCHOR anchor) {
  // Relies on anchors numbered row by row from the upper left, three to a row: 5 gives column 2
  // and row 1, so fractions 1 and 0.5, right and middle.
  const int index = static_cast<int>(anchor);
  return {static_cast<float>(index % 3) * 0.5f, static_cast<float>(index / 3) * 0.5f};
}

}  // namespace

void Text::SetText(std::string value) {
  Set(_text, std::move(value));
}
void Text::SetFontSize(int value) {
  Set(_fontSize, std::max(value, 1));
}
void Text::SetAlignment(TEXT_ANCHOR value) {
  Set(_alignment, value);
}
void Text::SetLineSpacing(float value) {
  Set(_lineSpacing, value);
}
void Text::SetHorizontalOverflow(HORIZONTAL_WRAP value) {
  Set(_horizontalOverflow, value);
}
void Text::SetResizeTextForBestFit(bool value) {
  Set(_bestFit, value);
}
void Text::SetResizeTextRange(int minSize, int maxSize) {
  // The minimum is raised first because the maximum is held to it: (0, -5) becomes 1 and 1.
  minSize = std::max(minSize, 1);
  Set(_minSize, minSize);
  Set(_maxSize, std::max(maxSize, minSize));
}

Text::Metrics Text::MetricsFor(int size) const {
  Metrics metrics;
  if (!Font::source() || size <= 0) return metrics;
  Canvas* own = canvas();
  const float scale = own ? own->rootCanvas()->scaleFactor() : 1;
  // Glyphs are rasterised for the canvas scale, and unit leads back to layout size. Size 20 at
  // scale 1.5 asks for 30 pixels; if the snap keeps 30, unit is 20 / 30.
  metrics.rasterSize = Font::SnapPixelSize(static_cast<float>(size) * scale);
  metrics.unit = static_cast<float>(size) / static_cast<float>(metrics.rasterSize);
  metrics.lineHeight = static_cast<float>(Font::LineHeight(metrics.rasterSize)) * _lineSpacing * metrics.unit;
  return metrics;
}

std::vector<Text::Line> Text::Layout(const Metrics& metrics, float wrapWidth) const {
  // Starts with one line, so empty text still counts as one line high.
  std::vector<Line> lines(1);
  if (metrics.rasterSize == 0) return lines;
  // The limit is brought into raster pixels, the measure of the advances: 100 wide at unit 0.5
  // allows 200. A negative width turns wrapping off.
  const float limit = wrapWidth < 0 ? -1 : wrapWidth / metrics.unit;
  bool wrapped = false;     // the current line began at a wrap, where its leading spaces go
  std::size_t breakAt = 0;  // code points of the current line up to the last place it may break
  for (char32_t codePoint : text::DecodeUtf8(_text)) {
    if (codePoint == U'\r') continue;
    if (codePoint == U'\n') {
      lines.emplace_back();
      breakAt = 0;
      wrapped = false;
      continue;
    }
    Line& line = lines.back();
    const float advance = Advance(codePoint, metrics.rasterSize);
    // A space does not start a new line but may hang over the limit; it is trimmed if the line
    // then wraps. The check for an empty line lets a character wider than the limit stand alone
    // instead of wrapping without end.
    if (limit >= 0 && line.width + advance > limit && !line.codePoints.empty() && codePoint != U' ') {
      // Carry the word after the last break to the next line; without a break, break here.
      const std::size_t keep = breakAt > 0 ? breakAt : line.codePoints.size();
      Line next;
      next.codePoints = line.codePoints.substr(keep);
      line.codePoints.resize(keep);
      while (!line.codePoints.empty() && line.codePoints.back() == U' ') line.codePoints.pop_back();
      line.width = 0;
      for (char32_t kept : line.codePoints) line.width += Advance(kept, metrics.rasterSize);
      for (char32_t carried : next.codePoints) next.width += Advance(carried, metrics.rasterSize);
      lines.push_back(std::move(next));
      // The carried part came after the last break, so it holds no place to break yet.
      breakAt = 0;
      wrapped = true;
    }
    // Fetched again, because push_back above may have moved the lines and left the earlier
    // reference dangling.
    Line& current = lines.back();
    if (wrapped && current.codePoints.empty() && codePoint == U' ') continue;
    current.codePoints.push_back(codePoint);
    current.width += advance;
    if (BreaksAfter(codePoint)) breakAt = current.codePoints.size();
  }
  return lines;
}

float Text::preferredWidth() const {
  // Measures at the set font size, even when best fit would draw the text smaller.
  const Metrics metrics = MetricsFor(_fontSize);
  float widest = 0;
  for (const Line& line : Layout(metrics, -1)) widest = std::max(widest, line.width);
  return widest * metrics.unit;
}

float Text::preferredHeight() const {
  const Metrics metrics = MetricsFor(_fontSize);
  const RectTransform* rect = rectTransform();
  // Wrapped height depends on the rectangle's present width, so the width has to be settled before
  // this is asked.
  const float wrap = _horizontalOverflow == HORIZONTAL_WRAP::WRAP && rect ? rect->rect().width : -1;
  return metrics.lineHeight * static_cast<float>(Layout(metrics, wrap).size());
}

bool Text::Fits(int size, Rect area) const {
  const Metrics metrics = MetricsFor(size);
  const bool wrap = _horizontalOverflow == HORIZONTAL_WRAP::WRAP;
  const std::vector<Line> lines = Layout(metrics, wrap ? area.width : -1);
  for (const Line& line : lines) {
    // Needed even with wrapping, as a single character can be wider than the area.
    if (line.width * metrics.unit > area.width) return false;
  }
  return metrics.lineHeight * static_cast<float>(lines.size()) <= area.height;
}

int Text::FitSize(Rect area) const {
  if (!_bestFit) return _fontSize;
  // Tries sizes from the largest down, laying out the whole text each time. With a range of 10 to
  // 40 it tests 40 to 11 and falls back to 10 untested, so text may still overflow there.
  for (int size = _maxSize; size > _minSize; --size) {
    if (Fits(size, area)) return size;
  }
  return _minSize;
}

void Text::OnPopulateMesh(VertexHelper& vh) {
  // Cleared before the early return, so that Draw finds nothing to draw when the text or font is
  // gone.
  _quadAtlases.clear();
  const RectTransform* rect = rectTransform();
  if (!rect || _text.empty() || !Font::source()) return;
  const Rect area = rect->rect();
  _cachedFontSize = FitSize(area);
  const Metrics metrics = MetricsFor(_cachedFontSize);
  const std::vector<Line> lines =
      Layout(metrics, _horizontalOverflow == HORIZONTAL_WRAP::WRAP ? area.width : -1);
  const Vector2 align = AlignmentFraction(_alignment);
  const float blockHeight = metrics.lineHeight * static_cast<float>(lines.size());
  // Middle alignment of a 40 high block in a 100 high area starts 30 below the top. For a block
  // taller than the area the free space is negative, and the text spills over both edges evenly.
  float lineTop = area.yMax() - (area.height - blockHeight) * align.y;
  const float u = metrics.unit;
  for (const Line& line : lines) {
    float penX = area.xMin() + (area.width - line.width * u) * align.x;
    for (char32_t codePoint : line.codePoints) {
      const Glyph* glyph = Font::GetGlyph(codePoint, metrics.rasterSize);
      if (!glyph) continue;
      if (glyph->atlas) {
        const float x0 = penX + static_cast<float>(glyph->left) * u;
        // Glyph tops are measured upwards from a point on the line while the quad's y also grows
        // upwards, so the bearing is subtracted from the line's top and the height again from
        // there.
        const float y0 = lineTop - static_cast<float>(glyph->top) * u;
        const float x1 = x0 + static_cast<float>(glyph->width) * u;
        const float y1 = y0 - static_cast<float>(glyph->height) * u;
        const float atlasWidth = static_cast<float>(glyph->atlas->width());
        const float atlasHeight = static_cast<float>(glyph->atlas->height());
        const float u0 = static_cast<float>(glyph->x) / atlasWidth;
        const float u1 = static_cast<float>(glyph->x + glyph->width) / atlasWidth;
        // Texture coordinates start at the bottom of the atlas.
        const float vTop = 1.0f - static_cast<float>(glyph->y) / atlasHeight;
        const float vBottom = 1.0f - static_cast<float>(glyph->y + glyph->height) / atlasHeight;
        vh.AddUIVertexQuad(
            {UIVertex{{x0, y1, 0}, color(), {u0, vBottom}}, UIVertex{{x0, y0, 0}, color(), {u0, vTop}},
             UIVertex{{x1, y0, 0}, color(), {u1, vTop}}, UIVertex{{x1, y1, 0}, color(), {u1, vBottom}}});
        // One entry per quad, pushed together with it, or Draw would pair glyphs with the wrong
        // atlas.
        _quadAtlases.push_back(glyph->atlas);
      }
      // Outside the atlas check, so glyphs without a picture, such as a space may be, still move
      // the pen.
      penX += glyph->advance * u;
    }
    lineTop -= metrics.lineHeight;
  }
}

void Text::Draw(RenderContext& context) {
  const VertexHelper& built = mesh();
  if (_quadAtlases.empty() || built.currentIndexCount() == 0) return;
  const std::optional<RectMask2D::Clipping> clip = RectMask2D::ClippingFor(*this);
  if (clip && (clip->rect.width <= 0 || clip->rect.height <= 0)) return;
  const std::vector<UIVertex>& vertices = built.vertices();
  // Each glyph quad draws from its own atlas; an effect that changed the vertex count leaves
  // the glyphs' order unknown, so everything then draws from the first atlas.
  const bool perQuad = vertices.size() == _quadAtlases.size() * 4;
  const Matrix4x4 toScreen = transform()->localToWorldMatrix();
  const Texture* current = nullptr;
  const std::vector<int>& indices = built.indices();
  for (std::size_t i = 0; i + 2 < indices.size(); i += 3) {
    // A quad has four vertices, so index 9 belongs to quad 2.
    const auto quad = static_cast<std::size_t>(indices[i]) / 4;
    const std::shared_ptr<Texture>& atlas = perQuad ? _quadAtlases[quad] : _quadAtlases.front();
    // Begins again where the atlas changes, so neighbouring glyphs from one atlas share a Begin.
    if (atlas.get() != current) {
      context.Begin(material.get(), atlas);
      current = atlas.get();
    }
    AddTriangle(
        context, toScreen,
        {&vertices[static_cast<std::size_t>(indices[i])], &vertices[static_cast<std::size_t>(indices[i + 1])],
         &vertices[static_cast<std::size_t>(indices[i + 2])]},
        clip);
  }
}

}  // namespace engine::ui
