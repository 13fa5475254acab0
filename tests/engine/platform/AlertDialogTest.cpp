/*
 * Drives the in-game dialog as a player would, with taps, keys and typed text, and checks what it
 * reports back. The fixture turns the four static events of NativeAlerts into strings in one list,
 * and a button lying under the dialog writes to the same list. One comparison therefore shows
 * which answers came, in which order, and whether a tap got through to the interface. Injected
 * keys and text are picked up only as frames are stepped.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/Input.h"
#include "engine/Scene.h"
#include "engine/platform/AlertDialog.h"
#include "engine/uikit/Button.h"
#include "engine/uikit/RectTransform.h"
#include "support/TestApp.h"
#include "support/UiHarness.h"

namespace engine::platform {
namespace {

// The in-game dialog over a test interface, with its answers recorded.
class AlertDialogTest : public ::testing::Test {
 protected:
  AlertDialogTest() {
    NativeAlerts::onButtonClicked.Subscribe(
        [this](const std::string& label) { answers.push_back("clicked " + label); });
    NativeAlerts::onCancelled.Subscribe([this] { answers.push_back("cancelled"); });
    NativeAlerts::onPromptFinishedWithText.Subscribe(
        [this](const std::string& text) { answers.push_back("text " + text); });
    NativeAlerts::onPromptCancelled.Subscribe([this] { answers.push_back("prompt cancelled"); });
    // Covers the 1280 by 720 interface, so a tap beside the dialog's own buttons is recorded as
    // "under" if the dialog lets it through.
    under = ui.Button("under", {0, 0, 1280, 720});
    under->onClick.Subscribe([this] { answers.push_back("under"); });
  }

  // Nothing checks this cast: it holds only while the installed service is an AlertDialog.
  AlertDialogView* view() { return static_cast<AlertDialog&>(NativeAlerts::Get()).view(); }
  void Tap(ui::Button* button) { ui.Tap(button->gameObject()->GetComponent<ui::RectTransform>()); }

  rootmire::test::TestApp test;
  rootmire::test::UiHarness ui{test};
  ui::Button* under = nullptr;
  std::vector<std::string> answers;
};

TEST_F(AlertDialogTest, ShowsOverTheInterfaceAndAnswersThePressedLabel) {
  NativeAlerts::Get().ShowAlert("Title", "Message", "Yes", "No");
  test.StepFrames(1);
  EXPECT_TRUE(NativeAlerts::Get().isShowing());
  test.Tap({100, 100});  // on the dimmed interface
  EXPECT_TRUE(answers.empty());
  Tap(view()->negativeButton());
  EXPECT_EQ(answers, std::vector<std::string>{"clicked No"});
  EXPECT_FALSE(NativeAlerts::Get().isShowing());
  test.Tap({100, 100});
  EXPECT_EQ(answers.back(), "under");
}

TEST_F(AlertDialogTest, AnEmptyLabelHasNoButtonAndTheBackKeyCancels) {
  NativeAlerts::Get().ShowAlert("Title", "Message", "OK", "");
  // The unused button keeps its object and is merely inactive, so it can still be asked for.
  EXPECT_FALSE(view()->negativeButton()->gameObject()->activeSelf());
  EXPECT_TRUE(view()->positiveButton()->gameObject()->activeSelf());
  Input::InjectKey(KeyCode::ESCAPE, true);
  test.StepFrames(1);
  // The key is still down here. The dialog has already answered, but the hold lasts until the
  // release, so other code can tell that this press is taken.
  EXPECT_TRUE(NativeAlerts::HoldsBackKey());
  EXPECT_EQ(answers, std::vector<std::string>{"cancelled"});
  Input::InjectKey(KeyCode::ESCAPE, false);
  test.StepFrames(1);
  EXPECT_FALSE(NativeAlerts::HoldsBackKey());
}

TEST_F(AlertDialogTest, APromptTakesTypedTextAndDeletesWholeCharacters) {
  NativeAlerts::Get().ShowPrompt({.title = "Code", .hint = "hint", .okLabel = "OK", .cancelLabel = "Cancel"});
  Input::InjectText("ab");
  test.StepFrames(1);
  // This character is three bytes long in UTF-8; removing a single byte would leave a broken
  // string instead of "ab".
  Input::InjectText("码");
  test.StepFrames(1);
  test.PressKey(KeyCode::BACKSPACE);
  EXPECT_EQ(view()->enteredText(), "ab");
  Input::InjectText("c");
  test.PressKey(KeyCode::RETURN);
  EXPECT_EQ(answers, std::vector<std::string>{"text abc"});

  NativeAlerts::Get().ShowPrompt({.title = "Code", .okLabel = "OK", .cancelLabel = "Cancel"});
  Tap(view()->negativeButton());
  EXPECT_EQ(answers.back(), "prompt cancelled");
}

TEST_F(AlertDialogTest, ADialogShownOverAnotherCancelsIt) {
  NativeAlerts::Get().ShowAlert("First", "", "OK", "");
  NativeAlerts::Get().ShowPrompt({.title = "Second", .okLabel = "OK", .cancelLabel = "Cancel"});
  EXPECT_EQ(answers, std::vector<std::string>{"cancelled"});
  EXPECT_EQ(view()->mode(), AlertDialogView::MODE::PROMPT);
}

TEST_F(AlertDialogTest, TheDialogOutlivesASceneLoad) {
  // The scene sets up nothing, so whatever handles the tap after the load cannot come from it.
  SceneRegistry::Register("alert_test_scene", 90, [] {});
  NativeAlerts::Get().ShowAlert("Title", "Message", "Yes", "No");
  ASSERT_TRUE(test.LoadScene("alert_test_scene"));
  EXPECT_TRUE(NativeAlerts::Get().isShowing());
  // With the scene's event system gone, the dialog brings its own.
  test.StepFrames(2);
  Tap(view()->positiveButton());
  EXPECT_EQ(answers, std::vector<std::string>{"clicked Yes"});
}

}  // namespace
}  // namespace engine::platform
