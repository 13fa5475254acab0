/*
 * Chooses the input module that runs and gathers the raycast hits it can use. Each frame the
 * current event system starts all its modules, brings the canvases up to date, settles which
 * module is active and lets that one process the frame. Only the system held in the shared
 * _current does this; enabling a system makes it current.
 */
#include "engine/uikit/EventSystem.h"

#include <algorithm>

#include "engine/uikit/BaseInputModule.h"
#include "engine/uikit/BaseRaycaster.h"
#include "engine/uikit/Canvas.h"

namespace engine::ui {

void EventSystem::SetSelectedGameObject(GameObject* selected) {
  _selected = selected;
}

void EventSystem::RaycastAll(const PointerEventData& eventData, std::vector<RaycastResult>& results) const {
  results.clear();
  // A raycaster is not expected to enable another, but must not break the walk if it does.
  BaseRaycaster::all().ForEach([&](BaseRaycaster& raycaster) {
    if (raycaster.isActiveAndEnabled()) raycaster.Raycast(eventData, results);
  });
  // The topmost hit comes first: higher sorting order, then greater depth, then shorter distance.
  // Full ties keep the order in which the raycasters were asked.
  std::stable_sort(results.begin(), results.end(), [](const RaycastResult& a, const RaycastResult& b) {
    if (a.sortingOrder != b.sortingOrder) return a.sortingOrder > b.sortingOrder;
    if (a.depth != b.depth) return a.depth > b.depth;
    return a.distance < b.distance;
  });
}

bool EventSystem::IsPointerOverGameObject(int pointerId) const {
  const BaseInputModule* module = _currentModule.get();
  return module && module->IsPointerOverGameObject(pointerId);
}

void EventSystem::OnEnable() {
  _current = this;
}

void EventSystem::OnDisable() {
  // The module is told before it is forgotten, so every activation is matched by a deactivation.
  if (BaseInputModule* module = _currentModule.get()) module->Deactivate();
  _currentModule = nullptr;
  if (_current == this) _current = nullptr;
}

std::vector<BaseInputModule*> EventSystem::Modules() const {
  return EnabledComponents<BaseInputModule>(gameObject());
}

void EventSystem::ChangeModule(BaseInputModule* module) {
  if (_currentModule.get() == module) return;
  if (BaseInputModule* old = _currentModule.get()) old->Deactivate();
  if (module) module->Activate();
  // Assigned last, so during both calls above _currentModule still holds the old module.
  _currentModule = module;
}

bool EventSystem::ChangeModuleIfNeeded(const std::vector<BaseInputModule*>& modules) {
  BaseInputModule* current = _currentModule.get();
  // Cleared first, so a disabled module cannot be kept by the check after the loop.
  if (current && !current->isActiveAndEnabled()) {
    current->Deactivate();
    _currentModule = nullptr;
  }
  for (BaseInputModule* module : modules) {
    if (module->IsSupported() && module->WantsActivation()) {
      // The first willing module in the list wins, even over a later one that is already running.
      if (_currentModule.get() == module) return false;
      ChangeModule(module);
      return true;
    }
  }
  // With no module willing, the running one stays; only when there is none does the first
  // supported module step in.
  if (_currentModule) return false;
  for (BaseInputModule* module : modules) {
    if (module->IsSupported()) {
      ChangeModule(module);
      return true;
    }
  }
  return false;
}

void EventSystem::Update() {
  // With several event systems enabled, this keeps input from being processed more than once.
  if (_current != this) return;
  const std::vector<BaseInputModule*> modules = Modules();
  for (BaseInputModule* module : modules) module->BeginFrame();
  // Hits are tested against this frame's layout, not the one drawn last frame.
  Canvas::ForceUpdateCanvases();
  const bool changed = ChangeModuleIfNeeded(modules);
  // A module that has just taken over waits until the next frame, when it gets BeginFrame as the
  // active one before processing.
  if (!changed) {
    if (BaseInputModule* module = _currentModule.get()) module->ProcessFrame();
  }
}

}  // namespace engine::ui
