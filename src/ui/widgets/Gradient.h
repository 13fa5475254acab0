#pragma once

#include <cstdint>

#include "engine/uikit/Graphic.h"

namespace rootmire {

// Recolours the graphic on its object with a vertical two-colour gradient: the lowest vertices
// take bottomColor, the highest topColor, whatever the graphic's own colour.
class Gradient : public engine::ui::BaseMeshEffect {
 public:
  // An 8-bit colour; the gradient mixes in 8 bits, truncating.
  struct Color32 {
    std::uint8_t r = 255, g = 255, b = 255, a = 255;
  };

  Color32 topColor{255, 255, 255, 255};
  Color32 bottomColor{0, 0, 0, 255};

  void ModifyMesh(engine::ui::VertexHelper& vh) override;
  // Settings changed: the graphic rebuilds.
  void Refresh() { MarkGraphicDirty(); }

  // bottom + (top - bottom) t per channel, truncated; t is clamped to [0, 1].
  static Color32 Mix(Color32 bottom, Color32 top, float t);
};

}  // namespace rootmire
