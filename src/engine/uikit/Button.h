#pragma once

#include <vector>

#include "engine/uikit/ControlEvent.h"
#include "engine/uikit/MessageBinding.h"
#include "engine/uikit/Selectable.h"

namespace engine::ui {

// A control that is clicked: a left-button click while it is interactable calls the bound
// methods (scene wiring, in order) and then onClick's listeners.
class Button : public Selectable, public IPointerClickHandler {
 public:
  ControlEvent<> onClick;
  std::vector<MessageBinding> onClickCalls;

  // Adds a call of target's method by name, with a fixed argument.
  void AddCall(Behaviour* target, std::string method, MessageArgument argument = {});
  // What a click does; nothing when the button is not interactable.
  void Press();

  void OnPointerClick(PointerEventData& eventData) override;
};

}  // namespace engine::ui
