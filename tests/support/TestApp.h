#pragma once

#include <cstdint>
#include <map>
#include <memory>
#include <string_view>

#include "engine/Application.h"
#include "engine/Audio.h"
#include "engine/Clock.h"
#include "engine/Input.h"
#include "engine/Math.h"
#include "engine/Scene.h"
#include "support/FakePlatform.h"
#include "support/LogCapture.h"

namespace engine {
class Camera;
}

namespace rootmire::test {

// A headless application set up the same way for every test: the run state reset, an
// in-memory store, the player's services as the game gives them, the clock fixed at START_TIME (UTC), the
// generator seeded with SEED, a 1280 x 720 screen, the input and animation stages installed, sounds recorded,
// the log captured, and a fake network (not reachable, every request refused) and address opener, so that no
// test depends on the machine's network or starts a browser. Frames step by a fixed STEP. The placeholder art
// is kept in a folder of the build, so that later test processes read it back.
//
// The touch helpers inject and then run one frame each, so that the game has seen the event
// when they return. Pixels have their origin at the bottom-left corner, y up.
class TestApp {
 public:
  static constexpr float STEP = 1.0f / 60.0f;
  static constexpr std::uint64_t SEED = 12345;
  static constexpr int SCREEN_WIDTH = 1280;
  static constexpr int SCREEN_HEIGHT = 720;
  static engine::DateTime StartTime() { return engine::DateTime::FromDate(2026, 3, 14, 9, 30, 0); }

  TestApp();
  ~TestApp();
  TestApp(const TestApp&) = delete;
  TestApp& operator=(const TestApp&) = delete;

  engine::Application& app() { return *_app; }
  LogCapture& log() { return _log; }
  FakePlatform& platform() { return _platform; }
  // What the game played: the run-state reset makes the recorder the device of every test.
  engine::AudioRecorder& audio();

  // The board metrics of the test screen, as the first menu computes them.
  static void MeasureBoard();
  // A board whose cells are size (its radius the mean of the two), for tests of cell arithmetic.
  static void UseCellSize(engine::Vector2 size);

  void StepFrames(int count = 1);
  // Whole frames covering at least seconds (1 s is 60 frames).
  void StepSeconds(float seconds);
  // Loads a scene and runs the frame at whose end the load happens; false when the scene is
  // unknown or did not become the active (single) or a loaded (additive) scene.
  bool LoadScene(std::string_view name, engine::LoadSceneMode mode = engine::LoadSceneMode::SINGLE);

  void Press(engine::Vector2 pixels, int finger = 0);
  // Moves a pressed finger to pixels in even steps, one frame each.
  void Drag(engine::Vector2 pixels, int finger = 0, int steps = 1);
  // Lifts the finger where it last was.
  void Release(int finger = 0);
  // Press and release: the press is seen in one frame, the release in the next.
  void Tap(engine::Vector2 pixels, int finger = 0);
  // The same at world positions, as the camera shows them.
  void PressAt(const engine::Camera& camera, engine::Vector3 world, int finger = 0);
  void DragTo(const engine::Camera& camera, engine::Vector3 world, int finger = 0, int steps = 1);
  void TapAt(const engine::Camera& camera, engine::Vector3 world, int finger = 0);
  static engine::Vector2 ToPixels(const engine::Camera& camera, engine::Vector3 world);

  // Key down in one frame, up in the next.
  void PressKey(engine::KeyCode key);

 private:
  std::unique_ptr<engine::Application> _app;
  LogCapture _log;                          // after the application, whose creation resets the log sink
  FakePlatform _platform;                   // after the application, whose creation resets the platform
  std::map<int, engine::Vector2> _fingers;  // last position of each finger that is down
};

}  // namespace rootmire::test
