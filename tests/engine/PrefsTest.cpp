#include <gtest/gtest.h>
#include <sqlite3.h>
#include <unistd.h>

#include <cmath>
#include <filesystem>
#include <fstream>
#include <functional>
#include <iterator>
#include <limits>
#include <string>
#include <vector>

#include "engine/Clock.h"
#include "engine/Log.h"
#include "engine/Prefs.h"
#include "engine/Reset.h"

namespace {

namespace fs = std::filesystem;
using engine::Prefs;

// 2026-01-02 03:04:05 local time, so a moved-aside file gets a known name.
constexpr const char* ASIDE_STAMP = ".damaged-20260102-030405";

class PrefsTest : public ::testing::Test {
 protected:
  void SetUp() override {
    engine::ResetRunState();
    engine::Clock::SetFixed(engine::DateTime::FromDate(2026, 1, 2, 3, 4, 5));
    engine::SetLogToStderr(false);
    engine::SetLogSink([this](engine::LogLevel level, std::string_view message) {
      if (level == engine::LogLevel::ERROR) errors.emplace_back(message);
      if (level == engine::LogLevel::WARNING) warnings.emplace_back(message);
    });
    const auto* test = ::testing::UnitTest::GetInstance()->current_test_info();
    folder = fs::temp_directory_path() / ("rootmire-prefs-" + std::to_string(getpid()) + "-" + test->name());
    fs::remove_all(folder);
    fs::create_directories(folder);
    path = (folder / "prefs.db").string();
  }

  void TearDown() override {
    engine::ResetRunState();
    engine::SetLogToStderr(true);
    fs::remove_all(folder);
  }

  void Reopen() {
    Prefs::Close();
    ASSERT_TRUE(Prefs::Open(path));
  }

