// What a run of the game leaves behind and answers: its exit code, its store, its files.
#include <gtest/gtest.h>
#include <sqlite3.h>

#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>
#include <vector>

#include "app/CommandLine.h"
#include "app/GameRunner.h"
#include "support/FileStore.h"

namespace rootmire {
namespace {

namespace fs = std::filesystem;

std::string ReadBytes(const fs::path& file) {
  std::ifstream in(file, std::ios::binary);
  return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

// A headless run of a few frames on the folder of store, with further arguments.
int RunOn(const test::FileStore& store, std::vector<std::string> arguments = {}) {
  arguments.insert(arguments.begin(), {"--headless", "--frames", "3", "--seed", "7"});
  CommandLineOptions options = ParseCommandLine(arguments).options;
  options.dataDir = fs::path(store.path()).parent_path().string();
  return RunGame(options);
}

TEST(GameRunner, AStoreTheGameMayNotUseStopsTheStartAndStaysAsItIs) {
  const test::FileStore store("runner-foreign");
  fs::create_directories(fs::path(store.path()).parent_path());
  sqlite3* db = nullptr;
  ASSERT_EQ(sqlite3_open(store.path().c_str(), &db), SQLITE_OK);
  ASSERT_EQ(sqlite3_exec(db, "CREATE TABLE scores (level INTEGER)", nullptr, nullptr, nullptr), SQLITE_OK);
  sqlite3_close(db);
  const std::string before = ReadBytes(store.path());

  testing::internal::CaptureStderr();
  EXPECT_EQ(RunOn(store), 1);
  const std::string said = testing::internal::GetCapturedStderr();
  EXPECT_EQ(ReadBytes(store.path()), before);
  EXPECT_NE(said.find("Not starting: cannot open " + store.path()), std::string::npos) << said;
}

}  // namespace
}  // namespace rootmire
