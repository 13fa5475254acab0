/*
 * Copies each quad into a static queue; Flush then turns the whole queue into triangles, seeing
 * each quad through the main camera or through a pixel view of the screen.
 */
#include "engine/Graphics.h"

#include "engine/Application.h"
#include "engine/Camera.h"
#include "engine/DrawList.h"
#include "engine/RenderContext.h"

namespace engine {

void Graphics::DrawQuad(const Material* material, const std::array<Vector3, 4>& corners,
                        const std::array<Vector2, 4>& uv, Color color, QUAD_SPACE space) {
  // The material is copied, so the caller's pointer need not outlive this call.
  _queue.push_back({material ? *material : Material{}, corners, uv, color, space});
}

void Graphics::Flush(DrawList& list) {
  if (_queue.empty()) return;
  const Camera* camera = Camera::main();
  const View world = camera ? camera->GetView() : View{};
  const View screen = View::Screen(Screen::height);
  // Built apart from the frame's list, so that the quads enter it as one block in queue order.
  DrawList quads;
  for (const Quad& quad : _queue) {
    if (quad.space == QUAD_SPACE::WORLD && !camera) continue;  // nobody to see it
    RenderContext context(quads, quad.space == QUAD_SPACE::WORLD ? world : screen);
    context.Begin(&quad.material);
    int corner[4];
    for (int i = 0; i < 4; ++i) corner[i] = context.AddVertex(quad.corners[i], quad.uv[i], quad.color);
    context.AddTriangle(corner[0], corner[1], corner[2]);
    context.AddTriangle(corner[2], corner[3], corner[0]);
  }
  _queue.clear();
  list.Insert(list.overlayPosition(), quads);
}

}  // namespace engine
