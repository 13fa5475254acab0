/*
 * Keeps a table of clip lengths parallel to the table of names and converts between the ally's
 * time and the player's time. Read fills the lengths, SetLength may then replace one, and Play and
 * Hold take a length of 0 as a clip that can't be played. Read overwrites every length, so
 * SetLength has to come after it.
 */
#include "plants/AllyClips.h"

#include <string>

#include "battle/GameLogic.h"
#include "engine/Animation.h"
#include "engine/Log.h"

namespace rootmire {

void AllyClips::Read(const engine::Animation* anim) {
  _lengths.assign(_names.size(), 0);
  if (anim == nullptr) return;
  for (std::size_t i = 0; i < _names.size(); ++i) {
    if (const engine::AnimationClip* clip = anim->GetClip(_names[i])) _lengths[i] = clip->length;
  }
}

float AllyClips::Length(int clip) const {
  if (clip < 0 || clip >= static_cast<int>(_lengths.size())) return 0;
  return _lengths[static_cast<std::size_t>(clip)];
}

void AllyClips::SetLength(engine::Animation* anim, int clip, float length) {
  // Only a clip that Read found can be given a length, and that also proves the index valid for
  // both tables.
  if (Length(clip) <= 0 || length <= 0) return;
  _lengths[static_cast<std::size_t>(clip)] = length;
  if (anim == nullptr) return;
  engine::AnimationState& state = (*anim)[_names[static_cast<std::size_t>(clip)]];
  // A clip authored at 1 s and given 2 s runs at speed 0.5.
  state.speed = state.length / length;
}

float AllyClips::Play(engine::Animation* anim, int clip, float time, bool blend) {
  const float length = Length(clip);
  if (length > 0) {
    const std::string_view name = _names[static_cast<std::size_t>(clip)];
    if (anim != nullptr && !blend) {
      anim->Play(name);
      engine::AnimationState& state = (*anim)[name];
      // With 1 s authored and a length of 2 s, time 0.5 becomes 0.25 on the player, and 1.5 is
      // returned.
      state.time = time * (state.length / length);
    }
    _currentAnim = clip;
    return length - time;
  }
  engine::LogError("NO ANIMATION: " + (Named(clip) ? std::string(_names[static_cast<std::size_t>(clip)])
                                                   : std::to_string(clip)));
  if (anim != nullptr) anim->Stop();
  _currentAnim = _missing == MISSING_CLIP::CURRENT && Named(clip) ? clip : -1;
  return 0;
}

bool AllyClips::Hold(engine::Animation* anim) {
  if (GameLogic::isPause()) {
    // A negative position means nothing is saved yet, so later paused frames don't overwrite the
    // saved one.
    if (_currentAnimPos < 0) {
      const bool playing = anim != nullptr && Length(_currentAnim) > 0;
      _currentAnimPos = playing ? (*anim)[_names[static_cast<std::size_t>(_currentAnim)]].time : 0;
      if (anim != nullptr) anim->Stop();
    }
    return true;
  }
  if (_currentAnimPos >= 0) Resume(anim);
  _currentAnimPos = -1;
  return false;
}

void AllyClips::Resume(engine::Animation* anim) {
  if (!Named(_currentAnim)) return;
  if (Length(_currentAnim) <= 0) {
    Play(anim, _currentAnim, _currentAnimPos, false);
    return;
  }
  if (anim == nullptr) return;
  // The saved time is the player's own, already at the clip's speed: set as it stands.
  const std::string_view name = _names[static_cast<std::size_t>(_currentAnim)];
  anim->Play(name);
  (*anim)[name].time = _currentAnimPos;
}

}  // namespace rootmire
