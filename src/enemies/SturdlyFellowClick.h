#pragma once

#include "battle/InputElementBase.h"
#include "engine/Object.h"

namespace rootmire {

class BirdEnemy;

// The tap target of a bird that can be tapped down while it hovers. It asks no more than that the
// battle runs: the bird decides whether the tap hits it.
class SturdlyFellowClick : public InputElementBase {
 public:
  // Set in the template: the bird it belongs to.
  engine::Ref<BirdEnemy> bird;

  PRIORITY priority() const override { return PRIORITY::EMENY; }
  InputElementBase* Press(engine::Vector2 position) override;
};

}  // namespace rootmire
