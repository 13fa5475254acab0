#include "battle/Bonuses.h"

#include "battle/GameLogic.h"
#include "data/CONST.h"
#include "engine/Log.h"
#include "engine/Time.h"

namespace rootmire {

void Bonuses::StartLevel() {
  if (!_this) {
    engine::LogError("Bonuses NULL!");
    return;
  }
  canShake = false;
  _this->_reloatTime = 0;
}

void Bonuses::Reload() {
  if (_this) _this->_reloatTime = CONST::RELOAD_TIME;
}

void Bonuses::Awake() {
  _this = this;
}

void Bonuses::Update() {
  if (GameLogic::isPause() || GameLogic::isEnd()) return;
  if (_reloatTime > 0) _reloatTime -= engine::Time::deltaTime;
}

void Bonuses::OnDestroy() {
  if (_this == this) _this = nullptr;
}

}  // namespace rootmire
