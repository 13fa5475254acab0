/*
 * Checks the battle camera: its rest position, its shake, and the callbacks it runs after each
 * drawn frame. Shake and the callback list are reached through the class and not through an
 * object, so a shake has to cope with there being no camera. Time moves only when a test steps the
 * app.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <vector>

#include "battle/CameraDebug.h"
#include "engine/Camera.h"
#include "engine/GameObject.h"
#include "engine/Transform.h"
#include "support/TestApp.h"

namespace rootmire {
namespace {

constexpr float EPSILON = 1e-4f;
constexpr float STEP = 1.0f / 60;

class CameraDebugTest : public ::testing::Test {
 protected:
  CameraDebugTest() {
    engine::GameObject* object = engine::GameObject::Create("Main Camera");
    // Deliberately off the rest position, so that the first frame has something to correct.
    object->transform()->SetPosition({0.3f, 0.2f, -4});
    object->AddComponent<engine::Camera>();
    camera = object->AddComponent<CameraDebug>();
  }

  engine::Vector3 position() const { return camera->transform()->position(); }

  test::TestApp app;
  CameraDebug* camera = nullptr;
};

TEST_F(CameraDebugTest, TheFirstFramePutsTheCameraAtRestAndItStaysThere) {
  app.StepFrames(1);
  EXPECT_NEAR(position().x, 0, EPSILON);
  EXPECT_NEAR(position().y, 0, EPSILON);
  EXPECT_NEAR(position().z, CameraDebug::REST_DEPTH, EPSILON);
  // With no shake running, later frames leave the position alone, so a camera moved by other code
  // stays where it was put.
  camera->transform()->SetPosition({1, 1, -2});
  app.StepFrames(1);
  EXPECT_NEAR(position().z, -2, EPSILON);
}

TEST_F(CameraDebugTest, AShakeMovesTheCameraUpAndDownByAFallingSine) {
  app.StepFrames(1);
  CameraDebug::Shake();
  for (int frame = 1; frame <= 29; frame += 7) {
    app.StepFrames(frame == 1 ? 1 : 7);
    // t is the shake time left, and it serves both as the phase of the sine and as its fading
    // strength. The loop samples frames 1, 8, 15, 22 and 29; two frames more run past the end.
    const float t = CameraDebug::DEFAULT_SHAKE - STEP * static_cast<float>(frame);
    EXPECT_NEAR(position().y, camera->shakeAmplitude * std::sin(100 * t) * t, EPSILON) << frame;
    EXPECT_NEAR(position().x, 0, EPSILON);
    EXPECT_NEAR(position().z, CameraDebug::REST_DEPTH, EPSILON);
  }
  app.StepFrames(2);
  EXPECT_NEAR(position().y, 0, EPSILON);
  EXPECT_LT(camera->shakeTime(), 0);
}

TEST_F(CameraDebugTest, AShorterShakeReplacesTheRunningOne) {
  app.StepFrames(1);
  CameraDebug::Shake(2);
  app.StepFrames(10);
  CameraDebug::Shake(0.5f);
  // 31 frames are about 0.52 s, enough for the new shake of 0.5 s, while the first one would still
  // have over a second left.
  app.StepFrames(31);
  EXPECT_LT(camera->shakeTime(), 0);
  EXPECT_NEAR(position().y, 0, EPSILON);
}

TEST_F(CameraDebugTest, ShakingWithoutACameraDoesNothing) {
  engine::Destroy(camera->gameObject());
  // Destroy takes effect with the frame, and only then is instance() null.
  app.StepFrames(1);
  EXPECT_EQ(CameraDebug::instance(), nullptr);
  CameraDebug::Shake(1);
  EXPECT_EQ(CameraDebug::instance(), nullptr);
}

TEST_F(CameraDebugTest, AfterEachDrawnFrameTheCallbacksRunInOrderUntilRemoved) {
  std::vector<int> calls;
  const auto first = CameraDebug::onPostRenderCallback.Subscribe([&] { calls.push_back(1); });
  CameraDebug::onPostRenderCallback.Subscribe([&] { calls.push_back(2); });
  app.StepFrames(2);
  EXPECT_EQ(calls, (std::vector<int>{1, 2, 1, 2}));
  CameraDebug::onPostRenderCallback.Unsubscribe(first);
  calls.clear();
  app.StepFrames(1);
  EXPECT_EQ(calls, (std::vector<int>{2}));
}

TEST_F(CameraDebugTest, ACallbackMayRemoveItselfWhileBeingCalled) {
  int calls = 0;
  // Declared before the lambda, which captures it by reference: the token is known only when
  // Subscribe returns, but the callback reads it later, when a frame is drawn.
  CameraDebug::DeferredResultDelegate::Token id = 0;
  id = CameraDebug::onPostRenderCallback.Subscribe([&] {
    ++calls;
    CameraDebug::onPostRenderCallback.Unsubscribe(id);
  });
  app.StepFrames(3);
  EXPECT_EQ(calls, 1);
  EXPECT_EQ(CameraDebug::onPostRenderCallback.Count(), 0u);
}

}  // namespace
}  // namespace rootmire
