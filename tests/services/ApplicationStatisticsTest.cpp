/*
 * Runs the recorder's composed SQL on a real in-memory SQLite database and checks what the
 * recorder leaves on disk. The statement test sends queries through a small wrapper that prepares,
 * binds and steps them, so a syntax error or a wrong number of placeholders fails there. The disk
 * tests first set the application's data path, then build a TestApp, and then look at the file
 * system and the log. That path is global state, so their shared fixture puts the old value back
 * afterwards.
 */
#include <gtest/gtest.h>
#include <sqlite3.h>

#include <cstdint>
#include <filesystem>
#include <string>
#include <variant>

#include "engine/Application.h"
#include "services/ApplicationStatistics.h"
#include "support/FileStore.h"
#include "support/TestApp.h"

namespace rootmire {
namespace {

using Query = ApplicationStatistics::Query;
using Statements = ApplicationStatistics::Statements;

// An id that would end the statement and drop a table if it were pasted into the text.
constexpr const char* HOSTILE_ID = "x'); DROP TABLE LEVELS; --";

// A database of the recorder's schema in memory, on which the composed statements run for real:
// the game's executors run nothing, so this is where their text and bindings are proven.
class Database {
 public:
  // The schema goes through Run like any other query, so its statements are checked too before a
  // test touches the tables.
  Database() {
    sqlite3_open(":memory:", &_db);
    Run(Statements::Schema());
  }
  // sqlite3_close refuses to close while a prepared statement is still open, so this relies on Run
  // finalizing what it prepares.
  ~Database() { sqlite3_close(_db); }
  // A copy would hold the same handle and close it a second time.
  Database(const Database&) = delete;
  Database& operator=(const Database&) = delete;

  // Runs every statement of query with its values bound; answers the first column of the last
  // row a statement gave, or -1.
  std::int64_t Run(const Query& query) {
    // Kept across the whole query: a statement that gives no row, such as an insert, leaves an
    // earlier statement's value standing.
    std::int64_t result = -1;
    for (const ApplicationStatistics::Statement& statement : query) {
      sqlite3_stmt* prepared = nullptr;
      // EXPECT and not ASSERT, because a fatal gtest check returns without a value and Run has to
      // answer a number.
      EXPECT_EQ(sqlite3_prepare_v2(_db, statement.text.c_str(), -1, &prepared, nullptr), SQLITE_OK)
          << statement.text << ": " << sqlite3_errmsg(_db);
      // SQLite reads an unbound parameter as NULL without any error, so a forgotten value would
      // otherwise pass unnoticed.
      EXPECT_EQ(sqlite3_bind_parameter_count(prepared), static_cast<int>(statement.parameters.size()))
          << statement.text;
      // SQLite numbers parameters from 1, so parameters[0] is bound at index 1.
      for (std::size_t i = 0; i < statement.parameters.size(); ++i)
        Bind(prepared, static_cast<int>(i) + 1, statement.parameters[i]);
      // Any code but SQLITE_ROW ends the loop; the check after it tells a finished statement from
      // a failed one.
      int step = SQLITE_ROW;
      while ((step = sqlite3_step(prepared)) == SQLITE_ROW) result = sqlite3_column_int64(prepared, 0);
      EXPECT_EQ(step, SQLITE_DONE) << statement.text << ": " << sqlite3_errmsg(_db);
      // Needed even after a failure; on the null pointer left by a failed prepare it does nothing.
      sqlite3_finalize(prepared);
    }
    return result;
  }

 private:
  // Binds by the type the variant holds, so a number reaches SQLite as an integer and not as text.
  static void Bind(sqlite3_stmt* prepared, int index, const std::variant<std::int64_t, std::string>& value) {
    if (const auto* number = std::get_if<std::int64_t>(&value)) {
      sqlite3_bind_int64(prepared, index, *number);
    } else {
      const std::string& text = std::get<std::string>(value);
      // SQLITE_TRANSIENT makes SQLite take its own copy, so the binding does not depend on how
      // long the string lives.
      sqlite3_bind_text(prepared, index, text.c_str(), static_cast<int>(text.size()), SQLITE_TRANSIENT);
    }
  }

