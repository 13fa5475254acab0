#include "assets/MapPath.h"

#include <cmath>

#include "data/CONST.h"
#include "data/LevelInPlay.h"
#include "ui/map/LevelSelectMenu.h"

namespace rootmire {

namespace {

using engine::Vector2;

constexpr int LEVELS = CONST::LEVEL_COUNT;
constexpr int LAST_MAP_LEVEL = LevelInPlay::KING_LEVEL;
// Each location takes eight screen heights; its thirty buttons start half a screen in.
constexpr float LOCATION_WIDTH = 8;
constexpr float FIRST_BUTTON = 0.5f;
constexpr float BUTTON_STEP = 0.235f;
// The King's level stands on its own near the map's end; the buttons after it lie beyond it.
constexpr float KING_LEVEL_X = 23.65f;
constexpr float BEYOND_THE_MAP = 24.4f;
// The path winds between 0.3 and 0.7 of the height, clear of the bars above and below.
constexpr float MIDDLE = 0.5f;
constexpr float SWING = 0.2f;
constexpr float SWING_PER_LEVEL = 0.9f;
constexpr float SWING_PER_LOCATION = 1.3f;
// The control points lie this far before and after a button, along the path.
constexpr float TANGENT = 0.09f;

Vector2 Normalized(Vector2 v) {
  const float length = std::sqrt(v.x * v.x + v.y * v.y);
  return length > 0 ? v / length : Vector2{1, 0};
}

Vector2 Direction(int number) {
  return Normalized(MapPath::ButtonAt(number + 1) - MapPath::ButtonAt(number - 1));
}

}  // namespace

Vector2 MapPath::ButtonAt(int number) {
  const int location = number / LEVELS;
  const int level = number % LEVELS;
  const float y = MIDDLE + SWING * std::sin(SWING_PER_LEVEL * static_cast<float>(level) +
                                            SWING_PER_LOCATION * static_cast<float>(location));
  if (number == LAST_MAP_LEVEL) return {KING_LEVEL_X, y};
  if (number > LAST_MAP_LEVEL)
    return {BEYOND_THE_MAP + BUTTON_STEP * static_cast<float>(number - LAST_MAP_LEVEL), y};
  return {LocationStart(location) + FIRST_BUTTON + BUTTON_STEP * static_cast<float>(level), y};
}

Vector2 MapPath::InTangent(int number) {
  return ButtonAt(number) - Direction(number) * TANGENT;
}

Vector2 MapPath::OutTangent(int number) {
  return ButtonAt(number) + Direction(number) * TANGENT;
}

Vector2 MapPath::PathAt(int number, float t) {
  const auto at = [](Vector2 p) { return engine::Vector3{p.x, p.y, 0}; };
  return LevelSelectMenu::CalculateBezier(at(ButtonAt(number)), at(ButtonAt(number + 1)),
                                          at(OutTangent(number)), at(InTangent(number + 1)), t)
      .xy();
}

float MapPath::LocationStart(int location) {
  return LOCATION_WIDTH * static_cast<float>(location);
}

}  // namespace rootmire
