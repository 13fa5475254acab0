/*
 * Builds an image's quads as a flat vertex list. OnFillVBO decides between no quad, a single one
 * and a grid of nine cells; AddSliced works out the grid lines in place and in the texture, and
 * AddQuad appends four corners for each cell that has a size.
 */
#include "ui/widgets/ImagePPU.h"

#include <cstddef>

#include "engine/uikit/RectTransform.h"

namespace rootmire {

namespace {

using engine::Rect;
using engine::Vector2;
using engine::ui::UIVertex;

constexpr int CELLS = 3;

// A sprite that can be sliced: a border, and a size to measure it against.
bool Sliceable(const engine::ui::Sprite& sprite) {
  const engine::ui::SpriteBorder& border = sprite.border;
  const bool bordered = border.left > 0 || border.right > 0 || border.top > 0 || border.bottom > 0;
  return bordered && sprite.rect.width > 0 && sprite.rect.height > 0;
}

}  // namespace

// The list is emptied before any check, so an early return leaves it empty rather than with old
// vertices.
void ImagePPU::OnFillVBO(std::vector<UIVertex>& vbo) const {
  vbo.clear();
  const engine::ui::RectTransform* rect = rectTransform();
  if (type() != engine::ui::IMAGE_TYPE::SLICED || !rect) return;
  const Rect area = rect->rect();
  const Rect uv = sprite() && sprite()->texture ? sprite()->uvRect() : Rect{0, 0, 1, 1};
  if (!sprite() || !Sliceable(*sprite())) {
    AddQuad(vbo, {area.xMin(), area.yMin()}, {area.xMax(), area.yMax()}, {uv.xMin(), uv.yMin()},
            {uv.xMax(), uv.yMax()});
    return;
  }
  AddSliced(vbo, area, uv);
}

// Needs a sprite that passed Sliceable, since its size is a divisor below. The scratch arrays are
// shared by all instances, so two builds must not overlap.
void ImagePPU::AddSliced(std::vector<UIVertex>& vbo, Rect area, Rect uv) const {
  const engine::ui::SpriteBorder& border = sprite()->border;
  const Rect& pixels = sprite()->rect;
  // A multiplier that is not positive would make the borders endless: they keep their own size.
  const float multiplier = m_PixelsPerUnitMul > 0 ? m_PixelsPerUnitMul : 1;
  // The larger this is, the thinner the borders: with pixelsPerUnit() at 1 and a multiplier of
  // 0.5, a 10 pixel border takes 10 / 0.5 = 20 units.
  const float perUnit = pixelsPerUnit() * multiplier;
  // As the image's own slicing does, borders wider than the rectangle shrink together.
  const float across = (border.left + border.right) / perUnit;
  const float up = (border.bottom + border.top) / perUnit;
  // Each axis shrinks by itself. Borders of 30 and 30 in a width of 40 are scaled by 40 / 60 to 20
  // each, which leaves the middle column no width.
  const float shrinkX = across > area.width ? area.width / across : 1;
  const float shrinkY = up > area.height ? area.height / up : 1;
  vertScratch = {
      Vector2{area.xMin(), area.yMin()},
      Vector2{area.xMin() + border.left / perUnit * shrinkX, area.yMin() + border.bottom / perUnit * shrinkY},
      Vector2{area.xMax() - border.right / perUnit * shrinkX, area.yMax() - border.top / perUnit * shrinkY},
      Vector2{area.xMax(), area.yMax()}};
  // Texture lines ignore the multiplier and the shrinking, so a squeezed border still shows all of
  // its art: a left border of 10 pixels in a sprite 40 wide takes a quarter of uv.width.
  uvScratch = {Vector2{uv.xMin(), uv.yMin()},
               Vector2{uv.xMin() + uv.width * border.left / pixels.width,
                       uv.yMin() + uv.height * border.bottom / pixels.height},
               Vector2{uv.xMax() - uv.width * border.right / pixels.width,
                       uv.yMax() - uv.height * border.top / pixels.height},
               Vector2{uv.xMax(), uv.yMax()}};
  // Every cell, the centre too; a cell of no size (a border of 0) adds nothing.
  for (std::size_t column = 0; column < CELLS; ++column) {
    for (std::size_t row = 0; row < CELLS; ++row) {
      const Vector2 min{vertScratch[column].x, vertScratch[row].y};
      const Vector2 max{vertScratch[column + 1].x, vertScratch[row + 1].y};
      if (max.x <= min.x || max.y <= min.y) continue;
      AddQuad(vbo, min, max, {uvScratch[column].x, uvScratch[row].y},
              {uvScratch[column + 1].x, uvScratch[row + 1].y});
    }
  }
}

void ImagePPU::AddQuad(std::vector<UIVertex>& vbo, Vector2 min, Vector2 max, Vector2 uvMin,
                       Vector2 uvMax) const {
  const engine::Color tint = color();
  // Bottom-left, top-left, top-right, bottom-right: each position must stay paired with its own
  // texture corner.
  vbo.push_back({{min.x, min.y, 0}, tint, {uvMin.x, uvMin.y}});
  vbo.push_back({{min.x, max.y, 0}, tint, {uvMin.x, uvMax.y}});
  vbo.push_back({{max.x, max.y, 0}, tint, {uvMax.x, uvMax.y}});
  vbo.push_back({{max.x, min.y, 0}, tint, {uvMax.x, uvMin.y}});
}

}  // namespace rootmire
