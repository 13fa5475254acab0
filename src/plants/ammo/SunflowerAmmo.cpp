/*
 * Deals a seed's direct hit, then either finishes it or sends it on with a bounce, depending on
 * the upgrade level read in Init.
 */
#include "plants/ammo/SunflowerAmmo.h"

#include "data/CONST.h"
#include "data/Upgrade.h"
#include "enemies/BaseEnemy.h"

namespace rootmire {

namespace {

constexpr int BOUNCE_LEVEL = 2;

}  // namespace

void SunflowerAmmo::Init() {
  const int level = Upgrade::GetValue(UPGRADE_ENTITY::SUNFLOWER);
  _damage = level >= 1 ? CONST::SUNFLOWER_DAMAGE_2 : CONST::SUNFLOWER_DAMAGE;
  if (Upgrade::IsAddDamage()) _damage += CONST::SUNFLOWER_ADD_DAMAGE;
  // Below level 2 the seed starts as if already bounced, so its first hit finishes it.
  _second = level < BOUNCE_LEVEL;
}

void SunflowerAmmo::Impact(BaseEnemy* enemy) {
  BaseAmmo::Impact(enemy);
  MakeDamage(*enemy);
  Effect(position());
  if (_second) {
    Finish();
  } else {
    Bounce(*enemy, CONST::SUNFLOWER_SECOND_DAMAGE_MUL);
  }
}

}  // namespace rootmire
