/*
 * Lays children out in rows and columns in two steps per axis: an input step adds up what the
 * children need, then a placing step divides the group's actual size among them. The horizontal
 * input step also gathers the child list that the three later steps read, so it has to run first.
 * Totals are stored per axis and include the padding, and the placing step of an axis relies on
 * the totals its input step left behind.
 */
#include "engine/uikit/LayoutGroup.h"

#include <algorithm>

#include "engine/GameObject.h"
#include "engine/Transform.h"
#include "engine/uikit/LayoutRebuilder.h"
#include "engine/uikit/RectTransform.h"

namespace engine::ui {

namespace {

int Index(AXIS axis) {
  return static_cast<int>(axis);
}

float Along(Vector2 v, AXIS axis) {
  return axis == AXIS::HORIZONTAL ? v.x : v.y;
}

}  // namespace

RectTransform* LayoutGroup::rectTransform() const {
  return gameObject()->GetComponent<RectTransform>();
}

void LayoutGroup::CalculateLayoutInputHorizontal() {
  // The list is rebuilt from scratch, so children that were deactivated, removed or set to ignore
  // layout since the last pass drop out here.
  _rectChildren.clear();
  for (Transform* child : transform()->children()) {
    if (!child->gameObject()->activeInHierarchy()) continue;
    auto* rect = child->gameObject()->GetComponent<RectTransform>();
    if (rect && !LayoutUtility::IgnoresLayout(rect)) _rectChildren.push_back(rect);
  }
}

void LayoutGroup::SetDirty() {
  if (RectTransform* rect = rectTransform(); rect && isActiveAndEnabled())
    LayoutRebuilder::MarkLayoutForRebuild(rect);
}

void LayoutGroup::SetLayoutInputForAxis(float min, float preferred, float flexible, AXIS axis) {
  _totalMin[Index(axis)] = min;
  _totalPreferred[Index(axis)] = preferred;
  _totalFlexible[Index(axis)] = flexible;
}

float LayoutGroup::GetAlignmentOnAxis(AXIS axis) const {
  const int anchor = static_cast<int>(childAlignment);
  // The anchor value is read as a cell of a three-column grid: 5 gives column 2, so 1.0
  // horizontally, and row 1, so 0.5 vertically.
  return axis == AXIS::HORIZONTAL ? static_cast<float>(anchor % 3) * 0.5f
                                  : static_cast<float>(anchor / 3) * 0.5f;
}

float LayoutGroup::GetStartOffset(AXIS axis, float requiredSpaceWithoutPadding) const {
  const float required =
      requiredSpaceWithoutPadding + (axis == AXIS::HORIZONTAL ? padding.horizontal() : padding.vertical());
  const float available = Along(rectTransform()->size(), axis);
  // In a width of 200 with 10 of padding on each side, children needing 100 leave 80; centred,
  // they start at 10 + 40 = 50. When the children need more than there is, the surplus is negative
  // and any alignment above 0 moves the start back past the padding.
  const float surplus = available - required;
  return (axis == AXIS::HORIZONTAL ? padding.left : padding.top) + surplus * GetAlignmentOnAxis(axis);
}

void LayoutGroup::SetChildAlongAxis(RectTransform* child, AXIS axis, float pos, float size) {
  if (!child) return;
  Vector2 sizeDelta = child->sizeDelta();
  if (axis == AXIS::HORIZONTAL) {
    sizeDelta.x = size;
  } else {
    sizeDelta.y = size;
  }
  // With both anchors on one point, sizeDelta is the size itself rather than a difference from the
  // parent's size. The value for the other axis is written back as it was read.
  child->SetAnchors({0, 1}, {0, 1});
  child->SetSizeDelta(sizeDelta);
  SetChildAlongAxis(child, axis, pos);
}

void LayoutGroup::SetChildAlongAxis(RectTransform* child, AXIS axis, float pos) {
  if (!child) return;
  child->SetAnchors({0, 1}, {0, 1});
  Vector2 place = child->anchoredPosition();
  const Vector2 size = child->sizeDelta();
  const Vector2 pivot = child->pivot();
  if (axis == AXIS::HORIZONTAL) {
    // The anchored position locates the pivot, not the edge: pos 10, width 40 and pivot 0.5 give
    // 30.
    place.x = pos + size.x * pivot.x;
  } else {
    // The y axis points up while pos counts down from the top, hence the negation and the distance
    // from pivot to top edge: pos 10, height 40 and pivot 0.5 give -30.
    place.y = -pos - size.y * (1 - pivot.y);
  }
  child->SetAnchoredPosition(place);
}

HorizontalOrVerticalLayoutGroup::ChildSizes HorizontalOrVerticalLayoutGroup::GetChildSizes(
    const RectTransform* child, AXIS axis) const {
  ChildSizes sizes;
  if (controls(axis)) {
    sizes.min = LayoutUtility::GetMinSize(child, axis);
    sizes.preferred = LayoutUtility::GetPreferredSize(child, axis);
    sizes.flexible = LayoutUtility::GetFlexibleSize(child, axis);
  } else {
    // A child whose size the group does not control can neither shrink nor grow, so its current
    // size serves as both minimum and preferred.
    sizes.min = sizes.preferred = Along(child->size(), axis);
  }
  // Force-expand gives each child a weight of at least 1, but a larger weight of its own still
  // counts. For an uncontrolled child this widens only the slot around it.
  if (expands(axis)) sizes.flexible = std::max(sizes.flexible, 1.0f);
  return sizes;
}

void HorizontalOrVerticalLayoutGroup::CalculateAlongAxis(AXIS axis) {
  const float combinedPadding = axis == AXIS::HORIZONTAL ? padding.horizontal() : padding.vertical();
  float totalMin = combinedPadding;
  float totalPreferred = combinedPadding;
  float totalFlexible = 0;
  // True when the axis runs across the row or column. There the children overlap in extent, so the
  // largest decides; along the row or column their sizes add up.
  const bool alongOtherAxis = _isVertical != (axis == AXIS::VERTICAL);
  const std::vector<RectTransform*>& children = rectChildren();
  for (const RectTransform* child : children) {
    const ChildSizes sizes = GetChildSizes(child, axis);
    if (alongOtherAxis) {
      totalMin = std::max(sizes.min + combinedPadding, totalMin);
      totalPreferred = std::max(sizes.preferred + combinedPadding, totalPreferred);
      totalFlexible = std::max(sizes.flexible, totalFlexible);
    } else {
      totalMin += sizes.min + spacing;
      totalPreferred += sizes.preferred + spacing;
      totalFlexible += sizes.flexible;
    }
  }
  // The loop added a spacing after every child, one too many. Minimums of 30 and 50 with spacing 5
  // and a combined padding of 10 give 10 + 35 + 55 - 5 = 95.
  if (!alongOtherAxis && !children.empty()) {
    totalMin -= spacing;
    totalPreferred -= spacing;
  }
  SetLayoutInputForAxis(totalMin, std::max(totalMin, totalPreferred), totalFlexible, axis);
}

void HorizontalOrVerticalLayoutGroup::SetChildrenAlongAxis(AXIS axis) {
  const float size = Along(rectTransform()->size(), axis);
  const float alignment = GetAlignmentOnAxis(axis);
  const bool alongOtherAxis = _isVertical != (axis == AXIS::VERTICAL);
  const std::vector<RectTransform*>& children = rectChildren();
  if (alongOtherAxis) {
    const float innerSize = size - (axis == AXIS::HORIZONTAL ? padding.horizontal() : padding.vertical());
    for (RectTransform* child : children) {
      const ChildSizes sizes = GetChildSizes(child, axis);
      // Across the row each child is sized alone. With 180 inside the padding, a child of minimum
      // 20 and preferred 60 gets 60, or the full 180 if it is flexible. The upper bound is never
      // below the minimum, which std::clamp requires.
      const float required =
          std::clamp(innerSize, sizes.min, sizes.flexible > 0 ? std::max(size, sizes.min) : sizes.preferred);
      const float start = GetStartOffset(axis, required);
      if (controls(axis)) {
        SetChildAlongAxis(child, axis, start, required);
      } else {
        SetChildAlongAxis(child, axis, start + (required - Along(child->size(), axis)) * alignment);
      }
    }
    return;
  }
  const int i = static_cast<int>(axis);
  float pos = axis == AXIS::HORIZONTAL ? padding.left : padding.top;
  float flexibleMultiplier = 0;
  const float surplus = size - preferredSize(i);
  if (surplus > 0) {
    if (flexibleSize(i) == 0) {
      // GetStartOffset adds the padding itself, so it is taken out of the stored total first to
      // avoid counting it twice.
      pos = GetStartOffset(
          axis, preferredSize(i) - (axis == AXIS::HORIZONTAL ? padding.horizontal() : padding.vertical()));
    } else {
      // Size 300 with a preferred total of 200 and flexible weights summing to 2 gives 50 per unit
      // of weight, which uses up the surplus exactly.
      flexibleMultiplier = surplus / flexibleSize(i);
    }
  }
  float minMaxLerp = 0;
  // Below the preferred total, all children shrink by the same fraction: size 150 between 100 and
  // 200 gives 0.5, halfway from minimum to preferred. Equal totals skip the division by zero, and
  // below the minimum the children stay at their minimums and overflow.
  if (minSize(i) != preferredSize(i))
    minMaxLerp = Mathf::Clamp01((size - minSize(i)) / (preferredSize(i) - minSize(i)));
  for (RectTransform* child : children) {
    const ChildSizes sizes = GetChildSizes(child, axis);
    const float childSize =
        Mathf::Lerp(sizes.min, sizes.preferred, minMaxLerp) + sizes.flexible * flexibleMultiplier;
    if (controls(axis)) {
      SetChildAlongAxis(child, axis, pos, childSize);
    } else {
      SetChildAlongAxis(child, axis, pos + (childSize - Along(child->size(), axis)) * alignment);
    }
    // Advances by the slot, not by the child's own size, so an uncontrolled child still takes up
    // its full share.
    pos += childSize + spacing;
  }
}

void HorizontalLayoutGroup::CalculateLayoutInputHorizontal() {
  // The base pass must come first, as it fills the child list that the sums run over.
  LayoutGroup::CalculateLayoutInputHorizontal();
  CalculateAlongAxis(AXIS::HORIZONTAL);
}

void VerticalLayoutGroup::CalculateLayoutInputHorizontal() {
  LayoutGroup::CalculateLayoutInputHorizontal();
  CalculateAlongAxis(AXIS::HORIZONTAL);
}

}  // namespace engine::ui
