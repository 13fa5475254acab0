/*
 * Collects a graphic's vertices and the index list that joins them into triangles. Indices are
 * checked on entry and vertices are removed only by Clear, together with the indices, so
 * GetUIVertexStream can look vertices up without a check.
 */
#include "engine/uikit/VertexHelper.h"

namespace engine::ui {

void VertexHelper::Clear() {
  _vertices.clear();
  _indices.clear();
}

void VertexHelper::AddVert(Vector3 position, Color color, Vector2 uv0) {
  _vertices.push_back({position, color, uv0});
}

void VertexHelper::AddTriangle(int a, int b, int c) {
  const int count = currentVertCount();
  for (int index : {a, b, c}) {
    if (index < 0 || index >= count) return;
  }
  _indices.insert(_indices.end(), {a, b, c});
}

void VertexHelper::AddUIVertexQuad(const std::array<UIVertex, 4>& quad) {
  const int first = currentVertCount();
  for (const UIVertex& vertex : quad) AddVert(vertex);
  // With 8 vertices already present, first is 8 and the triangles are 8-9-10 and 10-11-8.
  AddTriangle(first, first + 1, first + 2);
  AddTriangle(first + 2, first + 3, first);
}

void VertexHelper::PopulateUIVertex(UIVertex& vertex, int i) const {
  vertex = (i >= 0 && i < currentVertCount()) ? _vertices[static_cast<std::size_t>(i)] : UIVertex{};
}

void VertexHelper::SetUIVertex(const UIVertex& vertex, int i) {
  if (i >= 0 && i < currentVertCount()) _vertices[static_cast<std::size_t>(i)] = vertex;
}

void VertexHelper::GetUIVertexStream(std::vector<UIVertex>& stream) const {
  stream.clear();
  stream.reserve(_indices.size());
  // Shared corners are repeated: a quad's four vertices become six entries.
  for (int index : _indices) stream.push_back(_vertices[static_cast<std::size_t>(index)]);
}

}  // namespace engine::ui
