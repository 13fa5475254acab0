// The game's whole set of level texts, one test case per level so that CTest runs them side by
// side: each text reads and writes back unchanged, gives every entry a route to both beds, is
// lost when nobody plays and is won by the scripted player within a bounded game time. The won
// cases leave their row of the stars table in the build's folder ROOTMIRE_LEVEL_REPORT, and the
// StarsTable test prints the table once every level has run.
#include <gtest/gtest.h>

#include <cstdio>
#include <filesystem>
#include <fstream>
#include <iostream>
#include <sstream>
#include <string>
#include <vector>

#include "battle/BattleTestScene.h"
#include "battle/Fertilizer.h"
#include "battle/GameLogic.h"
#include "battle/Node.h"
#include "battle/TemplateRegistry.h"
#include "data/AllLevels.h"
#include "data/CONST.h"
#include "data/GameLevel.h"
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

TEST_P(LevelSet, GivesEveryEntryARouteToBothBeds) {
  test::TestApp app;
  ASSERT_TRUE(test::OpenGameBattle(app, n()));
  const auto& templates = TemplateRegistry::enemyTemplates();
  for (const auto entries : {GameLogic::enemyAppearances(), GameLogic::enemyLoopAppearances()}) {
    for (const EnemyAppearance& entry : entries) {
      if (entry.enemyType == ENEMY_TYPE::WAVE) continue;
      const auto type = static_cast<std::size_t>(entry.enemyType);
      EXPECT_TRUE(type < templates.size() && templates[type])
          << EnumName(entry.enemyType) << " has no template";
    }
  }
  for (int start = 0; start < Node::START_COUNT; ++start) {
    for (int bed = 0; bed < Fertilizer::BED_COUNT; ++bed) {
      EXPECT_TRUE(test::EveryPathReaches(Node::startNodes()[static_cast<std::size_t>(start)], bed,
                                         Node::endNodes()[static_cast<std::size_t>(bed)].get()))
          << "entry " << start << ", bed " << bed;
    }
  }
}

// Nobody plays: the enemies must empty the beds. A level that waiting wins is no battle.
TEST_P(LevelSet, IsLostWithNoInput) {
  test::TestApp app;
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
  int stars = -1;  // -1: the level has no stars (the introductory one)
};

// The columns of the table, as the StarsTable test heads them.
std::string Line(const Row& row) {
  char line[128];
  std::snprintf(line, sizeof line, "%-13s %-5s %6.0f s %7d %5d   ", row.level.c_str(),
                row.won ? "won" : "LOST", row.seconds, row.points, row.bedPointsLost);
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
  test::ScriptedPlayer player(app);
  Row row{.level = NameOf(n()), .won = player.PlayToEnd(MAX_SECONDS)};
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
