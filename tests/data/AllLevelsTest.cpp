/*
 * Checks how level texts are named, loaded and looked up. Load reads the file FileName gives for
 * each location and level, keeps the text at that index and logs what is missing or empty; Text
 * then answers a pointer into those lists, or null. As a component, AllLevels loads by itself when
 * it wakes, unless texts were set before. The last test sends every level file present through
 * GameLevel's reader.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <vector>

#include "data/AllLevels.h"
#include "data/CONST.h"
#include "data/GameLevel.h"
#include "engine/GameObject.h"
#include "engine/Log.h"
#include "engine/Resources.h"
#include "support/LogCapture.h"
#include "support/ResourceFolder.h"
#include "support/TestApp.h"

namespace rootmire {
namespace {

namespace fs = std::filesystem;

// Location index 3, the fourth, has its own level count; the others share CONST::LEVEL_COUNT.
int LevelCount(int location) {
  return location == 3 ? AllLevels::FOURTH_LOCATION_LEVEL_COUNT : CONST::LEVEL_COUNT;
}

// Indices count from zero and names from one, padded to two digits: location 2, level 29 is
// loc3/level30.txt. The pair -1, -1 stands for the introductory level.
TEST(AllLevels, FileNamesCountFromOne) {
  EXPECT_EQ(AllLevels::FileName(-1, -1), "intro.txt");
  EXPECT_EQ(AllLevels::FileName(0, 0), "loc1/level01.txt");
  EXPECT_EQ(AllLevels::FileName(2, 29), "loc3/level30.txt");
  EXPECT_EQ(AllLevels::FileName(3, 0), "loc4/level01.txt");
}

TEST(AllLevels, LoadKeepsEachTextAtItsLevelAndLogsMissingFilesByTheirResourceName) {
  const test::ResourceFolder folder("levels");
  folder.Write("levels/intro.txt", "PLANTS\nPEAS");
  folder.Write("levels/loc1/level02.txt", "PLANTS\nCORN");
  folder.Write("levels/loc4/level01.txt", "BOSS_TYPE\nKING");
  folder.Write("levels/loc2/level01.txt", "");
  const test::LogCapture log;
  AllLevels levels;
  // Four files exist, but the empty one is not counted as read.
  EXPECT_EQ(levels.Load(), 3);

  EXPECT_EQ(levels.introLevel, "PLANTS\nPEAS");
  // The list keeps all thirty places although only one file exists, so index 1 still means level
  // 2.
  ASSERT_EQ(levels.location1.size(), 30u);
  EXPECT_EQ(levels.location1[1], "PLANTS\nCORN");
  EXPECT_EQ(levels.location4, std::vector<std::string>{"BOSS_TYPE\nKING"});
  EXPECT_TRUE(
      log.Contains(engine::LogLevel::WARNING, "Level text missing: resources/levels/loc1/level01.txt"));
  EXPECT_TRUE(log.Contains("Level text missing: resources/levels/loc3/level30.txt"));
  EXPECT_FALSE(log.Contains("Level text missing: resources/levels/loc1/level02.txt"));
  EXPECT_TRUE(log.Contains("Level text empty: resources/levels/loc2/level01.txt"));
  EXPECT_FALSE(log.Contains(folder.path().string())) << "messages never name the machine's folders";
  // An empty file answers null, just like a missing one, so callers need only one check.
  EXPECT_EQ(levels.Text(1, 0), nullptr);
}

TEST(AllLevels, TextAnswersOnlyLevelsThatArePresent) {
  const test::LogCapture log;
  AllLevels levels;
  levels.introLevel = "intro";
  levels.location2 = {"first", ""};
  levels.location4 = {"boss"};
  struct Case {
    int location;
    int level;
    const char* text;  // null: no text
  };
  // A negative level selects the intro text, even with location 0, while location -1 with level 0
  // has none. In location 1, level 1 is an empty string and level 2 is past the end; both give
  // null.
  const Case cases[] = {
      {-1, -1, "intro"}, {0, -5, "intro"}, {1, 0, "first"}, {1, 1, nullptr},  {1, 2, nullptr},
      {0, 0, nullptr},   {3, 0, "boss"},   {4, 0, nullptr}, {-1, 0, nullptr},
  };
  for (const Case& c : cases) {
    const std::string* text = levels.Text(c.location, c.level);
    if (c.text) {
      ASSERT_NE(text, nullptr) << c.location << " " << c.level;
      EXPECT_EQ(*text, c.text);
    } else {
      EXPECT_EQ(text, nullptr) << c.location << " " << c.level;
    }
  }
  EXPECT_EQ(levels[1], &levels.location2);
  EXPECT_EQ(levels[4], nullptr);
  EXPECT_EQ(levels[-1], nullptr);
}

TEST(AllLevels, AwakeReadsTheGameFilesUnlessTheSceneSetTexts) {
  const test::TestApp app;
  AllLevels expected;
  expected.Load();

  // The object is active, so the component wakes and loads within AddComponent.
  const AllLevels* loaded = engine::GameObject::Create("levels")->AddComponent<AllLevels>();
  EXPECT_EQ(loaded->introLevel, expected.introLevel);
  EXPECT_EQ(loaded->location1, expected.location1);
  EXPECT_EQ(loaded->location4, expected.location4);

  engine::GameObject* object = engine::GameObject::Create("set levels");
  // While the object is inactive the component does not wake, which leaves time to set texts
  // first. On activation it finds them and loads nothing, so location2 stays empty too.
  object->SetActive(false);
  AllLevels* set = object->AddComponent<AllLevels>();
  set->location1 = {"PLANTS\nPEAS"};
  object->SetActive(true);
  EXPECT_EQ(set->location1, std::vector<std::string>{"PLANTS\nPEAS"});
  EXPECT_TRUE(set->location2.empty());
}

// Every level file the game ships must read; where there is none, its absence is logged.
TEST(AllLevels, EveryLevelFileThatExistsReads) {
  const test::LogCapture log;
  AllLevels levels;
  const int read = levels.Load();
  int present = 0;
  // A failed ASSERT returns from this lambda only, so the remaining levels are still checked.
  const auto check = [&](int location, int level) {
    const std::string name = AllLevels::FileName(location, level);
    const fs::path path = engine::Resources::Path("levels/" + name);
    if (!fs::exists(path)) {
      EXPECT_TRUE(log.Contains("Level text missing: resources/levels/" + name)) << name;
      return;
    }
    ++present;
    const std::string* text = levels.Text(location, level);
    ASSERT_NE(text, nullptr) << name;
    GameLevel parsed;
    std::string error;
    EXPECT_TRUE(parsed.FromString(*text, name, &error)) << error;
  };
  check(-1, -1);
  for (int location = 0; location < CONST::ALL_LOCATION_COUNT; ++location) {
    for (int level = 0; level < LevelCount(location); ++level) check(location, level);
  }
  // Load must count exactly the files that exist, so an empty level file fails here as well.
  EXPECT_EQ(read, present);
}

}  // namespace
}  // namespace rootmire
