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
  // What the masks above a graphic leave of it: the overlap of their rectangles on the screen,
  // and how far inside its top and bottom edges what shows fades in (on the screen).
  struct Clipping {
    Rect rect;
    float fade = 0;
  };

  // How far inside its top and bottom edges, in its own units, what it shows fades in, so that a
  // text rolling through it enters and leaves whole; 0 cuts at the edges.
  float softness = 0;

  // The clipping of every enabled mask above a graphic (its own object included), the largest
  // fade of them; empty when none is above it.
  static std::optional<Clipping> ClippingFor(const Graphic& graphic);
  // The rectangle on the screen.
  Rect screenRect() const;
};

}  // namespace engine::ui
