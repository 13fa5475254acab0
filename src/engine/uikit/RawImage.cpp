/*
 * Draws the texture as a single quad over the object's rectangle, and asks for new vertices only
 * when the texture or the shown part really changes.
 */
#include "engine/uikit/RawImage.h"

#include <utility>

#include "engine/uikit/RectTransform.h"

namespace engine::ui {

void RawImage::SetTexture(std::shared_ptr<Texture> value) {
  if (value == _texture) return;
  _texture = std::move(value);
  SetVerticesDirty();
}

void RawImage::SetUvRect(Rect value) {
  if (value == _uvRect) return;
  _uvRect = value;
  SetVerticesDirty();
}

void RawImage::OnPopulateMesh(VertexHelper& vh) {
  const RectTransform* rect = rectTransform();
  if (!rect) return;
  const Rect r = rect->rect();
  const Rect uv = _uvRect;
  // Each position is paired with the matching corner of the uv rectangle, going round the edge
  // from the lower left.
  vh.AddUIVertexQuad({UIVertex{{r.xMin(), r.yMin(), 0}, color(), {uv.xMin(), uv.yMin()}},
                      UIVertex{{r.xMin(), r.yMax(), 0}, color(), {uv.xMin(), uv.yMax()}},
                      UIVertex{{r.xMax(), r.yMax(), 0}, color(), {uv.xMax(), uv.yMax()}},
                      UIVertex{{r.xMax(), r.yMin(), 0}, color(), {uv.xMax(), uv.yMin()}}});
}

}  // namespace engine::ui
