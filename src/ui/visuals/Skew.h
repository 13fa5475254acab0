#pragma once

#include <memory>
#include <vector>

#include "engine/Behaviour.h"
#include "engine/Math.h"

namespace engine {
class Mesh;
}

namespace rootmire {

// Sways the top of a quad sideways: vertices 1 and 2, at rest at x = 0.5 and -0.5, move
// together by amplitude; a full swing takes 2 x period seconds of fixed time. The phase differs
// per copy, and each copy sways a mesh of its own.
class Skew : public engine::Behaviour {
 public:
  float amplitude = 0.01f;
  float period = 0.1f;

 protected:
  void Start() override;
  void Update() override;

 private:
  float _phase = 0;
  std::shared_ptr<engine::Mesh> _mesh;
  std::vector<engine::Vector3> _vertices;
};

}  // namespace rootmire
