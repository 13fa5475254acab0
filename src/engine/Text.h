#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

// Locale-free number texts, string helpers and UTF-8.
namespace engine::text {

// Plain decimal, never an exponent: the shortest text that reads back to the same float.
std::string FormatFloat(float value);
std::string FormatDouble(double value);
// Strict parsers: the whole text (no surrounding space) must be the number.
// Floats accept an optional sign, digits, one '.', and an exponent; no "inf" or "nan".
std::optional<int> ParseInt(std::string_view text);
std::optional<std::int64_t> ParseInt64(std::string_view text);
std::optional<float> ParseFloat(std::string_view text);
std::optional<double> ParseDouble(std::string_view text);

std::vector<std::string> Split(std::string_view text, char separator);
std::string_view Trim(std::string_view text);
bool StartsWith(std::string_view text, std::string_view prefix);

// UTF-8: code points of a text (invalid bytes become U+FFFD), and the encoding of one.
std::vector<char32_t> DecodeUtf8(std::string_view text);
std::string EncodeUtf8(char32_t codePoint);
std::string EncodeUtf8(const std::u32string& codePoints);

}  // namespace engine::text
