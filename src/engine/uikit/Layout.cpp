/*
 * Answers how large a rectangle should be on one axis by asking the enabled layout elements on its
 * object. The minimum, preferred and flexible queries each hand a member getter to one shared
 * selection routine, with 0 as the answer when no element has an opinion.
 */
#include "engine/uikit/Layout.h"

#include <algorithm>

#include "engine/uikit/UIBehaviour.h"

namespace engine::ui {

namespace {

using Property = float (ILayoutElement::*)() const;

// The value of the highest-priority element with an opinion; among equals, the largest.
float Pick(const RectTransform* rect, Property property, float fallback) {
  // A null rectangle gets the fallback.
  if (!rect) return fallback;
  float value = fallback;
  int priority = -1000000;
  for (ILayoutElement* element : EnabledComponents<ILayoutElement>(rect->gameObject())) {
    const float own = (element->*property)();
    if (own < 0) continue;
    // A higher priority replaces the value even when it is smaller: 64 at priority 0 loses to 40
    // at priority 1, while a negative value at priority 1 leaves the 64 standing.
    if (element->layoutPriority() > priority) {
      value = own;
      priority = element->layoutPriority();
    } else if (element->layoutPriority() == priority) {
      value = std::max(value, own);
    }
  }
  return value;
}

}  // namespace

float LayoutUtility::GetMinSize(const RectTransform* rect, AXIS axis) {
  return Pick(rect, axis == AXIS::HORIZONTAL ? &ILayoutElement::minWidth : &ILayoutElement::minHeight, 0);
}

float LayoutUtility::GetPreferredSize(const RectTransform* rect, AXIS axis) {
  const float preferred = Pick(
      rect, axis == AXIS::HORIZONTAL ? &ILayoutElement::preferredWidth : &ILayoutElement::preferredHeight, 0);
  // A minimum of 50 with a preference of 30 gives 50.
  return std::max(GetMinSize(rect, axis), preferred);
}

float LayoutUtility::GetFlexibleSize(const RectTransform* rect, AXIS axis) {
  return Pick(rect,
              axis == AXIS::HORIZONTAL ? &ILayoutElement::flexibleWidth : &ILayoutElement::flexibleHeight, 0);
}

bool LayoutUtility::IgnoresLayout(const RectTransform* rect) {
  if (!rect) return true;
  for (ILayoutIgnorer* ignorer : EnabledComponents<ILayoutIgnorer>(rect->gameObject())) {
    if (ignorer->ignoreLayout()) return true;
  }
  return false;
}

}  // namespace engine::ui
