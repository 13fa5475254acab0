/*
 * Checks the choice of language at the first read of a run: CHINESE_2 whatever the tested device
 * locale, plus one log line naming the language detected. The fixture sets the locale through
 * environment variables, resets the run state so that the next read counts as a first one, and
 * captures the log from there. A later read in the same run has to give the same answer silently.
 */
#include <gtest/gtest.h>

#include <array>
#include <cstdlib>
#include <optional>
#include <string>
#include <vector>

#include "data/LANGUAGE.h"
#include "data/Localization_Tovrek.h"
#include "engine/Reset.h"
#include "support/LogCapture.h"

namespace rootmire {
namespace {

// Listed in POSIX order of precedence. All three have to be cleared for a test, since a value left
// from the real environment would outrank LANG.
constexpr std::array<const char*, 3> LOCALE_VARIABLES{"LC_ALL", "LC_MESSAGES", "LANG"};

// Runs each test with a device locale of its choosing and restores the real one afterwards.
class LocalizedLanguageTest : public ::testing::Test {
 protected:
  void SetUp() override {
    for (std::size_t i = 0; i < LOCALE_VARIABLES.size(); ++i) {
      const char* value = std::getenv(LOCALE_VARIABLES[i]);
      // Copied at once, because later setenv calls may invalidate the pointer from getenv. An
      // empty optional means the variable was unset, which differs from set but empty.
      if (value != nullptr) _saved[i] = value;
    }
    engine::ResetRunState();
  }

  void TearDown() override {
    _log.reset();
    for (std::size_t i = 0; i < LOCALE_VARIABLES.size(); ++i) {
      if (_saved[i]) {
        setenv(LOCALE_VARIABLES[i], _saved[i]->c_str(), 1);
      } else {
        unsetenv(LOCALE_VARIABLES[i]);
      }
    }
    // Resets again, so that a language chosen under a test locale does not carry over into later
    // tests.
    engine::ResetRunState();
  }

  // A fresh run on a device whose only locale setting is LANG = locale (none when empty);
  // its log is captured from here on.
  void StartRunWithLocale(const std::string& locale) {
    for (const char* variable : LOCALE_VARIABLES) unsetenv(variable);
    if (!locale.empty()) setenv("LANG", locale.c_str(), 1);
    engine::ResetRunState();
    // Replaces any earlier capture, so each case of a loop sees its own lines alone.
    _log.emplace();
  }

  // The messages written since the run started.
  std::vector<std::string> Lines() const {
    std::vector<std::string> lines;
    for (const test::LogCapture::Line& line : _log->lines()) lines.push_back(line.message);
    return lines;
  }

  // Empty until StartRunWithLocale is called; Lines() dereferences it and so must come after that
  // call.
  std::optional<test::LogCapture> _log;

 private:
  std::array<std::optional<std::string>, LOCALE_VARIABLES.size()> _saved;
};

TEST_F(LocalizedLanguageTest, FirstReadChoosesSimplifiedChineseAndLogsTheDeviceLanguage) {
  struct Case {
    std::string locale;
    std::string line;
  };
  // Region and encoding do not affect the name: "ja" is enough for Japanese, and "zh_TW" counts as
  // plain Chinese.
  const std::vector<Case> cases{
      {"en_US.UTF-8", "English > CHINESE_2"}, {"de_DE.UTF-8", "German > CHINESE_2"},
      {"ru_RU", "Russian > CHINESE_2"},       {"zh_TW.UTF-8", "Chinese > CHINESE_2"},
      {"ja", "Japanese > CHINESE_2"},         {"pt_BR.UTF-8", "Unknown > CHINESE_2"},
      {"C", "Unknown > CHINESE_2"},           {"", "Unknown > CHINESE_2"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.locale);
    StartRunWithLocale(c.locale);
    EXPECT_EQ(Localization_Tovrek::language(), LANGUAGE::CHINESE_2);
    EXPECT_EQ(Lines(), std::vector<std::string>{c.line});
  }
}

TEST_F(LocalizedLanguageTest, MessagesLocaleOutranksLang) {
  StartRunWithLocale("en_US.UTF-8");
  // Set after the reset but before the first read, which works because the locale is looked up at
  // that read.
  setenv("LC_MESSAGES", "fr_FR.UTF-8", 1);
  Localization_Tovrek::language();
  EXPECT_EQ(Lines(), std::vector<std::string>{"French > CHINESE_2"});
}

TEST_F(LocalizedLanguageTest, LaterReadsKeepTheChoiceWithoutLogging) {
  StartRunWithLocale("en_US.UTF-8");
  Localization_Tovrek::language();
  // Drops the line of the first read, so that an empty log proves the second read wrote nothing.
  _log->Clear();
  EXPECT_EQ(Localization_Tovrek::language(), LANGUAGE::CHINESE_2);
  EXPECT_TRUE(_log->lines().empty());
}

TEST_F(LocalizedLanguageTest, EveryLanguageNameReadsBackAsItsValue) {
  for (const EnumEntry<LANGUAGE>& entry : LANGUAGE_NAMES) {
    EXPECT_EQ(EnumParse<LANGUAGE>(EnumName(entry.value)), entry.value) << entry.name;
  }
  EXPECT_EQ(EnumParse<LANGUAGE>("KLINGON"), std::nullopt);
  // A value without a name is printed as its number.
  EXPECT_EQ(EnumName(static_cast<LANGUAGE>(42)), "42");
}

}  // namespace
}  // namespace rootmire
