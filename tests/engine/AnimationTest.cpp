/*
 * Tests clip playback: poses, wrap modes, cross-fades, events and time scaling. A small component
 * records the events it receives, and most clips slide an object along x, so that position tells
 * how far playback has come. The fixture puts both on one object and the tests then advance the
 * app's clock. StepFrames and StepSeconds go frame by frame, while a direct Step on the app makes
 * one large step, which matters for wrapping and for events that are jumped over.
 */
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "engine/Animation.h"
#include "engine/GameObject.h"
#include "engine/Render.h"
#include "engine/Time.h"
#include "support/TestApp.h"

namespace engine {
namespace {

using rootmire::test::TestApp;

// Writes down every animation event it receives, in order.
class EventLog : public Behaviour {
 public:
  // Events name their receiver by string, so a method can be reached once it is bound here. A name
  // left out, such as Roar below, has no receiver.
  EventLog() {
    Bind("Hit", &EventLog::Hit);
    Bind("Step", &EventLog::Step);
    Bind("Land", &EventLog::Land);
    Bind("Sound", &EventLog::Sound);
  }
  // Kept in order of arrival, since several tests compare the order as well as the names.
  std::vector<std::string> calls;

 private:
  void Hit() { calls.push_back("Hit"); }
  void Step() { calls.push_back("Step"); }
  void Land() { calls.push_back("Land"); }
  void Sound(int sound) { calls.push_back("Sound " + std::to_string(sound)); }
};

// A clip that moves its object from x = 0 to x = 2 over one second.
std::shared_ptr<AnimationClip> Slide(std::string name, WrapMode wrap = WrapMode::ONCE, float to = 2) {
  // One second long whatever the distance, so with the default distance x is twice the time.
  auto clip = std::make_shared<AnimationClip>(std::move(name), 1.0f, wrap);
  // The empty path means the animated object itself.
  clip->AddCurve("", CurveProperty::LOCAL_POSITION).Key(0, Vector3{0, 0, 0}).Key(1, Vector3{to, 0, 0});
  return clip;
}

// object and events refer to the object made last.
class AnimationTest : public ::testing::Test {
 protected:
  // Each call overwrites object and events, so a test that makes two objects must save the first
  // one itself. The event log sits on the animated object, where the animation looks for
  // receivers.
  Animation* MakeAnimated(const std::vector<std::shared_ptr<AnimationClip>>& clips) {
    object = GameObject::Create("Walker");
    events = object->AddComponent<EventLog>();
    auto* animation = object->AddComponent<Animation>();
    for (auto& clip : clips) animation->AddClip(clip);
    return animation;
  }
  float X() const { return object->transform()->localPosition().x; }

