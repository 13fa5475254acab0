#include "engine/uikit/Graphic.h"

#include "engine/GameObject.h"
#include "engine/Render.h"
#include "engine/RenderContext.h"
#include "engine/Transform.h"
#include "engine/uikit/Canvas.h"
#include "engine/uikit/LayoutRebuilder.h"
#include "engine/uikit/RectTransform.h"

namespace engine::ui {

void Graphic::SetColor(Color value) {
  if (value == _color) return;
  _color = value;
  SetVerticesDirty();
}

RectTransform* Graphic::rectTransform() const {
  return gameObject() ? gameObject()->GetComponent<RectTransform>() : nullptr;
}

Canvas* Graphic::canvas() const {
  for (Transform* at = transform(); at; at = at->parent()) {
    if (auto* found = at->gameObject()->GetComponent<Canvas>()) return found;
  }
  return nullptr;
}

void Graphic::SetLayoutDirty() {
  if (RectTransform* rect = rectTransform()) LayoutRebuilder::MarkLayoutForRebuild(rect);
}

void Graphic::SetAllDirty() {
  SetVerticesDirty();
  SetLayoutDirty();
}

bool Graphic::Raycast(Vector2 /*screenPoint*/, const Camera* /*eventCamera*/) const {
  return true;
}

void Graphic::Awake() {
  RectTransform::Of(gameObject());
}

void Graphic::OnPopulateMesh(VertexHelper& vh) {
  const RectTransform* rect = rectTransform();
  if (!rect) return;
  const Rect r = rect->rect();
  vh.AddUIVertexQuad(
      {UIVertex{{r.xMin(), r.yMin(), 0}, _color, {0, 0}}, UIVertex{{r.xMin(), r.yMax(), 0}, _color, {0, 1}},
       UIVertex{{r.xMax(), r.yMax(), 0}, _color, {1, 1}}, UIVertex{{r.xMax(), r.yMin(), 0}, _color, {1, 0}}});
}

void Graphic::Rebuild() {
  _mesh.Clear();
  OnPopulateMesh(_mesh);
  for (BaseMeshEffect* effect : gameObject()->GetComponents<BaseMeshEffect>()) {
    if (effect->isActiveAndEnabled()) effect->ModifyMesh(_mesh);
  }
  _verticesDirty = false;
}

const VertexHelper& Graphic::mesh() {
  if (_verticesDirty) Rebuild();
  return _mesh;
}

void Graphic::Draw(RenderContext& context) {
  const VertexHelper& built = mesh();
  if (built.currentIndexCount() == 0) return;
  context.Begin(material.get(), mainTexture());
  const Matrix4x4 toScreen = transform()->localToWorldMatrix();
  std::vector<int> mapped;
  mapped.reserve(built.vertices().size());
  for (const UIVertex& vertex : built.vertices())
    mapped.push_back(
        context.AddVertex(toScreen.MultiplyPoint(vertex.position), vertex.uv0, vertex.color * _tint));
  const std::vector<int>& indices = built.indices();
  for (std::size_t i = 0; i + 2 < indices.size(); i += 3) {
    context.AddTriangle(mapped[static_cast<std::size_t>(indices[i])],
                        mapped[static_cast<std::size_t>(indices[i + 1])],
                        mapped[static_cast<std::size_t>(indices[i + 2])]);
  }
}

Graphic* BaseMeshEffect::graphic() const {
  return gameObject() ? gameObject()->GetComponent<Graphic>() : nullptr;
}

void BaseMeshEffect::OnEnable() {
  MarkGraphicDirty();
}

void BaseMeshEffect::OnDisable() {
  MarkGraphicDirty();
}

void BaseMeshEffect::MarkGraphicDirty() {
  if (Graphic* target = graphic()) target->SetVerticesDirty();
}

}  // namespace engine::ui
