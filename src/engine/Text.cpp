#include "engine/Text.h"

#include <charconv>
#include <cmath>
#include <system_error>

namespace engine::text {

namespace {

constexpr char32_t REPLACEMENT = 0xFFFD;
constexpr char32_t MAX_CODE_POINT = 0x10FFFF;
constexpr char32_t SURROGATE_FIRST = 0xD800;
constexpr char32_t SURROGATE_LAST = 0xDFFF;
// Room for the shortest scientific form of a double: sign, 17 digits, point, exponent.
constexpr std::size_t SCIENTIFIC_BUFFER = 32;

// Spreads the shortest scientific form ("-1.25e+02") into plain decimal ("-125").
std::string ScientificToPlain(std::string_view scientific) {
  const bool negative = scientific.front() == '-';
  if (negative) scientific.remove_prefix(1);
  const std::size_t e = scientific.find('e');
  int exponent = 0;
  std::string_view exponentText = scientific.substr(e + 1);
  if (exponentText.front() == '+') exponentText.remove_prefix(1);
  std::from_chars(exponentText.data(), exponentText.data() + exponentText.size(), exponent);

  std::string digits;
  for (char c : scientific.substr(0, e)) {
    if (c != '.') digits += c;
  }
  // The value is 0.digits times ten to the power of point.
  const int point = exponent + 1;
  const int count = static_cast<int>(digits.size());
  std::string out = negative ? "-" : "";
  if (point <= 0) {
    out += "0.";
    out.append(-point, '0');
    out += digits;
  } else if (point >= count) {
    out += digits;
    out.append(point - count, '0');
  } else {
    out += digits.substr(0, point);
    out += '.';
    out += digits.substr(point);
  }
  return out;
}

template <typename T>
std::string FormatPlain(T value) {
  if (std::isnan(value)) return "nan";
  if (std::isinf(value)) return value < 0 ? "-inf" : "inf";
  if (value == 0) return "0";
  char buffer[SCIENTIFIC_BUFFER];
  const auto result = std::to_chars(buffer, buffer + sizeof(buffer), value, std::chars_format::scientific);
  return ScientificToPlain(std::string_view(buffer, result.ptr - buffer));
}

bool IsDigit(char c) {
  return c >= '0' && c <= '9';
}

// from_chars knows only '-', so one leading '+' is dropped first; "+-1" stays refused.
template <typename T>
std::optional<T> ParseWhole(std::string_view text, auto... format) {
  if (StartsWith(text, "+")) {
    text.remove_prefix(1);
    if (StartsWith(text, "-")) return std::nullopt;
  }
  T value{};
  const char* end = text.data() + text.size();
  const auto result = std::from_chars(text.data(), end, value, format...);
  if (text.empty() || result.ec != std::errc{} || result.ptr != end) return std::nullopt;
  return value;
}

template <typename T>
std::optional<T> ParseReal(std::string_view text) {
  // A digit or '.' after the sign rules out "inf", "nan" and their longer spellings.
  std::string_view body = text;
  if (StartsWith(body, "+") || StartsWith(body, "-")) body.remove_prefix(1);
  if (body.empty() || !(body.front() == '.' || IsDigit(body.front()))) return std::nullopt;
  return ParseWhole<T>(text, std::chars_format::general);
}

bool IsContinuation(unsigned char byte) {
  return (byte & 0xC0) == 0x80;
}

// Length of the sequence a lead byte starts, and the range its second byte must lie in so that
// the sequence is neither overlong, a surrogate, nor beyond U+10FFFF. Zero length: not a lead.
struct LeadInfo {
  int length;
  unsigned char secondMin;
  unsigned char secondMax;
};

LeadInfo ReadLead(unsigned char lead) {
  if (lead >= 0xC2 && lead <= 0xDF) return {2, 0x80, 0xBF};
  if (lead == 0xE0) return {3, 0xA0, 0xBF};
  if (lead == 0xED) return {3, 0x80, 0x9F};
  if (lead >= 0xE1 && lead <= 0xEF) return {3, 0x80, 0xBF};
  if (lead == 0xF0) return {4, 0x90, 0xBF};
  if (lead >= 0xF1 && lead <= 0xF3) return {4, 0x80, 0xBF};
  if (lead == 0xF4) return {4, 0x80, 0x8F};
  return {0, 0, 0};
}

// How many bytes of the sequence whose lead is text[at] are valid: the whole sequence when it is
// well formed, else its valid beginning, the lead alone at the least.
std::size_t ValidPart(std::string_view text, std::size_t at, const LeadInfo& info) {
  std::size_t valid = 1;
  for (; valid < static_cast<std::size_t>(info.length) && at + valid < text.size(); ++valid) {
    const auto byte = static_cast<unsigned char>(text[at + valid]);
    const bool ok = (valid == 1) ? (byte >= info.secondMin && byte <= info.secondMax) : IsContinuation(byte);
    if (!ok) break;
  }
  return valid;
}

// Decodes the sequence at text[at]; answers the code point (U+FFFD when malformed) and advances
// at past the bytes it used. A malformed sequence uses only its valid beginning.
char32_t DecodeOne(std::string_view text, std::size_t& at) {
  const auto lead = static_cast<unsigned char>(text[at]);
  if (lead < 0x80) {
    ++at;
    return lead;
  }
  const LeadInfo info = ReadLead(lead);
  if (info.length == 0) {
    ++at;
    return REPLACEMENT;
  }
  const std::size_t valid = ValidPart(text, at, info);
  if (valid < static_cast<std::size_t>(info.length)) {
    at += valid;
    return REPLACEMENT;
  }
  char32_t codePoint = lead & (0xFF >> (info.length + 1));
  for (std::size_t i = 1; i < valid; ++i)
    codePoint = (codePoint << 6) | (static_cast<unsigned char>(text[at + i]) & 0x3F);
  at += valid;
  return codePoint;
}

void AppendUtf8(std::string& out, char32_t codePoint) {
  if (codePoint > MAX_CODE_POINT || (codePoint >= SURROGATE_FIRST && codePoint <= SURROGATE_LAST)) {
    codePoint = REPLACEMENT;
  }
  if (codePoint < 0x80) {
    out += static_cast<char>(codePoint);
  } else if (codePoint < 0x800) {
    out += static_cast<char>(0xC0 | (codePoint >> 6));
    out += static_cast<char>(0x80 | (codePoint & 0x3F));
  } else if (codePoint < 0x10000) {
    out += static_cast<char>(0xE0 | (codePoint >> 12));
    out += static_cast<char>(0x80 | ((codePoint >> 6) & 0x3F));
    out += static_cast<char>(0x80 | (codePoint & 0x3F));
  } else {
    out += static_cast<char>(0xF0 | (codePoint >> 18));
    out += static_cast<char>(0x80 | ((codePoint >> 12) & 0x3F));
    out += static_cast<char>(0x80 | ((codePoint >> 6) & 0x3F));
    out += static_cast<char>(0x80 | (codePoint & 0x3F));
  }
}

bool IsAsciiSpace(char c) {
  return c == ' ' || c == '\t' || c == '\n' || c == '\r' || c == '\v' || c == '\f';
}

}  // namespace

std::string FormatFloat(float value) {
  return FormatPlain(value);
}
std::string FormatDouble(double value) {
  return FormatPlain(value);
}

std::string TwoDigits(std::int64_t value) {
  std::string digits = std::to_string(value);
  if (value >= 0 && value < 10) digits.insert(digits.begin(), '0');
  return digits;
}

std::optional<int> ParseInt(std::string_view text) {
  return ParseWhole<int>(text);
}
std::optional<std::int64_t> ParseInt64(std::string_view text) {
  return ParseWhole<std::int64_t>(text);
}
std::optional<int> ParseDigits(std::string_view text) {
  if (text.empty() || text[0] < '0' || text[0] > '9') return std::nullopt;
  return ParseInt(text);
}
std::optional<float> ParseFloat(std::string_view text) {
  return ParseReal<float>(text);
}
std::optional<double> ParseDouble(std::string_view text) {
  return ParseReal<double>(text);
}

std::vector<std::string> Split(std::string_view text, char separator) {
  std::vector<std::string> fields;
  std::size_t start = 0;
  for (std::size_t at = text.find(separator); at != std::string_view::npos;
       at = text.find(separator, start)) {
    fields.emplace_back(text.substr(start, at - start));
    start = at + 1;
  }
  fields.emplace_back(text.substr(start));
  return fields;
}

std::string_view Trim(std::string_view text) {
  while (!text.empty() && IsAsciiSpace(text.front())) text.remove_prefix(1);
  while (!text.empty() && IsAsciiSpace(text.back())) text.remove_suffix(1);
  return text;
}

bool StartsWith(std::string_view text, std::string_view prefix) {
  return text.starts_with(prefix);
}

std::vector<char32_t> DecodeUtf8(std::string_view text) {
  std::vector<char32_t> codePoints;
  std::size_t at = 0;
  while (at < text.size()) codePoints.push_back(DecodeOne(text, at));
  return codePoints;
}

std::size_t WellFormedLength(std::string_view text, std::size_t at) {
  const auto lead = static_cast<unsigned char>(text[at]);
  if (lead < 0x80) return 1;
  const LeadInfo info = ReadLead(lead);
  if (info.length == 0) return 0;
  const std::size_t valid = ValidPart(text, at, info);
  return valid == static_cast<std::size_t>(info.length) ? valid : 0;
}

std::string EncodeUtf8(char32_t codePoint) {
  std::string out;
  AppendUtf8(out, codePoint);
  return out;
}

std::string EncodeUtf8(const std::u32string& codePoints) {
  std::string out;
  for (char32_t codePoint : codePoints) AppendUtf8(out, codePoint);
  return out;
}

}  // namespace engine::text
