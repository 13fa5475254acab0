#pragma once

#include <array>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "data/PLATFORM.h"

namespace rootmire {

// The configuration of the store edition this program is built for: links, the prefix word,
// three flags and the identifiers of outside services. The game reads it once at start (Init),
// other users on first access, and it never changes afterwards. The keys themselves are edition
// settings, not code: they come from resources/edition.json and, for secrets, from an untracked
// resources/edition.secrets.json or the environment; a key not given is empty.
class Tovrek_Platform {
 public:
  static constexpr PLATFORM current = PLATFORM::AndroidPlayMarket;
  // Under the resources (engine::Resources).
  static constexpr std::string_view SETTINGS_FILE = "edition.json";
  static constexpr std::string_view SECRETS_FILE = "edition.secrets.json";

  // What the settings files supply. Entries that differ between editions are indexed by the
  // edition number 0..3.
  struct Settings {
    std::string prefix;
    std::string webPage;        // the game's page for Android on its web site
    std::string webSite;        // the root address of that site
    std::string pictureFolder;  // folder of achievement pictures, ending in "/"
    std::string playStoreLink;
    std::string amazonStoreLink;
    std::string fbAppId;
    std::string twKey;
    std::string twSecret;  // secret
    std::array<std::string, 4> googleAccountId;
    std::array<std::string, 4> flurryKey;
    std::string vungleAppId;
    std::string videoAdsGameId;
    std::string moneytappId;
    // Pair 0 serves the Play and alternative editions, pair 1 the Amazon edition.
    std::array<std::string, 2> chartboostAppId;
    std::array<std::string, 2> chartboostAppSignature;  // secret
    std::string adColonyAppId;
    std::string adColonyZoneId;
    std::string googlePlayId;
    std::string tapjoyAppId;
    std::string tapjoyAppSecret;  // secret

    // Reads the settings file and the secrets file (which may be missing) of the resources and
    // then the environment, whose non-empty secrets win. Empty, with a message naming the file
    // and what is wrong, when the settings file is missing, is not a JSON object or has no usable
    // prefix word. Values are never logged.
    static std::optional<Settings> Load(std::string_view settingsFile, std::string_view secretsFile);
    // The same from texts; a text that is not a JSON object is reported and contributes nothing.
    static Settings Parse(std::string_view settingsJson, std::string_view secretsJson);
  };

  // The edition's values; null where the edition has no value at all.
  struct Values {
    std::optional<std::array<std::string, 3>> social_link;
    std::string fbAppId;
    std::string twKey;
    std::string twSecret;
    std::string review_link;
    std::string google_accountid;
    std::string prefix;
    bool isGameCenter = false;
    bool isShopCoins = false;
    std::string flurry_key;
    std::vector<int> review_level_numbers;
    bool isStandAlone = false;
    std::string buyLink;
    std::optional<std::string> googlePlayId;
    std::optional<std::string> vungleAppId;
    std::optional<std::string> videoAdsGameId;
    std::optional<std::vector<std::string>> mopubId;
    std::optional<std::string> moneytappId;
    std::string chartboostAppId;
    std::string chartboostAppSignature;
    std::string adColonyAppId;
    std::string adColonyZoneId;
    std::optional<std::string> tapjoyAppId;
    std::optional<std::string> tapjoyAppSecret;
  };

  // The set-up steps in their fixed order, for any edition.
  static Values SetUp(PLATFORM edition, const Settings& settings);
  // Two set-up steps that the set-up does not run, so that the games-services project and the
  // second offer wall stay without a value: the project number, and the offer wall's id and
  // secret (emptied, then set on the Play and alternative editions).
  static void InitGooglePlay(Values& values, const Settings& settings);
  static void InitTapJoy(Values& values, PLATFORM edition, const Settings& settings);
  // Reads this edition's settings for the run; false when they cannot be read. The game does not
  // start then: with no prefix word the saved game would fail its signature and be emptied.
  static bool Init();

  static const std::optional<std::array<std::string, 3>>& social_link() { return Get().social_link; }
  static const std::string& fbAppId() { return Get().fbAppId; }
  static const std::string& twKey() { return Get().twKey; }
  static const std::string& twSecret() { return Get().twSecret; }
  static const std::string& review_link() { return Get().review_link; }
  static const std::string& google_accountid() { return Get().google_accountid; }
  static const std::string& prefix() {
    Get();
    return _prefix;
  }
  static bool isGameCenter() { return Get().isGameCenter; }
  static bool isShopCoins() { return Get().isShopCoins; }
  static const std::string& flurry_key() { return Get().flurry_key; }
  static const std::vector<int>& review_level_numbers() { return Get().review_level_numbers; }
  static bool isStandAlone() { return Get().isStandAlone; }
  static const std::string& buyLink() { return Get().buyLink; }
  static const std::optional<std::string>& googlePlayId() { return Get().googlePlayId; }
  static const std::optional<std::string>& vungleAppId() { return Get().vungleAppId; }
  static const std::optional<std::string>& videoAdsGameId() { return Get().videoAdsGameId; }
  static const std::optional<std::vector<std::string>>& mopubId() { return Get().mopubId; }
  static const std::optional<std::string>& moneytappId() { return Get().moneytappId; }
  static const std::string& chartboostAppId() { return Get().chartboostAppId; }
  static const std::string& chartboostAppSignature() { return Get().chartboostAppSignature; }
  static const std::string& adColonyAppId() { return Get().adColonyAppId; }
  static const std::string& adColonyZoneId() { return Get().adColonyZoneId; }
  static const std::optional<std::string>& tapjoyAppId() { return Get().tapjoyAppId; }
  static const std::optional<std::string>& tapjoyAppSecret() { return Get().tapjoyAppSecret; }

 private:
  static const Values& Get();
  static void Keep(Values values);

  static void InitSocialLink(Values& values, PLATFORM edition, const Settings& settings);
  static void InitSocial(Values& values, PLATFORM edition, const Settings& settings);
  static void InitReviewLink(Values& values, PLATFORM edition, const Settings& settings);
  static void InitGoogleAccountID(Values& values, PLATFORM edition, const Settings& settings);
  static void InitPrefix(Values& values, PLATFORM edition, const Settings& settings);
  static void InitIsGameCenter(Values& values, PLATFORM edition);
  static void InitIsShopCoins(Values& values, PLATFORM edition);
  static void InitFlurryKey(Values& values, PLATFORM edition, const Settings& settings);
  static void InitReviewLevelNumber(Values& values);
  static void InitIsStandAlone(Values& values);
  static void InitBuyLink(Values& values);
  static void InitAd(Values& values, PLATFORM edition, const Settings& settings);

  // Set by Init, or on first access for callers that did not check the settings (tests, tools);
  // configuration, not run state.
  static inline std::optional<Values> _values;
  // The prefix word behind prefix(), set with _values.
  static inline std::string _prefix;
};

}  // namespace rootmire
