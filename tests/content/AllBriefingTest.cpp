/*
 * Checks the grid of briefings, four locations of thirty levels, against expected texts, figures
 * and layout rules. A cell is reached either by location and level or by one running number,
 * location times thirty plus level, so 74 is location 2, level 14. Some cells are compared word
 * for word, while loops over the grid hold the others to shared rules on line breaks, language
 * columns and icons. The last tests cover what surrounds the cells: numbers outside the grid, icon
 * paths and the names of the desk objects.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <cstddef>
#include <map>
#include <set>
#include <string>
#include <string_view>
#include <vector>

#include "content/AllBriefing.h"
#include "data/CONST.h"
#include "support/LogCapture.h"

namespace rootmire {
namespace {

// The checked at(0) throws when a cell has no lecture, which fails the test there instead of
// reading past an empty list. Levels 1 and up of location 3 hold none, so they cannot be fetched
// this way.
const Lecture& LectureOf(int location, int level) {
  return AllBriefing::Get(location, level).lectures.at(0);
}

// Cuts the text at each line break and keeps empty pieces, so "\nab \ncd" gives "", "ab " and
// "cd". The views point into the caller's text, which must outlive them.
std::vector<std::string_view> Lines(std::string_view text) {
  std::vector<std::string_view> lines;
  for (std::size_t end; (end = text.find('\n')) != std::string_view::npos; text.remove_prefix(end + 1))
    lines.push_back(text.substr(0, end));
  // The rest after the last break is a line too; a text without a break comes back whole as one
  // piece.
  lines.push_back(text);
  return lines;
}

struct CellCase {
  int number;
  DESK_OBJECT desk;
  LECTURER lecturer;
  LISTENER_1 listener_1;
  LISTENER_2 listener_2;
  std::string_view englishCaption;
};

TEST(AllBriefingTest, CellsCarryTheirDeskObjectFiguresAndCaption) {
  const CellCase cases[] = {
      {0, DESK_OBJECT::BONUS_SEEDS_HEALTH, LECTURER::SUNLOWER, LISTENER_1::NO, LISTENER_2::NO, "Defense"},
      {7, DESK_OBJECT::MECHANICS_AIRSTRIKE, LECTURER::CARROT, LISTENER_1::NO, LISTENER_2::TOMATO,
       "Air \nThreat"},
      {31, DESK_OBJECT::BONUS_SEEDS_HEALTH, LECTURER::PEAS, LISTENER_1::NO, LISTENER_2::NO, "Defense"},
      {71, DESK_OBJECT::MECHANICS_KID_HUNGRY, LECTURER::FROG, LISTENER_1::CORN, LISTENER_2::TOMATO,
       "Kid \nHungry"},
      {74, DESK_OBJECT::BOSS_SLURVANE, LECTURER::PEPPER, LISTENER_1::CORN, LISTENER_2::PEPPER, "Slurvane"},
      {89, DESK_OBJECT::BOSS_GRENADORN, LECTURER::PEPPER, LISTENER_1::CORN, LISTENER_2::PEPPER, "Grenadorn"},
      {90, DESK_OBJECT::BOSS_KING, LECTURER::PEAS, LISTENER_1::CORN, LISTENER_2::PEPPER, ""},
  };
  for (const CellCase& c : cases) {
    const Briefing& briefing = AllBriefing::Get(c.number);
    // Stops the test before lectures[0] is read, since that operator has no bounds check of its
    // own.
    ASSERT_EQ(briefing.lectures.size(), 1u) << c.number;
    EXPECT_EQ(briefing.lectures[0].deskObject, c.desk) << c.number;
    EXPECT_EQ(briefing.lecturer, c.lecturer) << c.number;
    EXPECT_EQ(briefing.listener_1, c.listener_1) << c.number;
    EXPECT_EQ(briefing.listener_2, c.listener_2) << c.number;
    EXPECT_EQ(briefing.lectures[0].localizedCaption()[LANGUAGE::ENGLISH], c.englishCaption) << c.number;
  }
  // Addresses are compared, so both ways in must reach the same object and not two equal copies.
  // Number 31 is 1 * 30 + 1, hence row 1, column 1.
  EXPECT_EQ(&AllBriefing::Get(31), &AllBriefing::list()[1][1]);
}

TEST(AllBriefingTest, TheGivenTextsStandAsTheyAre) {
  struct TextCase {
    int location, level;
    std::string_view english, chinese2;
  };
  // Cells 0/0 and 2/8 share their English text but break the Chinese at different places, so
  // merging cells by their English would lose a difference that is checked here.
  const TextCase cases[] = {
      {0, 0, "\nThe zombies are just \ninsatiable. Don't let them \nnear the seeds!",
       "\n僵尸就是贪得无厌。别让他们靠近种子！"},
      {2, 8, "\nThe zombies are just \ninsatiable. Don't let them \nnear the seeds!",
       "\n僵尸就是贪得无厌。\n别让他们靠近种子！"},
      {1, 2, "\nCarrot squad ventured a daring \nescape! Don't let them die! \nAccepted losses - 2 soldiers.",
       "\n胡萝卜小分队冒险逃脱了！ \n别让他们牺牲！ \n可接受伤员-2个士兵"},
      {2, 21,
       "\nWe need to provide cover \nfire for the carrots' escape! \nThe mission is successful if \nyou lose "
       "no "
       "more than 1 soldiers.",
       "\n我们需要提供掩护火力协助胡萝卜逃跑！\n不要损失超过 1 \n个士兵，任务就成功了。"},
      {1, 9, "\nGet ready for a tough battle: \nDracula's here! Only carrots \ncan defeat him.",
       "\n做好艰苦战斗的准备，德古拉来了！ \n只有胡萝卜可以打败他。"},
      {2, 6,
       "\nThey decided to sneak up \nunnoticed. We don't give up our \nseeds so easily! Visibility \nreduced "
       "due "
       "to thick fog.",
       "\n他们决定悄悄地靠近，不\n引起注意。我们不会这么\n轻易就放弃我们的种子！\n浓雾降低了能见度。"},
  };
  for (const TextCase& c : cases) {
    const LocalizedText& text = LectureOf(c.location, c.level).localizedText();
    EXPECT_EQ(text[LANGUAGE::ENGLISH], c.english) << c.location << "/" << c.level;
    EXPECT_EQ(text[LANGUAGE::CHINESE_2], c.chinese2) << c.location << "/" << c.level;
  }
}

TEST(AllBriefingTest, EveryEnglishLectureIsBrokenByHandIntoShortLines) {
  std::map<std::string, int> cells;  // English text -> cells that carry it
  for (int location = 0; location < 3; ++location) {
    for (int level = 0; level < CONST::LEVEL_COUNT; ++level) {
      const LocalizedText& text = LectureOf(location, level).localizedText();
      const std::string& english = text[LANGUAGE::ENGLISH];
      // A text seen for the first time starts at zero, so after the loops the map holds the
      // distinct texts and how many of the 90 cells carry each.
      ++cells[english];
      const std::vector<std::string_view> lines = Lines(english);
      ASSERT_GE(lines.size(), 3u) << english;  // the leading break and two to five lines
      EXPECT_LE(lines.size(), 6u) << english;
      EXPECT_TRUE(lines[0].empty()) << english;
      for (std::size_t i = 1; i < lines.size(); ++i) {
        // The limit is in bytes and includes the space kept before a break, which leaves 32 for
        // the words of a broken line.
        EXPECT_LE(lines[i].size(), 33u) << lines[i];
        const bool last = i + 1 == lines.size();
        // The last line has no break after it and so needs no closing space; the space on the
        // others keeps words apart if the breaks are ever taken out.
        EXPECT_TRUE(last || lines[i].ends_with(' ')) << lines[i];
      }
      EXPECT_TRUE(text[LANGUAGE::CHINESE_2].starts_with('\n')) << location << "/" << level;
      for (LANGUAGE copy : {LANGUAGE::GERMAN, LANGUAGE::RUSSIAN, LANGUAGE::JAPANESE})
        EXPECT_EQ(text[copy], english);
    }
  }
  EXPECT_EQ(cells.size(), 52u);
  for (const auto& [text, count] : cells) EXPECT_LE(count, 4) << text;
}

TEST(AllBriefingTest, TheTraditionalChineseColumnIsEmptyButForEightLineBreaks) {
  std::set<int> breaks;
  for (int n = 0; n <= 90; ++n) {
    const LocalizedText& text = AllBriefing::Get(n).lectures.at(0).localizedText();
    // Two contents are allowed here, a lone break or nothing; collecting the numbers lets one
    // comparison name every cell that gained or lost its break.
    if (text[LANGUAGE::CHINESE] == "\n") {
      breaks.insert(n);
    } else {
      EXPECT_EQ(text[LANGUAGE::CHINESE], "") << n;
    }
    EXPECT_EQ(AllBriefing::Get(n).lectures[0].localizedCaption()[LANGUAGE::CHINESE], "") << n;
  }
  EXPECT_EQ(breaks, (std::set<int>{74, 76, 79, 82, 84, 85, 89, 90}));
}

// caption() and text() take no language, so what they return depends on the language of the run;
// here it matches the CHINESE_2 column, not CHINESE.
TEST(AllBriefingTest, TheRunsLanguageShowsTheSimplifiedChineseColumn) {
  const Lecture& lecture = LectureOf(0, 0);
  EXPECT_EQ(lecture.caption(), "防守");
  EXPECT_EQ(lecture.text(), "\n僵尸就是贪得无厌。别让他们靠近种子！");
  EXPECT_EQ(LectureOf(2, 14).caption(), "斯勒万");
}

TEST(AllBriefingTest, TheFourthLocationHasOnlyItsBossLevel) {
  const Briefing& king = AllBriefing::Get(3, 0);
  EXPECT_EQ(king.environmentID, 2);
  for (const std::string& column : king.lectures.at(0).localizedText().values) EXPECT_EQ(column, "\n");
  for (const std::string& column : king.lectures[0].localizedCaption().values) EXPECT_EQ(column, "");
  // These are numbers 91 to 119: inside the grid, yet without a lecture, so code that walks the
  // whole grid must expect empty lists.
  for (int level = 1; level < CONST::LEVEL_COUNT; ++level) {
    const Briefing& empty = AllBriefing::Get(3, level);
    EXPECT_TRUE(empty.lectures.empty()) << level;
    EXPECT_EQ(empty.lecturer, LECTURER::NO);
    EXPECT_EQ(empty.environmentID, 0);
  }
  EXPECT_EQ(AllBriefing::Get(1, 5).environmentID, 1);
}

TEST(AllBriefingTest, ACellOutsideTheGridIsABriefingWithoutLecture) {
  // 120 is 4 * 30, the first number past the last location. The capture is made anew for each
  // number, so a warning from an earlier one cannot satisfy the check.
  for (int number : {-31, 120, 1000}) {
    test::LogCapture log;
    const Briefing& none = AllBriefing::Get(number);
    EXPECT_TRUE(none.lectures.empty()) << number;
    EXPECT_EQ(none.lecturer, LECTURER::NO);
    EXPECT_TRUE(log.Contains(engine::LogLevel::WARNING, "no briefing")) << number;
  }
}

TEST(AllBriefingTest, IconNamesFollowTheDeskObjectsInLowerCase) {
  const auto& names = Briefing::TEXTURE_NAMES();
  EXPECT_EQ(names[0], "bonus_aerobomb");
  EXPECT_EQ(names[20], "enemy_quorlan");
  EXPECT_EQ(names[37], "mechanics_release_tomatos");
  EXPECT_EQ(names[50], "boss_king");
  EXPECT_EQ(names[51], "boss_grenadorn");
  EXPECT_EQ(Briefing::IconPath(48), "novelty_on_map/icons/boss_drakula");
  // The names run from 0 to 51, so -1 and 52 are the nearest indexes outside on either side.
  for (int outside : {-1, 52}) {
    test::LogCapture log;
    EXPECT_EQ(Briefing::IconPath(outside), "");
    EXPECT_TRUE(log.Contains(engine::LogLevel::WARNING, "no desk object"));
  }
  for (int n = 0; n <= 90; ++n) {
    const int desk = static_cast<int>(AllBriefing::Get(n).lectures.at(0).deskObject);
    EXPECT_FALSE(Briefing::IconPath(desk).empty()) << n;
  }
}

TEST(AllBriefingTest, DeskObjectNamesReadBack) {
  for (const auto& entry : DESK_OBJECT_NAMES) {
    EXPECT_EQ(EnumName(entry.value), entry.name);
    EXPECT_EQ(EnumParse<DESK_OBJECT>(entry.name), entry.value);
  }
  // The name of this value differs from its enumerator, and it is the name, in lower case, that
  // the icon list holds at 37.
  EXPECT_EQ(EnumName(DESK_OBJECT::CAGE_TOMATO), "MECHANICS_RELEASE_TOMATOS");
  EXPECT_FALSE(EnumParse<DESK_OBJECT>("UNKNOWN_THING"));
}

}  // namespace
}  // namespace rootmire
