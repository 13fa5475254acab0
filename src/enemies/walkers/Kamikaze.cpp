#include "enemies/walkers/Kamikaze.h"

#include "battle/Boom.h"
#include "battle/Fertilizer.h"
#include "battle/GameLogic.h"
#include "battle/Node.h"
#include "battle/TemplateRegistry.h"
#include "data/CONST.h"
#include "data/LevelParameters.h"
#include "enemies/walkers/KamikazeWick.h"
#include "engine/GameObject.h"

namespace rootmire {

namespace {

using PHASE = JUMP_ENEMY_PHASE;
using ANIM = JUMP_ENEMY_ANIM;

// Its blast at the bed is a picture; the tap's blast hurts and burns.
constexpr int BLAST_SPRITE = TemplateRegistry::Slot(TemplateRegistry::BOOM_SLOT::FIRE);
// A burning kamikaze's flame fades out over one wick second per second.
constexpr float BURNING_FADE_TIME = 1;

}  // namespace

void Kamikaze::Init() {
  JumpEnemy::Init();
  _health = _healthMax = CONST::KAMIKAZE_HEALTH;
  const KamikazeParameter* level = GameLogic::kamikazeParameter();
  const float speed =
      level != nullptr && level->moveSpeed > 0 ? level->moveSpeed : CONST::KAMIKAZE_MOVE_SPEED;
  SetMoveLength(ANIM::MOVE, 0.5f / speed);
}

Gemtrix::Box Kamikaze::_GetCollider() {
  if (_phase == PHASE::JUMP) return BoxInRadii(-0.5f, 0.5f, 0.4f, 2.1f);
  return BoxInRadii(-0.4f, 0, 0.5f, 1.5f);
}

bool Kamikaze::WickEnabled() const {
  return _phase >= PHASE::MOVE_IN_CELL && _phase <= PHASE::JUMP_END && !isBurning();
}

void Kamikaze::FireWick() {
  PlaySound(specSound);
}

engine::Vector3 Kamikaze::WickPosition() const {
  return wick ? wick->transform()->position() : transform()->position();
}

void Kamikaze::BlowUpByWick() {
  _health = 0;
  Boom::Show(WickPosition(), CONST::KAMIKAZE_WICK_DAMAGE_RADIUS * CONST::CELL_RADIUS,
             CONST::KAMIKAZE_WICK_DAMAGE, true, BLAST_SPRITE, true);
  engine::Destroy(gameObject());
  GameLogic::DeathEnemy(GetType(), pointsMul);
}

void Kamikaze::StartDeath(bool burn) {
  JumpEnemy::StartDeath(burn);
  if (burn && wick) wick->Disable(BURNING_FADE_TIME);
}

void Kamikaze::NextPhase(bool blend) {
  if (_phase == PHASE::ATTACK_START) {
    // It blows itself up at the bed: destroyed, not killed.
    Boom::ShowBedBlast(WickPosition());
    engine::Destroy(gameObject());
  }
  JumpEnemy::NextPhase(blend);
  // The jump onto the beds' column puts the wick out during the jump, or keeps it from lighting.
  if (_phase == PHASE::JUMP_START && _nextNode && _nextNode->x == Fertilizer::BED_COLUMN && wick)
    wick->Disable(JUMP_TIME);
}

}  // namespace rootmire
