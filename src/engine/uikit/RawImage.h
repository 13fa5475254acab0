#pragma once

#include <memory>

#include "engine/Math.h"
#include "engine/uikit/Graphic.h"

namespace engine::ui {

// A whole texture (or the part uvRect names, in texture coordinates) stretched over the rectangle.
class RawImage : public Graphic {
 public:
  const std::shared_ptr<Texture>& texture() const { return _texture; }
  void SetTexture(std::shared_ptr<Texture> value);
  Rect uvRect() const { return _uvRect; }
  void SetUvRect(Rect value);

  std::shared_ptr<Texture> mainTexture() const override { return _texture; }

 protected:
  void OnPopulateMesh(VertexHelper& vh) override;

 private:
  std::shared_ptr<Texture> _texture;
  Rect _uvRect{0, 0, 1, 1};
};

}  // namespace engine::ui
