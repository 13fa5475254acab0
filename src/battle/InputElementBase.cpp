#include "battle/InputElementBase.h"

namespace rootmire {

void InputElementBase::Add(InputElementBase* element) {
  element->_registered.Join(_all, element);
}

void InputElementBase::Remove(InputElementBase* element) {
  element->_registered.Leave();
}

InputElementBase* InputElementBase::PressAll(engine::Vector2 position) {
  // An answer may create targets (a box bursting into a bonus) or destroy them at once.
  for (const engine::Ref<InputElementBase>& target : _all.Snapshot()) {
    if (!target) continue;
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
