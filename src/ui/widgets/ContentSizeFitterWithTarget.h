#pragma once

#include "engine/Object.h"
#include "engine/uikit/DrivenRectTransformTracker.h"
#include "engine/uikit/Layout.h"
#include "engine/uikit/UIBehaviour.h"

namespace engine::ui {
class RectTransform;
}

namespace rootmire {

// A content fitter that sizes another rectangle: after each layout rebuild the target has the
// preferred size of this object's content (a text's preferred width, say), its anchors kept;
// this object's own rectangle is left as it is.
class ContentSizeFitterWithTarget : public engine::ui::UIBehaviour, public engine::ui::ILayoutSelfController {
 public:
  // None: the fitting does nothing.
  engine::Ref<engine::ui::RectTransform> targetRect;
  engine::ui::DrivenRectTransformTracker drivenTracker;

  engine::ui::RectTransform* ownRect();
  // Asks the layout for a rebuild of the own rectangle while the component is active and enabled.
  void MarkForRebuild();
  void FitAlongAxis(int axis);

  void SetLayoutHorizontal() override;
  void SetLayoutVertical() override { FitAlongAxis(1); }
  void OnRectTransformDimensionsChange() override { MarkForRebuild(); }

 protected:
  void OnEnable() override { MarkForRebuild(); }
  void OnDisable() override;

 private:
  engine::Ref<engine::ui::RectTransform> _ownRect;
};

}  // namespace rootmire
