// The command line's way into a battle: --level and --seconds, and a headless run of a level.
#include <gtest/gtest.h>
#include <unistd.h>

#include <filesystem>
#include <string>
#include <vector>

#include "app/CommandLine.h"
#include "app/GameRunner.h"

namespace rootmire {
namespace {

namespace fs = std::filesystem;

// Takes the arguments alone, without a program name in front.
CommandLineResult Parse(const std::vector<std::string>& arguments) {
  return ParseCommandLine(arguments);
}

// A folder of its own for one run's store and pictures, removed afterwards.
class ScratchFolder {
 public:
  // The process id keeps test processes running side by side apart; a folder left behind under the
  // same id is cleared first, so the run starts empty.
  ScratchFolder() : path(fs::temp_directory_path() / ("rootmire_battle_launch_" + std::to_string(getpid()))) {
    fs::remove_all(path);
    fs::create_directories(path);
  }
  ~ScratchFolder() { fs::remove_all(path); }
  // A copy would remove the folder while the first object still uses it.
  ScratchFolder(const ScratchFolder&) = delete;
  ScratchFolder& operator=(const ScratchFolder&) = delete;

  const fs::path path;
};

// Takes the introductory level, the first and last ordinary ones and the form with an equals sign.
// The -31 must be read as a value although it starts with a dash.
TEST(BattleLaunch, LevelTakesTheNumbersOfThePlayableLevels) {
  const struct {
    std::vector<std::string> arguments;
    int level;
  } cases[] = {
      {{"--level", "0"}, 0}, {{"--level", "-31"}, -31}, {{"--level=65"}, 65}, {{"--level", "90"}, 90}};
  for (const auto& c : cases) {
    const CommandLineResult result = Parse(c.arguments);
    ASSERT_TRUE(result.ok()) << result.error;
    EXPECT_EQ(result.options.level, c.level);
  }
  // Level 0 exists, so a level not given has to be an empty optional and not 0.
  EXPECT_FALSE(Parse({}).options.level.has_value());
}

// 90 x 60 = 5400 and 0.5 x 60 = 30, while 0.01 s is 0.6 of a frame and still runs one. In the last
// case the 2 seconds replace the 10 frames given before them.
TEST(BattleLaunch, SecondsBecomeFramesAtSixtyASecond) {
  const struct {
    std::vector<std::string> arguments;
    int frames;
  } cases[] = {{{"--headless", "--seconds", "90"}, 5400},
               {{"--seconds", "0.5"}, 30},
               {{"--seconds", "0.01"}, 1},
               {{"--frames", "10", "--seconds", "2"}, 120}};
  for (const auto& c : cases) {
    const CommandLineResult result = Parse(c.arguments);
    ASSERT_TRUE(result.ok()) << result.error;
    EXPECT_EQ(result.options.frames, c.frames) << c.arguments.back();
  }
}

// Messages are compared whole, so the wording, the quoted value and the accepted range are all
// fixed here; a missing value has a message of its own, without the range. The nan case matters
// because it compares false with both limits.
TEST(BattleLaunch, RejectsValuesItCannotUseAndSaysWhatItAccepts) {
  const std::string levels = ": N is -31 (the introductory level) or 0 to 90";
  const std::string seconds = ": S is more than 0 and at most 86400 (a day)";
  const struct {
    std::vector<std::string> arguments;
    std::string error;
  } cases[] = {
      {{"--level"}, "--level needs a value: N"},
      {{"--level", "first"}, "bad value \"first\" for --level N" + levels},
      {{"--level", "1.5"}, "bad value \"1.5\" for --level N" + levels},
      // Numbers that name no level: between the introductory level and the first, and past the King's.
      {{"--level", "-30"}, "bad value \"-30\" for --level N" + levels},
      {{"--level", "-1"}, "bad value \"-1\" for --level N" + levels},
      {{"--level", "91"}, "bad value \"91\" for --level N" + levels},
      {{"--level", "200"}, "bad value \"200\" for --level N" + levels},
      {{"--seconds", "0"}, "bad value \"0\" for --seconds S" + seconds},
      {{"--seconds", "-3"}, "bad value \"-3\" for --seconds S" + seconds},
      {{"--seconds", "86400.5"}, "bad value \"86400.5\" for --seconds S" + seconds},
      {{"--seconds", "1e9"}, "bad value \"1e9\" for --seconds S" + seconds},
      {{"--seconds", "nan"}, "bad value \"nan\" for --seconds S" + seconds},
  };
  // EXPECT rather than ASSERT, so one wrong message does not hide the cases after it.
  for (const auto& c : cases) EXPECT_EQ(Parse(c.arguments).error, c.error) << c.arguments.back();
  const std::string usage = CommandLineUsage();
  EXPECT_NE(usage.find("--level N"), std::string::npos);
  EXPECT_NE(usage.find("--seconds S"), std::string::npos);
}

// Runs the game itself without a window for 3 x 60 = 180 frames. It checks the exit code and that
// a picture was written, not what the picture shows.
TEST(BattleLaunch, AHeadlessRunOfTheFirstLevelEndsWithItsPicture) {
  const ScratchFolder folder;
  CommandLineOptions options = Parse({"--headless", "--level", "0", "--seconds", "3", "--seed", "7"}).options;
  // Both paths are set after parsing because the folder is known only at run time; they keep the
  // run's files inside it.
  options.dataDir = folder.path.string();
  options.screenshot = (folder.path / "battle.png").string();
  EXPECT_EQ(RunGame(options), 0);
  // With no file at all file_size throws, which also fails the test.
  EXPECT_GT(fs::file_size(options.screenshot), 0u);
}

}  // namespace
}  // namespace rootmire
