#pragma once

#include <memory>
#include <vector>

#include "engine/Math.h"
#include "engine/Object.h"
#include "engine/Render.h"

namespace engine {

class Mesh;
class Transform;

// Draws a mesh whose vertices each follow one bone (rigid skinning): a vertex with bone b is
// moved by bones[b]'s world pose after the mesh's bind pose b. The bones are usually children
// of the renderer's object, so Instantiate points the copy's bones at the copied children.
class SkinnedMeshRenderer : public Renderer {
 public:
  std::shared_ptr<Mesh> sharedMesh;
  std::vector<Ref<Transform>> bones;

  // Bind poses that make the bones' current poses the rest pose of the mesh as it is given in
  // this renderer's space; the assets layer stores them in the mesh.
  std::vector<Matrix4x4> ComputeBindPoses() const;

  void Render(RenderContext& context) override;

 private:
  std::vector<const Transform*> _boneTransforms;  // scratch: the bones as Render found them
  std::vector<Matrix4x4> _boneMatrices;           // scratch: mesh space to world, per bone
  std::vector<Vector3> _world;                    // scratch: world positions of the vertices
};

}  // namespace engine
