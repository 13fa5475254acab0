#pragma once

namespace rootmire {

// The scenes the game opens with and returns to (GameScenes names them): the logo scene, the menu
// scene with the menu registry and every menu, and the two cut-scenes.
class StartScenes {
 public:
  static void Register();
  static void BuildLogo();
  static void BuildInterface();
  static void BuildCutScene(bool intro);
};

}  // namespace rootmire
