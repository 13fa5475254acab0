#pragma once

#include <array>

#include "engine/Math.h"
#include "ui/MeshWidget.h"

namespace rootmire {

// A bar filled to `fill`, from the left edge (HORIZONTAL) or the bottom edge (any other type),
// the filled part in activeColor and the rest in inactiveColor; each part shows its own share
// of textureRect, so the texture is cropped rather than stretched. The bar spans -0.5 to 0.5 on
// both axes of its object.
class LinearFillMesh : public MeshWidget<LinearFillMesh> {
 public:
  enum class TYPE : int { HORIZONTAL = 0, VERTICAL = 1 };

  static constexpr int VERTEX_COUNT = 8;

  // Settings, applied late in the frame; fill is clamped into [0, 1] then.
  float fill = 0.75f;
  engine::Color activeColor = engine::Color::white();
  engine::Color inactiveColor = engine::Color::clear();
  engine::Rect textureRect{0, 0, 1, 1};
  TYPE type = TYPE::HORIZONTAL;

  float appliedFill() const { return _fill; }

 private:
  friend class MeshWidget<LinearFillMesh>;

  bool ApplySettings();
  void CreateMesh(engine::Mesh& mesh);
  void BuildMesh(engine::Mesh& mesh) const;

  float _fill = 0.75f;
  engine::Color _activeColor = engine::Color::white();
  engine::Color _inactiveColor = engine::Color::clear();
  engine::Rect _textureRect{0, 0, 1, 1};
  TYPE _type = TYPE::HORIZONTAL;
};

}  // namespace rootmire
