#pragma once

#include <array>
#include <vector>

#include "data/EditorAttributes.h"
#include "engine/Math.h"
#include "ui/MeshWidget.h"

namespace rootmire {

// A bar filled to `fill`, from the left edge (HORIZONTAL) or the bottom edge (any other type),
// the filled part in activeColor and the rest in inactiveColor; each part shows its own share
// of textureRect, so the texture is cropped rather than stretched. The bar spans -0.5 to 0.5 on
// both axes of its object.
class LinearFillMesh : public FillMeshWidget<LinearFillMesh> {
 public:
  enum class TYPE : int { HORIZONTAL = 0, VERTICAL = 1 };

  static constexpr int VERTEX_COUNT = 8;

  engine::Rect textureRect{0, 0, 1, 1};
  static constexpr TextureRectAttribute textureRectMarker{};
  TYPE type = TYPE::HORIZONTAL;

 private:
  friend class MeshWidget<LinearFillMesh>;

  bool ApplySettings();
  void CreateMesh(engine::Mesh& mesh);
  void BuildMesh(engine::Mesh& mesh);

  engine::Rect _textureRect{0, 0, 1, 1};
  TYPE _type = TYPE::HORIZONTAL;
  // The mesh's data as last built: new arrays at every build, the triangles fixed.
  static constexpr int INDEX_COUNT = 12;
  std::vector<engine::Vector3> _vertices;
  std::vector<engine::Vector2> _uv;
  std::vector<engine::Color> _colors;
  std::array<int, INDEX_COUNT> _triangles{};
};

}  // namespace rootmire
