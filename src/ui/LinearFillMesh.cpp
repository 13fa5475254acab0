/*
 * Draws the bar as two quads that meet at the fill boundary. ApplySettings copies the public
 * settings into private ones and reports whether any differed, and BuildMesh reads only those
 * copies. The triangles are set once in CreateMesh; a build replaces positions, colours and
 * texture coordinates.
 */
#include "ui/LinearFillMesh.h"

#include <array>
#include <utility>
#include <vector>

namespace rootmire {

namespace {

using engine::Vector2;
using engine::Vector3;

// The filled quad 0-1-5-4 and the unfilled quad 2-3-7-6; vertices 1/2 and 5/6 share a place
// with different colours, which keeps the boundary sharp.
constexpr std::array TRIANGLES = {0, 1, 4, 4, 1, 5, 2, 3, 6, 6, 3, 7};
// The bar's starting edge and the first copy of the boundary; the second copy and the far edge
// keep the inactive colour.
constexpr int FILLED[] = {0, 1, 4, 5};

}  // namespace

bool LinearFillMesh::ApplySettings() {
  // The result is gathered without an early return, so one call takes over all the settings that
  // changed.
  bool changed = ApplyFillSettings();
  if (type != _type) {
    _type = type;
    changed = true;
  }
  if (!(textureRect == _textureRect)) {
    _textureRect = textureRect;
    changed = true;
  }
  return changed;
}

void LinearFillMesh::CreateMesh(engine::Mesh& mesh) {
  mesh.name = "Mesh_LinearFill";
  _vertices.assign(VERTEX_COUNT, Vector3{});
  _triangles = TRIANGLES;
  mesh.SetTriangles({_triangles.begin(), _triangles.end()});
}

void LinearFillMesh::BuildMesh(engine::Mesh& mesh) {
  const float f = _fill;
  const auto [x, y, w, h] = _textureRect;
  std::vector<engine::Color> colors(VERTEX_COUNT, _inactiveColor);
  for (int i : FILLED) colors[static_cast<std::size_t>(i)] = _activeColor;
  std::vector<Vector3> vertices;
  std::vector<Vector2> uv;
  if (_type == TYPE::HORIZONTAL) {
    // At f = 0.25 the boundary stands at x = -0.25 and a quarter of the way across textureRect. At
    // 0 the filled quad has no width, at 1 the unfilled one has none.
    vertices = {{-0.5f, 0.5f, 0},  {f - 0.5f, 0.5f, 0},  {f - 0.5f, 0.5f, 0},  {0.5f, 0.5f, 0},
                {-0.5f, -0.5f, 0}, {f - 0.5f, -0.5f, 0}, {f - 0.5f, -0.5f, 0}, {0.5f, -0.5f, 0}};
    uv = {{x, y + h}, {x + f * w, y + h}, {x + f * w, y + h}, {x + w, y + h},
          {x, y},     {x + f * w, y},     {x + f * w, y},     {x + w, y}};
  } else {
    // Here 0 to 3 climb the left edge and 4 to 7 the right, so the same triangles fit and keep
    // their clockwise winding.
    vertices = {{-0.5f, -0.5f, 0}, {-0.5f, f - 0.5f, 0}, {-0.5f, f - 0.5f, 0}, {-0.5f, 0.5f, 0},
                {0.5f, -0.5f, 0},  {0.5f, f - 0.5f, 0},  {0.5f, f - 0.5f, 0},  {0.5f, 0.5f, 0}};
    uv = {{x, y},     {x, y + f * h},     {x, y + f * h},     {x, y + h},
          {x + w, y}, {x + w, y + f * h}, {x + w, y + f * h}, {x + w, y + h}};
  }
  _vertices = std::move(vertices);
  _colors = std::move(colors);
  _uv = std::move(uv);
  mesh.vertices = _vertices;
  mesh.colors = _colors;
  mesh.uv = _uv;
}

}  // namespace rootmire
