/*
 * Builds the application a test drives and feeds it input and time by hand. Configure fills the
 * engine's shared state once the application object exists. After that, frames run only when a
 * helper calls StepFrames, and the scene, touch and key helpers all end there. The touch helpers
 * share _fingers, the last pixel of each finger that is down, so that a drag knows where it starts
 * and a release where it ends. World positions are turned into pixels first and then take the same
 * path.
 */
#include "support/TestApp.h"

#include <cmath>
#include <memory>

#include "app/PlayerServiceWiring.h"
#include "assets/ArtCache.h"
#include "data/CONST.h"
#include "data/ScreenMetrics.h"
#include "engine/Animation.h"
#include "engine/Camera.h"
#include "engine/Prefs.h"
#include "engine/Random.h"

namespace rootmire::test {

namespace {

// Float steps that should land on a whole frame count must not round up to one more.
constexpr float FRAME_ROUNDING = 1e-3f;

// Nearly everything set here is static rather than held by app, so it is set again for each
// TestApp and a test does not inherit the clock or random sequence its predecessor left.
void Configure(engine::Application& app) {
  engine::Prefs::OpenInMemory();
  GiveServices();
  engine::Clock::SetFixed(TestApp::StartTime());
  engine::Random::InitState(TestApp::SEED);
  engine::Screen::width = TestApp::SCREEN_WIDTH;
  engine::Screen::height = TestApp::SCREEN_HEIGHT;
  engine::Input::Install(app);
  engine::InstallAnimationStage(app);
  // Kept for the whole process: painting the art takes most of a battle's set-up.
  if (!ArtCache::IsOpen()) ArtCache::Open(ROOTMIRE_TEST_ART_DIR);
}

}  // namespace

TestApp::TestApp() : _app(std::make_unique<engine::Application>()) {
  // Runs after _log and _platform are built, so what the set-up logs is already captured.
  Configure(*_app);
}

// The objects go first, while the log is still captured: their last callbacks may write to it.
TestApp::~TestApp() {
  // Members are destroyed in reverse order of declaration: without this reset, _log and _platform
  // would go before the application.
  _app.reset();
  ArtCache::Flush();
}

void TestApp::MeasureBoard() {
  CONST::SetBoardMetrics(*ScreenMetrics::Compute(SCREEN_WIDTH, SCREEN_HEIGHT));
}

void TestApp::UseCellSize(engine::Vector2 size) {
  CONST::CELL_SIZE = size;
  CONST::CELL_RADIUS = (size.x + size.y) / 2;
}

engine::AudioRecorder& TestApp::audio() {
  return *engine::Audio::recorder();
}

void TestApp::StepFrames(int count) {
  for (int i = 0; i < count; ++i) _app->Step(STEP);
}

void TestApp::StepSeconds(float seconds) {
  // A quotient of 60.000004 becomes 59.999 and rounds up to 60 frames, not 61. A real fraction
  // still counts: 0.02 s is 1.2 frames and runs 2. Zero seconds run none.
  StepFrames(static_cast<int>(std::ceil(seconds / STEP - FRAME_ROUNDING)));
}

bool TestApp::LoadScene(std::string_view name, engine::LoadSceneMode mode) {
  if (!engine::SceneManager::LoadScene(name, mode)) return false;
  StepFrames(1);
  for (const engine::SceneInfo& scene : engine::SceneManager::LoadedScenes()) {
    // A single load must also have made the scene the active one; for an additive load, being in
    // the list is enough.
    if (scene.name == name)
      return mode == engine::LoadSceneMode::ADDITIVE || engine::SceneManager::GetActiveScene().name == name;
  }
  return false;
}

void TestApp::Press(engine::Vector2 pixels, int finger) {
  _fingers[finger] = pixels;
  engine::Input::InjectTouch(finger, engine::TouchPhase::BEGAN, pixels);
  StepFrames(1);
}

void TestApp::Drag(engine::Vector2 pixels, int finger, int steps) {
  // A finger that is not down has no start, so every step is injected at the target itself.
  const engine::Vector2 from = _fingers.contains(finger) ? _fingers[finger] : pixels;
  // Counting from 1 skips the start, which was already sent, and ends exactly on the target: 4
  // steps from x = 0 to 100 give 25, 50, 75 and 100.
  for (int i = 1; i <= steps; ++i) {
    const engine::Vector2 at =
        engine::Vector2::Lerp(from, pixels, static_cast<float>(i) / static_cast<float>(steps));
    engine::Input::InjectTouch(finger, engine::TouchPhase::MOVED, at);
    StepFrames(1);
  }
  _fingers[finger] = pixels;
}

void TestApp::Release(int finger) {
  // Read before the erase below, which makes a later drag of this finger start afresh.
  const engine::Vector2 at = _fingers.contains(finger) ? _fingers[finger] : engine::Vector2{};
  _fingers.erase(finger);
  engine::Input::InjectTouch(finger, engine::TouchPhase::ENDED, at);
  StepFrames(1);
}

void TestApp::Tap(engine::Vector2 pixels, int finger) {
  Press(pixels, finger);
  Release(finger);
}

void TestApp::PressAt(const engine::Camera& camera, engine::Vector3 world, int finger) {
  Press(ToPixels(camera, world), finger);
}

void TestApp::DragTo(const engine::Camera& camera, engine::Vector3 world, int finger, int steps) {
  Drag(ToPixels(camera, world), finger, steps);
}

void TestApp::TapAt(const engine::Camera& camera, engine::Vector3 world, int finger) {
  Tap(ToPixels(camera, world), finger);
}

engine::Vector2 TestApp::ToPixels(const engine::Camera& camera, engine::Vector3 world) {
  return camera.WorldToScreenPoint(world).xy();
}

void TestApp::PressKey(engine::KeyCode key) {
  // Both changes are injected before any frame runs; the second frame is the one that sees the key
  // go up.
  engine::Input::InjectKey(key, true);
  engine::Input::InjectKey(key, false);
  StepFrames(2);
}

}  // namespace rootmire::test
