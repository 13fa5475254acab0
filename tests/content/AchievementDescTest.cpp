/*
 * Checks the catalogue of achievement texts: its size, the shape of its texts, the languages they
 * are written in and what a bad lookup gives. A row holds an icon index and one text per language
 * column; Get finds the row for an achievement and Lines cuts the text of one language into title,
 * task and completion lines. The tests read the shared catalogue without changing it, so they can
 * run in any order. Rows built by hand show how the constructors fill columns, and captured logs
 * show the warnings for values outside the catalogue.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <string>
#include <string_view>

#include "content/AchievementDesc.h"
#include "support/LogCapture.h"

namespace rootmire {
namespace {

TEST(AchievementDescTest, TheCatalogueHasOneRowPerAchievement) {
  EXPECT_EQ(AchievementDesc::list().size(), 32u);
  // Comparing addresses proves that Get hands out the catalogue's own row, not a copy, and that
  // the last of the 32 rows sits at index 31.
  EXPECT_EQ(&AchievementDesc::Get(ACHIEVEMENT::POLKAN), &AchievementDesc::list()[31]);
}

TEST(AchievementDescTest, EveryTextOfEveryLanguageHasExactlyFiveLines) {
  for (const AchievementDesc& row : AchievementDesc::list()) {
    for (const std::string& text : row.description) {
      // Line breaks separate lines, so five lines hold four breaks; a break at the end of a text
      // would count as a sixth line.
      EXPECT_EQ(std::count(text.begin(), text.end(), '\n'), AchievementDesc::LINE_COUNT - 1) << text;
    }
  }
}

// An empty task2 or done2 means that the second line is present but blank, so the lines after it
// keep their places.
struct RowCase {
  ACHIEVEMENT achievement;
  int icon;
  std::string_view title;
  std::string_view task1;
  std::string_view task2;
  std::string_view done1;
  std::string_view done2;
};

// The spaces in " shots" and "for 7 times with " are expected as they stand: splitting must not
// trim a line.
TEST(AchievementDescTest, EnglishRowsSplitIntoTitleTaskAndCompletionLines) {
  const RowCase cases[] = {
      {ACHIEVEMENT::TOMATO, 27, "Fighter", "Save private Tomato", "", "You saved private Tomato", ""},
      {ACHIEVEMENT::PEAS_AMMO, 13, "Shotgun master", "All peas hit the target after 7 successive", " shots",
       "You hit the targets for 7 times with ", "all peas"},
      {ACHIEVEMENT::FAST_QUORLAN, 18, "Moonwalk", "Kill rapid Quorlan 15 times", "",
       "You killed rapid Quorlan 15 times", ""},
      {ACHIEVEMENT::WICK, 0, "Fuse", "Kill 5 enemies by destroying a Pyrotechnist's", "missile",
       "You killed the enemy with", "Pyrotechnist's missile"},
  };
  for (const RowCase& c : cases) {
    const AchievementDesc& row = AchievementDesc::Get(c.achievement);
    const auto lines = row.Lines(LANGUAGE::ENGLISH);
    EXPECT_EQ(row.iconIndex, c.icon);
    EXPECT_EQ(lines[AchievementDesc::TITLE_LINE], c.title);
    EXPECT_EQ(lines[AchievementDesc::TASK_LINE], c.task1);
    EXPECT_EQ(lines[AchievementDesc::TASK_LINE + 1], c.task2);
    EXPECT_EQ(lines[AchievementDesc::DONE_LINE], c.done1);
    EXPECT_EQ(lines[AchievementDesc::DONE_LINE + 1], c.done2);
  }
}

TEST(AchievementDescTest, SimplifiedChineseIsWrittenAndTheOtherColumnsRepeatEnglish) {
  for (const AchievementDesc& row : AchievementDesc::list()) {
    const std::string& english = row.description[0];
    EXPECT_NE(row.description[9], english);
    EXPECT_FALSE(row.Lines(LANGUAGE::CHINESE_2)[AchievementDesc::TITLE_LINE].empty());
    // Columns 1 to 8 must equal column 0, so translating one of them means changing this check
    // too.
    for (int column = 1; column < 9; ++column) EXPECT_EQ(row.description[column], english);
  }
}

// With nine texts the last column copies the seventh, "zh"; with six, the last four columns copy
// the first, "en".
TEST(AchievementDescTest, TheShorterConstructorsFillTheColumnsTheyAreNotGiven) {
  using Columns = std::array<std::string, LANGUAGE_COUNT>;
  struct Case {
    const char* name;
    AchievementDesc row;
    Columns expected;
  };
  const Case cases[] = {
      {"ten texts",
       AchievementDesc(4, "en", "de", "fr", "es", "it", "ru", "zh", "ko", "ja", "zh2"),
       {"en", "de", "fr", "es", "it", "ru", "zh", "ko", "ja", "zh2"}},
      {"nine texts",
       AchievementDesc(4, "en", "de", "fr", "es", "it", "ru", "zh", "ko", "ja"),
       {"en", "de", "fr", "es", "it", "ru", "zh", "ko", "ja", "zh"}},
      {"six texts",
       AchievementDesc(4, "en", "de", "fr", "es", "it", "ru"),
       {"en", "de", "fr", "es", "it", "ru", "en", "en", "en", "en"}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    EXPECT_EQ(c.row.iconIndex, 4);
    EXPECT_EQ(c.row.description, c.expected);
  }
}

TEST(AchievementDescTest, AnUnknownAchievementGivesAWarningAndFiveEmptyLines) {
  for (ACHIEVEMENT outside : {ACHIEVEMENT::NO, ACHIEVEMENT::ALL, static_cast<ACHIEVEMENT>(99)}) {
    // A new capture for each value makes each lookup log its own warning.
    test::LogCapture log;
    const AchievementDesc& row = AchievementDesc::Get(outside);
    EXPECT_TRUE(log.Contains(engine::LogLevel::WARNING, "no achievement"));
    EXPECT_EQ(row.iconIndex, -1);
    for (std::string_view line : row.Lines(LANGUAGE::CHINESE_2)) EXPECT_TRUE(line.empty());
  }
}

TEST(AchievementDescTest, ANonColumnLanguageGivesAWarningAndEmptyLines) {
  test::LogCapture log;
  // The achievement is a valid one, so the empty lines come from the language alone.
  const auto lines = AchievementDesc::Get(ACHIEVEMENT::KING).Lines(LANGUAGE::UNKNOWN);
  EXPECT_TRUE(log.Contains(engine::LogLevel::WARNING, "no language column"));
  for (std::string_view line : lines) EXPECT_TRUE(line.empty());
}

}  // namespace
}  // namespace rootmire
