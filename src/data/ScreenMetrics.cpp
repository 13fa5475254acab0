/*
 * Works out the scale of the board from a screen size in pixels. Cells are first cut to whole
 * pixels and then turned into world units, so the remaining values follow from the rounded cell,
 * not from the exact share of the screen.
 */
#include "data/ScreenMetrics.h"

#include <algorithm>
#include <cmath>
#include <string>

#include "data/CONST.h"
#include "engine/Log.h"

namespace rootmire {

namespace {

constexpr float SHORT_SIDE_WORLD = 6.4f;
// Wider than this, the board fills the screen's cells; squarer screens leave a margin.
constexpr float WIDE_RATIO = 1.35f;
constexpr engine::Vector2 WIDE_CELLS{static_cast<float>(CONST::BOARD_COLUMNS),
                                     static_cast<float>(CONST::BOARD_ROWS)};
constexpr engine::Vector2 SQUARE_CELLS{12.8f, 9.6f};
constexpr float CELL_RADIUS_PER_CHARACTER = 0.8f;
constexpr float TAN_80_DEGREES = 5.6712804f;

}  // namespace

std::optional<ScreenMetrics> ScreenMetrics::Compute(int width, int height) {
  if (width <= 0 || height <= 0) {
    engine::LogError("ScreenMetrics: no screen area: " + std::to_string(width) + "x" +
                     std::to_string(height));
    return std::nullopt;
  }
  ScreenMetrics m;
  const auto longSide = static_cast<float>(std::max(width, height));
  const auto shortSide = static_cast<float>(std::min(width, height));
  m.dimensions = {longSide, shortSide};
  m.ratio = longSide / shortSide;
  m.pixelSize = SHORT_SIDE_WORLD / shortSide;
  const engine::Vector2 cells = m.ratio > WIDE_RATIO ? WIDE_CELLS : SQUARE_CELLS;
  // A 1024x768 screen has ratio 1.33 and takes SQUARE_CELLS: 1024 / 12.8 and 768 / 9.6 give cells
  // of 80x80 pixels, about 0.667 world units a side.
  m.cellPixels = {std::floor(longSide / cells.x), std::floor(shortSide / cells.y)};
  // Past this check both cell sides are above 0, which the division by cellSize.x below relies on.
  if (m.cellPixels.x < 1.0f || m.cellPixels.y < 1.0f) {
    engine::LogError("ScreenMetrics: screen too small for the board: " + std::to_string(width) + "x" +
                     std::to_string(height));
    return std::nullopt;
  }
  m.cellSize = m.cellPixels * m.pixelSize;
  m.cellRadius = (m.cellSize.x + m.cellSize.y) * 0.5f;
  m.characterSizeMultiplier = m.cellRadius / CELL_RADIUS_PER_CHARACTER;
  m.maxAngle = std::atan(TAN_80_DEGREES * m.cellSize.y / m.cellSize.x) * engine::Mathf::Rad2Deg;
  return m;
}

}  // namespace rootmire
