#pragma once

#include <vector>

#include "engine/TextMesh.h"
#include "engine/uikit/Layout.h"
#include "engine/uikit/UIBehaviour.h"

namespace engine::ui {

// Space kept free inside a rectangle's edges.
struct RectOffset {
  float left = 0, right = 0, top = 0, bottom = 0;
  float horizontal() const { return left + right; }
  float vertical() const { return top + bottom; }
};

// Base of the layout groups: places the active child rectangles (those that do not ignore
// layout) inside its own, less the padding, aligned by childAlignment; and reports the size its
// children need as its own layout input.
class LayoutGroup : public UIBehaviour, public ILayoutElement, public ILayoutGroup {
 public:
  RectOffset padding;
  TEXT_ANCHOR childAlignment = TEXT_ANCHOR::UPPER_LEFT;

  void CalculateLayoutInputHorizontal() override;
  float minWidth() const override { return _totalMin[0]; }
  float preferredWidth() const override { return _totalPreferred[0]; }
  float flexibleWidth() const override { return _totalFlexible[0]; }
  float minHeight() const override { return _totalMin[1]; }
  float preferredHeight() const override { return _totalPreferred[1]; }
  float flexibleHeight() const override { return _totalFlexible[1]; }

  // Settings changed: lay out again at the next canvas update.
  void SetDirty();
  void OnRectTransformDimensionsChange() override { SetDirty(); }

 protected:
  void OnEnable() override { SetDirty(); }
  void OnDisable() override { SetDirty(); }

  RectTransform* rectTransform() const;
  const std::vector<RectTransform*>& rectChildren() const { return _rectChildren; }
  void SetLayoutInputForAxis(float min, float preferred, float flexible, AXIS axis);
  float minSize(int axis) const { return _totalMin[axis]; }
  float preferredSize(int axis) const { return _totalPreferred[axis]; }
  float flexibleSize(int axis) const { return _totalFlexible[axis]; }
  // Where the children start along an axis when they need requiredSpace (without padding).
  float GetStartOffset(AXIS axis, float requiredSpaceWithoutPadding) const;
  // Fraction of the free space placed before the children along an axis.
  float GetAlignmentOnAxis(AXIS axis) const;
  // Anchors the child at the parent's upper-left corner and places it pos from that corner
  // (right and down), with the given size or its own.
  static void SetChildAlongAxis(RectTransform* child, AXIS axis, float pos, float size);
  static void SetChildAlongAxis(RectTransform* child, AXIS axis, float pos);

 private:
  float _totalMin[2] = {0, 0};
  float _totalPreferred[2] = {0, 0};
  float _totalFlexible[2] = {0, 0};
  std::vector<RectTransform*> _rectChildren;  // gathered by the horizontal input pass
};

// Children in a row (horizontal) or a column (vertical), spacing apart. With control on an axis
// the group sets the children's sizes from their layout input (shared out by their flexible
// sizes, or evenly with force-expand); without it the children keep their sizes.
class HorizontalOrVerticalLayoutGroup : public LayoutGroup {
 public:
  float spacing = 0;
  bool childForceExpandWidth = true;
  bool childForceExpandHeight = true;
  bool childControlWidth = true;
  bool childControlHeight = true;

 protected:
  explicit HorizontalOrVerticalLayoutGroup(bool isVertical) : _isVertical(isVertical) {}

  void CalculateAlongAxis(AXIS axis);
  void SetChildrenAlongAxis(AXIS axis);

 private:
  struct ChildSizes {
    float min = 0, preferred = 0, flexible = 0;
  };
  ChildSizes GetChildSizes(const RectTransform* child, AXIS axis) const;
  bool controls(AXIS axis) const { return axis == AXIS::HORIZONTAL ? childControlWidth : childControlHeight; }
  bool expands(AXIS axis) const {
    return axis == AXIS::HORIZONTAL ? childForceExpandWidth : childForceExpandHeight;
  }

  bool _isVertical;
};

class HorizontalLayoutGroup final : public HorizontalOrVerticalLayoutGroup {
 public:
  HorizontalLayoutGroup() : HorizontalOrVerticalLayoutGroup(false) {}
  void CalculateLayoutInputHorizontal() override;
  void CalculateLayoutInputVertical() override { CalculateAlongAxis(AXIS::VERTICAL); }
  void SetLayoutHorizontal() override { SetChildrenAlongAxis(AXIS::HORIZONTAL); }
  void SetLayoutVertical() override { SetChildrenAlongAxis(AXIS::VERTICAL); }
};

class VerticalLayoutGroup final : public HorizontalOrVerticalLayoutGroup {
 public:
  VerticalLayoutGroup() : HorizontalOrVerticalLayoutGroup(true) {}
  void CalculateLayoutInputHorizontal() override;
  void CalculateLayoutInputVertical() override { CalculateAlongAxis(AXIS::VERTICAL); }
  void SetLayoutHorizontal() override { SetChildrenAlongAxis(AXIS::HORIZONTAL); }
  void SetLayoutVertical() override { SetChildrenAlongAxis(AXIS::VERTICAL); }
};

}  // namespace engine::ui
