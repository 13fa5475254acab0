#pragma once

#include <algorithm>
#include <array>
#include <cstddef>
#include <string>
#include <vector>

#include "engine/Behaviour.h"
#include "engine/Math.h"
#include "engine/Object.h"

namespace engine {

class GameObject;
class Transform;

// What happens when a clip's time runs past its length.
enum class WrapMode {
  ONCE = 0,           // stops at the end (the pose stays at the last frame)
  LOOP = 1,           // starts again from the beginning
  PING_PONG = 2,      // runs back and forth
  CLAMP_FOREVER = 3,  // holds the last frame and keeps playing
};

enum class Interpolation { LINEAR = 0, CONSTANT = 1 };

// The animated property of a curve's target object.
enum class CurveProperty {
  LOCAL_POSITION = 0,      // Key(t, Vector3)
  LOCAL_EULER_ANGLES = 1,  // Key(t, Vector3), degrees
  LOCAL_SCALE = 2,         // Key(t, Vector3)
  ACTIVE = 3,              // Key(t, bool); blended values of 0.5 and above are active
  MATERIAL_COLOR = 4,      // Key(t, Color), the target's Renderer::material()
  TEXTURE_OFFSET = 5,      // Key(t, Vector2), the material's mainTextureOffset
};

using CurveValue = std::array<float, 4>;

struct Keyframe {
  float time = 0;
  CurveValue value{};
};

// The values of one property of one object over time. The object is found by its path from
// the animated object ("" is the object itself, "Body/Arm" a grandchild).
class AnimationCurve {
 public:
  std::string path;
  CurveProperty property = CurveProperty::LOCAL_POSITION;
  Interpolation interpolation = Interpolation::LINEAR;

  // Keys stay sorted by time; a key at an existing time replaces it.
  AnimationCurve& Key(float time, Vector3 value);
  AnimationCurve& Key(float time, Vector2 value);
  AnimationCurve& Key(float time, Color value);
  AnimationCurve& Key(float time, bool value);
  const std::vector<Keyframe>& keys() const { return _keys; }

  // Before the first key the first value, after the last the last; between keys linear or held.
  CurveValue Evaluate(float time) const;

 private:
  AnimationCurve& Add(float time, CurveValue value);
  std::vector<Keyframe> _keys;
};

// Calls a method by name (Behaviour::SendMessage on the animated object's behaviours) when the
// clip's time passes its time, with the argument when the method takes one.
struct AnimationEvent {
  float time = 0;
  std::string functionName;
  MessageArgument argument;
};

// An event met during a step: when, in real seconds into the step, and what it calls.
struct DueEvent {
  float seconds = 0;
  std::string functionName;
  MessageArgument argument;
};

// A named clip: its length, wrap mode, curves and events. Lengths are gameplay data (phase
// machines end their phases on them), so they are set by the clip tables, never derived from
// the keys. Clips are shared between a template and its copies and do not change while playing.
class AnimationClip {
 public:
  AnimationClip() = default;
  AnimationClip(std::string name, float length, WrapMode wrapMode = WrapMode::ONCE);

  std::string name;
  float length = 0;  // seconds
  WrapMode wrapMode = WrapMode::ONCE;
  std::vector<AnimationCurve> curves;
  std::vector<AnimationEvent> events;  // kept sorted by time

  AnimationCurve& AddCurve(std::string path, CurveProperty property,
                           Interpolation interpolation = Interpolation::LINEAR);
  void AddEvent(float time, std::string functionName, MessageArgument argument = {});

  // The time inside the clip at which a playing time is sampled under a wrap mode.
  float SampleTime(float time, WrapMode mode) const;
  // Appends the events met while the playing time goes from `from` to `to` (to >= from), each
  // once per pass through the clip; those at exactly `from` only when includeFrom (a clip just
  // started or set to that time by the game). Each gets the real seconds into the step at which
  // it falls, for a playing rate of `rate` clip seconds per second.
  void EventsBetween(float from, float to, bool includeFrom, WrapMode mode, float rate,
                     std::vector<DueEvent>& out) const;
};

// Blends the curves of the clips playing on one object and writes the result to their targets.
// Used by Animation and Animator: Begin, then Add for each playing clip with its weight, then
// Apply. Targets found by path are cached and found again once they are destroyed.
class AnimationPose {
 public:
  AnimationPose() = default;
  AnimationPose(const AnimationPose&);  // a copy starts with no cached targets
  AnimationPose& operator=(const AnimationPose&) = delete;

  void Begin();
  void Add(Transform& root, const AnimationClip& clip, float sampleTime, float weight);
  void Apply();

  // Sends the events, in time order, to the behaviours of `object` that have their methods,
  // and empties the list. Safe against handlers that play, stop or destroy.
  static void SendEvents(GameObject& object, std::vector<DueEvent>& due);

 private:
  struct Target {
    std::string path;
    Ref<Transform> transform;
  };
  struct Channel {
    Transform* target = nullptr;
    CurveProperty property = CurveProperty::LOCAL_POSITION;
    CurveValue sum{};
    float weight = 0;
  };

  Transform* Find(Transform& root, const std::string& path);
  static void Write(Transform& target, CurveProperty property, const CurveValue& value);

  std::vector<Target> _targets;  // one per path
  std::size_t _lastTarget = 0;   // where the last search ended
  std::vector<Channel> _channels;
  std::size_t _channelCount = 0;  // channels in use this pass; the vector keeps its capacity
};

}  // namespace engine
