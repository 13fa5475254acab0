#pragma once

#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/Event.h"

namespace engine {

// A scene is built by a function that creates its objects; the assets layer registers each
// scene under its name and build index. The objects a builder makes wake (Awake, OnEnable)
// together once it has returned, so that they see the settings the builder gave them.
class SceneRegistry {
 public:
  using Builder = std::function<void()>;
  // Registers the scene, or gives a scene of that name its new builder and index. A scene of
  // another name on a taken index is refused, with an error that names both: false.
  static bool Register(std::string name, int index, Builder builder);
  static bool Has(std::string_view name);
  // "" when no scene has that index.
  static std::string NameOf(int index);
  static int IndexOf(std::string_view name);  // -1 when unknown
  // Every registered scene's name, by build index.
  static std::vector<std::string> Names();
  // An empty builder when no scene has that name.
  static Builder Find(std::string_view name);
  // Registrations are configuration, not run state: they outlive ResetRunState.
  static void Clear();

 private:
  struct Entry {
    std::string name;
    int index;
    Builder builder;
  };
  static inline std::vector<Entry> _scenes;
};

enum class LoadSceneMode { SINGLE = 0, ADDITIVE = 1 };

// Progress of an asynchronous load: done on a later frame.
class AsyncOperation {
 public:
  bool isDone = false;
  float progress = 0;
  Event<> completed;
};

struct SceneInfo {
  std::string name;
  int index = -1;
};

class SceneManager {
 public:
  // Takes effect at the end of the frame. A single load destroys every object not kept by
  // DontDestroyOnLoad, then builds the scene. False (and a log line) for an unknown scene.
  static bool LoadScene(std::string_view name, LoadSceneMode mode = LoadSceneMode::SINGLE);
  static bool LoadScene(int index, LoadSceneMode mode = LoadSceneMode::SINGLE);
  // Like LoadScene, but the scene is built one frame later, at the end of the frame after the
  // one that ends next; the operation then reports done. Null for an unknown scene.
  static std::shared_ptr<AsyncOperation> LoadSceneAsync(std::string_view name,
                                                        LoadSceneMode mode = LoadSceneMode::SINGLE);
  static std::shared_ptr<AsyncOperation> LoadSceneAsync(int index,
                                                        LoadSceneMode mode = LoadSceneMode::SINGLE);
  // The scene last loaded in single mode.
  static SceneInfo GetActiveScene();
  // Every scene loaded since the last single load, that one first.
  static std::vector<SceneInfo> LoadedScenes();
};

}  // namespace engine
