/*
 * Turns clip data into poses and event calls. Curves evaluate time-sorted keys to four floats, and
 * a clip maps a growing playing time to a time inside itself and lists the events a step passes.
 * AnimationPose sums weighted curve values per target and property, divides by the total weight
 * and writes the result to the object. A pass runs Begin, Add, Apply in that order; SendEvents is
 * separate, so a pose can be in place before handlers run.
 */
#include "engine/AnimationClip.h"

#include <algorithm>
#include <cmath>
#include <utility>

#include "engine/Behaviour.h"
#include "engine/GameObject.h"
#include "engine/Log.h"
#include "engine/Render.h"
#include "engine/Transform.h"

namespace engine {

namespace {

// A huge step over a short looping clip would otherwise list millions of passes.
constexpr int MAX_PASSES_PER_STEP = 1000;
constexpr float ACTIVE_THRESHOLD = 0.5f;

CurveValue Lerp(const CurveValue& a, const CurveValue& b, float t) {
  CurveValue result{};
  for (std::size_t i = 0; i < result.size(); ++i) result[i] = a[i] + (b[i] - a[i]) * t;
  return result;
}

bool Loops(WrapMode mode) {
  return mode == WrapMode::LOOP || mode == WrapMode::PING_PONG;
}

}  // namespace

AnimationCurve& AnimationCurve::Key(float time, Vector3 value) {
  return Add(time, {value.x, value.y, value.z, 0});
}

AnimationCurve& AnimationCurve::Key(float time, Vector2 value) {
  return Add(time, {value.x, value.y, 0, 0});
}

AnimationCurve& AnimationCurve::Key(float time, Color value) {
  return Add(time, {value.r, value.g, value.b, value.a});
}

// Stored as 1 or 0 so that it blends like a number: halfway along a linear curve from false to
// true the value is 0.5, which Write takes as active.
AnimationCurve& AnimationCurve::Key(float time, bool value) {
  return Add(time, {value ? 1.0f : 0.0f, 0, 0, 0});
}

// lower_bound finds the first key not earlier than the time: either the one to replace or the one
// to insert before. Times stay strictly rising, which Evaluate needs for its division.
AnimationCurve& AnimationCurve::Add(float time, CurveValue value) {
  auto at = std::lower_bound(_keys.begin(), _keys.end(), time,
                             [](const Keyframe& key, float t) { return key.time < t; });
  if (at != _keys.end() && at->time == time) {
    at->value = value;
  } else {
    _keys.insert(at, Keyframe{time, value});
  }
  return *this;
}

CurveValue AnimationCurve::Evaluate(float time) const {
  if (_keys.empty()) return {};
  if (time <= _keys.front().time) return _keys.front().value;
  if (time >= _keys.back().time) return _keys.back().value;
  // The checks above leave a time with a key on both sides, so before.time <= time < next->time
  // and the span is never 0. With keys 10 at 1 s and 20 at 3 s, time 1.5 gives 10 + 10 * 0.25 =
  // 12.5.
  auto next = std::upper_bound(_keys.begin(), _keys.end(), time,
                               [](float t, const Keyframe& key) { return t < key.time; });
  const Keyframe& before = *(next - 1);
  if (interpolation == Interpolation::CONSTANT) return before.value;
  const float span = next->time - before.time;
  return Lerp(before.value, next->value, (time - before.time) / span);
}

AnimationClip::AnimationClip(std::string name_, float length_, WrapMode wrapMode_)
    : name(std::move(name_)), length(length_), wrapMode(wrapMode_) {}

// The returned reference is for adding keys right away: a later AddCurve may move the vector's
// storage and leave it dangling.
AnimationCurve& AnimationClip::AddCurve(std::string path, CurveProperty property,
                                        Interpolation interpolation) {
  AnimationCurve curve;
  curve.path = std::move(path);
  curve.property = property;
  curve.interpolation = interpolation;
  curves.push_back(std::move(curve));
  return curves.back();
}

void AnimationClip::AddEvent(float time, std::string functionName, MessageArgument argument) {
  // upper_bound places an event after those already at its time, so equal times keep the order of
  // adding.
  auto at = std::upper_bound(events.begin(), events.end(), time,
                             [](float t, const AnimationEvent& event) { return t < event.time; });
  events.insert(at, AnimationEvent{time, std::move(functionName), std::move(argument)});
}

// On a 2 s clip, a time of 2.5 samples at 0.5 under LOOP and at 1.5 under PING_PONG; the other
// modes clamp it to 2.
float AnimationClip::SampleTime(float time, WrapMode mode) const {
  if (length <= 0) return 0;
  switch (mode) {
    case WrapMode::LOOP:
      return Mathf::Repeat(time, length);
    case WrapMode::PING_PONG:
      return Mathf::PingPong(time, length);
    case WrapMode::ONCE:
    case WrapMode::CLAMP_FOREVER:
      break;
  }
  return Mathf::Clamp(time, 0.0f, length);
}

void AnimationClip::EventsBetween(float from, float to, bool includeFrom, WrapMode mode, float rate,
                                  std::vector<DueEvent>& out) const {
  if (events.empty() || to < from) return;
  // The range leaves out from but takes in to, so an event on the border of two steps is not met
  // again by the second. Dividing by the rate turns clip seconds into real ones: 0.6 at rate 2
  // falls 0.3 s into the step.
  const auto meet = [&](float at, const AnimationEvent& event) {
    if ((at > from || (includeFrom && at == from)) && at <= to) {
      out.push_back(DueEvent{rate > 0 ? (at - from) / rate : 0, event.functionName, event.argument});
    }
  };
  if (!Loops(mode) || length <= 0) {
    // One pass only: what lies beyond the clip's end is never met.
    for (const AnimationEvent& event : events) {
      if (event.time >= 0 && event.time <= std::max(length, 0.0f)) meet(event.time, event);
    }
    return;
  }
  // Passes count whole lengths from time 0. On a looping 2 s clip going from 1.9 to 4.6, passes 0
  // to 2 are tried, and an event at 0.5 is met at 2.5 and 4.5.
  const int firstPass = std::max(0, static_cast<int>(std::floor(from / length)));
  const int lastPass = std::min(firstPass + MAX_PASSES_PER_STEP, static_cast<int>(std::floor(to / length)));
  for (int pass = firstPass; pass <= lastPass; ++pass) {
    const float start = static_cast<float>(pass) * length;
    // Odd passes run from the end to the start: in pass 1 of a 2 s clip an event at 0.5 falls at 2
    // + 1.5 = 3.5.
    const bool backward = mode == WrapMode::PING_PONG && pass % 2 == 1;
    for (const AnimationEvent& event : events) {
      if (event.time < 0 || event.time > length) continue;
      meet(start + (backward ? length - event.time : event.time), event);
    }
  }
}

AnimationPose::AnimationPose(const AnimationPose&) {}

void AnimationPose::Begin() {
  _channelCount = 0;
}

void AnimationPose::Add(Transform& root, const AnimationClip& clip, float sampleTime, float weight) {
  // Keeps zero weights out of the channels, since Apply divides by their total.
  if (weight <= 0) return;
  for (const AnimationCurve& curve : clip.curves) {
    Transform* target = Find(root, curve.path);
    if (!target || curve.keys().empty()) continue;
    const CurveValue value = curve.Evaluate(sampleTime);
    Channel* channel = nullptr;
    // Clips that animate the same property of one target must share a channel; in separate ones
    // the last write would win instead of blending.
    for (std::size_t i = 0; i < _channelCount && !channel; ++i) {
      if (_channels[i].target == target && _channels[i].property == curve.property) channel = &_channels[i];
    }
    if (!channel) {
      if (_channelCount == _channels.size()) _channels.emplace_back();
      channel = &_channels[_channelCount++];
      *channel = Channel{target, curve.property, {}, 0};
    }
    for (std::size_t i = 0; i < value.size(); ++i) channel->sum[i] += value[i] * weight;
    channel->weight += weight;
  }
}

void AnimationPose::Apply() {
  for (std::size_t i = 0; i < _channelCount; ++i) {
    Channel& channel = _channels[i];
    CurveValue value = channel.sum;
    // A property that only some clips animate still gets its full value: 10 at weight 0.25 alone
    // gives 2.5 / 0.25 = 10, and with 20 at weight 0.75 added, 17.5.
    for (float& component : value) component /= channel.weight;
    Write(*channel.target, channel.property, value);
  }
  _channelCount = 0;
}

// The cache is keyed by path alone, so a pose must stay with one root. A path that was not found
// keeps an empty entry and is looked up again on the next call.
Transform* AnimationPose::Find(Transform& root, const std::string& path) {
  // A clip's curves name their targets in the order they were first met, often several curves
  // in a row the same one: the search starts where the last one ended.
  const std::size_t count = _targets.size();
  for (std::size_t n = 0; n < count; ++n) {
    const std::size_t i = (_lastTarget + n) % count;
    Target& target = _targets[i];
    if (target.path != path) continue;
    _lastTarget = i;
    if (!target.transform) target.transform = path.empty() ? &root : root.Find(path);
    return target.transform.get();
  }
  _lastTarget = count;
  _targets.push_back(Target{path, path.empty() ? &root : root.Find(path)});
  return _targets.back().transform.get();
}

void AnimationPose::Write(Transform& target, CurveProperty property, const CurveValue& v) {
  switch (property) {
    case CurveProperty::LOCAL_POSITION:
      target.SetLocalPosition({v[0], v[1], v[2]});
      return;
    case CurveProperty::LOCAL_EULER_ANGLES:
      target.SetLocalEulerAngles({v[0], v[1], v[2]});
      return;
    case CurveProperty::LOCAL_SCALE:
      target.SetLocalScale({v[0], v[1], v[2]});
      return;
    case CurveProperty::ACTIVE: {
      const bool active = v[0] >= ACTIVE_THRESHOLD;
      if (target.gameObject()->activeSelf() != active) target.gameObject()->SetActive(active);
      return;
    }
    case CurveProperty::MATERIAL_COLOR:
      if (auto* renderer = target.GetComponent<Renderer>())
        renderer->material()->color = {v[0], v[1], v[2], v[3]};
      return;
    case CurveProperty::TEXTURE_OFFSET:
      if (auto* renderer = target.GetComponent<Renderer>())
        renderer->material()->mainTextureOffset = {v[0], v[1]};
      return;
  }
}

void AnimationPose::SendEvents(GameObject& object, std::vector<DueEvent>& due) {
  if (due.empty()) return;
  std::stable_sort(due.begin(), due.end(),
                   [](const DueEvent& a, const DueEvent& b) { return a.seconds < b.seconds; });
  // Handlers may play clips on this very player, which refills its list: send from a copy.
  const std::vector<DueEvent> sending = std::exchange(due, {});
  // A handler may destroy the object or a behaviour, so the references are checked again before
  // each event and each call.
  const Ref<GameObject> owner(&object);
  for (const DueEvent& event : sending) {
    if (!owner) return;
    std::vector<Ref<Behaviour>> receivers;
    for (Behaviour* behaviour : owner->GetComponents<Behaviour>()) {
      if (behaviour->HasMethod(event.functionName)) receivers.emplace_back(behaviour);
    }
    if (receivers.empty())
      LogWarning("Animation event " + event.functionName + " has no receiver on " + owner->name);
    for (const Ref<Behaviour>& receiver : receivers) {
      if (receiver) receiver->SendMessage(event.functionName, event.argument);
    }
  }
}

}  // namespace engine
