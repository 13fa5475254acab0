/*
 * Checks a text row that holds one string per language column: how each constructor fills the
 * columns, and what indexing by language answers. Shorter constructors copy given texts into the
 * columns they lack, and the one without arguments fills in a placeholder. A language value that
 * has no column gives an empty string and a warning.
 */
#include <gtest/gtest.h>

#include <array>
#include <string>
#include <vector>

#include "data/LANGUAGE.h"
#include "data/LocalizedText.h"
#include "engine/Log.h"
#include "engine/Reset.h"
#include "support/LogCapture.h"

namespace rootmire {
namespace {

using Columns = std::array<std::string, LANGUAGE_COUNT>;

struct ConstructorCase {
  const char* name;
  LocalizedText text;
  Columns expected;
};

// Casts without a range check, so it can also build values such as 42 that have no enumerator.
LANGUAGE Language(int column) {
  return static_cast<LANGUAGE>(column);
}

class LocalizedTextTest : public ::testing::Test {
 protected:
  void SetUp() override { engine::ResetRunState(); }
  void TearDown() override { engine::ResetRunState(); }
};

TEST_F(LocalizedTextTest, EachConstructorFillsEveryColumn) {
  const std::string p(LocalizedText::PLACEHOLDER);
  // With nine texts the last column repeats the seventh, so "zh" stands in both. An empty
  // constructor call gives the placeholder in each column, not empty strings.
  const std::vector<ConstructorCase> cases = {
      {"ten texts",
       LocalizedText("en", "de", "fr", "es", "it", "ru", "zh", "ko", "ja", "zh2"),
       {"en", "de", "fr", "es", "it", "ru", "zh", "ko", "ja", "zh2"}},
      {"nine texts",
       LocalizedText("en", "de", "fr", "es", "it", "ru", "zh", "ko", "ja"),
       {"en", "de", "fr", "es", "it", "ru", "zh", "ko", "ja", "zh"}},
      // The four Asian columns (Korean among them) answer English.
      {"six texts",
       LocalizedText("en", "de", "fr", "es", "it", "ru"),
       {"en", "de", "fr", "es", "it", "ru", "en", "en", "en", "en"}},
      {"one text",
       LocalizedText("same"),
       {"same", "same", "same", "same", "same", "same", "same", "same", "same", "same"}},
      {"no text", LocalizedText(), {p, p, p, p, p, p, p, p, p, p}},
  };
  for (const ConstructorCase& c : cases) {
    SCOPED_TRACE(c.name);
    EXPECT_EQ(c.text.values, c.expected);
    // The comparison above looks at the stored array; this loop also checks that operator[] maps
    // each language to its own column.
    for (int column = 0; column < LANGUAGE_COUNT; ++column) {
      EXPECT_EQ(c.text[Language(column)], c.expected[static_cast<std::size_t>(column)]);
    }
  }
}

TEST_F(LocalizedTextTest, ValuesThatAreNoColumnAnswerEmptyAndWarn) {
  const LocalizedText text("shown");
  for (const LANGUAGE language : {LANGUAGE::UNKNOWN, LANGUAGE::ALL, Language(42), Language(-3)}) {
    SCOPED_TRACE(EnumName(language));
    // A new capture per value, so the count of 1 belongs to this lookup alone.
    test::LogCapture log;
    EXPECT_EQ(text[language], "");
    EXPECT_EQ(log.Count(engine::LogLevel::WARNING, "no column for language " + EnumName(language)), 1);
  }
}

}  // namespace
}  // namespace rootmire