  sqlite3* _db = nullptr;
};

TEST(ApplicationStatisticsTest, StatementsBindEveryIdAndNumberAndRunOnTheirSchema) {
  Database db;
  // The second round must add to the first: Count becomes 2 while CountOfEvent still answers 1.
  for (int i = 0; i < 2; ++i) {
    db.Run(Statements::EventCount(HOSTILE_ID));
    db.Run(Statements::LevelResult(true, 65));
  }
  // These losses guard against mixing: level 65 has two wins but one loss, and the later loss at
  // level 3 must not lower the highest level from 65.
  db.Run(Statements::LevelResult(false, 65));
  db.Run(Statements::LevelResult(false, 3));
  EXPECT_EQ(db.Run(Statements::EventColumn("Count", HOSTILE_ID)), 2);
  EXPECT_EQ(db.Run(Statements::EventColumn("CountPerSession", HOSTILE_ID)), 2);
  EXPECT_EQ(db.Run(Statements::CountOfEvent(HOSTILE_ID)), 1);
  EXPECT_EQ(db.Run(Statements::LevelCount(true, 65)), 2);
  EXPECT_EQ(db.Run(Statements::LevelCount(false, 65)), 1);
  EXPECT_EQ(db.Run(Statements::HighestLevel()), 65);  // the LEVELS table is still there
  // The reset clears CountPerSession from 2 to 0 and leaves Count at 2.
  db.Run(Statements::PerRunReset());
  EXPECT_EQ(db.Run(Statements::EventColumn("CountPerSession", HOSTILE_ID)), 0);
  EXPECT_EQ(db.Run(Statements::EventColumn("Count", HOSTILE_ID)), 2);
  // Both the id and the level number must travel as bound values, so neither may show up in the
  // statement text.
  for (const Query& query : {Statements::EventCount(HOSTILE_ID), Statements::LevelResult(true, 65)}) {
    for (const ApplicationStatistics::Statement& statement : query) {
      EXPECT_EQ(statement.text.find("DROP"), std::string::npos) << statement.text;
      EXPECT_EQ(statement.text.find("65"), std::string::npos) << statement.text;
    }
  }
}

// Reports of every kind, which compose and drop their statements.
void ReportALittleOfEverything() {
  ApplicationStatistics::StartLevel();
  ApplicationStatistics::UseSpec(0, 12);
  ApplicationStatistics::WinLoseLevel(true, 12, false, 1, 3, 20, 40);
  ApplicationStatistics::ZeroStart("MainMenu");
  ApplicationStatistics::GoToShop("Map");
  ApplicationStatistics::BoughtUpgrade("SUNFLOWER_1");
}

class ApplicationStatisticsFileTest : public ::testing::Test {
 protected:
  // The body runs before the members are destroyed, so the saved path is still valid here.
  ~ApplicationStatisticsFileTest() override { engine::Application::persistentDataPath = _dataPathBefore; }

  test::FileStore store{"statistics"};
  // Read while the fixture is built, before a test body changes the path.
  std::string _dataPathBefore = engine::Application::persistentDataPath;
};

TEST_F(ApplicationStatisticsFileTest, TheRecorderMakesItsFileInTheDataFolderAndStoresNothingInIt) {
  const std::filesystem::path folder = std::filesystem::path(store.path()).parent_path();
  std::filesystem::create_directories(folder);
  // Set before TestApp is built, as in the other tests of this fixture, so the recorder comes up
  // with this folder.
  engine::Application::persistentDataPath = folder.string();
  test::TestApp app;
  ApplicationStatistics* recorder = ApplicationStatistics::Instance();
  ASSERT_NE(recorder, nullptr);
  const std::filesystem::path file = folder / ApplicationStatistics::DATABASE_FILE;
  EXPECT_EQ(recorder->pathDB(), file.string());
  ReportALittleOfEverything();
  app.StepFrames(1);
  ASSERT_TRUE(std::filesystem::exists(file));
  // SQLite writes nothing to a new file until the first change, so zero bytes mean that no schema
  // and no report was stored.
  EXPECT_EQ(std::filesystem::file_size(file), 0u);
  // Both answers stay 0 although a result for level 12 has just been reported.
  EXPECT_EQ(ApplicationStatistics::GetMaxLevel(), 0);
  EXPECT_EQ(ApplicationStatistics::GetWinCount(12), 0);
}

TEST_F(ApplicationStatisticsFileTest, WithoutADataFolderTheRecorderMakesNoFile) {
  engine::Application::persistentDataPath.clear();
  // An empty folder joined with the file name would be a path relative to the working directory,
  // so a stray file would turn up here.
  const std::filesystem::path here = std::filesystem::current_path() / ApplicationStatistics::DATABASE_FILE;
  // A file left by something else would make the last check fail for the wrong reason, so the test
  // stops early.
  ASSERT_FALSE(std::filesystem::exists(here));
  test::TestApp app;
  ASSERT_NE(ApplicationStatistics::Instance(), nullptr);
  EXPECT_TRUE(ApplicationStatistics::Instance()->pathDB().empty());
  ReportALittleOfEverything();
  app.StepFrames(1);
  EXPECT_FALSE(std::filesystem::exists(here));
  EXPECT_FALSE(app.log().Contains(engine::LogLevel::WARNING, "ApplicationStatistics"));
}

TEST_F(ApplicationStatisticsFileTest, TheFileIsPrivateAndNeverMadeThroughALink) {
  const std::filesystem::path folder = std::filesystem::path(store.path()).parent_path();
  const std::filesystem::path file = folder / ApplicationStatistics::DATABASE_FILE;
  for (const bool planted : {false, true}) {
    SCOPED_TRACE(planted);
    // The second round needs the first round's database gone, since create_symlink fails when the
    // name is taken.
    std::filesystem::remove_all(folder);
    std::filesystem::create_directories(folder);
    // The link's target does not exist, so creating the database through the link would bring
    // "elsewhere" into being.
    if (planted) std::filesystem::create_symlink(folder / "elsewhere", file);
    engine::Application::persistentDataPath = folder.string();
    test::TestApp app;
    ASSERT_NE(ApplicationStatistics::Instance(), nullptr);
    if (planted) {
      EXPECT_FALSE(std::filesystem::exists(folder / "elsewhere"));
      EXPECT_TRUE(app.log().Contains(engine::LogLevel::WARNING, "it is a symbolic link"));
    } else {
      // The mask drops the special bits such as set-user-id; what remains must be owner read and
      // write, 0600.
      EXPECT_EQ(std::filesystem::status(file).permissions() & std::filesystem::perms::all,
                std::filesystem::perms::owner_read | std::filesystem::perms::owner_write);
    }
  }
}

}  // namespace
}  // namespace rootmire
