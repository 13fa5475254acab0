#pragma once

#include "engine/Event.h"

namespace engine::ui {

// The event a control raises (a click, a new value). Its listeners are run-time subscriptions of
// the object they were made for, so a copy of the control (a template instantiated) starts
// without them; the scene's wiring by name (MessageBinding) is what copies carry.
template <class... Args>
class ControlEvent : public Event<Args...> {
 public:
  ControlEvent() = default;
  ControlEvent(const ControlEvent&) : Event<Args...>() {}
  ControlEvent& operator=(const ControlEvent&) { return *this; }
};

}  // namespace engine::ui
