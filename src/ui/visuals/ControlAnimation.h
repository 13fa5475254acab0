#pragma once

#include "engine/Behaviour.h"
#include "engine/Object.h"

namespace engine {
class Animator;
}

namespace rootmire {

// Shows and hides its object through the "isHidden" switch of the object's state machine;
// bound to buttons and animation events.
class ControlAnimation : public engine::Behaviour {
 public:
  ControlAnimation();

  virtual void Toggle();
  // Nothing without a state machine.
  virtual void SetValue(bool value);

 protected:
  void Awake() override;

 private:
  engine::Ref<engine::Animator> _animator;
};

}  // namespace rootmire
