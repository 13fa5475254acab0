/*
 * Checks the text helpers for numbers, fields, white space and UTF-8, mostly with tables of inputs
 * and exact results. The number parsers take a text as a whole or return an empty optional, and
 * the formatters write plain decimals without an exponent. Beyond the tables, formatting and
 * parsing are run against each other over random bit patterns, and encoding against decoding at
 * the limits of each UTF-8 length. The tests share no state and can run in any order.
 */
#include <gtest/gtest.h>

#include <bit>
#include <cfloat>
#include <cmath>
#include <cstdint>
#include <limits>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "engine/Random.h"
#include "engine/Text.h"

namespace {

using namespace engine::text;

TEST(FormatFloat, WritesPlainDecimalWithTheShortestDigits) {
  struct Case {
    float value;
    const char* text;
  };
  // The shortest digits are those that still lead back to the same float, with zeros filling the
  // remaining places. 123456789 is stored as 123456792, for which 12345679 is enough, so 123456790
  // is written. The sign of negative zero is dropped.
  const Case cases[] = {
      {0.0001f, "0.0001"},
      {1e20f, "100000000000000000000"},
      {3.0f, "3"},
      {0.0f, "0"},
      {-0.0f, "0"},
      {0.1f, "0.1"},
      {-2.5f, "-2.5"},
      {1.5e-7f, "0.00000015"},
      {123456789.0f, "123456790"},
      {FLT_MAX, "340282350000000000000000000000000000000"},
      {FLT_MIN, "0.000000000000000000000000000000000000011754944"},
      {std::numeric_limits<float>::infinity(), "inf"},
      {-std::numeric_limits<float>::infinity(), "-inf"},
      {std::numeric_limits<float>::quiet_NaN(), "nan"},
  };
  for (const Case& c : cases) EXPECT_EQ(FormatFloat(c.value), c.text);
}

TEST(FormatDouble, WritesPlainDecimalWithTheShortestDigits) {
  EXPECT_EQ(FormatDouble(0.1), "0.1");
  EXPECT_EQ(FormatDouble(1e21), "1000000000000000000000");
  EXPECT_EQ(FormatDouble(-1.25e-5), "-0.0000125");
  EXPECT_EQ(FormatDouble(42.0), "42");
}

// Random bit patterns reach every exponent, subnormals included.
template <typename T, typename Bits>
void ExpectFormattedValuesReadBack(std::optional<T> (*parse)(std::string_view), std::string (*format)(T)) {
  // A fixed seed, so a failing value turns up again on the next run.
  engine::RandomGenerator random(7);
  for (int i = 0; i < 20000; ++i) {
    Bits bits = 0;
    // Builds the pattern sixteen bits at a time: two rounds for a float, four for a double.
    for (std::size_t part = 0; part < sizeof(Bits) / 2; ++part) {
      bits = static_cast<Bits>((bits << 16) | static_cast<Bits>(random.Range(0, 1 << 16)));
    }
    const T value = std::bit_cast<T>(bits);
    // Patterns for infinity and NaN are skipped: the formatters have words for them, but the
    // parsers refuse those words.
    if (!std::isfinite(value)) continue;
    const std::string text = format(value);
    ASSERT_EQ(text.find_first_of("eE"), std::string::npos) << text;
    const auto back = parse(text);
    ASSERT_TRUE(back.has_value()) << text;
    // Negative zero is written "0" on purpose; every other value comes back bit for bit.
    if (value == 0) {
      ASSERT_EQ(*back, 0) << text;
    } else {
      ASSERT_EQ(std::bit_cast<Bits>(*back), bits) << text;
    }
  }
}

TEST(FormatFloat, EveryFiniteValueReadsBackExactly) {
  // Bits cannot be deduced from the arguments, so it is named here; it must be as wide as the
  // number for bit_cast to compile.
  ExpectFormattedValuesReadBack<float, std::uint32_t>(ParseFloat, FormatFloat);
}

TEST(FormatDouble, EveryFiniteValueReadsBackExactly) {
  ExpectFormattedValuesReadBack<double, std::uint64_t>(ParseDouble, FormatDouble);
}

// Two digits are a minimum, not a limit: 123 stays whole. A negative number is not padded, so -3
// does not become -03.
TEST(TwoDigits, PadsOnlyASingleDigitWithAZero) {
  const std::pair<std::int64_t, const char*> cases[] = {{0, "00"},  {7, "07"},    {10, "10"},
                                                        {59, "59"}, {123, "123"}, {-3, "-3"}};
  for (const auto& [value, expected] : cases) EXPECT_EQ(TwoDigits(value), expected) << value;
}

TEST(ParseInt, AcceptsOnlyAWholeDecimalNumber) {
  struct Case {
    const char* text;
    std::optional<int> value;
  };
  // The limits of int are accepted and the next value on either side is refused, not wrapped or
  // clamped. Signs need a digit after them, and blanks are not skipped.
  const Case cases[] = {
      {"0", 0},
      {"-0", 0},
      {"+5", 5},
      {"0042", 42},
      {"2147483647", INT_MAX},
      {"-2147483648", INT_MIN},
      {"2147483648", {}},
      {"-2147483649", {}},
      {"", {}},
      {"+", {}},
      {"-", {}},
      {" 1", {}},
      {"1 ", {}},
      {"1a", {}},
      {"+-1", {}},
      {"--1", {}},
      {"0x10", {}},
      {"1.0", {}},
  };
  // The quotes in the failure message make leading and trailing blanks visible.
  for (const Case& c : cases) EXPECT_EQ(ParseInt(c.text), c.value) << '"' << c.text << '"';
}

// Stricter than ParseInt, which takes +5 and -0: here any sign is refused, while the upper limit
// is the same.
TEST(ParseDigits, AcceptsDigitsAloneWithoutASign) {
  struct Case {
    const char* text;
    std::optional<int> value;
  };
  const Case cases[] = {{"0", 0},           {"31997", 31997}, {"2147483647", INT_MAX},
                        {"2147483648", {}}, {"", {}},         {"+5", {}},
                        {"-5", {}},         {"5-", {}},       {"5 ", {}},
                        {" 5", {}}};
  for (const Case& c : cases) EXPECT_EQ(ParseDigits(c.text), c.value) << '"' << c.text << '"';
}

TEST(ParseInt64, ReadsTheWholeSixtyFourBitRange) {
  EXPECT_EQ(ParseInt64("9223372036854775807"), INT64_MAX);
  // The magnitude of INT64_MIN is one more than INT64_MAX, so reading the digits as a positive
  // number and negating it afterwards would refuse this value.
  EXPECT_EQ(ParseInt64("-9223372036854775808"), INT64_MIN);
  EXPECT_EQ(ParseInt64("621355968000000000"), 621355968000000000LL);
  EXPECT_EQ(ParseInt64("9223372036854775808"), std::nullopt);
  EXPECT_EQ(ParseInt64("1 "), std::nullopt);
}

TEST(ParseFloat, AcceptsDecimalAndExponentFormsOnly) {
  struct Case {
    const char* text;
    std::optional<float> value;
  };
  // A digit is needed on at least one side of the point, and after an exponent mark. 1e50 is well
  // formed but too large for a float, which gives no value instead of infinity.
  const Case cases[] = {
      {"1.5", 1.5f},    {"-0.25", -0.25f}, {"+2", 2.0f}, {".5", 0.5f},  {"5.", 5.0f}, {"-.5", -0.5f},
      {"1e3", 1000.0f}, {"1E-2", 0.01f},   {"0", 0.0f},  {"inf", {}},   {"-inf", {}}, {"+inf", {}},
      {"infinity", {}}, {"nan", {}},       {"NaN", {}},  {" 1", {}},    {"1 ", {}},   {"", {}},
      {".", {}},        {"1e", {}},        {"1e50", {}}, {"0x1p3", {}}, {"1,5", {}},  {"--1", {}},
      {"+-1", {}},      {"1.2.3", {}},     {"+", {}},
  };
  for (const Case& c : cases) EXPECT_EQ(ParseFloat(c.text), c.value) << '"' << c.text << '"';
}

// 1e300 fits a double although a float already fails at 1e50; 1e400 is too large for both.
TEST(ParseDouble, ReadsBeyondTheFloatRange) {
  EXPECT_EQ(ParseDouble("1e300"), 1e300);
  EXPECT_EQ(ParseDouble("1e400"), std::nullopt);
  EXPECT_EQ(ParseDouble("nan"), std::nullopt);
}

TEST(Split, KeepsEveryFieldIncludingEmptyOnes) {
  using Fields = std::vector<std::string>;
  // The parentheses keep the commas inside the braces from being read as separate macro arguments.
  // The number of fields is one more than the number of separators, so an empty text gives one
  // empty field.
  EXPECT_EQ(Split("a,b,c", ','), (Fields{"a", "b", "c"}));
  EXPECT_EQ(Split("a,,b", ','), (Fields{"a", "", "b"}));
  EXPECT_EQ(Split("", ','), (Fields{""}));
  EXPECT_EQ(Split(",", ','), (Fields{"", ""}));
  EXPECT_EQ(Split("abc", '|'), (Fields{"abc"}));
  EXPECT_EQ(Split("x|", '|'), (Fields{"x", ""}));
}

TEST(Trim, DropsAsciiWhiteSpaceAtBothEndsOnly) {
  // The blank between a and b stays, as trimming stops at the first other character from either
  // end.
  EXPECT_EQ(Trim("  a b \t\r\n"), "a b");
  EXPECT_EQ(Trim("\v\fx"), "x");
  EXPECT_EQ(Trim("   "), "");
  EXPECT_EQ(Trim(""), "");
  EXPECT_EQ(Trim("none"), "none");
}

// An empty prefix matches, a prefix longer than the text does not, and case counts.
TEST(StartsWith, ComparesThePrefixBytes) {
  EXPECT_TRUE(StartsWith("points_1_02", "points_"));
  EXPECT_TRUE(StartsWith("abc", ""));
  EXPECT_FALSE(StartsWith("ab", "abc"));
  EXPECT_FALSE(StartsWith("Points", "points"));
}

TEST(DecodeUtf8, ReadsValidSequencesAndReplacesEachMalformedPart) {
  constexpr char32_t R = 0xFFFD;
  struct Case {
    const char* bytes;
    std::vector<char32_t> codePoints;
  };
  // A valid beginning that breaks off gives one replacement: E2 82 before A is a single R. Where
  // the second byte cannot follow the first, each byte is replaced alone, so E0 80 80 gives three.
  // Some literals are split because A and b are hex digits and would otherwise be read as part of
  // the escape before them.
  const Case cases[] = {
      {"A", {U'A'}},
      {"\xC3\xA9", {0xE9}},
      {"\xE2\x82\xAC", {0x20AC}},
      {"\xE4\xB8\x96", {0x4E16}},
      {"\xF0\x9F\x98\x80", {0x1F600}},
      {"\xF4\x8F\xBF\xBF", {0x10FFFF}},
      {"\x80", {R}},  // stray continuation
      {"\xC3", {R}},  // truncated at the end
      {"\xE2\x82"
       "A",
       {R, U'A'}},                         // truncated before a new character
      {"\xC0\x80", {R, R}},                // overlong lead, then a stray continuation
      {"\xE0\x80\x80", {R, R, R}},         // overlong three-byte form
      {"\xED\xA0\x80", {R, R, R}},         // surrogate
      {"\xF4\x90\x80\x80", {R, R, R, R}},  // beyond U+10FFFF
      {"\xFF"
       "b",
       {R, U'b'}},
  };
  for (const Case& c : cases) EXPECT_EQ(DecodeUtf8(c.bytes), c.codePoints) << c.bytes;
  EXPECT_TRUE(DecodeUtf8("").empty());
}

TEST(EncodeUtf8, WritesEveryLengthAndReadsBack) {
  // The values sit on both sides of each change of length: up to 7F takes one byte, up to 7FF two,
  // up to FFFF three, and the rest four. Zero shows that a null character is kept as a byte and
  // does not end the text.
  for (char32_t codePoint : {U'\0', char32_t{0x7F}, char32_t{0x80}, char32_t{0x7FF}, char32_t{0x800},
                             char32_t{0xFFFF}, char32_t{0x10000}, char32_t{0x10FFFF}}) {
    const std::string bytes = EncodeUtf8(codePoint);
    EXPECT_EQ(DecodeUtf8(bytes), std::vector<char32_t>{codePoint}) << static_cast<unsigned>(codePoint);
  }
  EXPECT_EQ(EncodeUtf8(char32_t{0x20AC}), "\xE2\x82\xAC");
}

// EF BF BD is the encoding of U+FFFD, the replacement character. D800 is the first surrogate and
// 110000 the first value past the end of Unicode.
TEST(EncodeUtf8, ReplacesSurrogatesAndValuesBeyondTheRange) {
  EXPECT_EQ(EncodeUtf8(char32_t{0xD800}), "\xEF\xBF\xBD");
  EXPECT_EQ(EncodeUtf8(char32_t{0x110000}), "\xEF\xBF\xBD");
}

TEST(EncodeUtf8, JoinsATextOfCodePoints) {
  // Mixes characters of one, two and three bytes in a single text.
  EXPECT_EQ(EncodeUtf8(std::u32string(U"Привет, 世界")), "Привет, 世界");
  EXPECT_EQ(EncodeUtf8(std::u32string()), "");
}

}  // namespace
