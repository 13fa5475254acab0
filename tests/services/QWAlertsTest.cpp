/*
 * Drives alerts against a fake platform that records what is shown, and plays the user's part by
 * calling the native answer hooks. An answer can arrive as a pressed label, a cancellation, a
 * button index or a JSON message, and ends up as an index in the caller's callback. One alert can
 * wait at a time, so most tests check when that single place is taken, when it is freed and which
 * calls are refused meanwhile.
 */
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "engine/platform/NativeAlerts.h"
#include "services/QWAlerts.h"
#include "support/FakePlatform.h"
#include "support/TestApp.h"

namespace rootmire {
namespace {

using engine::platform::NativeAlerts;
using SHOW_ERROR = QWAlerts::SHOW_ERROR;

class QWAlertsTest : public ::testing::Test {
 protected:
  // Appends the answered index to answers, so a test can tell both which index came and how often
  // the callback ran.
  SHOW_ERROR Show(const std::array<std::string, 2>& buttons) {
    return QWAlerts::Show("Title", "Text", buttons, [this](int index) { answers.push_back(index); });
  }

  test::TestApp test;
  // Members are built in this order, so the fake goes in after TestApp is up; the reference then
  // follows each alert shown later.
  std::vector<test::FakeAlerts::Alert>& shown = test::FakeAlerts::Install().shown;
  std::vector<int> answers;
};

TEST_F(QWAlertsTest, AnswersTheIndexOfThePressedLabel) {
  struct Case {
    std::string name;
    std::array<std::string, 2> buttons;
    bool cancel;
    std::string label;
    int index;
  };
  // Labels are matched back to positions: buttons[1] is the positive one, buttons[0] the negative.
  // Two equal "OK" labels give 0, and so does the unknown "Maybe"; with an empty negative label
  // "OK" still gives 1.
  const std::vector<Case> cases{
      {"positive", {"No", "Yes"}, false, "Yes", 1},
      {"negative", {"No", "Yes"}, false, "No", 0},
      {"equal labels", {"OK", "OK"}, false, "OK", 0},
      {"empty negative, OK", {"", "OK"}, false, "OK", 1},
      {"empty negative, cancelled", {"", "OK"}, true, "", 0},
      {"unknown label", {"No", "Yes"}, false, "Maybe", 0},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    answers.clear();
    ASSERT_EQ(Show(c.buttons), SHOW_ERROR::OK);
    EXPECT_EQ(shown.back().positive, c.buttons[1]);
    EXPECT_EQ(shown.back().negative, c.buttons[0]);
    if (c.cancel) {
      // A cancellation carries no label, so the case's label goes unused and the answer is 0.
      NativeAlerts::onCancelled();
    } else {
      NativeAlerts::onButtonClicked(c.label);
    }
    EXPECT_EQ(answers, std::vector<int>{c.index});
    // The answer must free the place, or the next case's Show would be refused.
    EXPECT_FALSE(QWAlerts::pending());
  }
}

TEST_F(QWAlertsTest, OneAlertWaitsAtATime) {
  // Refused for the missing callback before anything is kept, which is why the next Show succeeds.
  EXPECT_EQ(QWAlerts::Show("", "", {"", "OK"}, nullptr), SHOW_ERROR::NO_CALLBACK);
  EXPECT_EQ(Show({"No", "Yes"}), SHOW_ERROR::OK);
  EXPECT_EQ(Show({"No", "Yes"}), SHOW_ERROR::PREVIOUS_PROCESSING);
  EXPECT_EQ(shown.size(), 1u);
  NativeAlerts::onButtonClicked("Yes");
  EXPECT_EQ(Show({"No", "Yes"}), SHOW_ERROR::OK);
  // Just the first alert was answered; the refused one left no callback and the last one is still
  // waiting.
  EXPECT_EQ(answers, std::vector<int>{1});
}

TEST_F(QWAlertsTest, AnAnswerMayOpenTheNextAlert) {
  // The inner Show can succeed only if the place is freed before the callback runs.
  QWAlerts::Show("first", "", {"No", "Yes"}, [this](int) { Show({"A", "B"}); });
  NativeAlerts::onButtonClicked("Yes");
  ASSERT_EQ(shown.size(), 2u);
  NativeAlerts::onButtonClicked("B");
  EXPECT_EQ(answers, std::vector<int>{1});
}

TEST_F(QWAlertsTest, ARefusedPromptKeepsNothing) {
  const auto ignore = [](const std::string&) {};
  EXPECT_EQ(QWAlerts::ShowPrompt("", "", "OK", nullptr), SHOW_ERROR::NO_CALLBACK);
  // With nothing waiting the platform is the reason for refusal; further down, with an alert open,
  // the waiting alert is reported instead, so that check comes first.
  EXPECT_EQ(QWAlerts::ShowPrompt("", "", "OK", ignore), SHOW_ERROR::NOT_IPHONE);
  EXPECT_EQ(Show({"No", "Yes"}), SHOW_ERROR::OK);
  EXPECT_EQ(QWAlerts::ShowPrompt("", "", "OK", ignore), SHOW_ERROR::PREVIOUS_PROCESSING);
}

TEST_F(QWAlertsTest, AnswersAreTakenOnlyWhileAnAlertWaitsAndHandedOnAsTheyCame) {
  QWAlerts::ClickedButtonAtIndex(1, "");
  EXPECT_TRUE(test.log().Contains(engine::LogLevel::WARNING, "no alert waiting"));
  // An index past the buttons is no button's: it must not turn into the positive one.
  for (const int index : {7, -3, 1}) {
    // Each Show is accepted because the answer before it, even 7 or -3, ended the wait.
    Show({"No", "Yes"});
    QWAlerts::ClickedButtonAtIndex(index, "");
  }
  EXPECT_EQ(answers, (std::vector<int>{7, -3, 1}));
  // The dialog's late label finds nothing to answer.
  NativeAlerts::onButtonClicked("Yes");
  EXPECT_EQ(answers.size(), 3u);
}

TEST_F(QWAlertsTest, TheMessageFormCarriesTheIndexAsNumberOrText) {
  QWAlerts alerts;
  for (const char* json : {R"({"buttonIndex": 1, "input": ""})", R"({"buttonIndex": "1", "input": "x"})"}) {
    Show({"No", "Yes"});
    alerts.clickedButtonAtIndex(json);
  }
  EXPECT_EQ(answers, (std::vector<int>{1, 1}));
  // One alert stays open through the four messages: a missing input, an index that is a word, an
  // array and a cut-off object. None of them may use up the wait.
  Show({"No", "Yes"});
  for (const char* json : {R"({"buttonIndex": 1})", R"({"buttonIndex": "one", "input": ""})", "[1]", "{"}) {
    SCOPED_TRACE(json);
    alerts.clickedButtonAtIndex(json);
    EXPECT_TRUE(QWAlerts::pending());
  }
  EXPECT_EQ(test.log().Count(engine::LogLevel::ERROR, "unreadable answer"), 4);
}

}  // namespace
}  // namespace rootmire
