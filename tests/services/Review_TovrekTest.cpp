#include <gtest/gtest.h>

#include <optional>

#include "engine/Prefs.h"
#include "services/Review_Tovrek.h"
#include "services/Tovrek_Platform.h"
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
  EXPECT_FALSE(Review_Tovrek::MustShow(3, LINK, Tovrek_Platform::review_level_numbers()));
}

TEST(Review_TovrekTest, AnEditionWithoutAReviewLinkNeverPromptsNorMovesTheStep) {
  const test::TestApp app;
  EXPECT_FALSE(Review_Tovrek::MustShow(3, "", Tovrek_Platform::review_level_numbers()));
  EXPECT_FALSE(engine::Prefs::HasKey(Review_Tovrek::_KEY_REVIEW));
}

}  // namespace
}  // namespace rootmire
