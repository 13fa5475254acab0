#include "enemies/walkers/Carrot.h"

#include "battle/Enemies.h"
#include "battle/GameLogic.h"
#include "data/CONST.h"
#include "engine/SkinnedMeshRenderer.h"

namespace rootmire {

namespace {

using PHASE = JUMP_ENEMY_PHASE;
using ANIM = JUMP_ENEMY_ANIM;

// Hits this strong are the end of a level's finishing blows, which a carrot is spared.
constexpr float SPARED_DAMAGE = 5000;

}  // namespace

void Carrot::ShowDamaged(engine::SkinnedMeshRenderer* renderer, std::size_t enemyLayoutCount) {
  if (renderer == nullptr) return;
  ShiftTexture(renderer->sharedMesh, DAMAGED_SHIFT, 0, enemyLayoutCount);
  ShiftTexture(renderer->sharedMesh, DAMAGED_UV_SHIFT, enemyLayoutCount);
}

void Carrot::Init() {
  JumpEnemy::Init();
  _health = _healthMax = CONST::CARROT_HEALTH;
  // Friends keep their pace whatever the difficulty.
  SetClipLength(ANIM::MOVE, Spread() / CONST::CARROT_MOVE_SPEED);
}

Gemtrix::Box Carrot::_GetCollider() {
  return BoxInRadii(-0.2f, 0, 0.4f, 1.2f);
}

bool Carrot::PumpkinCollide(const Node* /*node*/) {
  return false;
}

void Carrot::StartDeath(bool burn) {
  // Counted against the level's allowed losses before the walker's own death.
  Enemies::KillCarrot();
  JumpEnemy::StartDeath(burn);
}

void Carrot::StartRetire() {
  _retireStarted = false;
}

void Carrot::ApplyDamage(float value, bool burn) {
  if (value < SPARED_DAMAGE) JumpEnemy::ApplyDamage(value, burn);
}

void Carrot::ChangeState() {
  ShowDamaged(smr, 0);
}

void Carrot::NextPhase(bool blend) {
  const bool fellDead = _phase == PHASE::DEATH_START;
  JumpEnemy::NextPhase(blend);
  if (fellDead && _phase == PHASE::DEATH_LOOP &&
      GameLogic::levelLocationNumber() == CONST::TUTORIAL_CARROT_LEVEL_NUMBER)
    GameLogic::SetHint(HINT::CARROT);
}

void Carrot::ReachLeftEdge() {
  GameLogic::AddPoints(CONST::CARROT_REACH_POINTS, "REACH CARROT");
  Enemies::ReachCarrot();
  PlaySound(ENEMY_SOUND::ATTACK);
}

}  // namespace rootmire
