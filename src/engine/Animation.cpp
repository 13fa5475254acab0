/*
 * Plays named clips on an object and blends them by weight. Play and CrossFade only set up states:
 * which one runs, its weight and the weight it fades toward. Advance, which AdvanceAll calls for
 * active components, then moves weights and times on, poses the object, halts what has ended or
 * faded out and sends the events it met. Halted states stay in the list, ready to start again from
 * time 0.
 */
#include "engine/Animation.h"

#include <algorithm>

#include "engine/Animator.h"
#include "engine/Application.h"
#include "engine/GameObject.h"
#include "engine/Log.h"
#include "engine/Time.h"

namespace engine {

namespace {

// Other wrap modes run until stopped or faded out. At negative speed the end is time 0, where
// Restart begins, so a backward clip needs a later time set before its first step.
bool Ended(const AnimationState& state) {
  if (state.wrapMode != WrapMode::ONCE) return false;
  return state.speed >= 0 ? state.time >= state.length : state.time <= 0;
}

void Halt(AnimationState& state) {
  state.enabled = false;
  state.weight = 0;
  state.time = 0;
}

}  // namespace

Animation::Animation() {
  _liveEntry.Join(_live, this);
}

// The copied states keep their time and weight, so the copy carries on mid-clip; it joins the live
// list with an entry of its own.
Animation::Animation(const Animation& other)
    : Behaviour(other),
      clip(other.clip),
      playAutomatically(other.playAutomatically),
      useUnscaledTime(other.useUnscaledTime),
      _states(other._states),
      _pose(other._pose) {
  _liveEntry.Join(_live, this);
}

void Animation::AddClip(std::shared_ptr<const AnimationClip> added) {
  if (!added) {
    LogWarning("Animation: AddClip without a clip");
    return;
  }
  std::string name = added->name;
  AddClip(std::move(added), std::move(name));
}

void Animation::AddClip(std::shared_ptr<const AnimationClip> added, std::string name) {
  if (!added) {
    LogWarning("Animation: AddClip without a clip for " + name);
    return;
  }
  // A known name keeps its state, with its time, weight and speed; just the clip, length and wrap
  // mode are replaced.
  AnimationState* state = Find(name);
  if (!state) {
    state = &_states.emplace_back();
    state->name = std::move(name);
  }
  state->length = added->length;
  state->wrapMode = added->wrapMode;
  state->clip = std::move(added);
}

void Animation::RemoveClip(std::string_view name) {
  std::erase_if(_states, [name](const AnimationState& state) { return state.name == name; });
}

const AnimationClip* Animation::GetClip(std::string_view name) const {
  const AnimationState* state = Find(name);
  return state ? state->clip.get() : nullptr;
}

// An unknown name yields a blank scratch state, so writes to it change no clip and the next failed
// lookup wipes them.
AnimationState& Animation::operator[](std::string_view name) {
  if (AnimationState* state = Find(name)) return *state;
  _missing = AnimationState{};
  _missing.name = std::string(name);
  return _missing;
}

bool Animation::Play(std::string_view name) {
  AnimationState* state = FindOrLog(name);
  if (!state) return false;
  for (AnimationState& other : _states) {
    if (&other != state) Halt(other);
  }
  if (!state->enabled) Restart(*state);
  state->weight = 1;
  state->_targetWeight = 1;
  state->_fadeRate = 0;
  return true;
}

bool Animation::Play() {
  return Play(clip);
}

bool Animation::CrossFade(std::string_view name, float fadeLength) {
  if (fadeLength <= 0) return Play(name);
  AnimationState* state = FindOrLog(name);
  if (!state) return false;
  for (AnimationState& other : _states) {
    if (&other == state || !other.enabled) continue;
    other._targetWeight = 0;
    // Rates are weight per second: fading 0.6 out over 0.3 s gives 2, and an incoming clip at 0.4
    // also gets (1 - 0.4) / 0.3 = 2, so both arrive together.
    other._fadeRate = other.weight / fadeLength;
  }
  if (!state->enabled) {
    Restart(*state);
    state->weight = 0;
  }
  state->_targetWeight = 1;
  state->_fadeRate = (1 - state->weight) / fadeLength;
  return true;
}

void Animation::Stop() {
  for (AnimationState& state : _states) Halt(state);
}

void Animation::Stop(std::string_view name) {
  if (AnimationState* state = Find(name)) Halt(*state);
}

bool Animation::IsPlaying(std::string_view name) const {
  const AnimationState* state = Find(name);
  return state && state->enabled;
}

bool Animation::isPlaying() const {
  return std::any_of(_states.begin(), _states.end(),
                     [](const AnimationState& state) { return state.enabled; });
}

void Animation::Advance(float deltaTime) {
  if (!isPlaying()) return;
  _dueEvents.clear();
  for (AnimationState& state : _states) {
    if (!state.enabled) continue;
    // A rate of 0 means no fade: the weight jumps to its target, which also overwrites a weight
    // set by hand.
    state.weight = state._fadeRate > 0
                       ? Mathf::MoveTowards(state.weight, state._targetWeight, state._fadeRate * deltaTime)
                       : state._targetWeight;
    const float step = deltaTime * state.speed;
    CollectEvents(state, step);
    state.time += step;
    state._lastTime = state.time;
    state._fresh = false;
  }
  // Posed before the halts below, so that a clip's last step is still shown.
  Pose();
  for (AnimationState& state : _states) {
    const bool fadedOut = state._targetWeight <= 0 && state.weight <= 0;
    if (state.enabled && (fadedOut || Ended(state))) Halt(state);
  }
  // Sent last, because a handler may play or stop clips and would otherwise change the states
  // while the loops walk them.
  AnimationPose::SendEvents(*gameObject(), _dueEvents);
}

void Animation::Sample() {
  Pose();
}

void Animation::AdvanceAll() {
  _live.ForEach([](Animation& animation) {
    if (!animation.isActiveAndEnabled()) return;
    animation.Advance(animation.useUnscaledTime ? Time::unscaledDeltaTime : Time::deltaTime);
  });
}

void Animation::Awake() {
  if (playAutomatically && !clip.empty()) Play(clip);
}

AnimationState* Animation::Find(std::string_view name) {
  for (AnimationState& state : _states) {
    if (state.name == name) return &state;
  }
  return nullptr;
}

const AnimationState* Animation::Find(std::string_view name) const {
  return const_cast<Animation*>(this)->Find(name);
}

AnimationState* Animation::FindOrLog(std::string_view name) {
  AnimationState* state = Find(name);
  if (!state) LogError("NO ANIMATION: " + std::string(name));
  return state;
}

void Animation::Restart(AnimationState& state) {
  state.enabled = true;
  state.time = 0;
  state._fresh = true;
}

void Animation::Pose() {
  Transform* root = transform();
  if (!root) return;
  _pose.Begin();
  for (const AnimationState& state : _states) {
    if (!state.enabled || !state.clip) continue;
    // Advance lets time run on past the length, so SampleTime has to map it into the clip by the
    // wrap mode.
    _pose.Add(*root, *state.clip, state.clip->SampleTime(state.time, state.wrapMode), state.weight);
  }
  _pose.Apply();
}

// Events are met only while a clip plays forward; a clip set to a new time by the game (or just
// started) also meets the events at that very time.
void Animation::CollectEvents(AnimationState& state, float step) {
  if (!state.clip || step < 0) return;
  // If the last step ended at 0.5 and nothing moved the time since, an event at 0.5 belongs to
  // that step and is not asked for again. The exact comparison works because Advance stores the
  // same value in both fields.
  const bool includeFrom = state._fresh || state.time != state._lastTime;
  state.clip->EventsBetween(state.time, state.time + step, includeFrom, state.wrapMode, state.speed,
                            _dueEvents);
}

// Replaces whatever app.animate held; in each call these components advance before the Animators.
void InstallAnimationStage(Application& app) {
  app.animate = [] {
    Animation::AdvanceAll();
    Animator::AdvanceAll();
  };
}

}  // namespace engine
