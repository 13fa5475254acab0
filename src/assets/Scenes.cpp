#include "assets/Scenes.h"

#include "assets/BattleScene.h"
#include "assets/EngineTestScene.h"
#include "assets/StartScenes.h"

namespace rootmire::Scenes {

void Register() {
  StartScenes::Register();
  BattleScene::Register();
  EngineTestScene::Register();
}

}  // namespace rootmire::Scenes
