#pragma once

#include <memory>

#include "engine/uikit/Graphic.h"
#include "engine/uikit/Layout.h"
#include "engine/uikit/Sprite.h"

namespace engine::ui {

enum class IMAGE_TYPE { SIMPLE = 0, SLICED = 1, FILLED = 2 };
enum class FILL_METHOD { HORIZONTAL = 0, VERTICAL = 1, RADIAL_360 = 2 };
// Where a fill starts: HORIZONTAL 0 left, 1 right; VERTICAL 0 bottom, 1 top; RADIAL_360 the
// edge's middle: 0 bottom, 1 right, 2 top, 3 left.
enum class FILL_ORIGIN { ORIGIN_0 = 0, ORIGIN_1 = 1, ORIGIN_2 = 2, ORIGIN_3 = 3 };

// A sprite drawn over the rectangle, tinted by the colour: stretched (simple), with its border
// kept at its own size (sliced), or cut to a fraction (filled: a bar from one edge, or a pie
// from an edge's middle). Without a sprite it draws a plain coloured rectangle.
class Image : public Graphic, public ILayoutElement {
 public:
  const std::shared_ptr<Sprite>& sprite() const { return _sprite; }
  void SetSprite(std::shared_ptr<Sprite> value);
  IMAGE_TYPE type() const { return _type; }
  void SetType(IMAGE_TYPE value);
  FILL_METHOD fillMethod() const { return _fillMethod; }
  void SetFillMethod(FILL_METHOD value);
  FILL_ORIGIN fillOrigin() const { return _fillOrigin; }
  void SetFillOrigin(FILL_ORIGIN value);
  float fillAmount() const { return _fillAmount; }
  // Clamped to [0, 1].
  void SetFillAmount(float value);
  bool fillClockwise() const { return _fillClockwise; }
  void SetFillClockwise(bool value);
  // Simple and filled images keep the sprite's proportions, centred in the rectangle.
  bool preserveAspect() const { return _preserveAspect; }
  void SetPreserveAspect(bool value);
  bool fillCenter() const { return _fillCenter; }
  void SetFillCenter(bool value);

  // Sprite pixels per interface unit: the sprite's own over the canvas's reference.
  float pixelsPerUnit() const;
  // Sizes the rectangle to the sprite at its own size.
  void SetNativeSize();

  std::shared_ptr<Texture> mainTexture() const override;
  float preferredWidth() const override;
  float preferredHeight() const override;

 protected:
  void OnPopulateMesh(VertexHelper& vh) override;

 private:
  Rect DrawingRect() const;
  void AddSimple(VertexHelper& vh, Rect area, Rect uv) const;
  void AddSliced(VertexHelper& vh, Rect area, Rect uv) const;
  void AddBarFill(VertexHelper& vh, Rect area, Rect uv) const;
  void AddRadialFill(VertexHelper& vh, Rect area, Rect uv) const;
  template <class T>
  void Set(T& field, T value) {
    if (field == value) return;
    field = value;
    SetAllDirty();
  }

  std::shared_ptr<Sprite> _sprite;
  IMAGE_TYPE _type = IMAGE_TYPE::SIMPLE;
  FILL_METHOD _fillMethod = FILL_METHOD::RADIAL_360;
  FILL_ORIGIN _fillOrigin = FILL_ORIGIN::ORIGIN_0;
  float _fillAmount = 1;
  bool _fillClockwise = true;
  bool _preserveAspect = false;
  bool _fillCenter = true;
};

}  // namespace engine::ui
