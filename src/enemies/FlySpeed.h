#pragma once

namespace rootmire {

// The cruise speeds of everything that flies over the board, in cells per second: a base speed
// spread by a fifth either way at random, one draw per flier.
struct FlySpeed {
  // An ally plane's speed: the spread alone.
  static float Spread(float base);
  // An enemy's: the spread, quickened or slowed by the player's difficulty.
  static float Enemy(float base);
};

}  // namespace rootmire
