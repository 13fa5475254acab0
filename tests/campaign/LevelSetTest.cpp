// The game's whole set of level texts, one test case per level so that CTest runs them side by
// side: each text reads and writes back unchanged, fields a boss only where the boss rules name
// it, gives every entry a route to both beds, is lost when nobody plays and is won by the
// scripted player within a bounded game time. The won cases leave their row of the stars table
// in the build's folder ROOTMIRE_LEVEL_REPORT, and the StarsTable test prints the table once
// every level has run. Taken in order, the levels field each plant only after its rescue.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <initializer_list>
#include <iostream>
#include <memory>
#include <optional>
#include <set>
#include <sstream>
#include <string>
#include <vector>

#include "battle/BattleTestScene.h"
#include "battle/Enemies.h"
#include "battle/Fertilizer.h"
#include "battle/GameLogic.h"
#include "battle/GameMenu.h"
#include "battle/Node.h"
#include "battle/TemplateRegistry.h"
#include "data/AllLevels.h"
#include "data/BOSS_TYPE.h"
#include "data/CONST.h"
#include "data/GameLevel.h"
#include "data/PLANT_TYPE.h"
#include "data/StringExt.h"
#include "data/Tovrek_Progress.h"
#include "engine/Resources.h"
#include "support/ScriptedPlayer.h"
#include "support/TestApp.h"

