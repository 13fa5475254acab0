/*
 * Steps small visual behaviours frame by frame and compares what they move with the engine's
 * clocks. Frames run at 60 a second and fixed steps at 50, so a test has to know which of the two
 * drives a behaviour: FixedSteps() counts the fixed ones, and StepFrames() advances the frames.
 * Quad() and SwayingCopy() build the mesh objects for the sway tests. Speeds and phases picked at
 * random are checked by range or by difference, not by value.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <cstddef>
#include <functional>
#include <iterator>
#include <memory>
#include <vector>

#include "engine/Animation.h"
#include "engine/AnimationClip.h"
#include "engine/Animator.h"
#include "engine/GameObject.h"
#include "engine/Mesh.h"
#include "engine/MeshRenderer.h"
#include "engine/Render.h"
#include "engine/Time.h"
#include "engine/Transform.h"
#include "support/TestApp.h"
#include "ui/visuals/AnimationRandom.h"
#include "ui/visuals/ControlAnimation.h"
#include "ui/visuals/Rotate.h"
#include "ui/visuals/Skew.h"
#include "ui/visuals/Sky.h"
#include "ui/visuals/TestBehaviours.h"
#include "ui/visuals/UV2Offset.h"

namespace rootmire::test {
namespace {

class VisualsTest : public ::testing::Test {
 protected:
  TestApp test;
};

// Brings a negative angle into the range up to 360, so -30 reads as 330. The small margin keeps a
// rounding error such as -0.0005 near 0, where the full-turn check expects it, instead of turning
// it into 359.9995.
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
  // 721 frames are just over 12 seconds: twelve ticks of 30 degrees, back at the start.
  test.StepFrames(600);
  EXPECT_NEAR(AngleZ(hand), 0, 1e-3f);
}

TEST_F(VisualsTest, HandsShareOneClock) {
  engine::GameObject::Create("a")->AddComponent<Rotate>();
  engine::GameObject::Create("b")->AddComponent<Rotate>();
  test.StepFrames(31);
  // Both hands add their frame time to the one static clock, so it runs twice as fast: 31 frames
  // count as 62, just past one second, and 61 frames as 122, just past two. One hand alone needs
  // 61 frames for its first tick.
  EXPECT_EQ(Rotate::phase, 11);
  test.StepFrames(30);
  EXPECT_EQ(Rotate::phase, 10);
}

// Fixed-rate steps the engine has taken since the run began.
int FixedSteps() {
  // Rounded, not cut off, because the quotient of two floats can land just below the whole number.
  return static_cast<int>(std::lround(engine::Time::fixedTime / engine::Time::fixedDeltaTime));
}

TEST_F(VisualsTest, TheTextureOffsetStepsWithTheEnginesFixedStepsAndWraps) {
  // Made a frame in, so that its first fixed step is not the run's first frame's.
  test.StepFrames(1);
  auto* offset = engine::GameObject::Create("sea")->AddComponent<UV2Offset>();
  offset->speed = {0.3f, -0.5f};
  offset->mat = std::make_shared<engine::Material>();
  offset->mat->mainTextureOffset = {0.8f, 0.4f};
  const int before = FixedSteps();
  // x passes 1 and wraps by its whole part: 0.8 + 0.3 = 1.1 becomes 0.1. A y below 0 is set to
  // 0.66666 however far it fell: 0.4 - 0.5 = -0.1 gives 0.66666, not 0.9. From there it goes to
  // 0.16666 and then below 0 again.
  const engine::Vector2 expected[] = {{0.1f, 0.66666f}, {0.4f, 0.16666f}, {0.7f, 0.66666f}};
  for (const engine::Vector2& at : expected) {
    // A move every eleven steps; i counts the steps between.
    do {
      test.StepFrames(1);
      EXPECT_EQ(offset->i, (FixedSteps() - before) % 11) << FixedSteps();
    } while (offset->i != 0);
    EXPECT_NEAR(offset->mat->mainTextureOffset.x, at.x, 1e-4f);
    EXPECT_NEAR(offset->mat->mainTextureOffset.y, at.y, 1e-4f);
  }
}

// A quad as the swaying looks expect it: vertices 1 and 2 at x = 0.5 and -0.5.
std::shared_ptr<engine::Mesh> Quad() {
  auto mesh = std::make_shared<engine::Mesh>();
  // Vertices 1 and 2 are the top edge, which sways; 0 and 3 are the foot and stay where they are.
  mesh->vertices = {{-0.5f, 0, 0}, {0.5f, 1, 0}, {-0.5f, 1, 0}, {0.5f, 0, 0}};
  mesh->SetTriangles({0, 1, 2, 0, 3, 1});
  return mesh;
}

engine::MeshRenderer* SwayingCopy(const std::shared_ptr<engine::Mesh>& mesh) {
  engine::GameObject* object = engine::GameObject::Create("grass");
  auto* renderer = object->AddComponent<engine::MeshRenderer>();
  // The mesh is in place before Skew is added, so the behaviour finds one to work on.
  renderer->sharedMesh = mesh;
  object->AddComponent<Skew>()->amplitude = 0.2f;
  return renderer;
}

TEST_F(VisualsTest, CopiesThatShareAMeshEachSwayAMeshOfTheirOwn) {
  const std::shared_ptr<engine::Mesh> shared = Quad();
  // A copy by value, so that a change to the shared mesh would show up against it.
  const std::vector<engine::Vector3> rest = shared->vertices;
  engine::MeshRenderer* first = SwayingCopy(shared);
  engine::MeshRenderer* second = SwayingCopy(shared);
  test.StepFrames(10);
  EXPECT_EQ(shared->vertices, rest);
  ASSERT_NE(first->sharedMesh, shared);
  ASSERT_NE(second->sharedMesh, shared);
  ASSERT_NE(first->sharedMesh, second->sharedMesh);
  for (const engine::MeshRenderer* copy : {first, second}) {
    const std::vector<engine::Vector3>& swayed = copy->sharedMesh->vertices;
    EXPECT_NEAR(swayed[1].x, 0.5f, 0.2f + 1e-6f);
    // The top edge moves as one piece: both of its corners shift by the same amount and stay 1
    // apart.
    EXPECT_FLOAT_EQ(swayed[1].x - swayed[2].x, 1);
    EXPECT_EQ(swayed[0], rest[0]);
  }
  // Each copy has a phase of its own.
  EXPECT_NE(first->sharedMesh->vertices[1].x, second->sharedMesh->vertices[1].x);
}

TEST_F(VisualsTest, TheSwayAndTheFloatMoveOnlyWithTheFixedSteps) {
  engine::MeshRenderer* grass = SwayingCopy(Quad());
  grass->GetComponent<Skew>()->period = 0.37f;
  engine::GameObject* cloud = engine::GameObject::Create("cloud");
  auto* sky = cloud->AddComponent<Sky>();
  sky->amplitude = 0.2f;
  sky->period = 0.37f;
  const struct {
    const char* name;
    std::function<float()> reading;
  } cases[] = {
      {"Skew", [grass] { return grass->sharedMesh->vertices[1].x; }},
      {"Sky", [cloud] { return cloud->transform()->position().x; }},
  };
  // One frame goes by before the first readings, so that start-up changes are not taken for
  // movement.
  test.StepFrames(1);
  std::vector<float> before;
  for (const auto& c : cases) before.push_back(c.reading());
  // Frames at 60 a second and steps at 50: one frame in six takes no fixed step.
  int stillFrames = 0;
  for (int frame = 0; frame < 12; ++frame) {
    const int steps = FixedSteps();
    test.StepFrames(1);
    const bool stepped = FixedSteps() != steps;
    stillFrames += stepped ? 0 : 1;
    for (std::size_t i = 0; i < std::size(cases); ++i) {
      const float now = cases[i].reading();
      // Works in both directions: a frame with a fixed step must change the reading, and a frame
      // without one must leave it exactly as it was.
      EXPECT_EQ(now != before[i], stepped) << cases[i].name << " in frame " << frame;
      before[i] = now;
    }
  }
  // Twelve frames last 0.2 s and hold ten steps, which leaves two without any. This also proves
  // that the loop met both kinds of frame.
  EXPECT_EQ(stillFrames, 2);
}

TEST_F(VisualsTest, TheAnimationSwitchNeedsAStateMachine) {
  // The object has no animator, so both calls below must come to nothing without logging an error.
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
  // Kept inactive until the clip, the controller and the speed limits are set, because the random
  // values are drawn on activation: the checks follow with no frame stepped.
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
  // The clip is 2 s long and loops, so the start time lies from 0 up to, but not including, 2.
  EXPECT_LT(state.time, 2);
  EXPECT_GE(animator->speed, 0.5f);
  EXPECT_LE(animator->speed, 2);
  // The two players get separate draws, so one object's animation and animator differ as well.
  EXPECT_NE(state.speed, animator->speed);
  EXPECT_GT(animator->GetCurrentAnimatorStateInfo().normalizedTime, 0);
}

TEST_F(VisualsTest, TheDeveloperBehavioursLogWhatTheyTest) {
  engine::GameObject* object = engine::GameObject::Create("developer");
  // The namespace is needed: inside a fixture the bare name Test means the base class
  // ::testing::Test.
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
  // The list is filled before activation, which leaves its first object showing; a tap then moves
  // on to the next.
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
