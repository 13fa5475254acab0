#pragma once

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

 private:
  float m_PixelsPerUnitMul = 0.5f;
};

}  // namespace rootmire
