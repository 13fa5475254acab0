#include "battle/InputElementBase.h"

#include <algorithm>

namespace rootmire {

void InputElementBase::Add(InputElementBase* element) {
  _all.push_back(element);
}

void InputElementBase::Remove(InputElementBase* element) {
  const auto found = std::ranges::find(_all, element);
  if (found != _all.end()) _all.erase(found);
}

InputElementBase* InputElementBase::PressAll(engine::Vector2 position) {
  // A copy: an answer may create targets (a box bursting into a bonus) or destroy them at once.
  const std::vector<InputElementBase*> targets = _all;
  for (InputElementBase* target : targets) {
    if (std::ranges::find(_all, target) == _all.end()) continue;
    if (InputElementBase* taken = target->Press(position)) return taken;
  }
  return nullptr;
}

bool InputElementBase::CanProcess() const {
  return isActiveAndEnabled();
}

InputElementBase* InputElementBase::Press(engine::Vector2 /*position*/) {
  return CanProcess() ? this : nullptr;
}

bool InputElementBase::Move(engine::Vector2 /*position*/) {
  return CanProcess();
}

bool InputElementBase::Stay(engine::Vector2 /*position*/) {
  return CanProcess();
}

void InputElementBase::Release(engine::Vector2 /*position*/, engine::Vector2 /*speed*/) {
  Reset();
}

void InputElementBase::Register() {
  Add(this);
}

void InputElementBase::Unregister() {
  Remove(this);
  Reset();
}

}  // namespace rootmire
