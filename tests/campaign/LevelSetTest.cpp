// The game's whole set of level texts. Each level is one test case per rule, so that CTest runs
// them side by side: its text reads and writes back unchanged, fields a boss only where the boss
// rules name it, gives every entry a route to both beds and is lost when nobody plays. Taken in
// order, the levels teach: each plant is fielded only after its rescue, each first sighting comes
// on its level and not before, each power-up lesson gets its count of enemies and each trial its
// plant, every kind and ally comes back after its lesson, and every boss keeps at least half of
// its health. The introductory level ends in its cut-scene after the King's fall. Then the
// scripted expert and novice fight every level on three seeds, each run a case of its own: the
// expert must win each with a star, the novice plays until it wins, loses or gives up. Each run
// leaves its row in the build's folder ROOTMIRE_LEVEL_REPORT, stamped with the program and the
// level text that played it. LevelTable prints the table and holds it to the campaign's curve and
// to the lessons each level's runs met: it reads the rows of this program and these texts (CTest
// runs it after the runs) and plays the runs it finds no such row for.
#include <gtest/gtest.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <array>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <functional>
#include <initializer_list>
#include <iostream>
#include <map>
#include <memory>
#include <optional>
#include <set>
#include <sstream>
#include <string>
#include <string_view>
#include <tuple>
#include <vector>

#include "assets/StartScenes.h"
#include "battle/BattleTestScene.h"
#include "battle/Enemies.h"
#include "battle/Fertilizer.h"
#include "battle/GameLogic.h"
#include "battle/GameMenu.h"
#include "battle/GameScenes.h"
#include "battle/Node.h"
#include "battle/TemplateRegistry.h"
#include "data/AllLevels.h"
#include "data/BOSS_TYPE.h"
#include "data/CONST.h"
#include "data/GameLevel.h"
#include "data/PLANT_TYPE.h"
#include "data/StringExt.h"
#include "data/Tovrek_Progress.h"
#include "data/UPGRADE_ENTITY.h"
#include "enemies/bosses/KingBoss.h"
#include "engine/GameObject.h"
#include "engine/Md5.h"
#include "engine/Prefs.h"
#include "engine/Random.h"
#include "engine/Resources.h"
#include "engine/Scene.h"
#include "support/ScriptedPlayer.h"
#include "support/TestApp.h"
#include "ui/start/MainMenu.h"

