/*
 * Runs the captain on a single countdown, _time_, which holds what is left of a one-shot clip.
 * While it runs, idling stands still and no other reaction starts; when it ends, the idle clip
 * returns and _timeIdle counts on towards the next special. Death loads the same countdown with
 * the final clip, and PhaseUpdate ends the level when it runs out.
 */
#include "enemies/bosses/Captain.h"

#include <cmath>

#include "battle/Enemies.h"
#include "battle/GameLogic.h"
#include "engine/Time.h"

namespace rootmire {

namespace {

using ANIM = BOSS_ENEMY_ANIM;

}  // namespace

// The order must follow BOSS_ENEMY_ANIM, whose values are the indices: DAMAGE plays "idle4", PILOT
// "idle2" and SPECIAL "idle3".
const std::array<std::string_view, Captain::CLIP_COUNT> Captain::_animName{"idle",  "idle4", "idle2",
                                                                           "idle3", "death", "retire"};

std::string_view Captain::ClipName(BOSS_ENEMY_ANIM clip) {
  const int index = static_cast<int>(clip);
  return index >= 0 && index < CLIP_COUNT ? _animName[static_cast<std::size_t>(index)] : std::string_view{};
}

void Captain::Init() {
  DefaultBoss::Init();
  ReadClipLengths();
}

void Captain::Register() {
  DefaultBoss::Register();
  _this = this;
  Play(ANIM::IDLE);
}

void Captain::Unregister() {
  // Clears the pointer only if it is still this captain's, so that one registered later is not
  // lost.
  if (_this == this) _this = nullptr;
  DefaultBoss::Unregister();
}

float Captain::Play(BOSS_ENEMY_ANIM clip) {
  return PlayAnim(static_cast<int>(clip), 0);
}

void Captain::PlaySound(CAPTAIN_SOUND sound) {
  const auto index = static_cast<std::size_t>(sound);
  if (index < sounds.size()) BaseEnemy::PlaySound(sounds[index]);
}

void Captain::PhaseUpdate() {
  const float dt = engine::Time::deltaTime;
  if (_health <= 0) {
    // The level controller acts on the first call it accepts; a continue offer may hold it.
    _time_ -= dt;
    if (_time_ <= 0) GameLogic::GameOver(true);
    return;
  }
  if (_time_ > 0) {
    _time_ -= dt;
    if (_time_ <= 0) Play(ANIM::IDLE);
    return;
  }
  _timeIdle += dt;
  if (_timeIdle < SPECIAL_PERIOD) return;
  _time_ = Play(ANIM::SPECIAL);
  _timeIdle = 0;
  PlaySound(CAPTAIN_SOUND::SPECIAL);
}

void Captain::ApplyDamage(float value, bool /*burn*/) {
  const float share = _healthMax > 0 ? _health / _healthMax : 0;
  // The band must be taken before the base lowers the health. From 85 to 79 of 100 it drops from 8
  // to 7 and he flinches; from 85 to 81 it stays 8. A flinch that falls into a running clip is
  // dropped, not made up later.
  const auto bandBefore = std::floor(share / step);
  DefaultBoss::ApplyDamage(value, false);
  // On the killing hit the base has already called Death, and a flinch here would replace its clip
  // and countdown.
  if (_health <= 0 || (GameLogic::isEnd() && value < Enemies::DEATH_DAMAGE)) return;
  if (std::floor(_health / _healthMax / step) != bandBefore && _time_ <= 0) {
    PlaySound(CAPTAIN_SOUND::DAMAGE);
    _time_ = Play(ANIM::DAMAGE);
  }
  // NextStage raises _dmg, while STAGE_SHIFTS is indexed by the stage before the step.
  const int stage = _dmg;
  if (NextStage(_dmg, _percent)) ShiftLook(STAGE_SHIFTS[static_cast<std::size_t>(stage)]);
}

void Captain::Death() {
  Shake();
  _time_ = Play(MustDie(BOSS_TYPE::DEFAULT) ? ANIM::DEATH : ANIM::RETIRE);
}

void Captain::AirHelp() {
  if (!_this || _this->_time_ > 0) return;
  _this->_time_ = _this->Play(ANIM::PILOT);
  _this->PlaySound(CAPTAIN_SOUND::AIR_SUPPORT);
}

}  // namespace rootmire
