#include <gtest/gtest.h>

#include <memory>

#include "engine/Animation.h"
#include "engine/AnimationClip.h"
#include "engine/Animator.h"
#include "engine/GameObject.h"
#include "engine/Render.h"
#include "engine/Transform.h"
#include "support/TestApp.h"
#include "ui/visuals/AnimationRandom.h"
#include "ui/visuals/ControlAnimation.h"
#include "ui/visuals/Rotate.h"
#include "ui/visuals/TestBehaviours.h"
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

namespace rootmire::test {
namespace {

TEST_F(VisualsTest, CopiesOfAnAnimatedObjectGetTheirOwnSpeedAndPhase) {
  auto clip = std::make_shared<engine::AnimationClip>("sway", 2.0f, engine::WrapMode::LOOP);
  auto controller = std::make_shared<engine::AnimatorController>();
  controller->AddState("idle", clip);
  engine::GameObject* object = engine::GameObject::Create("flower");
  object->SetActive(false);
  auto* animation = object->AddComponent<engine::Animation>();
  animation->AddClip(clip);
  auto* animator = object->AddComponent<engine::Animator>();
  animator->controller = controller;
  auto* random = object->AddComponent<AnimationRandom>();
  random->minSpeed = 0.5f;
  random->maxSpeed = 2;
  object->SetActive(true);
  const engine::AnimationState& state = animation->states().front();
  EXPECT_GE(state.speed, 0.5f);
  EXPECT_LE(state.speed, 2);
  EXPECT_GE(state.time, 0);
  EXPECT_LT(state.time, 2);
  EXPECT_GE(animator->speed, 0.5f);
  EXPECT_LE(animator->speed, 2);
  EXPECT_NE(state.speed, animator->speed);
  EXPECT_GT(animator->GetCurrentAnimatorStateInfo().normalizedTime, 0);
}

TEST_F(VisualsTest, TheDeveloperBehavioursLogWhatTheyTest) {
  engine::GameObject* object = engine::GameObject::Create("developer");
  object->AddComponent<rootmire::Test>();
  object->AddComponent<Prexo>();
  test.StepFrames(1);
  EXPECT_TRUE(test.log().Contains("1.23456"));
  EXPECT_TRUE(test.log().Contains("5"));
  EXPECT_EQ(Prexo::Get<double>(), 0.0);
  EXPECT_GE(test.log().lines().size(), 4u);

  engine::GameObject* shown = engine::GameObject::Create("shown");
  engine::GameObject* other = engine::GameObject::Create("other");
  engine::GameObject* swapper = engine::GameObject::Create("swapper");
  swapper->SetActive(false);
  auto* swap = swapper->AddComponent<TestFPS>();
  swap->g = {shown, other};
  swapper->SetActive(true);
  EXPECT_TRUE(shown->activeSelf());
  EXPECT_FALSE(other->activeSelf());
  test.Tap({100, 100});
  EXPECT_FALSE(shown->activeSelf());
  EXPECT_TRUE(other->activeSelf());
}

}  // namespace
}  // namespace rootmire::test
