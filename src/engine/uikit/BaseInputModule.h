#pragma once

#include <string>
#include <vector>

#include "engine/uikit/PointerEventData.h"
#include "engine/uikit/UIBehaviour.h"

namespace engine::ui {

class EventSystem;

// Base of the input modules: a component beside the EventSystem that turns this frame's input
// into pointer events. A game replaces the standard module by putting its own module on the
// event system's object; every step below is a hook with a plain default.
class BaseInputModule : public UIBehaviour {
 public:
  // Every frame, before the event system picks the active module.
  virtual void BeginFrame() {}
  // Whether the module can run on this device.
  virtual bool IsSupported() const { return true; }
  // Whether the module wants to become the active one; by default while it is active and enabled.
  virtual bool WantsActivation() { return isActiveAndEnabled(); }
  // When it becomes the active module, and when it stops being it.
  virtual void Activate() {}
  virtual void Deactivate() {}
  // Once per frame while it is the active module.
  virtual void ProcessFrame() = 0;
  virtual bool IsPointerOverGameObject(int /*pointerId*/) const { return false; }
  // For the log.
  virtual std::string ToString() const { return gameObject() ? gameObject()->name : std::string(); }

 protected:
  // The event system on the module's object; null without one.
  EventSystem* eventSystem() const;
  // The first hit with an object; an empty result when there is none.
  static RaycastResult FindFirstRaycast(const std::vector<RaycastResult>& candidates);
  // Sends exit to the objects the pointer left and enter to those it now is over, each up to
  // (not including) the parent both have in common, and keeps the hovered list.
  void HandlePointerExitAndEnter(PointerEventData& eventData, GameObject* newEnterTarget);

  std::vector<RaycastResult> raycastResultCache;
};

}  // namespace engine::ui
