#include "ui/CircleFillMesh.h"

#include <algorithm>
#include <cmath>

namespace rootmire {

namespace {

using engine::Vector2;
using engine::Vector3;

// The vertices: two centres (unfilled, filled), the rim from the top middle round the corners
// back to the top middle, and the fill point twice (filled, unfilled).
constexpr int CENTER_EMPTY = 0;
constexpr int CENTER_FILLED = 1;
constexpr int RIM_FIRST = 2;
constexpr int RIM_COUNT = 6;
constexpr int FILL_FILLED = 8;
constexpr int FILL_EMPTY = 9;
constexpr int TRIANGLE_COUNT = 7;
constexpr int CORNER_COUNT = 4;
constexpr float HALF = 0.5f;

// clang-format off
constexpr Vector2 RIM[RIM_COUNT] = {
    {0, HALF}, {-HALF, HALF}, {-HALF, -HALF}, {HALF, -HALF}, {HALF, HALF}, {0, HALF},
};
// clang-format on

Vector2 TextureCoordinate(Vector2 position) {
  return position + Vector2{HALF, HALF};
}

}  // namespace

Vector2 CircleFillMesh::FillPoint(float f) {
  const float angle = 2 * engine::Mathf::PI * f;
  const Vector2 direction{-std::sin(angle), std::cos(angle)};
  const float larger = std::max(std::fabs(direction.x), std::fabs(direction.y));
  return direction * (HALF / larger);
}

int CircleFillMesh::PassedCorners(float f) {
  constexpr float FIRST_CORNER = 0.125f;
  const int corners = static_cast<int>(std::ceil((f - FIRST_CORNER) * CORNER_COUNT));
  return std::clamp(corners, 0, CORNER_COUNT);
}

bool CircleFillMesh::ApplySettings() {
  return ApplyFillSettings();
}

void CircleFillMesh::CreateMesh(engine::Mesh& mesh) {
  mesh.name = "Mesh_CircleFill";
  _uv[CENTER_EMPTY] = _uv[CENTER_FILLED] = TextureCoordinate({});
  for (int i = 0; i < RIM_COUNT; ++i) _uv[RIM_FIRST + i] = TextureCoordinate(RIM[i]);
}

void CircleFillMesh::BuildMesh(engine::Mesh& mesh) {
  const Vector2 point = FillPoint(_fill);
  const int passed = PassedCorners(_fill);
  _vertices[CENTER_EMPTY] = _vertices[CENTER_FILLED] = Vector3{};
  _colors[CENTER_EMPTY] = _inactiveColor;
  _colors[CENTER_FILLED] = _activeColor;
  for (int i = 0; i < RIM_COUNT; ++i) {
    _vertices[RIM_FIRST + i] = Vector3{RIM[i].x, RIM[i].y, 0};
    // The top middle starts the fill; the others light up as the fill passes them.
    _colors[RIM_FIRST + i] = i == 0 || passed >= i ? _activeColor : _inactiveColor;
  }
  _vertices[FILL_FILLED] = _vertices[FILL_EMPTY] = Vector3{point.x, point.y, 0};
  _colors[FILL_FILLED] = _activeColor;
  _colors[FILL_EMPTY] = _inactiveColor;
  _uv[FILL_FILLED] = _uv[FILL_EMPTY] = TextureCoordinate(point);

  // The rim with the fill point inserted after the last corner passed: a filled fan up to it,
  // a zero-width step between its two copies, an unfilled fan back to the top middle.
  std::array<int, RIM_COUNT + 2> rim{};
  int next = 0;
  for (int i = 0; i < RIM_COUNT; ++i) {
    rim[static_cast<std::size_t>(next++)] = RIM_FIRST + i;
    if (i == passed) {
      rim[static_cast<std::size_t>(next++)] = FILL_FILLED;
      rim[static_cast<std::size_t>(next++)] = FILL_EMPTY;
    }
  }
  for (int k = 0; k < TRIANGLE_COUNT; ++k) {
    const auto at = static_cast<std::size_t>(3 * k);
    _triangles[at] = k <= passed ? CENTER_FILLED : CENTER_EMPTY;
    _triangles[at + 1] = rim[static_cast<std::size_t>(k + 1)];
    _triangles[at + 2] = rim[static_cast<std::size_t>(k)];
  }
  mesh.vertices.assign(_vertices.begin(), _vertices.end());
  mesh.colors.assign(_colors.begin(), _colors.end());
  mesh.uv.assign(_uv.begin(), _uv.end());
  mesh.SetTriangles({_triangles.begin(), _triangles.end()});
}

}  // namespace rootmire
