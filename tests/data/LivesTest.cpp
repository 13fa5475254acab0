/*
 * Checks the lives, which follow from a single moment: the time at which all of them will be back.
 * Spending a life moves that moment 40 minutes later, and the tests advance the engine clock to
 * bring it nearer. Each table case builds its own TestApp, because spends left over from the case
 * before would shift the moment.
 */
#include <gtest/gtest.h>

#include "data/CONST.h"
#include "data/Upgrade.h"
#include "engine/Clock.h"
#include "support/TestApp.h"

namespace rootmire {
namespace {

constexpr double SECONDS_PER_MINUTE = 60;

// Spends lives from full, then lets time pass, so that the moment of full lives lies
// 40 x spends - minutesLater minutes ahead.
void SpendThenWait(int spends, double minutesLater) {
  for (int i = 0; i < spends; ++i) Upgrade::SpendLife();
  engine::Clock::Advance(minutesLater * SECONDS_PER_MINUTE);
}

double MinutesToFullLives() {
  return Upgrade::maxLifesTime().MinutesSince(engine::Clock::UtcNow());
}

TEST(LivesTest, LivesAndTheNextLifeFollowTheMinutesToFullLives) {
  struct Case {
    const char* name;
    int spends;
    double minutesLater;
    int lifes;
    int nextSeconds;
  };
  // With m minutes left, a life is missing for every started 40 minutes, down to zero lives: 40.5
  // gives 5 - 2 = 3, and the next life comes in 0.5 minutes, or 30 seconds. Beyond 200 the wait
  // runs until 160 are left, so 210 gives 50 minutes, or 3000 seconds. At exact multiples of 40 up
  // to 200 the seconds are 0 although lives are missing.
  const Case cases[] = {
      {"m in the past", 1, 50, 5, 0}, {"m = 0", 1, 40, 5, 0},
      {"m = 39.5", 1, 0.5, 4, 2370},  {"m = 40", 1, 0, 4, 0},
      {"m = 40.5", 2, 39.5, 3, 30},   {"m = 160.5", 5, 39.5, 0, 30},
      {"m = 200", 5, 0, 0, 0},        {"m = 210", 6, 30, 0, 3000},
      {"m = 240", 6, 0, 0, 4800},     {"two hours forward from none", 5, 120, 3, 0},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    const test::TestApp app;
    SpendThenWait(c.spends, c.minutesLater);

    EXPECT_EQ(Upgrade::GetLifes(), c.lifes);
    EXPECT_EQ(Upgrade::GetNextSeconds(), c.nextSeconds);
  }
}

TEST(LivesTest, AFirstStartHasEveryLife) {
  const test::TestApp app;
  EXPECT_EQ(Upgrade::maxLifesTime().ticks, 0);
  EXPECT_EQ(Upgrade::GetLifes(), CONST::MAX_LIFE_COUNT);
  EXPECT_EQ(Upgrade::GetNextSeconds(), 0);
}

TEST(LivesTest, SpendingQueuesBehindTheLastLifeOrStartsFromNow) {
  const test::TestApp app;
  SpendThenWait(5, 0);
  EXPECT_DOUBLE_EQ(MinutesToFullLives(), 200);
  // The sixth spend finds no life left and still adds its 40 minutes.
  Upgrade::SpendLife();
  EXPECT_DOUBLE_EQ(MinutesToFullLives(), 240);
}

TEST(LivesTest, GivingLivesBackMovesTheMomentEarlierButNeverBeforeNow) {
  struct Case {
    double minutesToFull;
    double afterOne;
  };
  for (const Case c : {Case{25, 0}, Case{100, 60}}) {
    SCOPED_TRACE(c.minutesToFull);
    const test::TestApp app;
    // Three spends put the moment 120 minutes ahead, so waiting 120 - 25 = 95 leaves 25. Giving
    // one life back would then reach 15 minutes into the past and stops at now.
    SpendThenWait(3, 3 * CONST::ADD_LIFE_MINUTES_COUNT - c.minutesToFull);

    Upgrade::UnSpendLife(1, false);

    EXPECT_DOUBLE_EQ(MinutesToFullLives(), c.afterOne);
  }
}

TEST(LivesTest, RefillingSetsEveryLifeBack) {
  const test::TestApp app;
  SpendThenWait(4, 0);
  Upgrade::SetMaxLifes();
  EXPECT_EQ(Upgrade::maxLifesTime(), engine::Clock::UtcNow());
  EXPECT_EQ(Upgrade::GetLifes(), CONST::MAX_LIFE_COUNT);
}

}  // namespace
}  // namespace rootmire
