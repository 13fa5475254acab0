/*
 * Follows achievement progress from counting in play to the stored result. IncParam counts events,
 * ResetParam breaks a streak, and EndLevel settles the counts, completing an achievement only when
 * the level was won. Completed achievements are queued once in newAchievements, and progress and
 * carried counts are kept in Prefs under keys that StoredKey rebuilds here. Tovrek_Progress,
 * GameLogic and Upgrade are used through static members, so each test, and each pass of a loop
 * over cases, runs in its own TestApp.
 */
#include <gtest/gtest.h>

#include <limits>
#include <optional>
#include <string>
#include <vector>

#include "battle/Fertilizer.h"
#include "battle/GameLogic.h"
#include "data/ACHIEVEMENT.h"
#include "data/Tovrek_Progress.h"
#include "data/Upgrade.h"
#include "engine/GameObject.h"
#include "engine/Prefs.h"
#include "services/Tovrek_Platform.h"
#include "support/TestApp.h"

namespace rootmire {
namespace {

using engine::Prefs;

// The queue holds plain ints, so the expected achievements are cast to match.
std::vector<int> Queued(std::initializer_list<ACHIEVEMENT> achievements) {
  std::vector<int> values;
  for (ACHIEVEMENT a : achievements) values.push_back(static_cast<int>(a));
  return values;
}

// Rebuilds the Prefs key from the identifier of the current platform, so the tests follow the
// running edition. The suffix picks the value: "_p" is the progress in percent, "_o" the count
// carried between levels.
std::string StoredKey(ACHIEVEMENT a, const char* suffix) {
  return "ap_tovrek_ach_" +
         Tovrek_Progress::AchievementId(a, Tovrek_Platform::current, Tovrek_Platform::prefix()) + suffix;
}

float Progress(ACHIEVEMENT a) {
  return Tovrek_Progress::GetAchievementProgress(static_cast<int>(a));
}

void Count(ACHIEVEMENT a, int times) {
  for (int i = 0; i < times; ++i) Tovrek_Progress::IncParam(a);
}

// A battle controller playing a level with the given boss.
GameLogic* StartBattle(BOSS_TYPE boss, int levelLocationNumber) {
  // Splits a flat level number into level and location at 30 levels per location, level first: 59
  // becomes level 29 of location 1, both counted from zero.
  GameLogic::SetLevelLocationNumber(levelLocationNumber % 30, levelLocationNumber / 30);
  GameLogic* logic = engine::GameObject::Create("GameLogic")->AddComponent<GameLogic>();
  logic->curentLevel.bossType = boss;
  return logic;
}

class AchievementTest : public ::testing::Test {
 protected:
  // The app member is built with the fixture, before SetUp runs, so Init already finds the test
  // app in place.
  void SetUp() override { Tovrek_Progress::Init(); }

