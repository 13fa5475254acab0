/*
 * Caches the state machine in Awake and switches its flag from there; true means hidden.
 */
#include "ui/visuals/ControlAnimation.h"

#include "engine/Animator.h"
#include "engine/GameObject.h"

namespace rootmire {

namespace {

constexpr const char* HIDDEN = "isHidden";

}  // namespace

ControlAnimation::ControlAnimation() {
  Bind("Toggle", &ControlAnimation::Toggle);
  Bind("SetValue", &ControlAnimation::SetValue);
}

void ControlAnimation::Awake() {
  _animator = gameObject()->GetComponent<engine::Animator>();
}

void ControlAnimation::SetValue(bool value) {
  if (_animator) _animator->SetBool(HIDDEN, value);
}

void ControlAnimation::Toggle() {
  // Goes through the virtual SetValue, so a subclass overriding it also handles toggles.
  if (_animator) SetValue(!_animator->GetBool(HIDDEN));
}

}  // namespace rootmire
