/*
 * Builds a text with one string per language column and picks a column by LANGUAGE value. The
 * constructors pass their strings on until the ten-string one fills the array, except the
 * single-text one, which fills it directly. Get uses the number of the language as the index.
 */
#include "data/LocalizedText.h"

#include <cstddef>
#include <utility>

#include "engine/Log.h"

namespace rootmire {

LocalizedText::LocalizedText() : LocalizedText(std::string(PLACEHOLDER)) {}

LocalizedText::LocalizedText(const std::string& text) {
  values.fill(text);
}

// english is needed for five columns, so it is copied each time; moving it into the first could
// leave the others empty.
LocalizedText::LocalizedText(const std::string& english, std::string german, std::string french,
                             std::string spanish, std::string italian, std::string russian)
    : LocalizedText(english, std::move(german), std::move(french), std::move(spanish), std::move(italian),
                    std::move(russian), english, english, english, english) {}

LocalizedText::LocalizedText(std::string english, std::string german, std::string french, std::string spanish,
                             std::string italian, std::string russian, const std::string& chinese,
                             std::string korean, std::string japanese)
    : LocalizedText(std::move(english), std::move(german), std::move(french), std::move(spanish),
                    std::move(italian), std::move(russian), chinese, std::move(korean), std::move(japanese),
                    chinese) {}

// The order must follow the LANGUAGE values, since Get indexes by them.
LocalizedText::LocalizedText(std::string english, std::string german, std::string french, std::string spanish,
                             std::string italian, std::string russian, std::string chinese,
                             std::string korean, std::string japanese, std::string chinese2)
    : values{std::move(english),  std::move(german),  std::move(french),  std::move(spanish),
             std::move(italian),  std::move(russian), std::move(chinese), std::move(korean),
             std::move(japanese), std::move(chinese2)} {}

const std::string& LocalizedText::Get(LANGUAGE language) const {
  // Static, so that the returned reference outlives the call.
  static const std::string NONE;
  const int column = static_cast<int>(language);
  // Compared while still signed: a negative value cast to std::size_t would become a huge index.
  if (column < 0 || column >= LANGUAGE_COUNT) {
    engine::LogWarning("LocalizedText: no column for language " + EnumName(language));
    return NONE;
  }
  return values[static_cast<std::size_t>(column)];
}

}  // namespace rootmire
