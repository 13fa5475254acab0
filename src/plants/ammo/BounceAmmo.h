#pragma once

#include "engine/Object.h"
#include "plants/ammo/BaseAmmo.h"

namespace rootmire {

// The small straight shots of the burst plants, the peas and the sunflower's seeds: the first
// enemy their stretch crosses takes a direct hit; at the plant's top level the shot then bounces
// once off it, in a new direction up to 45 degrees either way, and cannot hit that enemy again.
class BounceAmmo : public BaseAmmo {
 public:
  // The enemy hit first, whom the bounced flight passes through.
  BaseEnemy* enemy() const { return _enemy.get(); }
  // The shot may not bounce (any more).
  bool second() const { return _second; }

 protected:
  void UpdatePosition(float time) override { MoveOnLine(time); }
  using BaseAmmo::CheckCollision;
  void CheckCollision(engine::Vector3 oldPosition, engine::Vector3 newPosition) override;
  // A second flight from here, turned, its damage times damageMul, with its own clock.
  void Bounce(BaseEnemy& hit, float damageMul);

  engine::Ref<BaseEnemy> _enemy;
  bool _second = false;
};

}  // namespace rootmire
