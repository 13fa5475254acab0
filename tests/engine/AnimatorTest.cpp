/*
 * Steps a small animator state machine through time and checks which state it is in, how far that
 * state has played and how high it has moved the object. The clips differ in length and end
 * height, so the object's y position shows how much of a clip has run. A typical test changes a
 * parameter, lets a frame pass through the test app and then reads the state. Advancing by hand
 * and jumping to a state are tested without frames, straight on the animator.
 */
#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "engine/Animator.h"
#include "engine/GameObject.h"
#include "support/TestApp.h"

namespace engine {
namespace {

using rootmire::test::TestApp;

// The height runs evenly from 0 to toY over the length, so y is toY times the fraction played: the
// intro, 0.5 s long and rising to 1, stands at 0.8 after 0.4 s. The curve's empty path puts the
// movement on the animator's own object.
std::shared_ptr<AnimationClip> Rise(std::string name, float length, float toY,
                                    WrapMode wrap = WrapMode::ONCE) {
  auto clip = std::make_shared<AnimationClip>(std::move(name), length, wrap);
  clip->AddCurve("", CurveProperty::LOCAL_POSITION).Key(0, Vector3{0, 0, 0}).Key(length, Vector3{0, toY, 0});
  return clip;
}

// A panel that slides out when "isHidden" is set and back when it is cleared, with an intro
// that runs once and a "pop" trigger.
std::shared_ptr<AnimatorController> PanelController() {
  auto controller = std::make_shared<AnimatorController>();
  controller->AddState("intro", Rise("intro", 0.5f, 1));
  // Both keys lie at height 0, so this state holds the panel still while its clip loops.
  controller->AddState("shown", Rise("shown", 1, 0, WrapMode::LOOP));
  controller->AddState("hidden", Rise("hidden", 1, -4));
  // At speed 2 the 0.2 s clip lasts 0.1 s. No transition leads out of this state, so the animator
  // stays in it after the clip ends.
  controller->AddState("pop", Rise("pop", 0.2f, 2), 2);
  controller->AddParameter("isHidden", AnimatorParameterType::BOOL);
  controller->AddParameter("pop", AnimatorParameterType::TRIGGER);
  controller->AddParameter("level", AnimatorParameterType::INT, 3);
  controller->AddTransition("intro", "shown").hasExitTime = true;
  // The cross-fade test reaches this transition by its position, as transitions[1]; adding another
  // one before it would give the duration to the wrong transition.
  controller->AddTransition("shown", "hidden").conditions = {{"isHidden", AnimatorConditionMode::IF, 0}};
  controller->AddTransition("hidden", "shown").conditions = {{"isHidden", AnimatorConditionMode::IF_NOT, 0}};
  // The empty source name lets this transition start from whatever state the animator is in.
  controller->AddTransition("", "pop").conditions = {{"pop", AnimatorConditionMode::IF, 0}};
  return controller;
}

class AnimatorTest : public ::testing::Test {
 protected:
  void SetUp() override {
    object = GameObject::Create("Panel");
    animator = object->AddComponent<Animator>();
    animator->controller = PanelController();
  }
  std::string State() { return animator->GetCurrentAnimatorStateInfo().name; }

