/*
 * Settles the language of the run on the first call of language() and logs it beside the device's
 * language, which is looked up from the locale in the environment.
 */
#include "data/Localization_Tovrek.h"

#include <array>
#include <cstdlib>
#include <string>
#include <string_view>

#include "engine/Log.h"

namespace rootmire {

namespace {

constexpr LANGUAGE EDITION_LANGUAGE = LANGUAGE::CHINESE_2;

struct DeviceLanguage {
  std::string_view code;  // the language part of a locale name, "de" in "de_DE.UTF-8"
  std::string_view name;
};

constexpr std::array<DeviceLanguage, 9> DEVICE_LANGUAGES{{
    {"en", "English"},
    {"de", "German"},
    {"fr", "French"},
    {"es", "Spanish"},
    {"it", "Italian"},
    {"ru", "Russian"},
    {"zh", "Chinese"},
    {"ko", "Korean"},
    {"ja", "Japanese"},
}};

// The locale the desktop would translate messages into, by the usual precedence.
std::string_view DeviceLocale() {
  for (const char* variable : {"LC_ALL", "LC_MESSAGES", "LANG"}) {
    const char* value = std::getenv(variable);
    // A variable set to the empty text counts as unset, so the search goes on to the next one.
    if (value != nullptr && *value != '\0') return value;
  }
  return {};
}

std::string_view DeviceLanguageName() {
  const std::string_view locale = DeviceLocale();
  // "zh_CN.UTF-8" is cut at '_' to "zh"; a locale without a separator, such as "C", stays whole
  // and ends as "Unknown".
  const std::string_view code = locale.substr(0, locale.find_first_of("_.@"));
  for (const DeviceLanguage& language : DEVICE_LANGUAGES) {
    if (language.code == code) return language.name;
  }
  return "Unknown";
}

}  // namespace

LANGUAGE Localization_Tovrek::language() {
  if (_language == LANGUAGE::UNKNOWN) {
    _language = EDITION_LANGUAGE;
    engine::Log(std::string(DeviceLanguageName()) + " > " + EnumName(_language));
  }
  return _language;
}

}  // namespace rootmire
