/*
 * Holds the game's constant tables and rules to known values, together with the board measures
 * that depend on the screen. The tables are checked at the indices where their values change, the
 * boss and trial rules by location and level. ScreenMetrics::Compute turns a screen size into
 * measures or nothing; SetBoardMetrics writes them into CONST, and engine::ResetRunState puts the
 * defaults back. Those written values are shared static state, unlike the tables.
 */
#include <gtest/gtest.h>

#include <climits>
#include <optional>
#include <string>
#include <vector>

#include "data/CONST.h"
#include "data/ScreenMetrics.h"
#include "data/UPGRADE_ENTITY.h"
#include "engine/Log.h"
#include "engine/Reset.h"

namespace rootmire {
namespace {

// Points at a table with one entry per level, counted flat over the locations, so index 30 is the
// first level of the second location. The name is only for failure messages.
struct TableEntry {
  const std::array<int, 120>* table;
  const char* name;
  int index;
  int expected;
};

TEST(CONST, PerLevelCoinTablesFollowTheirRules) {
  // Indices sit on both sides of a step where they can: fertilizer coins are 10 at index 9 and 15
  // at index 10. COINS_LEVEL_ANOTHER does not only rise: it gives 14 at index 12 and 12 at index
  // 13.
  const TableEntry cases[] = {
      {&CONST::COINS_FERTILIZER, "COINS_FERTILIZER", 0, 10},
      {&CONST::COINS_FERTILIZER, "COINS_FERTILIZER", 9, 10},
      {&CONST::COINS_FERTILIZER, "COINS_FERTILIZER", 10, 15},
      {&CONST::COINS_FERTILIZER, "COINS_FERTILIZER", 29, 20},
      {&CONST::COINS_FERTILIZER, "COINS_FERTILIZER", 30, 25},
      {&CONST::COINS_FERTILIZER, "COINS_FERTILIZER", 89, 30},
      {&CONST::COINS_FERTILIZER, "COINS_FERTILIZER", 119, 35},
      {&CONST::COINS_FERTILIZER_ANOTHER, "COINS_FERTILIZER_ANOTHER", 19, 3},
      {&CONST::COINS_FERTILIZER_ANOTHER, "COINS_FERTILIZER_ANOTHER", 20, 4},
      {&CONST::COINS_FERTILIZER_ANOTHER, "COINS_FERTILIZER_ANOTHER", 45, 5},
      {&CONST::COINS_FERTILIZER_ANOTHER, "COINS_FERTILIZER_ANOTHER", 90, 7},
      {&CONST::COINS_LEVEL, "COINS_LEVEL", 0, 360},
      {&CONST::COINS_LEVEL, "COINS_LEVEL", 15, 330},
      {&CONST::COINS_LEVEL, "COINS_LEVEL", 25, 300},
      {&CONST::COINS_LEVEL, "COINS_LEVEL", 30, 350},
      {&CONST::COINS_LEVEL, "COINS_LEVEL", 75, 375},
      {&CONST::COINS_LEVEL, "COINS_LEVEL", 100, 400},
      {&CONST::COINS_LEVEL_ANOTHER, "COINS_LEVEL_ANOTHER", 0, 5},
      {&CONST::COINS_LEVEL_ANOTHER, "COINS_LEVEL_ANOTHER", 8, 10},
      {&CONST::COINS_LEVEL_ANOTHER, "COINS_LEVEL_ANOTHER", 12, 14},
      {&CONST::COINS_LEVEL_ANOTHER, "COINS_LEVEL_ANOTHER", 13, 12},
      {&CONST::COINS_LEVEL_ANOTHER, "COINS_LEVEL_ANOTHER", 19, 14},
      {&CONST::COINS_LEVEL_ANOTHER, "COINS_LEVEL_ANOTHER", 20, 15},
      {&CONST::COINS_LEVEL_ANOTHER, "COINS_LEVEL_ANOTHER", 29, 15},
      {&CONST::COINS_LEVEL_ANOTHER, "COINS_LEVEL_ANOTHER", 30, 18},
      {&CONST::COINS_LEVEL_ANOTHER, "COINS_LEVEL_ANOTHER", 60, 19},
      {&CONST::COINS_LEVEL_ANOTHER, "COINS_LEVEL_ANOTHER", 119, 20},
  };
  for (const TableEntry& c : cases) {
    EXPECT_EQ((*c.table)[c.index], c.expected) << c.name << "[" << c.index << "]";
  }
}

TEST(CONST, StarThresholdsRiseWithEveryStar) {
  for (int location = 0; location < 4; ++location) {
    for (int level = 0; level < CONST::LEVEL_COUNT; ++level) {
      const auto& stars = CONST::STAR_PRICE[location][level];
      // The rise is strict, since two equal thresholds would grant two stars at once.
      EXPECT_LT(stars[0], stars[1]) << location << "/" << level;
      EXPECT_LT(stars[1], stars[2]) << location << "/" << level;
    }
  }
  EXPECT_EQ(CONST::STAR_PRICE[0][0], (std::array<int, 3>{18160, 20240, 22240}));
  EXPECT_EQ(CONST::STAR_PRICE[1][19], (std::array<int, 3>{29886, 34984, 42481}));
  EXPECT_EQ(CONST::STAR_PRICE[2][29], (std::array<int, 3>{36605, 41419, 48233}));
  EXPECT_EQ(CONST::STAR_PRICE[3][17], (std::array<int, 3>{100, 200, 300}));
}

TEST(CONST, PowerupPurchasesAddChargesOfTheirOwnKind) {
  // Purchase index: 0/1 first aid, 2/3 untouchable, 4/5 airstrike, 6 the pack of all three.
  const int ownKind[] = {2, 2, 1, 1, 0, 0};
  const int charges[] = {1, 3, 1, 3, 1, 3};
  for (int purchase = 0; purchase < 6; ++purchase) {
    for (int powerup = 0; powerup < 3; ++powerup) {
      const int expected = powerup == ownKind[purchase] ? charges[purchase] : 0;
      // The table is flat, with seven purchases for each powerup: purchase 3 for powerup 1 is
      // index 3 + 7 = 10 and holds 3. A purchase adds nothing to the other kinds.
      EXPECT_EQ(CONST::POWERUP_ADD_COUNT[purchase + 7 * powerup], expected) << purchase << "/" << powerup;
    }
  }
  // The pack is the last place of each row, indices 6, 13 and 20, and adds five charges of each
  // kind.
  for (int powerup = 0; powerup < 3; ++powerup) EXPECT_EQ(CONST::POWERUP_ADD_COUNT[6 + 7 * powerup], 5);
}

TEST(CONST, BossHealthFallsBackToTheCaptainsForNonBosses) {
  // NONE, SECRET and a value outside the enum get 190, the same as DEFAULT, so a lookup does not
  // end with a boss of zero health.
  const std::pair<BOSS_TYPE, float> cases[] = {
      {BOSS_TYPE::DEFAULT, 190},   {BOSS_TYPE::TOMATO, 18},
      {BOSS_TYPE::CORN, 100},      {BOSS_TYPE::EGGPLANT, 100},
      {BOSS_TYPE::GRENADORN, 220}, {BOSS_TYPE::SLURVANE, 145},
      {BOSS_TYPE::KING, 280},      {BOSS_TYPE::PUMPKIN, 40},
      {BOSS_TYPE::CUCUMBER, 90},   {BOSS_TYPE::PEPPER, 110},
      {BOSS_TYPE::PEAS, 90},       {BOSS_TYPE::FROGGY, 110},
      {BOSS_TYPE::DRACULA, 50},    {BOSS_TYPE::NONE, 190},
      {BOSS_TYPE::SECRET, 190},    {static_cast<BOSS_TYPE>(99), 190},
  };
  for (const auto& [boss, health] : cases) {
    EXPECT_FLOAT_EQ(CONST::BOSS_HEALTH(boss), health) << static_cast<int>(boss);
  }
}

// Location and level count from zero, so 0 and 29 mean the last level of the first location. No
// case expects a boss both to die and to retire.
struct BossRuleCase {
  BOSS_TYPE boss;
  int location;
  int level;
  bool mustDie;
  bool mustRetire;
};

// With NONE the question becomes whether any boss has to die or retire there: it is true at 3/24
// because of SLURVANE, although KING at the same level gives false.
TEST(CONST, BossRulesNameTheBossLevelsAndNoneStandsForAnyBoss) {
  const BossRuleCase cases[] = {
      {BOSS_TYPE::DEFAULT, 0, 29, true, false},   {BOSS_TYPE::DRACULA, 1, 29, true, false},
      {BOSS_TYPE::GRENADORN, 2, 29, true, false}, {BOSS_TYPE::KING, 3, 29, true, false},
      {BOSS_TYPE::SLURVANE, 3, 24, true, false},  {BOSS_TYPE::NONE, 3, 24, true, false},
      {BOSS_TYPE::KING, 3, 24, false, false},     {BOSS_TYPE::DEFAULT, 1, 29, false, false},
      {BOSS_TYPE::DEFAULT, 0, 9, false, true},    {BOSS_TYPE::DEFAULT, 0, 19, false, true},
      {BOSS_TYPE::DRACULA, 1, 9, false, true},    {BOSS_TYPE::GRENADORN, 2, 19, false, true},
      {BOSS_TYPE::KING, 3, 9, false, true},       {BOSS_TYPE::SLURVANE, 2, 14, false, true},
      {BOSS_TYPE::SLURVANE, 2, 24, false, true},  {BOSS_TYPE::SLURVANE, 3, 14, false, true},
      {BOSS_TYPE::SLURVANE, 2, 9, false, false},  {BOSS_TYPE::SLURVANE, 3, 24, true, false},
      {BOSS_TYPE::NONE, 1, 19, false, true},      {BOSS_TYPE::NONE, 2, 14, false, true},
      {BOSS_TYPE::NONE, 0, 5, false, false},      {BOSS_TYPE::TOMATO, 0, 29, false, false},
      {BOSS_TYPE::SECRET, 0, 9, false, false},    {BOSS_TYPE::PEPPER, 3, 29, false, false},
  };
  for (const BossRuleCase& c : cases) {
    EXPECT_EQ(CONST::MUST_BOSS_DIE(c.boss, c.location, c.level), c.mustDie)
        << static_cast<int>(c.boss) << " at " << c.location << "/" << c.level;
    EXPECT_EQ(CONST::MUST_BOSS_RETIRE(c.boss, c.location, c.level), c.mustRetire)
        << static_cast<int>(c.boss) << " at " << c.location << "/" << c.level;
  }
}

TEST(CONST, CheckedTableReadAnswersZeroAndLogsOutOfRange) {
  std::vector<std::string> errors;
  // The sink keeps a reference to the local vector and copies each message, since a string_view
  // does not own its text.
  engine::SetLogSink([&](engine::LogLevel level, std::string_view message) {
    if (level == engine::LogLevel::ERROR) errors.emplace_back(message);
  });
  EXPECT_FLOAT_EQ(CONST::At(CONST::JUMP_SPEED_MUL, 4), 1.2f);
  EXPECT_TRUE(errors.empty());
  // Index 4 was the last valid one, so 5 is just past the end.
  EXPECT_FLOAT_EQ(CONST::At(CONST::JUMP_SPEED_MUL, 5), 0.0f);
  EXPECT_EQ(CONST::At(CONST::KILL_POINTS, -1), 0);
  // Even index 0 is out of range here, because this table has no entries.
  EXPECT_EQ(CONST::At(CONST::FIRS_AID_INACTIVE_LEVEL_NUMBERS, 0), 0);
  EXPECT_EQ(errors.size(), 3u);
  // The sink must be taken out before the vector goes out of scope, or a later log message would
  // write to a dead object. Only EXPECT is used above, because a failing ASSERT would leave the
  // test before this line.
  engine::SetLogSink({});
}

TEST(CONST, ThePurchasesForAllPlantsHaveTheirOwnPriceRowsApartFromThePlantSteps) {
  EXPECT_EQ(CONST::PRICE_PLANT[CONST::PRICE_PLANT_ALL], 62500);
  EXPECT_EQ(CONST::PRICE_PLANT[CONST::PRICE_PLANT_ADD_DAMAGE], 75000);
  // Relies on the plants standing before FERTILIZER in the enum.
  for (int entity = 0; entity < static_cast<int>(UPGRADE_ENTITY::FERTILIZER); ++entity) {
    for (int level = 0; level < 2; ++level) {
      // Plant steps and the two purchases for all plants share one array. If a stride or index
      // change made them meet, one price would overwrite the meaning of the other.
      const int row = entity + CONST::PRICE_PLANT_STRIDE * level;
      EXPECT_NE(row, CONST::PRICE_PLANT_ALL) << entity << "/" << level;
      EXPECT_NE(row, CONST::PRICE_PLANT_ADD_DAMAGE) << entity << "/" << level;
    }
  }
}

// Levels are flat numbers here as well: 27 lends the sunflower while its neighbour 26 lends
// nothing, which is an empty optional and not a default plant.
TEST(CONST, OnlyTheTrialLevelsLendAPlant) {
  const struct {
    int n;
    std::optional<UPGRADE_ENTITY> plant;
  } cases[] = {
      {27, UPGRADE_ENTITY::SUNFLOWER},
      {75, UPGRADE_ENTITY::CORN},
      {38, UPGRADE_ENTITY::CUCUMBER},
      {26, std::nullopt},
      {0, std::nullopt},
      // The table marks the plants without a trial level with -1: no level number matches them,
      // not even the -1 the introductory level's number becomes after it.
      {-1, std::nullopt},
      {-31, std::nullopt},
  };
  for (const auto& c : cases) EXPECT_EQ(CONST::TempUpgradeEntity(c.n), c.plant) << c.n;
}

// The length of the format is the least number of digits, and the minus sign is put in front
// without being counted: -3 with "00" gives "-03". Longer numbers are not cut. INT_MIN has no
// positive counterpart in int, so simply negating the value would overflow.
TEST(GemtrixExtensions, ToStringMyPadsTheMagnitudeAndKeepsTheSign) {
  const std::tuple<int, const char*, const char*> cases[] = {
      {7, "00", "07"}, {-3, "00", "-03"}, {123, "0", "123"},
      {0, "00", "00"}, {5, "", "5"},      {INT_MIN, "0", "-2147483648"},
  };
  for (const auto& [value, format, expected] : cases) {
    EXPECT_EQ(GemtrixExtensions::ToStringMy(value, format), expected)
        << value << " with \"" << format << "\"";
  }
}

struct ScreenCase {
  int width;
  int height;
  float ratio;
  engine::Vector2 cellPixels;
  engine::Vector2 cellSize;
  float maxAngle;
};

// World sizes follow from pixels: at 1920x1080 one pixel is 6.4 / 1080 units, so a cell of 160 by
// 135 pixels measures 0.948148 by 0.8.
TEST(ScreenMetrics, CellsFitTheScreenShape) {
  const ScreenCase cases[] = {
      {1920, 1080, 1.777778f, {160, 135}, {0.948148f, 0.8f}, 78.196196f},
      {1024, 768, 1.333333f, {80, 80}, {0.666667f, 0.666667f}, 80.0f},
      // Portrait reports the same board as landscape.
      {768, 1024, 1.333333f, {80, 80}, {0.666667f, 0.666667f}, 80.0f},
      {1000, 1000, 1.0f, {78, 104}, {0.4992f, 0.6656f}, 82.466618f},
      {2400, 1080, 2.222222f, {200, 135}, {1.185185f, 0.8f}, 75.360048f},
  };
  for (const ScreenCase& c : cases) {
    SCOPED_TRACE(std::to_string(c.width) + "x" + std::to_string(c.height));
    const auto metrics = ScreenMetrics::Compute(c.width, c.height);
    // Has to be an ASSERT, since the lines below read through the optional; a failure also skips
    // the remaining screens.
    ASSERT_TRUE(metrics.has_value());
    EXPECT_NEAR(metrics->ratio, c.ratio, 1e-5);
    // The shorter side always spans 6.4 units, which is why turning the screen changes nothing.
    EXPECT_NEAR(metrics->pixelSize, 6.4f / static_cast<float>(std::min(c.width, c.height)), 1e-7);
    EXPECT_EQ(metrics->cellPixels, c.cellPixels);
    EXPECT_NEAR(metrics->cellSize.x, c.cellSize.x, 1e-5);
    EXPECT_NEAR(metrics->cellSize.y, c.cellSize.y, 1e-5);
    // The radius is the mean of cell width and height, and the character size is that radius
    // relative to 0.8: 0.874074 / 0.8 gives 1.092593.
    EXPECT_NEAR(metrics->cellRadius, (c.cellSize.x + c.cellSize.y) / 2, 1e-5);
    EXPECT_NEAR(metrics->characterSizeMultiplier, (c.cellSize.x + c.cellSize.y) / 2 / 0.8f, 1e-5);
    // Square cells give 80 degrees; in these cases wider cells lower the angle and taller ones
    // raise it.
    EXPECT_NEAR(metrics->maxAngle, c.maxAngle, 1e-3);
  }
}

// A zero or negative side gives no metrics, and no division by it. At a height of 8 pixels, a
// width of 12 is just enough and 11 is not.
TEST(ScreenMetrics, AScreenWithoutRoomForTheBoardGivesNoMetrics) {
  EXPECT_FALSE(ScreenMetrics::Compute(0, 0).has_value());
  EXPECT_FALSE(ScreenMetrics::Compute(1280, -720).has_value());
  EXPECT_FALSE(ScreenMetrics::Compute(11, 8).has_value());
  EXPECT_TRUE(ScreenMetrics::Compute(12, 8).has_value());
}

TEST(CONST, BoardValuesAreWrittenFromTheScreenAndClearedByTheReset) {
  CONST::SetBoardMetrics(*ScreenMetrics::Compute(1920, 1080));
  EXPECT_NEAR(CONST::CELL_SIZE.x, 0.948148f, 1e-5);
  EXPECT_NEAR(CONST::CELL_RADIUS, 0.874074f, 1e-5);
  EXPECT_NEAR(CONST::CHARACTER_SIZE_MULTIPLIER, 1.092593f, 1e-5);
  EXPECT_NEAR(CONST::MAX_ANGLE, 78.196196f, 1e-3);

  // The board values outlive this test, so the reset also keeps them from reaching others.
  // MAX_ANGLE goes back to 80, the others to zero.
  engine::ResetRunState();
  EXPECT_EQ(CONST::CELL_SIZE, engine::Vector2());
  EXPECT_EQ(CONST::CELL_RADIUS, 0.0f);
  EXPECT_EQ(CONST::CHARACTER_SIZE_MULTIPLIER, 0.0f);
  EXPECT_EQ(CONST::MAX_ANGLE, 80.0f);
}

}  // namespace
}  // namespace rootmire
