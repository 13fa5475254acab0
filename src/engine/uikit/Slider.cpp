/*
 * Keeps a number within a range and mirrors it in the anchors of a fill and a handle rectangle. A
 * press or drag becomes a fraction of the slider's length in UpdateDrag, then a value in
 * SetNormalizedValue, and ends in Set, where the value is clamped, drawn and announced.
 */
#include "engine/uikit/Slider.h"

#include <algorithm>
#include <cmath>

#include "engine/uikit/PointerEventData.h"
#include "engine/uikit/RectTransform.h"

namespace engine::ui {

void Slider::SetRange(float minValue, float maxValue, bool wholeNumbers) {
  _minValue = std::min(minValue, maxValue);
  _maxValue = std::max(minValue, maxValue);
  _wholeNumbers = wholeNumbers;
  // The new range must be stored first, as Clamp reads it. Listeners hear of it if the value had
  // to move.
  Set(_value, true);
  // Needed even when the value stayed: 5 lies halfway in 0..10 but a quarter of the way in 0..20,
  // and Set returns early on an unchanged value.
  UpdateVisuals();
}

float Slider::Clamp(float value) const {
  // NaN and both infinities fall back to the minimum, so positive infinity does not give the
  // maximum.
  if (!std::isfinite(value)) value = _minValue;
  value = Mathf::Clamp(value, _minValue, _maxValue);
  return _wholeNumbers ? std::round(value) : value;
}

float Slider::normalizedValue() const {
  // An empty range would divide by zero, so it counts as 0.
  return _maxValue > _minValue ? Mathf::InverseLerp(_minValue, _maxValue, _value) : 0;
}

void Slider::SetNormalizedValue(float value) {
  SetValue(Mathf::Lerp(_minValue, _maxValue, value));
}

void Slider::Set(float value, bool notify) {
  const float clamped = Clamp(value);
  if (clamped == _value) return;
  _value = clamped;
  UpdateVisuals();
  if (!notify) return;
  // Iterates over a copy, so a receiver may change the list during the calls. The value is stored
  // before, so receivers that read it back see the new one.
  const std::vector<MessageBinding> calls = onValueChangedCalls;
  for (const MessageBinding& call : calls) call.Send(_value);
  onValueChanged(_value);
}

bool Slider::vertical() const {
  return direction == SLIDER_DIRECTION::BOTTOM_TO_TOP || direction == SLIDER_DIRECTION::TOP_TO_BOTTOM;
}

bool Slider::reversed() const {
  return direction == SLIDER_DIRECTION::RIGHT_TO_LEFT || direction == SLIDER_DIRECTION::TOP_TO_BOTTOM;
}

void Slider::UpdateVisuals() {
  const float at = normalizedValue();
  const int axis = vertical() ? 1 : 0;
  auto along = [axis](Vector2 v, float value) {
    (axis == 0 ? v.x : v.y) = value;
    return v;
  };
  if (RectTransform* fill = fillRect.get()) {
    // Across the slider the anchors stay at 0 and 1. At 0.25 the fill spans 0 to 0.25, or 0.75 to
    // 1 when reversed, with the handle at 0.75.
    const Vector2 min = along({0, 0}, reversed() ? 1 - at : 0);
    const Vector2 max = along({1, 1}, reversed() ? 1 : at);
    fill->SetAnchors(min, max);
  }
  if (RectTransform* handle = handleRect.get()) {
    const float place = reversed() ? 1 - at : at;
    handle->SetAnchors(along({0, 0}, place), along({1, 1}, place));
  }
}

void Slider::OnEnable() {
  Selectable::OnEnable();
  UpdateVisuals();
}

void Slider::UpdateDrag(const PointerEventData& eventData) {
  const auto* rect = gameObject()->GetComponent<RectTransform>();
  if (!rect) return;
  const Rect area = rect->rect();
  const Vector2 local = rect->ScreenToLocal(eventData.position);
  const float length = vertical() ? area.height : area.width;
  if (length <= 0) return;
  // Measured from the rectangle's near edge: with x = -50, width 200 and a local x of 0, this
  // gives 50 / 200 = 0.25, or 0.75 when reversed.
  float at = vertical() ? (local.y - area.y) / length : (local.x - area.x) / length;
  if (reversed()) at = 1 - at;
  SetNormalizedValue(Mathf::Clamp01(at));
}

void Slider::OnPointerDown(PointerEventData& eventData) {
  Selectable::OnPointerDown(eventData);
  if (eventData.button == INPUT_BUTTON::LEFT && IsInteractable()) UpdateDrag(eventData);
}

void Slider::OnInitializePotentialDrag(PointerEventData& eventData) {
  // The value follows the finger at once, not only after the drag threshold.
  eventData.useDragThreshold = false;
}

void Slider::OnDrag(PointerEventData& eventData) {
  if (eventData.button == INPUT_BUTTON::LEFT && IsInteractable()) UpdateDrag(eventData);
}

}  // namespace engine::ui
