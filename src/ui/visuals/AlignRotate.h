#pragma once

#include "engine/Behaviour.h"
#include "engine/Math.h"
#include "engine/Object.h"

namespace rootmire {

// Holds its object at a fixed world orientation after every frame's updates, whatever its
// parent does.
class AlignRotate : public engine::Behaviour {
 public:
  engine::Vector3 target{0, 90, 0};

 protected:
  void Awake() override { _transform = transform(); }
  void LateUpdate() override;

 private:
  engine::Ref<engine::Transform> _transform;
};

}  // namespace rootmire
