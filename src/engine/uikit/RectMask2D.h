#pragma once

#include <optional>

#include "engine/Math.h"
#include "engine/uikit/UIBehaviour.h"

namespace engine::ui {

class Graphic;

// Cuts what is drawn below its object to its rectangle, and keeps touches outside the rectangle
// from reaching the graphics below it: the viewport of a scroll view. Masks inside masks cut to
// the overlap. The rectangles are taken as upright on the screen.
class RectMask2D final : public UIBehaviour {
 public:
  // The overlap on the screen of every enabled mask above a graphic (its own object included);
  // empty when none is above it.
  static std::optional<Rect> ClipRectFor(const Graphic& graphic);
  // The rectangle on the screen.
  Rect screenRect() const;
};

}  // namespace engine::ui
