#pragma once

#include <span>
#include <string_view>
#include <vector>

#include "engine/Object.h"

namespace engine {
class Animation;
}

namespace rootmire {

// The clips of an ally (the frog, the ally planes), by index of a fixed table of names: their
// lengths read once from the player, a clip played from a time, and the clip held while the
// battle is paused and replayed from where it stood afterwards.
class AllyClips {
 public:
  explicit AllyClips(std::span<const std::string_view> names) : _names(names) {}

  // The lengths from the player; 0 for a clip it lacks.
  void Read(const engine::Animation* anim);
  // 0 for a clip outside the table.
  float Length(int clip) const;
  // A length of the ally's own: the clip plays at the speed that fits its authored length in.
  void SetLength(engine::Animation* anim, int clip, float length);
  // Plays clip from time, time being in the ally's length of it; answers the time left. With
  // blend the player is left as it is: the clip only becomes the current one (the allies never
  // blend). A clip the player lacks is logged ("NO ANIMATION: "), stops the player and answers
  // 0: its phase lasts no time, and no clip is playing.
  float Play(engine::Animation* anim, int clip, float time, bool blend);
  // The clip last played; -1 when none plays.
  int current() const { return _currentAnim; }

  // Every frame, first: true while the battle is paused. The first paused frame saves where the
  // clip stands and stops the player; the first frame after replays it from there, when a clip
  // was playing.
  bool Hold(engine::Animation* anim);

 private:
  std::span<const std::string_view> _names;
  std::vector<float> _lengths;
  int _currentAnim = -1;
  float _currentAnimPos = -1;
};

}  // namespace rootmire
