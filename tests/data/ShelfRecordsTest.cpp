/*
 * Checks how two shelf records are read from a space-separated line and written back. FromLine
 * gives a record, with defaults for fields left off the end, or std::nullopt for a line it
 * refuses; ToString gives the text form.
 */
#include <gtest/gtest.h>

#include <string>

#include "data/ShelfRecords.h"

namespace rootmire {
namespace {

TEST(ShelfPosition, ReadsColumnRowAndWidthWithZeroDefaults) {
  EXPECT_EQ(ShelfPosition(), ShelfPosition(0, 0, 0));
  EXPECT_EQ(ShelfPosition::FromLine("3 5 4"), ShelfPosition(3, 5, 4));
  EXPECT_EQ(ShelfPosition::FromLine("3 5"), ShelfPosition(3, 5, 0));
  EXPECT_EQ(ShelfPosition::FromLine("3 5 4 // the top shelf"), ShelfPosition(3, 5, 4));
  // The width has to be a whole number: 1.5 refuses the whole line instead of being cut to 1.
  EXPECT_EQ(ShelfPosition::FromLine("3 5 1.5"), std::nullopt);
  EXPECT_EQ(ShelfPosition(3, 5, 4).ToString(), "3 5 4");
}

TEST(ShelfStuff, NewOneHasScaleOneAndNoName) {
  const ShelfStuff stuff;
  EXPECT_EQ(stuff.name, "");
  EXPECT_EQ(stuff.scale, 1.0f);
  EXPECT_FALSE(stuff.flip);
  EXPECT_EQ(ShelfStuff::FromLine("bush"), ShelfStuff(0, 0, "bush", 1, false));
}

TEST(ShelfStuff, FlagIsTrueOrFalseInAnyCaseAndNothingElse) {
  struct Case {
    const char* line;
    std::optional<ShelfStuff> expected;
  };
  // The last row ends in a space where the flag would stand and is refused, unlike the bare name
  // above, which takes its defaults.
  const Case cases[] = {
      {"bush 3 4 0.5 false", ShelfStuff(3, 4, "bush", 0.5f, false)},
      {"bush 3 4 0.5 True", ShelfStuff(3, 4, "bush", 0.5f, true)},
      {"bush 3 4 0.5 tRUE", ShelfStuff(3, 4, "bush", 0.5f, true)},
      {"bush 3.25 4 0.5 FALSE", ShelfStuff(3.25f, 4, "bush", 0.5f, false)},
      {"bush 3 4 0.5 yes", std::nullopt},
      {"bush 3 4 0.5 1", std::nullopt},
      {"bush 3 4 0.5 ", std::nullopt},
  };
  for (const Case& c : cases) EXPECT_EQ(ShelfStuff::FromLine(c.line), c.expected) << c.line;
}

TEST(ShelfStuff, WritesNameFirstAndTheFlagAsAWord) {
  EXPECT_EQ(ShelfStuff(3.25f, 4, "bush", 0.5f, true).ToString(), "bush 3.25 4 0.5 True");
}

}  // namespace
}  // namespace rootmire
