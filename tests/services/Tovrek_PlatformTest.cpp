/*
 * Checks how the edition decides which settings become live values. Settings::Parse reads two JSON
 * texts, one for settings and one for secrets, and SetUp picks from the result what the given
 * edition uses. InitGooglePlay and InitTapJoy are separate steps that change values SetUp has
 * already returned. The tests pass the edition in as an argument, so one build can check editions
 * other than its own; only the last test looks at the edition that is built in.
 */
#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <vector>

#include "services/Tovrek_Platform.h"
#include "support/LogCapture.h"

namespace rootmire {
namespace {

using Settings = Tovrek_Platform::Settings;
using Values = Tovrek_Platform::Values;

// Settings in which every value names itself, so that a test sees where each value went.
Settings MarkedSettings() {
  // The account and flurry lists are indexed by the edition's number, so "ga-3" must turn up for
  // the edition numbered 3. The two chartboost lists hold just two entries, chosen by store:
  // "cb-2" is expected for AndroidAmazone, "cb-1" for the two other editions that use it.
  Settings s;
  s.prefix = "mirel";
  s.webPage = "page";
  s.webSite = "site";
  s.pictureFolder = "folder/";
  s.playStoreLink = "play-link";
  s.amazonStoreLink = "amazon-link";
  s.fbAppId = "fb";
  s.twKey = "tw-key";
  s.twSecret = "tw-secret";
  s.googleAccountId = {"ga-0", "ga-1", "ga-2", "ga-3"};
  s.flurryKey = {"fl-0", "fl-1", "fl-2", "fl-3"};
  s.vungleAppId = "vungle";
  s.videoAdsGameId = "video";
  s.moneytappId = "moneytapp";
  s.chartboostAppId = {"cb-1", "cb-2"};
  s.chartboostAppSignature = {"cb-sig-1", "cb-sig-2"};
  s.adColonyAppId = "ac-app";
  s.adColonyZoneId = "ac-zone";
  s.googlePlayId = "gp";
  s.tapjoyAppId = "tj";
  s.tapjoyAppSecret = "tj-secret";
  return s;
}

using Links = std::optional<std::array<std::string, 3>>;
using Optional = std::optional<std::string>;

// What one edition is expected to get. An empty string and std::nullopt are different results
// here: the first is a value set to empty, the second a value that was not set. Values without a
// field of their own are derived from these in the loop.
struct EditionCase {
  PLATFORM edition;
  Links socialLink;
  std::string fbAppId;
  std::string reviewLink;
  std::string googleAccountId;
  std::string prefix;
  bool isGameCenter;
  bool isShopCoins;
  std::string flurryKey;
  Optional vungleAppId;
  std::string chartboostAppId;
  std::string chartboostAppSignature;
  std::string adColonyAppId;
};

TEST(Tovrek_PlatformTest, EveryEditionGetsItsOwnValues) {
  const test::LogCapture log;
  const Links page = std::array<std::string, 3>{"page", "page", "folder/"};
  const Links site = std::array<std::string, 3>{"site", "site", "folder/"};
  // clang-format off
  const EditionCase cases[] = {
      {PLATFORM::AndroidPlayMarket,  page,         "fb", "play-link",   "ga-0", "mirel", true,  true,  "fl-0", "vungle",     "cb-1", "cb-sig-1", ""},
      {PLATFORM::AndroidChina,       std::nullopt, "",   "",            "",     "",      false, false, "",     std::nullopt, "",     "",         ""},
      {PLATFORM::AndroidAlternative, page,         "fb", "",            "ga-2", "mirel", false, true,  "fl-2", "vungle",     "cb-1", "cb-sig-1", ""},
      {PLATFORM::AndroidAmazone,     site,         "fb", "amazon-link", "ga-3", "mirel", true,  true,  "fl-3", std::nullopt, "cb-2", "cb-sig-2", "ac-app"},
      {PLATFORM::UNKNOWN,            std::nullopt, "fb", "",            "",     "",      false, true,  "",     std::nullopt, "",     "",         ""},
      {PLATFORM::Win,                std::nullopt, "fb", "",            "",     "",      false, true,  "",     std::nullopt, "",     "",         ""},
  };
  // clang-format on
  for (const EditionCase& c : cases) {
    SCOPED_TRACE(static_cast<int>(c.edition));
    const Values v = Tovrek_Platform::SetUp(c.edition, MarkedSettings());

    EXPECT_EQ(v.social_link, c.socialLink);
    EXPECT_EQ(v.fbAppId, c.fbAppId);
    // Both tw values come and go with fbAppId: AndroidChina has neither, while the other editions,
    // UNKNOWN and Win included, have both.
    EXPECT_EQ(v.twKey, c.fbAppId.empty() ? "" : "tw-key");
    EXPECT_EQ(v.twSecret, c.fbAppId.empty() ? "" : "tw-secret");
    EXPECT_EQ(v.review_link, c.reviewLink);
    EXPECT_EQ(v.google_accountid, c.googleAccountId);
    EXPECT_EQ(v.prefix, c.prefix);
    EXPECT_EQ(v.isGameCenter, c.isGameCenter);
    EXPECT_EQ(v.isShopCoins, c.isShopCoins);
    EXPECT_EQ(v.flurry_key, c.flurryKey);
    EXPECT_EQ(v.vungleAppId, c.vungleAppId);
    // The other two video services are set just where vungle is. AndroidAmazone has none of the
    // three and is the one edition with adColony values instead.
    EXPECT_EQ(v.videoAdsGameId, c.vungleAppId ? Optional("video") : std::nullopt);
    EXPECT_EQ(v.moneytappId, c.vungleAppId ? Optional("moneytapp") : std::nullopt);
    EXPECT_EQ(v.chartboostAppId, c.chartboostAppId);
    EXPECT_EQ(v.chartboostAppSignature, c.chartboostAppSignature);
    EXPECT_EQ(v.adColonyAppId, c.adColonyAppId);
    EXPECT_EQ(v.adColonyZoneId, c.adColonyAppId.empty() ? "" : "ac-zone");
    // The same on every edition.
    EXPECT_EQ(v.review_level_numbers, (std::vector<int>{4, 10, 20, 45, 60, 75, 90, 105, 120}));
    EXPECT_FALSE(v.isStandAlone);
    EXPECT_EQ(v.buyLink, "");
    EXPECT_EQ(v.mopubId, std::nullopt);
    // MarkedSettings does hold "gp", "tj" and "tj-secret", so the absent values show that SetUp
    // itself does not pass them on.
    EXPECT_EQ(v.googlePlayId, std::nullopt);
    EXPECT_EQ(v.tapjoyAppId, std::nullopt);
    EXPECT_EQ(v.tapjoyAppSecret, std::nullopt);
  }
  // SetUp logs this line once per call, so six cases give six lines.
  EXPECT_EQ(log.Count("constructor Tovrek_Platform"), static_cast<int>(std::size(cases)));
}

TEST(Tovrek_PlatformTest, TheStepsTheSetUpLeavesOutSetTheGamesServicesProjectAndTheOfferWall) {
  struct Case {
    PLATFORM edition;
    std::string tapjoyAppId;
    std::string tapjoyAppSecret;
  };
  const Case cases[] = {
      {PLATFORM::AndroidPlayMarket, "tj", "tj-secret"},
      {PLATFORM::AndroidChina, "", ""},
      {PLATFORM::AndroidAlternative, "tj", "tj-secret"},
      {PLATFORM::AndroidAmazone, "", ""},
      {PLATFORM::UNKNOWN, "", ""},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(static_cast<int>(c.edition));
    Values v = Tovrek_Platform::SetUp(c.edition, MarkedSettings());
    // Old values are planted so that InitTapJoy has to overwrite them on every edition. For
    // AndroidChina the result must be an empty string, neither "earlier" nor std::nullopt.
    v.tapjoyAppId = "earlier";
    v.tapjoyAppSecret = "earlier";
    Tovrek_Platform::InitGooglePlay(v, MarkedSettings());
    Tovrek_Platform::InitTapJoy(v, c.edition, MarkedSettings());

    EXPECT_EQ(v.googlePlayId, Optional("gp"));
    EXPECT_EQ(v.tapjoyAppId, Optional(c.tapjoyAppId));
    EXPECT_EQ(v.tapjoyAppSecret, Optional(c.tapjoyAppSecret));
  }
}

TEST(Tovrek_PlatformTest, SettingsAreReadFromTheSettingsAndSecretsTexts) {
  // The first text holds the settings and the second the secrets. Keys missing from both, such as
  // the web page, are simply not checked here.
  const Settings s = Settings::Parse(
      R"({"prefix": "mirel", "links": {"playStore": "play"}, "twKey": "key",
          "flurry_key": {"AndroidAmazone": "fl"}, "chartboostAppId": ["one", "two"], "fbAppId": 15,
          "googlePlayId": "project", "tapjoyAppId": "wall", "tapjoyAppSecret": "not here"})",
      R"({"twSecret": "secret", "chartboostAppSignature": ["", "sig"], "tapjoyAppSecret": "wall-secret"})");

