/*
 * Builds the vertices of a sprite drawn whole, in nine slices, or partly filled as a bar or a pie.
 * OnPopulateMesh settles the target area and the sprite's texture rectangle, then hands both to
 * the builder for the image's type. The builders describe shapes in a unit square, and At() maps
 * one unit point to both area and texture, so a partial fill uncovers the picture instead of
 * squeezing it. Sizes in sprite pixels are converted by pixelsPerUnit(), which the slices, the
 * preferred size and the native size share.
 */
#include "engine/uikit/Image.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <utility>
#include <vector>

#include "engine/Render.h"
#include "engine/uikit/Canvas.h"
#include "engine/uikit/RectTransform.h"

namespace engine::ui {

namespace {

constexpr float FULL_TURN = 360;
constexpr float CORNER_STEP = 90;
constexpr float FIRST_CORNER = 45;

// Where in the area a point of the unit square (0..1 on both axes) lies, and its texture coordinate.
UIVertex At(Rect area, Rect uv, Vector2 unit, Color color) {
  return {{area.x + area.width * unit.x, area.y + area.height * unit.y, 0},
          color,
          {uv.x + uv.width * unit.x, uv.y + uv.height * unit.y}};
}

void AddQuad(VertexHelper& vh, Rect area, Rect uv, Vector2 min, Vector2 max, Color color) {
  vh.AddUIVertexQuad({At(area, uv, min, color), At(area, uv, {min.x, max.y}, color), At(area, uv, max, color),
                      At(area, uv, {max.x, min.y}, color)});
}

// The point of the unit square's edge seen from its centre at an angle (degrees, 0 to the right,
// counter-clockwise).
Vector2 RimPoint(float degrees) {
  const float radians = degrees * Mathf::Deg2Rad;
  const Vector2 direction{std::cos(radians), std::sin(radians)};
  // Stretches the direction until its longer part is 0.5, which puts it on the square's edge. At
  // 45 degrees both parts are about 0.707, so the reach is about 0.707 and the point is the corner
  // (1, 1).
  const float reach = 0.5f / std::max(std::fabs(direction.x), std::fabs(direction.y));
  return Vector2{0.5f, 0.5f} + direction * reach;
}

// The angles of a pie cut: the start, every corner passed, the end.
std::vector<float> PieAngles(float start, float sweep) {
  std::vector<float> angles{start};
  const float end = start + sweep;
  const float step = sweep < 0 ? -CORNER_STEP : CORNER_STEP;
  // The first corner strictly beyond the start in the direction of travel.
  float corner = FIRST_CORNER + CORNER_STEP * std::floor((start - FIRST_CORNER) / CORNER_STEP);
  // The rounding above may leave the corner on the wrong side of the start or right on it. These
  // loops move it on, so the start angle is not listed twice.
  if (step > 0) {
    while (corner <= start) corner += CORNER_STEP;
  } else {
    while (corner >= start) corner -= CORNER_STEP;
  }
  // A corner equal to the end is left out here, as the end is added below. From 90 with a sweep of
  // -180 the list is 90, 45, -45, -90. Without the corners, the pie's rim would cut straight
  // across them.
  for (; step > 0 ? corner < end : corner > end; corner += step) angles.push_back(corner);
  angles.push_back(end);
  return angles;
}

}  // namespace

void Image::SetSprite(std::shared_ptr<Sprite> value) {
  Set(_sprite, std::move(value));
}
void Image::SetType(IMAGE_TYPE value) {
  Set(_type, value);
}
void Image::SetFillMethod(FILL_METHOD value) {
  Set(_fillMethod, value);
}
void Image::SetFillOrigin(FILL_ORIGIN value) {
  Set(_fillOrigin, value);
}
void Image::SetFillAmount(float value) {
  // Clamping keeps a bar within the unit square and a pie within one turn.
  Set(_fillAmount, Mathf::Clamp01(value));
}
void Image::SetFillClockwise(bool value) {
  Set(_fillClockwise, value);
}
void Image::SetPreserveAspect(bool value) {
  Set(_preserveAspect, value);
}
void Image::SetFillCenter(bool value) {
  Set(_fillCenter, value);
}

// Sprite pixels per canvas unit: a sprite at 200 on a canvas with a reference of 100 gives 2, so
// 64 pixels take 32 units. Missing objects count as 100, and a value of zero or less gives 1, so
// callers can divide by the result.
float Image::pixelsPerUnit() const {
  const Canvas* own = canvas();
  const float reference = own ? own->referencePixelsPerUnit : 100;
  const float spritePixels = _sprite ? _sprite->pixelsPerUnit : 100;
  return reference > 0 && spritePixels > 0 ? spritePixels / reference : 1;
}

void Image::SetNativeSize() {
  RectTransform* rect = rectTransform();
  if (!_sprite || !rect) return;
  // Bringing the anchors together makes the size delta the whole size, no longer an addition to
  // the parent's stretch.
  rect->SetAnchorMax(rect->anchorMin());
  rect->SetSizeDelta(Vector2{_sprite->rect.width, _sprite->rect.height} / pixelsPerUnit());
}

std::shared_ptr<Texture> Image::mainTexture() const {
  return _sprite ? _sprite->texture : nullptr;
}

float Image::preferredWidth() const {
  return _sprite ? _sprite->rect.width / pixelsPerUnit() : 0;
}

float Image::preferredHeight() const {
  return _sprite ? _sprite->rect.height / pixelsPerUnit() : 0;
}

Rect Image::DrawingRect() const {
  const RectTransform* rect = rectTransform();
  if (!rect) return {};
  Rect area = rect->rect();
  // Sliced images fill the whole area whatever the setting. The height tests keep the ratios below
  // from dividing by zero.
  if (!_preserveAspect || _type == IMAGE_TYPE::SLICED || !_sprite || _sprite->rect.height <= 0 ||
      area.height <= 0)
    return area;
  const float spriteRatio = _sprite->rect.width / _sprite->rect.height;
  const Vector2 pivot = rect->pivot();
  // An area wider than the sprite loses width, any other loses height, and the pivot shares out
  // the space left over. A square sprite in a 200 by 100 area becomes 100 wide and moves right by
  // 50 when the pivot is at 0.5.
  if (area.width / area.height > spriteRatio) {
    const float width = area.height * spriteRatio;
    area.x += (area.width - width) * pivot.x;
    area.width = width;
  } else {
    const float height = area.width / spriteRatio;
    area.y += (area.height - height) * pivot.y;
    area.height = height;
  }
  return area;
}

void Image::OnPopulateMesh(VertexHelper& vh) {
  const Rect area = DrawingRect();
  // Without a texture the full 0 to 1 range is used, so the builders need no special case.
  const Rect uv = _sprite && _sprite->texture ? _sprite->uvRect() : Rect{0, 0, 1, 1};
  switch (_type) {
    case IMAGE_TYPE::SIMPLE:
      AddSimple(vh, area, uv);
      break;
    case IMAGE_TYPE::SLICED:
      AddSliced(vh, area, uv);
      break;
    case IMAGE_TYPE::FILLED:
      if (_fillMethod == FILL_METHOD::RADIAL_360) {
        AddRadialFill(vh, area, uv);
      } else {
        AddBarFill(vh, area, uv);
      }
      break;
  }
}

void Image::AddSimple(VertexHelper& vh, Rect area, Rect uv) const {
  AddQuad(vh, area, uv, {0, 0}, {1, 1}, color());
}

void Image::AddSliced(VertexHelper& vh, Rect area, Rect uv) const {
  const SpriteBorder border = _sprite ? _sprite->border : SpriteBorder{};
  // Without any border there is nothing to slice, and the image is drawn whole; the centre setting
  // has no effect then.
  if (!_sprite || (border.left <= 0 && border.right <= 0 && border.top <= 0 && border.bottom <= 0)) {
    AddSimple(vh, area, uv);
    return;
  }
  const float ppu = pixelsPerUnit();
  // Borders wider than the rectangle shrink together, so that the edges never overlap.
  const float across = (border.left + border.right) / ppu;
  const float up = (border.bottom + border.top) / ppu;
  // Borders of 30 and 30 in a width of 40 shrink by 40 / 60 to 20 each. The two axes shrink
  // separately.
  const float shrinkX = across > area.width && across > 0 ? area.width / across : 1;
  const float shrinkY = up > area.height && up > 0 ? area.height / up : 1;
  const std::array<float, 4> xs{0, border.left / ppu * shrinkX, area.width - border.right / ppu * shrinkX,
                                area.width};
  const std::array<float, 4> ys{0, border.bottom / ppu * shrinkY, area.height - border.top / ppu * shrinkY,
                                area.height};
  const Rect spriteRect = _sprite->rect;
  // Texture cuts use the full border in sprite pixels, without the shrinking, so a narrow image
  // squeezes its border art and does not crop it.
  const std::array<float, 4> us{0, border.left / spriteRect.width, 1 - border.right / spriteRect.width, 1};
  const std::array<float, 4> vs{0, border.bottom / spriteRect.height, 1 - border.top / spriteRect.height, 1};
  for (int row = 0; row < 3; ++row) {
    for (int column = 0; column < 3; ++column) {
      if (row == 1 && column == 1 && !_fillCenter) continue;
      const auto c = static_cast<std::size_t>(column);
      const auto r = static_cast<std::size_t>(row);
      // A missing border or fully shrunk middle leaves a cell with no size, which would only add
      // empty quads.
      if (xs[c + 1] - xs[c] <= 0 || ys[r + 1] - ys[r] <= 0) continue;
      const Rect cell{area.x + xs[c], area.y + ys[r], xs[c + 1] - xs[c], ys[r + 1] - ys[r]};
      const Rect cellUv{uv.x + uv.width * us[c], uv.y + uv.height * vs[r], uv.width * (us[c + 1] - us[c]),
                        uv.height * (vs[r + 1] - vs[r])};
      AddQuad(vh, cell, cellUv, {0, 0}, {1, 1}, color());
    }
  }
}

void Image::AddBarFill(VertexHelper& vh, Rect area, Rect uv) const {
  if (_fillAmount <= 0) return;
  const bool fromFar = _fillOrigin == FILL_ORIGIN::ORIGIN_1;
  // An amount of 0.3 covers 0 to 0.3 from the near side, or 0.7 to 1 from the far one.
  const float from = fromFar ? 1 - _fillAmount : 0;
  const float to = fromFar ? 1 : _fillAmount;
  if (_fillMethod == FILL_METHOD::HORIZONTAL) {
    AddQuad(vh, area, uv, {from, 0}, {to, 1}, color());
  } else {
    AddQuad(vh, area, uv, {0, from}, {1, to}, color());
  }
}

void Image::AddRadialFill(VertexHelper& vh, Rect area, Rect uv) const {
  if (_fillAmount <= 0) return;
  // Origins 0..3 are the bottom, right, top and left middles.
  static constexpr std::array<float, 4> START_ANGLES{270, 0, 90, 180};
  const float start = START_ANGLES[static_cast<std::size_t>(_fillOrigin)];
  // Angles grow counter-clockwise, so a clockwise fill sweeps by a negative angle.
  const float sweep = (_fillClockwise ? -FULL_TURN : FULL_TURN) * _fillAmount;
  // The mesh may already hold vertices, so the fan's indices start from the current count, not
  // from 0.
  const int centre = vh.currentVertCount();
  vh.AddVert(At(area, uv, {0.5f, 0.5f}, color()));
  for (float angle : PieAngles(start, sweep)) vh.AddVert(At(area, uv, RimPoint(angle), color()));
  // Joins each neighbouring pair of rim points to the centre. A full turn from the bottom has 6
  // rim points, the start and end at the same place, and so 5 triangles.
  for (int i = centre + 1; i + 1 < vh.currentVertCount(); ++i) vh.AddTriangle(centre, i, i + 1);
}

}  // namespace engine::ui
