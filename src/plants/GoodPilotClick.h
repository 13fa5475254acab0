#pragma once

#include "battle/InputElementBase.h"
#include "engine/Object.h"

namespace rootmire {

class GoodPilotBase;

// The tap target of an ally plane: a tap inside the plane's box while the battle runs makes it
// drop its bomb. The target then goes, so that a plane drops one bomb at most; the plane flies on.
class GoodPilotClick : public InputElementBase {
 public:
  // Set in the template: the plane it belongs to.
  engine::Ref<GoodPilotBase> owner;

  PRIORITY priority() const override { return PRIORITY::BONUS; }
  InputElementBase* Press(engine::Vector2 position) override;
  // Edges count as inside.
  bool HitTest(engine::Vector2 position) const;
  void Activate();
};

}  // namespace rootmire
