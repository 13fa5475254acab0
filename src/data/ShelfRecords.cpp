/*
 * Reads and writes the shelf and decoration lines of a level. Each record has one tuple of member
 * pointers that serves both directions, so FromLine and ToString keep the same field order.
 */
#include "data/ShelfRecords.h"

#include <algorithm>
#include <tuple>
#include <utility>

#include "data/LevelLine.h"

namespace rootmire {

namespace {

// The data lines: the fields in order.
constexpr std::tuple POSITION_FIELDS{&ShelfPosition::x, &ShelfPosition::y, &ShelfPosition::width};
// The tuple, not the order of the struct's members, sets the line format: the name comes first
// here. Reordering it would make existing level lines unreadable.
constexpr std::tuple STUFF_FIELDS{&ShelfStuff::name, &ShelfStuff::x, &ShelfStuff::y, &ShelfStuff::scale,
                                  &ShelfStuff::flip};

// A shelf lies on the board with all its cells.
void CheckPosition(LevelLine& line, const ShelfPosition& shelf) {
  using L = LevelLimits;
  line.Require("shelf column", shelf.x, L::FIRST_COLUMN, L::LAST_COLUMN);
  line.Require("shelf row", shelf.y, 0, L::LAST_ROW);
  // The width limit is taken from a column forced into range, so a bad column does not distort it.
  // A shelf at LAST_COLUMN may be at most 1 cell wide.
  const int column = std::clamp(shelf.x, L::FIRST_COLUMN, L::LAST_COLUMN);
  line.Require("shelf width", shelf.width, 0, L::LAST_COLUMN + 1 - column);
}

}  // namespace

ShelfPosition::ShelfPosition(int x_, int y_, int width_) : x(x_), y(y_), width(width_) {}

std::optional<ShelfPosition> ShelfPosition::FromLine(std::string_view line, std::string* error) {
  return LevelLine::ReadFields(line, error, POSITION_FIELDS, CheckPosition);
}

std::string ShelfPosition::ToString() const {
  return LevelLine::WriteFields(*this, POSITION_FIELDS);
}

ShelfStuff::ShelfStuff(float x_, float y_, std::string name_, float scale_, bool flip_)
    : x(x_), y(y_), name(std::move(name_)), scale(scale_), flip(flip_) {}

std::optional<ShelfStuff> ShelfStuff::FromLine(std::string_view line, std::string* error) {
  return LevelLine::ReadFields(line, error, STUFF_FIELDS);
}

std::string ShelfStuff::ToString() const {
  return LevelLine::WriteFields(*this, STUFF_FIELDS);
}

}  // namespace rootmire