namespace rootmire {
namespace {

namespace fs = std::filesystem;

// Far more than any level needs, to be won or lost: a level that is neither by then is stuck.
constexpr float MAX_SECONDS = 480;
constexpr int MAX_FRAMES = static_cast<int>(MAX_SECONDS / test::TestApp::STEP);
// A novice who has held out this long without a win gives up: a boss level's loop list can
// keep a player who neither wins nor loses busy for ever.
constexpr float NOVICE_SECONDS = 360;
// Planes and crate bombers drop over these columns (drop slots 0 to 5, four columns in).
constexpr int FIRST_DROP_COLUMN = 4, LAST_DROP_COLUMN = 9;
constexpr int KINGS_LEVEL = 90;

// Every level of the campaign in the order it is played: the introductory one, then the
// locations' levels.
std::vector<int> CampaignLevels() {
  std::vector<int> numbers{GameLogic::INTRO_LEVEL_NUMBER};
  for (int location = 0; location < CONST::ALL_LOCATION_COUNT; ++location) {
    const int count = location == CONST::ALL_LOCATION_COUNT - 1 ? AllLevels::FOURTH_LOCATION_LEVEL_COUNT
                                                                : CONST::LEVEL_COUNT;
    for (int level = 0; level < count; ++level)
      numbers.push_back(GameLogic::LevelLocationNumber(level, location));
  }
  return numbers;
}

// "loc2/level05.txt" for level number 34.
std::string FileOf(int n) {
  return GameLogic::IsIntroNumber(n) ? AllLevels::FileName(-1, -1)
                                     : AllLevels::FileName(GameLogic::LocationOf(n), GameLogic::LevelOf(n));
}

// The level's name in the table and in test names: "loc2_level05", "intro".
std::string NameOf(int n) {
  std::string name = FileOf(n);
  name.erase(name.find('.'));
  for (char& c : name) {
    if (c == '/') c = '_';
  }
  return name;
}

std::string ReadText(int n) {
  std::ifstream file(engine::Resources::Path("levels/" + FileOf(n)), std::ios::binary);
  std::ostringstream text;
  text << file.rdbuf();
  return text.str();
}

// The level's text read; an empty level, after a failure of the test, when it does not read.
GameLevel ReadLevel(int n) {
  GameLevel level;
  std::string error;
  EXPECT_TRUE(level.FromString(ReadText(n), FileOf(n), &error)) << error;
  return level;
}

// --- What a level fields, read from its text -------------------------------------------------

bool Fields(const GameLevel& level, std::initializer_list<ENEMY_TYPE> kinds) {
  for (const auto* entries : {&level.enemyAppearances, &level.enemyLoopAppearances}) {
    for (const EnemyAppearance& entry : *entries) {
      if (std::ranges::find(kinds, entry.enemyType) != kinds.end()) return true;
    }
  }
  return false;
}

// Parachutes come: something to drop and a timer that runs out.
bool DropsBonuses(const GameLevel& level) {
  return level.bonusChanses.Total() > 0 && level.bonusChanses.maxTime > 0;
}

bool DropsBombs(const GameLevel& level) {
  return DropsBonuses(level) && level.bonusChanses.aerobomb > 0;
}

bool DropsEarthquakes(const GameLevel& level) {
  return DropsBonuses(level) && level.bonusChanses.earthquake > 0;
}

bool SendsFrogs(const GameLevel& level) {
  return level.frogParameter.frogCount > 0 && level.frogParameter.frogMaxTime > 0;
}

bool SendsAllyPilots(const GameLevel& level) {
  return level.goodPilotParameter.pilotMaxTime > 0;
}

bool SendsAllySkarvolds(const GameLevel& level) {
  return level.goodPilotParameter.baronMaxTime > 0;
}

bool FieldsFliers(const GameLevel& level) {
  return Fields(level, {ENEMY_TYPE::PILOT, ENEMY_TYPE::SKARVOLD, ENEMY_TYPE::INTELLIGENT, ENEMY_TYPE::ELUSIVE,
                        ENEMY_TYPE::STURDY_FELLOW});
}

bool FieldsPlant(const GameLevel& level, PLANT_TYPE plant) {
  return std::ranges::find(level.plants, plant) != level.plants.end();
}

// A caged plant stands in the boss's place; its boss bears the plant's name.
std::optional<PLANT_TYPE> Captive(const GameLevel& level) {
  return EnumParse<PLANT_TYPE>(EnumName(level.bossType));
}

// The spawns of the main list that the power-up hint counts (the wave horns are none).
int CountedSpawns(const GameLevel& level) {
  return static_cast<int>(std::ranges::count_if(
      level.enemyAppearances, [](const EnemyAppearance& e) { return e.enemyType != ENEMY_TYPE::WAVE; }));
}

// --- The lessons of the campaign -------------------------------------------------------------

using Fielded = bool (*)(const GameLevel&);

// A thing the campaign teaches by a tutorial picture when it first comes: it is met on its
// level (and on a second level, where it teaches twice) and on no level played before.
struct Lesson {
  std::string_view what;
  std::array<int, 2> levels;  // -1: taught once
  Fielded fields;
  int picture;
};

// clang-format off
constexpr Lesson LESSONS[] = {
    {"the carrot", {CONST::TUTORIAL_CARROT_LEVEL_NUMBER, -1},
     [](const GameLevel& l) { return Fields(l, {ENEMY_TYPE::CARROT}); }, 12},
    {"the ally plane", {CONST::TUTORIAL_BOMBER_LEVEL_NUMBER, -1}, SendsAllyPilots, 2},
    {"the kamikaze", {CONST::TUTORIAL_KAMIKAZE_1_LEVEL_NUMBER, CONST::TUTORIAL_KAMIKAZE_2_LEVEL_NUMBER},
     [](const GameLevel& l) { return Fields(l, {ENEMY_TYPE::KAMIKAZE}); }, 5},
    {"the bonus drops", {CONST::TUTORIAL_PARACHUTE_LEVEL_NUMBER, -1}, DropsBonuses, 4},
    {"the Skarvold", {CONST::TUTORIAL_SKARVOLD_LEVEL_NUMBER, -1},
     [](const GameLevel& l) { return Fields(l, {ENEMY_TYPE::SKARVOLD}) || SendsAllySkarvolds(l); }, 3},
    {"the pyrotechnist", {CONST::TUTORIAL_PYROTECHNIST_LEVEL_NUMBER, -1},
     [](const GameLevel& l) { return Fields(l, {ENEMY_TYPE::PYROTECHNIST}); }, 8},
    {"the earthquake pickup", {CONST::TUTORIAL_SHAKE_LEVEL_NUMBER, -1}, DropsEarthquakes, 10},
    {"the frog", {CONST::TUTORIAL_FROG_LEVEL_NUMBER, -1}, SendsFrogs, 7},
    {"the sturdy bird", {CONST::TUTORIAL_BIRD_DAMAGE_LEVEL_NUMBER, -1},
     [](const GameLevel& l) { return Fields(l, {ENEMY_TYPE::STURDY_FELLOW}); }, 6},
};
// clang-format on

// A level that teaches a power-up once its timeline has sent so many enemies.
struct PowerupLesson {
  int level;
  int spawns;
  int powerup;  // 0 the airstrike, 1 the untouchable, 2 first aid
};
constexpr PowerupLesson POWERUP_LESSONS[] = {
    {CONST::UNTOUCHABLE_LEVEL_NUMBER, CONST::UNTOUCHABLE_ENEMY_NUMBER, 1},
    {CONST::FIRS_AID_LEVEL_NUMBER, 1, 2},
    {CONST::ANNIHILATION_LEVEL_NUMBER, CONST::ANNIHILATION_ENEMY_NUMBER, 0},
};

// The plants lent at their top level for a trial, by the upgrade entity that names the level.
struct Trial {
  UPGRADE_ENTITY entity;
  PLANT_TYPE plant;
};
constexpr Trial TRIALS[] = {{UPGRADE_ENTITY::SUNFLOWER, PLANT_TYPE::SUNFLOWER_AG},
                            {UPGRADE_ENTITY::CUCUMBER, PLANT_TYPE::CUCUMBER},
                            {UPGRADE_ENTITY::CORN, PLANT_TYPE::CORN}};

// The picture the level's first sighting shows, or -1.
int LessonPicture(int n) {
  for (const Lesson& lesson : LESSONS) {
    if (std::ranges::count(lesson.levels, n) > 0) return lesson.picture;
  }
  return -1;
}

int LessonPowerup(int n) {
  for (const PowerupLesson& lesson : POWERUP_LESSONS) {
    if (lesson.level == n) return lesson.powerup;
  }
  return -1;
}

// Every level's text, in the order of play.
std::vector<std::pair<int, GameLevel>> Campaign() {
  std::vector<std::pair<int, GameLevel>> levels;
  for (const int n : CampaignLevels()) levels.emplace_back(n, ReadLevel(n));
  return levels;
}

// --- One level, rule by rule -----------------------------------------------------------------

class LevelSet : public testing::TestWithParam<int> {
 protected:
  void SetUp() override {
    if (!fs::exists(engine::Resources::Path("levels/" + FileOf(GetParam()))))
      GTEST_SKIP() << FileOf(GetParam()) << " is not written yet";
  }

