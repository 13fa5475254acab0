/*
 * Keeps the table of scenes in one static list and turns load calls into requests on the running
 * world. SceneManager checks the name against SceneRegistry, logs and returns false or null if it
 * is unknown, and otherwise hands name, index and mode to the world; no builder runs here. A scene
 * must therefore be registered before it is asked for.
 */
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

// Negative indices skip the clash check, so several scenes may share -1. After a refusal, a scene
// already registered under this name keeps its old index and builder.
bool SceneRegistry::Register(std::string name, int index, Builder builder) {
  // A second scene on an index would take the place of the first without a word.
  if (const std::string taken = NameOf(index); index >= 0 && !taken.empty() && taken != name) {
    LogError("SceneRegistry: index " + std::to_string(index) + " is taken by " + taken + ", so " + name +
             " is not registered");
    return false;
  }
  // Dropping the old entry first keeps names unique, which the lookups by name rely on. It must
  // come before the push, which moves name away.
  std::erase_if(_scenes, [&](const Entry& e) { return e.name == name; });
  _scenes.push_back({std::move(name), index, std::move(builder)});
  return true;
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

std::vector<std::string> SceneRegistry::Names() {
  // Sorts pointers, so _scenes itself keeps its order. Scenes registered with indices 2, 0 and -1
  // come out as -1, 0, 2, and equal indices stay in list order.
  std::vector<const Entry*> sorted;
  for (const Entry& e : _scenes) sorted.push_back(&e);
  std::stable_sort(sorted.begin(), sorted.end(),
                   [](const Entry* a, const Entry* b) { return a->index < b->index; });
  std::vector<std::string> names;
  for (const Entry* e : sorted) names.push_back(e->name);
  return names;
}

SceneRegistry::Builder SceneRegistry::Find(std::string_view name) {
  for (const Entry& e : _scenes) {
    // Returned as a copy, so the caller's builder stays valid even if the registry changes while
    // it runs.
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
  // An empty name stands for an unknown index. This is tested before the world is, so a bad index
  // is logged even when no application is running.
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
  // The world and the caller get the same operation, which is how the caller can follow the load.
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
