/*
 * Drives the game's input module with injected touches or mouse buttons over a small canvas, and
 * checks which finger or button may press a control and when a pointer is let go. The base fixture
 * disables the standard module, chooses touch or mouse, adds the game's module and steps until it
 * is active; the mouse tests reuse it with touch switched off. Tests that watch single events add
 * small handler components, which write into variables of the test itself.
 */
#include <gtest/gtest.h>

#include "engine/GameObject.h"
#include "engine/Input.h"
#include "engine/uikit/Button.h"
#include "engine/uikit/EventSystem.h"
#include "engine/uikit/Image.h"
#include "engine/uikit/StandaloneInputModule.h"
#include "framework/OnlyLeft.h"
#include "support/TestApp.h"
#include "support/UiHarness.h"
#include "ui/SingleTouchInputModule.h"

namespace rootmire::test {
namespace {

using engine::Input;
using engine::TouchPhase;
using engine::Vector2;

// The game's module, able to take a finger that the input never reported.
class HoldingModule : public SingleTouchInputModule {
 public:
  // Feeds a began touch straight into the pointer handling, past Input. The module then holds a
  // pressed finger while Input reports no touch, a state that injected touches alone would not
  // give.
  void Hold(int fingerId, Vector2 position) {
    bool pressed = false;
    bool released = false;
    engine::Touch touch;
    touch.fingerId = fingerId;
    touch.phase = TouchPhase::BEGAN;
    touch.position = position;
    engine::ui::PointerEventData* data = GetTouchPointer(touch, pressed, released);
    PressAndRelease(*data, pressed, released);
  }
};

// The game's module in place of the standard one, over a button on the test canvas.
class SingleTouchInputModuleTest : public ::testing::Test {
 protected:
  explicit SingleTouchInputModuleTest(bool touchDevice = true) {
    engine::GameObject* system = ui.eventSystem()->gameObject();
    system->GetComponent<engine::ui::StandaloneInputModule>()->SetEnabled(false);
    // Static and so shared between tests; each fixture writes it, or the value of an earlier test
    // would decide the mode.
    Input::touchSupported = touchDevice;
    module = system->AddComponent<HoldingModule>();
    engine::ui::Image* image = ui.Image("button", {100, 100, 200, 100});
    button = image->gameObject()->AddComponent<ButtonOnlyLeft>();
    button->onClick.Subscribe([this] { ++clicks; });
    test.StepFrames(2);  // the module becomes the active one
  }

  // The middle of the button's rectangle: 100 + 200 / 2 and 100 + 100 / 2.
  Vector2 OnButton() const { return {200, 150}; }
  Vector2 Elsewhere() const { return {900, 500}; }

