#pragma once

#include "engine/uikit/Layout.h"
#include "engine/uikit/UIBehaviour.h"

namespace engine::ui {

// Sizes set by hand for a rectangle's layout, over those of its other elements (priority 1);
// a negative value leaves that size to them. ignoreLayout takes the object out of its parent's group.
class LayoutElement final : public UIBehaviour, public ILayoutElement, public ILayoutIgnorer {
 public:
  float minWidthValue = -1;
  float minHeightValue = -1;
  float preferredWidthValue = -1;
  float preferredHeightValue = -1;
  float flexibleWidthValue = -1;
  float flexibleHeightValue = -1;
  bool ignoreLayoutValue = false;

  float minWidth() const override { return minWidthValue; }
  float preferredWidth() const override { return preferredWidthValue; }
  float flexibleWidth() const override { return flexibleWidthValue; }
  float minHeight() const override { return minHeightValue; }
  float preferredHeight() const override { return preferredHeightValue; }
  float flexibleHeight() const override { return flexibleHeightValue; }
  int layoutPriority() const override { return 1; }
  bool ignoreLayout() const override { return ignoreLayoutValue; }
};

}  // namespace engine::ui
