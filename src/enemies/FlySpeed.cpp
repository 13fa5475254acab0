/*
 * Turns a base speed into one flier's cruise speed; Enemy multiplies Spread's random draw by a
 * difficulty factor.
 */
#include "enemies/FlySpeed.h"

#include <algorithm>

#include "data/CONST.h"
#include "data/Tovrek_Progress.h"
#include "engine/Random.h"

namespace rootmire {

// A draw of 0.5 leaves the base unchanged.
float FlySpeed::Spread(float base) {
  return base * (1 + CONST::FLY_SPEED_DISPERSION * (2 * engine::Random::value() - 1));
}

float FlySpeed::Enemy(float base) {
  // The table is centred on the middle difficulty.
  constexpr int MIDDLE = 2;
  // Difficulty 0 reads entry 2, -2 entry 0; values beyond the table use its nearest end.
  const int index = std::clamp(Tovrek_Progress::complexity() + MIDDLE, 0,
                               static_cast<int>(CONST::FLY_SPEED_MUL.size()) - 1);
  return Spread(base) * CONST::FLY_SPEED_MUL[static_cast<std::size_t>(index)];
}

}  // namespace rootmire
