/*
 * Reports the size a grid of equal cells needs, then sizes and places the children in it. The work
 * follows the layout passes: width wishes, horizontal layout, height wishes, vertical layout. That
 * order matters for a flexible grid, whose row count is worked out from the width the rectangle
 * already has.
 */
#include "engine/uikit/GridLayoutGroup.h"

#include <algorithm>
#include <cmath>

#include "engine/uikit/RectTransform.h"

namespace engine::ui {

namespace {

constexpr float FIT_TOLERANCE = 0.001f;  // a cell that fits exactly is not lost to rounding

// Rounds up, so a part-filled line counts as a whole one: 7 children in lines of 3 need 3 lines.
int CeilDiv(int a, int b) {
  return b > 0 ? (a + b - 1) / b : a;
}

// Gaps lie only between cells: 3 cells of 100 with gaps of 10 span 320. No cells span 0, not a
// negative gap.
float Span(int cells, float cell, float gap) {
  return cells > 0 ? cell * static_cast<float>(cells) + gap * static_cast<float>(cells - 1) : 0;
}

}  // namespace

void GridLayoutGroup::CalculateLayoutInputHorizontal() {
  LayoutGroup::CalculateLayoutInputHorizontal();
  const int fixed = std::max(constraintCount, 1);
  int minColumns = 1;
  // A flexible grid can shrink to one column but prefers a roughly square shape: 10 children ask
  // for 4 columns.
  int preferredColumns = static_cast<int>(std::ceil(std::sqrt(static_cast<float>(count()))));
  if (constraint == GRID_CONSTRAINT::FIXED_COLUMN_COUNT) {
    minColumns = preferredColumns = fixed;
  } else if (constraint == GRID_CONSTRAINT::FIXED_ROW_COUNT) {
    minColumns = preferredColumns = CeilDiv(count(), fixed);
  }
  SetLayoutInputForAxis(padding.horizontal() + Span(minColumns, cellSize.x, spacing.x),
                        padding.horizontal() + Span(preferredColumns, cellSize.x, spacing.x), -1,
                        AXIS::HORIZONTAL);
}

void GridLayoutGroup::CalculateLayoutInputVertical() {
  const int fixed = std::max(constraintCount, 1);
  int rows = 0;
  if (constraint == GRID_CONSTRAINT::FIXED_COLUMN_COUNT) {
    rows = CeilDiv(count(), fixed);
  } else if (constraint == GRID_CONSTRAINT::FIXED_ROW_COUNT) {
    rows = fixed;
  } else {
    // Reads the current width, so it must run after the horizontal layout has set it.
    rows = CeilDiv(count(), FittingCells(AXIS::HORIZONTAL));
  }
  const float height = padding.vertical() + Span(rows, cellSize.y, spacing.y);
  SetLayoutInputForAxis(height, height, -1, AXIS::VERTICAL);
}

int GridLayoutGroup::FittingCells(AXIS axis) const {
  const Vector2 size = rectTransform()->size();
  const bool horizontal = axis == AXIS::HORIZONTAL;
  // One gap is added to the room because the last cell has none after it. With 320 of room, cells
  // of 100 and gaps of 10, that is 330 / 110 = 3 cells. The answer is at least 1, even when
  // nothing fits or the step is not positive.
  const float room =
      (horizontal ? size.x - padding.horizontal() + spacing.x : size.y - padding.vertical() + spacing.y);
  const float step = horizontal ? cellSize.x + spacing.x : cellSize.y + spacing.y;
  return step > 0 ? std::max(1, static_cast<int>(std::floor((room + FIT_TOLERANCE) / step))) : 1;
}

void GridLayoutGroup::SetCells(AXIS axis) {
  const std::vector<RectTransform*>& children = rectChildren();
  if (axis == AXIS::HORIZONTAL) {
    for (RectTransform* child : children) {
      // Both anchors sit at one point, so the size delta is the cell's full size.
      child->SetAnchors({0, 1}, {0, 1});
      child->SetSizeDelta(cellSize);
    }
    return;
  }
  const int fixed = std::max(constraintCount, 1);
  int columns = FittingCells(AXIS::HORIZONTAL);
  int rows = FittingCells(AXIS::VERTICAL);
  if (constraint == GRID_CONSTRAINT::FIXED_COLUMN_COUNT) {
    columns = fixed;
    rows = CeilDiv(count(), fixed);
  } else if (constraint == GRID_CONSTRAINT::FIXED_ROW_COUNT) {
    rows = fixed;
    columns = CeilDiv(count(), fixed);
  }
  const bool byRows = startAxis == AXIS::HORIZONTAL;
  const int perLine = std::max(1, byRows ? columns : rows);
  const int lines = CeilDiv(count(), perLine);
  // Only the cells really used count for the alignment: 2 children in a grid 5 columns wide are
  // aligned as a block of 2.
  const int usedColumns = byRows ? std::min(perLine, count()) : lines;
  const int usedRows = byRows ? lines : std::min(perLine, count());
  const float startX = GetStartOffset(AXIS::HORIZONTAL, Span(usedColumns, cellSize.x, spacing.x));
  const float startY = GetStartOffset(AXIS::VERTICAL, Span(usedRows, cellSize.y, spacing.y));
  for (int i = 0; i < count(); ++i) {
    // Filling by rows with 3 per line, child 5 lands in column 2 of row 1; filling by columns
    // swaps the two.
    const int column = byRows ? i % perLine : i / perLine;
    const int row = byRows ? i / perLine : i % perLine;
    RectTransform* child = children[static_cast<std::size_t>(i)];
    SetChildAlongAxis(child, AXIS::HORIZONTAL, startX + (cellSize.x + spacing.x) * static_cast<float>(column),
                      cellSize.x);
    SetChildAlongAxis(child, AXIS::VERTICAL, startY + (cellSize.y + spacing.y) * static_cast<float>(row),
                      cellSize.y);
  }
}

}  // namespace engine::ui