  test::TestApp app;
};

TEST_F(AchievementTest, ProgressOnlyRises) {
  // The return value tells whether progress rose: 50 is accepted, then 40 is refused and the
  // stored 50 stays.
  EXPECT_TRUE(Tovrek_Progress::UnlockAchievement(ACHIEVEMENT::GODLIKE, 50));
  EXPECT_FALSE(Tovrek_Progress::UnlockAchievement(ACHIEVEMENT::GODLIKE, 40));
  EXPECT_FLOAT_EQ(Progress(ACHIEVEMENT::GODLIKE), 50);
  EXPECT_FLOAT_EQ(Prefs::GetFloat(StoredKey(ACHIEVEMENT::GODLIKE, "_p")), 50);

  // Without a percentage the achievement completes. The repeat is refused, so the queue holds it
  // once, and the earlier 50 has queued nothing.
  EXPECT_TRUE(Tovrek_Progress::UnlockAchievement(ACHIEVEMENT::GODLIKE));
  EXPECT_FALSE(Tovrek_Progress::UnlockAchievement(ACHIEVEMENT::GODLIKE));
  EXPECT_EQ(Tovrek_Progress::newAchievements, Queued({ACHIEVEMENT::GODLIKE}));
}

TEST_F(AchievementTest, ALevelCountShowsPartlyDuringPlayAndCompletesOnlyAtAWonLevelsEnd) {
  Count(ACHIEVEMENT::EARTHQUAKE, 3);  // of 5
  EXPECT_FLOAT_EQ(Progress(ACHIEVEMENT::EARTHQUAKE), 60);
  Tovrek_Progress::EndLevel(false, 0);
  Tovrek_Progress::ResetParamAll();  // the next level starts
  // Two of five is 40 percent, below the 60 already shown, so the figure stays. Had the lost
  // level's three been kept, the won end would have completed the achievement.
  Count(ACHIEVEMENT::EARTHQUAKE, 2);
  Tovrek_Progress::EndLevel(true, 0);
  EXPECT_FLOAT_EQ(Progress(ACHIEVEMENT::EARTHQUAKE), 60);  // the lost level's counts did not carry

  Count(ACHIEVEMENT::EARTHQUAKE, 5);
  // All five are counted, yet play shows only 80, the share of four of five; the step to 100 and
  // the queue entry wait for the won end.
  EXPECT_FLOAT_EQ(Progress(ACHIEVEMENT::EARTHQUAKE), 80);
  EXPECT_TRUE(Tovrek_Progress::newAchievements.empty());
  Tovrek_Progress::EndLevel(true, 0);
  EXPECT_FLOAT_EQ(Progress(ACHIEVEMENT::EARTHQUAKE), 100);
  EXPECT_EQ(Tovrek_Progress::newAchievements, Queued({ACHIEVEMENT::EARTHQUAKE}));
}

TEST_F(AchievementTest, AStreakBreakRestartsTheLevelCount) {
  Count(ACHIEVEMENT::PEAS_AMMO, 6);  // of 7
  Tovrek_Progress::ResetParam(ACHIEVEMENT::PEAS_AMMO);
  // Six and one would make the needed seven, so this fails if the break does not clear the count.
  Count(ACHIEVEMENT::PEAS_AMMO, 1);
  Tovrek_Progress::EndLevel(true, 0);
  EXPECT_LT(Progress(ACHIEVEMENT::PEAS_AMMO), 100);

  Tovrek_Progress::ResetParamAll();
  Count(ACHIEVEMENT::PEAS_AMMO, 7);
  Tovrek_Progress::EndLevel(true, 0);
  EXPECT_FLOAT_EQ(Progress(ACHIEVEMENT::PEAS_AMMO), 100);
}

TEST(AchievementGameCountTest, AGameCountCarriesOverWonLevelsAndIgnoresStreakBreaksOnceReached) {
  const test::TestApp app;
  // Seeds nine of ten as if from earlier levels, so that a single event reaches the goal.
  Prefs::SetInt(StoredKey(ACHIEVEMENT::NOSEDIVE, "_o"), 9);  // of 10
  Tovrek_Progress::Init();

  Count(ACHIEVEMENT::NOSEDIVE, 1);
  // The count stands at ten by now, so the break must not take it back; the won end then stores
  // ten.
  Tovrek_Progress::ResetParam(ACHIEVEMENT::NOSEDIVE);
  Tovrek_Progress::EndLevel(true, 0);

  EXPECT_FLOAT_EQ(Progress(ACHIEVEMENT::NOSEDIVE), 100);
  EXPECT_EQ(Prefs::GetInt(StoredKey(ACHIEVEMENT::NOSEDIVE, "_o")), 10);
}

TEST(AchievementGameCountTest, AGameCountStopsAtTheLargestInt) {
  constexpr int MAX = std::numeric_limits<int>::max();
  const test::TestApp app;
  Prefs::SetInt(StoredKey(ACHIEVEMENT::NOSEDIVE, "_o"), MAX);
  Tovrek_Progress::Init();

  // Adding to the largest int would be signed overflow, which is undefined in C++, so the count
  // has to stop there. The goal still counts as reached.
  Count(ACHIEVEMENT::NOSEDIVE, 2);
  Tovrek_Progress::ResetParam(ACHIEVEMENT::NOSEDIVE);
  Tovrek_Progress::EndLevel(true, 0);

  EXPECT_EQ(Prefs::GetInt(StoredKey(ACHIEVEMENT::NOSEDIVE, "_o")), MAX);
  EXPECT_FLOAT_EQ(Progress(ACHIEVEMENT::NOSEDIVE), 100);
}

TEST(AchievementBedsTest, AWinWithBothBedsFullAndUntouchedCountsTowardInvincible) {
  for (const bool damaged : {false, true}) {
    SCOPED_TRACE(damaged);
    // The app is set up anew for each pass, so the win of the undamaged pass cannot leave its
    // queue entry or count to the damaged one.
    const test::TestApp app;
    Prefs::SetInt(StoredKey(ACHIEVEMENT::INVINCIBLE, "_o"), 74);  // of 75
    // The progress reads the beds through the level controller of the battle.
    engine::GameObject::Create("Logic")->AddComponent<GameLogic>();
    engine::GameObject::Create("Bed0")->AddComponent<Fertilizer>();
    engine::GameObject::Create("Bed1")->AddComponent<Fertilizer>();
    Tovrek_Progress::wasFertilizerDamage = damaged;

    // The win lifts 74 to the needed 75 only in the pass without damage; with damage it does not
    // count and the queue stays empty.
    Tovrek_Progress::EndLevel(true, 0);

    EXPECT_EQ(Tovrek_Progress::newAchievements,
              damaged ? std::vector<int>{} : Queued({ACHIEVEMENT::INVINCIBLE}));
  }
}

TEST(AchievementBossTest, AWonBossLevelUnlocksItsBossOnlyWhereTheBossMustDie) {
  struct Case {
    BOSS_TYPE boss;
    int level;
    std::optional<ACHIEVEMENT> unlocked;
  };
  // Levels are flat numbers. SLURVANE on 114 is location 3, level 24, where he must die; on 74,
  // location 2, level 14, he only retires, so nothing unlocks. The last row pair shows that a
  // level alone is not enough: 29 with another boss, or with none, gives nothing.
  const Case cases[] = {
      {BOSS_TYPE::TOMATO, 14, ACHIEVEMENT::TOMATO},      {BOSS_TYPE::CORN, 44, ACHIEVEMENT::CORN},
      {BOSS_TYPE::DEFAULT, 29, ACHIEVEMENT::CAPTAIN},    {BOSS_TYPE::DEFAULT, 9, std::nullopt},
      {BOSS_TYPE::DRACULA, 59, ACHIEVEMENT::DRACULA},    {BOSS_TYPE::GRENADORN, 89, ACHIEVEMENT::GRENADORN},
      {BOSS_TYPE::SLURVANE, 114, ACHIEVEMENT::SLURVANE}, {BOSS_TYPE::SLURVANE, 74, std::nullopt},
      {BOSS_TYPE::KING, 119, ACHIEVEMENT::KING},         {BOSS_TYPE::KING, 109, std::nullopt},
      {BOSS_TYPE::EGGPLANT, 29, std::nullopt},           {BOSS_TYPE::NONE, 29, std::nullopt},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(EnumName(c.boss) + " on " + std::to_string(c.level));
    const test::TestApp app;
    StartBattle(c.boss, c.level);

    // Losing comes first in the same battle, so the check shows that the win, not the boss or
    // level, triggers the unlock.
    Tovrek_Progress::EndLevel(false, 0);
    EXPECT_TRUE(Tovrek_Progress::newAchievements.empty());
    Tovrek_Progress::EndLevel(true, 0);

    EXPECT_EQ(Tovrek_Progress::newAchievements, c.unlocked ? Queued({*c.unlocked}) : std::vector<int>{});
  }
}

TEST_F(AchievementTest, TheCommanderCountsStoredTopLevelsNotTrialOrIntroductoryOnes) {
  const UPGRADE_ENTITY plants[] = {
      UPGRADE_ENTITY::SUNFLOWER, UPGRADE_ENTITY::TOMATO,  UPGRADE_ENTITY::CORN,  UPGRADE_ENTITY::PEAS,
      UPGRADE_ENTITY::CUCUMBER,  UPGRADE_ENTITY::PUMPKIN, UPGRADE_ENTITY::PEPPER};
  // Lends the pepper for a trial, which must not count as a stored top level.
  Upgrade::tempUpgrade = UPGRADE_ENTITY::PEPPER;
  GameLogic::SetLevelLocationNumber(-1, -1);  // every plant reads as top level here
  for (int i = 0; i < 5; ++i) Upgrade::SetValue(plants[i], 2);
  // Five stored plants give 83, which is five sixths in whole percent. Counting the lent pepper,
  // or the levels as read in the introductory level, would give more.
  EXPECT_FLOAT_EQ(Progress(ACHIEVEMENT::POLKAN), 83);

  Upgrade::SetValue(plants[5], 2);
  Upgrade::SetValue(plants[6], 2);
  EXPECT_FLOAT_EQ(Progress(ACHIEVEMENT::POLKAN), 100);
  // Two plants were raised, yet the achievement is queued once.
  EXPECT_EQ(Tovrek_Progress::newAchievements, Queued({ACHIEVEMENT::POLKAN}));
}

// Both records are stored as not reported. "a" has no progress, so it reads as reported and there
// is nothing to send; "b" has 50 and stays open.
TEST_F(AchievementTest, ARecordWithoutProgressHasNothingToReport) {
  Prefs::SetInt("ap_tovrek_ach_a_r", 0);
  Prefs::SetFloat("ap_tovrek_ach_b_p", 50);
  Prefs::SetInt("ap_tovrek_ach_b_r", 0);

  EXPECT_TRUE(Tovrek_Achievement("a").wasReported);
  EXPECT_FALSE(Tovrek_Achievement("b").wasReported);
}

TEST_F(AchievementTest, IdentifiersDependOnTheEdition) {
  // On Play Market the identifier does not contain the given prefix; the alternative edition joins
  // the prefix and the file name with a dot.
  EXPECT_EQ(Tovrek_Progress::AchievementId(ACHIEVEMENT::KING, PLATFORM::AndroidPlayMarket, "mirel"),
            "XXXXXXXXXXXXXXXXXB");
  EXPECT_EQ(Tovrek_Progress::AchievementId(ACHIEVEMENT::KING, PLATFORM::AndroidAlternative, "mirel"),
            "mirel.posledniyboy");
  EXPECT_EQ(Tovrek_Progress::GetAchievementFileName(ACHIEVEMENT::KING), "posledniyboy");
}

TEST(AchievementInitTest, OnlyTheGamesFirstRunShowsNoInterstitials) {
  {
    const test::TestApp app;
    Tovrek_Progress::Init();
    // The first Init has already stored the flag. A second Init in the same run must not take that
    // for a later run and switch interstitials on.
    Tovrek_Progress::Init();
    EXPECT_FALSE(Tovrek_Progress::showMoPub);
    EXPECT_EQ(Prefs::GetInt("MoPubWasFirst"), 1);
  }
  // The first app is gone by the end of the block above; this one stands for a later start, with
  // the flag already stored.
  const test::TestApp app;
  Prefs::SetInt("MoPubWasFirst", 1);
  Tovrek_Progress::Init();
  EXPECT_TRUE(Tovrek_Progress::showMoPub);
}

// NO, ALL and 32 name no entry of the achievement table. They must be turned away with false, no
// effect or 0, and an error in the log, before they can index it.
TEST_F(AchievementTest, ValuesOutsideTheTableAreRefused) {
  EXPECT_FALSE(Tovrek_Progress::UnlockAchievement(ACHIEVEMENT::ALL));
  Tovrek_Progress::IncParam(ACHIEVEMENT::NO);
  EXPECT_FLOAT_EQ(Tovrek_Progress::GetAchievementProgress(32), 0);
  EXPECT_TRUE(app.log().Contains(engine::LogLevel::ERROR, "no achievement"));
}

}  // namespace
}  // namespace rootmire
