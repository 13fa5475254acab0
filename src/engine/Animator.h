#pragma once

#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/AnimationClip.h"
#include "engine/Behaviour.h"
#include "engine/LiveList.h"
#include "engine/Reset.h"

namespace engine {

enum class AnimatorParameterType { FLOAT = 0, INT = 1, BOOL = 2, TRIGGER = 3 };

enum class AnimatorConditionMode {
  IF = 0,      // bool or trigger set
  IF_NOT = 1,  // bool clear
  GREATER = 2,
  LESS = 3,
  EQUALS = 4,
  NOT_EQUAL = 5,
};

struct AnimatorParameter {
  std::string name;
  AnimatorParameterType type = AnimatorParameterType::BOOL;
  float defaultValue = 0;  // bools and triggers as 0 or 1, ints as whole numbers
};

struct AnimatorCondition {
  std::string parameter;
  AnimatorConditionMode mode = AnimatorConditionMode::IF;
  float threshold = 0;
};

// A move from one state to another once every condition holds (and, with an exit time, once the
// source state has played that share of its clip). Triggers used by the conditions are used up.
struct AnimatorTransition {
  std::string from;  // "" = from any state (never into the state it is in)
  std::string to;
  std::vector<AnimatorCondition> conditions;
  bool hasExitTime = false;
  float exitTime = 1;  // normalized time of the source state
  float duration = 0;  // seconds of cross-fade
};

struct AnimatorStateDefinition {
  std::string name;
  std::shared_ptr<const AnimationClip> clip;  // may be empty: the state poses nothing
  float speed = 1;
};

// The state machine shared by every Animator that uses it (a template and its copies).
class AnimatorController {
 public:
  std::vector<AnimatorStateDefinition> states;
  std::vector<AnimatorParameter> parameters;
  std::vector<AnimatorTransition> transitions;  // tried in this order
  std::string defaultState;                     // the first state when empty

  AnimatorStateDefinition& AddState(std::string name, std::shared_ptr<const AnimationClip> clip,
                                    float speed = 1);
  void AddParameter(std::string name, AnimatorParameterType type, float defaultValue = 0);
  AnimatorTransition& AddTransition(std::string from, std::string to);
  // -1 when absent.
  int StateIndex(std::string_view name) const;
  int ParameterIndex(std::string_view name) const;
};

struct AnimatorStateInfo {
  std::string name;          // "" when the machine has no state
  float normalizedTime = 0;  // keeps growing past 1 on a looping clip
  float length = 0;          // of the state's clip; 0 without one
  float speed = 1;
  bool loop = false;

  bool IsName(std::string_view stateName) const { return name == stateName; }
};

struct AnimatorClipInfo {
  std::shared_ptr<const AnimationClip> clip;
  float weight = 0;
};

// Runs an AnimatorController on an object: named parameters drive transitions between states,
// each playing a clip. Advances in the animation stage (after Animations) on scaled time, or
// unscaled with useUnscaledTime; Advance can also be called directly.
class Animator : public Behaviour {
 public:
  Animator();
  Animator(const Animator& other);

  std::shared_ptr<const AnimatorController> controller;
  float speed = 1;
  bool useUnscaledTime = false;

  // Parameters by name; an unknown name or the wrong type is logged and ignored (reads answer 0).
  void SetBool(std::string_view name, bool value);
  bool GetBool(std::string_view name);
  void SetInteger(std::string_view name, int value);
  int GetInteger(std::string_view name);
  void SetFloat(std::string_view name, float value);
  float GetFloat(std::string_view name);
  void SetTrigger(std::string_view name);
  void ResetTrigger(std::string_view name);

  // Jumps to a state at once (no cross-fade). False, with a log line, for an unknown state.
  bool Play(std::string_view stateName, float normalizedTime = 0);
  // Moves time on by deltaTime (× speed), takes the transitions that are due, poses the object
  // and fires the clips' events.
  void Advance(float deltaTime);

  AnimatorStateInfo GetCurrentAnimatorStateInfo();
  AnimatorStateInfo GetNextAnimatorStateInfo();  // the state being faded into; empty name if none
  std::vector<AnimatorClipInfo> GetCurrentAnimatorClipInfo();
  bool IsInTransition() const { return _next.state >= 0; }

  // The stage: every live, active and enabled Animator, in creation order.
  static void AdvanceAll();

 protected:
  void Awake() override;

 private:
  struct Playback {
    int state = -1;
    float time = 0;
    float lastTime = 0;
    bool fresh = false;
  };

  bool EnsureStarted();
  float* Parameter(std::string_view name, AnimatorParameterType type);
  const AnimatorStateDefinition* Definition(const Playback& playback) const;
  AnimatorStateInfo Info(const Playback& playback) const;
  static WrapMode StateWrap(const AnimationClip& clip);
  void Step(Playback& playback, float deltaTime);
  bool Holds(const AnimatorTransition& transition) const;
  void TakeTransitions();
  void Enter(int state, float duration);
  void Pose();

  std::vector<float> _values;  // parameter values in the controller's order
  const AnimatorController* _startedWith = nullptr;
  Playback _current;
  Playback _next;  // the state being faded into
  float _fade = 0;
  float _fadeDuration = 0;
  AnimationPose _pose;
  std::vector<DueEvent> _dueEvents;

  LiveList<Animator>::Entry _liveEntry;

  // Every player, in creation order, for the animation stage; templates too, which it skips.
  static inline LiveList<Animator> _live;
  static inline const bool _reset = OnReset([] { _live.Clear(); });
};

}  // namespace engine
