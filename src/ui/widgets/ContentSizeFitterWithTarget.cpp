/*
 * Measures this object's content and gives the result to targetRect, one axis per call; enabling,
 * disabling or resizing this object asks for the layout pass that does it.
 */
#include "ui/widgets/ContentSizeFitterWithTarget.h"

#include "engine/uikit/LayoutRebuilder.h"
#include "engine/uikit/RectTransform.h"

namespace rootmire {

engine::ui::RectTransform* ContentSizeFitterWithTarget::ownRect() {
  if (!_ownRect) _ownRect = gameObject()->GetComponent<engine::ui::RectTransform>();
  return _ownRect.get();
}

void ContentSizeFitterWithTarget::MarkForRebuild() {
  if (isActiveAndEnabled() && ownRect()) engine::ui::LayoutRebuilder::MarkLayoutForRebuild(ownRect());
}

// Marks the rectangle directly, because MarkForRebuild does nothing unless the component is active
// and enabled.
void ContentSizeFitterWithTarget::OnDisable() {
  drivenTracker.Clear();
  if (ownRect()) engine::ui::LayoutRebuilder::MarkLayoutForRebuild(ownRect());
}

// Clears the tracker for both axes, while SetLayoutVertical only adds to it: this has to run
// first, or the vertical entry would be lost.
void ContentSizeFitterWithTarget::SetLayoutHorizontal() {
  drivenTracker.Clear();
  FitAlongAxis(0);
}

void ContentSizeFitterWithTarget::FitAlongAxis(int axis) {
  if (!targetRect || !ownRect()) return;
  const auto along = axis == 0 ? engine::ui::AXIS::HORIZONTAL : engine::ui::AXIS::VERTICAL;
  drivenTracker.Add(
      this, ownRect(),
      axis == 0 ? engine::ui::DRIVEN_PROPERTIES::SIZE_DELTA_X : engine::ui::DRIVEN_PROPERTIES::SIZE_DELTA_Y);
  targetRect->SetSizeWithCurrentAnchors(along, engine::ui::LayoutUtility::GetPreferredSize(ownRect(), along));
}

}  // namespace rootmire