  TestApp test;
  // Built from the app, so it has to stay declared after it.
  UiHarness ui{test};
  HoldingModule* module = nullptr;
  ButtonOnlyLeft* button = nullptr;
  int clicks = 0;
};

TEST_F(SingleTouchInputModuleTest, TheFirstFingerIsTheLeftButtonAndClicks) {
  // The finger id is 3 on purpose: being the first one down makes it the left button, not having
  // id 0.
  test.Tap(OnButton(), 3);
  EXPECT_EQ(clicks, 1);
}

TEST_F(SingleTouchInputModuleTest, AFurtherFingerCannotPressAControl) {
  // This finger rests on empty space but takes the left button, so the tap that follows comes from
  // a further finger and must not click.
  test.Press(Elsewhere(), 0);
  test.Tap(OnButton(), 1);
  EXPECT_EQ(clicks, 0);
  // Held over the button it does not highlight it either.
  test.Press(OnButton(), 2);
  EXPECT_EQ(button->currentSelectionState(), engine::ui::SELECTION_STATE::NORMAL);
  test.Release(2);
  test.Release(0);
  // With all fingers lifted, the next one counts as the first again, whatever its id.
  test.Tap(OnButton(), 5);
  EXPECT_EQ(clicks, 1);
}

TEST_F(SingleTouchInputModuleTest, FingersKeepTheirButtonUntilTheyLift) {
  std::vector<int> buttons;
  button->onClick.Subscribe([] {});
  struct Spy : engine::ui::IPointerDownHandler, engine::Behaviour {
    std::vector<int>* seen = nullptr;
    void OnPointerDown(engine::ui::PointerEventData& data) override {
      seen->push_back(static_cast<int>(data.button));
    }
  };
  auto* spy = ui.Image("spy", {400, 100, 600, 500})->gameObject()->AddComponent<Spy>();
  spy->seen = &buttons;
  test.Press({500, 200}, 0);
  test.Press({600, 200}, 1);
  test.Press({700, 200}, 2);
  // Frees the left button while two fingers are still down. The next finger must not inherit it,
  // or a second hand could begin clicking in the middle of a gesture; it gets 2 + 1 = 3.
  test.Release(0);
  test.Press({800, 200}, 3);  // one above the highest still down, not the left button
  EXPECT_EQ(buttons, (std::vector<int>{0, 1, 2, 3}));
  test.Release(1);
  test.Release(2);
  test.Release(3);
  // Numbering returns to the left button only after the last finger has lifted.
  test.Press({500, 200}, 4);
  EXPECT_EQ(buttons.back(), 0);
}

TEST_F(SingleTouchInputModuleTest, AFrameWithoutTouchesReleasesEveryPointer) {
  int ups = 0;
  struct Spy : engine::ui::IPointerUpHandler, engine::Behaviour {
    int* count = nullptr;
    void OnPointerUp(engine::ui::PointerEventData&) override { ++*count; }
  };
  button->gameObject()->AddComponent<Spy>()->count = &ups;
  // A finger the input never ended (a pause of the application swallowed it).
  module->Hold(7, OnButton());
  EXPECT_EQ(button->currentSelectionState(), engine::ui::SELECTION_STATE::PRESSED);
  // Input reports no touches in this frame, so the module itself has to release finger 7;
  // otherwise the button would stay pressed for good.
  test.StepFrames(1);
  EXPECT_EQ(ups, 1);
  EXPECT_EQ(button->currentSelectionState(), engine::ui::SELECTION_STATE::NORMAL);
  EXPECT_EQ(module->ToString(), "Input mode: touch");
}

TEST_F(SingleTouchInputModuleTest, AControlHiddenWhileHeldLetsGoWithoutAClick) {
  test.Press(OnButton(), 0);
  button->gameObject()->SetActive(false);
  // Gives the module a frame in which the held control is hidden. The button is shown again before
  // the finger lifts, so a press that was still remembered would now end in a click.
  test.StepFrames(1);
  button->gameObject()->SetActive(true);
  test.Release(0);
  EXPECT_EQ(clicks, 0);
  EXPECT_EQ(button->currentSelectionState(), engine::ui::SELECTION_STATE::NORMAL);
}

class MouseInputTest : public SingleTouchInputModuleTest {
 protected:
  MouseInputTest() : SingleTouchInputModuleTest(false) {}

