#pragma once

#include <vector>

#include "engine/Object.h"
#include "engine/uikit/UIBehaviour.h"

namespace engine::ui {

class Toggle;

// Keeps at most one of its toggles on, and (unless allowSwitchOff) exactly one once it started.
class ToggleGroup final : public UIBehaviour {
 public:
  bool allowSwitchOff = false;

  ToggleGroup() = default;
  // A copy starts without members: its toggles join it when they are enabled.
  ToggleGroup(const ToggleGroup& other) : UIBehaviour(other), allowSwitchOff(other.allowSwitchOff) {}

  void RegisterToggle(Toggle* toggle);
  void UnregisterToggle(Toggle* toggle);
  // Switches every other toggle off.
  void NotifyToggleOn(Toggle* toggle, bool notify = true);
  bool AnyTogglesOn() const;
  std::vector<Toggle*> ActiveToggles() const;
  void SetAllTogglesOff(bool notify = true);
  // With switching off not allowed: the first toggle on when none is, only the first when several are.
  void EnsureValidState();

 protected:
  void Start() override { EnsureValidState(); }

 private:
  std::vector<Ref<Toggle>> _toggles;
};

}  // namespace engine::ui
