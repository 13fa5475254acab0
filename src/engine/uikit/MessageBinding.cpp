/*
 * Looks up the target at call time and sends it the stored method name with the chosen argument.
 */
#include "engine/uikit/MessageBinding.h"

#include "engine/Log.h"

namespace engine::ui {

bool MessageBinding::Send(const MessageArgument& value) const {
  Behaviour* receiver = target.get();
  if (!receiver) {
    LogWarning("A control's call of \"" + method + "\" has no target");
    return false;
  }
  return receiver->SendMessage(method, passValue ? value : argument);
}

}  // namespace engine::ui
