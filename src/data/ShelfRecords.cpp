#include "data/ShelfRecords.h"

#include <tuple>
#include <utility>

#include "data/LevelLine.h"

namespace rootmire {

namespace {

// The data lines: the fields in order.
constexpr std::tuple POSITION_FIELDS{&ShelfPosition::x, &ShelfPosition::y, &ShelfPosition::width};
constexpr std::tuple STUFF_FIELDS{&ShelfStuff::name, &ShelfStuff::x, &ShelfStuff::y, &ShelfStuff::scale,
                                  &ShelfStuff::flip};

}  // namespace

ShelfPosition::ShelfPosition(int x_, int y_, int width_) : x(x_), y(y_), width(width_) {}

std::optional<ShelfPosition> ShelfPosition::FromLine(std::string_view line, std::string* error) {
  return LevelLine::ReadFields(line, error, POSITION_FIELDS);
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
