/*
 * Checks how injected device events become the state that game code polls from Input. Injections
 * only wait until the next frame: a test injects, steps the app, and then reads touches, mouse,
 * keys, text or sensors as that one frame shows them. The Press, Drag, Tap and Release helpers of
 * TestApp leave their result readable without a further step. Events that arrive faster than
 * frames are spread out, so that a short press is still seen going down and coming up.
 */
#include <gtest/gtest.h>

#include <vector>

#include "engine/Input.h"
#include "support/TestApp.h"

namespace engine {
namespace {

using rootmire::test::TestApp;

// A new TestApp is built for each test, as GoogleTest makes a new fixture object every time.
class InputTest : public ::testing::Test {
 protected:
  TestApp app;
};

struct Expected {
  TouchPhase phase;
  Vector2 position;
  Vector2 delta;
};

// The table holds what each frame must show. Events are injected only before frames 0, 2 and 4, so
// frames 1 and 3 show the finger resting with no delta.
TEST_F(InputTest, AnInjectedTouchGoesThroughItsPhasesFrameByFrame) {
  const std::vector<Expected> frames = {
      {TouchPhase::BEGAN, {100, 200}, {0, 0}},    {TouchPhase::STATIONARY, {100, 200}, {0, 0}},
      {TouchPhase::MOVED, {150, 190}, {50, -10}}, {TouchPhase::STATIONARY, {150, 190}, {0, 0}},
      {TouchPhase::ENDED, {160, 190}, {10, 0}},
  };
  Input::InjectTouch(3, TouchPhase::BEGAN, {100, 200});
  for (std::size_t frame = 0; frame < frames.size(); ++frame) {
    if (frame == 2) Input::InjectTouch(3, TouchPhase::MOVED, {150, 190});
    if (frame == 4) Input::InjectTouch(3, TouchPhase::ENDED, {160, 190});
    app.StepFrames(1);

    ASSERT_EQ(Input::touchCount(), 1) << "frame " << frame;
    const Touch touch = Input::GetTouch(0);
    EXPECT_EQ(touch.fingerId, 3);
    EXPECT_EQ(touch.phase, frames[frame].phase) << "frame " << frame;
    EXPECT_EQ(touch.position, frames[frame].position) << "frame " << frame;
    EXPECT_EQ(touch.deltaPosition, frames[frame].delta) << "frame " << frame;
  }
  // An ended touch is reported for one frame and is gone in the next.
  app.StepFrames(1);
  EXPECT_EQ(Input::touchCount(), 0);
}

TEST_F(InputTest, ATapFasterThanAFrameIsSpreadOverTwoFrames) {
  Input::InjectTouch(0, TouchPhase::BEGAN, {10, 10});
  Input::InjectTouch(0, TouchPhase::MOVED, {12, 10});
  Input::InjectTouch(0, TouchPhase::ENDED, {12, 10});

  app.StepFrames(1);
  ASSERT_EQ(Input::touchCount(), 1);
  EXPECT_EQ(Input::GetTouch(0).phase, TouchPhase::BEGAN);
  // The move is folded into the first frame: the phase stays BEGAN, but the position is already
  // the moved one, x = 12 rather than 10. The end is held back for the next frame, so game code
  // that looks for BEGAN cannot miss the tap.
  EXPECT_EQ(Input::GetTouch(0).position, (Vector2{12, 10}));
  app.StepFrames(1);
  ASSERT_EQ(Input::touchCount(), 1);
  EXPECT_EQ(Input::GetTouch(0).phase, TouchPhase::ENDED);
  app.StepFrames(1);
  EXPECT_EQ(Input::touchCount(), 0);
}

// The index follows the order of going down, not the finger id: 7 stays at index 0 although 2 is
// smaller. Finger 7 is STATIONARY because only finger 2 was dragged in the last step.
TEST_F(InputTest, FingersKeepTheirIdsInTheOrderTheyWentDown) {
  app.Press({100, 100}, 7);
  app.Press({500, 300}, 2);
  app.Drag({520, 300}, 2);

  ASSERT_EQ(Input::touchCount(), 2);
  EXPECT_EQ(Input::GetTouch(0).fingerId, 7);
  EXPECT_EQ(Input::GetTouch(0).phase, TouchPhase::STATIONARY);
  EXPECT_EQ(Input::GetTouch(1).fingerId, 2);
  EXPECT_EQ(Input::GetTouch(1).phase, TouchPhase::MOVED);
}

TEST_F(InputTest, ATouchThatCancelsIsSeenOnceAsCanceled) {
  app.Press({100, 100});
  Input::InjectTouch(0, TouchPhase::CANCELED, {100, 100});
  app.StepFrames(1);

  ASSERT_EQ(Input::touchCount(), 1);
  EXPECT_EQ(Input::GetTouch(0).phase, TouchPhase::CANCELED);
  app.StepFrames(1);
  EXPECT_EQ(Input::touchCount(), 0);
}

// Without a BEGAN there is no touch to update, so these events must not create one.
TEST_F(InputTest, MovesAndEndsOfFingersThatAreNotDownAreIgnored) {
  Input::InjectTouch(4, TouchPhase::MOVED, {1, 1});
  Input::InjectTouch(4, TouchPhase::ENDED, {1, 1});
  app.StepFrames(1);

  EXPECT_EQ(Input::touchCount(), 0);
}

// Reading past the end gives a touch with finger id -1 and phase CANCELED, plus a warning, instead
// of failing.
TEST_F(InputTest, AMissingTouchIndexAnswersANeutralTouchAndWarns) {
  const Touch touch = Input::GetTouch(0);

  EXPECT_EQ(touch.fingerId, -1);
  EXPECT_EQ(touch.phase, TouchPhase::CANCELED);
  EXPECT_TRUE(app.log().Contains(LogLevel::WARNING, "Input: no touch at index 0"));
}

// The second tap is 5 across and 2 up from the first and continues the count. The third is 595
// away from the second, so the count starts again at 1.
TEST_F(InputTest, AQuickSecondTapNearTheFirstCountsTwo) {
  app.Tap({300, 300});
  EXPECT_EQ(Input::GetTouch(0).tapCount, 1);
  app.Tap({305, 302});
  EXPECT_EQ(Input::GetTouch(0).tapCount, 2);
  app.Tap({900, 302});
  EXPECT_EQ(Input::GetTouch(0).tapCount, 1);
}

TEST_F(InputTest, TheFirstFingerDrivesTheMouse) {
  app.Press({40, 60});
  EXPECT_TRUE(Input::GetMouseButtonDown(0));
  EXPECT_TRUE(Input::GetMouseButton(0));
  EXPECT_EQ(Input::mousePosition(), (Vector2{40, 60}));

  app.Press({400, 400}, 1);  // a second finger leaves the mouse alone
  // The down flag belongs to the frame of the first press alone. The second press took another
  // step, so the flag is already off, and finger 1 does not raise it anew.
  EXPECT_FALSE(Input::GetMouseButtonDown(0));
  EXPECT_EQ(Input::mousePosition(), (Vector2{40, 60}));

  app.Drag({80, 60});
  EXPECT_EQ(Input::mousePosition(), (Vector2{80, 60}));
  app.Release();
  EXPECT_TRUE(Input::GetMouseButtonUp(0));
  EXPECT_FALSE(Input::GetMouseButton(0));
}

// With the switch off, the mouse keeps its initial position (0, 0) in spite of the press.
TEST_F(InputTest, WithoutMouseEmulationTouchesLeaveTheMouseAlone) {
  Input::simulateMouseWithTouches = false;
  app.Press({40, 60});

  EXPECT_FALSE(Input::GetMouseButton(0));
  EXPECT_EQ(Input::mousePosition(), (Vector2{0, 0}));
}

// The other direction of the emulation: button 0 going down begins a touch with the reserved id
// MOUSE_FINGER_ID, moving the pointer moves it, and letting go ends it. The delta is taken between
// frames, 260 - 200 = 60. The button state itself stays readable beside the touch.
TEST_F(InputTest, TheMouseCanStandInForAFinger) {
  Input::simulateTouchesFromMouse = true;
  Input::InjectMousePosition({200, 100});
  Input::InjectMouseButton(0, true);
  app.StepFrames(1);
  ASSERT_EQ(Input::touchCount(), 1);
  EXPECT_EQ(Input::GetTouch(0).fingerId, Input::MOUSE_FINGER_ID);
  EXPECT_EQ(Input::GetTouch(0).phase, TouchPhase::BEGAN);

  Input::InjectMousePosition({260, 100});
  app.StepFrames(1);
  EXPECT_EQ(Input::GetTouch(0).phase, TouchPhase::MOVED);
  EXPECT_EQ(Input::GetTouch(0).deltaPosition, (Vector2{60, 0}));

  Input::InjectMouseButton(0, false);
  app.StepFrames(1);
  EXPECT_EQ(Input::GetTouch(0).phase, TouchPhase::ENDED);
  EXPECT_TRUE(Input::GetMouseButtonUp(0));
}

TEST_F(InputTest, TheBackKeyIsDownForOneFrameAndHeldUntilReleased) {
  Input::InjectKey(KeyCode::ESCAPE, true);
  app.StepFrames(1);
  EXPECT_TRUE(Input::GetKeyDown(KeyCode::ESCAPE));
  EXPECT_TRUE(Input::GetKey(KeyCode::ESCAPE));
  EXPECT_TRUE(Input::anyKeyDown());

  app.StepFrames(1);
  EXPECT_FALSE(Input::GetKeyDown(KeyCode::ESCAPE));
  EXPECT_TRUE(Input::GetKey(KeyCode::ESCAPE));

  Input::InjectKey(KeyCode::ESCAPE, false);
  app.StepFrames(1);
  EXPECT_TRUE(Input::GetKeyUp(KeyCode::ESCAPE));
  EXPECT_FALSE(Input::GetKey(KeyCode::ESCAPE));
}

// Down and up are injected within one frame, yet are shown in two, as with a fast tap. Otherwise
// code that polls GetKeyDown could miss the stroke.
TEST_F(InputTest, AKeyStrokeFasterThanAFrameIsSeenDownThenUp) {
  Input::InjectKey(KeyCode::ALPHA4, true);
  Input::InjectKey(KeyCode::ALPHA4, false);

  app.StepFrames(1);
  EXPECT_TRUE(Input::GetKeyDown(KeyCode::ALPHA4));
  EXPECT_FALSE(Input::GetKeyUp(KeyCode::ALPHA4));
  app.StepFrames(1);
  EXPECT_TRUE(Input::GetKeyUp(KeyCode::ALPHA4));
  EXPECT_FALSE(Input::GetKeyDown(KeyCode::ALPHA4));
}

TEST_F(InputTest, TypedTextIsSeenForOneFrame) {
  Input::InjectText("ab");
  Input::InjectText("码");
  // Text is not visible until the frame is stepped. The two pieces are then joined in the order
  // they were injected.
  EXPECT_EQ(Input::inputString(), "");
  app.StepFrames(1);
  EXPECT_EQ(Input::inputString(), "ab码");
  app.StepFrames(1);
  EXPECT_EQ(Input::inputString(), "");
}

TEST_F(InputTest, TheShakeKeyJoltsTheAccelerometerBrieflyAndThenItRestsAgain) {
  Input::InjectAcceleration({0, 0, -1});
  app.PressKey(Input::shakeKey);

  // A smoothed reading that rested at (0, 0, -1) is left far behind by the jolt.
  const Vector3 rest{0, 0, -1};
  // The squared length must reach 2, so the reading is at least about 1.41 away from rest.
  EXPECT_GE((Input::acceleration() - rest).SqrMagnitude(), 2.0f);
  app.StepSeconds(0.5f);
  // An exact comparison: after half a second the injected reading itself is back, not a value that
  // is still closing in on it.
  EXPECT_EQ(Input::acceleration(), rest);
}

TEST_F(InputTest, InjectedAccelerationAndOrientationAreKept) {
  Input::InjectAcceleration({0.1f, -0.9f, 0});
  Input::InjectDeviceOrientation(DeviceOrientation::LANDSCAPE_RIGHT);
  // Two steps rather than one show that sensor values last until replaced, unlike text and scroll.
  app.StepFrames(2);

  EXPECT_EQ(Input::acceleration(), (Vector3{0.1f, -0.9f, 0}));
  EXPECT_EQ(Input::deviceOrientation(), DeviceOrientation::LANDSCAPE_RIGHT);
}

TEST_F(InputTest, MouseButtonsAndScrollArePerFrame) {
  Input::InjectMouseButton(1, true);
  Input::InjectMouseScroll({0, 2});
  app.StepFrames(1);
  EXPECT_TRUE(Input::GetMouseButtonDown(1));
  EXPECT_EQ(Input::mouseScrollDelta(), (Vector2{0, 2}));

  app.StepFrames(1);
  EXPECT_TRUE(Input::GetMouseButton(1));
  EXPECT_FALSE(Input::GetMouseButtonDown(1));
  EXPECT_EQ(Input::mouseScrollDelta(), (Vector2{0, 0}));
  // A button that was never pressed reads as up.
  EXPECT_FALSE(Input::GetMouseButton(5));
}

}  // namespace
}  // namespace engine
