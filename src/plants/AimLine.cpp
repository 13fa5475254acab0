/*
 * Computes the points of aiming lines and hands each one to the caller's dot callback; nothing is
 * drawn here. Straight steps along a direction until its inside test fails, with OnBoard and
 * InCornBounds as such tests. For lobbed shots, ArcVelocity turns an aim point into a launch
 * velocity, which Arc then follows under the same gravity.
 */
#include "plants/AimLine.h"

#include <algorithm>
#include <cmath>

#include "battle/PathClass.h"
#include "data/CONST.h"

namespace rootmire {

namespace {

using engine::Vector2;
using engine::Vector3;

constexpr float LAST_COLUMN = CONST::BOARD_COLUMNS;
constexpr float LOWEST_ROW = CONST::BOARD_ROWS;
constexpr float HIGHEST_ROW = -1;
constexpr float CORN_TOP = 4, CORN_RIGHT = 5, CORN_BOTTOM = -4;

// The arc's constants: sqrt(3) / 2, 1 / (2 sqrt(3)) and sqrt(3).
constexpr float COS_LAUNCH = 0.8660254f;
constexpr float RISE = 0.28867513f;
constexpr float SQRT3 = 1.7320508f;
// The smallest horizontal distance an arc is aimed over, in R.
constexpr float MIN_ARC_DX = 0.25f;

constexpr float ARC_STEP = 0.045f;  // world units of path per step
constexpr int STEPS_PER_DOT = 10;
// An arc leaves the board long before this; the bound keeps a degenerate one from running on.
constexpr int MAX_ARC_STEPS = 20000;

}  // namespace

// Only inside ends the loop, so direction must lead out of its region; neither OnBoard nor
// InCornBounds has a left edge.
void AimLine::Straight(Vector3 from, Vector3 direction, Inside inside, const Dot& dot) {
  for (int n = 1;; ++n) {
    const Vector3 point = from + direction * (DOT_SPACING * static_cast<float>(n));
    if (!inside({point.x, point.y})) return;
    dot({point.x, point.y});
  }
}

bool AimLine::OnBoard(Vector2 point) {
  return point.x <= PathClass::XToCellCenterX(LAST_COLUMN) &&
         point.y >= PathClass::YToCellCenterY(LOWEST_ROW) &&
         point.y <= PathClass::YToCellCenterY(HIGHEST_ROW);
}

bool AimLine::InCornBounds(Vector2 point) {
  return point.y <= CORN_TOP && point.x <= CORN_RIGHT && point.y >= CORN_BOTTOM;
}

Vector2 AimLine::ArcVelocity(Vector3 from, Vector2 aim) {
  const float g = -CONST::GRAVITY.y;
  // The floor keeps root above zero for the division below.
  const float dx = std::max(aim.x - from.x, MIN_ARC_DX * CONST::CELL_RADIUS);
  const float dy = aim.y - from.y;
  const float root = std::sqrt(dx);
  // The flight over dx lasts T = sqrt(dx / (g * COS_LAUNCH)). Gravity takes dx / sqrt(3) off the
  // height in that time, and y * T is dx / sqrt(3) + dy, which leaves dy. With g = 10, dx = 4 and
  // dy = 0 the velocity is about (5.89, 3.40) and T about 0.68.
  return {std::sqrt(dx * g * COS_LAUNCH), std::sqrt(g * RISE) * (root + dy * SQRT3 / root)};
}

void AimLine::Arc(Vector3 from, Vector2 velocity, const Dot& dot) {
  const float g = CONST::GRAVITY.y;
  const float right = PathClass::XToCellCenterX(LAST_COLUMN);
  const float bottom = PathClass::YToCellCenterY(LOWEST_ROW);
  float t = 0;
  for (int step = 0; step < MAX_ARC_STEPS; ++step) {
    const float vy = velocity.y + g * t;
    const float speed = std::sqrt(velocity.x * velocity.x + vy * vy);
    if (speed <= 0) return;
    // Dividing by the speed makes steps of nearly equal path length, so dots do not bunch up near
    // the top, where the motion is slowest.
    t += ARC_STEP / speed;
    const Vector2 point = Vector2{from.x, from.y} + (velocity + Vector2{0, 0.5f * g * t}) * t;
    if (point.x > right || point.y < bottom) return;
    // Steps 0, 10, 20 and so on give a dot: the first about 0.045 along the path, then one every
    // 10 * 0.045 = 0.45, matching DOT_SPACING.
    if (step % STEPS_PER_DOT == 0) dot(point);
  }
}

}  // namespace rootmire
