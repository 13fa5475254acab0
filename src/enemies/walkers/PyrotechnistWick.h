#pragma once

#include "battle/InputElementBase.h"
#include "engine/Math.h"
#include "engine/Object.h"

namespace rootmire {

class Pyrotechnist;

// The wick of the rocket a pyrotechnist carries, a tap target: while it burns, a tap within reach
// of it sets the rocket off on the pyrotechnist's back, for a tap bonus.
class PyrotechnistWick : public InputElementBase {
 public:
  PRIORITY priority() const override { return PRIORITY::EMENY; }
  // Asks no CanProcess: the wick answers whenever its pyrotechnist's wick burns.
  InputElementBase* Press(engine::Vector2 position) override;
  // Within reach of the wick, while the battle runs.
  bool HitTest(engine::Vector2 position) const;

  // Set by the template.
  engine::Ref<Pyrotechnist> pyrotechnist;
};

}  // namespace rootmire
