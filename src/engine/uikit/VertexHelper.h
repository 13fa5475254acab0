#pragma once

#include <array>
#include <vector>

#include "engine/Math.h"

namespace engine::ui {

// One corner of an interface graphic, in its rectangle's space.
struct UIVertex {
  Vector3 position;
  Color color;
  Vector2 uv0;  // (0, 0) at the texture's bottom-left
};

// The geometry a graphic builds, and that mesh effects rewrite before it is drawn.
class VertexHelper {
 public:
  int currentVertCount() const { return static_cast<int>(_vertices.size()); }
  int currentIndexCount() const { return static_cast<int>(_indices.size()); }
  void Clear();

  void AddVert(Vector3 position, Color color, Vector2 uv0);
  void AddVert(const UIVertex& vertex) { _vertices.push_back(vertex); }
  // Indices of vertices already added; a triangle naming one that does not exist is dropped.
  void AddTriangle(int a, int b, int c);
  // Four corners in order around the quad, drawn as 0-1-2 and 2-3-0.
  void AddUIVertexQuad(const std::array<UIVertex, 4>& quad);

  // Copies vertex i out and back in; out of range reads a default vertex and writes nothing.
  void PopulateUIVertex(UIVertex& vertex, int i) const;
  void SetUIVertex(const UIVertex& vertex, int i);
  // One vertex per triangle corner, in triangle order.
  void GetUIVertexStream(std::vector<UIVertex>& stream) const;

  const std::vector<UIVertex>& vertices() const { return _vertices; }
  const std::vector<int>& indices() const { return _indices; }

 private:
  std::vector<UIVertex> _vertices;
  std::vector<int> _indices;
};

}  // namespace engine::ui
