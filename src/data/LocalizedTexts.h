#pragma once

#include <array>
#include <string>

#include "data/LocalizedText.h"
#include "data/TEXT_ID.h"

namespace rootmire {

// The interface texts, one LocalizedText per TEXT_ID row. The table is built once, before it is
// first read, and never changes.
class LocalizedTexts {
 public:
  // The table, by TEXT_ID, for a reader that picks the column itself.
  static const std::array<LocalizedText, TEXT_ID_COUNT>& values;

  // Row id; an empty row, with a warning, for NO or a number outside the table.
  static const LocalizedText& Row(TEXT_ID id);
  // Row id in the current language (Localization_Tovrek::language).
  static const std::string& GetValue(TEXT_ID id);
  // The first line of row id in the current language, up to its first "\n".
  static std::string FirstLine(TEXT_ID id);
};

}  // namespace rootmire
