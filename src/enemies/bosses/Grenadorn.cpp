/*
 * Runs the cannon boss as a chain of animation clips, where the phase is both the state and the
 * clip index. Init enters the chain through NextPhase, and PhaseUpdate calls it again once the
 * timer reaches the current clip's length. NextPhase acts on the phase that has just ended,
 * chooses the successor and hands it to SetPhase, while Death breaks in with a phase of its own.
 * Two counters pace the cycle: one for reload loops, one for the specials between aimed shots.
 */
#include "enemies/bosses/Grenadorn.h"

#include "battle/Enemies.h"
#include "battle/GameLogic.h"
#include "data/CONST.h"
#include "engine/Audio.h"
#include "engine/GameObject.h"
#include "engine/Log.h"
#include "engine/Particles.h"
#include "engine/Random.h"
#include "engine/Transform.h"

namespace rootmire {

namespace {

using PHASE = GRENADORN_PHASE;

// Upper bounds on a single draw, tested in rising order: 0.2 gives SPECIAL_1, 0.5 gives SPECIAL_2
// and 0.8 the misfire, about a third each.
constexpr float SPECIAL_1_BELOW = 0.3333f;
constexpr float SPECIAL_2_BELOW = 0.6666f;
constexpr float SECOND_SHOT_FROM = 0.5f;

}  // namespace

// Indexed by phase, so the order must match the enum: entry 7, at_start, belongs to
// ATTACK_1_START.
const std::array<std::string_view, Grenadorn::CLIP_COUNT> Grenadorn::_animName{
    "idle_start", "idle_loop", "idle_end",  "idle2",   "idle4", "idle3_start", "idle3_end",
    "at_start",   "at_end",    "at2_start", "at2_end", "death", "retire"};

std::string_view Grenadorn::ClipName(GRENADORN_PHASE phase) {
  const int index = static_cast<int>(phase);
  return index >= 0 && index < CLIP_COUNT ? _animName[static_cast<std::size_t>(index)] : std::string_view{};
}

void Grenadorn::Init() {
  DefaultBoss::Init();
  ReadClipLengths();
  _reloadLoopCount = DrawReloadLoops();
  _specialCount = CONST::GRENADORN_SPECIAL;
  NextPhase();
}

int Grenadorn::DrawReloadLoops() {
  // The + 1 puts the maximum within reach: with bounds 2 and 4 the spread is 3, and a draw of 0.9
  // adds 2.
  constexpr int SPREAD = CONST::GRENADORN_RELOAD_MAX - CONST::GRENADORN_RELOAD_MIN + 1;
  return CONST::GRENADORN_RELOAD_MIN + static_cast<int>(engine::Random::value() * SPREAD);
}

void Grenadorn::PhaseUpdate() {
  const float length = ClipLength(static_cast<int>(_phase));
  if (_time >= length) {
    // The overshoot carries into the next clip: 1.04 into a clip of length 1 starts the next one
    // at 0.04.
    _time -= length;
    NextPhase();
  }
  // The loaded ball is in the barrel: its loose look is hidden until it is fired.
  if (_charged && ball) ball->SetLocalScale(engine::Vector3::zero());
}

void Grenadorn::SetPhase(GRENADORN_PHASE phase) {
  _phase = phase;
  PlayAnim(static_cast<int>(phase), _time);
}

void Grenadorn::NextPhase() {
  // Stopped before the switch, because StartSpecial may start the stars again for the phase being
  // entered.
  if (stars) stars->Stop();
  PHASE next = PHASE::RELOAD_START;
  switch (_phase) {
    case PHASE::NO:
    case PHASE::SPECIAL_1:
    case PHASE::SPECIAL_2:
      break;
    case PHASE::RELOAD_START:
      next = PHASE::RELOAD_LOOP;
      _charged = true;
      break;
    case PHASE::RELOAD_LOOP:
      next = ReloadEnd();
      break;
    case PHASE::RELOAD_END:
      next = StartSpecial();
      break;
    case PHASE::ATTACK_MISS_START:
      next = Miss();
      break;
    case PHASE::ATTACK_MISS_END:
      _charged = false;
      next = PHASE::SPECIAL_2;
      PlaySound(GRENADORN_SOUND::SPECIAL_2);
      break;
    case PHASE::ATTACK_1_START:
    case PHASE::ATTACK_2_START:
      Shot();
      next = _phase == PHASE::ATTACK_1_START ? PHASE::ATTACK_1_END : PHASE::ATTACK_2_END;
      break;
    case PHASE::ATTACK_1_END:
    case PHASE::ATTACK_2_END:
      _charged = false;
      break;
    case PHASE::DEATH:
    case PHASE::RETIRE:
      GameLogic::GameOver(true);
      return;
    case PHASE::ALL:
      engine::LogError("CRITICAL ERROR!!!!");
      return;
  }
  SetPhase(next);
}

GRENADORN_PHASE Grenadorn::ReloadEnd() {
  // A count of 3 plays the loop three times: its ends bring the count to 2, 1 and 0.
  if (--_reloadLoopCount > 0) return PHASE::RELOAD_LOOP;
  _reloadLoopCount = DrawReloadLoops();
  return PHASE::RELOAD_END;
}

GRENADORN_PHASE Grenadorn::StartSpecial() {
  const float v = engine::Random::value();
  // With a count of 8, seven calls give a gesture or a misfire and the eighth an aimed shot.
  if (--_specialCount > 0) {
    if (v < SPECIAL_1_BELOW) {
      PlaySound(GRENADORN_SOUND::SPECIAL_1);
      return PHASE::SPECIAL_1;
    }
    if (v < SPECIAL_2_BELOW) {
      PlaySound(GRENADORN_SOUND::SPECIAL_2);
      return PHASE::SPECIAL_2;
    }
    PlayStars();
    PlaySound(GRENADORN_SOUND::MISFIRE);
    return PHASE::ATTACK_MISS_START;
  }
  _specialCount = CONST::GRENADORN_SPECIAL;
  if (v >= SECOND_SHOT_FROM) return PHASE::ATTACK_2_START;
  PlayStars();
  return PHASE::ATTACK_1_START;
}

GRENADORN_PHASE Grenadorn::Miss() {
  // Without the misfire's end clip it goes straight back to reloading, the ball's look still
  // hidden.
  const PHASE next =
      ClipLength(static_cast<int>(PHASE::ATTACK_MISS_END)) > 0 ? PHASE::ATTACK_MISS_END : PHASE::RELOAD_START;
  if (GrenadornBullet* shot = NewBall()) shot->Fall();
  return next;
}

void Grenadorn::Shot() {
  if (boomSound) boomSound->Play();
  if (boomFx) boomFx->Play();
  if (GrenadornBullet* shot = NewBall()) shot->Shot();
}

GrenadornBullet* Grenadorn::NewBall() {
  if (!bullet || !boomFx) {
    engine::LogError("Grenadorn: no ball to fire");
    return nullptr;
  }
  // The ball hangs under the boss's parent, so later moves of the boss don't drag it along.
  engine::GameObject* copy = engine::Instantiate(bullet->gameObject(), transform()->parent());
  copy->transform()->SetPosition(boomFx->transform()->position());
  copy->SetActive(true);
  return copy->GetComponent<GrenadornBullet>();
}

void Grenadorn::ApplyDamage(float value, bool /*burn*/) {
  DefaultBoss::ApplyDamage(value, false);
  // A dead boss keeps its look, and once the level has ended only hits of at least DEATH_DAMAGE
  // can still change it.
  if (_health <= 0 || (GameLogic::isEnd() && value < Enemies::DEATH_DAMAGE)) return;
  if (NextStage(_dmg, _percent)) ShiftLook({LOOK_STEP, 0});
}

void Grenadorn::Death() {
  Shake();
  SetPhase(MustDie(BOSS_TYPE::GRENADORN) ? PHASE::DEATH : PHASE::RETIRE);
}

Gemtrix::Box Grenadorn::_GetCollider() {
  return BoxInRadii(-1, 0, 0.2f, 2);
}

void Grenadorn::PlaySound(GRENADORN_SOUND sound) {
  const auto index = static_cast<std::size_t>(sound);
  if (index < sounds.size()) BaseEnemy::PlaySound(sounds[index]);
}

void Grenadorn::PlayStars() {
  if (stars) stars->Play();
}

}  // namespace rootmire
