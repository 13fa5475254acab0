/*
 * Sets a tomato's damage from its upgrade level and bursts it on impact, with a slowdown from
 * level 2 on.
 */
#include "plants/ammo/TomatoAmmo.h"

#include "battle/TemplateRegistry.h"
#include "data/CONST.h"
#include "data/Upgrade.h"

namespace rootmire {

namespace {

constexpr int EXPLOSION = TemplateRegistry::Slot(TemplateRegistry::BOOM_SLOT::SPLAT);
constexpr int SLOWDOWN_LEVEL = 2;

}  // namespace

void TomatoAmmo::Init() {
  _damage = Upgrade::GetValue(UPGRADE_ENTITY::TOMATO) >= 1 ? CONST::TOMATO_DAMAGE_2 : CONST::TOMATO_DAMAGE;
  if (Upgrade::IsAddDamage()) _damage += CONST::TOMATO_ADD_DAMAGE;
  _damageRadius = CONST::TOMATO_DAMAGE_RADIUS;
  _radius = CONST::TOMATO_AMMO_RADIUS;
}

void TomatoAmmo::Impact(BaseEnemy* enemy) {
  BaseAmmo::Impact(enemy);
  MakeSplashDamage(EXPLOSION, false);
  // The level is read again at impact, so the slowdown follows the upgrade held then, while the
  // damage was fixed in Init.
  if (Upgrade::GetValue(UPGRADE_ENTITY::TOMATO) >= SLOWDOWN_LEVEL) MakeSplashSlowdown();
  Finish();
}

}  // namespace rootmire
