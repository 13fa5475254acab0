#include "engine/uikit/Button.h"

#include <utility>

#include "engine/uikit/PointerEventData.h"

namespace engine::ui {

void Button::AddCall(Behaviour* target, std::string method, MessageArgument argument) {
  onClickCalls.push_back({target, std::move(method), std::move(argument), false});
}

void Button::Press() {
  if (!IsInteractable()) return;
  // A copy: a call may rewire the button (a menu reusing its buttons).
  const std::vector<MessageBinding> calls = onClickCalls;
  for (const MessageBinding& call : calls) call.Send();
  onClick();
}

void Button::OnPointerClick(PointerEventData& eventData) {
  if (eventData.button != INPUT_BUTTON::LEFT) return;
  Press();
}

}  // namespace engine::ui
