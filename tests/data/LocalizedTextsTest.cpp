/*
 * Checks the contents of the text table more than its code: which columns a row must fill, and
 * that English and Chinese agree in line breaks, numbers and fill-in marks. Small helpers sort
 * rows into groups and count marks or numbers, and loops over TEXT_ID_COUNT bring newly added rows
 * under the same rules. Further tests fix rows that are found by arithmetic on their ids, so
 * moving a row can break them. The last ones cover the lookup itself, including ids outside the
 * table.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <cctype>
#include <set>
#include <string>
#include <string_view>
#include <vector>

#include "data/CONST.h"
#include "data/LANGUAGE.h"
#include "data/Localization_Tovrek.h"
#include "data/LocalizedTexts.h"
#include "engine/Log.h"
#include "engine/Reset.h"
#include "engine/Text.h"
#include "support/LogCapture.h"

namespace rootmire {
namespace {

// Does no range check; the last test relies on that to build ids the table does not have.
TEXT_ID Id(int row) {
  return static_cast<TEXT_ID>(row);
}

// Returns a reference into the row, so Row has to hand out an object that outlives the call.
const std::string& English(TEXT_ID id) {
  return LocalizedTexts::Row(id)[LANGUAGE::ENGLISH];
}

const std::string& Chinese(TEXT_ID id) {
  return LocalizedTexts::Row(id)[LANGUAGE::CHINESE_2];
}

// These two rows have no English text and are exempt from the rules that compare with it.
bool IsChineseOnly(TEXT_ID id) {
  return id == TEXT_ID::ALL || id == TEXT_ID::HEART_FULL;
}

bool IsTestRow(TEXT_ID id) {
  return id == TEXT_ID::TEST_1 || id == TEXT_ID::TEST_2;
}

// Rows written in English and simplified Chinese, whose other columns repeat English.
bool IsWrittenRow(TEXT_ID id) {
  return !IsChineseOnly(id) && !IsTestRow(id);
}

// Counting bytes is enough for ASCII marks, since in UTF-8 such a byte is never part of a longer
// character.
std::size_t Count(std::string_view text, char mark) {
  return static_cast<std::size_t>(std::count(text.begin(), text.end(), mark));
}

// The numbers written in a text, in sorted order ("$0.99" gives "0.99"; "10 500" gives "10", "500").
std::multiset<std::string> Numbers(std::string_view text) {
  // A multiset ignores the order, which may differ between languages, but keeps repeats: a number
  // written twice must appear twice in the other language as well.
  std::multiset<std::string> numbers;
  std::string current;
  // Trailing points are dropped as the end of a sentence, so "10." gives "10".
  auto flush = [&] {
    while (!current.empty() && current.back() == '.') current.pop_back();
    if (!current.empty()) numbers.insert(current);
    current.clear();
  };
  for (const char c : text) {
    // The cast is needed because bytes of Chinese text can be negative as char, which std::isdigit
    // must not receive. A point counts only once a number has begun, so ".5" gives "5".
    if (std::isdigit(static_cast<unsigned char>(c)) || (c == '.' && !current.empty())) {
      current += c;
    } else {
      flush();
    }
  }
  // A number at the very end has no following character that would close it.
  flush();
  return numbers;
}

std::string WithoutSpaces(std::string text) {
  std::erase(text, ' ');
  return text;
}

class LocalizedTextsTest : public ::testing::Test {
 protected:
  void SetUp() override { engine::ResetRunState(); }
  void TearDown() override { engine::ResetRunState(); }
};

TEST_F(LocalizedTextsTest, EveryRowHasItsEnglishAndSimplifiedChineseText) {
  for (int row = 0; row < TEXT_ID_COUNT; ++row) {
    SCOPED_TRACE(row);
    EXPECT_FALSE(Chinese(Id(row)).empty());
    if (!IsChineseOnly(Id(row))) {
      EXPECT_FALSE(English(Id(row)).empty());
    }
  }
}

TEST_F(LocalizedTextsTest, WrittenRowsRepeatEnglishInTheOtherColumns) {
  for (int row = 0; row < TEXT_ID_COUNT; ++row) {
    // Placeholder rows are not skipped; they pass because their columns hold the same text.
    if (!IsWrittenRow(Id(row))) continue;
    SCOPED_TRACE(row);
    const LocalizedText& text = LocalizedTexts::Row(Id(row));
    // Starts after English in column 0 and stops before CHINESE_2, which the loop takes to be the
    // last column.
    for (int column = 1; column < static_cast<int>(LANGUAGE::CHINESE_2); ++column) {
      EXPECT_EQ(text[static_cast<LANGUAGE>(column)], text[LANGUAGE::ENGLISH]) << "column " << column;
    }
  }
}

TEST_F(LocalizedTextsTest, TestRowsNameTheirColumns) {
  const std::array<std::string, LANGUAGE_COUNT> names{"english", "german",  "french", "spanish",  "italian",
                                                      "russian", "chinese", "korean", "japanese", "chinese2"};
  // The last four columns fall back to English, as with the six-text constructor of LocalizedText.
  const std::array<std::string, LANGUAGE_COUNT> englishInAsia{"english", "german",  "french",  "spanish",
                                                              "italian", "russian", "english", "english",
                                                              "english", "english"};
  EXPECT_EQ(LocalizedTexts::Row(TEXT_ID::TEST_1).values, names);
  EXPECT_EQ(LocalizedTexts::Row(TEXT_ID::TEST_2).values, englishInAsia);
}

TEST_F(LocalizedTextsTest, ChineseOnlyNoticesLeaveTheOtherColumnsEmpty) {
  struct Case {
    TEXT_ID id;
    std::string chinese;
  };
  for (const Case& c :
       {Case{TEXT_ID::ALL, "一天只能购买一次，请明天再来！"}, Case{TEXT_ID::HEART_FULL, "体力已满"}}) {
    SCOPED_TRACE(static_cast<int>(c.id));
    const LocalizedText& text = LocalizedTexts::Row(c.id);
    for (int column = 0; column < LANGUAGE_COUNT; ++column) {
      const auto language = static_cast<LANGUAGE>(column);
      const bool chineseColumn = language == LANGUAGE::CHINESE || language == LANGUAGE::CHINESE_2;
      // The other columns must be really empty, not filled with the placeholder or with English.
      EXPECT_EQ(text[language], chineseColumn ? c.chinese : "") << "column " << column;
    }
  }
}

TEST_F(LocalizedTextsTest, PlaceholderRowsAreExactlyTheScreensThisEditionLacks) {
  const std::set<TEXT_ID> expected{
      TEXT_ID::FULLVERSION_LITE, TEXT_ID::BANNER_1,      TEXT_ID::BANNER_2,           TEXT_ID::BANNER_3,
      TEXT_ID::PROPOSAL_CAPTION, TEXT_ID::PROPOSAL_TEXT, TEXT_ID::SECRET_DESCRIPTION, TEXT_ID::SECRET_TEXT,
      TEXT_ID::SECRET_LOOT,      TEXT_ID::SECRET_WIN};
  std::set<TEXT_ID> found;
  for (int row = 0; row < TEXT_ID_COUNT; ++row) {
    const LocalizedText& text = LocalizedTexts::Row(Id(row));
    // One placeholder column is enough to select the row, and the check below then wants the
    // placeholder in the whole row, so a half-filled row fails.
    if (std::ranges::any_of(text.values,
                            [](const std::string& v) { return v == LocalizedText::PLACEHOLDER; })) {
      found.insert(Id(row));
      EXPECT_EQ(text.values, LocalizedText().values) << "row " << row;
    }
  }
  // Comparing whole sets works both ways: a new placeholder row fails, and so does a listed row
  // that has been given a text. The list above must change with the table.
  EXPECT_EQ(found, expected);
}

TEST_F(LocalizedTextsTest, HashMarksAppearOnlyWhereScreensFillInANameOrNumber) {
  const std::set<TEXT_ID> expected{TEXT_ID::HARD_POPUP_TEXT, TEXT_ID::SHOP_TIME_TEXT,
                                   TEXT_ID::AVAILABLE_FROM};
  std::set<TEXT_ID> found;
  for (int row = 0; row < TEXT_ID_COUNT; ++row) {
    // Looks through the columns of all languages, so a stray mark in a column other than English
    // or Chinese is found too.
    for (const std::string& value : LocalizedTexts::Row(Id(row)).values) {
      if (Count(value, '#') > 0) found.insert(Id(row));
    }
  }
  EXPECT_EQ(found, expected);
  for (const TEXT_ID id : expected) {
    EXPECT_EQ(Count(English(id), '#'), 1u) << static_cast<int>(id);
    EXPECT_EQ(Count(Chinese(id), '#'), 1u) << static_cast<int>(id);
  }
}

TEST_F(LocalizedTextsTest, ChineseKeepsTheLineBreaksOfEnglish) {
  for (int row = 0; row < TEXT_ID_COUNT; ++row) {
    if (!IsWrittenRow(Id(row))) continue;
    // Screens split some texts at line breaks and use the pieces by position, so a break missing
    // in one language would shift them.
    EXPECT_EQ(Count(Chinese(Id(row)), '\n'), Count(English(Id(row)), '\n')) << "row " << row;
  }
}

TEST_F(LocalizedTextsTest, SplitTextsHaveThePiecesTheirScreensJoin) {
  struct Case {
    TEXT_ID id;
    std::size_t pieces;
  };
  // The number of pieces is one more than the number of breaks: BUBBLES needs four breaks for its
  // five pieces.
  const std::vector<Case> cases{{TEXT_ID::WIN_LOSE_HEADER, 2}, {TEXT_ID::NOT_ENOUGH_TEXT, 4},
                                {TEXT_ID::RATE_US, 2},         {TEXT_ID::HARD_POPUP_TEXT, 3},
                                {TEXT_ID::SHOP_TIME_TEXT, 3},  {TEXT_ID::HOT_DEALS_UPGRADE_2, 2},
                                {TEXT_ID::BUBBLES, 5}};
  for (const Case& c : cases) {
    for (const LANGUAGE language : {LANGUAGE::ENGLISH, LANGUAGE::CHINESE_2}) {
      SCOPED_TRACE(std::to_string(static_cast<int>(c.id)) + " " + EnumName(language));
      const std::vector<std::string> pieces = engine::text::Split(LocalizedTexts::Row(c.id)[language], '\n');
      // An ASSERT, which leaves the test at once, because the checks of the single pieces make
      // sense only with the right count.
      ASSERT_EQ(pieces.size(), c.pieces);
      // Must loop by reference: the last piece is recognised by its address, which a copy would
      // not share.
      for (const std::string& piece : pieces) {
        // The mission title is the first piece followed by the number; nothing follows the break.
        if (c.id == TEXT_ID::WIN_LOSE_HEADER && &piece == &pieces.back()) {
          EXPECT_EQ(piece, "");
        } else {
          EXPECT_FALSE(piece.empty());
        }
      }
    }
  }
}

TEST_F(LocalizedTextsTest, NumbersAgreeBetweenEnglishAndChinese) {
  for (int row = 0; row < TEXT_ID_COUNT; ++row) {
    if (!IsWrittenRow(Id(row))) continue;
    // Digit groups count separately: "10 500" gives two numbers and "10500" one, so both languages
    // have to group alike.
    EXPECT_EQ(Numbers(Chinese(Id(row))), Numbers(English(Id(row)))) << "row " << row;
  }
}

TEST_F(LocalizedTextsTest, OfferRowsNameEachPowerupWithItsPackCount) {
  // The offer popup reads row 123 - power-up, so two of the rows hold each other's names.
  struct Case {
    int powerup;
    std::string englishName;
    std::string chineseName;
  };
  const std::vector<Case> cases{
      {0, "Airstrike", "空袭"}, {1, "Untouchable", "无敌护盾"}, {2, "First-Aid", "急救包"}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.powerup);
    // Counts down from the airstrike row, so power-up 2 reads the row two before it. Using the
    // rows' own names here would miss the crossing.
    const TEXT_ID id = Id(static_cast<int>(TEXT_ID::HOT_DEALS_AIRSTRIKE) - c.powerup);
    const std::string count =
        std::to_string(CONST::DISCOUNT_PACK_POWERUP_COUNT[static_cast<std::size_t>(c.powerup)]);
    EXPECT_TRUE(engine::text::StartsWith(English(id), c.englishName)) << English(id);
    EXPECT_TRUE(engine::text::StartsWith(Chinese(id), c.chineseName)) << Chinese(id);
    // Comparing the whole set also means that the pack count is the only number in the text.
    EXPECT_EQ(Numbers(English(id)), std::multiset<std::string>{count});
    EXPECT_EQ(Numbers(Chinese(id)), std::multiset<std::string>{count});
  }
}

TEST_F(LocalizedTextsTest, OfferRowsNameTheCoinPackThatFollowsTheSmallest) {
  // Row 124 + pack d shows coin pack d + 1.
  for (std::size_t d = 0; d < 3; ++d) {
    SCOPED_TRACE(d);
    const TEXT_ID id = Id(static_cast<int>(TEXT_ID::HOT_DEALS_MONEY_1) + static_cast<int>(d));
    const std::string coins = std::to_string(CONST::PRICE_COINS[d + 1]);
    for (const std::string& text : {English(id), Chinese(id)}) {
      // Blanks are removed first, because amounts may be written in groups such as "10 500".
      // Position 0 means that the text begins with the amount.
      EXPECT_EQ(WithoutSpaces(text).find(coins), 0u) << text;
    }
  }
}

TEST_F(LocalizedTextsTest, CompassRowsHoldTheCrossedDirectionsTheMapReads) {
  // The row's name does not tell its text here: EAST holds "South" and SOUTH holds "East", in both
  // languages.
  EXPECT_EQ(English(TEXT_ID::LOCATION_EAST), "South");
  EXPECT_EQ(English(TEXT_ID::LOCATION_SOUTH), "East");
  EXPECT_EQ(Chinese(TEXT_ID::LOCATION_EAST), "南");
  EXPECT_EQ(Chinese(TEXT_ID::LOCATION_SOUTH), "东");
}

TEST_F(LocalizedTextsTest, GetValueAnswersTheSimplifiedChineseColumn) {
  for (const TEXT_ID id : {TEXT_ID::PLAY_BUTTON, TEXT_ID::ALL, TEXT_ID::HEART_FULL}) {
    SCOPED_TRACE(static_cast<int>(id));
    EXPECT_EQ(LocalizedTexts::GetValue(id), Chinese(id));
  }
  // Shows that the checks above mean something: the two languages differ in this row, so answering
  // English would be noticed.
  EXPECT_NE(LocalizedTexts::GetValue(TEXT_ID::PLAY_BUTTON), English(TEXT_ID::PLAY_BUTTON));
  EXPECT_EQ(LocalizedTexts::GetValue(TEXT_ID::ALL), "一天只能购买一次，请明天再来！");
}

TEST_F(LocalizedTextsTest, IdsOutsideTheTableAnswerAnEmptyTextAndWarn) {
  for (const TEXT_ID id : {TEXT_ID::NO, Id(TEXT_ID_COUNT), Id(-7), Id(100000)}) {
    SCOPED_TRACE(static_cast<int>(id));
    test::LogCapture log;
    EXPECT_EQ(LocalizedTexts::GetValue(id), "");
    // Compared with a row of empty strings, not with LocalizedText(), whose columns hold the
    // placeholder.
    EXPECT_EQ(LocalizedTexts::Row(id).values, LocalizedText("").values);
    // Two warnings, one from GetValue and one from Row.
    EXPECT_EQ(log.Count(engine::LogLevel::WARNING, "no text row " + std::to_string(static_cast<int>(id))), 2);
  }
}

}  // namespace
}  // namespace rootmire
