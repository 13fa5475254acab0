// The shared test harness itself: what every other test relies on.
#include <gtest/gtest.h>

#include "engine/Camera.h"
#include "engine/GameObject.h"
#include "engine/Input.h"
#include "engine/Random.h"
#include "engine/Scene.h"
#include "engine/Time.h"
#include "support/TestApp.h"

namespace rootmire::test {
namespace {

using engine::Vector2;

TEST(TestApp, StartsFromAFixedClockSeedAndScreen) {
  TestApp app;
  const float firstDraw = engine::Random::value();
  // Seeding again and drawing once more gives the same value only if the application had started
  // from this seed.
  engine::Random::InitState(TestApp::SEED);

  EXPECT_EQ(engine::Random::value(), firstDraw);
  EXPECT_EQ(engine::Clock::UtcNow(), TestApp::StartTime());
  EXPECT_EQ(engine::Screen::width, 1280);
  EXPECT_EQ(engine::Screen::height, 720);
}

TEST(TestApp, StepsWholeFramesOfAFixedLength) {
  TestApp app;
  app.StepSeconds(1);
  EXPECT_EQ(engine::Time::frameCount, 60);
  EXPECT_NEAR(engine::Time::time, 1.0f, 1e-4f);
  // A hundredth of a second is shorter than one frame of a sixtieth, yet it still runs a whole
  // frame, taking the count from 60 to 61.
  app.StepSeconds(0.01f);
  EXPECT_EQ(engine::Time::frameCount, 61);
}

TEST(TestApp, LoadsARegisteredSceneToTheEndAndRefusesAnUnknownOne) {
  TestApp app;
  engine::SceneRegistry::Register("harness_scene", 90, [] { engine::GameObject::Create("Built"); });

  // No step is needed here: the harness's LoadScene returns once the objects are built.
  EXPECT_TRUE(app.LoadScene("harness_scene"));
  EXPECT_NE(engine::FindObject("Built"), nullptr);
  EXPECT_FALSE(app.LoadScene("no_such_scene"));
}

TEST(TestApp, TouchesAtWorldPositionsArriveAtTheCamerasPixels) {
  TestApp app;
  engine::GameObject* eye = engine::GameObject::Create("Camera");
  eye->transform()->SetPosition({0, 0, -10});
  auto* camera = eye->AddComponent<engine::Camera>();
  camera->orthographicSize = 5;  // 72 pixels per unit on a 720-pixel screen

  app.PressAt(*camera, {1, 1, 0});
  ASSERT_EQ(engine::Input::touchCount(), 1);
  // World (1, 1) lies 72 pixels right of and above the screen's centre: 640 + 72 = 712 and 360 +
  // 72 = 432, with y counted upwards.
  EXPECT_EQ(engine::Input::GetTouch(0).position, (Vector2{712, 432}));

  app.DragTo(*camera, {2, 1, 0}, 0, 4);
  EXPECT_EQ(engine::Input::GetTouch(0).phase, engine::TouchPhase::MOVED);
  EXPECT_EQ(engine::Input::GetTouch(0).position, (Vector2{784, 432}));
  app.Release();
  // The ended touch can still be read after Release and keeps its last position.
  EXPECT_EQ(engine::Input::GetTouch(0).phase, engine::TouchPhase::ENDED);
  EXPECT_EQ(engine::Input::GetTouch(0).position, (Vector2{784, 432}));
}

TEST(TestApp, CapturesTheLogWithLevels) {
  TestApp app;
  engine::LogWarning("the fog has no positions");

  EXPECT_TRUE(app.log().Contains(engine::LogLevel::WARNING, "fog has no"));
  // The level has to match as well as the text; a warning does not count as an error.
  EXPECT_FALSE(app.log().Contains(engine::LogLevel::ERROR, "fog has no"));
  EXPECT_EQ(app.log().Count("fog"), 1);
}

}  // namespace
}  // namespace rootmire::test
