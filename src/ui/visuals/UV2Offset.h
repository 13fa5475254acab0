#pragma once

#include <memory>

#include "engine/Behaviour.h"
#include "engine/Math.h"

namespace engine {
class Material;
}

namespace rootmire {

// Steps a material's texture offset by speed once every count + 1 of the engine's fixed-rate
// steps, wrapping x past 1 and y below 0 to the top of a two-thirds strip.
class UV2Offset : public engine::Behaviour {
 public:
  static constexpr float WRAP_Y = 0.66666f;

  engine::Vector2 speed;
  int count = 10;
  int i = 0;
  std::shared_ptr<engine::Material> mat;

  engine::Vector2 offset() const { return _offset; }

 protected:
  void Start() override;
  void FixedUpdate() override;

 private:
  engine::Vector2 _offset;
};

}  // namespace rootmire