  // Clicks twice with the given number of seconds between the two presses and returns the click
  // count of the last click. The pause must be longer than 0.01, the time the first click takes
  // before the second press is injected.
  int ClickCountAfter(float pause) {
    int count = 0;
    button->onClick.Subscribe([] {});
    struct Spy : engine::ui::IPointerClickHandler, engine::Behaviour {
      int* count = nullptr;
      void OnPointerClick(engine::ui::PointerEventData& data) override { *count = data.clickCount; }
    };
    // The spy sits above the button's image so that it takes the click itself.
    auto* spy = ui.Image("spy", {600, 100, 200, 100})->gameObject()->AddComponent<Spy>();
    spy->count = &count;
    Input::InjectMousePosition({700, 150});
    Input::InjectMouseButton(0, true);
    test.app().Step(0.01f);
    Input::InjectMouseButton(0, false);
    test.app().Step(0.01f);
    Input::InjectMouseButton(0, true);
    // The second press is handled in this step, 0.01 + (pause - 0.01) seconds after the first: for
    // a pause of 0.29 that is 0.01 + 0.28.
    test.app().Step(pause - 0.01f);
    Input::InjectMouseButton(0, false);
    test.StepFrames(1);
    return count;
  }
};

TEST_F(MouseInputTest, TheLeftMouseButtonIsTheFinger) {
  Input::InjectMousePosition(OnButton());
  Input::InjectMouseButton(0, true);
  test.StepFrames(1);
  // A search held to position 0 tests the prefix only, since more text may follow it in mouse
  // mode.
  EXPECT_EQ(module->ToString().rfind("Input mode: mouse", 0), 0u);
  Input::InjectMouseButton(0, false);
  test.StepFrames(1);
  EXPECT_EQ(clicks, 1);
  // The right button over the same control must not add a click.
  Input::InjectMouseButton(1, true);
  test.StepFrames(1);
  Input::InjectMouseButton(1, false);
  test.StepFrames(1);
  EXPECT_EQ(clicks, 1);
}

TEST_F(MouseInputTest, TheRightAndMiddleButtonsSeeWhatTheLeftOneSeesUnderTheirOwnNumbers) {
  using engine::ui::INPUT_BUTTON;
  using STATE = engine::ui::PointerInputModule::FRAME_PRESS_STATE;
  Input::InjectMousePosition(OnButton());
  Input::InjectMouseButton(1, true);
  test.StepFrames(1);
  // The left button is not pressed, yet its entry must carry the position and the object under the
  // mouse, because the other two are compared with it.
  const engine::ui::PointerEventData* left = module->mouseState.GetButtonState(INPUT_BUTTON::LEFT).buttonData;
  ASSERT_NE(left, nullptr);
  EXPECT_EQ(left->pointerId, engine::ui::PointerInputModule::MOUSE_LEFT_ID);
  EXPECT_EQ(left->position, OnButton());
  EXPECT_EQ(left->pointerCurrentRaycast.gameObject.get(), button->gameObject());
  struct Case {
    INPUT_BUTTON button;
    int pointerId;
    STATE state;
  };
  const Case cases[] = {
      {INPUT_BUTTON::RIGHT, engine::ui::PointerInputModule::MOUSE_RIGHT_ID, STATE::PRESSED},
      {INPUT_BUTTON::MIDDLE, engine::ui::PointerInputModule::MOUSE_MIDDLE_ID, STATE::NOT_CHANGED},
  };
  for (const Case& c : cases) {
    const auto& entry = module->mouseState.GetButtonState(c.button);
    ASSERT_NE(entry.buttonData, nullptr);
    EXPECT_EQ(entry.buttonData->pointerId, c.pointerId);
    EXPECT_EQ(entry.buttonData->button, c.button);
    EXPECT_EQ(entry.buttonState, c.state);
    EXPECT_EQ(entry.buttonData->position, left->position);
    EXPECT_EQ(entry.buttonData->delta, left->delta);
    EXPECT_EQ(entry.buttonData->pointerCurrentRaycast.gameObject.get(), button->gameObject());
  }
  Input::InjectMouseButton(1, false);
  test.StepFrames(1);
  EXPECT_EQ(clicks, 0);
}

TEST_F(MouseInputTest, TwoPressesWithinThreeTenthsOfASecondMakeADoubleClick) {
  // Together with the next test this brackets the limit: 0.29 seconds still joins the two clicks,
  // 0.31 starts the count at one again.
  EXPECT_EQ(ClickCountAfter(0.29f), 2);
}

TEST_F(MouseInputTest, APressAfterThreeTenthsOfASecondStartsAgain) {
  EXPECT_EQ(ClickCountAfter(0.31f), 1);
}

}  // namespace
}  // namespace rootmire::test
