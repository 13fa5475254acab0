/*
 * Lays a string out as lines of glyphs and hands them to the render context as textured quads in
 * the object's plane. Render picks a glyph size in pixels, measures the lines, then walks a pen
 * along each one, while GlyphWriter scales glyph pixels to object units and object units to world
 * space. MeasureBlock uses the same line splitting and width rules, so it agrees with what Render
 * draws at the same pixel size.
 */
#include "engine/TextMesh.h"

#include <algorithm>
#include <vector>

#include "engine/Font.h"
#include "engine/Render.h"
#include "engine/RenderContext.h"
#include "engine/Text.h"
#include "engine/Transform.h"

namespace engine {

namespace {

// The code points of each line.
std::vector<std::u32string> SplitLines(const std::string& text) {
  // Starting with one line means the result is never empty, which Render's search for the widest
  // line depends on. "a\r\nb" gives two lines, and a closing '\n' adds an empty line that counts
  // toward the block's height.
  std::vector<std::u32string> lines(1);
  for (char32_t codePoint : text::DecodeUtf8(text)) {
    if (codePoint == U'\n') {
      lines.emplace_back();
    } else if (codePoint != U'\r') {
      lines.back().push_back(codePoint);
    }
  }
  return lines;
}

float LineWidth(const std::u32string& line, int pixelSize) {
  float width = 0;
  for (char32_t codePoint : line) {
    // A code point without a glyph adds no width, just as Render does not move the pen for it; the
    // two must stay alike or aligned lines shift.
    if (const Glyph* glyph = Font::GetGlyph(codePoint, pixelSize)) width += glyph->advance;
  }
  return width;
}

// Fraction of the block's width and height that lies left of and above the anchor.
Vector2 AnchorFraction(TEXT_ANCHOR anchor) {
  // The enum runs row by row, three to a row: MIDDLE_RIGHT is 5, so 5 % 3 = 2 gives x = 1 and 5 /
  // 3 = 1 gives y = 0.5.
  const int index = static_cast<int>(anchor);
  return {static_cast<float>(index % 3) * 0.5f, static_cast<float>(index / 3) * 0.5f};
}

float AlignFraction(TEXT_ALIGNMENT alignment) {
  // The share of a line's spare width that goes to its left: 0, 0.5 or 1, from the order of the
  // enum.
  return static_cast<float>(alignment) * 0.5f;
}

// Turns placed glyphs into textured quads. Positions are in glyph pixels: x to the right of the
// block's left edge, y down from its top edge.
struct GlyphWriter {
  RenderContext& context;
  Matrix4x4 toWorld;
  float unit;  // object units per glyph pixel
  Color color;
  const Material* material;
  const Texture* atlas = nullptr;  // the atlas of the current run

  // The glyph must have an atlas, which Render checks before calling.
  void Add(const Glyph& glyph, float penX, float top) {
    // A new run begins only when the atlas changes, so neighbouring glyphs from one atlas share a
    // run.
    if (glyph.atlas.get() != atlas) {
      context.Begin(material, glyph.atlas);
      atlas = glyph.atlas.get();
    }
    const float x0 = penX + static_cast<float>(glyph.left);
    const float y0 = top + static_cast<float>(glyph.top);
    const float x1 = x0 + static_cast<float>(glyph.width);
    const float y1 = y0 + static_cast<float>(glyph.height);
    const float atlasWidth = static_cast<float>(glyph.atlas->width());
    const float atlasHeight = static_cast<float>(glyph.atlas->height());
    const float u0 = static_cast<float>(glyph.x) / atlasWidth;
    const float u1 = static_cast<float>(glyph.x + glyph.width) / atlasWidth;
    // Texture coordinates start at the bottom of the atlas.
    const float v0 = 1.0f - static_cast<float>(glyph.y) / atlasHeight;
    // A glyph 32 high at y = 64 in an atlas 256 high spans v from 0.75 at its top down to 0.625.
    const float v1 = 1.0f - static_cast<float>(glyph.y + glyph.height) / atlasHeight;
    const int a = Corner(x0, y0, {u0, v0});
    const int b = Corner(x1, y0, {u1, v0});
    const int c = Corner(x1, y1, {u1, v1});
    const int d = Corner(x0, y1, {u0, v1});
    // Both triangles go round the quad in the same direction and share the diagonal from a to c.
    context.AddTriangle(a, b, c);
    context.AddTriangle(c, d, a);
  }

  int Corner(float x, float y, Vector2 uv) {
    // Glyph rows grow downward while the object's y points up, hence the minus sign.
    return context.AddVertex(toWorld.MultiplyPoint({x * unit, -y * unit, 0}), uv, color);
  }
};

}  // namespace

Vector2 TextMesh::MeasureBlock(int pixelSize) const {
  if (!Font::source() || pixelSize <= 0) return {};
  const std::vector<std::u32string> lines = SplitLines(text);
  float widest = 0;
  for (const std::u32string& line : lines) widest = std::max(widest, LineWidth(line, pixelSize));
  // With characterSize 2 and glyphs of 32 pixels, one glyph pixel is 0.0625 object units. The
  // check above keeps this division away from zero.
  const float unit = characterSize / static_cast<float>(pixelSize);
  const float lineHeight = static_cast<float>(Font::LineHeight(pixelSize)) * lineSpacing;
  return {widest * unit, lineHeight * static_cast<float>(lines.size()) * unit};
}

int TextMesh::PixelSizeFor(const RenderContext& context) const {
  if (fontSize > 0) return Font::SnapPixelSize(static_cast<float>(fontSize));
  // The em's height as the camera shows it.
  Vector2 base, top;
  // Measures the projected distance between the object's origin and a point one em above it, so
  // the object's scale and the camera both count. If either point fails to project, 0 is passed on
  // for snapping.
  const bool seen = context.view().Project(transform()->TransformPoint({0, 0, 0}), base) &&
                    context.view().Project(transform()->TransformPoint({0, characterSize, 0}), top);
  return Font::SnapPixelSize(seen ? Vector2::Distance(base, top) : 0.0f);
}

void TextMesh::Render(RenderContext& context) {
  if (text.empty() || !Font::source()) return;
  const int pixelSize = PixelSizeFor(context);
  const std::vector<std::u32string> lines = SplitLines(text);
  const float lineHeight = static_cast<float>(Font::LineHeight(pixelSize)) * lineSpacing;
  std::vector<float> widths;
  for (const std::u32string& line : lines) widths.push_back(LineWidth(line, pixelSize));
  const float blockWidth = *std::max_element(widths.begin(), widths.end());
  const float blockHeight = lineHeight * static_cast<float>(lines.size());
  const Vector2 anchorAt = AnchorFraction(anchor);
  // The writer starts without an atlas, so the first drawn glyph opens a run.
  GlyphWriter writer{context, transform()->localToWorldMatrix(),
                     characterSize / static_cast<float>(pixelSize), color, sharedMaterial.get()};
  for (std::size_t row = 0; row < lines.size(); ++row) {
    float penX = (blockWidth - widths[row]) * AlignFraction(alignment) - blockWidth * anchorAt.x;
    const float top = lineHeight * static_cast<float>(row) - blockHeight * anchorAt.y;
    for (char32_t codePoint : lines[row]) {
      const Glyph* glyph = Font::GetGlyph(codePoint, pixelSize);
      if (!glyph) continue;
      // A glyph without an atlas draws nothing but still advances the pen.
      if (glyph->atlas) writer.Add(*glyph, penX, top);
      penX += glyph->advance;
    }
  }
}

}  // namespace engine
