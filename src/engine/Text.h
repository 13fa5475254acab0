#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

// Locale-free number texts, string helpers and UTF-8.
namespace engine::text {

// Plain decimal, never an exponent: the shortest digits that read back to the same value,
// padded with zeros ("0.0001", "100000000000000000000"). Whole numbers have no ".0" ("3"), and
// negative zero is written "0". The non-finite values are written "nan", "inf" and "-inf", which
// the parsers below refuse: a writer that must be read back has to keep its values finite.
std::string FormatFloat(float value);
std::string FormatDouble(double value);
// A count of minutes, seconds or a level number with at least two digits: "07", "12", "123";
// a negative value is written as it is ("-3").
std::string TwoDigits(std::int64_t value);
// Strict parsers: the whole text (no surrounding space) must be the number. An optional leading
// '+' or '-' is accepted. Floats accept digits with at most one '.' (".5" and "5." too) and an
// exponent; no "inf" or "nan", no hexadecimal. A value out of the type's range (including a
// float that would underflow) answers empty.
std::optional<int> ParseInt(std::string_view text);
std::optional<std::int64_t> ParseInt64(std::string_view text);
std::optional<float> ParseFloat(std::string_view text);
std::optional<double> ParseDouble(std::string_view text);
// A number as the game writes one into a file name: decimal digits alone, no sign.
std::optional<int> ParseDigits(std::string_view text);

// Every field between separators, empty ones included: "a,,b" gives "a", "", "b" and "" gives
// one empty field.
std::vector<std::string> Split(std::string_view text, char separator);
// Without leading and trailing ASCII white space (space, tab, line feed, carriage return,
// vertical tab, form feed).
std::string_view Trim(std::string_view text);
bool StartsWith(std::string_view text, std::string_view prefix);

// UTF-8: code points of a text, and the encoding of code points. Each malformed sequence
// (stray continuation, truncated, overlong, surrogate, beyond U+10FFFF) becomes one U+FFFD per
// maximal invalid part; encoding a surrogate or a value beyond U+10FFFF writes U+FFFD.
std::vector<char32_t> DecodeUtf8(std::string_view text);
// How many bytes the well-formed UTF-8 sequence that starts at text[at] has; 0 when none starts there.
std::size_t WellFormedLength(std::string_view text, std::size_t at);
std::string EncodeUtf8(char32_t codePoint);
std::string EncodeUtf8(const std::u32string& codePoints);

}  // namespace engine::text
