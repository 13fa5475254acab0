#include <gtest/gtest.h>

#include <memory>

#include "engine/GameObject.h"
#include "engine/Render.h"
#include "engine/Transform.h"
#include "support/TestApp.h"
#include "ui/visuals/ControlAnimation.h"
#include "ui/visuals/Rotate.h"
#include "ui/visuals/UV2Offset.h"

namespace rootmire::test {
namespace {

class VisualsTest : public ::testing::Test {
 protected:
  TestApp test;
};

float AngleZ(const engine::GameObject* object) {
  float z = object->transform()->eulerAngles().z;
  return z < -0.01f ? z + 360 : z;
}

TEST_F(VisualsTest, ARotatingHandTicksBackTwelveTimesARound) {
  engine::GameObject* hand = engine::GameObject::Create("hand");
  hand->AddComponent<Rotate>();
  // A frame past each whole second: sixty frame times add up to a hair under one.
  test.StepFrames(61);
  EXPECT_NEAR(AngleZ(hand), 330, 1e-3f);
  test.StepFrames(60);
  EXPECT_NEAR(AngleZ(hand), 300, 1e-3f);
  test.StepFrames(600);
  EXPECT_NEAR(AngleZ(hand), 0, 1e-3f);
}

TEST_F(VisualsTest, HandsShareOneClock) {
  engine::GameObject::Create("a")->AddComponent<Rotate>();
  engine::GameObject::Create("b")->AddComponent<Rotate>();
  test.StepFrames(31);
  EXPECT_EQ(Rotate::phase, 11);
  test.StepFrames(30);
  EXPECT_EQ(Rotate::phase, 10);
}

TEST_F(VisualsTest, TheTextureOffsetStepsAndWraps) {
  auto* offset = engine::GameObject::Create("sea")->AddComponent<UV2Offset>();
  offset->speed = {0.3f, -0.5f};
  offset->mat = std::make_shared<engine::Material>();
  offset->mat->mainTextureOffset = {0.8f, 0.4f};
  test.StepFrames(1);
  const engine::Vector2 expected[] = {{0.1f, 0.66666f}, {0.4f, 0.16666f}, {0.7f, 0.66666f}};
  for (const engine::Vector2& at : expected) {
    for (int step = 0; step < 11; ++step) offset->FixedStep();
    EXPECT_NEAR(offset->mat->mainTextureOffset.x, at.x, 1e-4f);
    EXPECT_NEAR(offset->mat->mainTextureOffset.y, at.y, 1e-4f);
  }
}

TEST_F(VisualsTest, TheAnimationSwitchNeedsAStateMachine) {
  auto* control = engine::GameObject::Create("plain")->AddComponent<ControlAnimation>();
  control->SetValue(true);
  control->Toggle();
  EXPECT_EQ(test.log().Count(engine::LogLevel::ERROR, ""), 0);
}

}  // namespace
}  // namespace rootmire::test
