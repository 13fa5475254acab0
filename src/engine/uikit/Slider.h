#pragma once

#include <vector>

#include "engine/uikit/ControlEvent.h"
#include "engine/uikit/MessageBinding.h"
#include "engine/uikit/Selectable.h"

namespace engine::ui {

class RectTransform;

enum class SLIDER_DIRECTION { LEFT_TO_RIGHT = 0, RIGHT_TO_LEFT = 1, BOTTOM_TO_TOP = 2, TOP_TO_BOTTOM = 3 };

// A value between minValue and maxValue, set by pressing or dragging along the slider's
// rectangle with the left button. The fill rectangle's anchors grow to the value and the
// handle's anchors sit at it.
class Slider : public Selectable, public IInitializePotentialDragHandler, public IDragHandler {
 public:
  Ref<RectTransform> fillRect;
  Ref<RectTransform> handleRect;
  SLIDER_DIRECTION direction = SLIDER_DIRECTION::LEFT_TO_RIGHT;
  ControlEvent<float> onValueChanged;
  std::vector<MessageBinding> onValueChangedCalls;

  float minValue() const { return _minValue; }
  float maxValue() const { return _maxValue; }
  // The range and whole-number rule; the value is brought into them.
  void SetRange(float minValue, float maxValue, bool wholeNumbers = false);
  bool wholeNumbers() const { return _wholeNumbers; }

  float value() const { return _value; }
  // Clamped (and rounded for whole numbers); tells the listeners when it changed.
  void SetValue(float value) { Set(value, true); }
  void SetValueWithoutNotify(float value) { Set(value, false); }
  float normalizedValue() const;
  void SetNormalizedValue(float value);

  void OnPointerDown(PointerEventData& eventData) override;
  void OnInitializePotentialDrag(PointerEventData& eventData) override;
  void OnDrag(PointerEventData& eventData) override;

 protected:
  void OnEnable() override;

 private:
  void Set(float value, bool notify);
  float Clamp(float value) const;
  void UpdateVisuals();
  void UpdateDrag(const PointerEventData& eventData);
  bool vertical() const;
  bool reversed() const;

  float _minValue = 0;
  float _maxValue = 1;
  bool _wholeNumbers = false;
  float _value = 0;
};

}  // namespace engine::ui
