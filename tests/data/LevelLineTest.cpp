/*
 * Pins down how one line of level text is cut into tokens, how tokens become numbers, flags and
 * enum names, and how values are written so that they read back unchanged. The static parsers
 * answer nullopt for text they refuse. The readers of a LevelLine object return the caller's
 * fallback instead and remember the first fault, so the order of reads on one object matters.
 */
#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <vector>

#include "data/LevelLine.h"
#include "data/PLANT_TYPE.h"

namespace rootmire {
namespace {

std::vector<std::string> TokensOf(std::string_view text) {
  const LevelLine line(text);
  std::vector<std::string> tokens;
  for (std::size_t i = 0; i < line.TokenCount(); ++i) tokens.emplace_back(line.Token(i));
  return tokens;
}

TEST(LevelLine, SplitsAtEverySingleBlankAndStopsAtTheComment) {
  struct Case {
    const char* text;
    std::vector<std::string> tokens;
  };
  // A blank ends a token even when nothing precedes it, so "1  2" has an empty middle token and "1
  // 2 // note" an empty last one. A tab separates nothing, and one slash already ends the line:
  // "1/2" yields "1".
  const Case cases[] = {
      {"1 2 3", {"1", "2", "3"}},      {"1  2", {"1", "", "2"}},   {" 1", {"", "1"}},
      {"1 2 // note", {"1", "2", ""}}, {"1 2// note", {"1", "2"}}, {"1/2", {"1"}},
      {"// only a comment", {""}},     {"1\t2", {"1\t2"}},
  };
  for (const Case& c : cases) EXPECT_EQ(TokensOf(c.text), c.tokens) << c.text;
}

TEST(LevelLine, NumbersHaveOneFixedForm) {
  struct Case {
    const char* text;
    std::optional<int> asInt;
    std::optional<float> asFloat;
  };
  // A decimal point needs digits on both sides. The last row is too large for int, so ParseInt
  // refuses it, while ParseFloat accepts it rounded.
  const Case cases[] = {
      {"12", 12, 12.0f},
      {"-3", -3, -3.0f},
      {"+4", 4, 4.0f},
      {"0.25", std::nullopt, 0.25f},
      {"-1.5", std::nullopt, -1.5f},
      {"", std::nullopt, std::nullopt},
      {"1e3", std::nullopt, std::nullopt},
      {"1,5", std::nullopt, std::nullopt},
      {".5", std::nullopt, std::nullopt},
      {"5.", std::nullopt, std::nullopt},
      {" 5", std::nullopt, std::nullopt},
      {"5\t", std::nullopt, std::nullopt},
      {"inf", std::nullopt, std::nullopt},
      {"0x10", std::nullopt, std::nullopt},
      {"99999999999", std::nullopt, 99999999999.0f},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(LevelLine::ParseInt(c.text), c.asInt) << '"' << c.text << '"';
    EXPECT_EQ(LevelLine::ParseFloat(c.text), c.asFloat) << '"' << c.text << '"';
  }
}

TEST(LevelLine, WholeLineNumbersMayHaveBlanksAroundButNoComment) {
  EXPECT_EQ(LevelLine::ParseWholeInt("  7 "), 7);
  EXPECT_EQ(LevelLine::ParseWholeFloat(" 2.5"), 2.5f);
  // Unlike in the tokenizer, a comment is not cut off here but spoils the number.
  EXPECT_EQ(LevelLine::ParseWholeInt("7 // seven"), std::nullopt);
  EXPECT_EQ(LevelLine::ParseWholeInt("7 8"), std::nullopt);
  EXPECT_EQ(LevelLine::ParseWholeInt("   "), std::nullopt);
}

TEST(LevelLine, ReadersGiveTheFallbackBeyondTheEndAndKeepTheFirstFault) {
  LevelLine line("5 x TRUE");
  EXPECT_EQ(line.Int(0, -1), 5);
  // Index 7 lies beyond the three tokens, which gives the fallback without a fault; a token that
  // is present but unreadable, like "x" below, gives the fallback and sets the fault.
  EXPECT_EQ(line.Int(7, 42), 42);
  EXPECT_TRUE(line.ok());
  EXPECT_EQ(line.Float(1, 3.0f), 3.0f);
  EXPECT_TRUE(line.Flag(2, false));
  EXPECT_FALSE(line.IsExactlyTrue(2));
  // "TRUE" is no plant, so this is a second fault, and it must not replace the message about "x".
  EXPECT_EQ(line.Name(2, PLANT_TYPE::NONE, "plant"), PLANT_TYPE::NONE);
  EXPECT_FALSE(line.ok());
  EXPECT_EQ(line.error(), "expected a number, found \"x\"");
}

TEST(LevelLine, UnknownNameFailsNamingItsKind) {
  LevelLine line("PEAS ROSE");
  EXPECT_EQ(line.Name(0, PLANT_TYPE::NONE, "plant"), PLANT_TYPE::PEAS);
  EXPECT_EQ(line.Name(1, PLANT_TYPE::NONE, "plant"), PLANT_TYPE::NONE);
  EXPECT_EQ(line.error(), "unknown plant \"ROSE\"");
}

TEST(LevelLine, WritesPlainDecimalsThatReadBack) {
  struct Case {
    float value;
    const char* text;
  };
  const Case cases[] = {
      {0.7f, "0.7"}, {5.0f, "5"}, {-0.0f, "0"}, {0.00001f, "0.00001"}, {1e10f, "10000000000"}};
  for (const Case& c : cases) {
    EXPECT_EQ(LevelLine::FormatFloat(c.value), c.text);
    EXPECT_EQ(LevelLine::ParseFloat(c.text), c.value);
  }
  // One third has no finite decimal form, so enough digits must be written to hit the same float
  // again.
  const float third = 1.0f / 3.0f;
  EXPECT_EQ(LevelLine::ParseFloat(LevelLine::FormatFloat(third)), third);
  EXPECT_EQ(LevelLine::FormatFlag(true), "True");
  EXPECT_EQ(LevelLine::FormatFlag(false), "False");
  EXPECT_EQ(LevelLine::Join({"a", "", "b"}), "a  b");
}

}  // namespace
}  // namespace rootmire
