/*
 * Runs a state machine over animation clips. The controller holds the shared definitions, while
 * each Animator keeps its own parameter values, a current playback and, during a fade, a next one.
 * Advance moves the playbacks and collects their events, ends a finished fade or looks for a new
 * transition, then poses the blend and sends the events. States and parameters are referred to by
 * their index in the controller, and EnsureStarted must have set up the values before any of them
 * is used.
 */
#include "engine/Animator.h"

#include <algorithm>
#include <utility>

#include "engine/GameObject.h"
#include "engine/Log.h"
#include "engine/Time.h"

namespace engine {

namespace {

const char* TypeName(AnimatorParameterType type) {
  switch (type) {
    case AnimatorParameterType::FLOAT:
      return "float";
    case AnimatorParameterType::INT:
      return "int";
    case AnimatorParameterType::BOOL:
      return "bool";
    case AnimatorParameterType::TRIGGER:
      return "trigger";
  }
  return "?";
}

// Parameters of all types are stored as floats, so one comparison serves them all. IF and IF_NOT
// ignore the threshold; EQUALS and NOT_EQUAL compare exactly.
bool Meets(const AnimatorCondition& condition, float value) {
  switch (condition.mode) {
    case AnimatorConditionMode::IF:
      return value != 0;
    case AnimatorConditionMode::IF_NOT:
      return value == 0;
    case AnimatorConditionMode::GREATER:
      return value > condition.threshold;
    case AnimatorConditionMode::LESS:
      return value < condition.threshold;
    case AnimatorConditionMode::EQUALS:
      return value == condition.threshold;
    case AnimatorConditionMode::NOT_EQUAL:
      return value != condition.threshold;
  }
  return false;
}

}  // namespace

AnimatorStateDefinition& AnimatorController::AddState(std::string name,
                                                      std::shared_ptr<const AnimationClip> clip,
                                                      float speed) {
  states.push_back(AnimatorStateDefinition{std::move(name), std::move(clip), speed});
  return states.back();
}

void AnimatorController::AddParameter(std::string name, AnimatorParameterType type, float defaultValue) {
  parameters.push_back(AnimatorParameter{std::move(name), type, defaultValue});
}

AnimatorTransition& AnimatorController::AddTransition(std::string from, std::string to) {
  AnimatorTransition& transition = transitions.emplace_back();
  transition.from = std::move(from);
  transition.to = std::move(to);
  return transition;
}

// The first match wins when names repeat. Callers treat -1 as missing.
int AnimatorController::StateIndex(std::string_view name) const {
  for (std::size_t i = 0; i < states.size(); ++i) {
    if (states[i].name == name) return static_cast<int>(i);
  }
  return -1;
}

int AnimatorController::ParameterIndex(std::string_view name) const {
  for (std::size_t i = 0; i < parameters.size(); ++i) {
    if (parameters[i].name == name) return static_cast<int>(i);
  }
  return -1;
}

Animator::Animator() {
  _liveEntry.Join(_live, this);
}

// The copy goes on from the source's states, fade and parameter values: with _startedWith copied
// too, EnsureStarted does not reset them. It needs its own entry in the live list to be advanced
// by AdvanceAll.
Animator::Animator(const Animator& other)
    : Behaviour(other),
      controller(other.controller),
      speed(other.speed),
      useUnscaledTime(other.useUnscaledTime),
      _values(other._values),
      _startedWith(other._startedWith),
      _current(other._current),
      _next(other._next),
      _fade(other._fade),
      _fadeDuration(other._fadeDuration),
      _pose(other._pose) {
  _liveEntry.Join(_live, this);
}

void Animator::SetBool(std::string_view name, bool value) {
  if (float* slot = Parameter(name, AnimatorParameterType::BOOL)) *slot = value ? 1.0f : 0.0f;
}

bool Animator::GetBool(std::string_view name) {
  const float* slot = Parameter(name, AnimatorParameterType::BOOL);
  return slot && *slot != 0;
}

// A float holds whole numbers exactly only up to 16777216; larger values may come back rounded.
void Animator::SetInteger(std::string_view name, int value) {
  if (float* slot = Parameter(name, AnimatorParameterType::INT)) *slot = static_cast<float>(value);
}

int Animator::GetInteger(std::string_view name) {
  const float* slot = Parameter(name, AnimatorParameterType::INT);
  return slot ? static_cast<int>(*slot) : 0;
}

void Animator::SetFloat(std::string_view name, float value) {
  if (float* slot = Parameter(name, AnimatorParameterType::FLOAT)) *slot = value;
}

float Animator::GetFloat(std::string_view name) {
  const float* slot = Parameter(name, AnimatorParameterType::FLOAT);
  return slot ? *slot : 0;
}

// A trigger stays set until a transition that has it as a condition is taken, or until
// ResetTrigger. Set during a fade, it waits, because no transitions are looked for until the fade
// is over.
void Animator::SetTrigger(std::string_view name) {
  if (float* slot = Parameter(name, AnimatorParameterType::TRIGGER)) *slot = 1;
}

void Animator::ResetTrigger(std::string_view name) {
  if (float* slot = Parameter(name, AnimatorParameterType::TRIGGER)) *slot = 0;
}

// Switches without a fade and drops a running one. A normalizedTime of 0.5 on a 2 s clip starts at
// 1 s, and a state without a clip starts at 0. With no controller, this also logs the state as
// missing and returns false.
bool Animator::Play(std::string_view stateName, float normalizedTime) {
  const int state = EnsureStarted() ? controller->StateIndex(stateName) : -1;
  if (state < 0) {
    LogWarning("Animator: no state " + std::string(stateName));
    return false;
  }
  const auto& clip = controller->states[static_cast<std::size_t>(state)].clip;
  const float time = normalizedTime * (clip ? clip->length : 0);
  // The fresh mark makes events at exactly the start time due in the next step.
  _current = Playback{state, time, time, true};
  _next = Playback{};
  return true;
}

void Animator::Advance(float deltaTime) {
  if (!EnsureStarted() || _current.state < 0) return;
  const float scaled = deltaTime * speed;
  Step(_current, scaled);
  if (IsInTransition()) {
    Step(_next, scaled);
    // The fade runs at the animator's speed but not at either state's: at speed 2 a duration of
    // 0.3 takes 0.15 s.
    _fade += scaled;
    if (_fade >= _fadeDuration) {
      _current = _next;
      _next = Playback{};
    }
  }
  // Checked after the fade may have ended, so a state that has just become current can be left in
  // the same step.
  if (!IsInTransition()) TakeTransitions();
  Pose();
  // Comes last because handlers may call Play or destroy this object: by now the step is complete,
  // and no member is used after the call.
  AnimationPose::SendEvents(*gameObject(), _dueEvents);
}

AnimatorStateInfo Animator::GetCurrentAnimatorStateInfo() {
  EnsureStarted();
  return Info(_current);
}

AnimatorStateInfo Animator::GetNextAnimatorStateInfo() {
  return Info(_next);
}

std::vector<AnimatorClipInfo> Animator::GetCurrentAnimatorClipInfo() {
  std::vector<AnimatorClipInfo> result;
  if (!EnsureStarted()) return result;
  // A fade of 0.1 out of 0.4 gives the next clip weight 0.25 and the current one 0.75. Pose uses
  // the same split.
  const float fadedIn = IsInTransition() ? Mathf::Clamp01(_fade / _fadeDuration) : 0;
  if (const auto* current = Definition(_current); current && current->clip) {
    result.push_back({current->clip, 1 - fadedIn});
  }
  if (const auto* next = Definition(_next); next && next->clip) result.push_back({next->clip, fadedIn});
  return result;
}

void Animator::AdvanceAll() {
  _live.ForEach([](Animator& animator) {
    // A skipped animator keeps its times and fade, and goes on from there once it is active again.
    if (!animator.isActiveAndEnabled()) return;
    animator.Advance(animator.useUnscaledTime ? Time::unscaledDeltaTime : Time::deltaTime);
  });
}

void Animator::Awake() {
  EnsureStarted();
}

// A new controller (or the first) starts from its default state with default parameters.
bool Animator::EnsureStarted() {
  if (!controller) return false;
  // Only a different controller object causes a restart. Values are created once, one per
  // parameter in the same order, so parameters must be complete before an Animator starts with the
  // controller.
  if (_startedWith == controller.get()) return true;
  _startedWith = controller.get();
  _values.clear();
  for (const AnimatorParameter& parameter : controller->parameters) _values.push_back(parameter.defaultValue);
  // An empty defaultState means the first state added; a name that is not found is logged and
  // falls back to it as well.
  int first = controller->defaultState.empty() ? 0 : controller->StateIndex(controller->defaultState);
  if (first < 0) {
    LogWarning("Animator: no default state " + controller->defaultState);
    first = 0;
  }
  _current = controller->states.empty() ? Playback{} : Playback{first, 0, 0, true};
  _next = Playback{};
  return true;
}

// Gives the slot behind all setters and getters. A missing name or a different type is logged and
// yields nullptr, so setters do nothing and getters return false or 0.
float* Animator::Parameter(std::string_view name, AnimatorParameterType type) {
  const int index = EnsureStarted() ? controller->ParameterIndex(name) : -1;
  if (index < 0) {
    LogWarning("Animator: no parameter " + std::string(name));
    return nullptr;
  }
  const auto slot = static_cast<std::size_t>(index);
  if (controller->parameters[slot].type != type) {
    LogWarning("Animator: parameter " + std::string(name) + " is not a " + TypeName(type));
    return nullptr;
  }
  return &_values[slot];
}

const AnimatorStateDefinition* Animator::Definition(const Playback& playback) const {
  if (!controller || playback.state < 0 || playback.state >= static_cast<int>(controller->states.size())) {
    return nullptr;
  }
  return &controller->states[static_cast<std::size_t>(playback.state)];
}

AnimatorStateInfo Animator::Info(const Playback& playback) const {
  const AnimatorStateDefinition* definition = Definition(playback);
  if (!definition) return {};
  AnimatorStateInfo info;
  info.name = definition->name;
  info.speed = definition->speed;
  if (const AnimationClip* clip = definition->clip.get()) {
    info.length = clip->length;
    // Not wrapped for looping clips: 5 s into a 2 s clip gives 2.5, so an exit time of 0.9 stays
    // passed in later loops.
    info.normalizedTime = clip->length > 0 ? playback.time / clip->length : 0;
    info.loop = clip->wrapMode == WrapMode::LOOP || clip->wrapMode == WrapMode::PING_PONG;
  }
  return info;
}

// A state's clip that would play once holds its last frame instead: the state only ends by a
// transition.
WrapMode Animator::StateWrap(const AnimationClip& clip) {
  return clip.wrapMode == WrapMode::ONCE ? WrapMode::CLAMP_FOREVER : clip.wrapMode;
}

void Animator::Step(Playback& playback, float deltaTime) {
  const AnimatorStateDefinition* definition = Definition(playback);
  if (!definition) return;
  // deltaTime already includes the animator's speed, so the step adds only the state's, while the
  // rate needs both to get back to real seconds. At speeds 2 and 1.5, a frame of 0.1 s gives a
  // step of 0.3 and a rate of 3.
  const float rate = speed * definition->speed;
  const float step = deltaTime * definition->speed;
  if (definition->clip && step >= 0) {
    // Events at exactly the current time were already met by the previous step, whose range
    // includes its end, unless the playback is new or its time was changed. A negative step moves
    // time back without events.
    const bool includeFrom = playback.fresh || playback.time != playback.lastTime;
    definition->clip->EventsBetween(playback.time, playback.time + step, includeFrom,
                                    StateWrap(*definition->clip), rate, _dueEvents);
  }
  playback.time += step;
  playback.lastTime = playback.time;
  playback.fresh = false;
}

bool Animator::Holds(const AnimatorTransition& transition) const {
  if (transition.conditions.empty() && !transition.hasExitTime) return false;  // would fire every frame
  if (transition.hasExitTime && Info(_current).normalizedTime < transition.exitTime) return false;
  return std::all_of(transition.conditions.begin(), transition.conditions.end(),
                     [this](const auto& condition) {
                       const int index = controller->ParameterIndex(condition.parameter);
                       // A condition on an unknown parameter never holds, so TakeTransitions can
                       // use the indices of a transition that holds without checking them.
                       return index >= 0 && Meets(condition, _values[static_cast<std::size_t>(index)]);
                     });
}

// At most one transition per step, the first in the controller's order that holds.
void Animator::TakeTransitions() {
  for (const AnimatorTransition& transition : controller->transitions) {
    const int to = controller->StateIndex(transition.to);
    // An empty from matches every state except the target, so such a transition cannot keep
    // restarting its own state. One that names its from state may lead back to it.
    const bool fromHere = transition.from.empty() ? to != _current.state
                                                  : controller->StateIndex(transition.from) == _current.state;
    if (to < 0 || !fromHere || !Holds(transition)) continue;
    // Triggers are cleared only for the transition taken; those of transitions that do not hold
    // stay set.
    for (const AnimatorCondition& condition : transition.conditions) {
      const int index = controller->ParameterIndex(condition.parameter);
      if (controller->parameters[static_cast<std::size_t>(index)].type == AnimatorParameterType::TRIGGER) {
        _values[static_cast<std::size_t>(index)] = 0;
      }
    }
    Enter(to, transition.duration);
    return;
  }
}

// With a duration, the current state keeps playing and the new one enters at weight 0, first
// moving in the next step. Without one, the new state is posed at time 0 in this same step.
void Animator::Enter(int state, float duration) {
  const Playback entered{state, 0, 0, true};
  if (duration <= 0) {
    _current = entered;
    _next = Playback{};
    return;
  }
  _next = entered;
  _fade = 0;
  _fadeDuration = duration;
}

void Animator::Pose() {
  Transform* root = transform();
  if (!root) return;
  const float fadedIn = IsInTransition() ? Mathf::Clamp01(_fade / _fadeDuration) : 0;
  _pose.Begin();
  // Outside a fade the next playback has weight 0 and adds nothing. If one of the two states has
  // no clip, the other's values are written in full, since the pose divides by the weights it
  // received.
  for (const auto& [playback, weight] : {std::pair{&_current, 1 - fadedIn}, std::pair{&_next, fadedIn}}) {
    const AnimatorStateDefinition* definition = Definition(*playback);
    if (!definition || !definition->clip) continue;
    const AnimationClip& clip = *definition->clip;
    _pose.Add(*root, clip, clip.SampleTime(playback->time, StateWrap(clip)), weight);
  }
  _pose.Apply();
}

}  // namespace engine
