#pragma once

#include <memory>

namespace engine {
class AudioClip;
}

namespace rootmire {

// The battles' music, composed and synthesised in code: for each battle backdrop a loop of about
// fifty seconds with a melody, bass, chords and drums, in sections that do not repeat before the
// loop does; and the jingles of a win and a loss.
class BattleMusic {
 public:
  // The loop of a backdrop (BattleBackgrounds: 0..COUNT-1). Its samples are made when it is first
  // played to a listener (engine::Audio::Prepare); the last loop asked for is kept, so that a
  // restarted level does not make it again. Null, with a log line, for another number.
  static std::shared_ptr<engine::AudioClip> Loop(int backdrop);
  static std::shared_ptr<engine::AudioClip> WinJingle();
  static std::shared_ptr<engine::AudioClip> LossJingle();
};

}  // namespace rootmire
