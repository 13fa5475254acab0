#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <string>

#include "engine/Reset.h"

namespace engine {

class World;

// The size of the drawing surface in pixels and the device orientation.
class Screen {
 public:
  static inline int width = 1280;
  static inline int height = 720;
  enum class ORIENTATION { LANDSCAPE_LEFT = 0, LANDSCAPE_RIGHT = 1, PORTRAIT = 2 };
  static inline ORIENTATION orientation = ORIENTATION::LANDSCAPE_LEFT;
};

// Owns the world and runs frames. One application exists at a time; creating one resets the
// run state (engine::ResetRunState) and the world, so each test starts clean.
class Application {
 public:
  Application();
  ~Application();
  Application(const Application&) = delete;
  Application& operator=(const Application&) = delete;

  static Application* Current();

  // One frame (see the frame order in the engine's docs): input, Start, the fixed-rate steps,
  // Update, invokes and routines, animations, LateUpdate, rendering and OnPostRender, end of
  // frame.
  void Step(float unscaledDeltaTime);

  // Pausing or resuming tells every behaviour, and pausing saves the store.
  void Pause(bool paused);
  // Tells every behaviour, saves the store and asks the loop to stop.
  void Quit();
  bool quitRequested() const { return _quitRequested; }

  // Stages filled by the backends and engine subsystems; empty stages are skipped.
  std::function<void()> pollInput;  // first in the frame
  std::function<void()> animate;    // after invokes and routines, before LateUpdate
  std::function<void()> render;     // draws the cameras; OnPostRender follows
  std::function<void()> present;    // after OnPostRender: immediate quads, then the picture

  static constexpr int DEFAULT_FRAME_RATE = 60;
  static inline int targetFrameRate = DEFAULT_FRAME_RATE;
  static inline bool isDebugBuild = false;  // --debug: developer components are placed
  // Folder of the store, the statistics file and the log.
  static inline std::string persistentDataPath;

 private:
  static inline Application* _current = nullptr;
  static inline const bool _reset = OnReset([] { targetFrameRate = DEFAULT_FRAME_RATE; });

  std::unique_ptr<World> _world;
  bool _quitRequested = false;
};

}  // namespace engine
