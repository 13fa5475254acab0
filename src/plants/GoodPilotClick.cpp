#include "plants/GoodPilotClick.h"

#include "battle/GameLogic.h"
#include "engine/GameObject.h"
#include "plants/GoodPilotBase.h"

namespace rootmire {

InputElementBase* GoodPilotClick::Press(engine::Vector2 position) {
  // A target already on its way out took its tap earlier in this frame.
  if (IsPendingDestroy() || !CanProcess() || GameLogic::isPause() || GameLogic::isEnd() || !HitTest(position))
    return nullptr;
  Activate();
  return this;
}

bool GoodPilotClick::HitTest(engine::Vector2 position) const {
  return owner && owner->GetCollider().IsIn(position);
}

void GoodPilotClick::Activate() {
  owner->StartAttack();
  engine::Destroy(this);
}

}  // namespace rootmire
