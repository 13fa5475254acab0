#pragma once

#include "engine/Behaviour.h"
#include "engine/Math.h"

namespace rootmire {

// Floats its object on a small circle just above where it started, once round in 2 x period
// seconds of fixed time; the phase differs per copy.
class Sky : public engine::Behaviour {
 public:
  float amplitude = 0.01f;
  float period = 0.1f;

 protected:
  void Start() override;
  void Update() override;

 private:
  float _phase = 0;
  engine::Vector3 _startPosition;
};

}  // namespace rootmire
