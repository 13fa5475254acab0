/*
 * Sets up a walker that takes a carrot's health and pace, and turns its death, whatever the cause,
 * into a single blast that removes it.
 */
#include "enemies/walkers/CarrotBombNew.h"

#include "battle/Boom.h"
#include "battle/Node.h"
#include "battle/TemplateRegistry.h"
#include "data/CONST.h"
#include "enemies/walkers/Carrot.h"
#include "engine/GameObject.h"

namespace rootmire {

namespace {

using ANIM = JUMP_ENEMY_ANIM;

constexpr int BLAST_SPRITE = TemplateRegistry::Slot(TemplateRegistry::BOOM_SLOT::FIRE);

}  // namespace

void CarrotBombNew::Init() {
  JumpEnemy::Init();
  // Set after the base Init, so that the carrot's values are the ones that stand.
  _health = _healthMax = CONST::CARROT_HEALTH;
  SetClipLength(ANIM::MOVE, Spread() / CONST::CARROT_MOVE_SPEED);
  _back = true;
}

Gemtrix::Box CarrotBombNew::_GetCollider() {
  return BoxInRadii(-0.4f, 0, 0.2f, 1.2f);
}

bool CarrotBombNew::PumpkinCollide(const Node* /*node*/) {
  return false;
}

bool CarrotBombNew::CanAttack() {
  // Without a next node the answer is no, even if the end node's entry were null too.
  return _nextNode && _nextNode == Node::endNodes()[Node::RIGHT_LANE];
}

void CarrotBombNew::StartDeath(bool /*burn*/) {
  if (_detonated) return;
  _detonated = true;
  _health = 0;
  // No death sound, no fall, no score: only the blast.
  Boom::Show(transform()->position(), CONST::CARROT_DAMAGE_RADIUS * CONST::CELL_RADIUS, CONST::CARROT_DAMAGE,
             true, BLAST_SPRITE, true);
  // Comes last, because the blast still reads the bomb's position.
  engine::Destroy(gameObject());
}

void CarrotBombNew::ChangeState() {
  Carrot::ShowDamaged(smr, 0);
}

}  // namespace rootmire
