/*
 * Moves the shared mesh's vertices to world space and passes them to the render context.
 */
#include "engine/MeshRenderer.h"

#include "engine/Mesh.h"
#include "engine/RenderContext.h"
#include "engine/Transform.h"

namespace engine {

void MeshRenderer::Render(RenderContext& context) {
  if (!sharedMesh) return;
  const Matrix4x4 toWorld = transform()->localToWorldMatrix();
  // Resizing the kept buffer reuses its memory from earlier calls.
  _world.resize(sharedMesh->vertices.size());
  for (std::size_t i = 0; i < _world.size(); ++i) _world[i] = toWorld.MultiplyPoint(sharedMesh->vertices[i]);
  context.DrawMesh(*sharedMesh, _world, *this);
}

}  // namespace engine
