/*
 * Deals its hit wholly as splashes around the place of impact, with no separate damage to the
 * enemy struck; the shot ends last, after the effects that read its position.
 */
#include "plants/ammo/CucumberAmmo.h"

#include "data/CONST.h"
#include "data/Upgrade.h"

namespace rootmire {

namespace {

constexpr int NO_EXPLOSION = -1;
constexpr int SLOWDOWN_LEVEL = 2;

int CucumberLevel() {
  return Upgrade::GetValue(UPGRADE_ENTITY::CUCUMBER);
}

}  // namespace

void CucumberAmmo::Init() {
  _damage = CucumberLevel() >= 1 ? CONST::CUCUMBER_DAMAGE_2 : CONST::CUCUMBER_DAMAGE;
  if (Upgrade::IsAddDamage()) _damage += CONST::CUCUMBER_ADD_DAMAGE;
  _damageRadius = CONST::CUCUMBER_DAMAGE_RADIUS;
  _radius = CONST::CUCUMBER_AMMO_RADIUS;
}

void CucumberAmmo::Impact(BaseEnemy* enemy) {
  BaseAmmo::Impact(enemy);
  MakeSplashDamage(NO_EXPLOSION, false);
  const float poison = CONST::EFFECT_POISON_AMMO_TIME;
  // The level is read at the moment of impact, while the damage was fixed by Init.
  MakeSplashPoison(CucumberLevel() > 0 ? poison * CONST::CUCUMBER_POISON_TIME_MUL : poison);
  if (CucumberLevel() >= SLOWDOWN_LEVEL) MakeSplashSlowdown();
  Effect(position());
  Finish();
}

}  // namespace rootmire
