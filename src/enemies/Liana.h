#pragma once

#include "engine/Behaviour.h"
#include "engine/Math.h"

namespace engine {
class Transform;
}

namespace rootmire {

// A gorilla's rope: a child of the gorilla, switched off until released. Let go, it flies off
// among the fliers (the big one's rope is pulled up ever faster, the small one's swings up and
// to the left, turning) and is gone after 1.2 s.
class Liana : public engine::Behaviour {
 public:
  // Set by the template of the big gorilla's rope.
  bool isBig = false;

  // Lets go of the rope: it moves under parent, keeping where it is, and flies off.
  void Release(engine::Transform* parent);

  float time() const { return _time; }

 protected:
  // After the frame's updates, while the battle runs.
  void LateUpdate() override;
  void OnDestroy() override;

 private:
  engine::Vector3 _startPosition;
  bool _started = false;
  float _time = 0;
};

}  // namespace rootmire
