#pragma once

#include <optional>

#include "engine/Math.h"

namespace rootmire {

// How the board fits the screen: world units per pixel and the size of one grid cell. The
// menu framework measures the screen once per run and writes the board values of CONST from it.
struct ScreenMetrics {
  engine::Vector2 dimensions;  // long side, short side, in pixels, whatever the orientation
  float ratio = 0;             // long side / short side
  float pixelSize = 0;         // world units per pixel: the short side always spans 6.4 units
  engine::Vector2 cellPixels;  // one grid cell in whole pixels
  engine::Vector2 cellSize;    // one grid cell in world units
  float cellRadius = 0;        // mean of the cell's sides: the unit of radii and sizes
  float characterSizeMultiplier = 0;
  float maxAngle = 0;  // degrees: 80 degrees of aim, stretched by the cell's shape

  // Empty, with a log line, for a screen too small to hold a cell of one pixel (a minimised
  // window may report no area at all).
  static std::optional<ScreenMetrics> Compute(int width, int height);
};

}  // namespace rootmire
