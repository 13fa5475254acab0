/*
 * Runs the frame step that enemies share, together with the damage, effect and clip rules the
 * kinds build on. Tick drives it: when the game is not paused it advances the phase timer, counts
 * the effects down, lets the kind's PhaseUpdate act and then caches the hit box that IsCollision
 * tests. ApplyDamage leads to StartDeath once health runs out, and poison takes the same way.
 * ReadClipLengths has to run before SetClipLength or PlayAnim can use a clip, and clip speeds have
 * to be saved before an effect changes them.
 */
#include "enemies/BaseEnemy.h"

#include <algorithm>
#include <string>

#include "battle/EnemyDepthSort.h"
#include "battle/GameLogic.h"
#include "data/ACHIEVEMENT.h"
#include "data/CONST.h"
#include "data/Tovrek_Progress.h"
#include "enemies/ZeroZed.h"
#include "engine/Animation.h"
#include "engine/Audio.h"
#include "engine/GameObject.h"
#include "engine/Log.h"
#include "engine/Mesh.h"
#include "engine/Particles.h"
#include "engine/SkinnedMeshRenderer.h"
#include "engine/Time.h"

namespace rootmire {

namespace {

// Damage that still lands once the level has ended: the timeline's finishing blow.
constexpr float DEATH_DAMAGE = 10000;
constexpr float HALF_HEALTH = 0.5f;

void ShowDamaged(engine::SkinnedMeshRenderer* renderer) {
  if (renderer != nullptr) BaseEnemy::ShiftTexture(renderer->sharedMesh, BaseEnemy::DAMAGED_SHIFT);
}

}  // namespace

int BaseEnemy::SlowdownAll() {
  int accepted = 0;
  _all.ForEach([&](BaseEnemy& enemy) {
    if (enemy.Slowdown(static_cast<float>(CONST::EFFECT_SLOWDOWN_TIME))) ++accepted;
  });
  return accepted;
}

int BaseEnemy::FreezeAll() {
  int accepted = 0;
  _all.ForEach([&](BaseEnemy& enemy) {
    if (enemy.Freeze(static_cast<float>(CONST::EFFECT_FREEZE_TIME))) ++accepted;
  });
  return accepted;
}

void BaseEnemy::PoisonAll() {
  _all.ForEach([](BaseEnemy& enemy) { enemy.Poison(static_cast<float>(CONST::EFFECT_POISON_TIME)); });
}

// Init comes before the effects are switched off, so that a kind's overrides of those calls find
// their data ready. UnsetPoisonEffect also looks up the poison emitter here; until it is found,
// SetPoisonEffect plays nothing.
void BaseEnemy::Register() {
  _registered.Join(_all, this);
  Init();
  _audio = ZeroZed::AddSoundChild(transform())->GetComponent<ZeroZed>();
  SetDefaultEffect();
  UnsetPoisonEffect();
  if (freezeDestroyObject) {
    freezeDestroyObject->Stop();
    freezeDestroyObject->Clear();
  }
}

void BaseEnemy::Unregister() {
  _registered.Leave();
  EnemyDepthSort::RemoveItem(this);
  EnemyDepthSort::RemoveFly(transform());
}

Gemtrix::Box BaseEnemy::_GetCollider() {
  return BoxInRadii(-0.5f, 0, 0.5f, 1);
}

Gemtrix::Box BaseEnemy::BoxInRadii(float left, float bottom, float right, float top) const {
  const engine::Vector3 p = transform()->position();
  const float r = CONST::CELL_RADIUS;
  return Gemtrix::Box({p.x + left * r, p.y + bottom * r}, {p.x + right * r, p.y + top * r});
}

// The test uses the box cached by the last step, not the current position. A swallowed enemy, or
// one that has not yet finished a step, answers noExist.
Gemtrix::IntersectResult BaseEnemy::IsCollision(const Gemtrix::Circle& circle) {
  if (!CanCollide()) return Gemtrix::IntersectResult::noExist;
  return Gemtrix::CollisionClass::GetIntersect(circle, _collider);
}

Gemtrix::IntersectResult BaseEnemy::IsCollision(const Gemtrix::Segment& segment) {
  if (!CanCollide()) return Gemtrix::IntersectResult::noExist;
  return Gemtrix::CollisionClass::GetIntersect(segment, _collider);
}

bool BaseEnemy::CanCollide() {
  return !_isEating && _hasCollider;
}

bool BaseEnemy::PumpkinCollide(const Node* /*node*/) {
  return false;
}

// When a poison tick of UpdateEffect led here, poisonAch is still true, so such a death leaves the
// streak alone.
void BaseEnemy::StartDeath(bool /*burn*/) {
  PlaySound(deathSound);
  SetDefaultEffect();
  UnsetPoisonEffect();
  // A death not caused by poison breaks the poison-kill streak.
  if (!poisonAch && !GameLogic::isEnd()) Tovrek_Progress::ResetParam(ACHIEVEMENT::POISON);
  GameLogic::DeathEnemy(GetType(), pointsMul);
}

void BaseEnemy::StartAttack() {
  PlaySound(attackSound);
}

void BaseEnemy::StartRetire() {
  _retireStarted = true;
  GameLogic::DeathEnemy(GetType(), pointsMul);
}

float BaseEnemy::ClipLength(int clip) const {
  if (clip < 0 || clip >= static_cast<int>(animLength.size())) return 0;
  return animLength[static_cast<std::size_t>(clip)];
}

engine::AnimationState* BaseEnemy::ClipState(int clip) const {
  const std::span<const std::string_view> names = animName();
  if (!anim || clip < 0 || clip >= static_cast<int>(names.size())) return nullptr;
  return &(*anim)[names[static_cast<std::size_t>(clip)]];
}

// Each name gets an entry even without a player, so animLength can be indexed like animName().
// Entries left at 0 make PlayAnim treat the clip as absent.
void BaseEnemy::ReadClipLengths() {
  const std::span<const std::string_view> names = animName();
  animLength.assign(names.size(), 0);
  if (!anim) return;
  for (std::size_t i = 0; i < names.size(); ++i) animLength[i] = (*anim)[names[i]].length;
}

float BaseEnemy::NaturalLength(int clip) const {
  const engine::AnimationState* state = ClipState(clip);
  return state != nullptr && state->clip ? state->clip->length : 0;
}

// The speed is the authored length divided by the new one: a clip authored at 1 s and set to 2 s
// plays at 0.5. A clip whose length is still 0 is left alone.
void BaseEnemy::SetClipLength(int clip, float length) {
  if (ClipLength(clip) <= 0 || length <= 0) return;
  animLength[static_cast<std::size_t>(clip)] = length;
  SetClipSpeed(clip, NaturalLength(clip) / length);
}

void BaseEnemy::SetClipSpeed(int clip, float speed) {
  if (engine::AnimationState* state = ClipState(clip)) state->speed = speed;
}

float BaseEnemy::ClipSpeed(int clip) const {
  const engine::AnimationState* state = ClipState(clip);
  return state != nullptr ? state->speed : 1;
}

void BaseEnemy::SaveClipSpeeds(const std::vector<int>& clips, std::vector<float>& speeds) const {
  // Speeds are read once, before an effect has touched them. A clip at speed 1 that is slowed to
  // 0.5 would otherwise be saved as 0.5 and stay slow after the effect.
  if (!speeds.empty()) return;
  for (int clip : clips) speeds.push_back(ClipSpeed(clip));
}

void BaseEnemy::ScaleClipSpeeds(const std::vector<int>& clips, const std::vector<float>& speeds,
                                float factor) {
  // The factor applies to the saved speed, not the current one, so a factor of 0.5 applied twice
  // still gives half speed.
  for (std::size_t i = 0; i < clips.size() && i < speeds.size(); ++i)
    SetClipSpeed(clips[i], speeds[i] * factor);
}

// With blend the player is left alone and only _currentAnim is recorded. The answer is the rest of
// the clip: a 2 s clip started at 0.5 answers 1.5.
float BaseEnemy::PlayAnim(int clip, float time, bool blend) {
  const std::span<const std::string_view> names = animName();
  const bool named = clip >= 0 && clip < static_cast<int>(names.size());
  const float length = ClipLength(clip);
  if (length > 0 && named) {
    if (!blend && anim) {
      anim->Play(names[static_cast<std::size_t>(clip)]);
      (*anim)[names[static_cast<std::size_t>(clip)]].time = time;
    }
    _currentAnim = clip;
    return length - time;
  }
  const std::string name = named ? std::string(names[static_cast<std::size_t>(clip)]) : std::to_string(clip);
  engine::LogError("NO ANIMATION: " + name);
  if (anim) anim->Stop();
  // With -1 here, ResumeClip has no clip to replay, so the same error is not logged again after a
  // pause.
  _currentAnim = -1;
  return 0;
}

void BaseEnemy::Tick() {
  if (GameLogic::isPause()) {
    PauseStep();
    return;
  }
  ResumeClip();
  if (freezeObject && _freezeTime > 0 && !freezeObject->isPlaying()) freezeObject->Play();
  const float dt = engine::Time::deltaTime;
  // Only the phase timer is scaled by GetCoef. The effects count down in unscaled time, so a
  // slowdown does not stretch its own duration.
  _time += dt * GetCoef();
  // Effects go before the phase machine, so a kind whose StartDeath changes the phase has done so
  // by the time PhaseUpdate runs.
  UpdateEffect(dt);
  if (!_isEating) PhaseUpdate();
  _collider = _GetCollider();
  _hasCollider = true;
}

void BaseEnemy::PauseStep() {
  // A _currentAnimPos of 0 or more marks an enemy already halted, so later steps of the same pause
  // do nothing. The clip's time is read before Stop so that ResumeClip can go on from it.
  if (!anim || _currentAnimPos >= 0) return;
  const engine::AnimationState* state = ClipState(_currentAnim);
  _currentAnimPos = state != nullptr ? state->time : 0;
  anim->Stop();
  if (freezeObject && freezeObject->isPlaying()) freezeObject->Pause();
}

void BaseEnemy::ResumeClip() {
  if (!anim || _currentAnimPos < 0) return;
  // Only a clip that was playing comes back; with none there is nothing to replay.
  if (_currentAnim >= 0) PlayAnim(_currentAnim, _currentAnimPos, false);
  _currentAnimPos = -1;
}

void BaseEnemy::ApplyDamage(float value, bool burn) {
  // A dead enemy takes no more damage, so one death cannot be scored twice through here.
  if (_health <= 0 || _isEating) return;
  if (GameLogic::isEnd() && value < DEATH_DAMAGE) return;
  const float before = _health;
  _health -= value;
  if (_health <= 0) {
    StartDeath(burn);
    return;
  }
  const float half = _healthMax * HALF_HEALTH;
  // Just the hit that crosses the half calls ChangeState, since repeated texture shifts would add
  // up. With a maximum of 100, a drop from 60 to 45 shifts, one from 45 to 30 does not.
  if (before > half && _health <= half) ChangeState();
}

void BaseEnemy::ChangeState() {
  ShowDamaged(smr);
  for (const engine::Ref<engine::SkinnedMeshRenderer>& extra : smrAdd) ShowDamaged(extra);
}

void BaseEnemy::ShiftTexture(std::shared_ptr<engine::Mesh>& mesh, engine::Vector2 shift, std::size_t first,
                             std::size_t count) {
  if (!mesh) return;
  auto copy = std::make_shared<engine::Mesh>(*mesh);
  const std::size_t begin = std::min(first, copy->uv.size());
  // count may be SIZE_MAX, so it is cut to what is left before it is added; first + count could
  // wrap round. With 10 coordinates, first 8 and count 5 the loop covers 8 and 9.
  const std::size_t end = begin + std::min(count, copy->uv.size() - begin);
  for (std::size_t i = begin; i < end; ++i) copy->uv[i] += shift;
  mesh = std::move(copy);
}

// Slowdown refuses a frozen enemy and Freeze clears a slowdown, so one branch is enough for the
// two timers. Poison runs beside either of them.
void BaseEnemy::UpdateEffect(float deltaTime) {
  if (_slowdownTime > 0) {
    _slowdownTime -= deltaTime;
    if (_slowdownTime <= 0) SetDefaultEffect();
  } else if (_freezeTime > 0) {
    _freezeTime -= deltaTime;
    if (_freezeTime <= 0) {
      if (freezeDestroyObject) freezeDestroyObject->Play();
      SetDefaultEffect();
    }
  }
  if (_poisonTime <= 0) return;
  _poisonTime -= deltaTime;
  if (_poisonTime <= 0) UnsetPoisonEffect();
  // The last tick still hurts.
  poisonAch = _health > 0;
  ApplyDamage(deltaTime * CONST::EFFECT_POISON_DAMAGE, false);
  if (poisonAch && _health <= 0) Tovrek_Progress::IncParam(ACHIEVEMENT::POISON);
  poisonAch = false;
}

bool BaseEnemy::Slowdown(float time) {
  if (time <= 0 || !slowdownObject || _freezeTime > 0) return false;
  if (_slowdownTime <= 0) {
    _slowdownTime = time;
    SetSlowdownEffect();
  } else {
    // Slowdowns do not stack: the longer time wins, and the visual is already on.
    _slowdownTime = std::max(_slowdownTime, time);
  }
  return true;
}

void BaseEnemy::SetSlowdownEffect() {
  if (slowdownObject) slowdownObject->SetActive(true);
}

bool BaseEnemy::Freeze(float time) {
  if (time <= 0 || !freezeObject) return false;
  const float old = _freezeTime;
  // This ends a slowdown but also zeroes _freezeTime, which is why the time left is kept in old
  // first. With 3 s left, a new freeze of 5 gives 5 and one of 2 leaves 3.
  SetDefaultEffect();
  _freezeTime = old <= 0 ? time : std::max(old, time);
  SetFreezeEffect();
  return true;
}

void BaseEnemy::SetFreezeEffect() {
  if (freezeObject) freezeObject->Play();
}

void BaseEnemy::Poison(float time) {
  if (time <= 0 || !poisonObject) return;
  if (_poisonTime <= 0) {
    _poisonTime = time;
    SetPoisonEffect();
  } else {
    _poisonTime = std::max(_poisonTime, time);
  }
}

void BaseEnemy::SetPoisonEffect() {
  if (poisonEmitter) poisonEmitter->Play();
}

void BaseEnemy::UnsetPoisonEffect() {
  if (poisonObject) {
    if (!poisonEmitter) poisonEmitter = poisonObject->GetComponentInChildren<engine::ParticleEmitter>(true);
    if (poisonEmitter) poisonEmitter->Stop();
  }
  _poisonTime = 0;
}

void BaseEnemy::SetDefaultEffect() {
  _slowdownTime = 0;
  if (slowdownObject) slowdownObject->SetActive(false);
  _freezeTime = 0;
  if (freezeObject) {
    freezeObject->Stop();
    freezeObject->Clear();
  }
}

bool BaseEnemy::CanEat() {
  return !_isEating && _health >= 0;
}

engine::AudioSource* BaseEnemy::audioSource() const {
  return _audio ? _audio->GetComponent<engine::AudioSource>() : nullptr;
}

void BaseEnemy::PlaySound(ENEMY_SOUND sound) {
  PlaySound(sound == ENEMY_SOUND::DEATH ? deathSound : attackSound);
}

void BaseEnemy::PlaySound(const std::shared_ptr<engine::AudioClip>& clip) {
  engine::AudioSource* source = audioSource();
  if (source == nullptr || !clip) return;
  source->clip = clip;
  source->Play();
}

}  // namespace rootmire
