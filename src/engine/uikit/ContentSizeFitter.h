#pragma once

#include "engine/uikit/Layout.h"
#include "engine/uikit/UIBehaviour.h"

namespace engine::ui {

enum class FIT_MODE { UNCONSTRAINED = 0, MIN_SIZE = 1, PREFERRED_SIZE = 2 };

// Sizes its own rectangle, keeping the anchors, to the minimum or preferred size of the layout
// elements on its object (a text's preferred width, a group's children).
class ContentSizeFitter final : public UIBehaviour, public ILayoutSelfController {
 public:
  FIT_MODE horizontalFit = FIT_MODE::UNCONSTRAINED;
  FIT_MODE verticalFit = FIT_MODE::UNCONSTRAINED;

  void SetLayoutHorizontal() override { FitAlongAxis(AXIS::HORIZONTAL); }
  void SetLayoutVertical() override { FitAlongAxis(AXIS::VERTICAL); }
  void SetDirty();
  void OnRectTransformDimensionsChange() override { SetDirty(); }

 protected:
  void OnEnable() override { SetDirty(); }
  void OnDisable() override { SetDirty(); }

 private:
  void FitAlongAxis(AXIS axis);
};

}  // namespace engine::ui
