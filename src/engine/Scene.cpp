#include "engine/Scene.h"

#include <algorithm>

#include "engine/Log.h"
#include "engine/World.h"

namespace engine {

namespace {

World* RunningWorld(std::string_view what) {
  World* world = World::Current();
  if (!world) LogError(std::string(what) + ": no application is running");
  return world;
}

}  // namespace

void SceneRegistry::Register(std::string name, int index, Builder builder) {
  // A new registration replaces an older one of the same name or index.
  std::erase_if(_scenes, [&](const Entry& e) { return e.name == name || (index >= 0 && e.index == index); });
  _scenes.push_back({std::move(name), index, std::move(builder)});
}

bool SceneRegistry::Has(std::string_view name) {
  return std::any_of(_scenes.begin(), _scenes.end(), [&](const Entry& e) { return e.name == name; });
}

std::string SceneRegistry::NameOf(int index) {
  for (const Entry& e : _scenes) {
    if (e.index == index) return e.name;
  }
  return "";
}

int SceneRegistry::IndexOf(std::string_view name) {
  for (const Entry& e : _scenes) {
    if (e.name == name) return e.index;
  }
  return -1;
}

SceneRegistry::Builder SceneRegistry::Find(std::string_view name) {
  for (const Entry& e : _scenes) {
    if (e.name == name) return e.builder;
  }
  return {};
}

void SceneRegistry::Clear() {
  _scenes.clear();
}

bool SceneManager::LoadScene(std::string_view name, LoadSceneMode mode) {
  World* world = RunningWorld("LoadScene");
  if (!world) return false;
  if (!SceneRegistry::Has(name)) {
    LogError("LoadScene: no scene named " + std::string(name));
    return false;
  }
  world->RequestLoad(std::string(name), SceneRegistry::IndexOf(name), mode, nullptr);
  return true;
}

bool SceneManager::LoadScene(int index, LoadSceneMode mode) {
  const std::string name = SceneRegistry::NameOf(index);
  if (name.empty()) {
    LogError("LoadScene: no scene has index " + std::to_string(index));
    return false;
  }
  return LoadScene(name, mode);
}

std::shared_ptr<AsyncOperation> SceneManager::LoadSceneAsync(std::string_view name, LoadSceneMode mode) {
  World* world = RunningWorld("LoadSceneAsync");
  if (!world) return nullptr;
  if (!SceneRegistry::Has(name)) {
    LogError("LoadSceneAsync: no scene named " + std::string(name));
    return nullptr;
  }
  auto operation = std::make_shared<AsyncOperation>();
  world->RequestLoad(std::string(name), SceneRegistry::IndexOf(name), mode, operation);
  return operation;
}

std::shared_ptr<AsyncOperation> SceneManager::LoadSceneAsync(int index, LoadSceneMode mode) {
  const std::string name = SceneRegistry::NameOf(index);
  if (name.empty()) {
    LogError("LoadSceneAsync: no scene has index " + std::to_string(index));
    return nullptr;
  }
  return LoadSceneAsync(name, mode);
}

SceneInfo SceneManager::GetActiveScene() {
  const World* world = World::Current();
  return world ? world->activeScene() : SceneInfo{};
}

std::vector<SceneInfo> SceneManager::LoadedScenes() {
  const World* world = World::Current();
  return world ? world->loadedScenes() : std::vector<SceneInfo>{};
}

}  // namespace engine
