#pragma once

#include <vector>

#include "engine/Object.h"
#include "engine/Reset.h"
#include "engine/uikit/PointerEventData.h"
#include "engine/uikit/UIBehaviour.h"

namespace engine::ui {

class BaseInputModule;

// Turns input into pointer events. Every frame it lets each input module on its object see the
// frame, makes the first supported module that wants to run the active one (switching modules
// deactivates the old one) and has the active module process the frame. The last event system
// enabled is the current one.
class EventSystem final : public UIBehaviour {
 public:
  // Pixels a pointer must move from its press before a drag begins.
  int pixelDragThreshold = 10;

  static EventSystem* current() { return _current; }

  GameObject* currentSelectedGameObject() const { return _selected.get(); }
  void SetSelectedGameObject(GameObject* selected);
  BaseInputModule* currentInputModule() const { return _currentModule.get(); }

  // Every raycaster's hits at the pointer, topmost first: higher canvas sorting order, then
  // later in drawing order.
  void RaycastAll(const PointerEventData& eventData, std::vector<RaycastResult>& results) const;
  // Whether a pointer of the active module is over an interface object.
  bool IsPointerOverGameObject(int pointerId = -1) const;

 protected:
  void OnEnable() override;
  void OnDisable() override;
  void Update() override;

 private:
  std::vector<BaseInputModule*> Modules() const;
  bool ChangeModuleIfNeeded(const std::vector<BaseInputModule*>& modules);
  void ChangeModule(BaseInputModule* module);

  Ref<GameObject> _selected;
  Ref<BaseInputModule> _currentModule;

  static inline EventSystem* _current = nullptr;  // cleared when it is disabled
  static inline const bool _reset = OnReset([] { _current = nullptr; });
};

}  // namespace engine::ui
