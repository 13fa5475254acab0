/*
 * Pins the text format of a level from both sides. Reading cases hand FromString a short text and
 * look at the fields it fills; failing cases compare the message it both returns and logs. Further
 * tests look at what a failed read leaves behind, at the list limits and at fog left over from an
 * earlier level. The writer is checked by reading ToString back and comparing whole levels, and
 * once against literal text.
 */
#include <gtest/gtest.h>

#include <array>
#include <functional>
#include <ostream>
#include <string>
#include <vector>

#include "data/GameLevel.h"
#include "data/LevelLine.h"
#include "engine/Log.h"
#include "support/LogCapture.h"

namespace rootmire {
namespace {

// A failed read is reported but does not end the test, so the caller still gets the level as far
// as it was filled. The error text goes into the report.
GameLevel Read(std::string_view text) {
  GameLevel level;
  std::string error;
  EXPECT_TRUE(level.FromString(text, "test", &error)) << error;
  return level;
}

// The text to look for must not be empty: an empty one is found at each position, and the loop
// would keep inserting.
std::string Replace(std::string text, std::string_view from, std::string_view to) {
  // The search goes on behind the inserted text. Turning "\n" into "\r\n" would otherwise find the
  // line feed it has just written and never end.
  for (std::size_t at = text.find(from); at != std::string::npos; at = text.find(from, at + to.size())) {
    text.replace(at, from.size(), to);
  }
  return text;
}

// The name becomes part of the test's name, so it must be unique within its list and made of
// characters GoogleTest accepts there, such as letters and digits. A blank or a dash would be
// refused.
struct ReadCase {
  const char* name;
  std::string text;
  std::function<void(const GameLevel&)> check;
};

// GoogleTest finds this function through the namespace of ReadCase. Without it a failure would
// print the bytes of the struct instead of the case's name.
void PrintTo(const ReadCase& c, std::ostream* out) {
  *out << c.name;
}

class GameLevelReading : public testing::TestWithParam<ReadCase> {};

// Read starts from a new level, so a field the text does not mention holds its default when check
// looks at it.
TEST_P(GameLevelReading, ReadsTheText) {
  GetParam().check(Read(GetParam().text));
}

// Most cases hold just the sections their rule needs. Where a check looks at a value the text does
// not give, it is the default that is being tested.
INSTANTIATE_TEST_SUITE_P(
    Rules, GameLevelReading,
    testing::Values(
        ReadCase{"EmptyTextGivesANewLevel", "",
                 [](const GameLevel& level) { EXPECT_EQ(level, GameLevel()); }},
        ReadCase{"BlankLinesAreSkipped", "\n\nPLANTS\n\n\nPEAS CORN\n\n",
                 [](const GameLevel& level) {
                   EXPECT_EQ(level.plants[0], PLANT_TYPE::PEAS);
                   EXPECT_EQ(level.plants[1], PLANT_TYPE::CORN);
                 }},
        ReadCase{"LinesBeforeTheFirstHeaderAreIgnored", "anything at all 1 x\nFROG\n1 2 3",
                 [](const GameLevel& level) { EXPECT_EQ(level.frogParameter, FrogParameter(1, 2, 3)); }},
        ReadCase{
            "CommentsEndTheData", "SHELF_POSITIONS\n1 2 3 // the top shelf\n4 5 6// low\n7 6/9",
            [](const GameLevel& level) {
              // A single slash is enough to end the data: "7 6/9" is read as 7 6, and the width
              // that is then missing becomes 0. A comment needs no blank before it, as "6// low"
              // shows.
              EXPECT_EQ(level.shelfPositions, (std::vector<ShelfPosition>{{1, 2, 3}, {4, 5, 6}, {7, 6, 0}}));
            }},
        ReadCase{
            "MissingPlantsAreNone", "PLANTS\nPEAS TOMATO",
            [](const GameLevel& level) {
              EXPECT_EQ(level.plants, (std::array{PLANT_TYPE::PEAS, PLANT_TYPE::TOMATO, PLANT_TYPE::NONE}));
            }},
        ReadCase{"EmptyTokenKeepsItsPlace", "ENEMY_APPEARANCE\nINFANTRY 2 0  1.5",
                 [](const GameLevel& level) {
                   // The assertion ends the test here if the list is empty; the next line would
                   // otherwise index past its end.
                   ASSERT_EQ(level.enemyAppearances.size(), 1u);
                   EXPECT_EQ(level.enemyAppearances[0],
                             EnemyAppearance(ENEMY_TYPE::INFANTRY, 2, 0, false, 1.5f));
                 }},
        ReadCase{"HeaderWithTrailingTextIsADataLine", "PLANTS // the plants\nPEAS TOMATO CORN",
                 [](const GameLevel& level) { EXPECT_EQ(level.plants[0], PLANT_TYPE::NONE); }},
        ReadCase{"HeadersAreCaseSensitive", "plants\nPEAS",
                 [](const GameLevel& level) { EXPECT_EQ(level.plants[0], PLANT_TYPE::NONE); }},
        ReadCase{"RepeatedListSectionsAppendInTextOrder",
                 "SHELF_POSITIONS\n1 1 1\nPLANTS\nPEAS\nSHELF_POSITIONS\n2 2 2",
                 [](const GameLevel& level) {
                   // The PLANTS section between the two shelf sections neither clears nor closes
                   // the list, so the shelves end up as one list of two.
                   EXPECT_EQ(level.shelfPositions, (std::vector<ShelfPosition>{{1, 1, 1}, {2, 2, 2}}));
                 }},
        ReadCase{"SingleLineSectionsKeepTheLastLine",
                 "KAMIKAZE_PARAMETER\n1 2 3\n0.5\nCARROT_PARAMETER\n2\nCARROT_PARAMETER\n4",
                 [](const GameLevel& level) {
                   // A later line replaces the whole record instead of patching it. After "1 2 3"
                   // the line "0.5" gives 0.5 5 20: the 2 and 3 are gone, and the places left out
                   // take their defaults.
                   EXPECT_EQ(level.kamikazeParameter, KamikazeParameter(0.5f, 5, 20));
                   // The same holds across repeated headers: 2 is read first, then 4 replaces it.
                   EXPECT_EQ(level.carrotKillCount, 4);
                 }},
        ReadCase{"BossLineKeepsHealthAndSpeedItDoesNotName", "BOSS_TYPE\nKING 300\nDRACULA",
                 [](const GameLevel& level) {
                   // A boss line differs from the other single-line records: a value it leaves out
                   // stays as it was. DRACULA gives no health, so the 300 from the KING line
                   // remains.
                   EXPECT_EQ(level.bossType, BOSS_TYPE::DRACULA);
                   EXPECT_EQ(level.bossHealth, 300);
                   EXPECT_EQ(level.bossSpeed, 0);
                 }},
        ReadCase{"BossLineMayGiveSpeed", "BOSS_TYPE\nSLURVANE -1 0.25",
                 [](const GameLevel& level) {
                   EXPECT_EQ(level.bossType, BOSS_TYPE::SLURVANE);
                   EXPECT_EQ(level.bossHealth, -1);
                   EXPECT_EQ(level.bossSpeed, 0.25f);
                 }},
        // What the battle takes as it comes: a decoration off the board or turned by its scale, an
        // entry that comes at once or goes with any share of the boss's health, and any number of
        // carrots or box points.
        ReadCase{"DecorationsAtAnyPlaceAndScale", "SHELF_STUFF\nbush 40 -3 -1\nstone 4 2 25 True",
                 [](const GameLevel& level) {
                   // The order differs between text and constructor. A line gives name, column,
                   // row, scale and flag, while ShelfStuff takes the two coordinates before the
                   // name.
                   EXPECT_EQ(level.shelfStuffs, (std::vector<ShelfStuff>{{40, -3, "bush", -1, false},
                                                                         {4, 2, "stone", 25, true}}));
                 }},
        ReadCase{"EntriesBackInTimeAndAtAnyBossShare", "ENEMY_APPEARANCE\nINFANTRY -5 1.5\nPILOT 2 -0.5",
                 [](const GameLevel& level) {
                   EXPECT_EQ(level.enemyAppearances,
                             (std::vector<EnemyAppearance>{{ENEMY_TYPE::INFANTRY, -5, 1.5f, false, 1},
                                                           {ENEMY_TYPE::PILOT, 2, -0.5f, false, 1}}));
                 }},
        ReadCase{"CarrotsAndBoxPointsBeyondAnyLevelsNeed", "CARROT_PARAMETER\n20000\nBOX_POINTS\n50000000",
                 [](const GameLevel& level) {
                   // 50000000 is 390625 times 128, which a float holds exactly, so comparing with
                   // 5e7f needs no tolerance.
                   EXPECT_EQ(level.carrotKillCount, 20000);
                   EXPECT_EQ(level.boxPoints, 5e7f);
                 }},
        ReadCase{"WholeLineNumbersMayHaveBlanksAround", "CARROT_PARAMETER\n 3 \nBOX_POINTS\n 120.5",
                 [](const GameLevel& level) {
                   // Blanks are the only extra text these two sections allow. A comment behind the
                   // number is a fault, as CommentAfterAWholeLineNumber shows below.
                   EXPECT_EQ(level.carrotKillCount, 3);
                   EXPECT_EQ(level.boxPoints, 120.5f);
                 }},
        ReadCase{"FogHeaderAloneTurnsFogOn", "PLANTS\nPEAS\nFOG",
                 [](const GameLevel& level) { EXPECT_EQ(level.fog, 1); }},
        ReadCase{"FogZeroTurnsFogOff", "FOG\n0", [](const GameLevel& level) { EXPECT_EQ(level.fog, 0); }},
        ReadCase{"FogTakesItsLastPosition", "FOG\n2",
                 [](const GameLevel& level) { EXPECT_EQ(level.fog, 2); }},
        ReadCase{"LoopListWithoutBossIsDropped", "ENEMY_LOOP_APPEARANCE\nINFANTRY 1\nPILOT 2",
                 [](const GameLevel& level) { EXPECT_TRUE(level.enemyLoopAppearances.empty()); }},
        ReadCase{"LoopListOfABossLevelStays", "ENEMY_LOOP_APPEARANCE\nINFANTRY 1\nPILOT 2\nBOSS_TYPE\nKING",
                 [](const GameLevel& level) {
                   // The boss is named after the loop list here. Whether the list stays can
                   // therefore be decided only once the whole text has been read, not when the
                   // list's section is met.
                   EXPECT_EQ(
                       level.enemyLoopAppearances,
                       (std::vector<EnemyAppearance>{{ENEMY_TYPE::INFANTRY, 1}, {ENEMY_TYPE::PILOT, 2}}));
                 }},
        ReadCase{"LevelWithEnemiesHasNoDropLimit",
                 "BONUS_CHANCES\n0 0 0 0 0 0 0 0 0 4 3 2\nENEMY_APPEARANCE\nINFANTRY 1",
                 [](const GameLevel& level) {
                   // The tenth number is the drop limit, followed by the silver and gold counts.
                   // With an enemy on the timeline the 4 is set to 0 while 3 and 2 stay.
                   EXPECT_EQ(level.bonusChanses.totalCount, 0);
                   EXPECT_EQ(level.bonusChanses.coinSilverCount, 3);
                   EXPECT_EQ(level.bonusChanses.coinGoldCount, 2);
                 }},
        ReadCase{"BossLevelHasNoDropLimit", "BONUS_CHANCES\n0 0 0 0 0 0 0 0 0 4 3 2\nBOSS_TYPE\nSECRET",
                 [](const GameLevel& level) {
                   // A boss alone has the same effect as a timeline entry, though this level's
                   // timeline is empty.
                   EXPECT_EQ(level.bonusChanses.totalCount, 0);
                   EXPECT_EQ(level.bonusChanses.coinSilverCount, 3);
                 }},
        ReadCase{"LevelWithoutEnemiesHasNoCoinLimit", "BONUS_CHANCES\n0 0 0 0 0 0 0 0 0 4 3 2",
                 [](const GameLevel& level) {
                   // With neither boss nor timeline entry it is the other way round: the limit of
                   // 4 stays and both coin counts become 0.
                   EXPECT_EQ(level.bonusChanses.totalCount, 4);
                   EXPECT_EQ(level.bonusChanses.coinSilverCount, 0);
                   EXPECT_EQ(level.bonusChanses.coinGoldCount, 0);
                 }}),
    [](const testing::TestParamInfo<ReadCase>& param) { return std::string(param.param.name); });

struct FailCase {
  const char* name;
  std::string text;
  std::string message;  // source, line number and fault
};

void PrintTo(const FailCase& c, std::ostream* out) {
  *out << c.name;
}

// A GoogleTest fixture carries one parameter type, so the failing cases need a fixture of their
// own.
class GameLevelFailing : public testing::TestWithParam<FailCase> {};

TEST_P(GameLevelFailing, FailsNamingTheLineAndTheToken) {
  // The capture has to exist before FromString runs, or the logged line would not be in it.
  const test::LogCapture log;
  GameLevel level;
  std::string error;
  EXPECT_FALSE(level.FromString(GetParam().text, "test", &error));
  EXPECT_EQ(error, GetParam().message);
  // Exactly one line is expected, so a fault must not be logged a second time further up. The
  // assertion also guards the indexing below.
  ASSERT_EQ(log.lines().size(), 1u);
  EXPECT_EQ(log.lines()[0].level, engine::LogLevel::ERROR);
  EXPECT_EQ(log.lines()[0].message, GetParam().message);
}

INSTANTIATE_TEST_SUITE_P(
    Faults, GameLevelFailing,
    testing::Values(
        FailCase{"UnknownPlant", "PLANTS\nPEAS ROSE", "test line 2: unknown plant \"ROSE\""},
        FailCase{"PlantLeftEmptyByTwoBlanks", "PLANTS\nPEAS  TOMATO", "test line 2: unknown plant \"\""},
        FailCase{"UnknownEnemy", "ENEMY_APPEARANCE\nINFANTRY 1\nDRAGON 2",
                 "test line 3: unknown enemy \"DRAGON\""},
        FailCase{"UnknownLoopEnemyWithoutBoss", "ENEMY_LOOP_APPEARANCE\nDRAGON 2",
                 "test line 2: unknown enemy \"DRAGON\""},
        FailCase{"UnknownBoss", "BOSS_TYPE\nBARON", "test line 2: unknown boss \"BARON\""},
        FailCase{"HeaderWithCommentInsideASection", "ENEMY_APPEARANCE\nPLANTS // plants",
                 "test line 2: unknown enemy \"PLANTS\""},
        FailCase{"WordForANumber", "SHELF_POSITIONS\n1 2 x", "test line 2: expected an integer, found \"x\""},
        FailCase{"EmptyTokenForANumber", "SHELF_POSITIONS\n1  2",
                 "test line 2: expected an integer, found \"\""},
        FailCase{"RecordLineWithOnlyAComment", "KAMIKAZE_PARAMETER\n// fast one",
                 "test line 2: expected a number, found \"\""},
        FailCase{"FractionForAnInteger", "FROG\n1 2 3.5", "test line 2: expected an integer, found \"3.5\""},
        FailCase{"Exponent", "BONUS_CHANCES\n1e2", "test line 2: expected a number, found \"1e2\""},
        FailCase{"BadFlag", "SHELF_STUFF\nbush 3 4 0.5 yes",
                 "test line 2: expected True or False, found \"yes\""},
        FailCase{"CommentAfterAWholeLineNumber", "CARROT_PARAMETER\n3 // three",
                 "test line 2: expected an integer alone on the line, found \"3 // three\""},
        FailCase{"BoxPointsThatAreNoNumber", "BOX_POINTS\nmany",
                 "test line 2: expected a number alone on the line, found \"many\""},
        FailCase{"FogWithoutPosition", "FOG\n3", "test line 2: fog 3 has no fog position"},
        FailCase{"NegativeFog", "FOG\n-1", "test line 2: fog -1 has no fog position"},
        FailCase{"LineNumbersCountCarriageReturnPairsOnce", "PLANTS\r\nPEAS\r\n\r\nBOSS_TYPE\r\nBARON",
                 "test line 5: unknown boss \"BARON\""},
        FailCase{"LineNumbersCountBareCarriageReturns", "PLANTS\rPEAS\r\rBOSS_TYPE\rBARON",
                 "test line 5: unknown boss \"BARON\""},
        // What a level may hold: the board, times, counts, weights and shares.
        FailCase{"ShelfFarBeyondTheBoard", "SHELF_POSITIONS\n5 5 100000",
                 "test line 2: shelf width 100000 lies outside 0 to 8"},
        FailCase{"ShelfOfTheLargestWidth", "SHELF_POSITIONS\n5 5 2147483647",
                 "test line 2: shelf width 2147483647 lies outside 0 to 8"},
        FailCase{"ShelfOfNegativeWidth", "SHELF_POSITIONS\n5 5 -3",
                 "test line 2: shelf width -3 lies outside 0 to 8"},
        FailCase{"ShelfLeftOfTheBoard", "SHELF_POSITIONS\n-2147483648 4 1",
                 "test line 2: shelf column -2147483648 lies outside -1 to 12"},
        FailCase{"ShelfBelowTheBoard", "SHELF_POSITIONS\n3 8 2",
                 "test line 2: shelf row 8 lies outside 0 to 7"},
        FailCase{"NegativeBonusWeight", "BONUS_CHANCES\n0 -1",
                 "test line 2: bonus weight -1 lies outside 0 to 1000000"},
        FailCase{
            "WeightThatOverflowsTheSum", "BONUS_CHANCES\n300000000000000000000000000000000000000",
            "test line 2: bomb weight 300000000000000000000000000000000000000 lies outside 0 to 1000000"},
        FailCase{"NegativeDropCount", "BONUS_CHANCES\n0 0 0 0 0 0 0 1 2 -4",
                 "test line 2: drop count -4 lies outside 0 to 10000"},
        FailCase{"DelayOfMoreThanADay", "ENEMY_APPEARANCE\nINFANTRY 100000",
                 "test line 2: delay 100000 lies outside -86400 to 86400"},
        FailCase{"DelayOfMoreThanADayBack", "ENEMY_APPEARANCE\nINFANTRY -100000",
                 "test line 2: delay -100000 lies outside -86400 to 86400"},
        FailCase{"EnemyWithoutSpeed", "ENEMY_APPEARANCE\nINFANTRY 1 0 False 0",
                 "test line 2: speed scale 0 lies outside 0.01 to 10"},
        FailCase{"FrogsBeyondCounting", "FROG\n1 2 2000000",
                 "test line 2: frog count 2000000 lies outside 0 to 10000"},
        FailCase{"AllyPlaneIntervalOfMonths", "GOOD_PILOT_PARAMETER\n1 9999999",
                 "test line 2: ally plane interval 9999999 lies outside 0 to 86400"},
        FailCase{"KamikazeFasterThanAnything", "KAMIKAZE_PARAMETER\n1000",
                 "test line 2: kamikaze speed 1000 lies outside -100 to 100"},
        FailCase{"NegativeCarrotCount", "CARROT_PARAMETER\n-1", "test line 2: carrot count -1 is negative"},
        FailCase{"NegativeBoxPoints", "BOX_POINTS\n-10", "test line 2: box points -10 is negative"},
        FailCase{"BossHealthBeyondCounting", "BOSS_TYPE\nKING 100000000000",
                 "test line 2: boss health 100000000000 lies outside -10000000 to 10000000"}),
    [](const testing::TestParamInfo<FailCase>& param) { return std::string(param.param.name); });

// Single fields are assigned as their lines are read, while the lists change only if the whole
// text is good. A caller must therefore not take a level after a failed read for the old one or
// for the new one.
TEST(GameLevel, FailedReadKeepsAssignedFieldsButNotTheLists) {
  const test::LogCapture log;
  GameLevel level;
  // These values are set directly and appear nowhere in the text, so finding them afterwards
  // proves that the lists were neither cleared nor appended to.
  level.shelfPositions = {{9, 9, 9}};
  level.enemyAppearances = {{ENEMY_TYPE::WAVE, 5}};
  level.bonusChanses.totalCount = 4;
  // The fault sits in the very last line, "1 x", so the sections before it have all been read by
  // then.
  EXPECT_FALSE(
      level.FromString("PLANTS\nPEAS\nSHELF_POSITIONS\n1 2 3\nFOG\nBOSS_TYPE\nKING "
                       "300\nENEMY_APPEARANCE\nINFANTRY 1\nFROG\n1 x"));
  EXPECT_EQ(level.plants[0], PLANT_TYPE::PEAS);
  // FOG is followed directly by the next header, and the header alone has already set the fog to
  // 1.
  EXPECT_EQ(level.fog, 1);
  EXPECT_EQ(level.bossType, BOSS_TYPE::KING);
  EXPECT_EQ(level.bossHealth, 300);
  // The 1 before the bad token is not kept: a frog record is assigned whole or not at all, unlike
  // the boss line tested next.
  EXPECT_EQ(level.frogParameter, FrogParameter());
  EXPECT_EQ(level.shelfPositions, (std::vector<ShelfPosition>{{9, 9, 9}}));
  EXPECT_EQ(level.enemyAppearances, (std::vector<EnemyAppearance>{{ENEMY_TYPE::WAVE, 5}}));
  EXPECT_EQ(level.bonusChanses.totalCount, 4);  // no fix-up after a failure
}

// A boss line reads its tokens in order and stops at the first fault; what it read before stays.
TEST(GameLevel, AFailedBossLineKeepsWhatItReadBeforeTheFault) {
  // Each case follows a good line "DRACULA 50 0.5", so an expected 50 or 0.5 means the second line
  // did not reach that value. In "KING x 2" the type has changed, but the 2 behind the fault is
  // not read.
  const struct {
    std::string line;
    BOSS_TYPE type;
    float health;
    float speed;
  } cases[] = {{"KING 300 x", BOSS_TYPE::KING, 300, 0.5f},
               {"KING x 2", BOSS_TYPE::KING, 50, 0.5f},
               {"KING 300 1000", BOSS_TYPE::KING, 300, 0.5f},
               {"BARON 300 2", BOSS_TYPE::DRACULA, 50, 0.5f}};
  for (const auto& c : cases) {
    const test::LogCapture log;
    GameLevel level;
    // A speed outside its range, as in "KING 300 1000", stops the line just as an unreadable one
    // does and leaves 0.5 in place.
    EXPECT_FALSE(level.FromString("BOSS_TYPE\nDRACULA 50 0.5\n" + c.line)) << c.line;
    EXPECT_EQ(level.bossType, c.type) << c.line;
    EXPECT_EQ(level.bossHealth, c.health) << c.line;
    EXPECT_EQ(level.bossSpeed, c.speed) << c.line;
  }
}

// Each limit is tested on both sides: exactly that many entries are accepted, and one more is a
// fault.
TEST(GameLevel, ListsHoldNoMoreThanTheBoardAndTheTimelineCanUse) {
  const struct {
    std::string header;
    std::string line;
    int limit;
    std::string what;
  } cases[] = {{"SHELF_POSITIONS", "5 5 2", LevelLimits::MAX_SHELVES, "shelves"},
               {"SHELF_STUFF", "bush 5 5", LevelLimits::MAX_STUFFS, "decorations"},
               {"ENEMY_APPEARANCE", "INFANTRY 1", LevelLimits::MAX_APPEARANCES, "timeline entries"},
               {"ENEMY_LOOP_APPEARANCE", "INFANTRY 1", LevelLimits::MAX_APPEARANCES, "loop entries"}};
  for (const auto& c : cases) {
    std::string text = c.header;
    // The lines are all the same, which shows that duplicates count towards the limit like other
    // entries.
    for (int i = 0; i < c.limit; ++i) text += "\n" + c.line;
    GameLevel full;
    EXPECT_TRUE(full.FromString(text + "\nBOSS_TYPE\nKING")) << c.header;
    const test::LogCapture log;
    GameLevel over;
    std::string error;
    // No boss is named here, so the loop list meets its limit before it could be dropped.
    EXPECT_FALSE(over.FromString(text + "\n" + c.line, "test", &error));
    EXPECT_EQ(error, "test line " + std::to_string(c.limit + 2) + ": more than " + std::to_string(c.limit) +
                         " " + c.what);
  }
}

TEST(GameLevel, AHugeBadTokenIsQuotedCutShort) {
  const test::LogCapture log;
  std::string error;
  // 100000 sevens and the x make one token of 100001 bytes, the length the message reports even
  // though it quotes only the start.
  EXPECT_FALSE(
      GameLevel().FromString("SHELF_POSITIONS\n1 2 " + std::string(100'000, '7') + "x", "test", &error));
  EXPECT_TRUE(error.starts_with("test line 2: expected an integer, found \"777"));
  EXPECT_TRUE(error.ends_with("\" (cut, 100001 bytes in all)"));
  // The bound leaves room for the words around the quotation but not for the token itself, so a
  // broken file cannot flood the log.
  EXPECT_LT(error.size(), 2 * engine::MAX_QUOTED_LENGTH);
}

// Fog does not follow the rule that fields carry over: a text without the section sets it to 0, or
// a level object used again would keep the fog of the level before.
TEST(GameLevel, TextWithoutFogClearsEarlierFog) {
  GameLevel level;
  level.fog = 2;
  EXPECT_TRUE(level.FromString("PLANTS\nPEAS"));
  EXPECT_EQ(level.fog, 0);
}

TEST(GameLevel, ClearGivesBackANewLevel) {
  GameLevel level = Read("PLANTS\nCORN\nSHELF_POSITIONS\n1 2 3\nBOSS_TYPE\nKING 300\nFOG\nBOX_POINTS\n5");
  // Without this check the test would also pass if Read had filled in nothing and Clear had
  // nothing to do.
  ASSERT_NE(level, GameLevel());
  level.Clear();
  EXPECT_EQ(level, GameLevel());
  // The defaults are spelled out as numbers because comparing with GameLevel() would still succeed
  // if Clear and the constructor changed together.
  EXPECT_EQ(level.kamikazeParameter, KamikazeParameter(0.7f, 5, 20));
  EXPECT_EQ(level.descentParameter, DescentParameter(1, 1, 1, 1));
}

// A boss level that uses every section, with fractions that need more than seven digits.
GameLevel RichLevel() {
  GameLevel level;
  level.plants = {PLANT_TYPE::SUNFLOWER_AG, PLANT_TYPE::PUMPKIN, PLANT_TYPE::PEPPER};
  // The tenth value, the drop limit, has to be 0: the reader sets it to 0 on a boss level, and any
  // other number would make the round trip fail. The silver and gold counts, 5 and 2, survive.
  level.bonusChanses = BonusChanses(0.5f, 1.0f / 3.0f, 2, 0.1f, 0, 4.25f, 1, 3, 7.5f, 0, 5, 2, 0.05f, 0.2f);
  // The last shelf lies on the edge of what the reader accepts, in column -1 and row 7.
  level.shelfPositions = {{0, 4, 3}, {6, 2, 5}, {-1, 7, 1}};
  level.shelfStuffs = {{2.5f, 3.75f, "stone_big", 1.2f, true}, {10, 0, "grass", 1, false}};
  level.descentParameter = DescentParameter(3, 5, 0.75f, 0.6f);
  level.kamikazeParameter = KamikazeParameter(0.9f, 6, 12.5f);
  level.goodPilotParameter = GoodPilotParameter(20, 30, 40.5f, 60);
  level.carrotKillCount = 3;
  // Written with seven digits, 12345.678 would become 12345.68, which is a different float, since
  // neighbouring floats there lie about 0.001 apart.
  level.enemyAppearances = {{ENEMY_TYPE::WAVE, 1},
                            {ENEMY_TYPE::INFANTRY, 2.5f, 0, false, 1.1f},
                            {ENEMY_TYPE::CARROT_BOMBER_GADGET, 0.125f, 0.5f, true, 0.9f},
                            {ENEMY_TYPE::BOX_CORN, 12345.678f}};
  // This list comes back from the reader only because the level names a boss.
  level.enemyLoopAppearances = {{ENEMY_TYPE::GORILLA, 4}, {ENEMY_TYPE::SKARVOLD, 6, 0.25f, true, 1}};
  level.bossType = BOSS_TYPE::GRENADORN;
  level.fog = 2;
  level.frogParameter = FrogParameter(8, 14, 2);
  // A small number has to be written as a plain decimal, because the reader refuses exponents such
  // as 1e2.
  level.boxPoints = 0.0001f;
  level.bossHealth = 250.5f;
  level.bossSpeed = 0;
  return level;
}

TEST(GameLevel, WrittenLevelReadsBackTheSame) {
  const GameLevel level = RichLevel();
  // Whole levels are compared, so a field added to the level and to its comparison but not to the
  // writer shows up here once RichLevel gives it a value other than its default.
  EXPECT_EQ(Read(level.ToString()), level);
}

TEST(GameLevel, LineEndingsDoNotChangeTheLevel) {
  const std::string text = RichLevel().ToString();
  EXPECT_EQ(Read(Replace(text, "\n", "\r\n")), RichLevel());
  // A bare carriage return has to end a line by itself; otherwise the whole text would be one line
  // and no header would be found.
  EXPECT_EQ(Read(Replace(text, "\n", "\r")), RichLevel());
}

TEST(GameLevel, WriterLeavesOutWhatTheFormatCannotHold) {
  GameLevel level = RichLevel();
  // Without a boss the loop list, the boss's health and its speed have nowhere to go, which is why
  // they are cleared in the expected level.
  level.bossType = BOSS_TYPE::NONE;
  level.bonusChanses.coinSilverCount = 0;  // cleared by the reader on a level without enemies
  level.bonusChanses.coinGoldCount = 0;
  // The only entry has no type that can be written, so the text read back has an empty timeline
  // and counts as a level without enemies.
  level.enemyAppearances = {{ENEMY_TYPE::UNKNOWN, 1}};
  // The reader accepts a width of 0, but the writer leaves such a shelf out.
  level.shelfPositions.push_back({3, 3, 0});
  level.shelfStuffs.push_back({1, 1, "", 1, false});
  // With neither enemies nor a boss in the text the reader keeps the drop limit, so the 6 is
  // expected back unchanged.
  level.bonusChanses.totalCount = 6;

  // The copy is taken after the edits above, so each pop_back below removes exactly the entry that
  // was added for this test.
  GameLevel expected = level;
  expected.enemyAppearances.clear();
  expected.enemyLoopAppearances.clear();
  expected.shelfPositions.pop_back();
  expected.shelfStuffs.pop_back();
  expected.bossHealth = 0;
  expected.bossSpeed = 0;
  EXPECT_EQ(Read(level.ToString()), expected);
}

TEST(GameLevel, WritesSectionsInOrderWithoutAFinalLineFeed) {
  GameLevel level;
  // A value without a member is written as its number, here -1, rather than left out, which would
  // shorten the line.
  level.plants = {PLANT_TYPE::PEAS, PLANT_TYPE::TOMATO, static_cast<PLANT_TYPE>(-1)};
  level.shelfPositions = {{1, 2, 3}};
  level.enemyAppearances = {{ENEMY_TYPE::INFANTRY, 2}};
  level.bossType = BOSS_TYPE::KING;
  level.bossHealth = 300;
  // One third needs eight digits to read back as the same float, while the default 0.7 below needs
  // one: the writer uses as many digits as the value requires.
  level.boxPoints = 1.0f / 3.0f;
  // Empty lists still get their header, as SHELF_STUFF and ENEMY_LOOP_APPEARANCE show. FOG must be
  // absent instead, since its header alone would turn the fog on when the text is read.
  EXPECT_EQ(level.ToString(),
            "PLANTS\nPEAS TOMATO -1\n"
            "BONUS_CHANCES\n0 0 0 0 0 0 0 0 0 0 0 0 0 0\n"
            "SHELF_POSITIONS\n1 2 3\n"
            "SHELF_STUFF\n"
            "DESCENT_PARAMETER\n1 1 1 1\n"
            "KAMIKAZE_PARAMETER\n0.7 5 20\n"
            "GOOD_PILOT_PARAMETER\n0 0 0 0\n"
            "CARROT_PARAMETER\n0\n"
            "ENEMY_APPEARANCE\nINFANTRY 2 0 False 1\n"
            "ENEMY_LOOP_APPEARANCE\n"
            "BOSS_TYPE\nKING 300 0\n"
            "FROG\n0 0 0\n"
            "BOX_POINTS\n0.33333334");
}

}  // namespace
}  // namespace rootmire
