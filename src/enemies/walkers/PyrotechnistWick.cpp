#include "enemies/walkers/PyrotechnistWick.h"

#include "battle/GameLogic.h"
#include "data/CONST.h"
#include "enemies/walkers/Pyrotechnist.h"
#include "engine/Transform.h"

namespace rootmire {

namespace {

// The reach of a tap, in cell radii.
constexpr float WICK_REACH = 0.4f;

}  // namespace

bool PyrotechnistWick::HitTest(engine::Vector2 position) const {
  if (GameLogic::isPause()) return false;
  const engine::Vector3 at = transform()->position();
  const float dx = at.x - position.x, dy = at.y - position.y;
  // The squared distance against the unsquared reach, as the game has always measured it.
  return dx * dx + dy * dy <= WICK_REACH * CONST::CELL_RADIUS;
}

InputElementBase* PyrotechnistWick::Press(engine::Vector2 position) {
  if (!HitTest(position) || !pyrotechnist || !pyrotechnist->WickEnabled()) return nullptr;
  GameLogic::AddPoints(CONST::INTERACTIVE_POINTS, "PYROTECHNIST CLICK");
  pyrotechnist->StartSpecialDeath();
  return this;
}

}  // namespace rootmire
