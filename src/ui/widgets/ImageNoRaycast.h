#pragma once

#include "engine/uikit/Image.h"
#include "engine/uikit/RawImage.h"

namespace rootmire {

// An image that never catches a touch: touches reach what lies behind it. It draws as an image.
class ImageNoRaycast : public engine::ui::Image {
 public:
  bool Raycast(engine::Vector2 /*screenPoint*/, const engine::Camera* /*eventCamera*/) const override {
    return false;
  }
};

// The same for a raw image, drawn from a whole texture.
class RawImageNoRaycast : public engine::ui::RawImage {
 public:
  bool Raycast(engine::Vector2 /*screenPoint*/, const engine::Camera* /*eventCamera*/) const override {
    return false;
  }
};

}  // namespace rootmire
