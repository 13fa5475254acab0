#pragma once

#include "engine/Behaviour.h"
#include "engine/Reset.h"

namespace rootmire {

// A ticking hand with twelve positions. Every instance adds its frame time to one shared clock;
// each time the clock passes a whole second the instance whose update crossed it jumps to the
// shared phase, 30 degrees further back about z.
class Rotate : public engine::Behaviour {
 public:
  static constexpr int POSITIONS = 12;
  static constexpr float DEGREES_PER_POSITION = 30;

  float speed = 1;
  static inline float _time = 0;
  static inline int phase = 0;

 protected:
  void Update() override;

 private:
  static inline const bool _reset = engine::OnReset([] {
    _time = 0;
    phase = 0;
  });
};

}  // namespace rootmire
