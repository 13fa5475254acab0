#include "enemies/walkers/Slurvane.h"

#include "battle/CameraDebug.h"
#include "battle/Enemies.h"
#include "battle/GameLogic.h"
#include "data/BOSS_TYPE.h"
#include "data/CONST.h"

namespace rootmire {

namespace {

using PHASE = JUMP_ENEMY_PHASE;
using ANIM = JUMP_ENEMY_ANIM;

constexpr std::size_t LANDING_SOUND = 0;
constexpr std::size_t SPECIAL_SOUND = 1;
constexpr float LANDING_SHAKE = 1.5f;

}  // namespace

// clang-format off
const std::array<std::string_view, JumpEnemy::CLIP_COUNT> Slurvane::_animName = {
    "NO", "idle", "mov", "jump_start", "jump", "jump_end", "mov2", "jump_start2", "jump2", "jump_end2",
    "spc", "NO", "at", "at_loop", "at2", "at_loop2", "death", "death_loop", "death2", "death_loop2",
};
// clang-format on

void Slurvane::Init() {
  JumpEnemy::Init();
  _health = _healthMax = GameLogic::GetBossHealth(BOSS_TYPE::SLURVANE);
  // No spread and no difficulty: the level sets his pace.
  SetClipLength(ANIM::MOVE, 1 / GameLogic::slurvaneSpeed());
}

Gemtrix::Box Slurvane::_GetCollider() {
  return BoxInRadii(-0.5f, 0, 0.3f, 2);
}

void Slurvane::Unregister() {
  JumpEnemy::Unregister();
  if (_phase == PHASE::ESCAPE || _phase == PHASE::DEATH_LOOP) GameLogic::GameOver(true);
}

void Slurvane::StartDeath(bool /*burn*/) {
  if (CONST::MUST_BOSS_DIE(BOSS_TYPE::SLURVANE, GameLogic::locationNumber(), GameLogic::levelNumber())) {
    JumpEnemy::StartDeath(false);
  } else {
    // He leaves at his next cell or decision, at the walk's natural pace.
    _retireStarted = true;
    _idleCount = 0;
    const int walk = static_cast<int>(ANIM::MOVE);
    const float natural = NaturalLength(walk);
    if (_currentAnim == walk && ClipLength(walk) > 0) _time = _time / ClipLength(walk) * natural;
    if (HasClip(ANIM::MOVE)) {
      animLength[static_cast<std::size_t>(walk)] = natural;
      SetClipSpeed(ANIM::MOVE, 1);
    }
  }
  // He is still registered, so his retreat credits him too: twice in all when he falls, as the
  // game has always scored him.
  Enemies::StartWin();
}

void Slurvane::NextPhase(bool blend) {
  if (_phase == PHASE::JUMP) {
    PlaySoundAt(LANDING_SOUND);
    CameraDebug::Shake(LANDING_SHAKE);
  } else if (_phase == PHASE::LAND_END && --_idleCount > 0) {
    PlayAnim(ANIM::LAND_END, _time);
    return;
  }
  JumpEnemy::NextPhase(blend);
}

bool Slurvane::StartSpecial() {
  if (_phase == PHASE::MOVE_TO_CELL) {
    SetPhase(PHASE::SPECIAL_START, ANIM::SPECIAL_START, _time);
    PlaySoundAt(SPECIAL_SOUND);
    return true;
  }
  if (_phase == PHASE::JUMP_END) {
    _currentNode = _nextNode;
    SetPhase(PHASE::LAND_END, ANIM::LAND_END, _time);
    _idleCount = CONST::SLURVANE_IDLE_COUNT;
    return true;
  }
  return false;
}

void Slurvane::StartSpecialEnd() {
  // No clip of its own: straight on to the arrival step.
  _phase = PHASE::SPECIAL_END;
  NextPhase(false);
}

void Slurvane::PlaySoundAt(std::size_t index) {
  if (index < sounds.size()) PlaySound(sounds[index]);
}

}  // namespace rootmire
