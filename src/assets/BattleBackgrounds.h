#pragma once

#include <memory>
#include <string>

namespace engine {
class Texture;
}

namespace rootmire {

// The battle backdrops, one scene per location and one for the introductory level
// (GameScenes::Backdrop names them). Each shows its location's sky and hills behind the board and loads
// the battle scene on top, as the briefing expects.
class BattleBackgrounds {
 public:
  static constexpr int COUNT = 4;
  // Far behind everything the battle draws.
  static constexpr float DEPTH = 50;

  static void Register();
  static void Build(int location);
  // The painted sky and hills of a location (0..3); null for another number.
  static std::shared_ptr<engine::Texture> Backdrop(int location);
};

}  // namespace rootmire
