/*
 * Draws a sprite as one textured quad of two triangles, sized from its pixel rectangle and placed
 * by the object's world matrix.
 */
#include "engine/uikit/SpriteRenderer.h"

#include "engine/RenderContext.h"
#include "engine/Transform.h"
#include "engine/uikit/Sprite.h"

namespace engine::ui {

void SpriteRenderer::Render(RenderContext& context) {
  if (!sprite || !sprite->texture || sprite->rect.width <= 0 || sprite->rect.height <= 0 ||
      sprite->pixelsPerUnit <= 0)
    return;
  // Half sizes, because the quad is centred: 200 pixels at 100 per unit give 1, so it spans -1 to
  // 1.
  const Vector2 half{sprite->rect.width / sprite->pixelsPerUnit / 2,
                     sprite->rect.height / sprite->pixelsPerUnit / 2};
  const Rect uv = sprite->uvRect();
  const Matrix4x4 toWorld = transform()->localToWorldMatrix();
  context.Begin(sharedMaterial.get(), sprite->texture);
  const auto corner = [&](float x, float y, float u, float v) {
    return context.AddVertex(toWorld.MultiplyPoint({x, y, 0}), {u, v}, color);
  };
  // Corners run from the lower left over the top to the lower right. The triangles share the
  // diagonal a to c and wind the same way.
  const int a = corner(-half.x, -half.y, uv.xMin(), uv.yMin());
  const int b = corner(-half.x, half.y, uv.xMin(), uv.yMax());
  const int c = corner(half.x, half.y, uv.xMax(), uv.yMax());
  const int d = corner(half.x, -half.y, uv.xMax(), uv.yMin());
  context.AddTriangle(a, b, c);
  context.AddTriangle(c, d, a);
}

}  // namespace engine::ui
