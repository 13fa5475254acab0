/*
 * Resizes the object's own rectangle, one axis at a time, to what its layout elements ask for.
 * Enabling and dimension changes only mark the rectangle; the sizes are written when the layout
 * calls the two setters.
 */
#include "engine/uikit/ContentSizeFitter.h"

#include "engine/GameObject.h"
#include "engine/uikit/LayoutRebuilder.h"
#include "engine/uikit/RectTransform.h"

namespace engine::ui {

void ContentSizeFitter::SetDirty() {
  if (!isActiveAndEnabled()) return;
  if (auto* rect = gameObject()->GetComponent<RectTransform>()) LayoutRebuilder::MarkLayoutForRebuild(rect);
}

void ContentSizeFitter::FitAlongAxis(AXIS axis) {
  auto* rect = gameObject()->GetComponent<RectTransform>();
  const FIT_MODE mode = axis == AXIS::HORIZONTAL ? horizontalFit : verticalFit;
  if (!rect || mode == FIT_MODE::UNCONSTRAINED) return;
  const float size = mode == FIT_MODE::MIN_SIZE ? LayoutUtility::GetMinSize(rect, axis)
                                                : LayoutUtility::GetPreferredSize(rect, axis);
  const Vector2 current = rect->size();
  // A rectangle already at exactly this size is not written again.
  if ((axis == AXIS::HORIZONTAL ? current.x : current.y) == size) return;
  rect->SetSizeWithCurrentAnchors(axis, size);
}

}  // namespace engine::ui
