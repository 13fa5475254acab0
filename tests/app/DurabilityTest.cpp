// The saved game against a sudden end: the game runs as a process on a data folder and is killed
// (SIGKILL) at many moments, inside saves too. After every kill the store opens as it is, is not
// moved aside, holds every value saved before the run, and its wallet still matches its
// signature. What is asserted holds wherever the kill lands; that each kill lands while the game
// runs, and inside a save where it aims at one, is asserted too.
#include <gtest/gtest.h>
#include <sqlite3.h>
#include <unistd.h>

#include <algorithm>
#include <chrono>
#include <csignal>
#include <cstdint>
#include <filesystem>
#include <fstream>
#include <map>
#include <string>
#include <thread>
#include <vector>

#include "data/Upgrade.h"
#include "engine/Prefs.h"
#include "support/FileStore.h"
#include "support/GameProcess.h"
#include "support/TestApp.h"

namespace rootmire {
namespace {

namespace fs = std::filesystem;

// Keys no game code touches: they make every save (which rewrites the whole table) long enough
// for a kill to land inside it.
constexpr int FILLER_KEYS = 5000;
// Long enough for the level to spend its life after ten seconds of play, and to save then.
const std::vector<std::string> LEVEL_RUN = {"--headless", "--level", "0", "--seconds", "20", "--seed", "7"};
// Sixteen moments in four groups, each group with its own first and second runs.
constexpr int MOMENTS = 16;
constexpr int GROUPS = 4;
constexpr auto POLL = std::chrono::microseconds(50);
// Where an SQLite file keeps the count of its changes, a 32-bit big-endian number.
constexpr std::streamoff CHANGE_COUNTER_OFFSET = 24;

void Seed(const std::string& file) {
  sqlite3* db = nullptr;
  ASSERT_EQ(sqlite3_open(file.c_str(), &db), SQLITE_OK);
  const std::string fill =
      "CREATE TABLE prefs (key TEXT PRIMARY KEY NOT NULL, type TEXT NOT NULL, value);"
      "WITH RECURSIVE n(i) AS (SELECT 0 UNION ALL SELECT i + 1 FROM n WHERE i < " +
      std::to_string(FILLER_KEYS - 1) +
      ") INSERT INTO prefs SELECT 'filler_' || i, 'string', printf('%.60c', 'f') FROM n;";
  EXPECT_EQ(sqlite3_exec(db, fill.c_str(), nullptr, nullptr, nullptr), SQLITE_OK) << sqlite3_errmsg(db);
  sqlite3_close(db);
}

std::vector<std::string> WithFolder(const fs::path& folder) {
  std::vector<std::string> arguments = LEVEL_RUN;
  arguments.insert(arguments.end(), {"--data-dir", folder.string()});
  return arguments;
}

// Every row of the store file: key to type and value.
std::map<std::string, std::string> Rows(const fs::path& folder) {
  std::map<std::string, std::string> rows;
  sqlite3* db = nullptr;
  EXPECT_EQ(sqlite3_open_v2((folder / "prefs.db").c_str(), &db, SQLITE_OPEN_READONLY, nullptr), SQLITE_OK);
  sqlite3_stmt* select = nullptr;
  EXPECT_EQ(
      sqlite3_prepare_v2(db, "SELECT key, type || ' ' || quote(value) FROM prefs", -1, &select, nullptr),
      SQLITE_OK);
  while (sqlite3_step(select) == SQLITE_ROW) {
    rows.emplace(reinterpret_cast<const char*>(sqlite3_column_text(select, 0)),
                 reinterpret_cast<const char*>(sqlite3_column_text(select, 1)));
  }
  sqlite3_finalize(select);
  sqlite3_close(db);
  return rows;
}

// A level run saves three times: as it starts, when the life is spent and as it quits.
constexpr int SAVES_PER_RUN = 3;
constexpr int KILLED = 128 + SIGKILL;  // the exit code of a process the kill ended

// How many changes the store file has taken: SQLite counts them in the file's header, so that
// saves too short to be seen are counted as well.
std::uint32_t Changes(const fs::path& store) {
  std::ifstream in(store, std::ios::binary);
  char bytes[4] = {};
  in.seekg(CHANGE_COUNTER_OFFSET);
  in.read(bytes, sizeof bytes);
  std::uint32_t changes = 0;
  for (const char byte : bytes) changes = changes << 8 | static_cast<unsigned char>(byte);
  return changes;
}

// Waits until the save-th save of the run is under way, lets it go on for a few milliseconds and
// stops the game there. A save that ended meanwhile was missed: the game goes on, and the next save
// is stopped as soon as it is seen. Answers whether the game stands inside a save, as the save's
// journal shows.
bool StopInsideASave(test::GameProcess& game, const fs::path& folder, int save,
                     std::chrono::milliseconds into) {
  const fs::path store = folder / "prefs.db";
  const fs::path journal = folder / "prefs.db-journal";
  const std::uint32_t before = Changes(store);
  while (!game.Ended()) {
    if (fs::exists(journal) && Changes(store) - before >= static_cast<std::uint32_t>(save - 1)) {
      std::this_thread::sleep_for(into);
      if (!game.Stop()) return false;
      if (fs::exists(journal)) return true;
      game.Continue();
      into = std::chrono::milliseconds(0);
    }
    std::this_thread::sleep_for(POLL);
  }
  return false;
}

// Kills the run at a moment: the even ones after the game has written a share of the lines a whole
// run writes, and a few milliseconds more, the odd ones inside one of its saves, a few
// milliseconds after the save's journal appears. Each kill lands while the game runs, where it
// aims: a run that ended before its kill proves nothing.
void KillAt(test::GameProcess& game, const fs::path& folder, int moment, int runLines) {
  const fs::path journal = folder / "prefs.db-journal";
  const bool inASave = moment % 2 == 1;
  if (!inASave) {
    // Short of the last line, after which the game may end at once.
    const int lines = moment / 2 * runLines / (MOMENTS / 2);
    int read = 0;
    while (read < lines && game.ReadLine()) ++read;
    EXPECT_EQ(read, lines) << "the game ended before its kill";
    std::this_thread::sleep_for(std::chrono::milliseconds(moment));
  } else {
    const int save = moment / 2 % SAVES_PER_RUN + 1;
    const auto into = std::chrono::milliseconds(moment / (2 * SAVES_PER_RUN) * 3);
    EXPECT_TRUE(StopInsideASave(game, folder, save, into)) << "the kill found no save under way";
  }
  game.Kill();
  EXPECT_EQ(game.Wait(), KILLED) << "the game ended before its kill";
  // The save the kill cut short leaves its journal, for the next start to roll the save back.
  if (inASave) {
    EXPECT_TRUE(fs::exists(journal));
  }
}

// After a kill the store opens as it is: the game rolls back a save the kill cut short, and
// moves nothing aside. The wallet and its signature were written together, so it loads without a
// reset. Every value saved before the run is there, the same unless the whole run changes it.
void ExpectNothingLost(const fs::path& cut, const std::map<std::string, std::string>& saved,
                       const std::map<std::string, std::string>& ended) {
  test::TestApp app;
  ASSERT_TRUE(engine::Prefs::Open((cut / "prefs.db").string())) << engine::Prefs::OpenFailure();
  EXPECT_TRUE(engine::Prefs::LastMovedAside().empty());
  const int medals = engine::Prefs::GetInt("medals", -1);
  EXPECT_EQ(Upgrade::GetMedals(), medals);
  EXPECT_FALSE(app.log().Contains("signature does not match"));
  engine::Prefs::Close();

  const auto left = Rows(cut);
  for (const auto& [key, row] : saved) {
    const auto found = left.find(key);
    ASSERT_NE(found, left.end()) << key;
    if (ended.at(key) == row) {
      EXPECT_EQ(found->second, row) << key;
    }
  }
}

class Durability : public ::testing::TestWithParam<int> {};

TEST_P(Durability, AKilledRunLosesNothingSavedBeforeIt) {
  const test::FileStore before("durability-before");
  const test::FileStore after("durability-after");
  const test::FileStore killed("durability-killed");
  const fs::path first = fs::path(before.path()).parent_path();
  const fs::path finished = fs::path(after.path()).parent_path();
  const fs::path cut = fs::path(killed.path()).parent_path();
  fs::create_directories(first);
  Seed(before.path());

  // A played level leaves a saved game; the same level played again on a copy of it to its end
  // shows which values a whole run changes.
  ASSERT_EQ(test::RunGameProgram(WithFolder(first)).code, 0);
  fs::copy(first, finished);
  const test::GameRun whole = test::RunGameProgram(WithFolder(finished));
  ASSERT_EQ(whole.code, 0);
  const auto runLines = static_cast<int>(std::count(whole.errors.begin(), whole.errors.end(), '\n'));
  const auto saved = Rows(first);
  const auto ended = Rows(finished);
  ASSERT_GT(saved.size(), static_cast<std::size_t>(FILLER_KEYS));

  for (int moment = GetParam(); moment < MOMENTS; moment += GROUPS) {
    SCOPED_TRACE("moment " + std::to_string(moment));
    fs::remove_all(cut);
    fs::copy(first, cut);
    {
      test::GameProcess game(WithFolder(cut));
      KillAt(game, cut, moment, runLines);
    }
    ExpectNothingLost(cut, saved, ended);
  }
}

INSTANTIATE_TEST_SUITE_P(Moments, Durability, ::testing::Range(0, GROUPS));

}  // namespace
}  // namespace rootmire
