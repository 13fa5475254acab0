/*
 * Deals a direct hit, then bounces or switches the pea off. PeasAmmoInit has to run before a
 * reused pea is thrown, because the last flight leaves behind a reduced damage, a set _second and
 * an excluded enemy.
 */
#include "plants/ammo/PeasAmmo.h"

#include "data/CONST.h"
#include "data/Tovrek_Progress.h"
#include "data/Upgrade.h"
#include "enemies/BaseEnemy.h"
#include "engine/GameObject.h"
#include "plants/Peas.h"

namespace rootmire {

namespace {

constexpr int BOUNCE_LEVEL = 2;
constexpr int STREAK_HITS = 5;  // every pea of a volley

int PeasLevel() {
  return Upgrade::GetValue(UPGRADE_ENTITY::PEAS);
}

}  // namespace

void PeasAmmo::PeasAmmoInit() {
  Init();
  _enemy = nullptr;
}

void PeasAmmo::Init() {
  const int level = PeasLevel();
  _damage = level >= 1 ? CONST::PEAS_DAMAGE_2 : CONST::PEAS_DAMAGE;
  if (Upgrade::IsAddDamage()) _damage += CONST::PEAS_ADD_DAMAGE;
  _second = level < BOUNCE_LEVEL;
}

void PeasAmmo::Impact(BaseEnemy* enemy) {
  BaseAmmo::Impact(enemy);
  MakeDamage(*enemy);
  Effect(position());
  // Below level 2 _second is set from the start, so the single hit counts; at level 2 only the hit
  // before the bounce does.
  if (PeasLevel() < BOUNCE_LEVEL || !_second) {
    if (++Peas::hitCount >= STREAK_HITS) Tovrek_Progress::IncParam(ACHIEVEMENT::PEAS_AMMO);
  }
  if (_second) {
    Finish();
  } else {
    Bounce(*enemy, CONST::PEAS_SECOND_DAMAGE_MUL);
  }
}

void PeasAmmo::Finish() {
  gameObject()->SetActive(false);
}

}  // namespace rootmire
