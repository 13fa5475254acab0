#pragma once

#include "engine/GameObject.h"
#include "engine/Transform.h"
#include "engine/uikit/PointerEventData.h"
#include "engine/uikit/UIBehaviour.h"

namespace engine::ui {

// Sends an event to the handlers of one object, or of the nearest object up the hierarchy that
// has one. Handlers are the active, enabled components implementing the handler interface.
class ExecuteEvents {
 public:
  template <class Handler>
  using Function = void (Handler::*)(PointerEventData&);

  // Calls every handler on target; false when it has none (or target is null).
  template <class Handler>
  static bool Execute(GameObject* target, PointerEventData& data, Function<Handler> function) {
    bool handled = false;
    for (Handler* handler : EnabledComponents<Handler>(target)) {
      (handler->*function)(data);
      handled = true;
    }
    return handled;
  }

  // From root up through its parents, to the first object with a handler; answers that object.
  template <class Handler>
  static GameObject* ExecuteHierarchy(GameObject* root, PointerEventData& data, Function<Handler> function) {
    GameObject* target = GetEventHandler<Handler>(root);
    if (target) Execute<Handler>(target, data, function);
    return target;
  }

  template <class Handler>
  static bool CanHandle(const GameObject* object) {
    return !EnabledComponents<Handler>(object).empty();
  }

  // The first object from root up that has a handler; null when none has.
  template <class Handler>
  static GameObject* GetEventHandler(GameObject* root) {
    for (Transform* at = root ? root->transform() : nullptr; at; at = at->parent()) {
      if (CanHandle<Handler>(at->gameObject())) return at->gameObject();
    }
    return nullptr;
  }
};

}  // namespace engine::ui
