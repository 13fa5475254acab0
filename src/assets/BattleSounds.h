#pragma once

#include <memory>
#include <vector>

namespace engine {
class AudioClip;
}

namespace rootmire {

// Placeholder sounds of the battle scene, synthesised once per run: the level's music and its
// two jingles, and the timeline's ambient calls, power-up chime and wave horn.
class BattleSounds {
 public:
  static std::shared_ptr<engine::AudioClip> LevelLoop();
  static std::shared_ptr<engine::AudioClip> WinJingle();
  static std::shared_ptr<engine::AudioClip> LossJingle();
  // In the timeline's order: seven ambient calls, the untouchable chime, the wave horn.
  static std::vector<std::shared_ptr<engine::AudioClip>> TimelineSounds();
};

}  // namespace rootmire
