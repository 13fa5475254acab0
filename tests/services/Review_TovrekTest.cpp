/*
 * Checks when the player is asked to rate the game and how the question and its answer move the
 * stored step. MustShow looks for the level number in the list from the stored step on, and Leave
 * asks through the alert service, moving the step on before the answer arrives. Step 0 means the
 * player went to rate, and a step past the end of the list leaves nothing to ask. The app is set
 * up before preferences or fakes are touched.
 */
#include <gtest/gtest.h>

#include <optional>

#include "data/LocalizedTexts.h"
#include "engine/Prefs.h"
#include "engine/platform/NativeAlerts.h"
#include "services/QWAlerts.h"
#include "services/Review_Tovrek.h"
#include "services/Tovrek_Platform.h"
#include "support/FakePlatform.h"
#include "support/TestApp.h"

namespace rootmire {
namespace {

constexpr const char* LINK = "https://example.org/rootmire";

TEST(Review_TovrekTest, ThePromptIsDueAtTheNextListedLevelFromTheStoredStep) {
  struct Case {
    const char* name;
    std::optional<int> storedStep;
    int number;
    bool due;
    int stepAfter;
  };
  // Steps count list positions from 1, and a level number is one below its listed level. With the
  // list 4, 10, 20, 45 and so on to 120, number 19 stands for 20, so step 1 moves on to 3. Number
  // 9 stands for 10 at position 2, which step 4 has already passed.
  const Case cases[] = {
      {"a new installation at the first listed level", std::nullopt, 3, true, 1},
      {"a later listed level skips the earlier ones", 1, 19, true, 3},
      {"a level before the step's position", 4, 9, false, 4},
      {"the step's own position", 4, 44, true, 4},
      {"the last position", 9, 119, true, 9},
      {"a level that is not listed", 1, 5, false, 1},
      {"the player went to rate", 0, 3, false, 0},
      {"the list is used up", 10, 119, false, 10},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    const test::TestApp app;
    if (c.storedStep) engine::Prefs::SetInt(Review_Tovrek::_KEY_REVIEW, *c.storedStep);

    EXPECT_EQ(Review_Tovrek::MustShow(c.number, LINK, Tovrek_Platform::review_level_numbers()), c.due);
    EXPECT_EQ(engine::Prefs::GetInt(Review_Tovrek::_KEY_REVIEW, 1), c.stepAfter);
  }
}

// The battle asks first; the end-of-level screen must still find the same match afterwards.
TEST(Review_TovrekTest, AMatchStaysDueUntilTheStepMovesPastIt) {
  const test::TestApp app;
  EXPECT_TRUE(Review_Tovrek::MustShow(9, LINK, Tovrek_Platform::review_level_numbers()));
  EXPECT_TRUE(Review_Tovrek::MustShow(9, LINK, Tovrek_Platform::review_level_numbers()));
  EXPECT_EQ(engine::Prefs::GetInt(Review_Tovrek::_KEY_REVIEW), 2);
  // The step is 2 by now, so the match for number 3 at position 1 lies behind it.
  EXPECT_FALSE(Review_Tovrek::MustShow(3, LINK, Tovrek_Platform::review_level_numbers()));
}

TEST(Review_TovrekTest, AnEditionWithoutAReviewLinkNeverPromptsNorMovesTheStep) {
  const test::TestApp app;
  EXPECT_FALSE(Review_Tovrek::MustShow(3, "", Tovrek_Platform::review_level_numbers()));
  // The key itself is checked, because a read with default 1 could not tell an untouched step from
  // a stored 1.
  EXPECT_FALSE(engine::Prefs::HasKey(Review_Tovrek::_KEY_REVIEW));
}

// The question on a recording alert service, with the store page opened by the fake opener.
class Review_TovrekLeaveTest : public ::testing::Test {
 protected:
  void Leave(int number) { Review_Tovrek::Leave(number, LINK, Tovrek_Platform::review_level_numbers()); }
  static int Step() { return engine::Prefs::GetInt(Review_Tovrek::_KEY_REVIEW, 1); }
  const std::vector<std::string>& opened() { return test.platform().urlOpener->opened; }

  test::TestApp test;
  // Declared after test, so the fake is installed once the app exists.
  test::FakeAlerts& alerts = test::FakeAlerts::Install();
};

TEST_F(Review_TovrekLeaveTest, AsksLaterOrRateWithTheStepAlreadyPastTheMatch) {
  Leave(3);

  ASSERT_EQ(alerts.shown.size(), 1u);
  const test::FakeAlerts::Alert& alert = alerts.shown[0];
  // The localized text is split at a line break into title and message, so joining them gives it
  // back.
  EXPECT_EQ(alert.title + "\n" + alert.message, LocalizedTexts::GetValue(TEXT_ID::RATE_US));
  EXPECT_EQ(alert.negative, LocalizedTexts::GetValue(TEXT_ID::LATER));
  EXPECT_EQ(alert.positive, LocalizedTexts::GetValue(TEXT_ID::RATE));
  EXPECT_EQ(Step(), 2);
  EXPECT_TRUE(test.log().Contains(engine::LogLevel::WARNING, "Review_Tovrek SHOW"));

  engine::platform::NativeAlerts::onButtonClicked(alert.negative);
  EXPECT_EQ(Step(), 2);
  EXPECT_TRUE(opened().empty());

  Leave(9);
  ASSERT_EQ(alerts.shown.size(), 2u);
  EXPECT_EQ(Step(), 3);
  engine::platform::NativeAlerts::onButtonClicked(alerts.shown[1].positive);
  EXPECT_EQ(opened(), std::vector<std::string>{LINK});
  EXPECT_EQ(Step(), 0);

  // Number 19 would match position 3, but step 0 ends the questions for good.
  Leave(19);
  EXPECT_EQ(alerts.shown.size(), 2u);
}

TEST_F(Review_TovrekLeaveTest, AskingTwiceForOneLevelAsksOnce) {
  Leave(3);
  // Cancelling is logged as button index 0 and leaves the step at 2, so number 3 no longer
  // matches.
  engine::platform::NativeAlerts::onCancelled();
  Leave(3);
  EXPECT_EQ(alerts.shown.size(), 1u);
  EXPECT_EQ(Step(), 2);
  EXPECT_TRUE(test.log().Contains("Review_Tovrek ClickedButtonAtIndex 0"));
}

// Kept as the game has it: the position is passed before the answer, so a refusal loses it.
TEST_F(Review_TovrekLeaveTest, ARefusedAlertLosesItsPosition) {
  // This alert stays unanswered, so QWAlerts refuses the next one, and the single recorded alert
  // is this one.
  ASSERT_EQ(QWAlerts::Show("other", "", {"No", "Yes"}, [](int) {}), QWAlerts::SHOW_ERROR::OK);
  Leave(3);
  EXPECT_EQ(alerts.shown.size(), 1u);
  EXPECT_EQ(Step(), 2);
  EXPECT_TRUE(test.log().Contains("Review_Tovrek alert PREVIOUS_PROCESSING"));
}

TEST_F(Review_TovrekLeaveTest, RateOpensTheStoreLinkAndNeverAsksAgain) {
  Review_Tovrek::ReviewCallback(Review_Tovrek::RATE_BUTTON, LINK);
  EXPECT_EQ(opened(), std::vector<std::string>{LINK});
  EXPECT_EQ(Step(), 0);
  Leave(3);
  EXPECT_TRUE(alerts.shown.empty());
}

}  // namespace
}  // namespace rootmire
