#pragma once

#include <memory>
#include <string>

namespace engine {
class Texture;
}

namespace rootmire {

// The battle backdrops, one scene per location ("02_back_0" to "02_back_2") and "02_back_3" for
// the introductory level. Each shows its location's sky and hills behind the board and loads
// the battle scene on top, as the briefing expects.
class BattleBackgrounds {
 public:
  static constexpr int COUNT = 4;
  static constexpr int INTRO_BACKGROUND = 3;
  static constexpr int FIRST_INDEX = 2;  // build index of "02_back_0"; the others follow
  // Far behind everything the battle draws.
  static constexpr float DEPTH = 50;

  // "02_back_" and the location number.
  static std::string SceneName(int location);
  static void Register();
  static void Build(int location);
  // The painted sky and hills of a location (0..3); null for another number.
  static std::shared_ptr<engine::Texture> Backdrop(int location);
};

}  // namespace rootmire
