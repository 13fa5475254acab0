#pragma once

#include "engine/uikit/RectTransform.h"

namespace engine::ui {

// What a component says about the size it wants. The layout first asks every element below a
// layout root to compute its input (children before parents), then reads these values. A
// negative value means "no opinion".
class ILayoutElement {
 public:
  virtual ~ILayoutElement() = default;
  virtual void CalculateLayoutInputHorizontal() {}
  virtual void CalculateLayoutInputVertical() {}
  virtual float minWidth() const { return -1; }
  virtual float preferredWidth() const { return -1; }
  virtual float flexibleWidth() const { return -1; }
  virtual float minHeight() const { return -1; }
  virtual float preferredHeight() const { return -1; }
  virtual float flexibleHeight() const { return -1; }
  // Of several elements on one object, the highest priority with an opinion wins.
  virtual int layoutPriority() const { return 0; }
};

// A component that sets rectangles: first every horizontal pass (parents before children), then
// every vertical pass.
class ILayoutController {
 public:
  virtual ~ILayoutController() = default;
  virtual void SetLayoutHorizontal() = 0;
  virtual void SetLayoutVertical() = 0;
};

// Sets the rectangles of its children (and keeps the layout root above it).
class ILayoutGroup : public ILayoutController {};
// Sets its own rectangle; runs before the groups of the same object.
class ILayoutSelfController : public ILayoutController {};

// An element that a parent's layout group leaves out.
class ILayoutIgnorer {
 public:
  virtual ~ILayoutIgnorer() = default;
  virtual bool ignoreLayout() const = 0;
};

// The sizes a rectangle's layout elements ask for, along an axis.
class LayoutUtility {
 public:
  static float GetMinSize(const RectTransform* rect, AXIS axis);
  // Never below the minimum size.
  static float GetPreferredSize(const RectTransform* rect, AXIS axis);
  static float GetFlexibleSize(const RectTransform* rect, AXIS axis);
  static bool IgnoresLayout(const RectTransform* rect);
};

}  // namespace engine::ui
