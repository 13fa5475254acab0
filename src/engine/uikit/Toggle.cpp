/*
 * Passes each change of an on/off control through Set, whether a click, a setter or the group asks
 * for it, so that the group rule, the two graphics and the listeners stay in step. Membership
 * follows enabling and disabling, and a disabled toggle changes its state without consulting the
 * group.
 */
#include "engine/uikit/Toggle.h"

#include "engine/uikit/Graphic.h"
#include "engine/uikit/PointerEventData.h"
#include "engine/uikit/ToggleGroup.h"

namespace engine::ui {

void Toggle::SetGroup(ToggleGroup* value) {
  if (ToggleGroup* old = _group.get()) old->UnregisterToggle(this);
  _group = value;
  if (value && isActiveAndEnabled()) {
    value->RegisterToggle(this);
    if (_isOn) value->NotifyToggleOn(this);
  }
}

void Toggle::OnPointerClick(PointerEventData& eventData) {
  if (eventData.button != INPUT_BUTTON::LEFT || !IsInteractable()) return;
  SetIsOn(!_isOn);
}

void Toggle::OnEnable() {
  Selectable::OnEnable();
  if (ToggleGroup* own = _group.get()) own->RegisterToggle(this);
  ShowCheck();
}

void Toggle::OnDisable() {
  if (ToggleGroup* own = _group.get()) own->UnregisterToggle(this);
  Selectable::OnDisable();
}

void Toggle::Set(bool value, bool notify) {
  const bool was = _isOn;
  _isOn = value;
  ToggleGroup* own = _group.get();
  if (own && own->isActiveAndEnabled() && isActiveAndEnabled()) {
    // The last toggle of a group that must keep one on stays on.
    if (_isOn || (!own->AnyTogglesOn() && !own->allowSwitchOff)) {
      // _isOn was written before the test, so AnyTogglesOn already counts the new value.
      // NotifyToggleOn re-enters Set(false) on the others, which find this toggle on and stay off.
      _isOn = true;
      own->NotifyToggleOn(this, notify);
    }
  }
  ShowCheck();
  if (!notify || _isOn == was) return;
  // A copy, since a receiver may change the list while it is walked.
  const std::vector<MessageBinding> calls = onValueChangedCalls;
  for (const MessageBinding& call : calls) call.Send(_isOn);
  onValueChanged(_isOn);
}

void Toggle::ShowCheck() {
  if (Graphic* check = graphic.get()) check->SetEnabled(_isOn);
  if (Graphic* off = offGraphic.get()) off->SetEnabled(!_isOn);
}

}  // namespace engine::ui
