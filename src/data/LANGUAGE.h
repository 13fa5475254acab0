#pragma once

#include <span>

#include "data/StringExt.h"

namespace rootmire {

// The languages of the game's texts; each value is the column of that language in every
// LocalizedText, so the order is fixed.
enum class LANGUAGE : int {
  UNKNOWN = -1,  // not chosen yet
  ENGLISH = 0,
  GERMAN = 1,
  FRENCH = 2,
  SPANISH = 3,
  ITALIAN = 4,
  RUSSIAN = 5,
  CHINESE = 6,  // traditional characters
  KOREAN = 7,
  JAPANESE = 8,
  CHINESE_2 = 9,  // simplified characters
  ALL = 10,       // the number of columns
};

inline constexpr int LANGUAGE_COUNT = static_cast<int>(LANGUAGE::ALL);

// clang-format off
inline constexpr EnumEntry<LANGUAGE> LANGUAGE_NAMES[] = {
    {LANGUAGE::UNKNOWN, "UNKNOWN"},   {LANGUAGE::ENGLISH, "ENGLISH"},     {LANGUAGE::GERMAN, "GERMAN"},
    {LANGUAGE::FRENCH, "FRENCH"},     {LANGUAGE::SPANISH, "SPANISH"},     {LANGUAGE::ITALIAN, "ITALIAN"},
    {LANGUAGE::RUSSIAN, "RUSSIAN"},   {LANGUAGE::CHINESE, "CHINESE"},     {LANGUAGE::KOREAN, "KOREAN"},
    {LANGUAGE::JAPANESE, "JAPANESE"}, {LANGUAGE::CHINESE_2, "CHINESE_2"}, {LANGUAGE::ALL, "ALL"},
};
// clang-format on

constexpr std::span<const EnumEntry<LANGUAGE>> EnumTable(LANGUAGE) {
  return LANGUAGE_NAMES;
}

}  // namespace rootmire
