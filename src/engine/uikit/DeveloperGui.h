#pragma once

#include <string>

#include "engine/Math.h"

namespace engine::ui {

class RectTransform;
class Text;

// The immediate-mode interface that developer readouts and test behaviours draw with: plain boxes
// and labels placed in screen pixels from the top-left corner, on a root canvas of their own over
// the game's interface.
namespace DeveloperGui {

// A root canvas named name at sortingOrder, unscaled: its units are screen pixels.
RectTransform* Canvas(const std::string& name, int sortingOrder);
// A button's look: a dark box at `at` of size (the label's parent, to add a button to) with a
// centred label of fontSize that takes no touches.
Text* Button(RectTransform* canvas, const std::string& name, Vector2 at, Vector2 size, int fontSize);
// A label at `at` of size, from its upper-left corner, that takes no touches.
Text* Label(RectTransform* canvas, const std::string& name, Vector2 at, Vector2 size, int fontSize);

}  // namespace DeveloperGui

}  // namespace engine::ui
