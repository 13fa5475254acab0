/*
 * Reads the store edition's settings from JSON texts and environment variables and derives from
 * them the values the accessors hand out. Load validates the settings file and Parse copies its
 * entries; SetUp then runs the Init steps for one edition, and Keep stores the result. Init runs
 * this chain for the current edition, and Get starts it on first access when nothing is stored
 * yet. A missing or wrongly typed entry just stays empty, except the prefix word, without which
 * Load fails.
 */
#include "services/Tovrek_Platform.h"

#include <algorithm>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <nlohmann/json.hpp>
#include <sstream>
#include <system_error>
#include <utility>

#include "engine/Log.h"
#include "engine/Resources.h"

namespace rootmire {

namespace {

// Keys of the per-edition entries in the settings file, by edition number.
constexpr std::array<const char*, 4> EDITION_KEYS = {"AndroidPlayMarket", "AndroidChina",
                                                     "AndroidAlternative", "AndroidAmazone"};

// Secrets given in the environment win over the secrets file.
constexpr const char* ENV_TW_SECRET = "ROOTMIRE_TW_SECRET";
constexpr const char* ENV_TAPJOY_SECRET = "ROOTMIRE_TAPJOY_SECRET";
// The position here is the pair index in Settings: the name ending in 1 fills pair 0, the one
// ending in 2 fills pair 1.
constexpr std::array<const char*, 2> ENV_CHARTBOOST_SIGNATURE = {"ROOTMIRE_CHARTBOOST_SIGNATURE_1",
                                                                 "ROOTMIRE_CHARTBOOST_SIGNATURE_2"};

bool Is(PLATFORM edition, std::initializer_list<PLATFORM> editions) {
  for (PLATFORM e : editions) {
    if (edition == e) return true;
  }
  return false;
}

// The file's text; empty when it is not a readable file (a folder of that name is none).
std::optional<std::string> ReadFile(const std::string& path) {
  std::error_code error;
  // The overload with an error code does not throw, so a path that is missing or cannot be
  // examined simply counts as no file.
  if (!std::filesystem::is_regular_file(path, error)) return std::nullopt;
  std::ifstream file(path, std::ios::binary);
  std::ostringstream text;
  // Inserting a stream buffer that delivers no characters sets the fail bit, so an empty file is
  // treated as unreadable too.
  if (!file || !(text << file.rdbuf())) return std::nullopt;
  return text.str();
}

// An object, or null (reported without its content) when the text is not a JSON object.
nlohmann::json ParseObject(std::string_view text, std::string_view what) {
  // An empty text is not reported. Load passes one when there is no secrets file, which is a
  // normal case.
  if (text.empty()) return nlohmann::json::object();
  // With exceptions switched off, malformed JSON comes back as a discarded value, which fails the
  // object test below. The caller then gets an empty object, so its lookups find nothing and need
  // no further check.
  nlohmann::json parsed = nlohmann::json::parse(text, nullptr, false);
  if (parsed.is_object()) return parsed;
  engine::LogError(std::string("Edition settings: the ") + std::string(what) + " is not a JSON object");
  return nlohmann::json::object();
}

void ReadString(const nlohmann::json& object, const char* key, std::string& target) {
  const auto it = object.find(key);
  // The target keeps its former content when the key is absent or holds another type; a number is
  // not converted to text.
  if (it != object.end() && it->is_string()) target = it->get<std::string>();
}

// An entry per edition: an object keyed by edition name.
void ReadPerEdition(const nlohmann::json& object, const char* key, std::array<std::string, 4>& target) {
  const auto it = object.find(key);
  if (it == object.end() || !it->is_object()) return;
  // Names and targets share one index, the edition number, so the order of EDITION_KEYS decides
  // which slot an entry lands in.
  for (std::size_t i = 0; i < EDITION_KEYS.size(); ++i) ReadString(*it, EDITION_KEYS[i], target[i]);
}

void ReadPair(const nlohmann::json& object, const char* key, std::array<std::string, 2>& target) {
  const auto it = object.find(key);
  if (it == object.end() || !it->is_array()) return;
  // A short array leaves the remaining targets alone and surplus elements are ignored. Positions
  // are kept: [1, "b"] leaves the first target as it was and sets the second to b.
  for (std::size_t i = 0; i < target.size() && i < it->size(); ++i) {
    if ((*it)[i].is_string()) target[i] = (*it)[i].get<std::string>();
  }
}

// The prefix word is one of five lower-case letters on every edition that has one.
constexpr std::size_t PREFIX_LENGTH = 5;

// What keeps the settings' prefix word from being used, or empty. The saved wallet is signed with
// the word, so settings without it would have every saved wallet fail its check.
std::string PrefixFault(const nlohmann::json& settings) {
  const auto it = settings.find("prefix");
  if (it == settings.end()) return "\"prefix\" is missing";
  if (!it->is_string()) return "\"prefix\" is not a text";
  // get_ref throws on a type mismatch, so the string test has to come first.
  const auto& word = it->get_ref<const std::string&>();
  // Comparing with the range a to z keeps the test independent of the locale. An empty word passes
  // it, because all_of is true for no elements, and is caught by the length test below.
  const bool lowerLetters =
      std::all_of(word.begin(), word.end(), [](char c) { return c >= 'a' && c <= 'z'; });
  if (word.size() != PREFIX_LENGTH || !lowerLetters)
    return "\"prefix\" is not a word of five lower-case letters";
  return {};
}

void ReadEnvironment(const char* name, std::string& target) {
  const char* value = std::getenv(name);
  // An unset or empty variable leaves the target alone, so it cannot erase a secret that came from
  // the file.
  if (value != nullptr && *value != '\0') target = value;
}

}  // namespace

Tovrek_Platform::Settings Tovrek_Platform::Settings::Parse(std::string_view settingsJson,
                                                           std::string_view secretsJson) {
  Settings s;
  const nlohmann::json settings = ParseObject(settingsJson, "settings file");
  ReadString(settings, "prefix", s.prefix);
  // When links is missing or not an object, all five addresses stay empty and the other entries
  // are still read.
  if (const auto links = settings.find("links"); links != settings.end() && links->is_object()) {
    ReadString(*links, "page", s.webPage);
    ReadString(*links, "site", s.webSite);
    ReadString(*links, "pictures", s.pictureFolder);
    ReadString(*links, "playStore", s.playStoreLink);
    ReadString(*links, "amazonStore", s.amazonStoreLink);
  }
  ReadString(settings, "fbAppId", s.fbAppId);
  ReadString(settings, "twKey", s.twKey);
  ReadPerEdition(settings, "google_accountid", s.googleAccountId);
  ReadPerEdition(settings, "flurry_key", s.flurryKey);
  ReadString(settings, "vungleAppId", s.vungleAppId);
  ReadString(settings, "videoAdsGameId", s.videoAdsGameId);
  ReadString(settings, "moneytappId", s.moneytappId);
  ReadPair(settings, "chartboostAppId", s.chartboostAppId);
  ReadString(settings, "adColonyAppId", s.adColonyAppId);
  ReadString(settings, "adColonyZoneId", s.adColonyZoneId);
  ReadString(settings, "googlePlayId", s.googlePlayId);
  ReadString(settings, "tapjoyAppId", s.tapjoyAppId);

  // Secrets are looked up in this text only; a twSecret entry in the settings file would have no
  // effect.
  const nlohmann::json secrets = ParseObject(secretsJson, "secrets file");
  ReadString(secrets, "twSecret", s.twSecret);
  ReadPair(secrets, "chartboostAppSignature", s.chartboostAppSignature);
  ReadString(secrets, "tapjoyAppSecret", s.tapjoyAppSecret);
  return s;
}

std::optional<Tovrek_Platform::Settings> Tovrek_Platform::Settings::Load(std::string_view settingsFile,
                                                                         std::string_view secretsFile) {
  const std::optional<std::string> settingsText = ReadFile(engine::Resources::Path(settingsFile));
  if (!settingsText) {
    engine::LogError("Edition settings missing or unreadable: " + engine::Resources::Name(settingsFile));
    return std::nullopt;
  }
  // Parsed here as well as in Parse, because Parse turns a bad text into empty settings while Load
  // has to refuse it.
  const nlohmann::json settings = nlohmann::json::parse(*settingsText, nullptr, false);
  if (!settings.is_object()) {
    engine::LogError("Edition settings are not a JSON object: " + engine::Resources::Name(settingsFile));
    return std::nullopt;
  }
  // Checked before Parse, which would drop a prefix of the wrong type silently and accept one of
  // the wrong length.
  if (const std::string fault = PrefixFault(settings); !fault.empty()) {
    engine::LogError("Edition settings without a usable prefix word: " +
                     engine::Resources::Name(settingsFile) + " (" + fault + ")");
    return std::nullopt;
  }
  // The secrets file is untracked and usually absent.
  Settings s = Parse(*settingsText, ReadFile(engine::Resources::Path(secretsFile)).value_or(""));
  // The environment comes after Parse so that its values overwrite those of the secrets file.
  ReadEnvironment(ENV_TW_SECRET, s.twSecret);
  ReadEnvironment(ENV_TAPJOY_SECRET, s.tapjoyAppSecret);
  for (std::size_t i = 0; i < ENV_CHARTBOOST_SIGNATURE.size(); ++i) {
    ReadEnvironment(ENV_CHARTBOOST_SIGNATURE[i], s.chartboostAppSignature[i]);
  }
  return s;
}

bool Tovrek_Platform::Init() {
  const std::optional<Settings> settings = Settings::Load(SETTINGS_FILE, SECRETS_FILE);
  if (settings) {
    // A successful load replaces whatever an earlier call stored.
    Keep(SetUp(current, *settings));
  } else if (!_values) {
    // After a failed load, values already stored are kept. If there are none, a set-up from empty
    // settings fills them so that Get has something to return. The result is false in both cases.
    Keep(SetUp(current, Settings{}));
  }
  return settings.has_value();
}

void Tovrek_Platform::Keep(Values values) {
  _values = std::move(values);
  // Read from _values, because the parameter has been moved from by now.
  _prefix = _values->prefix;
}

const Tovrek_Platform::Values& Tovrek_Platform::Get() {
  // Init leaves _values filled even when it fails, so the dereference below is valid. Its result
  // is dropped here: a caller that has to know about a failed load must call Init itself.
  if (!_values) Init();
  return *_values;
}

Tovrek_Platform::Values Tovrek_Platform::SetUp(PLATFORM edition, const Settings& settings) {
  Values values;
  values.chartboostAppId.clear();
  values.chartboostAppSignature.clear();
  values.adColonyAppId.clear();
  values.adColonyZoneId.clear();
  engine::Log("constructor Tovrek_Platform");
  // The steps write separate fields and none reads what another has written, so their order does
  // not affect the result. InitAd does have to come after the clearing above, which would
  // otherwise wipe its identifiers.
  InitSocialLink(values, edition, settings);
  InitSocial(values, edition, settings);
  InitReviewLink(values, edition, settings);
  InitGoogleAccountID(values, edition, settings);
  InitPrefix(values, edition, settings);
  InitIsGameCenter(values, edition);
  InitIsShopCoins(values, edition);
  InitFlurryKey(values, edition, settings);
  InitReviewLevelNumber(values);
  InitIsStandAlone(values);
  InitBuyLink(values);
  InitAd(values, edition, settings);
  return values;
}

void Tovrek_Platform::InitSocialLink(Values& values, PLATFORM edition, const Settings& settings) {
  // The first two entries are the same address and the third is the picture folder. AndroidChina
  // falls through to the last branch and gets null, not three empty texts.
  if (Is(edition, {PLATFORM::AndroidPlayMarket, PLATFORM::AndroidAlternative})) {
    values.social_link = {settings.webPage, settings.webPage, settings.pictureFolder};
  } else if (edition == PLATFORM::AndroidAmazone) {
    values.social_link = {settings.webSite, settings.webSite, settings.pictureFolder};
  } else {
    values.social_link.reset();
  }
}

void Tovrek_Platform::InitSocial(Values& values, PLATFORM edition, const Settings& settings) {
  values.fbAppId = settings.fbAppId;
  values.twKey = settings.twKey;
  values.twSecret = settings.twSecret;
  // The three values are copied for every edition first and emptied again for this one.
  if (edition == PLATFORM::AndroidChina) {
    values.fbAppId.clear();
    values.twKey.clear();
    values.twSecret.clear();
  }
}

void Tovrek_Platform::InitReviewLink(Values& values, PLATFORM edition, const Settings& settings) {
  if (edition == PLATFORM::AndroidPlayMarket) {
    values.review_link = settings.playStoreLink;
  } else if (edition == PLATFORM::AndroidAmazone) {
    values.review_link = settings.amazonStoreLink;
  } else {
    // An empty link also switches the rating question off, since Review_Tovrek::MustShow returns
    // false for it. This covers AndroidAlternative and AndroidChina.
    values.review_link.clear();
  }
}

void Tovrek_Platform::InitGoogleAccountID(Values& values, PLATFORM edition, const Settings& settings) {
  // China has no analytics property; the others each have their own.
  const bool configured =
      Is(edition, {PLATFORM::AndroidPlayMarket, PLATFORM::AndroidAlternative, PLATFORM::AndroidAmazone});
  // The edition's number is the array index, so the numbers in PLATFORM must follow the order of
  // EDITION_KEYS. The index is only evaluated for the three editions listed above.
  values.google_accountid = configured ? settings.googleAccountId[static_cast<std::size_t>(edition)] : "";
}

void Tovrek_Platform::InitPrefix(Values& values, PLATFORM edition, const Settings& settings) {
  const bool hasPrefix =
      Is(edition, {PLATFORM::AndroidPlayMarket, PLATFORM::AndroidAlternative, PLATFORM::AndroidAmazone});
  // The editions that have a prefix share one word. Load demands a valid word whatever the
  // edition, even though AndroidChina ends up with an empty one here.
  values.prefix = hasPrefix ? settings.prefix : "";
}

void Tovrek_Platform::InitIsGameCenter(Values& values, PLATFORM edition) {
  values.isGameCenter = Is(edition, {PLATFORM::AndroidPlayMarket, PLATFORM::AndroidAmazone});
}

void Tovrek_Platform::InitIsShopCoins(Values& values, PLATFORM edition) {
  values.isShopCoins = edition != PLATFORM::AndroidChina;
}

void Tovrek_Platform::InitFlurryKey(Values& values, PLATFORM edition, const Settings& settings) {
  const bool configured =
      Is(edition, {PLATFORM::AndroidPlayMarket, PLATFORM::AndroidAlternative, PLATFORM::AndroidAmazone});
  // Indexed by edition number like google_accountid, so the same order has to hold.
  values.flurry_key = configured ? settings.flurryKey[static_cast<std::size_t>(edition)] : "";
}

void Tovrek_Platform::InitReviewLevelNumber(Values& values) {
  // Each entry is a level number plus 1, so 4 is matched by number 3. Players have their position
  // in this list stored as a step, so inserting, removing or reordering entries changes what a
  // stored step points at. Ascending order matters as well, because a match gives up all earlier
  // positions.
  values.review_level_numbers = {4, 10, 20, 45, 60, 75, 90, 105, 120};
}

void Tovrek_Platform::InitIsStandAlone(Values& values) {
  values.isStandAlone = false;
}

void Tovrek_Platform::InitBuyLink(Values& values) {
  values.buyLink.clear();
}

void Tovrek_Platform::InitAd(Values& values, PLATFORM edition, const Settings& settings) {
  if (Is(edition, {PLATFORM::AndroidPlayMarket, PLATFORM::AndroidAlternative})) {
    // Assigning makes the optional hold a value even when the setting is empty, so on these
    // editions a key that was not given shows as an empty text and not as null.
    values.vungleAppId = settings.vungleAppId;
    values.videoAdsGameId = settings.videoAdsGameId;
    values.chartboostAppId = settings.chartboostAppId[0];
    values.chartboostAppSignature = settings.chartboostAppSignature[0];
    values.moneytappId = settings.moneytappId;
    values.mopubId.reset();
  } else if (edition == PLATFORM::AndroidAmazone) {
    // This edition uses pair 1 and the AdColony identifiers. The Vungle, video ads and moneytapp
    // identifiers are not assigned and stay null.
    values.chartboostAppId = settings.chartboostAppId[1];
    values.chartboostAppSignature = settings.chartboostAppSignature[1];
    values.adColonyAppId = settings.adColonyAppId;
    values.adColonyZoneId = settings.adColonyZoneId;
  } else {
    values.mopubId.reset();
  }
}

void Tovrek_Platform::InitGooglePlay(Values& values, const Settings& settings) {
  // Once this step has run the optional holds a value, even if that is an empty text.
  values.googlePlayId = settings.googlePlayId;
}

void Tovrek_Platform::InitTapJoy(Values& values, PLATFORM edition, const Settings& settings) {
  // Emptied and not reset: after this step the other editions hold empty texts, whereas without
  // the step both values are null.
  values.tapjoyAppId = "";
  values.tapjoyAppSecret = "";
  if (Is(edition, {PLATFORM::AndroidPlayMarket, PLATFORM::AndroidAlternative})) {
    values.tapjoyAppId = settings.tapjoyAppId;
    values.tapjoyAppSecret = settings.tapjoyAppSecret;
  }
}

}  // namespace rootmire
