/*
 * Turns two rectangles into a two-triangle quad as the component wakes and gives it to the
 * object's renderer, adding a renderer when there is none.
 */
#include "ui/Plane.h"

#include <memory>

#include "engine/Mesh.h"
#include "engine/MeshRenderer.h"

namespace rootmire {

void Plane::Awake() {
  auto mesh = std::make_shared<engine::Mesh>();
  const engine::Rect& m = meshRect;
  const engine::Rect& t = uvRect;
  mesh->vertices = {
      {m.xMin(), m.yMin(), 0}, {m.xMax(), m.yMin(), 0}, {m.xMax(), m.yMax(), 0}, {m.xMin(), m.yMax(), 0}};
  mesh->uv = {{t.xMin(), t.yMin()}, {t.xMax(), t.yMin()}, {t.xMax(), t.yMax()}, {t.xMin(), t.yMax()}};
  // Both triangles share the diagonal from corner 0 to corner 2.
  mesh->SetTriangles({0, 3, 2, 2, 1, 0});
  auto* renderer = GetComponent<engine::MeshRenderer>();
  if (!renderer) renderer = gameObject()->AddComponent<engine::MeshRenderer>();
  renderer->sharedMesh = std::move(mesh);
}

}  // namespace rootmire
