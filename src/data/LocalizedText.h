#pragma once

#include <array>
#include <string>
#include <string_view>

#include "data/LANGUAGE.h"

namespace rootmire {

// One text in every language of the game, one column per LANGUAGE value. The shorter
// constructors fill the columns they are not given from the ones they are.
class LocalizedText {
 public:
  // What a text that nobody has written yet shows in every column.
  static constexpr std::string_view PLACEHOLDER = "ЗаполниТекст";

  // The placeholder in every column.
  LocalizedText();
  // The same text in every column.
  explicit LocalizedText(const std::string& text);
  // English to Russian; the four Asian columns repeat English.
  LocalizedText(const std::string& english, std::string german, std::string french, std::string spanish,
                std::string italian, std::string russian);
  // English to Japanese; simplified Chinese repeats traditional Chinese.
  LocalizedText(std::string english, std::string german, std::string french, std::string spanish,
                std::string italian, std::string russian, const std::string& chinese, std::string korean,
                std::string japanese);
  // Every column, English to simplified Chinese.
  LocalizedText(std::string english, std::string german, std::string french, std::string spanish,
                std::string italian, std::string russian, std::string chinese, std::string korean,
                std::string japanese, std::string chinese2);

  // The column of language; the empty text, with a warning, for UNKNOWN, ALL or any other
  // value that is not a column.
  const std::string& Get(LANGUAGE language) const;
  const std::string& operator[](LANGUAGE language) const { return Get(language); }

  std::array<std::string, LANGUAGE_COUNT> values;
};

}  // namespace rootmire
