/*
 * Finds what the masks leave visible of a graphic: ClippingFor walks from the graphic's own object
 * up to the root, shrinking one screen rectangle by each enabled mask it meets.
 */
#include "engine/uikit/RectMask2D.h"

#include <algorithm>

#include "engine/GameObject.h"
#include "engine/Transform.h"
#include "engine/uikit/Graphic.h"
#include "engine/uikit/RectTransform.h"

namespace engine::ui {

namespace {

Rect Overlap(const Rect& a, const Rect& b) {
  const float x0 = std::max(a.xMin(), b.xMin());
  const float y0 = std::max(a.yMin(), b.yMin());
  const float x1 = std::min(a.xMax(), b.xMax());
  const float y1 = std::min(a.yMax(), b.yMax());
  // Rectangles that do not meet get a size of 0, not a negative one: 0 to 10 against 20 to 30
  // gives x0 20, x1 10 and width 0.
  return {x0, y0, std::max(x1 - x0, 0.0f), std::max(y1 - y0, 0.0f)};
}

// A mask's softness in screen pixels, given its rectangle on the screen.
float FadeOnScreen(const RectMask2D& mask, const Rect& onScreen) {
  const auto* rect = mask.gameObject()->GetComponent<RectTransform>();
  const float height = rect ? rect->rect().height : 0;
  // A mask 200 units high that covers 400 pixels doubles its softness; a height of 0 would divide
  // by zero, so it gives no fade.
  return height > 0 ? mask.softness * onScreen.height / height : 0;
}

}  // namespace

Rect RectMask2D::screenRect() const {
  const auto* rect = gameObject()->GetComponent<RectTransform>();
  if (!rect) return {};
  Vector3 corners[4];
  rect->GetWorldCorners(corners);
  // Two opposite corners are enough for an upright rectangle; min and max keep the size positive
  // when a negative scale swaps them.
  const float x0 = std::min(corners[0].x, corners[2].x);
  const float y0 = std::min(corners[0].y, corners[2].y);
  return {x0, y0, std::max(corners[0].x, corners[2].x) - x0, std::max(corners[0].y, corners[2].y) - y0};
}

std::optional<RectMask2D::Clipping> RectMask2D::ClippingFor(const Graphic& graphic) {
  std::optional<Clipping> clip;
  for (Transform* at = graphic.transform(); at; at = at->parent()) {
    for (const RectMask2D* mask : EnabledComponents<RectMask2D>(at->gameObject())) {
      const Rect own = mask->screenRect();
      const float fade = mask->softness > 0 ? FadeOnScreen(*mask, own) : 0;
      clip = clip ? Clipping{Overlap(clip->rect, own), std::max(clip->fade, fade)} : Clipping{own, fade};
    }
  }
  return clip;
}

}  // namespace engine::ui
