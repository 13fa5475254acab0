#pragma once

#include <array>
#include <vector>

#include "engine/Math.h"
#include "engine/uikit/Image.h"

namespace rootmire {

// An image with a pixels-per-unit multiplier setting. Writing a new multiplier rebuilds the
// image; the image's own geometry does not read it, so what is drawn stays the same.
class ImagePPU : public engine::ui::Image {
 public:
  float pixelsPerUnitMul() const { return m_PixelsPerUnitMul; }
  void SetPixelsPerUnitMul(float value) {
    if (value == m_PixelsPerUnitMul) return;
    m_PixelsPerUnitMul = value;
    SetVerticesDirty();
  }

  // The image's geometry in the older form of a vertex list, four vertices a quad, which the
  // drawing never asks for. A sliced image is cut in nine with its borders divided by the
  // multiplier (twice as large at the default 0.5) and its centre always drawn; a sliced image
  // whose sprite has no border is one quad; any other type adds nothing.
  void OnFillVBO(std::vector<engine::ui::UIVertex>& vbo) const;

 private:
  void AddSliced(std::vector<engine::ui::UIVertex>& vbo, engine::Rect area, engine::Rect uv) const;
  void AddQuad(std::vector<engine::ui::UIVertex>& vbo, engine::Vector2 min, engine::Vector2 max,
               engine::Vector2 uvMin, engine::Vector2 uvMax) const;

  // The sliced form's grid lines, from the bottom-left corner to the top-right one, in the
  // texture and in place: scratch space of one build, not state.
  static inline std::array<engine::Vector2, 4> uvScratch{};
  static inline std::array<engine::Vector2, 4> vertScratch{};
  float m_PixelsPerUnitMul = 0.5f;
};

}  // namespace rootmire
