#pragma once

#include <memory>

#include "engine/Behaviour.h"
#include "engine/Math.h"

namespace engine {
class Material;
}

namespace rootmire {

// Steps a material's texture offset by speed once every count + 1 fixed-rate steps (50 a
// second), wrapping x past 1 and y below 0 to the top of a two-thirds strip.
class UV2Offset : public engine::Behaviour {
 public:
  static constexpr float FIXED_STEP = 0.02f;
  static constexpr float WRAP_Y = 0.66666f;

  engine::Vector2 speed;
  int count = 10;
  int i = 0;
  std::shared_ptr<engine::Material> mat;

  // One fixed-rate step.
  void FixedStep();
  engine::Vector2 offset() const { return _offset; }

 protected:
  void Start() override;
  // Runs the fixed-rate steps that the frame's time covers.
  void Update() override;

 private:
  engine::Vector2 _offset;
  float _pending = 0;  // time not yet taken by a fixed step
};

}  // namespace rootmire
