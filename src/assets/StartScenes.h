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

  static void Register();
  static void BuildLogo();
  static void BuildInterface();
  static void BuildCutScene(bool intro);
};

}  // namespace rootmire
