#pragma once

#include <memory>
#include <vector>

namespace engine {
class AudioClip;
}

namespace rootmire {

// Placeholder sounds, synthesised once per run: the level's music and its two jingles, the
// timeline's ambient calls, power-up chime and wave horn, and the menus' click.
class BattleSounds {
 public:
  static std::shared_ptr<engine::AudioClip> LevelLoop();
  static std::shared_ptr<engine::AudioClip> WinJingle();
  static std::shared_ptr<engine::AudioClip> LossJingle();
  // The menus' button click, short and high.
  static std::shared_ptr<engine::AudioClip> Click();
  // In the timeline's order: seven ambient calls, the untouchable chime, the wave horn.
  static std::vector<std::shared_ptr<engine::AudioClip>> TimelineSounds();
};

}  // namespace rootmire
