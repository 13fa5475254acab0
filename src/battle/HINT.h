#pragma once

namespace rootmire {

// The tutorial pictures, by the number the hint box keeps each under. The battle picks one; the
// box and the picture sheet lay them out in this order.
enum class HINT : int {
  SUNFLOWER = 0,  // defend the beds: press, aim along the line, release
  TOMATO = 1,
  BOMBING = 2,
  AIRFALL = 3,
  AIR_SUPPORT = 4,
  KAMIKAZE = 5,
  NOSEDIVE = 6,
  FROG = 7,
  PYROTECHNIST = 8,
  POWERUPS = 9,  // the one picture the box draws itself rather than take from the sheet
  AVALANCHE = 10,
  PUMPKIN = 11,
  CARROT = 12,
  PLANT_BOSS = 13,
  SUNFLOWER_ZERO = 14,  // the introductory level's aiming
  TOMATO_ZERO = 15,     // the introductory level's reload
};

inline constexpr int HINT_COUNT = 16;
static_assert(static_cast<int>(HINT::TOMATO_ZERO) + 1 == HINT_COUNT);

}  // namespace rootmire
