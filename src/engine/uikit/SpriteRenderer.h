#pragma once

#include <memory>

#include "engine/Math.h"
#include "engine/Render.h"

namespace engine::ui {

struct Sprite;

// A sprite in the world, in the plane of its object (x right, y up) and centred on it, one unit
// of the object to the sprite's pixelsPerUnit pixels. The material, when set, adds its tint and
// blend mode; a missing or empty sprite draws nothing.
class SpriteRenderer : public Renderer {
 public:
  std::shared_ptr<Sprite> sprite;
  Color color = Color::white();

  void Render(RenderContext& context) override;
};

}  // namespace engine::ui