  fs::path folder;
  std::string path;
  std::vector<std::string> errors;
  std::vector<std::string> warnings;
};

std::string ReadBytes(const std::string& file) {
  std::ifstream in(file, std::ios::binary);
  return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

void WriteBytes(const std::string& file, const std::string& bytes) {
  std::ofstream(file, std::ios::binary | std::ios::trunc) << bytes;
}

// Runs statements on a database file outside the store, as another program would.
void RunSql(const std::string& file, const char* sql) {
  sqlite3* db = nullptr;
  ASSERT_EQ(sqlite3_open(file.c_str(), &db), SQLITE_OK);
  EXPECT_EQ(sqlite3_exec(db, sql, nullptr, nullptr, nullptr), SQLITE_OK) << sqlite3_errmsg(db);
  sqlite3_close(db);
}

TEST_F(PrefsTest, ValuesSurviveAReopen) {
  ASSERT_TRUE(Prefs::Open(path));
  Prefs::SetInt("coins", -2147483647 - 1);
  Prefs::SetFloat("volume", 0.1f);
  Prefs::SetFloat("tiny", 1e-40f);
  Prefs::SetFloat("far", std::numeric_limits<float>::infinity());
  Prefs::SetString("name", "Привет, 世界");
  Prefs::SetString("", "empty key");
  ASSERT_TRUE(Prefs::Save());
  Reopen();
  EXPECT_EQ(Prefs::GetInt("coins"), -2147483647 - 1);
  EXPECT_EQ(Prefs::GetFloat("volume"), 0.1f);
  EXPECT_EQ(Prefs::GetFloat("tiny"), 1e-40f);
  EXPECT_EQ(Prefs::GetFloat("far"), std::numeric_limits<float>::infinity());
  EXPECT_EQ(Prefs::GetString("name"), "Привет, 世界");
  EXPECT_EQ(Prefs::GetString(""), "empty key");
  EXPECT_TRUE(errors.empty());
}

TEST_F(PrefsTest, CloseWithoutSaveKeepsTheLastSavedValues) {
  ASSERT_TRUE(Prefs::Open(path));
  Prefs::SetInt("coins", 1);
  Prefs::SetInt("medals", 5);
  ASSERT_TRUE(Prefs::Save());
  Prefs::SetInt("coins", 2);
  Prefs::SetInt("hash", 3);
  Prefs::DeleteKey("medals");
  Reopen();
  EXPECT_EQ(Prefs::GetInt("coins"), 1);
  EXPECT_EQ(Prefs::GetInt("medals"), 5);
  EXPECT_FALSE(Prefs::HasKey("hash"));
}

TEST_F(PrefsTest, DeletesReachTheFileOnSave) {
  ASSERT_TRUE(Prefs::Open(path));
  Prefs::SetInt("a", 1);
  Prefs::SetInt("b", 2);
  ASSERT_TRUE(Prefs::Save());
  Prefs::DeleteKey("a");
  Prefs::DeleteKey("never-set");
  ASSERT_TRUE(Prefs::Save());
  Reopen();
  EXPECT_FALSE(Prefs::HasKey("a"));
  EXPECT_TRUE(Prefs::HasKey("b"));
  Prefs::DeleteAll();
  ASSERT_TRUE(Prefs::Save());
  Reopen();
  EXPECT_FALSE(Prefs::HasKey("b"));
}

TEST_F(PrefsTest, AGetOfAnotherTypeAnswersTheDefault) {
  Prefs::SetInt("int", 7);
  Prefs::SetFloat("float", 2.5f);
  Prefs::SetString("string", "8");
  EXPECT_EQ(Prefs::GetInt("float", -1), -1);
  EXPECT_EQ(Prefs::GetInt("string", -1), -1);
  EXPECT_EQ(Prefs::GetFloat("int", -1.0f), -1.0f);
  EXPECT_EQ(Prefs::GetFloat("string", -1.0f), -1.0f);
  EXPECT_EQ(Prefs::GetString("int", "none"), "none");
  EXPECT_EQ(Prefs::GetString("float", "none"), "none");
  EXPECT_EQ(Prefs::GetInt("missing", 42), 42);
  EXPECT_EQ(Prefs::GetInt("missing"), 0);
  EXPECT_EQ(Prefs::GetFloat("missing"), 0.0f);
  EXPECT_EQ(Prefs::GetString("missing"), "");
}

TEST_F(PrefsTest, ASetReplacesTheTypeOfItsKey) {
  Prefs::SetInt("key", 7);
  Prefs::SetString("key", "seven");
  EXPECT_EQ(Prefs::GetInt("key", -1), -1);
  EXPECT_EQ(Prefs::GetString("key"), "seven");
}

TEST_F(PrefsTest, SetFloatRefusesNaN) {
  Prefs::SetFloat("volume", 0.5f);
  Prefs::SetFloat("volume", std::numeric_limits<float>::quiet_NaN());
  EXPECT_EQ(Prefs::GetFloat("volume"), 0.5f);
  EXPECT_EQ(warnings.size(), 1u);
}

TEST_F(PrefsTest, AnInMemoryStoreKeepsItsValuesOverSaveButNotOverClose) {
  Prefs::OpenInMemory();
  Prefs::SetInt("coins", 9);
  EXPECT_TRUE(Prefs::Save());
  EXPECT_EQ(Prefs::GetInt("coins"), 9);
  Prefs::Close();
  Prefs::OpenInMemory();
  EXPECT_FALSE(Prefs::HasKey("coins"));
}

TEST_F(PrefsTest, ResetRunStateStartsAFreshInMemoryStore) {
  ASSERT_TRUE(Prefs::Open(path));
  Prefs::SetInt("coins", 9);
  engine::ResetRunState();
  EXPECT_TRUE(Prefs::IsOpen());
  EXPECT_FALSE(Prefs::HasKey("coins"));
  Prefs::SetInt("coins", 1);
  EXPECT_TRUE(Prefs::Save());
  EXPECT_TRUE(fs::exists(path));
  ASSERT_TRUE(Prefs::Open(path));
  EXPECT_FALSE(Prefs::HasKey("coins"));
}

TEST_F(PrefsTest, AClosedStoreAnswersDefaultsAndIgnoresChanges) {
  Prefs::Close();
  EXPECT_FALSE(Prefs::IsOpen());
  Prefs::SetInt("coins", 3);
  EXPECT_EQ(Prefs::GetInt("coins", -1), -1);
  EXPECT_FALSE(Prefs::Save());
  EXPECT_EQ(warnings.size(), 2u);
}

TEST_F(PrefsTest, OpenCreatesTheMissingFolders) {
  const std::string nested = (folder / "a" / "b" / "prefs.db").string();
  ASSERT_TRUE(Prefs::Open(nested));
  Prefs::SetInt("coins", 4);
  ASSERT_TRUE(Prefs::Save());
  EXPECT_TRUE(fs::is_regular_file(nested));
}

struct Damage {
  const char* what;
  std::function<void(const std::string& file)> make;
};

// A store full enough to span several pages, then one page in the middle overwritten.
void OverwriteAPage(const std::string& file) {
  ASSERT_TRUE(Prefs::Open(file));
  for (int i = 0; i < 400; ++i) Prefs::SetString("key" + std::to_string(i), std::string(100, 'x'));
  ASSERT_TRUE(Prefs::Save());
  Prefs::Close();
  std::fstream out(file, std::ios::binary | std::ios::in | std::ios::out);
  out.seekp(4096 * 3);
  out << std::string(4096, '\x5A');
}

const Damage DAMAGES[] = {
    {"a text file", [](const std::string& file) { WriteBytes(file, "this is not a database\n"); }},
    {"a truncated header", [](const std::string& file) { WriteBytes(file, "SQLite format 3"); }},
    {"another program's tables",
     [](const std::string& file) { RunSql(file, "CREATE TABLE scores (level INTEGER, points INTEGER)"); }},
    {"a prefs table of other columns",
     [](const std::string& file) { RunSql(file, "CREATE TABLE prefs (name TEXT, data BLOB)"); }},
    {"a value of the wrong type",
     [](const std::string& file) {
       RunSql(file,
              "CREATE TABLE prefs (key TEXT PRIMARY KEY NOT NULL, type TEXT NOT NULL, value);"
              "INSERT INTO prefs VALUES ('coins', 'int', 'many')");
     }},
    {"an unknown type",
     [](const std::string& file) {
       RunSql(file,
              "CREATE TABLE prefs (key TEXT PRIMARY KEY NOT NULL, type TEXT NOT NULL, value);"
              "INSERT INTO prefs VALUES ('coins', 'long', 5)");
     }},
    {"an int beyond 32 bits",
     [](const std::string& file) {
       RunSql(file,
              "CREATE TABLE prefs (key TEXT PRIMARY KEY NOT NULL, type TEXT NOT NULL, value);"
              "INSERT INTO prefs VALUES ('coins', 'int', 4294967296)");
     }},
    {"an overwritten page", OverwriteAPage},
};

TEST_F(PrefsTest, ADamagedFileIsMovedAsideReportedAndReplacedByAnEmptyStore) {
  for (const Damage& damage : DAMAGES) {
    SCOPED_TRACE(damage.what);
    fs::remove_all(folder);
    fs::create_directories(folder);
    errors.clear();
    damage.make(path);
    const std::string original = ReadBytes(path);

    EXPECT_FALSE(Prefs::Open(path));
    const std::string aside = path + ASIDE_STAMP;
    EXPECT_EQ(Prefs::LastMovedAside(), aside);
    EXPECT_EQ(ReadBytes(aside), original);
    ASSERT_EQ(errors.size(), 1u);
    EXPECT_NE(errors[0].find(path), std::string::npos);
    EXPECT_NE(errors[0].find(aside), std::string::npos);

    EXPECT_TRUE(Prefs::IsOpen());
    EXPECT_FALSE(Prefs::HasKey("coins"));
    Prefs::SetInt("coins", 11);
    ASSERT_TRUE(Prefs::Save());
    Reopen();
    EXPECT_EQ(Prefs::GetInt("coins"), 11);
    EXPECT_TRUE(Prefs::LastMovedAside().empty());
    Prefs::Close();
  }
}

TEST_F(PrefsTest, ASecondDamagedFileInTheSameSecondGetsANameOfItsOwn) {
  WriteBytes(path, "first damaged file");
  EXPECT_FALSE(Prefs::Open(path));
  Prefs::Close();
  WriteBytes(path, "second damaged file");
  EXPECT_FALSE(Prefs::Open(path));
  EXPECT_EQ(Prefs::LastMovedAside(), path + ASIDE_STAMP + "-2");
  EXPECT_EQ(ReadBytes(path + ASIDE_STAMP), "first damaged file");
  EXPECT_EQ(ReadBytes(path + ASIDE_STAMP + "-2"), "second damaged file");
}

TEST_F(PrefsTest, APathThatIsAFolderIsLeftAloneAndTheStoreLivesInMemory) {
  fs::create_directories(path);
  EXPECT_FALSE(Prefs::Open(path));
  EXPECT_TRUE(fs::is_directory(path));
  EXPECT_TRUE(Prefs::LastMovedAside().empty());
  ASSERT_EQ(errors.size(), 1u);
  Prefs::SetInt("coins", 2);
  EXPECT_EQ(Prefs::GetInt("coins"), 2);
  EXPECT_FALSE(Prefs::Save());
  EXPECT_EQ(errors.size(), 2u);
}

TEST_F(PrefsTest, AFileInAnUnusableFolderIsReportedAndTheStoreLivesInMemory) {
  WriteBytes((folder / "blocker").string(), "a file where a folder should be");
  const std::string blocked = (folder / "blocker" / "prefs.db").string();
  EXPECT_FALSE(Prefs::Open(blocked));
  EXPECT_EQ(ReadBytes((folder / "blocker").string()), "a file where a folder should be");
  EXPECT_EQ(errors.size(), 1u);
  Prefs::SetInt("coins", 2);
  EXPECT_EQ(Prefs::GetInt("coins"), 2);
  EXPECT_FALSE(Prefs::Save());
}

}  // namespace
