#pragma once

#include <string>

#include "engine/Behaviour.h"
#include "engine/Object.h"

namespace engine::ui {

// A call by name that a scene wires to a control: the method `method` of `target`, with a fixed
// argument, or (passValue) with the control's new value (a toggle's state, a slider's value).
struct MessageBinding {
  Ref<Behaviour> target;
  std::string method;
  MessageArgument argument;
  bool passValue = false;

  // False, with a log line, when the target is gone or has no such method.
  bool Send(const MessageArgument& value = {}) const;
};

}  // namespace engine::ui
