#pragma once

#include <deque>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/AnimationClip.h"
#include "engine/Behaviour.h"
#include "engine/LiveList.h"
#include "engine/Reset.h"

namespace engine {

class Application;

// The play state of one clip on an Animation: read and written by the game (phase machines
// set time and speed, read length).
class AnimationState {
 public:
  std::string name;  // the name the clip was added under
  std::shared_ptr<const AnimationClip> clip;
  float time = 0;        // seconds; keeps growing while a looping clip plays
  float speed = 1;       // playback rate; the length stays the clip's own
  float length = 0;      // the clip's length; 0 for a clip the Animation does not have
  float weight = 0;      // its share of the blended pose
  bool enabled = false;  // playing
  WrapMode wrapMode = WrapMode::ONCE;

  float normalizedTime() const { return length > 0 ? time / length : 0; }
  void SetNormalizedTime(float value) { time = value * length; }

 private:
  friend class Animation;
  float _targetWeight = 0;
  float _fadeRate = 0;  // weight per second toward the target; 0 = at once
  float _lastTime = 0;  // the time the last pass left; a different time was set by the game
  bool _fresh = false;  // just started: events at its current time are due too
};

// Plays clips by name on an object and its children. Playing clips advance in the
// application's animation stage (after the updates, invokes and routines, before LateUpdate),
// pose their targets and fire their events there: each event once per pass through its clip,
// in time order, also when one long step passes several. Runs on scaled time (it stands still
// at timeScale 0) unless useUnscaledTime.
class Animation : public Behaviour {
 public:
  Animation();
  Animation(const Animation& other);

  std::string clip;  // the default clip: played when the object first wakes, if playAutomatically
  bool playAutomatically = true;
  bool useUnscaledTime = false;

  // Adds a clip under its own name or another; a clip of the same name is replaced.
  void AddClip(std::shared_ptr<const AnimationClip> added);
  void AddClip(std::shared_ptr<const AnimationClip> added, std::string name);
  void RemoveClip(std::string_view name);
  // nullptr when there is no clip of that name.
  const AnimationClip* GetClip(std::string_view name) const;
  int GetClipCount() const { return static_cast<int>(_states.size()); }
  std::deque<AnimationState>& states() { return _states; }

  // The state of a clip. For a clip the Animation lacks, a neutral state of length 0 whose
  // writes are dropped, so that lengths can always be read.
  AnimationState& operator[](std::string_view name);

  // Plays the clip at once at full weight and stops the others. A clip that is already playing
  // keeps its time. False, with the log line "NO ANIMATION: <name>", for a missing clip.
  bool Play(std::string_view name);
  bool Play();  // the default clip
  // Fades the clip in and every other playing clip out over fadeLength seconds.
  bool CrossFade(std::string_view name, float fadeLength = 0.3f);
  // Stops every clip (or one) and rewinds it; the pose stays where it is.
  void Stop();
  void Stop(std::string_view name);
  bool IsPlaying(std::string_view name) const;
  bool isPlaying() const;

  // One step of the stage: advance by deltaTime, pose, then fire the events met.
  void Advance(float deltaTime);
  // Poses the targets at the current times without advancing or firing events.
  void Sample();

  // The stage: every live, active and enabled Animation, in creation order.
  static void AdvanceAll();

 protected:
  void Awake() override;

 private:
  AnimationState* Find(std::string_view name);
  const AnimationState* Find(std::string_view name) const;
  AnimationState* FindOrLog(std::string_view name);
  static void Restart(AnimationState& state);
  void Pose();
  void CollectEvents(AnimationState& state, float step);

  std::deque<AnimationState> _states;  // a deque keeps references valid as clips are added
  AnimationState _missing;
  AnimationPose _pose;
  std::vector<DueEvent> _dueEvents;

  LiveList<Animation>::Entry _liveEntry;

  // Every player, in creation order, for the animation stage; templates too, which it skips.
  static inline LiveList<Animation> _live;
  static inline const bool _reset = OnReset([] { _live.Clear(); });
};

// Sets app.animate to the animation stage: every Animation, then every Animator.
void InstallAnimationStage(Application& app);

}  // namespace engine
