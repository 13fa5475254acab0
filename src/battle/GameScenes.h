#pragma once

#include <string>

namespace rootmire {

// The scenes the game loads, by the names and build indexes the assets register them under.
struct GameScenes {
  static constexpr const char* LOGO = "logo";
  static constexpr int LOGO_INDEX = 0;
  // The menus, the location map among them.
  static constexpr const char* INTERFACE = "interface";
  static constexpr int INTERFACE_INDEX = 1;
  // A battle's backdrop is "02_back_" and its number: a location's, or INTRO_BACKDROP for the
  // introductory level (the King's location shares it). The first stands at BACKDROP_INDEX and
  // the others after it.
  static constexpr const char* BACKDROP = "02_back_";
  static constexpr int BACKDROP_INDEX = 2;
  static constexpr int INTRO_BACKDROP = 3;
  // Loaded on top of a backdrop.
  static constexpr const char* BATTLE = "02_game";
  static constexpr int BATTLE_INDEX = 6;
  static constexpr const char* INTRO = "04_intro";
  static constexpr int INTRO_INDEX = 7;
  static constexpr const char* FINAL = "05_final";
  static constexpr int FINAL_INDEX = 8;

  static std::string Backdrop(int number) { return BACKDROP + std::to_string(number); }
};

}  // namespace rootmire
