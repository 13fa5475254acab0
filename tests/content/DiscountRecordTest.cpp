/*
 * Checks how offers and their counters are written to the preferences and read back. Texts go in
 * through Prefs or Discount::Parse, and the result is compared as text from ToString or as the
 * stored record. Both sound and damaged records are covered, along with a restart through a file
 * on disk. Each test creates a TestApp before touching Prefs, Clock or Upgrade, since these are
 * shared by the whole program.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "content/Discount.h"
#include "data/Upgrade.h"
#include "engine/Clock.h"
#include "engine/Prefs.h"
#include "support/FileStore.h"
#include "support/OfferRecords.h"
#include "support/TestApp.h"

namespace rootmire {
namespace {

using engine::Clock;
using engine::DateTime;
using engine::Prefs;
using test::PendingOffer;
using test::StoreOffers;

// Offers are parted by '|' and their fields by ';': kind, slots, ticks, then two flags. The first
// flag says whether the offer has started, and it decides what the ticks mean: an end date for the
// pack, a length still to run for the coins. The second is True for an offer made by a win.
constexpr std::string_view EXAMPLE =
    "PACK;PLANT_2,SUNFLOWER;POWER_UP,FIRS_AID;638713296000000000;True;True|"
    "COINS;COINS,POT;198000000000;False;False";

std::vector<std::string> ListedTexts() {
  std::vector<std::string> texts;
  for (const auto& offer : Discount::list()) texts.push_back(offer->ToString());
  return texts;
}

// Reads text as an offer and expects it written back as written.
void ExpectWrittenAs(const std::string& text, const std::string& written) {
  SCOPED_TRACE(text);
  const auto offer = Discount::Parse(text);
  // An ASSERT leaves only this helper, so a text that fails to parse is reported and the caller
  // still goes on to the next one.
  ASSERT_TRUE(offer);
  EXPECT_EQ(offer->ToString(), written);
}

TEST(DiscountRecordTest, TheExampleRecordReadsBackAndIsWrittenAgainByteForByte) {
  const test::TestApp app;
  // The clock stands 18 hours before the end of the pack, so the started offer still has time to
  // run.
  Clock::SetFixed(DateTime::FromDate(2024, 12, 31, 18, 0, 0));
  Upgrade::SetValue(UPGRADE_ENTITY::SUNFLOWER, 1);
  Prefs::SetString(Discount::KEY, EXAMPLE);

  ASSERT_EQ(Discount::list().size(), 2u);
  const Discount& pack = *Discount::list()[0];
  EXPECT_EQ(pack.type(), Discount::TYPE::PACK);
  ASSERT_EQ(pack.slots().size(), 2u);
  EXPECT_EQ(pack.slots()[0].type, Discount::SLOT_TYPE::PLANT_2);
  // description is a plain int whose meaning depends on the slot's type, so each slot is compared
  // through the enumeration that belongs to it.
  EXPECT_EQ(pack.slots()[0].description, static_cast<int>(Discount::SLOT_PLANT_DESCRIPTION::SUNFLOWER));
  EXPECT_EQ(pack.slots()[1].type, Discount::SLOT_TYPE::POWER_UP);
  EXPECT_EQ(pack.slots()[1].description, static_cast<int>(Discount::SLOT_POWER_UP_DESCRIPTION::FIRS_AID));
  EXPECT_EQ(pack.expired(), DateTime::FromDate(2025, 1, 1, 12, 0, 0));
  const Discount& coins = *Discount::list()[1];
  EXPECT_EQ(coins.type(), Discount::TYPE::COINS);
  // 198000000000 ticks at 36000000000 to the hour are 5.5 hours, a length and not a date, because
  // the coins have not started.
  EXPECT_EQ(coins.expired().ticks, test::HourTicks(5.5));

  // Without this the text stored above would still be there, and the comparison would pass even if
  // Save wrote nothing.
  Prefs::DeleteKey(Discount::KEY);
  Discount::Save();
  EXPECT_EQ(Prefs::GetString(Discount::KEY), EXAMPLE);
}

TEST(DiscountRecordTest, EveryKindAndItemIsReadBackToTheSameText) {
  const test::TestApp app;
  const char* plants[] = {"SUNFLOWER", "TOMATO", "PUMPKIN", "PEAS", "CUCUMBER", "CORN", "PEPPER"};
  const char* powerUps[] = {"ANNIHILATION", "UNTOUCHABLE", "FIRS_AID"};
  std::vector<std::string> texts;
  // The copy into a std::string is needed: two C strings cannot be joined with +.
  for (const std::string plant : plants) {
    texts.push_back("PARTIAL;PLANT_2," + plant + ";36000000000;False;False");
    texts.push_back("COMPLETE;PLANT_1," + plant + ";PLANT_2," + plant + ";638713296000000000;True;True");
    texts.push_back("GROUP;PLANT_2,PEPPER;PLANT_2," + plant + ";0;True;False");
    for (const std::string powerUp : powerUps) {
      texts.push_back("PACK;PLANT_2," + plant + ";POWER_UP," + powerUp + ";3155378975999999999;False;True");
    }
  }
  for (const char* size : {"POUCH", "POT", "CHEST"})
    texts.push_back(std::string("COINS;COINS,") + size + ";1;True;False");

  // Seven plants with six texts each and three coin sizes make 45 texts. Between them they use all
  // four flag pairs and ticks from 0 up to the largest date.
  for (const std::string& text : texts) ExpectWrittenAs(text, text);
}

TEST(DiscountRecordTest, AShortTextAndFlagsInAnyCaseReadInTheirWritersForm) {
  const test::TestApp app;
  // Only the second flag may be left out, and it then reads as False. Writing puts it back and
  // restores the usual capitals.
  const std::pair<const char*, const char*> cases[] = {
      {"PARTIAL;PLANT_2,TOMATO;5;True", "PARTIAL;PLANT_2,TOMATO;5;True;False"},
      {"COINS;COINS,POT;5;fALSE;tRUE", "COINS;COINS,POT;5;False;True"},
  };
  for (const auto& [text, written] : cases) ExpectWrittenAs(text, written);
}

TEST(DiscountRecordTest, AnEmptyListDeletesTheKeyAndNoKeyGivesNoOffers) {
  const test::TestApp app;
  EXPECT_TRUE(Discount::list().empty());
  EXPECT_FALSE(Prefs::HasKey(Discount::KEY));

  // Puts the key in place so that its absence afterwards proves that Save deleted it.
  Prefs::SetString(Discount::KEY, "");
  Discount::Save();
  EXPECT_FALSE(Prefs::HasKey(Discount::KEY));
}

TEST(DiscountRecordTest, OffersAndCountersSurviveARestartThroughTheStore) {
  // The file is declared outside the inner block because it has to outlast the first app and be
  // opened again by the second.
  const test::FileStore file("offers");
  std::vector<std::string> before;
  {
    const test::TestApp app;
    ASSERT_TRUE(Prefs::Open(file.path()));
    ASSERT_TRUE(Discount::Add(false, 0));
    Discount::StartNext();
    Prefs::SetInt(Discount::WIN_COUNT_KEY, 5);  // flushed by the next store of the list
    // Nothing has run out here; the call is made because it stores the list anyway, and that
    // carries the counter set just before to the disk.
    Discount::RemoveUnavailable();
    before = ListedTexts();
    Prefs::Close();  // without a save of its own: unsaved sets are lost
  }

  const test::TestApp app;
  ASSERT_TRUE(Prefs::Open(file.path()));
  EXPECT_EQ(ListedTexts(), before);
  EXPECT_EQ(before.size(), 1u);
  EXPECT_EQ(Prefs::GetInt(Discount::WIN_COUNT_KEY), 5);
  // The expected text comes from the second app's clock, so this also relies on both apps starting
  // at the same moment.
  EXPECT_EQ(Prefs::GetString(Discount::LOSE_TIME_KEY),
            std::to_string(Clock::UtcNow().AddTicks(test::HourTicks(24)).ticks));
}

TEST(DiscountRecordTest, ADamagedOfferIsDroppedAloneAndLogged) {
  // Each entry breaks one rule of the format. The tick count 3155378976000000000 is exactly one
  // more than the largest allowed, and "a missing flag" lacks both flags, since lacking one is
  // accepted.
  const std::pair<const char*, const char*> cases[] = {
      {"an unknown kind", "BUNDLE;PLANT_2,TOMATO;5;False;False"},
      {"a kind in the wrong case", "partial;PLANT_2,TOMATO;5;False;False"},
      {"the kind NONE", "NONE;PLANT_2,TOMATO;5;False;False"},
      {"the kind ALL", "ALL;PLANT_2,TOMATO;5;False;False"},
      {"an unknown slot type", "PARTIAL;PLANT_3,TOMATO;5;False;False"},
      {"a slot of another kind", "PARTIAL;COINS,POT;5;False;False"},
      {"an unknown plant", "PARTIAL;PLANT_2,ROSE;5;False;False"},
      {"the plant ALL", "PARTIAL;PLANT_2,ALL;5;False;False"},
      {"the power-up ALL", "PACK;PLANT_2,TOMATO;POWER_UP,ALL;5;False;False"},
      {"the coins ALL", "COINS;COINS,ALL;5;False;False"},
      {"a slot without its item", "PARTIAL;PLANT_2;5;False;False"},
      {"a slot with two items", "PARTIAL;PLANT_2,TOMATO,PEAS;5;False;False"},
      {"a missing slot", "GROUP;PLANT_2,TOMATO;5;False;False"},
      {"a missing flag", "PARTIAL;PLANT_2,TOMATO;5"},
      {"a field too many", "PARTIAL;PLANT_2,TOMATO;5;False;False;False"},
      {"a tick count that is no number", "PARTIAL;PLANT_2,TOMATO;soon;False;False"},
      {"a negative tick count", "PARTIAL;PLANT_2,TOMATO;-5;False;False"},
      {"a tick count past the largest date", "PARTIAL;PLANT_2,TOMATO;3155378976000000000;False;False"},
      {"a tick count beyond 64 bits", "PARTIAL;PLANT_2,TOMATO;99999999999999999999;False;False"},
      {"a flag that is no flag", "PARTIAL;PLANT_2,TOMATO;5;Yes;False"},
      {"an empty offer", ""},
  };
  for (const auto& [name, damaged] : cases) {
    SCOPED_TRACE(name);
    // A new app for each case gives an empty log and store, so the count of one dropped offer
    // cannot come from an earlier case.
    test::TestApp app;
    const std::string first = PendingOffer("COINS;COINS,POUCH", 5);
    const std::string last = PendingOffer("PARTIAL;PLANT_2,PEAS", 1.5);
    // The damaged text sits in the middle, so a reader that gave up at the first error would lose
    // the last offer.
    StoreOffers({first, damaged, last});

    EXPECT_EQ(ListedTexts(), (std::vector<std::string>{first, last}));
    EXPECT_TRUE(app.log().Contains(engine::LogLevel::WARNING, "1 damaged offer(s) dropped"));
    // The stored record itself is rewritten without the damaged piece, not just the list in
    // memory.
    EXPECT_EQ(Prefs::GetString(Discount::KEY), first + "|" + last);
  }
}

TEST(DiscountRecordTest, AHugeDamagedRecordMakesOneShortLogLine) {
  const struct {
    const char* what;
    std::string record;
    // A million separators enclose 1000001 empty pieces, and each counts as a damaged offer.
    std::string count;
  } cases[] = {{"a million separators", std::string(1'000'000, '|'), "1000001 damaged"},
               {"ten megabytes in one piece", "PARTIAL;" + std::string(10'000'000, 'x'), "1 damaged"}};
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    test::TestApp app;
    Prefs::SetString(Discount::KEY, c.record);
    EXPECT_TRUE(Discount::list().empty());
    ASSERT_EQ(app.log().Count(engine::LogLevel::WARNING, "damaged offer"), 1);
    // Even a piece of ten megabytes must be cut before it is quoted, or the log would grow with
    // the record.
    for (const auto& line : app.log().lines()) EXPECT_LT(line.message.size(), 2 * engine::MAX_QUOTED_LENGTH);
    EXPECT_TRUE(app.log().Contains(c.count));
  }
}

TEST(DiscountRecordTest, AnUnreadableCounterReadsAsAbsent) {
  struct Case {
    const char* name;
    void (*store)();
    bool win;
  };
  const Case cases[] = {
      {"a win count stored as text", [] { Prefs::SetString(Discount::WIN_COUNT_KEY, "13"); }, true},
      {"a negative win count", [] { Prefs::SetInt(Discount::WIN_COUNT_KEY, -4); }, true},
      {"a win count past the trigger", [] { Prefs::SetInt(Discount::WIN_COUNT_KEY, 99); }, true},
      {"a loss time that is no number", [] { Prefs::SetString(Discount::LOSE_TIME_KEY, "tomorrow"); }, false},
      {"a loss time stored as a number", [] { Prefs::SetInt(Discount::LOSE_TIME_KEY, 5); }, false},
      {"a negative loss time", [] { Prefs::SetString(Discount::LOSE_TIME_KEY, "-1"); }, false},
      {"a loss time past the largest date",
       [] { Prefs::SetString(Discount::LOSE_TIME_KEY, "3155378976000000000"); }, false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    const test::TestApp app;
    // The store is filled after the app exists and before Add first reads the counter.
    c.store();

    if (c.win) {
      EXPECT_FALSE(Discount::Add(true, 0));
      // Absent counts as 0, so this win makes it 1. Had 99 been believed, the win would have made
      // an offer; had -4 been, the count would be -3.
      EXPECT_EQ(Prefs::GetInt(Discount::WIN_COUNT_KEY), 1);
    } else {
      // An absent loss time reads as now, which allows an offer at once and stores a sound time 24
      // hours ahead.
      EXPECT_TRUE(Discount::Add(false, 0));
      EXPECT_EQ(Discount::list().size(), 1u);
      EXPECT_EQ(Prefs::GetString(Discount::LOSE_TIME_KEY),
                std::to_string(Clock::UtcNow().AddTicks(test::HourTicks(24)).ticks));
    }
  }
}

TEST(DiscountRecordTest, ALengthThatWouldPassTheLargestDateEndsThere) {
  const test::TestApp app;
  // The length is the largest tick count there is, so adding it to any present moment passes the
  // last date. The sum still fits in 64 bits, which means the limit has to be applied on purpose
  // and not left to an overflow.
  StoreOffers({"COINS;COINS,POT;3155378975999999999;False;False"});
  Discount::StartNext();
  ASSERT_EQ(Discount::list().size(), 1u);
  EXPECT_EQ(Discount::list()[0]->expired().ticks, DateTime::MAX_TICKS);
  EXPECT_EQ(Prefs::GetString(Discount::KEY), "COINS;COINS,POT;3155378975999999999;True;False");
}

}  // namespace
}  // namespace rootmire
