/*
 * Sizes a falling rock by its speed and lets it splash and slow on impact. Init sets the nominal
 * radius, which Throw then scales, so Init has to run first.
 */
#include "plants/ammo/RockAmmo.h"

#include "battle/ComicsText.h"
#include "battle/TemplateRegistry.h"
#include "data/CONST.h"
#include "engine/Random.h"
#include "engine/Transform.h"

namespace rootmire {

namespace {

constexpr int EXPLOSION = TemplateRegistry::Slot(TemplateRegistry::BOOM_SLOT::DUST);
// The nominal fall speed gives size 1: size = speed / EARTHQUAKE_VELOCITY.
constexpr float SIZE_PER_SPEED = 1.0f / CONST::EARTHQUAKE_VELOCITY;
// The model's scale for a hit radius of EARTHQUAKE_RADIUS against its natural 0.3.
constexpr float MODEL_SCALE = CONST::EARTHQUAKE_RADIUS / 0.3f;
constexpr float TILT_FROM = 240, TILT_SPAN = 60;
constexpr float TURN_Y = 90, TURN_Z = 270;

}  // namespace

void RockAmmo::Init() {
  _damage = CONST::EARTHQUAKE_DAMAGE;
  _damageRadius = CONST::EARTHQUAKE_DAMAGE_RADIUS;
  _radius = CONST::EARTHQUAKE_RADIUS;
}

void RockAmmo::Throw(engine::Vector2 velocity) {
  // A downward velocity is negative, hence the minus: a fall at EARTHQUAKE_VELOCITY gives size 1,
  // at twice that size 2. The splash radius stays unscaled.
  const float size = -SIZE_PER_SPEED * velocity.y;
  transform()->SetLocalScale(transform()->localScale() * (size * MODEL_SCALE));
  _radius *= size;
  BaseAmmo::Throw(velocity);
  // The tilt lies between 240 and 300 degrees and holds during the fall, because SetRotation is
  // empty.
  transform()->SetEulerAngles({TILT_FROM + TILT_SPAN * engine::Random::value(), TURN_Y, TURN_Z});
}

void RockAmmo::Impact(BaseEnemy* enemy) {
  BaseAmmo::Impact(enemy);
  MakeSplashDamage(EXPLOSION, false);
  MakeSplashSlowdown();
  Finish();
  ComicsText::Appearance(position2D(), COMICS_TEXT::POW);
}

}  // namespace rootmire
