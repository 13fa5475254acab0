/*
 * Keeps a group's member list and switches members through Toggle::Set, which itself asks the
 * group whether a toggle is on and may call NotifyToggleOn again. Listeners can register or
 * unregister toggles during such a switch, so the switching loops walk a copy of the list.
 */
#include "engine/uikit/ToggleGroup.h"

#include <algorithm>

#include "engine/uikit/Toggle.h"

namespace engine::ui {

void ToggleGroup::RegisterToggle(Toggle* toggle) {
  if (!toggle) return;
  const bool known = std::any_of(_toggles.begin(), _toggles.end(),
                                 [toggle](const Ref<Toggle>& t) { return t.get() == toggle; });
  if (!known) _toggles.emplace_back(toggle);
}

void ToggleGroup::UnregisterToggle(Toggle* toggle) {
  // Empty references are swept out along with the toggle.
  std::erase_if(_toggles, [toggle](const Ref<Toggle>& t) { return !t || t.get() == toggle; });
}

void ToggleGroup::NotifyToggleOn(Toggle* toggle, bool notify) {
  const std::vector<Ref<Toggle>> members = _toggles;
  for (const Ref<Toggle>& member : members) {
    if (member && member.get() != toggle) member->Set(false, notify);
  }
}

bool ToggleGroup::AnyTogglesOn() const {
  return std::any_of(_toggles.begin(), _toggles.end(), [](const Ref<Toggle>& t) { return t && t->isOn(); });
}

std::vector<Toggle*> ToggleGroup::ActiveToggles() const {
  std::vector<Toggle*> on;
  for (const Ref<Toggle>& toggle : _toggles) {
    if (toggle && toggle->isOn()) on.push_back(toggle.get());
  }
  return on;
}

void ToggleGroup::SetAllTogglesOff(bool notify) {
  const bool keep = allowSwitchOff;
  // Otherwise the last member switched off would find no other toggle on, and Set would turn it
  // back on.
  allowSwitchOff = true;
  const std::vector<Ref<Toggle>> members = _toggles;
  for (const Ref<Toggle>& member : members) {
    if (member) member->Set(false, notify);
  }
  allowSwitchOff = keep;
}

void ToggleGroup::EnsureValidState() {
  if (allowSwitchOff || _toggles.empty()) return;
  const std::vector<Toggle*> on = ActiveToggles();
  if (on.empty()) {
    if (Toggle* first = _toggles.front().get()) first->SetIsOn(true);
  } else if (on.size() > 1) {
    // Members are in registration order: with the second and fourth on, the second stays.
    NotifyToggleOn(on.front());
  }
}

}  // namespace engine::ui
