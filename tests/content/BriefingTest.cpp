/*
 * Builds a lecture from one caption and one text and checks that these fill each language column,
 * so the run's own language can't matter.
 */
#include <gtest/gtest.h>

#include "content/Briefing.h"
#include "data/LANGUAGE.h"

namespace rootmire {
namespace {

TEST(BriefingTest, ALectureOfTwoTextsShowsEachInEveryLanguage) {
  const Lecture lecture(DESK_OBJECT::MECHANICS_FOG, "Haze", "\nThick fog. ");
  EXPECT_EQ(lecture.deskObject, DESK_OBJECT::MECHANICS_FOG);
  // Walking the columns by number also covers languages added later, provided LANGUAGE_COUNT grows
  // with them.
  for (int column = 0; column < LANGUAGE_COUNT; ++column) {
    const auto language = static_cast<LANGUAGE>(column);
    EXPECT_EQ(lecture.localizedCaption()[language], "Haze") << column;
    EXPECT_EQ(lecture.localizedText()[language], "\nThick fog. ") << column;
  }
  EXPECT_EQ(lecture.caption(), "Haze");
  EXPECT_EQ(lecture.text(), "\nThick fog. ");
}

}  // namespace
}  // namespace rootmire
