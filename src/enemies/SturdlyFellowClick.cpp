/*
 * Hands a tap to its bird and claims it only when the bird reports a hit.
 */
#include "enemies/SturdlyFellowClick.h"

#include "battle/GameLogic.h"
#include "enemies/BirdEnemy.h"

namespace rootmire {

InputElementBase* SturdlyFellowClick::Press(engine::Vector2 position) {
  if (GameLogic::isPause() || !bird) return nullptr;
  return bird->Click(position) ? this : nullptr;
}

}  // namespace rootmire
