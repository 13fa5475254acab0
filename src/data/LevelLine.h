#pragma once

#include <cstddef>
#include <initializer_list>
#include <optional>
#include <string>
#include <string_view>
#include <tuple>
#include <vector>

#include "data/CONST.h"
#include "data/StringExt.h"
#include "engine/Log.h"

namespace rootmire {

// What a level text may hold. A value beyond these cannot be meant, and some would stall or
// break the battle (a shelf a hundred thousand cells long, a weight that overflows the sum of
// the weights), so the reader refuses the line.
struct LevelLimits {
  // Columns -1 and 12 hold the entry and spawn nodes beside the visible board.
  static constexpr int FIRST_COLUMN = -1;
  static constexpr int LAST_COLUMN = CONST::BOARD_COLUMNS;
  static constexpr int LAST_ROW = CONST::BOARD_ROWS - 1;
  static constexpr int MAX_SHELVES = CONST::BOARD_COLUMNS * CONST::BOARD_ROWS;
  static constexpr int MAX_STUFFS = 4 * MAX_SHELVES;
  static constexpr int MAX_APPEARANCES = 5000;  // per list: the timeline and the loop
  static constexpr int MAX_COUNT = 10000;       // drops, coins and frogs
  static constexpr float MAX_SECONDS = 24 * 60 * 60;
  static constexpr float MAX_WEIGHT = 1e6f;
  static constexpr float MAX_SPEED = 100;  // cells per second
  // An enemy without speed would never leave the board, and its level never end.
  static constexpr float MIN_SPEED_SCALE = 0.01f;
  static constexpr float MAX_SPEED_SCALE = 10;
  static constexpr float MAX_POINTS = 1e7f;  // boss health
};

// One data line of a level text, cut into tokens, with strict readers for them; and the number
// forms the level writer uses. Level texts hold numbers in one fixed, locale-free form: an
// optional sign, decimal digits and, for non-integers, an optional fraction after '.'.
//
// Everything from the first '/' on is a comment. The rest is split at every single blank, so two
// blanks in a row, a leading blank or a blank before the comment leave an empty token in place;
// tabs are not separators. A reader answers its fallback for a token beyond the end of the line.
// A token of the wrong form marks the line as failed; the first fault is kept for the message.
class LevelLine {
 public:
  explicit LevelLine(std::string_view line);

  std::size_t TokenCount() const { return _tokens.size(); }
  bool HasToken(std::size_t index) const { return index < _tokens.size(); }
  // The token as it stands; empty beyond the end of the line.
  std::string_view Token(std::size_t index) const;

  int Int(std::size_t index, int fallback);
  float Float(std::size_t index, float fallback);
  // "True" or "False" in any letter case; any other text fails.
  bool Flag(std::size_t index, bool fallback);
  // True only for exactly "True"; any other text reads false and never fails.
  bool IsExactlyTrue(std::size_t index) const;
  // A member name of E searched as StringExt::EnumParse does; a name that matches nothing fails,
  // since a level naming a kind the game does not have cannot be played. kind names it ("enemy").
  template <NamedEnum E>
  E Name(std::size_t index, E fallback, std::string_view kind);

  // Refuses the line when value lies outside min to max; what names the field in the message.
  void Require(std::string_view what, int value, int min, int max) {
    Fail(OutOfRange(what, value, min, max));
  }
  void Require(std::string_view what, float value, float min, float max) {
    Fail(OutOfRange(what, value, min, max));
  }
  // The message for a value outside min to max, or empty when it lies within.
  static std::string OutOfRange(std::string_view what, int value, int min, int max);
  static std::string OutOfRange(std::string_view what, float value, float min, float max);

  bool ok() const { return _error.empty(); }
  const std::string& error() const { return _error; }

