/*
 * Checks the two ways a click leaves a button: listeners subscribed to onClick, and calls that
 * AddCall stores as a target and a method name. The fixture's listener counts clicks, while its
 * Menu records which bound methods were called. Taps go through the test app's input, apart from
 * one test that calls the click handler directly. The tests also follow the button's state and
 * tint, and what a copy takes over.
 */
#include <gtest/gtest.h>

#include <string>

#include "UiFixture.h"
#include "engine/Behaviour.h"
#include "engine/GameObject.h"
#include "engine/uikit/Button.h"
#include "engine/uikit/Graphic.h"
#include "engine/uikit/PointerEventData.h"

namespace engine::ui::uitest {
namespace {

// A menu whose methods buttons call by name.
class Menu final : public Behaviour {
 public:
  // The names given here are the ones AddCall has to use. Binding in the constructor makes them
  // available as soon as the component exists.
  Menu() {
    Bind("Restart", &Menu::Restart);
    Bind("Open", &Menu::Open);
  }
  int restarts = 0;
  // Starts at -1, so that a menu never opened differs from one opened at page 0.
  int opened = -1;

 private:
  void Restart() { ++restarts; }
  void Open(int page) { opened = page; }
};

class ButtonTest : public UiTest {
 protected:
  ButtonTest() {
    button = ui.Button("button", {100, 100, 200, 80});
    button->onClick.Subscribe([this] { ++clicks; });
    menu = GameObject::Create("Menu")->AddComponent<Menu>();
    test.StepFrames(1);
  }

  void TapButton() { ui.Tap(button->gameObject()->GetComponent<RectTransform>()); }

  Button* button = nullptr;
  Menu* menu = nullptr;
  int clicks = 0;
};

TEST_F(ButtonTest, ATapClicksIt) {
  TapButton();
  EXPECT_EQ(clicks, 1);
}

TEST_F(ButtonTest, CallsBoundMethodsByNameWithTheirArgument) {
  button->AddCall(menu, "Restart");
  button->AddCall(menu, "Open", 3);
  TapButton();
  EXPECT_EQ(menu->restarts, 1);
  EXPECT_EQ(menu->opened, 3);
}

TEST_F(ButtonTest, ABindingToAMissingMethodOrTargetIsLoggedAndTheRestStillRun) {
  // The first call names no bound method and the second has no target; neither may stop the third
  // or the onClick listener.
  button->AddCall(menu, "Nothing");
  button->AddCall(nullptr, "Restart");
  button->AddCall(menu, "Restart");
  TapButton();
  EXPECT_EQ(menu->restarts, 1);
  EXPECT_EQ(clicks, 1);
  EXPECT_TRUE(test.log().Contains("has no target"));
}

TEST_F(ButtonTest, ANonInteractableButtonIgnoresTapsAndLooksDisabled) {
  button->AddCall(menu, "Restart");
  button->SetInteractable(false);
  TapButton();
  EXPECT_EQ(clicks, 0);
  EXPECT_EQ(menu->restarts, 0);
  EXPECT_EQ(button->currentSelectionState(), SELECTION_STATE::DISABLED);
  EXPECT_EQ(button->targetGraphic->tint(), button->colors.disabledColor);
}

TEST_F(ButtonTest, TintsWhilePressedAndReturnsToNormalAfter) {
  // Press and release are separate steps here, as a whole tap would leave no moment to look at the
  // pressed state.
  test.Press(rootmire::test::UiHarness::CenterOf(button->gameObject()->GetComponent<RectTransform>()));
  EXPECT_EQ(button->currentSelectionState(), SELECTION_STATE::PRESSED);
  EXPECT_EQ(button->targetGraphic->tint(), button->colors.pressedColor);
  test.Release();
  EXPECT_EQ(button->currentSelectionState(), SELECTION_STATE::NORMAL);
  EXPECT_EQ(button->targetGraphic->tint(), button->colors.normalColor);
}

TEST_F(ButtonTest, ADraggedAwayPressDoesNotClick) {
  const Vector2 centre =
      rootmire::test::UiHarness::CenterOf(button->gameObject()->GetComponent<RectTransform>());
  test.Press(centre);
  // The button spans x 100 to 300 and y 100 to 180, so the pointer is released well outside it.
  test.Drag({900, 600});
  test.Release();
  EXPECT_EQ(clicks, 0);
}

TEST_F(ButtonTest, OnlyTheLeftButtonClicks) {
  PointerEventData right;
  right.button = INPUT_BUTTON::RIGHT;
  // Goes past the event system, so it is the button's own handler that must turn the right button
  // down.
  button->OnPointerClick(right);
  EXPECT_EQ(clicks, 0);
}

using ButtonCopyTest = UiTest;

TEST_F(ButtonCopyTest, ACopyKeepsItsNamedCallsButNotTheOriginalsListeners) {
  auto* menu = GameObject::Create("Menu")->AddComponent<Menu>();
  Button* original = ui.Button("original", {0, 0, 100, 100});
  int originalClicks = 0;
  original->onClick.Subscribe([&originalClicks] { ++originalClicks; });
  original->AddCall(menu, "Restart");
  GameObject* copy = Instantiate(original->gameObject(), ui.root()->transform());
  // Moves the copy off the original; with both in one place, the tap would not show which of them
  // it reached.
  copy->GetComponent<RectTransform>()->SetAnchoredPosition({500, 0});
  test.StepFrames(1);
  ui.Tap(copy->GetComponent<RectTransform>());
  // The menu is not part of the copied object, so the copy's call still reaches this same menu.
  EXPECT_EQ(menu->restarts, 1);
  EXPECT_EQ(originalClicks, 0);
}

}  // namespace
}  // namespace engine::ui::uitest