  // As a member, the app exists before SetUp creates the panel. The two pointers below are
  // borrowed and are not freed here.
  TestApp app;
  GameObject* object = nullptr;
  Animator* animator = nullptr;
};

TEST_F(AnimatorTest, StartsInTheFirstStateWithDefaultParameters) {
  EXPECT_EQ(State(), "intro");
  EXPECT_FALSE(animator->GetBool("isHidden"));
  EXPECT_EQ(animator->GetInteger("level"), 3);
  EXPECT_FLOAT_EQ(animator->GetCurrentAnimatorStateInfo().length, 0.5f);
}

TEST_F(AnimatorTest, ATransitionWithExitTimeWaitsForTheEndOfItsState) {
  app.StepSeconds(0.4f);
  EXPECT_EQ(State(), "intro");
  EXPECT_NEAR(object->transform()->localPosition().y, 0.8f, 1e-3f);

  // 0.4 s and 0.2 s make 0.6 s, just past the intro's end at 0.5 s.
  app.StepSeconds(0.2f);
  EXPECT_EQ(State(), "shown");
}

TEST_F(AnimatorTest, ABoolParameterDrivesTheStatesBothWays) {
  app.StepSeconds(0.6f);
  animator->SetBool("isHidden", true);
  app.StepFrames(1);
  EXPECT_EQ(State(), "hidden");

  app.StepSeconds(0.5f);
  // Half of the one-second move to -4 is -2. At 60 frames a second one frame moves the panel by
  // about 0.07, so the tolerance covers a frame more or less.
  EXPECT_NEAR(object->transform()->localPosition().y, -2.0f, 0.1f);
  animator->SetBool("isHidden", false);
  app.StepFrames(1);
  EXPECT_EQ(State(), "shown");
}

TEST_F(AnimatorTest, ATriggerIsUsedUpByTheTransitionItFires) {
  app.StepSeconds(0.6f);
  animator->SetTrigger("pop");
  app.StepFrames(1);

  EXPECT_EQ(State(), "pop");
  EXPECT_FLOAT_EQ(animator->GetCurrentAnimatorStateInfo().speed, 2);
  // The frame that takes the transition leaves the new state at its very start.
  EXPECT_EQ(animator->GetCurrentAnimatorStateInfo().normalizedTime, 0);
}

TEST_F(AnimatorTest, AnAnyStateTransitionNeverReentersTheStateItIsIn) {
  app.StepSeconds(0.6f);
  animator->SetTrigger("pop");
  app.StepSeconds(0.05f);
  animator->SetTrigger("pop");
  app.StepFrames(1);

  EXPECT_EQ(State(), "pop");
  // Entering the state again on the second trigger would have put the time back to 0.
  EXPECT_GT(animator->GetCurrentAnimatorStateInfo().normalizedTime, 0.5f);
}

TEST_F(AnimatorTest, ATransitionWithADurationCrossFadesBetweenTheStates) {
  auto controller = std::make_shared<AnimatorController>(*PanelController());
  // Index 1 is the transition from "shown" to "hidden".
  controller->transitions[1].duration = 0.5f;
  animator->controller = controller;
  app.StepSeconds(0.6f);
  animator->SetBool("isHidden", true);
  app.StepFrames(1);

  EXPECT_TRUE(animator->IsInTransition());
  EXPECT_EQ(animator->GetNextAnimatorStateInfo().name, "hidden");
  // While the fade lasts, the clips of both states are reported.
  ASSERT_EQ(animator->GetCurrentAnimatorClipInfo().size(), 2u);
  app.StepSeconds(0.55f);
  EXPECT_FALSE(animator->IsInTransition());
  EXPECT_EQ(State(), "hidden");
}

TEST_F(AnimatorTest, AdvancingByHandMovesTheStateOnAndSpeedScalesIt) {
  animator->speed = 0.5f;
  // Advancing by 0 moves no time, but the first state's clip can be asked for afterwards.
  animator->Advance(0);
  const auto clips = animator->GetCurrentAnimatorClipInfo();
  ASSERT_EQ(clips.size(), 1u);
  // Half of the 0.5 s clip is 0.25 s, which speed 0.5 cuts to 0.125 s: a quarter of the clip, and
  // so a quarter of its rise to 1.
  animator->Advance(0.5f * clips[0].clip->length);

  EXPECT_NEAR(animator->GetCurrentAnimatorStateInfo().normalizedTime, 0.25f, 1e-5f);
  EXPECT_NEAR(object->transform()->localPosition().y, 0.25f, 1e-5f);
}

TEST_F(AnimatorTest, PlayJumpsToAStateAtANormalizedTime) {
  ASSERT_TRUE(animator->Play("hidden", 0.5f));
  EXPECT_EQ(State(), "hidden");
  EXPECT_NEAR(animator->GetCurrentAnimatorStateInfo().normalizedTime, 0.5f, 1e-5f);
  EXPECT_FALSE(animator->Play("gone"));
  EXPECT_TRUE(app.log().Contains(LogLevel::WARNING, "Animator: no state gone"));
}

TEST_F(AnimatorTest, UnknownOrMistypedParametersAreLoggedAndReadAsZero) {
  animator->SetBool("missing", true);
  EXPECT_FALSE(animator->GetBool("missing"));
  EXPECT_TRUE(app.log().Contains(LogLevel::WARNING, "Animator: no parameter missing"));

  // A setter of the wrong type is refused with a warning, so the bool keeps its value instead of
  // reading 1 as true.
  animator->SetFloat("isHidden", 1);
  EXPECT_FALSE(animator->GetBool("isHidden"));
  EXPECT_TRUE(app.log().Contains(LogLevel::WARNING, "Animator: parameter isHidden is not a float"));
}

}  // namespace
}  // namespace engine
