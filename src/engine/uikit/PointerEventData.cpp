/*
 * Keeps the press history of a pointer and formats its state for the log. Object references may be
 * empty, and are then printed as "none".
 */
#include "engine/uikit/PointerEventData.h"

#include "engine/Text.h"

namespace engine::ui {

namespace {

std::string NameOf(const GameObject* object) {
  return object ? object->name : "none";
}

// Appended piece by piece: GCC 12 takes a literal joined to a temporary string for an overlapping
// copy and warns.
std::string Format(Vector2 v) {
  std::string result = "(";
  result += text::FormatFloat(v.x);
  result += ", ";
  result += text::FormatFloat(v.y);
  result += ")";
  return result;
}

}  // namespace

void PointerEventData::SetPointerPress(GameObject* value) {
  // Setting the same object again must not overwrite the history: after A is released to null, a
  // second null still leaves A as lastPress. Going from null to B, however, makes lastPress null,
  // since the direct predecessor is what gets stored.
  if (_pointerPress.get() == value) return;
  _lastPress = _pointerPress;
  _pointerPress = value;
}

std::string PointerEventData::ToString() const {
  std::string out;
  out += "position " + Format(position) + ", delta " + Format(delta) + "\n";
  out += "click allowed " + std::string(eligibleForClick ? "yes" : "no") + ", dragging " +
         std::string(dragging ? "yes" : "no") + "\n";
  out += "over " + NameOf(pointerEnter.get()) + ", pressed " + NameOf(pointerPress()) + ", last pressed " +
         NameOf(lastPress()) + ", dragged " + NameOf(pointerDrag.get()) + "\n";
  out += "hit " + NameOf(pointerCurrentRaycast.gameObject.get()) + ", hit at press " +
         NameOf(pointerPressRaycast.gameObject.get());
  return out;
}

}  // namespace engine::ui
