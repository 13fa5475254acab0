#pragma once

#include "engine/Behaviour.h"
#include "engine/Math.h"

namespace rootmire {

// One textured quad built once, when it is created: the corners of meshRect in its object's
// units, showing the same corners of uvRect of the texture. The mesh is left to the object's
// renderer.
class Plane : public engine::Behaviour {
 public:
  engine::Rect meshRect{-0.5f, -0.5f, 1, 1};
  engine::Rect uvRect{0, 0, 1, 1};

 protected:
  void Awake() override;
};

}  // namespace rootmire
