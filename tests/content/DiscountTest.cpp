/*
 * Follows an offer through its life: made by a win or a loss, left pending, started, and then
 * taken, run out or dropped. Discount keeps one program-wide list and stores its counters in
 * Prefs, so each test that uses them sets up a TestApp first, then plant levels, then offers. Time
 * moves only when a test moves the clock, or by a fixed step per read in one test. New offers are
 * drawn from several candidates, so the tests on contents and lengths repeat the draw many times
 * and compare the whole set of results.
 */
#include <gtest/gtest.h>

#include <array>
#include <functional>
#include <map>
#include <set>
#include <string>
#include <utility>
#include <vector>

#include "battle/GameLogic.h"
#include "content/Discount.h"
#include "data/Upgrade.h"
#include "engine/Clock.h"
#include "engine/Prefs.h"
#include "support/OfferRecords.h"
#include "support/TestApp.h"

namespace rootmire {
namespace {

using engine::Clock;
using engine::DateTime;
using engine::Prefs;
using test::Contents;
using test::RunningOffer;
using test::StoreOffers;

constexpr double SECONDS_PER_HOUR = 3600;
constexpr double FAR_HOURS = 1'000'000;  // an offer that outlasts every test
// Stored as the win count, it makes the next counted win the fourteenth, which spares a test from
// playing the first thirteen.
constexpr int LAST_WIN_BEFORE_AN_OFFER = 13;

using Levels = std::vector<std::pair<UPGRADE_ENTITY, int>>;

void SetLevels(const Levels& levels) {
  for (const auto& [entity, level] : levels) Upgrade::SetValue(entity, level);
}

// Unlocks every power-up with no charge.
void IntroducePowerUps() {
  // The first AddSpec only introduces a power-up and leaves it at zero charges; the tests that
  // count charges afterwards build on that.
  for (int id = 0; id < 3; ++id) Upgrade::AddSpec(id, 1);
}

// The contents of the offers that many fourteenth wins at a location make. Each new offer is
// started and left to run out before the next win, so that only the offers already listed stay.
std::set<std::string> OffersMade(int location, int tries) {
  std::set<std::string> made;
  for (int i = 0; i < tries; ++i) {
    // Set again in each round, because a win that reaches the fourteenth puts the count back to
    // zero.
    Prefs::SetInt(Discount::WIN_COUNT_KEY, LAST_WIN_BEFORE_AN_OFFER);
    const std::size_t before = Discount::list().size();
    EXPECT_TRUE(Discount::Add(true, location));
    // Add returns true on a fourteenth win even when no candidate exists, as at location -1, so
    // growth of the list is what shows that an offer was made.
    if (Discount::list().size() > before) made.insert(Contents(*Discount::list().back()));
    Discount::StartNext();
    // The longest offer lasts 9 hours, so 10 are enough for it to end. If it stayed beside one
    // already listed, the next win would not be counted at all.
    Clock::Advance(10 * SECONDS_PER_HOUR);
    Discount::RemoveUnavailable();
  }
  return made;
}

// Reads all three at once, so that a charge given to the wrong power-up shows up as well as a
// missing one.
std::array<int, 3> Charges() {
  return {Upgrade::GetSpec(0), Upgrade::GetSpec(1), Upgrade::GetSpec(2)};
}

// Counts the announcements and remembers the last list announced.
struct Listener {
  int calls = 0;
  std::size_t lastSize = 0;

