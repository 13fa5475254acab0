/*
 * Checks what is stored about the player's progress: best scores, their total, stars, and a
 * difficulty that follows wins and losses. The values live in Prefs under keys made from location
 * and level, and the tests write or read those keys directly beside the calls to Tovrek_Progress.
 * Calls without arguments for the level use the one chosen by GameLogic::SetLevelLocationNumber,
 * which must therefore come first. For the difficulty, CalculateComplexity runs before a level and
 * SaveComplexityStatistic after it.
 */
#include <gtest/gtest.h>

#include <limits>
#include <map>
#include <string>

#include "battle/GameLogic.h"
#include "data/CONST.h"
#include "data/Tovrek_Progress.h"
#include "engine/Prefs.h"
#include "support/TestApp.h"

namespace rootmire {
namespace {

using engine::Prefs;

class ProgressTest : public ::testing::Test {
 protected:
  test::TestApp app;
};

TEST_F(ProgressTest, AStartedLevelIsPlayedWithNoScore) {
  EXPECT_FALSE(Tovrek_Progress::WasPlayed(1, 5));
  Tovrek_Progress::SetPlayed(1, 5);
  // Starting a level stores its key, so it counts as played before there is any score.
  EXPECT_TRUE(Prefs::HasKey("points_1_5"));
  EXPECT_TRUE(Tovrek_Progress::WasPlayed(1, 5));
  EXPECT_EQ(Tovrek_Progress::GetLevelStars(1, 5), 0);
}

TEST_F(ProgressTest, OnlyANewBestScoreIsKeptAndRaisesTheTotal) {
  // The level comes first here but last in the keys: (5, 1) belongs to "points_1_5".
  GameLogic::SetLevelLocationNumber(5, 1);
  // The total is not summed up from the levels but raised by the gain: 7000 + 20000 = 27000, and
  // later 21000 adds only the 1000 above the old best.
  Prefs::SetInt("points", 7000);

  EXPECT_TRUE(Tovrek_Progress::AddPoints(20000));
  EXPECT_FALSE(Tovrek_Progress::AddPoints(15000));
  EXPECT_FALSE(Tovrek_Progress::AddPoints(20000));
  EXPECT_EQ(Tovrek_Progress::GetLevelPoints(), 20000);
  EXPECT_EQ(Tovrek_Progress::GetPoints(), 27000);

  EXPECT_TRUE(Tovrek_Progress::AddPoints(21000));
  EXPECT_EQ(Prefs::GetInt("points_1_5"), 21000);
  EXPECT_EQ(Tovrek_Progress::GetPoints(), 28000);
}

TEST_F(ProgressTest, StarsAreTheHighestThresholdTheBestScoreReaches) {
  const auto& price = CONST::STAR_PRICE[2][7];
  // Tries each threshold and the score just below it; a score equal to the threshold already earns
  // the star.
  const std::map<int, int> starsByScore = {
      {0, 0},        {price[0] - 1, 0}, {price[0], 1}, {price[1] - 1, 1},
      {price[1], 2}, {price[2] - 1, 2}, {price[2], 3}, {price[2] + 10000, 3}};
  for (const auto& [score, stars] : starsByScore) {
    SCOPED_TRACE(score);
    Prefs::SetInt("points_2_7", score);
    EXPECT_EQ(Tovrek_Progress::GetLevelStars(2, 7), stars);
  }
}

TEST_F(ProgressTest, TheStarCountSumsTheFirstThreeLocations) {
  Prefs::SetInt("points_0_0", CONST::STAR_PRICE[0][0][2]);
  Prefs::SetInt("points_2_29", CONST::STAR_PRICE[2][29][0]);
  Prefs::SetInt("points_3_0", CONST::STAR_PRICE[3][0][2]);

  EXPECT_EQ(Tovrek_Progress::GetLocationStars(0), 3);
  EXPECT_EQ(Tovrek_Progress::GetLocationStars(3), 3);
  // Three stars from location 0 and one from location 2. The three of location 3 are left out of
  // this sum, although GetLocationStars reports them.
  EXPECT_EQ(Tovrek_Progress::GetStarCount(), 4);
  // Location 4 and level 30 lie outside the price table and give no stars.
  EXPECT_EQ(Tovrek_Progress::GetLevelStars(4, 0), 0);
  EXPECT_EQ(Tovrek_Progress::GetLevelStars(0, 30), 0);
}

// One row of the difficulty rule: the level in play, the stored difficulty, the stored
// statistics, and the difficulty the level is played at.
struct ComplexityCase {
  const char* name;
  int level;
  int stored;
  std::map<std::string, int> keys;
  int expected;
};

// In the keys, tovrek_1_00 is the level itself, tovrek_0_29 the one before and tovrek_0_27 the one
// before that. One lost sack still lets the difficulty rise, while 2 + 2 lower it. A loss in
// either earlier level prevents the rise, as does a level already won. The result is held between
// 0 and 2, even if the stored value was not.
TEST(ProgressComplexityTest, TheDifficultyFollowsThisAndThePreviousTwoCountedLevels) {
  // Level 30 (location 1, level 0) counts levels 29 and 27: 28 is ignored.
  const ComplexityCase cases[] = {
      {"no losses and few lost sacks raise it", 30, 1, {{"tovrek_0_29_bags", 1}, {"tovrek_0_28_lose", 5}}, 2},
      {"never above two", 30, 2, {}, 2},
      {"the second loss lowers it", 30, 1, {{"tovrek_1_00_lose", 2}}, 0},
      {"the fourth loss lowers it", 30, 2, {{"tovrek_1_00_lose", 4}}, 1},
      {"never below zero", 30, 0, {{"tovrek_1_00_lose", 2}}, 0},
      {"the third loss keeps it", 30, 1, {{"tovrek_1_00_lose", 3}}, 1},
      {"a loss of the level before keeps it", 30, 1, {{"tovrek_0_29_lose", 1}}, 1},
      {"too many lost sacks lower it", 30, 1, {{"tovrek_0_29_bags", 2}, {"tovrek_0_27_bags", 2}}, 0},
      {"lost sacks of an ignored level do not count", 30, 1, {{"tovrek_0_28_bags", 9}}, 2},
      {"a loss two levels before keeps it", 30, 1, {{"tovrek_0_27_lose", 1}}, 1},
      {"a level won before keeps it", 30, 1, {{"points_1_0", 100}}, 1},
      {"levels below ten keep it", 9, 1, {}, 1},
      {"a stored value above the range is brought back", 30, 7, {{"tovrek_1_00_lose", 3}}, 2},
      {"a stored value below the range is brought back", 30, -3, {{"tovrek_1_00_lose", 3}}, 0},
  };
  for (const ComplexityCase& c : cases) {
    SCOPED_TRACE(c.name);
    // A new app for each row, since keys left from the row before would change the result.
    const test::TestApp app;
    Prefs::SetInt("tovrek_complexity", c.stored);
    for (const auto& [key, value] : c.keys) Prefs::SetInt(key, value);
    // Splits the running number: 30 becomes level 0 of location 1, and 9 stays level 9 of location
    // 0.
    GameLogic::SetLevelLocationNumber(c.level % CONST::LEVEL_COUNT, c.level / CONST::LEVEL_COUNT);

    Tovrek_Progress::CalculateComplexity();

    EXPECT_EQ(Tovrek_Progress::complexity(), c.expected);
  }
}

TEST_F(ProgressTest, AnIgnoredLevelPlaysAtZeroAndKeepsTheStoredDifficulty) {
  Prefs::SetInt("tovrek_complexity", 2);
  GameLogic::SetLevelLocationNumber(12, 0);

  Tovrek_Progress::CalculateComplexity();
  EXPECT_EQ(Tovrek_Progress::complexity(), 0);

  // The 0 used for an ignored level must not be written over the stored 2, which later levels go
  // on from.
  Tovrek_Progress::SaveComplexityStatistic(false, 0);
  EXPECT_EQ(Prefs::GetInt("tovrek_complexity"), 2);
}

TEST_F(ProgressTest, TheLevelEndRecordsLossesAndTheLastWinsLostSacks) {
  GameLogic::SetLevelLocationNumber(5, 1);
  Tovrek_Progress::SaveComplexityStatistic(false, 4);
  Tovrek_Progress::SaveComplexityStatistic(false, 4);
  // A win replaces the number of lost sacks, 3 and then 1, and leaves the losses at 2. The 4
  // passed with the losses is not kept.
  Tovrek_Progress::SaveComplexityStatistic(true, 3);
  Tovrek_Progress::SaveComplexityStatistic(true, 1);

  EXPECT_EQ(Prefs::GetInt("tovrek_1_05_lose"), 2);
  EXPECT_EQ(Prefs::GetInt("tovrek_1_05_bags"), 1);
}

TEST_F(ProgressTest, StoredCountersStopAtTheLargestInt) {
  constexpr int MAX = std::numeric_limits<int>::max();
  GameLogic::SetLevelLocationNumber(5, 1);
  Prefs::SetInt("points", MAX - 5);
  // From the smallest int to MAX the gain itself does not fit an int, and signed overflow is
  // undefined, so the sums have to be limited before they overflow.
  Prefs::SetInt("points_1_5", std::numeric_limits<int>::min());
  Prefs::SetInt("tovrek_1_05_lose", MAX);

  EXPECT_TRUE(Tovrek_Progress::AddPoints(MAX));
  Tovrek_Progress::SaveComplexityStatistic(false, 0);

  EXPECT_EQ(Tovrek_Progress::GetPoints(), MAX);
  EXPECT_EQ(Tovrek_Progress::GetLevelPoints(), MAX);
  EXPECT_EQ(Prefs::GetInt("tovrek_1_05_lose"), MAX);
}

TEST_F(ProgressTest, TheSecondLossOfALevelLowersTheDifficultyAndTheThirdKeepsIt) {
  Prefs::SetInt("tovrek_complexity", 2);
  GameLogic::SetLevelLocationNumber(0, 1);
  // Before the four turns there are 0, 1, 2 and 3 losses. The second loss lowers 2 to 1, and that
  // value must carry over: the third loss only keeps what it finds, so the last turn would
  // otherwise show 2.
  for (const int expected : {2, 2, 1, 1}) {
    Tovrek_Progress::CalculateComplexity();
    EXPECT_EQ(Tovrek_Progress::complexity(), expected);
    Tovrek_Progress::SaveComplexityStatistic(false, 0);
  }
}

}  // namespace
}  // namespace rootmire