  EXPECT_EQ(s.prefix, "mirel");
  EXPECT_EQ(s.playStoreLink, "play");
  EXPECT_EQ(s.twKey, "key");
  EXPECT_EQ(s.fbAppId, "");  // not a text
  // The JSON names the edition, and the parser turns that name into the list index that SetUp
  // uses.
  EXPECT_EQ(s.flurryKey[static_cast<int>(PLATFORM::AndroidAmazone)], "fl");
  EXPECT_EQ(s.chartboostAppId[1], "two");
  EXPECT_EQ(s.twSecret, "secret");
  // The empty first entry keeps its place, so "sig" stays at index 1, next to "two" among the ids.
  EXPECT_EQ(s.chartboostAppSignature[1], "sig");
  EXPECT_EQ(s.googlePlayId, "project");
  EXPECT_EQ(s.tapjoyAppId, "wall");
  EXPECT_EQ(s.tapjoyAppSecret, "wall-secret");  // a secret comes from the secrets text alone
}

TEST(Tovrek_PlatformTest, UnreadableSettingsLeaveEverythingEmptyAndLogNoSecret) {
  const test::LogCapture log;
  // Two kinds of bad input: the first text lacks its closing brace and is no JSON, the second is
  // valid JSON but an array instead of an object. Each gets its own error line.
  const Settings s = Settings::Parse(R"({"twKey": "key")", R"(["top-secret"])");
  // SetUp runs on the empty settings too, so the check for "top-secret" covers its log lines as
  // well as the parser's.
  Tovrek_Platform::SetUp(PLATFORM::AndroidPlayMarket, s);

  EXPECT_EQ(s.twKey, "");
  EXPECT_EQ(s.twSecret, "");
  EXPECT_TRUE(log.Contains(engine::LogLevel::ERROR, "settings file is not a JSON object"));
  EXPECT_TRUE(log.Contains(engine::LogLevel::ERROR, "secrets file is not a JSON object"));
  EXPECT_FALSE(log.Contains("top-secret"));
}

// No settings are handed in here: the values come from the static accessors, as the game itself
// reads them.
TEST(Tovrek_PlatformTest, ThisBuildIsThePlayEditionWithItsPrefixWord) {
  EXPECT_EQ(Tovrek_Platform::current, PLATFORM::AndroidPlayMarket);
  EXPECT_EQ(Tovrek_Platform::prefix(), "mirel");
  EXPECT_TRUE(Tovrek_Platform::isGameCenter());
  ASSERT_TRUE(Tovrek_Platform::social_link().has_value());
}

}  // namespace
}  // namespace rootmire
