#pragma once

#include <optional>
#include <string>
#include <string_view>

namespace rootmire {

// One shelf of the board: the grid column and row where it begins and its length in cells.
// Data line: "x y width".
struct ShelfPosition {
  int x = 0;
  int y = 0;
  int width = 0;

  ShelfPosition() = default;
  ShelfPosition(int x_, int y_, int width_);
  // Empty, with the fault in *error, when a token has the wrong form or a value lies outside
  // what a level may hold (LevelLimits).
  static std::optional<ShelfPosition> FromLine(std::string_view line, std::string* error = nullptr);
  std::string ToString() const;

  bool operator==(const ShelfPosition&) const = default;
};

// A decoration placed on the board by the name of its template, at a grid position that may
// fall between cells. Data line: "name x y scale flip", flip being "True" or "False".
struct ShelfStuff {
  float x = 0;
  float y = 0;
  std::string name;
  float scale = 1;
  bool flip = false;

  ShelfStuff() = default;
  ShelfStuff(float x_, float y_, std::string name_, float scale_, bool flip_);
  // Empty, with the fault in *error, when a token has the wrong form. Any place and scale reads:
  // off the board a decoration is simply not seen, and a scale below 0 turns it upside down.
  static std::optional<ShelfStuff> FromLine(std::string_view line, std::string* error = nullptr);
  std::string ToString() const;

  bool operator==(const ShelfStuff&) const = default;
};

}  // namespace rootmire
