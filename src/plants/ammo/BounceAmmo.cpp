/*
 * Tests each frame's stretch as a segment against the enemies, leaving out the one held in _enemy,
 * and on Bounce starts a new straight path from the current place.
 */
#include "plants/ammo/BounceAmmo.h"

#include "enemies/BaseEnemy.h"
#include "engine/Random.h"
#include "engine/Transform.h"

namespace rootmire {

namespace {

constexpr float BOUNCE_SPREAD = 90;  // degrees, centred on the flight's direction

}  // namespace

void BounceAmmo::CheckCollision(engine::Vector3 oldPosition, engine::Vector3 newPosition) {
  IsCollisionPointEnemy(Gemtrix::Segment({oldPosition.x, oldPosition.y}, {newPosition.x, newPosition.y}),
                        false, _enemy.get());
}

void BounceAmmo::Bounce(BaseEnemy& hit, float damageMul) {
  _enemy = &hit;
  _second = true;
  _startPosition = position();
  // A random value of 0 turns by -45 degrees, 0.5 by none, 1 by +45.
  const float turn = engine::Random::value() * BOUNCE_SPREAD - BOUNCE_SPREAD / 2;
  _startVelocity = engine::Quaternion::AngleAxis(turn, {0, 0, 1}) * _startVelocity;
  SetRotation(_startVelocity);
  // The new start place needs a new clock, or the shot would jump ahead by the time already flown.
  _time = 0;
  _damage *= damageMul;
}

}  // namespace rootmire
