#pragma once

#include "engine/uikit/LayoutGroup.h"

namespace engine::ui {

enum class GRID_CONSTRAINT { FLEXIBLE = 0, FIXED_COLUMN_COUNT = 1, FIXED_ROW_COUNT = 2 };

// Children in cells of one size, filled row by row (or column by column) from the upper-left;
// as many columns as fit the width unless the column or row count is fixed.
class GridLayoutGroup final : public LayoutGroup {
 public:
  Vector2 cellSize{100, 100};
  Vector2 spacing;
  AXIS startAxis = AXIS::HORIZONTAL;
  GRID_CONSTRAINT constraint = GRID_CONSTRAINT::FLEXIBLE;
  int constraintCount = 2;

  void CalculateLayoutInputHorizontal() override;
  void CalculateLayoutInputVertical() override;
  // Sizes are set in the horizontal pass; places need the height and are set in the vertical one.
  void SetLayoutHorizontal() override { SetCells(AXIS::HORIZONTAL); }
  void SetLayoutVertical() override { SetCells(AXIS::VERTICAL); }

 private:
  int count() const { return static_cast<int>(rectChildren().size()); }
  int FittingCells(AXIS axis) const;
  void SetCells(AXIS axis);
};

}  // namespace engine::ui
