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
  // What a clip the player lacks leaves behind once asked for: the frog keeps it as its current
  // clip, so that the end of a pause asks for it again; the planes keep none.
  enum class MISSING_CLIP : int { CURRENT = 0, NONE = 1 };

  AllyClips(std::span<const std::string_view> names, MISSING_CLIP missing)
      : _names(names), _missing(missing) {}

  // The lengths from the player; 0 for a clip it lacks.
  void Read(const engine::Animation* anim);
  // 0 for a clip outside the table.
  float Length(int clip) const;
  // A length of the ally's own: the clip plays at the speed that fits its authored length in.
  void SetLength(engine::Animation* anim, int clip, float length);
  // Plays clip from time, time being in the ally's length of it; answers the time left. With
  // blend the player is left as it is: the clip only becomes the current one (the allies never
  // blend). A clip the player lacks is logged ("NO ANIMATION: "), stops the player and answers
  // 0: its phase lasts no time, and it is the current clip or none is, by the ally's rule.
  float Play(engine::Animation* anim, int clip, float time, bool blend);
  // The clip last played; -1 when none is current.
  int current() const { return _currentAnim; }

  // Every frame, first: true while the battle is paused. The first paused frame saves where the
  // clip stands and stops the player; the first frame after replays it from there, and asks
  // again for a current clip the player lacks.
  bool Hold(engine::Animation* anim);

 private:
  bool Named(int clip) const { return clip >= 0 && clip < static_cast<int>(_names.size()); }
  // The current clip after the pause that saved where it stood.
  void Resume(engine::Animation* anim);

  std::span<const std::string_view> _names;
  MISSING_CLIP _missing;
  std::vector<float> _lengths;
  int _currentAnim = -1;
  float _currentAnimPos = -1;
};

}  // namespace rootmire
