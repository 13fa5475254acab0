#pragma once

namespace rootmire {

// The scenes the game opens with and returns to: the logo scene (index 0), the menu scene
// "interface" (index 1) with the menu registry and every menu, and the two cut-scenes
// "04_intro" and "05_final".
class StartScenes {
 public:
  static constexpr const char* LOGO = "logo";
  static constexpr int LOGO_INDEX = 0;
  static constexpr const char* INTERFACE = "interface";
  static constexpr int INTERFACE_INDEX = 1;
  static constexpr const char* INTRO = "04_intro";
  static constexpr int INTRO_INDEX = 7;
  static constexpr const char* FINAL = "05_final";
  static constexpr int FINAL_INDEX = 8;

  // Positions in the menu registry that other screens open by number.
  static constexpr int MAIN_MENU = 0;
  static constexpr int AFTER_FINAL_MENU = 1;
  static constexpr int MAP_MENU = 2;

  static void Register();
  static void BuildLogo();
  static void BuildInterface();
  static void BuildCutScene(bool intro);
};

}  // namespace rootmire
