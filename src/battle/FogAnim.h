#pragma once

#include <array>

#include "engine/Behaviour.h"
#include "engine/Math.h"
#include "engine/Object.h"

namespace rootmire {

// The fog of a foggy level: a layer that slides from its start to the place of the level's fog
// value over FLIGHT seconds, fastest at first, paused or not.
class FogAnim : public engine::Behaviour {
 public:
  static constexpr float FLIGHT = 5;

  // The fog layer.
  engine::Ref<engine::Transform> child;

  // 0 hides the fog; otherwise it shows and starts sliding. Values past the table take its
  // thickest fog, negative ones hide it, both with a log line.
  void Show(int value);

  // The layer's local positions: [0] where it starts, [1] and [2] where fog values 1 and 2 end.
  static const std::array<engine::Vector3, 3>& positions() { return _position; }
  int value() const { return _value; }
  float time() const { return _time; }

 protected:
  void Update() override;

 private:
  float _time = 0;
  int _value = 0;

  static constexpr std::array<engine::Vector3, 3> _position{{
      {0.6893929f, 0.008822109f, 0.2f},
      {0.3638577f, 0.008822109f, 0.2f},
      {0.213f, 0, 0.2f},
  }};
};

}  // namespace rootmire
