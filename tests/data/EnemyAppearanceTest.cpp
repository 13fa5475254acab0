/*
 * Pins the one-line text form of a timeline entry in both directions. Lines go through FromLine
 * and are compared with entries built by the constructor, and ToString is compared with literal
 * text. The first test fixes the constructor's defaults, which lets a later expectation leave out
 * trailing arguments.
 */
#include <gtest/gtest.h>

#include <string>

#include "data/EnemyAppearance.h"

namespace rootmire {
namespace {

TEST(EnemyAppearance, NewEntryBringsNothingAtNormalSpeed) {
  const EnemyAppearance entry;
  EXPECT_EQ(entry, EnemyAppearance(ENEMY_TYPE::UNKNOWN, 0, 0, false, 1));
  EXPECT_EQ(EnemyAppearance(ENEMY_TYPE::PILOT, 2.5f), EnemyAppearance(ENEMY_TYPE::PILOT, 2.5f, 0, false, 1));
}

TEST(EnemyAppearance, WaitFlagIsTrueOnlyForExactlyTrue) {
  struct Case {
    const char* line;
    EnemyAppearance expected;
  };
  // The two blanks in "INFANTRY 2 0  1.5" enclose an empty flag token. It reads as false and still
  // takes its place, so 1.5 is the speed and not the flag.
  const Case cases[] = {
      {"INFANTRY 2 0 True", EnemyAppearance(ENEMY_TYPE::INFANTRY, 2, 0, true, 1)},
      {"INFANTRY 2 0 true", EnemyAppearance(ENEMY_TYPE::INFANTRY, 2, 0, false, 1)},
      {"INFANTRY 2 0 yes 1.5", EnemyAppearance(ENEMY_TYPE::INFANTRY, 2, 0, false, 1.5f)},
      {"INFANTRY 2 0  1.5", EnemyAppearance(ENEMY_TYPE::INFANTRY, 2, 0, false, 1.5f)},
      {"KAMIKAZE 1.5 0.4 False 0.8", EnemyAppearance(ENEMY_TYPE::KAMIKAZE, 1.5f, 0.4f, false, 0.8f)},
      {"WAVE", EnemyAppearance(ENEMY_TYPE::WAVE, 0)},
  };
  for (const Case& c : cases) EXPECT_EQ(EnemyAppearance::FromLine(c.line), c.expected) << c.line;
}

// A timeline entry the game cannot create would leave a level that cannot be finished.
TEST(EnemyAppearance, UnknownTypeOrBadNumberReadsNothing) {
  std::string error;
  EXPECT_EQ(EnemyAppearance::FromLine("DRAGON 2", &error), std::nullopt);
  EXPECT_EQ(error, "unknown enemy \"DRAGON\"");
  // Type names are matched by case, and the error argument may be left out.
  EXPECT_EQ(EnemyAppearance::FromLine("infantry 2"), std::nullopt);
  EXPECT_EQ(EnemyAppearance::FromLine("INFANTRY two", &error), std::nullopt);
  EXPECT_EQ(error, "expected a number, found \"two\"");
}

TEST(EnemyAppearance, WritesTheTypeNameAndTheFlagAsAWord) {
  EXPECT_EQ(EnemyAppearance(ENEMY_TYPE::GORILLA_BIG, 3, 0.5f, true, 1.25f).ToString(),
            "GORILLA_BIG 3 0.5 True 1.25");
}

}  // namespace
}  // namespace rootmire