  TestApp app;
  GameObject* object = nullptr;
  EventLog* events = nullptr;
};

// Asking for an unknown clip is allowed and yields a state of length 0 and speed 1, so callers can
// read a length without checking for the clip first.
TEST_F(AnimationTest, StatesReportTheirClipsLengthAndAMissingClipHasLengthZero) {
  auto walk = std::make_shared<AnimationClip>("mov", 0.45f, WrapMode::LOOP);
  Animation* animation = MakeAnimated({walk});

  EXPECT_FLOAT_EQ((*animation)["mov"].length, 0.45f);
  EXPECT_EQ((*animation)["mov"].wrapMode, WrapMode::LOOP);
  EXPECT_EQ((*animation)["death"].length, 0);
  (*animation)["death"].speed = 3;  // writes to a missing clip are dropped
  EXPECT_EQ((*animation)["death"].speed, 1);
  EXPECT_EQ(animation->GetClip("death"), nullptr);
}

// A failed Play must leave the animation idle and name the clip, so that a missing one can be
// found in the log.
TEST_F(AnimationTest, PlayingAMissingClipAnswersFalseAndLogsItsName) {
  Animation* animation = MakeAnimated({Slide("mov")});

  EXPECT_FALSE(animation->Play("at_loop"));
  EXPECT_TRUE(app.log().Contains(LogLevel::ERROR, "NO ANIMATION: at_loop"));
  EXPECT_FALSE(animation->isPlaying());
}

TEST_F(AnimationTest, APlayingClipPosesItsTargetFrameByFrame) {
  Animation* animation = MakeAnimated({Slide("mov")});
  ASSERT_TRUE(animation->Play("mov"));

  // A frame is a sixtieth of a second, so thirty of them make half of the clip.
  app.StepFrames(30);

  EXPECT_NEAR((*animation)["mov"].time, 0.5f, 1e-4f);
  EXPECT_NEAR((*animation)["mov"].normalizedTime(), 0.5f, 1e-4f);
  EXPECT_NEAR(X(), 1.0f, 1e-3f);
}

TEST_F(AnimationTest, SpeedScalesPlaybackButNotLength) {
  Animation* animation = MakeAnimated({Slide("mov")});
  animation->Play("mov");
  (*animation)["mov"].speed = 2;

  // Fifteen frames are 0.25 s, which at double speed is 0.5 s of the clip, hence x = 1. The length
  // stays that of the clip and is not divided by the speed.
  app.StepFrames(15);

  EXPECT_NEAR(X(), 1.0f, 1e-3f);
  EXPECT_FLOAT_EQ((*animation)["mov"].length, 1.0f);
}

// Stopping must not put the object back to its starting pose.
TEST_F(AnimationTest, AClipThatPlaysOnceStopsAtItsEndAndHoldsTheLastPose) {
  Animation* animation = MakeAnimated({Slide("jump")});
  animation->Play("jump");

  app.StepSeconds(1.5f);

  EXPECT_FALSE(animation->isPlaying());
  EXPECT_FALSE(animation->IsPlaying("jump"));
  EXPECT_NEAR(X(), 2.0f, 1e-4f);
}

// One row of the table: the mode, and the position and state it has to lead to.
struct WrapCase {
  WrapMode mode;
  float expectedX;  // after 1.25 s of a 1 s slide from 0 to 2
  bool stillPlaying;
};

class AnimationWrapTest : public AnimationTest, public ::testing::WithParamInterface<WrapCase> {};

// Loop wraps 1.25 to 0.25, so x = 0.5. Ping-pong runs back to 0.75, so x = 1.5. The other two both
// hold x = 2 and differ in whether the clip still counts as playing.
TEST_P(AnimationWrapTest, TimePastTheEndFollowsTheWrapMode) {
  const WrapCase& wrap = GetParam();
  Animation* animation = MakeAnimated({Slide("clip", wrap.mode)});
  animation->Play("clip");

  // A single step across the end, so the wrap has to be worked out from the time and not caught by
  // a frame landing on the end.
  app.app().Step(1.25f);

  EXPECT_NEAR(X(), wrap.expectedX, 1e-3f);
  EXPECT_EQ(animation->isPlaying(), wrap.stillPlaying);
}

INSTANTIATE_TEST_SUITE_P(Modes, AnimationWrapTest,
                         ::testing::Values(WrapCase{WrapMode::ONCE, 2.0f, false},
                                           WrapCase{WrapMode::LOOP, 0.5f, true},
                                           WrapCase{WrapMode::PING_PONG, 1.5f, true},
                                           WrapCase{WrapMode::CLAMP_FOREVER, 2.0f, true}));

// The two samples, at 0.45 and 0.55 s, lie either side of the key at 0.5. Blending between the
// keys would already show about 2.8 at the first.
TEST_F(AnimationTest, ConstantCurvesHoldEachKeyUntilTheNext) {
  auto clip = std::make_shared<AnimationClip>("blink", 1.0f);
  clip->AddCurve("", CurveProperty::LOCAL_SCALE, Interpolation::CONSTANT)
      .Key(0, Vector3{1, 1, 1})
      .Key(0.5f, Vector3{3, 3, 3});
  Animation* animation = MakeAnimated({clip});
  animation->Play("blink");

  app.StepSeconds(0.45f);
  EXPECT_FLOAT_EQ(object->transform()->localScale().x, 1.0f);
  app.StepSeconds(0.1f);
  EXPECT_FLOAT_EQ(object->transform()->localScale().x, 3.0f);
}

// One clip drives a grandchild, a child's material and another child's active state. The children
// are made after the clip is added, so the paths must not be settled before Play.
TEST_F(AnimationTest, CurvesReachChildrenByPathAndSwitchThemAndTheirMaterials) {
  auto clip = std::make_shared<AnimationClip>("hurt", 1.0f);
  clip->AddCurve("Body/Head", CurveProperty::LOCAL_EULER_ANGLES).Key(0, Vector3{}).Key(1, Vector3{0, 0, 90});
  clip->AddCurve("Body", CurveProperty::MATERIAL_COLOR).Key(0, Color::white()).Key(1, Color{1, 0, 0, 1});
  clip->AddCurve("Body", CurveProperty::TEXTURE_OFFSET).Key(0, Vector2{}).Key(1, Vector2{0.25f, 0});
  // Spark is created active, so the key at 0 has to switch it off before the one at 0.4 switches
  // it on.
  clip->AddCurve("Spark", CurveProperty::ACTIVE, Interpolation::CONSTANT).Key(0, false).Key(0.4f, true);
  Animation* animation = MakeAnimated({clip});
  GameObject* body = GameObject::Create("Body", object->transform());
  GameObject* head = GameObject::Create("Head", body->transform());
  GameObject* spark = GameObject::Create("Spark", object->transform());
  auto* renderer = body->AddComponent<Renderer>();
  renderer->sharedMaterial = std::make_shared<Material>();
  // Kept to show that the colour goes to the renderer's own copy: other objects using the shared
  // material would otherwise change with it.
  const std::shared_ptr<Material> shared = renderer->sharedMaterial;
  animation->Play("hurt");

  app.StepSeconds(0.25f);
  EXPECT_FALSE(spark->activeSelf());
  // Now at 0.5 s, halfway: 45 of 90 degrees, green down from 1 to 0.5, and an offset of 0.125 out
  // of 0.25.
  app.StepSeconds(0.25f);

  EXPECT_NEAR(head->transform()->localEulerAngles().z, 45.0f, 0.1f);
  EXPECT_NEAR(renderer->material()->color.g, 0.5f, 1e-3f);
  EXPECT_NEAR(renderer->material()->mainTextureOffset.x, 0.125f, 1e-3f);
  EXPECT_EQ(shared->color, Color::white());  // the shared material is left alone
  EXPECT_TRUE(spark->activeSelf());
}

// Idle slides to 0 and so adds nothing to x, which leaves the share of run directly readable from
// the position.
TEST_F(AnimationTest, CrossFadeMovesTheWeightsOverTheFadeAndThenStopsTheOldClip) {
  Animation* animation = MakeAnimated({Slide("idle", WrapMode::LOOP, 0), Slide("run", WrapMode::LOOP, 4)});
  animation->Play("idle");
  app.StepFrames(1);

  ASSERT_TRUE(animation->CrossFade("run", 0.5f));
  app.StepSeconds(0.25f);
  EXPECT_NEAR((*animation)["idle"].weight, 0.5f, 1e-3f);
  EXPECT_NEAR((*animation)["run"].weight, 0.5f, 1e-3f);
  // Half of idle's 0 and half of run's 4 × 0.25 s.
  EXPECT_NEAR(X(), 0.5f, 1e-2f);

  // Brings the total to 0.55 s, just past the fade of 0.5.
  app.StepSeconds(0.3f);
  EXPECT_FALSE(animation->IsPlaying("idle"));
  EXPECT_TRUE(animation->IsPlaying("run"));
  EXPECT_NEAR((*animation)["run"].weight, 1.0f, 1e-4f);
}

// Code may call Play on every step without restarting the clip. Stop is what takes the time back
// to 0.
TEST_F(AnimationTest, PlayKeepsTheTimeOfAClipAlreadyPlayingAndStopRewinds) {
  Animation* animation = MakeAnimated({Slide("mov", WrapMode::LOOP)});
  animation->Play("mov");
  app.StepFrames(30);

  animation->Play("mov");
  EXPECT_NEAR((*animation)["mov"].time, 0.5f, 1e-4f);
  animation->Stop();
  EXPECT_EQ((*animation)["mov"].time, 0);
  EXPECT_FALSE(animation->isPlaying());
}

// The events are added out of order on purpose, so they have to be fired by time and not by the
// order of adding.
TEST_F(AnimationTest, EventsFireOnceEachInTimeOrder) {
  auto clip = Slide("at");
  clip->AddEvent(0.6f, "Land");
  clip->AddEvent(0.2f, "Hit");
  clip->AddEvent(0.4f, "Step");
  Animation* animation = MakeAnimated({clip});
  animation->Play("at");

  app.StepSeconds(0.3f);
  EXPECT_EQ(events->calls, (std::vector<std::string>{"Hit"}));
  // Runs far past the end of the clip to show that a finished clip does not fire its events again.
  app.StepSeconds(2);
  EXPECT_EQ(events->calls, (std::vector<std::string>{"Hit", "Step", "Land"}));
}

// With a long step several events fall due at once. They must neither be dropped nor merged, even
// when the same one is passed on several rounds of a loop.
TEST_F(AnimationTest, OneLargeStepFiresEveryEventItJumpsOverInOrder) {
  auto loop = Slide("at_loop", WrapMode::LOOP);
  loop->AddEvent(0.5f, "Hit");
  auto once = Slide("death");
  once->AddEvent(0.9f, "Land");
  once->AddEvent(0.1f, "Step");
  Animation* animation = MakeAnimated({loop, once});
  animation->Play("at_loop");

  app.app().Step(2.6f);  // passes the loop's event at 0.5, 1.5 and 2.5
  EXPECT_EQ(events->calls, (std::vector<std::string>{"Hit", "Hit", "Hit"}));

  // Drops the loop's calls. Starting the second clip replaces the loop, or more Hits would turn up
  // during the next step.
  events->calls.clear();
  animation->Play("death");
  app.app().Step(5);
  EXPECT_EQ(events->calls, (std::vector<std::string>{"Step", "Land"}));
}

// Both borders of the clip count: time 0 belongs to the first step, and the end is still reported
// although the clip stops there.
TEST_F(AnimationTest, EventsAtTheStartAndTheEndOfAClipFire) {
  auto clip = Slide("at");
  clip->AddEvent(0, "Hit");
  clip->AddEvent(1, "Land");
  Animation* animation = MakeAnimated({clip});
  animation->Play("at");

  app.StepFrames(1);
  EXPECT_EQ(events->calls, (std::vector<std::string>{"Hit"}));
  app.StepSeconds(1);
  EXPECT_EQ(events->calls, (std::vector<std::string>{"Hit", "Land"}));
}

// The value given with the event arrives as the int parameter of the bound method, here 1.
TEST_F(AnimationTest, AnEventCarriesItsArgumentToTheMethod) {
  auto clip = Slide("jump_start");
  clip->AddEvent(0.5f, "Sound", 1);
  Animation* animation = MakeAnimated({clip});
  animation->Play("jump_start");

  app.StepSeconds(1);

  EXPECT_EQ(events->calls, (std::vector<std::string>{"Sound 1"}));
}

// The warning names the object as well as the event, and Walker is the name the fixture gives it.
TEST_F(AnimationTest, AnEventWithoutAReceiverIsLogged) {
  auto clip = Slide("at");
  clip->AddEvent(0.1f, "Roar");
  Animation* animation = MakeAnimated({clip});
  animation->Play("at");

  app.StepSeconds(0.5f);

  EXPECT_TRUE(app.log().Contains(LogLevel::WARNING, "Animation event Roar has no receiver on Walker"));
}

// The jump to 0.5 passes over the event at 0.2, which must not fire late, while the one at 0.7 is
// still ahead.
TEST_F(AnimationTest, SettingTheTimeSkipsTheEventsBeforeIt) {
  auto clip = Slide("at");
  clip->AddEvent(0.2f, "Hit");
  clip->AddEvent(0.7f, "Land");
  Animation* animation = MakeAnimated({clip});
  animation->Play("at");
  (*animation)["at"].time = 0.5f;

  app.StepSeconds(1);

  EXPECT_EQ(events->calls, (std::vector<std::string>{"Land"}));
}

// Two animations differing just in useUnscaledTime run side by side under a stopped clock.
TEST_F(AnimationTest, AnimationsStandStillAtTimeScaleZeroUnlessTheyUseUnscaledTime) {
  Animation* scaled = MakeAnimated({Slide("mov")});
  // The next MakeAnimated replaces object, and X() then reads the second one, so the first is
  // remembered here.
  GameObject* scaledObject = object;
  Animation* unscaled = MakeAnimated({Slide("mov")});
  unscaled->useUnscaledTime = true;
  scaled->Play("mov");
  unscaled->Play("mov");
  Time::timeScale = 0;

  app.StepFrames(30);

  EXPECT_EQ(scaledObject->transform()->localPosition().x, 0);
  EXPECT_NEAR(X(), 1.0f, 1e-3f);
}

// A template has to stay still while it is inactive and its copy has to start by itself, with no
// call to Play.
TEST_F(AnimationTest, TheDefaultClipPlaysWhenTheObjectWakes) {
  auto prototype = GameObject::Create("Template");
  prototype->SetActive(false);
  auto* animation = prototype->AddComponent<Animation>();
  animation->AddClip(Slide("idle", WrapMode::LOOP));
  animation->clip = "idle";
  EXPECT_FALSE(animation->isPlaying());

  GameObject* copy = Instantiate(prototype);
  // The copy is inactive like its template, so this is the moment it wakes and the default clip
  // begins.
  copy->SetActive(true);
  app.StepFrames(30);

  EXPECT_TRUE(copy->GetComponent<Animation>()->IsPlaying("idle"));
  EXPECT_NEAR(copy->transform()->localPosition().x, 1.0f, 1e-3f);
  // The curves of the copy must move the copy alone, or every later copy would start from a
  // shifted template.
  EXPECT_EQ(prototype->transform()->localPosition().x, 0);
}

}  // namespace
}  // namespace engine