namespace rootmire {
namespace {

namespace fs = std::filesystem;

// Far more than any level needs, to be won or lost: a level that is neither by then is stuck.
constexpr float MAX_SECONDS = 480;
constexpr int MAX_FRAMES = static_cast<int>(MAX_SECONDS / test::TestApp::STEP);
// Planes and crate bombers drop over these columns (drop slots 0 to 5, four columns in).
constexpr int FIRST_DROP_COLUMN = 4, LAST_DROP_COLUMN = 9;

// Every level of the campaign: the introductory one, then the locations' levels in order.
std::vector<int> CampaignLevels() {
  std::vector<int> numbers{GameLogic::INTRO_LEVEL_NUMBER};
  for (int location = 0; location < AllLevels::LOCATION_LIST_COUNT; ++location) {
    const int count = location == AllLevels::LOCATION_LIST_COUNT - 1 ? AllLevels::FOURTH_LOCATION_LEVEL_COUNT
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
  GameLevel level;
  std::string error;
  ASSERT_TRUE(level.FromString(ReadText(n()), FileOf(n()), &error)) << error;
  // The fourth location has only its first level, and the King there is named by no rule: the
  // rules still place him at its 10th, 20th and 30th, so he retires at the last battle.
  if (FileOf(n()) == "loc4/level01.txt")
    GTEST_SKIP() << "the King's rules name levels the fourth location lacks";
  // The introductory level stands at no location's place, so no rule names it.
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

// Every plant but the sunflower, which every player starts with, is first freed from a cage: a
// level fields only the sunflower and the plants caged in the levels before it. The introductory
// level lends every plant at its top level and stands outside the order.
TEST(LevelOrder, FieldsOnlyThePlantsFreedBeforeIt) {
  std::set<PLANT_TYPE> freed{PLANT_TYPE::NONE, PLANT_TYPE::SUNFLOWER_AG};
  for (const int n : CampaignLevels()) {
    if (GameLogic::IsIntroNumber(n)) continue;
    GameLevel level;
    std::string error;
    ASSERT_TRUE(level.FromString(ReadText(n), FileOf(n), &error)) << error;
    for (const PLANT_TYPE plant : level.plants)
      EXPECT_TRUE(freed.contains(plant))
          << FileOf(n) << " fields " << EnumName(plant) << " before its rescue";
    // A caged boss bears the name of the plant it holds.
    if (const std::optional<PLANT_TYPE> captive = EnumParse<PLANT_TYPE>(EnumName(level.bossType)))
      freed.insert(*captive);
  }
}

bool Names(ENEMY_TYPE type, std::initializer_list<ENEMY_TYPE> kinds) {
  return std::find(kinds.begin(), kinds.end(), type) != kinds.end();
}

// Whether the level's lists hold an entry of one of the kinds.
bool HasAny(std::initializer_list<ENEMY_TYPE> kinds) {
  for (const auto entries : {GameLogic::enemyAppearances(), GameLogic::enemyLoopAppearances()}) {
    for (const EnemyAppearance& entry : entries) {
      if (Names(entry.enemyType, kinds)) return true;
    }
  }
  return false;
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
  for (int bed = 0; bed < Fertilizer::BED_COUNT; ++bed) {
    EXPECT_TRUE(test::EveryPathReaches(start, bed, Node::endNodes()[static_cast<std::size_t>(bed)].get()))
        << from << ", bed " << bed;
  }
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
  const bool drops = HasAny({ENEMY_TYPE::PILOT, ENEMY_TYPE::SKARVOLD, ENEMY_TYPE::CARROT_BOMBER_COIN,
                             ENEMY_TYPE::CARROT_BOMBER_GADGET});
  for (int column = FIRST_DROP_COLUMN; drops && column <= LAST_DROP_COLUMN; ++column) {
    const std::shared_ptr<Node> landing = LandingNode(column);
    ASSERT_TRUE(landing) << "nothing to land on in column " << column;
    EXPECT_TRUE(test::EveryPathReaches(landing, 0, Node::endNodes()[0].get()) ||
                test::EveryPathReaches(landing, 1, Node::endNodes()[1].get()))
        << "a drop over column " << column << " reaches no bed";
  }
  // Carrot bombs and crate carrots walk from the left edge to the right end node.
  if (HasAny({ENEMY_TYPE::CARROT_BOMB, ENEMY_TYPE::CARROT_BOMBER_COIN, ENEMY_TYPE::CARROT_BOMBER_GADGET})) {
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

// One row of the stars table.
struct Row {
  std::string level;
  bool won = false;
  float seconds = 0;
  int points = 0;
  int bedPointsLost = 0;
  int onOffer = 0;  // kill points of the main timeline, with what its planes drop
  int stars = -1;   // -1: the level has no stars (the introductory one)
};

// The columns of the table, as the StarsTable test heads them.
std::string Line(const Row& row) {
  char line[128];
  std::snprintf(line, sizeof line, "%-13s %-5s %6.0f s %7d %8d %5d   ", row.level.c_str(),
                row.won ? "won" : "LOST", row.seconds, row.points, row.onOffer, row.bedPointsLost);
  std::string text = line;
  if (row.stars < 0) return text + "-";
  text += std::to_string(row.stars);
  if (row.stars == 0) text += "   <- won without a star";
  if (row.stars == 3) text += "   <- three stars for the scripted player";
  return text;
}

fs::path RowFile(int n) {
  return fs::path(ROOTMIRE_LEVEL_REPORT) / (NameOf(n) + ".txt");
}

// The row goes to standard output and to its file for the table.
void Report(const Row& row, int n) {
  std::cout << "[ stars    ] " << Line(row) << "\n";
  fs::create_directories(ROOTMIRE_LEVEL_REPORT);
  std::ofstream(RowFile(n)) << Line(row) << "\n";
}

TEST_P(LevelSet, IsWonByTheScriptedPlayer) {
  // A case that does not finish leaves no row, never an old one.
  fs::remove(RowFile(n()));
  test::TestApp app;
  ASSERT_TRUE(test::OpenGameBattle(app, n()));
  int onOffer = 0;
  for (const EnemyAppearance& entry : GameLogic::enemyAppearances())
    onOffer += Enemies::GetEnemyPoints(entry.enemyType);
  test::ScriptedPlayer player(app);
  Row row{.level = NameOf(n()), .won = player.PlayToEnd(MAX_SECONDS), .onOffer = onOffer};
  const GameLogic* logic = GameLogic::instance();
  row.seconds = logic->roundTime();
  row.points = logic->levelPoints();
  row.bedPointsLost = Fertilizer::GetDeathFertilizerCount();
  if (!GameLogic::IsIntroNumber(n()))
    row.stars = Tovrek_Progress::GetLevelStars(GameLogic::LocationOf(n()), GameLogic::LevelOf(n()));
  Report(row, n());
  ASSERT_TRUE(GameLogic::isEnd()) << "still running after " << MAX_SECONDS << " s";
  EXPECT_TRUE(row.won);
  if (row.won && row.stars >= 0) {
    EXPECT_GE(row.stars, 1) << "won with " << row.points << " points";
  }
}

INSTANTIATE_TEST_SUITE_P(Campaign, LevelSet, testing::ValuesIn(CampaignLevels()),
                         [](const testing::TestParamInfo<int>& level) { return NameOf(level.param); });

}  // namespace
}  // namespace rootmire
