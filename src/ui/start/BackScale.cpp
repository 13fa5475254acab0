#include "ui/start/BackScale.h"

#include <memory>

#include "battle/GameScenes.h"
#include "data/CONST.h"
#include "engine/GameObject.h"
#include "engine/Render.h"
#include "engine/Scene.h"
#include "engine/Transform.h"

namespace rootmire {

void BackScale::Awake() {
  transform()->SetLocalScale({CONST::CELL_SIZE.x / ART_CELL, CONST::CELL_SIZE.y / ART_CELL, 1});
  // What the menu scene showed and nothing holds now (the map's pieces, the mission icons).
  engine::Texture::UnloadUnused();
}

engine::Routine BackScale::AddBattle() {
  const std::shared_ptr<engine::AsyncOperation> loading =
      engine::SceneManager::LoadSceneAsync(GameScenes::BATTLE, engine::LoadSceneMode::ADDITIVE);
  if (!loading) co_return;
  while (!loading->isDone) co_await engine::NextFrame{};
  for (const engine::Ref<engine::GameObject>& object : toDestroy) {
    if (object) engine::Destroy(object.get());
  }
}

}  // namespace rootmire
