#pragma once

#include <vector>

#include "engine/uikit/ControlEvent.h"
#include "engine/uikit/MessageBinding.h"
#include "engine/uikit/Selectable.h"

namespace engine::ui {

class Graphic;
class ToggleGroup;

// A control that is on or off. A left-button click flips it; the check graphic is shown while it
// is on, the off graphic (if any) while it is off, however the state was set. In a group,
// switching one on switches the others off.
class Toggle : public Selectable, public IPointerClickHandler {
 public:
  Ref<Graphic> graphic;     // the check mark
  Ref<Graphic> offGraphic;  // the face of the off state
  ControlEvent<bool> onValueChanged;
  std::vector<MessageBinding> onValueChangedCalls;

  bool isOn() const { return _isOn; }
  // Tells the listeners when the state changed.
  void SetIsOn(bool value) { Set(value, true); }
  void SetIsOnWithoutNotify(bool value) { Set(value, false); }

  ToggleGroup* group() const { return _group.get(); }
  void SetGroup(ToggleGroup* value);

  void OnPointerClick(PointerEventData& eventData) override;

 protected:
  void OnEnable() override;
  void OnDisable() override;

 private:
  friend class ToggleGroup;

  void Set(bool value, bool notify);
  void ShowCheck();

  bool _isOn = true;
  Ref<ToggleGroup> _group;
};

}  // namespace engine::ui
