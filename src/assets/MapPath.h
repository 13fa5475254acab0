#pragma once

#include "engine/Math.h"

namespace rootmire {

// Where the location map's level buttons stand and how the path winds between them, in screen
// heights from the map's lower-left corner: the map is 24 screen heights wide and one high.
// The buttons' layout and the path painted on the map's pictures both come from here.
namespace MapPath {

// Buttons 91 and up are placed past the map's end, only for the boss figures' sake.
engine::Vector2 ButtonAt(int number);
// The path's control points where it arrives at the button and where it leaves it.
engine::Vector2 InTangent(int number);
engine::Vector2 OutTangent(int number);
// The path from button number (t = 0) to the next one (t = 1).
engine::Vector2 PathAt(int number, float t);
// The left edge of a location's stretch of the map.
float LocationStart(int location);

}  // namespace MapPath

}  // namespace rootmire
