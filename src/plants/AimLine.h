#pragma once

#include <functional>

#include "engine/Math.h"

namespace rootmire {

// The paths the plants aim along, and the dots that draw them while a plant aims: straight lines
// of dots 0.45 world units apart, and the arc through the aim point of the lobbing kinds with a
// dot about every 0.45 units of path.
class AimLine {
 public:
  static constexpr float DOT_SPACING = 0.45f;

  using Dot = std::function<void(engine::Vector2)>;
  using Inside = bool (*)(engine::Vector2);

  // Dots at from + direction x 0.45 n for n = 1, 2, ... while inside holds; the first point
  // outside ends the line.
  static void Straight(engine::Vector3 from, engine::Vector3 direction, Inside inside, const Dot& dot);
  // Inside the board for a straight line: up to the centre of column 12, between the centres of
  // rows 8 and -1.
  static bool OnBoard(engine::Vector2 point);
  // The corn's line ends at fixed world bounds instead: y above 4, x past 5 or y below -4.
  static bool InCornBounds(engine::Vector2 point);

  // The launch whose arc from `from` passes through the aim point: 30 degrees for an aim point
  // level with it, steeper above, flatter below. An aim point not to the right of `from` is
  // taken a little to the right of it, so that every arc is finite.
  static engine::Vector2 ArcVelocity(engine::Vector3 from, engine::Vector2 aim);
  // Dots along the arc launched from `from` with velocity until it passes column 12 or falls
  // below row 8; there is no bound upward.
  static void Arc(engine::Vector3 from, engine::Vector2 velocity, const Dot& dot);
};

}  // namespace rootmire
