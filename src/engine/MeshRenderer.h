#pragma once

#include <memory>
#include <vector>

#include "engine/Math.h"
#include "engine/Render.h"

namespace engine {

class Mesh;

// Draws a mesh placed by its object's transform, each sub-mesh with its material.
class MeshRenderer : public Renderer {
 public:
  // Shared with the copies Instantiate makes; replace it by a copy to change one object only.
  std::shared_ptr<Mesh> sharedMesh;

  void Render(RenderContext& context) override;

 private:
  std::vector<Vector3> _world;  // scratch: world positions of the vertices
};

}  // namespace engine