  // Reads a record from a data line with read(LevelLine&); empty, with the fault in *error, when
  // a token has the wrong form or a value lies outside its range.
  template <class Record, class Read>
  static std::optional<Record> ReadRecord(std::string_view text, std::string* error, Read read);
  // A record whose data line is the listed fields in order (int, float, a flag or text), each
  // kept at its default beyond the end of the line, then checked by check(LevelLine&, const
  // Record&) with Require; and the line written back from it.
  template <class Record, class... Field, class Check>
  static std::optional<Record> ReadFields(std::string_view text, std::string* error,
                                          const std::tuple<Field Record::*...>& fields, Check check);
  // The same without a check: every value of the right form reads.
  template <class Record, class... Field>
  static std::optional<Record> ReadFields(std::string_view text, std::string* error,
                                          const std::tuple<Field Record::*...>& fields) {
    return ReadFields(text, error, fields, [](LevelLine&, const Record&) {});
  }
  template <class Record, class... Field>
  static std::string WriteFields(const Record& record, const std::tuple<Field Record::*...>& fields);

  // The fixed forms for tokens.
  static std::optional<int> ParseInt(std::string_view token);
  static std::optional<float> ParseFloat(std::string_view token);
  // A number that fills a whole line: blanks around it are allowed, a comment is not.
  static std::optional<int> ParseWholeInt(std::string_view line);
  static std::optional<float> ParseWholeFloat(std::string_view line);

  // The writer's forms: plain decimal, never an exponent, so that the reader reads them back.
  static std::string FormatInt(int value);
  static std::string FormatFloat(float value);
  static std::string FormatFlag(bool value);
  static std::string Join(std::initializer_list<std::string> tokens);
  static std::string Join(const std::vector<std::string>& tokens);

 private:
  // The reader and the writer's form of each field type ReadFields and WriteFields take.
  int ReadField(std::size_t index, int fallback) { return Int(index, fallback); }
  float ReadField(std::size_t index, float fallback) { return Float(index, fallback); }
  bool ReadField(std::size_t index, bool fallback) { return Flag(index, fallback); }
  std::string ReadField(std::size_t index, const std::string& fallback) const {
    return HasToken(index) ? _tokens[index] : fallback;
  }
  static std::string WriteField(int value) { return FormatInt(value); }
  static std::string WriteField(float value) { return FormatFloat(value); }
  static std::string WriteField(bool value) { return FormatFlag(value); }
  static const std::string& WriteField(const std::string& value) { return value; }

  void Fail(std::string_view fault);
  void FailToken(std::size_t index, std::string_view expected);

  std::vector<std::string> _tokens;
  std::string _error;
};

template <NamedEnum E>
E LevelLine::Name(std::size_t index, E fallback, std::string_view kind) {
  if (!HasToken(index)) return fallback;
  const int value = StringExt::EnumParse<E>(_tokens[index]);
  if (value < 0) {
    Fail("unknown " + std::string(kind) + " " + engine::QuoteForLog(_tokens[index]));
    return fallback;
  }
  return static_cast<E>(value);
}

template <class Record, class Read>
std::optional<Record> LevelLine::ReadRecord(std::string_view text, std::string* error, Read read) {
  LevelLine line(text);
  Record record = read(line);
  if (line.ok()) return record;
  if (error) *error = line.error();
  return std::nullopt;
}

template <class Record, class... Field, class Check>
std::optional<Record> LevelLine::ReadFields(std::string_view text, std::string* error,
                                            const std::tuple<Field Record::*...>& fields, Check check) {
  return ReadRecord<Record>(text, error, [&](LevelLine& line) {
    Record record;
    std::size_t index = 0;
    // A fold over the comma reads the tokens left to right, so the first fault is the one kept.
    std::apply([&](auto... field) { ((record.*field = line.ReadField(index++, record.*field)), ...); },
               fields);
    check(line, record);
    return record;
  });
}

template <class Record, class... Field>
std::string LevelLine::WriteFields(const Record& record, const std::tuple<Field Record::*...>& fields) {
  return std::apply([&](auto... field) { return Join({WriteField(record.*field)...}); }, fields);
}

}  // namespace rootmire