  int n() const { return GetParam(); }
};

TEST_P(LevelSet, ReadsAndWritesBackUnchanged) {
  GameLevel level;
  std::string error;
  ASSERT_TRUE(level.FromString(ReadText(n()), FileOf(n()), &error)) << error;
  // The writer leaves out what the format cannot hold; a text that loses nothing reads back to
  // the same level, and what the writer wrote it writes again.
  const std::string written = level.ToString();
  GameLevel again;
  ASSERT_TRUE(again.FromString(written, "written", &error)) << error << "\n" << written;
  EXPECT_EQ(again, level) << written;
  EXPECT_EQ(again.ToString(), written);
}

// The bosses that fight to an end, where the rules say whether each dies or retires. The caged
// plants and the frog are freed, not beaten, and SECRET puts boxes in the boss's place: no rule
// names those.
constexpr BOSS_TYPE RULED_BOSSES[] = {BOSS_TYPE::DEFAULT, BOSS_TYPE::DRACULA, BOSS_TYPE::GRENADORN,
                                      BOSS_TYPE::KING, BOSS_TYPE::SLURVANE};

// NONE asks whether the rules name any boss at the place.
bool RulesName(BOSS_TYPE boss, int location, int level) {
  return CONST::MUST_BOSS_DIE(boss, location, level) || CONST::MUST_BOSS_RETIRE(boss, location, level);
}

// Where the rules name a boss, the level fields one of those; a ruled boss stands only where a
// rule names it, or it would neither die nor retire as its story says.
TEST_P(LevelSet, FieldsABossOnlyWhereTheBossRulesNameIt) {
  const GameLevel level = ReadLevel(n());
  // The introductory King and the fourth location's are named by no rule: the introductory level
  // stands at no location's place, and the rules place the King at the 10th, 20th and 30th level
  // of the fourth location, which holds only its first. Both retire.
  if (level.bossType == BOSS_TYPE::KING && (GameLogic::IsIntroNumber(n()) || n() == KINGS_LEVEL))
    GTEST_SKIP() << "the King's rules name levels the campaign lacks";
  const bool intro = GameLogic::IsIntroNumber(n());
  const int location = intro ? -1 : GameLogic::LocationOf(n());
  const int place = intro ? -1 : GameLogic::LevelOf(n());
  const BOSS_TYPE boss = level.bossType;
  const bool ruledPlace = RulesName(BOSS_TYPE::NONE, location, place);
  const bool ruledBoss = std::ranges::count(RULED_BOSSES, boss) > 0;
  if (ruledPlace || ruledBoss) {
    // NONE would match any rule: a level without a boss fails here by itself.
    EXPECT_TRUE(boss != BOSS_TYPE::NONE && RulesName(boss, location, place))
        << EnumName(boss)
        << (ruledPlace ? " is not a boss the rules name here" : " is named here by no rule");
  }
}

// The node a drop over the column lands on: the first of the board below the top row, as a
// paratrooper falls row by row; null when the column has none.
std::shared_ptr<Node> LandingNode(int column) {
  for (int row = 1; row < CONST::BOARD_ROWS; ++row) {
    for (const auto& node : Node::all()) {
      if (node->x == column && node->y == row) return node;
    }
  }
  return nullptr;
}

void ExpectRoutesToBothBeds(const std::shared_ptr<Node>& start, const std::string& from) {
  for (int bed = 0; bed < CONST::BED_COUNT; ++bed) {
    EXPECT_TRUE(test::EveryPathReaches(start, bed, Node::endNodes()[static_cast<std::size_t>(bed)].get()))
        << from << ", bed " << bed;
  }
}

// Whether the lists of the level in play hold an entry of one of the kinds.
bool InPlayFields(std::initializer_list<ENEMY_TYPE> kinds) {
  for (const auto entries : {GameLogic::enemyAppearances(), GameLogic::enemyLoopAppearances()}) {
    for (const EnemyAppearance& entry : entries) {
      if (std::ranges::find(kinds, entry.enemyType) != kinds.end()) return true;
    }
  }
  return false;
}

TEST_P(LevelSet, GivesEveryEntryARouteToBothBeds) {
  test::TestApp app;
  ASSERT_TRUE(test::OpenGameBattle(app, n()));
  const auto& templates = TemplateRegistry::enemyTemplates();
  for (const auto entries : {GameLogic::enemyAppearances(), GameLogic::enemyLoopAppearances()}) {
    for (const EnemyAppearance& entry : entries) {
      if (entry.enemyType == ENEMY_TYPE::WAVE) continue;
      // Both crate bombers fly the template in the WAVE slot.
      const bool bomber = entry.enemyType == ENEMY_TYPE::CARROT_BOMBER_COIN ||
                          entry.enemyType == ENEMY_TYPE::CARROT_BOMBER_GADGET;
      const auto type = static_cast<std::size_t>(bomber ? ENEMY_TYPE::WAVE : entry.enemyType);
      EXPECT_TRUE(type < templates.size() && templates[type])
          << EnumName(entry.enemyType) << " has no template";
    }
  }
  for (int start = 0; start < Node::START_COUNT; ++start)
    ExpectRoutesToBothBeds(Node::startNodes()[static_cast<std::size_t>(start)],
                           "entry " + std::to_string(start));
  // What the planes drop lands under every column they drop over, and walks on to a bed from
  // there (a walker takes the other bed's lane where its own has none).
  const bool drops = InPlayFields({ENEMY_TYPE::PILOT, ENEMY_TYPE::SKARVOLD, ENEMY_TYPE::CARROT_BOMBER_COIN,
                                   ENEMY_TYPE::CARROT_BOMBER_GADGET});
  for (int column = FIRST_DROP_COLUMN; drops && column <= LAST_DROP_COLUMN; ++column) {
    const std::shared_ptr<Node> landing = LandingNode(column);
    ASSERT_TRUE(landing) << "nothing to land on in column " << column;
    EXPECT_TRUE(test::EveryPathReaches(landing, 0, Node::endNodes()[0].get()) ||
                test::EveryPathReaches(landing, 1, Node::endNodes()[1].get()))
        << "a drop over column " << column << " reaches no bed";
  }
  // Carrot bombs and crate carrots walk from the left edge to the right end node.
  if (InPlayFields(
          {ENEMY_TYPE::CARROT_BOMB, ENEMY_TYPE::CARROT_BOMBER_COIN, ENEMY_TYPE::CARROT_BOMBER_GADGET})) {
    const Node* rightEnd = Node::endNodes()[Node::RIGHT_LANE].get();
    for (const std::size_t start : {Node::START_COUNT, Node::START_COUNT + 1})
      EXPECT_TRUE(test::EveryPathReaches(Node::startNodes()[start], Node::RIGHT_LANE, rightEnd))
          << "left entry " << start;
  }
}

// Nobody plays: the enemies must empty the beds. A level that waiting wins is no battle.
TEST_P(LevelSet, IsLostWithNoInput) {
  test::TestApp app;
  GameMenu::tutorials = false;  // as in a run without a player: no picture holds the battle
  ASSERT_TRUE(test::OpenGameBattle(app, n()));
  for (int frame = 0; frame < MAX_FRAMES && !GameLogic::isEnd(); ++frame) app.StepFrames(1);
  ASSERT_TRUE(GameLogic::isEnd()) << "still running after " << MAX_SECONDS << " s";
  EXPECT_TRUE(GameLogic::isLose()) << "won with nobody playing";
}

INSTANTIATE_TEST_SUITE_P(Campaign, LevelSet, testing::ValuesIn(CampaignLevels()),
                         [](const testing::TestParamInfo<int>& level) { return NameOf(level.param); });

// --- The levels in order ---------------------------------------------------------------------

// Every plant but the sunflower, which every player starts with, is first freed from a cage: a
// level fields only the sunflower and the plants caged in the levels before it. The introductory
// level lends every plant at its top level and stands outside the order.
TEST(LevelOrder, FieldsOnlyThePlantsFreedBeforeIt) {
  std::set<PLANT_TYPE> freed{PLANT_TYPE::NONE, PLANT_TYPE::SUNFLOWER_AG};
  for (const auto& [n, level] : Campaign()) {
    if (GameLogic::IsIntroNumber(n)) continue;
    for (const PLANT_TYPE plant : level.plants)
      EXPECT_TRUE(freed.contains(plant))
          << FileOf(n) << " fields " << EnumName(plant) << " before its rescue";
    if (const std::optional<PLANT_TYPE> captive = Captive(level)) freed.insert(*captive);
  }
}

// Each lesson's level fields what its picture teaches, and no level played before it does.
TEST(LevelOrder, TeachesEachFirstSightingOnItsLevelAndNotBefore) {
  const auto campaign = Campaign();
  for (const Lesson& lesson : LESSONS) {
    for (const int taught : lesson.levels) {
      if (taught < 0) continue;
      const auto at = std::ranges::find(campaign, taught, [](const auto& level) { return level.first; });
      ASSERT_NE(at, campaign.end()) << taught;
      EXPECT_TRUE(lesson.fields(at->second)) << FileOf(taught) << " does not field " << lesson.what;
    }
    for (const auto& [n, level] : campaign) {
      if (n == lesson.levels[0]) break;
      EXPECT_FALSE(lesson.fields(level))
          << FileOf(n) << " fields " << lesson.what << " before " << FileOf(lesson.levels[0]);
    }
  }
  // The frog is freed from its cage the level before it first comes to help.
  EXPECT_EQ(ReadLevel(CONST::TUTORIAL_FROG_LEVEL_NUMBER - 1).bossType, BOSS_TYPE::FROGGY);
}

// The pictures that open the first levels, whatever comes first, teach what those levels field:
// the first rescue a caged plant, the tomato's and the pumpkin's lessons the plant freed before.
TEST(LevelOrder, FieldsWhatEachOpeningPictureShows) {
  const GameLevel rescue = ReadLevel(CONST::TUTORIAL_RELEASE_LEVEL_NUMBER);
  EXPECT_TRUE(Captive(rescue).has_value())
      << FileOf(CONST::TUTORIAL_RELEASE_LEVEL_NUMBER) << " cages no plant";
  for (const auto& [n, plant] : {std::pair{CONST::TUTORIAL_TOMATO_LEVEL_NUMBER, PLANT_TYPE::TOMATO},
                                 std::pair{CONST::TUTORIAL_PUMPKIN_LEVEL_NUMBER, PLANT_TYPE::PUMPKIN}})
    EXPECT_TRUE(FieldsPlant(ReadLevel(n), plant)) << FileOf(n) << " does not field " << EnumName(plant);
}

// No briefing tells of a weakened boss: each keeps at least half of its kind's health, and the
// King of the last battle all of his.
TEST(LevelOrder, GivesEveryBossAtLeastHalfOfItsHealth) {
  for (const auto& [n, level] : Campaign()) {
    if (level.bossType == BOSS_TYPE::NONE || level.bossType == BOSS_TYPE::SECRET) continue;
    const float health = level.bossHealth > 0 ? level.bossHealth : CONST::BOSS_HEALTH(level.bossType);
    const float share = n == KINGS_LEVEL ? 1 : 0.5f;
    EXPECT_GE(health, share * CONST::BOSS_HEALTH(level.bossType))
        << FileOf(n) << ": " << EnumName(level.bossType);
  }
}

// A power-up's lesson waits for its count of spawns, which the level's list must make; a boss
// level would end before its list had sent them all.
TEST(LevelOrder, SendsEnoughEnemiesForEachPowerupLesson) {
  for (const PowerupLesson& lesson : POWERUP_LESSONS) {
    const GameLevel level = ReadLevel(lesson.level);
    EXPECT_EQ(level.bossType, BOSS_TYPE::NONE) << FileOf(lesson.level);
    EXPECT_GE(CountedSpawns(level), lesson.spawns) << FileOf(lesson.level);
  }
}

// A trial's level fields the plant it lends at its top level, and lasts past the trial's offer.
TEST(LevelOrder, FieldsThePlantOfEachTrial) {
  for (const Trial& trial : TRIALS) {
    const int n = CONST::TEMP_UPGRADE_LEVEL[static_cast<std::size_t>(trial.entity)];
    const GameLevel level = ReadLevel(n);
    EXPECT_TRUE(FieldsPlant(level, trial.plant)) << FileOf(n) << " lends " << EnumName(trial.plant);
    float seconds = 0;
    for (const EnemyAppearance& entry : level.enemyAppearances) seconds += entry.deltaTime;
    EXPECT_GT(seconds, CONST::TEMP_UPGRADE_TIME) << FileOf(n);
  }
}

// The levels of one location, or of one third of it.
struct Span {
  int first, last;
};

int Share(const std::vector<std::pair<int, GameLevel>>& campaign, Span span, Fielded fields) {
  return static_cast<int>(std::ranges::count_if(campaign, [&](const auto& level) {
    return level.first >= span.first && level.first <= span.last && fields(level.second);
  }));
}

// Bonus drops come in more of the levels from location to location, bombs among them; the
// fliers come in every third of every location.
TEST(LevelOrder, DropsBonusesInAGrowingShareAndFliersInEveryThird) {
  const auto campaign = Campaign();
  int before = 0;
  for (int location = 0; location < CONST::LOCATION_COUNT; ++location) {
    const int first = location * CONST::LEVEL_COUNT;
    const int drops = Share(campaign, {first, first + CONST::LEVEL_COUNT - 1}, DropsBonuses);
    EXPECT_GT(drops, before) << "location " << location + 1;
    before = drops;
    constexpr int THIRD = CONST::LEVEL_COUNT / 3;
    for (int third = first; third < first + CONST::LEVEL_COUNT; third += THIRD)
      EXPECT_GT(Share(campaign, {third, third + THIRD - 1}, FieldsFliers), 0)
          << "no fliers in levels " << third << " to " << third + THIRD - 1;
  }
  EXPECT_GE(Share(campaign, {0, KINGS_LEVEL}, DropsBombs), 3) << "parachuted bombs";
}

// Every kind of enemy, crate bomber and ally comes back in at least three levels after the one
// that brings it in.
TEST(LevelOrder, BringsBackEveryKindAndAllyThreeTimes) {
  struct Kind {
    std::string what;
    std::function<bool(const GameLevel&)> fields;
  };
  std::vector<Kind> kinds{{"the ally pilot", SendsAllyPilots},
                          {"the ally Skarvold", SendsAllySkarvolds},
                          {"the frog", SendsFrogs}};
  // The target boxes are the box quota's, which no level has.
  for (const ENEMY_TYPE type :
       {ENEMY_TYPE::INFANTRY, ENEMY_TYPE::HEAVY_INFANTRY, ENEMY_TYPE::KAMIKAZE, ENEMY_TYPE::PILOT,
        ENEMY_TYPE::CARROT, ENEMY_TYPE::GRAVEDIGGER, ENEMY_TYPE::SKARVOLD, ENEMY_TYPE::INTELLIGENT,
        ENEMY_TYPE::ELUSIVE, ENEMY_TYPE::STURDY_FELLOW, ENEMY_TYPE::PYROTECHNIST,
        ENEMY_TYPE::SENIOR_GRAVEDIGGER, ENEMY_TYPE::CARROT_BOMB, ENEMY_TYPE::QUORLAN, ENEMY_TYPE::GORILLA,
        ENEMY_TYPE::GORILLA_BIG, ENEMY_TYPE::CARROT_BOMBER_COIN, ENEMY_TYPE::CARROT_BOMBER_GADGET})
    kinds.push_back({std::string(EnumName(type)), [type](const GameLevel& l) { return Fields(l, {type}); }});
  const auto campaign = Campaign();
  for (const Kind& kind : kinds) {
    const auto count =
        std::ranges::count_if(campaign, [&](const auto& level) { return kind.fields(level.second); });
    EXPECT_GE(count, 4) << kind.what << " comes in " << count << " levels";
  }
}

// No briefing asks for a box quota, a drop quota or a secret level: no level has one.
TEST(LevelOrder, HasNoBoxQuotaDropQuotaOrSecretLevel) {
  for (const auto& [n, level] : Campaign()) {
    EXPECT_EQ(level.boxPoints, 0) << FileOf(n);
    EXPECT_EQ(level.bonusChanses.totalCount, 0) << FileOf(n);
    EXPECT_NE(level.bossType, BOSS_TYPE::SECRET) << FileOf(n);
    EXPECT_FALSE(Fields(level, {ENEMY_TYPE::BOX_PEPPER, ENEMY_TYPE::BOX_CUCUMBER, ENEMY_TYPE::BOX_TOMATO,
                                ENEMY_TYPE::BOX_SUNFLOWER, ENEMY_TYPE::BOX_PEAS, ENEMY_TYPE::BOX_CORN}))
        << FileOf(n) << " drops target boxes";
  }
}

// The introductory level plays as its story goes: the King waits out of sight while the list
// comes, falls in once it has all been sent, and the level runs to its end, won or lost, and on
// into its cut-scene.
TEST(Introduction, TheKingFallsInOnceTheListIsSentAndTheLevelEndsInItsCutScene) {
  test::TestApp app;
  StartScenes::Register();
  ASSERT_TRUE(test::OpenGameBattle(app, GameLogic::INTRO_LEVEL_NUMBER));
  ASSERT_EQ(GameLogic::bossType(), BOSS_TYPE::KING);
  const engine::Ref<KingBoss> king = engine::FindObjectOfType<KingBoss>();
  ASSERT_TRUE(king);
  const Enemies& timeline = *Enemies::instance();
  const float lastEntry = timeline.levelTime - GameLogic::enemyAppearances().back().deltaTime;
  test::ScriptedPlayer player(app);
  for (int frame = 0; frame < MAX_FRAMES && !king->enabled(); ++frame) {
    EXPECT_GT(king->transform()->position().y, KingBoss::WAIT_HEIGHT / 2) << "seen before its time";
    player.Step();
  }
  ASSERT_TRUE(king->enabled()) << "the King never came";
  EXPECT_GE(timeline.time(), lastEntry);
  EXPECT_EQ(king->phase(), KING_PHASE::FALL);
  player.PlayToEnd(MAX_SECONDS);
  ASSERT_TRUE(GameLogic::isEnd());
  constexpr float CUT_SCENE_SECONDS = CONST::END_LEVEL_DELAY + 1;
  for (int frame = 0; frame < static_cast<int>(CUT_SCENE_SECONDS / test::TestApp::STEP) &&
                      engine::SceneManager::GetActiveScene().name != GameScenes::INTRO;
       ++frame)
    app.StepFrames(1);
  EXPECT_EQ(engine::SceneManager::GetActiveScene().name, GameScenes::INTRO);
  EXPECT_EQ(engine::Prefs::GetInt(GameLogic::WAS_INTRO_KEY), 1);
}

// --- The players -----------------------------------------------------------------------------

enum class PLAYER : int { EXPERT = 0, NOVICE = 1 };
constexpr int SEEDS = 3;

std::string_view PlayerName(PLAYER player) {
  return player == PLAYER::EXPERT ? "expert" : "novice";
}

// One run of the table: who played which level on which seed, and how it went.
struct Row {
  std::string level;
  std::string player;
  int seed = 0;
  bool won = false;
  int stars = -1;  // -1: the level has no stars (the introductory one)
  float seconds = 0;
  int points = 0;
  int bedPointsLost = 0;
  // The tutorials that came: "p" and a picture's number, "u" and a power-up's.
  std::set<std::string> tutorials;
};

fs::path RowFile(int n, PLAYER player, int seed) {
  return fs::path(ROOTMIRE_LEVEL_REPORT) /
         (NameOf(n) + "." + std::string(PlayerName(player)) + "." + std::to_string(seed) + ".txt");
}

std::string Line(const Row& row) {
  char line[160];
  std::snprintf(line, sizeof line, "%s %s %d %s %d %.0f %d %d ", row.level.c_str(), row.player.c_str(),
                row.seed, row.won ? "won" : "lost", row.stars, row.seconds, row.points, row.bedPointsLost);
  std::string tutorials;
  for (const std::string& tutorial : row.tutorials) tutorials += (tutorials.empty() ? "" : ",") + tutorial;
  return line + (tutorials.empty() ? "-" : tutorials);
}

// What played a row of level n: this build of the program on the level's text as it stands. A
// row of another build or text is not this code's result.
std::string Stamp(int n) {
  static const auto BUILT = fs::last_write_time("/proc/self/exe").time_since_epoch().count();
  return std::to_string(BUILT) + "-" + engine::Md5Hex(ReadText(n));
}

// The row a run of level n left with its stamp, or none.
std::optional<Row> ReadRow(int n, const fs::path& file) {
  std::ifstream in(file);
  Row row;
  std::string end, tutorials, stamp;
  if (!(in >> row.level >> row.player >> row.seed >> end >> row.stars >> row.seconds >> row.points >>
        row.bedPointsLost >> tutorials >> stamp) ||
      stamp != Stamp(n))
    return std::nullopt;
  row.won = end == "won";
  std::istringstream list(tutorials);
  for (std::string tutorial; std::getline(list, tutorial, ',');) {
    if (tutorial != "-") row.tutorials.insert(tutorial);
  }
  return row;
}

std::string Picture(int picture) {
  return "p" + std::to_string(picture);
}

std::string Powerup(int powerup) {
  return "u" + std::to_string(powerup);
}

class LevelPlay : public testing::TestWithParam<std::tuple<int, PLAYER, int>> {
 protected:
  int n() const { return std::get<0>(GetParam()); }
  PLAYER player() const { return std::get<1>(GetParam()); }
  int seed() const { return std::get<2>(GetParam()); }
};

TEST_P(LevelPlay, IsPlayedToItsEnd) {
  // A case that does not finish leaves no row, never an old one.
  fs::remove(RowFile(n(), player(), seed()));
  test::TestApp app;
  const auto draws = static_cast<std::uint32_t>(test::TestApp::SEED + static_cast<std::uint64_t>(seed()));
  engine::Random::InitState(draws);
  int opening = -1;
  ASSERT_TRUE(test::OpenGameBattle(app, n(), &opening));
  test::ScriptedPlayer scripted(
      app, player() == PLAYER::EXPERT ? test::ScriptedPlayer::EXPERT : test::ScriptedPlayer::NOVICE, draws);
  Row row{.level = NameOf(n()), .player = std::string(PlayerName(player())), .seed = seed(), .tutorials = {}};
  row.won = scripted.PlayToEnd(player() == PLAYER::EXPERT ? MAX_SECONDS : NOVICE_SECONDS);
  const GameLogic* logic = GameLogic::instance();
  row.seconds = logic->roundTime();
  row.points = logic->levelPoints();
  row.bedPointsLost = Fertilizer::GetDeathFertilizerCount();
  if (!GameLogic::IsIntroNumber(n()))
    row.stars = Tovrek_Progress::GetLevelStars(GameLogic::LocationOf(n()), GameLogic::LevelOf(n()));
  if (opening >= 0) row.tutorials.insert(Picture(opening));
  for (const int picture : scripted.pictures()) row.tutorials.insert(Picture(picture));
  for (const int powerup : scripted.powerupTutorials()) row.tutorials.insert(Powerup(powerup));
  std::cout << "[ row      ] " << Line(row) << "\n";
  fs::create_directories(ROOTMIRE_LEVEL_REPORT);
  std::ofstream(RowFile(n(), player(), seed())) << Line(row) << " " << Stamp(n()) << "\n";
  if (player() != PLAYER::EXPERT) return;
  ASSERT_TRUE(GameLogic::isEnd()) << "still running after " << MAX_SECONDS << " s";
  EXPECT_TRUE(row.won);
  if (row.won && row.stars >= 0) {
    EXPECT_GE(row.stars, 1) << "won with " << row.points << " points";
  }
}

// "loc2_level05_novice_1".
std::string NameOfRun(int n, PLAYER player, int seed) {
  return NameOf(n) + "_" + std::string(PlayerName(player)) + "_" + std::to_string(seed);
}

std::string RunName(const testing::TestParamInfo<LevelPlay::ParamType>& info) {
  const auto& [n, player, seed] = info.param;
  return NameOfRun(n, player, seed);
}

INSTANTIATE_TEST_SUITE_P(Campaign, LevelPlay,
                         testing::Combine(testing::ValuesIn(CampaignLevels()),
                                          testing::Values(PLAYER::EXPERT, PLAYER::NOVICE),
                                          testing::Range(0, SEEDS)),
                         RunName);

// --- The table -------------------------------------------------------------------------------

// Calls visit(n, player, seed) for every run of the campaign, level by level.
template <class Visit>
void ForEachRun(Visit visit) {
  for (const int n : CampaignLevels()) {
    for (const PLAYER player : {PLAYER::EXPERT, PLAYER::NOVICE}) {
      for (int seed = 0; seed < SEEDS; ++seed) visit(n, player, seed);
    }
  }
}

// Runs of this program played at once when the table plays runs itself: the share of the machine
// a test run is given.
constexpr std::size_t PROCESSES = 4;

// Plays the runs named ("loc2_level05_novice_1") as this program's LevelPlay cases, each in a
// process of its own, a few at a time; they leave their rows as they do in any run.
void PlayRuns(const std::vector<std::string>& names) {
  const std::string program = fs::read_symlink("/proc/self/exe");
  std::vector<pid_t> running;
  const auto waitForOldest = [&running] {
    int status = 0;
    ::waitpid(running.front(), &status, 0);
    running.erase(running.begin());
  };
  for (const std::string& name : names) {
    if (running.size() == PROCESSES) waitForOldest();
    std::string path = program;
    std::string filter = "--gtest_filter=Campaign/LevelPlay.IsPlayedToItsEnd/" + name;
    char* arguments[] = {path.data(), filter.data(), nullptr};
    pid_t pid = -1;
    if (::posix_spawn(&pid, path.c_str(), nullptr, nullptr, arguments, environ) == 0) {
      running.push_back(pid);
    } else {
      ADD_FAILURE() << "the run " << name << " does not start";
    }
  }
  while (!running.empty()) waitForOldest();
}

// One level's runs: the expert's stars and the novice's wins, seed by seed.
struct LevelRuns {
  std::vector<int> expertStars;
  std::vector<bool> expertWon;
  int noviceWins = 0;
  int noviceRuns = 0;
  std::set<std::string> tutorials;  // what came in any of its runs
};

// Prints the table of the campaign and holds it to the curve, from the rows this program left for
// these texts, after playing the runs it finds none for. The expert wins every level with a
// star, and three stars on at most a quarter of the levels; the novice wins every one of the
// first ten levels, at least half of the rest of the first location and less of each location
// than of the one before, and never the King's battle.
TEST(LevelTable, FollowsTheCampaignsCurve) {
  std::vector<std::string> unplayed;
  ForEachRun([&unplayed](int n, PLAYER player, int seed) {
    if (!ReadRow(n, RowFile(n, player, seed))) unplayed.push_back(NameOfRun(n, player, seed));
  });
  PlayRuns(unplayed);

  std::map<int, LevelRuns> runs;
  std::vector<std::string> missing;
  ForEachRun([&runs, &missing](int n, PLAYER player, int seed) {
    LevelRuns& level = runs[n];
    const std::optional<Row> row = ReadRow(n, RowFile(n, player, seed));
    if (!row) {
      missing.push_back(NameOf(n) + " " + std::string(PlayerName(player)) + " " + std::to_string(seed));
      return;
    }
    level.tutorials.insert(row->tutorials.begin(), row->tutorials.end());
    if (player == PLAYER::EXPERT) {
      level.expertStars.push_back(row->stars);
      level.expertWon.push_back(row->won);
    } else {
      level.noviceWins += row->won ? 1 : 0;
      ++level.noviceRuns;
    }
  });
  ASSERT_TRUE(missing.empty()) << "no result for " << testing::PrintToString(missing);

  std::cout << "The campaign played by the scripted expert and novice, seed by seed:\n"
            << "  level         expert's stars  novice's wins\n";
  int threeStars = 0;
  std::array<int, CONST::LOCATION_COUNT + 1> locationWins{}, locationRuns{};
  int restWins = 0, restRuns = 0;
  for (const auto& [n, level] : runs) {
    std::string stars;
    for (std::size_t i = 0; i < level.expertStars.size(); ++i)
      stars += (level.expertWon[i] ? std::to_string(std::max(level.expertStars[i], 0)) : "x") + " ";
    if (GameLogic::IsIntroNumber(n)) stars = "-";
    std::printf("  %-13s %-15s %d of %d\n", NameOf(n).c_str(), stars.c_str(), level.noviceWins,
                level.noviceRuns);
    if (std::ranges::count(level.expertStars, 3) > 0) ++threeStars;
    if (GameLogic::IsIntroNumber(n)) continue;
    for (std::size_t i = 0; i < level.expertStars.size(); ++i) {
      EXPECT_TRUE(level.expertWon[i] && level.expertStars[i] >= 1)
          << NameOf(n) << ", seed " << i << ": the expert's " << level.expertStars[i] << " stars";
    }
    const int location = GameLogic::LocationOf(n);
    locationWins[static_cast<std::size_t>(location)] += level.noviceWins;
    locationRuns[static_cast<std::size_t>(location)] += level.noviceRuns;
    if (n < 10) {
      EXPECT_EQ(level.noviceWins, level.noviceRuns) << NameOf(n) << ": the novice lost a first level";
    } else if (location == 0) {
      restWins += level.noviceWins;
      restRuns += level.noviceRuns;
    }
  }
  const int levels = static_cast<int>(runs.size()) - 1;
  std::printf("  three stars for the expert: %d of %d levels\n", threeStars, levels);
  EXPECT_LE(4 * threeStars, levels) << "the expert earns three stars too often";
  EXPECT_GE(2 * restWins, restRuns)
      << "the novice wins less than half of the first location after its first ten";
  double share = 1;
  for (int location = 0; location < CONST::LOCATION_COUNT; ++location) {
    const auto i = static_cast<std::size_t>(location);
    const double now = static_cast<double>(locationWins[i]) / locationRuns[i];
    std::printf("  the novice's wins in location %d: %d of %d\n", location + 1, locationWins[i],
                locationRuns[i]);
    EXPECT_LT(now, share) << "location " << location + 1;
    share = now;
  }
  EXPECT_EQ(runs[KINGS_LEVEL].noviceWins, 0) << "the novice beat the King";
  // Each lesson came to a player of its level: the expert taps a bonus box before its parachute
  // has come in full view and kills a kamikaze before its wick is lit, the novice taps no box to
  // release an earthquake pickup; between them every picture shows.
  for (const auto& [n, level] : runs) {
    if (const int picture = LessonPicture(n); picture >= 0) {
      EXPECT_TRUE(level.tutorials.contains(Picture(picture)))
          << NameOf(n) << ": no tutorial picture " << picture;
    }
    if (const int powerup = LessonPowerup(n); powerup >= 0) {
      EXPECT_TRUE(level.tutorials.contains(Powerup(powerup)))
          << NameOf(n) << ": no power-up tutorial " << powerup;
    }
  }
}

}  // namespace
}  // namespace rootmire
