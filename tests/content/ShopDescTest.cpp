/*
 * Pins down the shop catalogue, a fixed table with one row per SHOP_ITEM, and the way its texts
 * are read. A row is fetched with ShopDesc::Get, then one language column of its description is
 * cut into lines by Line or Lines. The tests check chosen rows literally and the whole table by
 * shape, so a changed text that adds or drops a line in one language is caught. Failed lookups, by
 * item or by language, must log a warning and answer with empty data that callers can still read.
 */
#include <gtest/gtest.h>

#include <array>
#include <cstddef>
#include <string>
#include <string_view>

#include "content/ShopDesc.h"
#include "data/LocalizedTexts.h"
#include "support/LogCapture.h"

namespace rootmire {
namespace {

// Lets loops walk the table by plain row number; the cast checks nothing, so callers keep to valid
// rows.
const ShopDesc& Row(int item) {
  return ShopDesc::Get(static_cast<SHOP_ITEM>(item));
}

TEST(ShopDescTest, TheCatalogueHasOneRowPerShopItem) {
  EXPECT_EQ(ShopDesc::list().size(), 36u);
  // Comparing addresses shows that Get refers into the list itself, and that DOUBLE is the last
  // row, index 35 of 36.
  EXPECT_EQ(&ShopDesc::Get(SHOP_ITEM::DOUBLE), &ShopDesc::list()[35]);
}

struct RowCase {
  SHOP_ITEM item;
  int icon;
  std::string_view price;
  std::string_view name;
  std::string_view firstLine;
  std::string_view title;
};

TEST(ShopDescTest, RowsCarryTheirIconPriceNameAndHeroTitle) {
  const RowCase cases[] = {
      {SHOP_ITEM::SUNFLOWER_1, 0, "2000", "Sunflower", "Upgrade Level 2", "Colonel Sunflower"},
      {SHOP_ITEM::PUMPKIN_2, 2, "10500", "Pumpkin", "Upgrade Level 3", "Legionnaire Pumpkin"},
      {SHOP_ITEM::TOTAL_ANNIHILATION, 6, "350", "Airstrike", "Buy 1 charge", "Airstrike"},
      {SHOP_ITEM::PACK, 7, "2999", "Sale", "40% discount", "Sale"},
      {SHOP_ITEM::ADD_DAMAGE, 1, "75000", "Artifact", "Endows with super strength", "Artifact"},
  };
  for (const RowCase& c : cases) {
    const ShopDesc& row = ShopDesc::Get(c.item);
    EXPECT_EQ(row.iconIndex, c.icon);
    EXPECT_EQ(row.price, c.price);
    EXPECT_EQ(row.Line(LANGUAGE::ENGLISH, ShopDesc::NAME_LINE), c.name);
    EXPECT_EQ(row.Line(LANGUAGE::ENGLISH, ShopDesc::FIRST_LINE), c.firstLine);
    EXPECT_EQ(row.offerName[LANGUAGE::ENGLISH], c.title);
    // A title equal to the English one here would mean that the row has lost its own translation.
    EXPECT_NE(row.offerName[LANGUAGE::CHINESE_2], c.title);
  }
}

TEST(ShopDescTest, RowsNotSoldForCoinsShowTheBuyTextAndThePlaceholderTitle) {
  // The price of these rows is the buy button's text in the CHINESE_2 column, not a number, so
  // code must not parse every price as an amount.
  for (int item : {21, 25, 28, 29, 30, 31, 33, 34, 35}) {
    EXPECT_EQ(Row(item).price, LocalizedTexts::Row(TEXT_ID::BUY_BUTTON)[LANGUAGE::CHINESE_2]);
    EXPECT_EQ(Row(item).offerName[LANGUAGE::CHINESE_2], LocalizedText::PLACEHOLDER);
  }
}

TEST(ShopDescTest, PackRowsNameTheirOwnAmountInEveryColumn) {
  struct PackCase {
    SHOP_ITEM item;
    std::string_view amount;
  };
  for (const PackCase& c : {PackCase{SHOP_ITEM::COINS_10, "5000"}, PackCase{SHOP_ITEM::COINS_200, "140000"},
                            PackCase{SHOP_ITEM::MEDAL_50, "50"}}) {
    for (const std::string& text : ShopDesc::Get(c.item).description) {
      EXPECT_NE(text.find(c.amount), std::string::npos) << text;
      // No '#' may be left in a finished text, in any column.
      EXPECT_EQ(text.find('#'), std::string::npos) << text;
    }
  }
  EXPECT_EQ(ShopDesc::Get(SHOP_ITEM::MEDAL_50).Line(LANGUAGE::ENGLISH, 1), "Buy 50 medals");
}

// The order of the tests matters: 20 and 27 must be caught first, as they would otherwise fall
// through to 2. Row 26 has 4 lines although its neighbours 25 and 28 have 2.
std::size_t ExpectedLineCount(int item) {
  if (item == 20 || item == 27) return 5;
  if (item <= 13 || item == 26) return 4;
  if (item <= 19) return 3;
  return 2;
}

TEST(ShopDescTest, EveryColumnOfARowSplitsIntoTheSameLinesAsTheEnglish) {
  for (int item = 0; item < SHOP_ITEM_COUNT; ++item) {
    if (item == static_cast<int>(SHOP_ITEM::RESERVED)) continue;
    for (int column = 0; column < LANGUAGE_COUNT; ++column) {
      EXPECT_EQ(Row(item).Lines(static_cast<LANGUAGE>(column)).size(), ExpectedLineCount(item))
          << "row " << item << " column " << column;
    }
  }
}

// FEATURE_LINE is the last line of this row, so one line further is past the text; that and a
// negative line number both read as empty instead of going out of bounds.
TEST(ShopDescTest, AFeatureLineBeyondTheTextIsEmpty) {
  const ShopDesc& row = ShopDesc::Get(SHOP_ITEM::FIRS_AID);
  EXPECT_EQ(row.Line(LANGUAGE::ENGLISH, ShopDesc::FEATURE_LINE), "- Replenishment of seed sacks");
  EXPECT_TRUE(row.Line(LANGUAGE::ENGLISH, ShopDesc::FEATURE_LINE + 1).empty());
  EXPECT_TRUE(row.Line(LANGUAGE::ENGLISH, -1).empty());
}

// The nine-text constructor takes no second Chinese text, so the last column must repeat "zh",
// while the ten-text form keeps its own "zh2".
TEST(ShopDescTest, TheTenAndNineTextFormsFillEveryColumnTheNineRepeatingChinese) {
  using Columns = std::array<std::string, LANGUAGE_COUNT>;
  struct Case {
    const char* name;
    ShopDesc row;
    Columns expected;
  };
  const Case cases[] = {
      {"ten texts",
       ShopDesc(3, "120", "en", "de", "fr", "es", "it", "ru", "zh", "ko", "ja", "zh2", LocalizedText("hero")),
       {"en", "de", "fr", "es", "it", "ru", "zh", "ko", "ja", "zh2"}},
      {"nine texts",
       ShopDesc(3, "120", "en", "de", "fr", "es", "it", "ru", "zh", "ko", "ja", LocalizedText("hero")),
       {"en", "de", "fr", "es", "it", "ru", "zh", "ko", "ja", "zh"}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    EXPECT_EQ(c.row.iconIndex, 3);
    EXPECT_EQ(c.row.price, "120");
    EXPECT_EQ(c.row.description, c.expected);
    EXPECT_EQ(c.row.offerName[LANGUAGE::CHINESE_2], "hero");
  }
}

TEST(ShopDescTest, AnUnknownItemGivesAWarningAndAnEmptyRow) {
  for (SHOP_ITEM outside : {SHOP_ITEM::UNKNOWN, SHOP_ITEM::ALL, static_cast<SHOP_ITEM>(99)}) {
    // A fresh capture for each item keeps an earlier item's warning from satisfying this check.
    test::LogCapture log;
    const ShopDesc& row = ShopDesc::Get(outside);
    EXPECT_TRUE(log.Contains(engine::LogLevel::WARNING, "no shop item"));
    EXPECT_TRUE(row.price.empty());
    EXPECT_TRUE(row.Line(LANGUAGE::CHINESE_2, ShopDesc::NAME_LINE).empty());
  }
}

// LANGUAGE::ALL names no single column, so Lines has nothing to split and answers an empty list.
TEST(ShopDescTest, ANonColumnLanguageGivesAWarningAndNoLines) {
  test::LogCapture log;
  EXPECT_TRUE(ShopDesc::Get(SHOP_ITEM::PACK).Lines(LANGUAGE::ALL).empty());
  EXPECT_TRUE(log.Contains(engine::LogLevel::WARNING, "no language column"));
}

}  // namespace
}  // namespace rootmire
