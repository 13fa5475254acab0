#include "enemies/walkers/Infantry.h"

#include "battle/Boom.h"
#include "data/ACHIEVEMENT.h"
#include "data/CONST.h"
#include "data/Tovrek_Progress.h"
#include "engine/GameObject.h"

namespace rootmire {

namespace {

using PHASE = JUMP_ENEMY_PHASE;
using ANIM = JUMP_ENEMY_ANIM;

}  // namespace

void Infantry::Init() {
  JumpEnemy::Init();
  _health = _healthMax = CONST::INFANTRY_HEALTH;
  SetMoveLength(ANIM::MOVE, 1 / CONST::INFANTRY_MOVE_SPEED);
}

Gemtrix::Box Infantry::_GetCollider() {
  return BoxInRadii(-0.4f, 0, 0.4f, 1);
}

void Infantry::ApplyDamage(float value, bool burn) {
  const PHASE phase = _phase;
  const float before = _health;
  JumpEnemy::ApplyDamage(value, burn);
  if (!Killed(before)) return;
  if (phase < PHASE::MOVE_IN_CELL) Tovrek_Progress::IncParam(ACHIEVEMENT::DESCENT);
  if (phase == PHASE::ATTACK_START) Tovrek_Progress::IncParam(ACHIEVEMENT::INFANTRY_GRENADE);
}

void Infantry::NextPhase(bool blend) {
  if (_phase == PHASE::ATTACK_START) {
    // It blows itself up: destroyed, not killed, so it scores nothing.
    Boom::ShowBedBlast(transform()->position());
    engine::Destroy(gameObject());
  }
  // The bed hit of a kind without an attack loop still comes in this frame.
  JumpEnemy::NextPhase(blend);
}

void HeavyInfantry::Init() {
  JumpEnemy::Init();
  _health = _healthMax = CONST::HEAVY_INFANTRY_HEALTH;
  SetMoveLength(ANIM::MOVE, 1 / CONST::HEAVY_INFANTRY_MOVE_SPEED);
}

Gemtrix::Box HeavyInfantry::_GetCollider() {
  return BoxInRadii(-0.5f, 0, 0.4f, _phase == PHASE::JUMP ? 1.5f : 1.3f);
}

}  // namespace rootmire