  Listener() {
    // The callback holds this object's address, so a Listener has to stay where it was built while
    // announcements are made.
    Discount::onChange().Subscribe([this](const Discount::List& list) {
      ++calls;
      lastSize = list.size();
    });
  }
};

TEST(DiscountValueTest, TheSavingIsWorkedInSinglePrecision) {
  const test::TestApp app;
  const std::pair<const char*, int> cases[] = {
      {"PARTIAL;PLANT_2,TOMATO", 50},
      {"PARTIAL;PLANT_2,PEPPER", 55},
      {"COMPLETE;PLANT_1,SUNFLOWER;PLANT_2,SUNFLOWER", 14},
      {"COMPLETE;PLANT_1,PEPPER;PLANT_2,PEPPER", 42},
      {"GROUP;PLANT_2,PUMPKIN;PLANT_2,PEPPER", 31},
      {"PACK;PLANT_2,SUNFLOWER;POWER_UP,UNTOUCHABLE", 20},
      {"PACK;PLANT_2,PEPPER;POWER_UP,ANNIHILATION", 30},
      {"COINS;COINS,POUCH", 53},
      {"COINS;COINS,POT", 29},
      {"COINS;COINS,CHEST", 36},  // 37 when the product is taken in double precision
  };
  for (const auto& [contents, value] : cases) {
    SCOPED_TRACE(contents);
    // The tail adds the ticks and the first flag; the second is left out and reads as False. None
    // of these enter into the saving.
    const auto offer = Discount::Parse(std::string(contents) + ";0;True");
    ASSERT_TRUE(offer);
    EXPECT_EQ(offer->value(), value);
  }
  // A kind that asks for slots but has none is worth 0, the same as no kind, rather than an error.
  EXPECT_EQ(Discount(Discount::TYPE::NONE, {}, {}).value(), 0);
  EXPECT_EQ(Discount(Discount::TYPE::PARTIAL, {}, {}).value(), 0);
}

TEST(DiscountTest, TheFourteenthFirstWinMakesAnOfferAndStartsTheCountAgain) {
  const test::TestApp app;
  for (int win = 1; win <= LAST_WIN_BEFORE_AN_OFFER; ++win) EXPECT_FALSE(Discount::Add(true, 0));
  EXPECT_TRUE(Discount::list().empty());
  EXPECT_EQ(Prefs::GetInt(Discount::WIN_COUNT_KEY), LAST_WIN_BEFORE_AN_OFFER);

  EXPECT_TRUE(Discount::Add(true, 0));
  ASSERT_EQ(Discount::list().size(), 1u);
  // No plant has a level here, which leaves the pouch as the only candidate at location 0 and
  // makes the result certain.
  EXPECT_EQ(Contents(*Discount::list()[0]), "COINS;COINS,POUCH");
  // The offer is still pending, hence False, and came from a win, hence True.
  EXPECT_TRUE(Discount::list()[0]->ToString().ends_with(";False;True"));
  EXPECT_EQ(Prefs::GetInt(Discount::WIN_COUNT_KEY), 0);
}

TEST(DiscountTest, ALossWithoutLivesMakesAnOfferAtMostOnceADay) {
  const test::TestApp app;
  // Two plants at level 1 leave a candidate for the second offer, whichever one the first offer
  // takes.
  SetLevels({{UPGRADE_ENTITY::SUNFLOWER, 1}, {UPGRADE_ENTITY::TOMATO, 1}});
  const DateTime start = Clock::UtcNow();

  EXPECT_TRUE(Discount::Add(false, 0));  // nothing stored yet reads as now
  EXPECT_EQ(Discount::list().size(), 1u);
  const std::string nextAllowed = std::to_string(start.AddTicks(test::HourTicks(24)).ticks);
  // The stored time is the next moment at which an offer is allowed, not the moment of the last
  // one.
  EXPECT_EQ(Prefs::GetString(Discount::LOSE_TIME_KEY), nextAllowed);

  // One second short of the day is refused; the single second added below reaches the stored time
  // exactly, and that already counts as allowed.
  Clock::Advance(24 * SECONDS_PER_HOUR - 1);
  EXPECT_FALSE(Discount::Add(false, 0));
  EXPECT_EQ(Discount::list().size(), 1u);

  Clock::Advance(1);
  EXPECT_TRUE(Discount::Add(false, 0));
  EXPECT_EQ(Discount::list().size(), 2u);

  // With two offers listed nothing is counted.
  EXPECT_FALSE(Discount::Add(true, 0));
  // The key is missing altogether, so Add must turn back before it touches the counter.
  EXPECT_FALSE(Prefs::HasKey(Discount::WIN_COUNT_KEY));
}

TEST(DiscountTest, TheFirstLossWithoutLivesMakesAnOfferOnAClockThatMovesBetweenReads) {
  const test::TestApp app;
  SetLevels({{UPGRADE_ENTITY::SUNFLOWER, 1}});
  // Each read of the clock is a millisecond later than the one before. The default for a missing
  // loss time and the moment it is compared with must therefore not disagree because they came
  // from separate reads.
  Clock::SetStepping(test::TestApp::StartTime(), 0.001);
  EXPECT_TRUE(Discount::Add(false, 0));
  EXPECT_EQ(Discount::list().size(), 1u);
}

TEST(DiscountTest, NewOffersHoldOnlyTheCandidatesOfTheirLocation) {
  using E = UPGRADE_ENTITY;
  // Defaults on the later fields let a case name just what it changes: with no listed offer the
  // list starts empty, and with no made set nothing may be offered.
  struct Case {
    const char* name;
    int location;
    Levels levels;
    std::string listed = {};  // contents of an offer already running, if any
    std::set<std::string> made = {};
    std::function<void()> enter = [] {};  // the level being played, when it matters
    bool powerUps = false;
  };
  // Level 1 calls for a PARTIAL offer, level 0 for a COMPLETE one that covers both steps, and -1
  // for none, so the pumpkin must not appear in any result.
  const Levels firstLocation = {{E::SUNFLOWER, 1}, {E::TOMATO, 0}, {E::PUMPKIN, -1}};
  const std::string pouch = "COINS;COINS,POUCH";
  const std::string partialSunflower = "PARTIAL;PLANT_2,SUNFLOWER";
  const std::string completeTomato = "COMPLETE;PLANT_1,TOMATO;PLANT_2,TOMATO";
  // The second location leaves out the sunflower, though it is at level 1, and the pepper, which
  // first appears at the third. A GROUP is drawn as an ordered pair, so both orders of peas and
  // cucumber are expected.
  const Case cases[] = {
      {.name = "the first location",
       .location = 0,
       .levels = firstLocation,
       .made = {pouch, partialSunflower, completeTomato}},
      {.name = "coins already offered",
       .location = 0,
       .levels = firstLocation,
       .listed = "COINS;COINS,POT",
       .made = {partialSunflower, completeTomato}},
      {.name = "a plant already offered",
       .location = 0,
       .levels = firstLocation,
       .listed = partialSunflower,
       .made = {pouch, completeTomato}},
      {.name = "a plant already offered for its first step",
       .location = 0,
       .levels = firstLocation,
       .listed = completeTomato,
       .made = {pouch, partialSunflower}},
      {.name = "the second location with a power-up",
       .location = 1,
       .levels = {{E::SUNFLOWER, 1}, {E::PEAS, 1}, {E::CUCUMBER, 1}, {E::PEPPER, 0}},
       .made = {pouch, "COINS;COINS,POT", "PARTIAL;PLANT_2,PEAS", "PARTIAL;PLANT_2,CUCUMBER",
                "PACK;PLANT_2,PEAS;POWER_UP,UNTOUCHABLE", "PACK;PLANT_2,CUCUMBER;POWER_UP,UNTOUCHABLE",
                "GROUP;PLANT_2,PEAS;PLANT_2,CUCUMBER", "GROUP;PLANT_2,CUCUMBER;PLANT_2,PEAS"},
       .powerUps = true},
      {.name = "the third location reaches the pepper",
       .location = 2,
       .levels = {{E::PEPPER, 0}},
       .made = {pouch, "COINS;COINS,POT", "COINS;COINS,CHEST", "COMPLETE;PLANT_1,PEPPER;PLANT_2,PEPPER"}},
      {.name = "the introductory level", .location = -1, .levels = {{E::SUNFLOWER, 1}}},
      {.name = "a plant on trial counts at its owned level",
       .location = 0,
       .levels = {{E::TOMATO, 0}},
       .made = {pouch, completeTomato},
       .enter = [] { Upgrade::tempUpgrade = UPGRADE_ENTITY::TOMATO; }},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    const test::TestApp app;
    SetLevels(c.levels);
    // Only power-up 1 is introduced, which is why every expected PACK holds UNTOUCHABLE.
    if (c.powerUps) Upgrade::AddSpec(1, 1);
    if (!c.listed.empty()) StoreOffers({RunningOffer(c.listed, FAR_HOURS)});
    // Entered last, after the owned levels are set, since a trial is meant to lie on top of them.
    c.enter();

    // The sets must be equal, so an unexpected offer fails as surely as one that never came up in
    // 200 draws.
    EXPECT_EQ(OffersMade(c.location, 200), c.made);
    EXPECT_EQ(Discount::list().size(), c.listed.empty() ? 0u : 1u);
  }
}

TEST(DiscountTest, DurationsRoundToHalfHoursWithQuartersToTheEvenHalf) {
  // The rule is to double, round to a whole number with ties to even, and halve: 1.25 gives 2.5,
  // then 2, then 1.0, while 1.75 gives 3.5, then 4, then 2.0. Quarters are exact in binary, so
  // these ties are real.
  const std::pair<float, float> cases[] = {
      {1.0f, 1.0f},  {1.24f, 1.0f}, {1.25f, 1.0f}, {1.26f, 1.5f}, {1.74f, 1.5f},
      {1.75f, 2.0f}, {5.25f, 5.0f}, {5.75f, 6.0f}, {8.9f, 9.0f},
  };
  for (const auto& [hours, rounded] : cases) {
    SCOPED_TRACE(hours);
    EXPECT_EQ(Discount::RoundDuration(hours), rounded);
  }
}

TEST(DiscountTest, NewOffersRunEveryHalfHourOfTheirKindsRangeAndNoOther) {
  const test::TestApp app;
  SetLevels({{UPGRADE_ENTITY::SUNFLOWER, 1}, {UPGRADE_ENTITY::TOMATO, 1}, {UPGRADE_ENTITY::PEPPER, 0}});
  IntroducePowerUps();
  std::map<Discount::TYPE, std::set<double>> lengths;
  for (int i = 0; i < 1000; ++i) {
    Prefs::SetInt(Discount::WIN_COUNT_KEY, LAST_WIN_BEFORE_AN_OFFER);
    ASSERT_TRUE(Discount::Add(true, 2));
    const Discount& offer = *Discount::list().back();
    // Read before StartNext: while an offer is pending, expired() holds its length, and starting
    // it turns that into an end date.
    lengths[offer.type()].insert(static_cast<double>(offer.expired().ticks) /
                                 static_cast<double>(DateTime::TICKS_PER_HOUR));
    Discount::StartNext();
    Clock::Advance(10 * SECONDS_PER_HOUR);
    Discount::RemoveUnavailable();
  }
  // Both ends of each range belong to it, and halves are exact in a double, so the sets can be
  // compared directly.
  const std::map<Discount::TYPE, std::set<double>> expected = {
      {Discount::TYPE::PARTIAL, {1, 1.5, 2}},
      {Discount::TYPE::COMPLETE, {3, 3.5, 4, 4.5, 5}},
      {Discount::TYPE::GROUP, {6, 6.5, 7, 7.5, 8, 8.5, 9}},
      {Discount::TYPE::PACK, {3, 3.5, 4, 4.5, 5}},
      {Discount::TYPE::COINS, {5, 5.5, 6, 6.5, 7, 7.5, 8}},
  };
  EXPECT_EQ(lengths, expected);
}

TEST(DiscountTest, AnOfferWaitsForTheMapThenRunsOutAndIsDroppedWithOneAnnouncement) {
  const test::TestApp app;
  const Listener listener;
  ASSERT_TRUE(Discount::Add(false, 0));
  ASSERT_EQ(Discount::list().size(), 1u);
  EXPECT_EQ(listener.calls, 1);
  EXPECT_EQ(listener.lastSize, 1u);
  // The shared pointer lets the test go on watching this one offer through the later calls.
  const std::shared_ptr<Discount> offer = Discount::list()[0];
  const std::int64_t length = offer->expired().ticks;
  EXPECT_EQ(Prefs::GetString(Discount::KEY), "COINS;COINS,POUCH;" + std::to_string(length) + ";False;False");

  // A pending offer never runs out; the record is written again all the same.
  Clock::Advance(100 * SECONDS_PER_HOUR);
  // Deleted so that finding the key again shows that RemoveUnavailable stored the list although
  // nothing was dropped.
  Prefs::DeleteKey(Discount::KEY);
  Discount::RemoveUnavailable();
  EXPECT_EQ(Discount::list().size(), 1u);
  EXPECT_TRUE(Prefs::HasKey(Discount::KEY));
  EXPECT_FALSE(Discount::isNew());

  Discount::StartNext();
  // The length counts from the start, not from the making of the offer, so the 100 hours spent
  // pending cost it nothing.
  const DateTime end = Clock::UtcNow().AddTicks(length);
  EXPECT_EQ(offer->expired(), end);
  EXPECT_TRUE(Discount::isNew());
  EXPECT_EQ(Prefs::GetString(Discount::KEY),
            "COINS;COINS,POUCH;" + std::to_string(end.ticks) + ";True;False");

  // Starting again moves nothing but stores the record.
  Prefs::DeleteKey(Discount::KEY);
  Discount::StartNext();
  EXPECT_EQ(offer->expired(), end);
  EXPECT_TRUE(Prefs::HasKey(Discount::KEY));

  // The cast keeps the division in floating point, which brings the clock exactly to the end.
  Clock::Advance(static_cast<double>(length) / DateTime::TICKS_PER_SECOND);
  Discount::RemoveUnavailable();
  EXPECT_EQ(Discount::list().size(), 1u);  // still running at its end moment
  // Neither starting an offer nor a check that drops nothing is announced.
  EXPECT_EQ(listener.calls, 1);

  Clock::Advance(1);
  Discount::RemoveUnavailable();
  EXPECT_TRUE(Discount::list().empty());
  EXPECT_EQ(listener.calls, 2);
  EXPECT_EQ(listener.lastSize, 0u);
  EXPECT_FALSE(Discount::isNew());
  EXPECT_FALSE(Prefs::HasKey(Discount::KEY));
}

TEST(DiscountTest, APlantOfferDropsWhenItsLevelNoLongerFitsWhileCoinsOnlyRunOut) {
  const test::TestApp app;
  // Level 0 fits the COMPLETE offer, which begins with PLANT_1; at level 1 that first step has
  // already been bought and the offer no longer fits.
  SetLevels({{UPGRADE_ENTITY::TOMATO, 0}});
  StoreOffers(
      {RunningOffer("COMPLETE;PLANT_1,TOMATO;PLANT_2,TOMATO", 5), RunningOffer("COINS;COINS,CHEST", 5)});
  ASSERT_EQ(Discount::list().size(), 2u);
  const Listener listener;

  Upgrade::SetValue(UPGRADE_ENTITY::TOMATO, 1);  // bought in the shop
  Discount::RemoveUnavailable();
  ASSERT_EQ(Discount::list().size(), 1u);
  EXPECT_EQ(Discount::list()[0]->type(), Discount::TYPE::COINS);
  EXPECT_EQ(listener.calls, 1);

  // The extra second is needed because an offer is still listed at its end moment.
  Clock::Advance(5 * SECONDS_PER_HOUR + 1);
  Discount::RemoveUnavailable();
  EXPECT_TRUE(Discount::list().empty());
  EXPECT_EQ(listener.calls, 2);
}

TEST(DiscountTest, TakingAnOfferInALevelThatLendsThePlantKeepsTheOfferOnIt) {
  const std::pair<const char*, std::function<void()>> cases[] = {
      {"a trial of the plant", [] { Upgrade::tempUpgrade = UPGRADE_ENTITY::TOMATO; }},
      {"the introductory level", [] { GameLogic::SetLevelLocationNumber(-1, -1); }},
  };
  for (const auto& [name, enter] : cases) {
    SCOPED_TRACE(name);
    const test::TestApp app;
    SetLevels({{UPGRADE_ENTITY::TOMATO, 1}});
    StoreOffers({RunningOffer("PARTIAL;PLANT_2,TOMATO", 5), RunningOffer("COINS;COINS,POT", 5)});
    // Entered after the offers are stored, so the lent plant can affect only the taking.
    enter();

    Discount::Use(1);

    EXPECT_EQ(Upgrade::GetCoins(), 28000);
    ASSERT_EQ(Discount::list().size(), 1u);
    // The tomato is owned at level 1, which the PARTIAL offer needs. Were the lent level counted
    // instead, taking the coins would drop this offer.
    EXPECT_EQ(Contents(*Discount::list()[0]), "PARTIAL;PLANT_2,TOMATO");
  }
}

TEST(DiscountTest, TakingAnOfferGrantsItOnce) {
  using E = UPGRADE_ENTITY;
  struct Case {
    const char* contents;
    std::vector<UPGRADE_ENTITY> plants;  // raised to the top level from fromLevel
    int fromLevel;
    int powerUp;  // -1 for none
    int charges;
    int coins;
  };
  const Case cases[] = {
      {"PARTIAL;PLANT_2,PEPPER", {E::PEPPER}, 1, -1, 0, 0},
      {"COMPLETE;PLANT_1,CORN;PLANT_2,CORN", {E::CORN}, 0, -1, 0, 0},
      {"GROUP;PLANT_2,PUMPKIN;PLANT_2,PEAS", {E::PUMPKIN, E::PEAS}, 1, -1, 0, 0},
      {"PACK;PLANT_2,SUNFLOWER;POWER_UP,FIRS_AID", {E::SUNFLOWER}, 1, 2, 11, 0},
      {"PACK;PLANT_2,CUCUMBER;POWER_UP,ANNIHILATION", {E::CUCUMBER}, 1, 0, 9, 0},
      {"COINS;COINS,POUCH", {}, 0, -1, 0, 10500},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.contents);
    const test::TestApp app;
    // Run once before each taking: putting the levels back makes a second grant visible, since
    // plants already at the top would look the same.
    const auto setPlants = [&c] {
      for (const UPGRADE_ENTITY plant : c.plants) Upgrade::SetValue(plant, c.fromLevel);
    };
    setPlants();
    IntroducePowerUps();
    StoreOffers({RunningOffer(c.contents, 3)});
    ASSERT_EQ(Discount::list().size(), 1u);
    // Keeps the offer alive after taking removes it from the list, so it can be taken a second
    // time.
    const std::shared_ptr<Discount> offer = Discount::list()[0];
    std::array<int, 3> charges{};
    // All other charges stay at zero in the expectation. For FIRS_AID this gives {0, 0, 11}.
    if (c.powerUp >= 0) charges[static_cast<std::size_t>(c.powerUp)] = c.charges;

    offer->Use();
    for (const UPGRADE_ENTITY plant : c.plants) EXPECT_EQ(Upgrade::GetValue(plant), 2);
    EXPECT_EQ(Charges(), charges);
    EXPECT_EQ(Upgrade::GetCoins(), c.coins);
    EXPECT_TRUE(Discount::list().empty());
    // An end of 0 marks the offer as spent.
    EXPECT_EQ(offer->expired().ticks, 0);

    setPlants();
    offer->Use();
    // The second taking must leave the plants at the lower level and add no charges or coins.
    for (const UPGRADE_ENTITY plant : c.plants) EXPECT_EQ(Upgrade::GetValue(plant), c.fromLevel);
    EXPECT_EQ(Charges(), charges);
    EXPECT_EQ(Upgrade::GetCoins(), c.coins);
  }
}

TEST(DiscountTest, AnOfferDroppedBeforeItIsTakenGrantsNothing) {
  const test::TestApp app;
  StoreOffers({RunningOffer("COINS;COINS,CHEST", 1)});
  const std::shared_ptr<Discount> offer = Discount::list()[0];
  Clock::Advance(SECONDS_PER_HOUR + 1);
  Discount::RemoveUnavailable();

  // The test still holds the offer, but it is no longer listed, so taking it gives no coins. The
  // two calls by index then cover an empty list and a negative index, which must both do nothing.
  offer->Use();
  Discount::Use(0);
  Discount::Use(-1);
  EXPECT_EQ(Upgrade::GetCoins(), 0);
}

}  // namespace
}  // namespace rootmire
