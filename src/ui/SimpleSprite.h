#pragma once

#include <array>
#include <vector>

#include "data/EditorAttributes.h"
#include "engine/Math.h"
#include "ui/MeshWidget.h"

namespace rootmire {

// One textured quad cut from textureRect of its texture, centred on offset; the rectangle's size
// in texture units is also the quad's size in the object's units.
class SimpleSprite : public MeshWidget<SimpleSprite> {
 public:
  // Settings, applied late in the frame.
  engine::Rect textureRect{0, 0, 1, 1};
  static constexpr TextureRectAttribute textureRectMarker{};
  engine::Vector2 offset;
  static constexpr TextureVector2Attribute offsetMarker{};

 private:
  friend class MeshWidget<SimpleSprite>;

  bool ApplySettings();
  void CreateMesh(engine::Mesh& mesh);
  void BuildMesh(engine::Mesh& mesh);

  engine::Rect _textureRect{0, 0, 1, 1};
  engine::Vector2 _offset;
  // The mesh's data as last built: new arrays at every build, the triangles fixed.
  static constexpr int VERTEX_COUNT = 4;
  static constexpr int INDEX_COUNT = 6;
  std::vector<engine::Vector3> _vertices;
  std::vector<engine::Vector2> _uv;
  std::array<int, INDEX_COUNT> _triangles{};
};

}  // namespace rootmire
