#pragma once

#include <array>

#include "engine/Math.h"
#include "ui/MeshWidget.h"

namespace rootmire {

// A square filled like a pie chart, from the top middle counter-clockwise to `fill`: the filled
// sector in activeColor, the rest in inactiveColor. The square spans -0.5 to 0.5 on both axes
// of its object; the object's scale sizes it. The reload clock of the ammo indicator.
class CircleFillMesh : public FillMeshWidget<CircleFillMesh> {
 public:
  static constexpr int VERTEX_COUNT = 10;
  static constexpr int INDEX_COUNT = 21;

  // Where the pie's edge meets the square at fill f: P of the pie, on the square's border.
  static engine::Vector2 FillPoint(float f);
  // The square's corners the fill has passed, 0 to 4.
  static int PassedCorners(float f);

 private:
  friend class MeshWidget<CircleFillMesh>;

  bool ApplySettings();
  void CreateMesh(engine::Mesh& mesh);
  void BuildMesh(engine::Mesh& mesh);

  std::array<engine::Vector3, VERTEX_COUNT> _vertices{};
  std::array<engine::Vector2, VERTEX_COUNT> _uv{};
  std::array<engine::Color, VERTEX_COUNT> _colors{};
  std::array<int, INDEX_COUNT> _triangles{};
};

}  // namespace rootmire
