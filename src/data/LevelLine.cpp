/*
 * Splits a level line into tokens, converts them by position and formats values back into such a
 * line. A missing token quietly gives the caller's fallback, while a malformed one gives the
 * fallback and also records a fault. Only the first fault is kept, so a caller can read all its
 * fields and look at the error once at the end.
 */
#include "data/LevelLine.h"

#include "engine/Log.h"
#include "engine/Text.h"

namespace rootmire {

namespace {

constexpr char COMMENT_MARK = '/';
constexpr char SEPARATOR = ' ';
constexpr std::string_view TRUE_TEXT = "True";
constexpr std::string_view FALSE_TEXT = "False";

bool IsDigit(char c) {
  return c >= '0' && c <= '9';
}

// Skips a run of digits from i; false when there is none.
bool SkipDigits(std::string_view text, std::size_t& i) {
  const std::size_t start = i;
  while (i < text.size() && IsDigit(text[i])) ++i;
  return i > start;
}

// Accepts an optional sign, digits and, if allowed, a point with digits on both sides: "-1.5"
// passes, while ".5", "5." and "1e3" do not.
bool HasNumberForm(std::string_view text, bool allowFraction) {
  std::size_t i = 0;
  if (i < text.size() && (text[i] == '+' || text[i] == '-')) ++i;
  if (!SkipDigits(text, i)) return false;
  if (allowFraction && i < text.size() && text[i] == '.') {
    ++i;
    if (!SkipDigits(text, i)) return false;
  }
  return i == text.size();
}

// The engine's parsers take no leading '+', which the fixed form allows.
std::string_view WithoutPlus(std::string_view text) {
  return !text.empty() && text.front() == '+' ? text.substr(1) : text;
}

bool EqualsIgnoringCase(std::string_view a, std::string_view b) {
  if (a.size() != b.size()) return false;
  for (std::size_t i = 0; i < a.size(); ++i) {
    auto lower = [](char c) { return c >= 'A' && c <= 'Z' ? static_cast<char>(c - 'A' + 'a') : c; };
    if (lower(a[i]) != lower(b[i])) return false;
  }
  return true;
}

// Strips spaces only; a tab stays and makes a number parse fail.
std::string_view TrimBlanks(std::string_view text) {
  const std::size_t first = text.find_first_not_of(SEPARATOR);
  if (first == std::string_view::npos) return {};
  return text.substr(first, text.find_last_not_of(SEPARATOR) - first + 1);
}

}  // namespace

LevelLine::LevelLine(std::string_view line) {
  // Without a mark, find gives npos and substr keeps the whole line.
  const std::string_view data = line.substr(0, line.find(COMMENT_MARK));
  std::size_t start = 0;
  while (true) {
    const std::size_t end = data.find(SEPARATOR, start);
    // Two spaces in a row make an empty token, which still takes up a position: "A  5" gives "A",
    // "" and "5". On the last token end is npos, and substr cuts the oversized length to what is
    // left.
    _tokens.emplace_back(data.substr(start, end - start));
    if (end == std::string_view::npos) break;
    start = end + 1;
  }
}

std::string_view LevelLine::Token(std::size_t index) const {
  return HasToken(index) ? std::string_view(_tokens[index]) : std::string_view();
}

int LevelLine::Int(std::size_t index, int fallback) {
  if (!HasToken(index)) return fallback;
  if (const std::optional<int> value = ParseInt(_tokens[index])) return *value;
  FailToken(index, "an integer");
  return fallback;
}

float LevelLine::Float(std::size_t index, float fallback) {
  if (!HasToken(index)) return fallback;
  if (const std::optional<float> value = ParseFloat(_tokens[index])) return *value;
  FailToken(index, "a number");
  return fallback;
}

bool LevelLine::Flag(std::size_t index, bool fallback) {
  if (!HasToken(index)) return fallback;
  if (EqualsIgnoringCase(_tokens[index], TRUE_TEXT)) return true;
  if (EqualsIgnoringCase(_tokens[index], FALSE_TEXT)) return false;
  FailToken(index, "True or False");
  return fallback;
}

// Both bounds are inside the range; an empty result means the value fits.
std::string LevelLine::OutOfRange(std::string_view what, int value, int min, int max) {
  if (value >= min && value <= max) return {};
  return std::string(what) + " " + FormatInt(value) + " lies outside " + FormatInt(min) + " to " +
         FormatInt(max);
}

std::string LevelLine::OutOfRange(std::string_view what, float value, float min, float max) {
  // Written so that a NaN lies outside too.
  if (value >= min && value <= max) return {};
  return std::string(what) + " " + FormatFloat(value) + " lies outside " + FormatFloat(min) + " to " +
         FormatFloat(max);
}

bool LevelLine::IsExactlyTrue(std::size_t index) const {
  return Token(index) == TRUE_TEXT;
}

std::optional<int> LevelLine::ParseInt(std::string_view token) {
  if (!HasNumberForm(token, false)) return std::nullopt;
  return engine::text::ParseInt(WithoutPlus(token));
}

std::optional<float> LevelLine::ParseFloat(std::string_view token) {
  if (!HasNumberForm(token, true)) return std::nullopt;
  return engine::text::ParseFloat(WithoutPlus(token));
}

// The line is not split or cut at a comment mark, so "12 5" and "12 / note" both fail.
std::optional<int> LevelLine::ParseWholeInt(std::string_view line) {
  return ParseInt(TrimBlanks(line));
}

std::optional<float> LevelLine::ParseWholeFloat(std::string_view line) {
  return ParseFloat(TrimBlanks(line));
}

std::string LevelLine::FormatInt(int value) {
  return std::to_string(value);
}

std::string LevelLine::FormatFloat(float value) {
  return engine::text::FormatFloat(value);
}

std::string LevelLine::FormatFlag(bool value) {
  return std::string(value ? TRUE_TEXT : FALSE_TEXT);
}

std::string LevelLine::Join(std::initializer_list<std::string> tokens) {
  // The explicit vector selects the other overload; passing the list itself would call this one
  // again without end.
  return Join(std::vector<std::string>(tokens));
}

std::string LevelLine::Join(const std::vector<std::string>& tokens) {
  std::string line;
  for (std::size_t i = 0; i < tokens.size(); ++i) {
    if (i > 0) line += SEPARATOR;
    line += tokens[i];
  }
  return line;
}

// Later faults often follow from the first, so they don't replace it.
void LevelLine::Fail(std::string_view fault) {
  if (_error.empty()) _error = fault;
}

// Indexes the tokens unchecked: callers must have passed HasToken first.
void LevelLine::FailToken(std::size_t index, std::string_view expected) {
  Fail("expected " + std::string(expected) + ", found " + engine::QuoteForLog(_tokens[index]));
}

}  // namespace rootmire
