/*
 * Exercises the Prefs key-value store against real SQLite files, in-memory stores, and damaged,
 * foreign, linked or locked paths. The fixture fixes the clock, routes errors and warnings into
 * vectors, and gives the running test a temporary folder with a store path in it. Tests build a
 * file through Prefs or raw SQL, open it, and compare answers, log messages and the bytes left on
 * disk. Prefs is one process-wide store, so changes to it last from call to call until Close,
 * another open or ResetRunState. Changes live in memory until Save, which is why many tests save,
 * close and open again before they check.
 */
#include <gtest/gtest.h>
#include <sqlite3.h>
#include <sys/stat.h>
#include <sys/wait.h>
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
#include "support/FullDisk.h"

namespace {

namespace fs = std::filesystem;
using engine::Prefs;

// 2026-01-02 03:04:05 local time, so a moved-aside file gets a known name.
constexpr const char* ASIDE_STAMP = ".damaged-20260102-030405";

class PrefsTest : public ::testing::Test {
 protected:
  // The reset comes first so that the settings made after it are the ones in force while the test
  // runs. Tests that never call Prefs::Open work on the open in-memory store that ResetRunState
  // leaves.
  void SetUp() override {
    engine::ResetRunState();
    engine::Clock::SetFixed(engine::DateTime::FromDate(2026, 1, 2, 3, 4, 5));
    engine::SetLogToStderr(false);
    // The sink captures this fixture by pointer, so it must not be called once the fixture is
    // destroyed.
    engine::SetLogSink([this](engine::LogLevel level, std::string_view message) {
      if (level == engine::LogLevel::ERROR) errors.emplace_back(message);
      if (level == engine::LogLevel::WARNING) warnings.emplace_back(message);
    });
    const auto* test = ::testing::UnitTest::GetInstance()->current_test_info();
    // Process id and test name together keep test processes that run at the same time apart. The
    // removal that follows clears what a crashed run with the same id may have left.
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

  // Close drops changes that were not saved, so what is read afterwards comes from the file. A
  // failed ASSERT here returns from this helper only; the calling test goes on.
  void Reopen() {
    Prefs::Close();
    ASSERT_TRUE(Prefs::Open(path));
  }

  fs::path folder;
  std::string path;
  // Messages in the order they were logged. Tests check the exact count, so a loop that counts per
  // round clears the vector first.
  std::vector<std::string> errors;
  std::vector<std::string> warnings;
};

// A file that cannot be opened reads as an empty string. A comparison of two missing files would
// therefore pass, so tests check for content first where that matters.
std::string ReadBytes(const std::string& file) {
  std::ifstream in(file, std::ios::binary);
  return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

// The temporary stream is destroyed at the end of the statement, which flushes and closes it, so
// the bytes are in the file when the function returns.
void WriteBytes(const std::string& file, const std::string& bytes) {
  std::ofstream(file, std::ios::binary | std::ios::trunc) << bytes;
}

// Runs statements on a database file outside the store, as another program would.
void RunSql(const std::string& file, const char* sql) {
  sqlite3* db = nullptr;
  // sqlite3_open creates a missing file, which MakeStore relies on to start a new database.
  ASSERT_EQ(sqlite3_open(file.c_str(), &db), SQLITE_OK);
  EXPECT_EQ(sqlite3_exec(db, sql, nullptr, nullptr, nullptr), SQLITE_OK) << sqlite3_errmsg(db);
  sqlite3_close(db);
}

TEST_F(PrefsTest, ValuesSurviveAReopen) {
  ASSERT_TRUE(Prefs::Open(path));
  // The lowest int is written as a subtraction because 2147483648 does not fit an int, so its
  // negated literal would have a wider type.
  Prefs::SetInt("coins", -2147483647 - 1);
  Prefs::SetFloat("volume", 0.1f);
  // 1e-40 lies below the smallest normal float, about 1.18e-38, so this checks that a subnormal
  // value is not flushed to zero on its way through the file.
  Prefs::SetFloat("tiny", 1e-40f);
  Prefs::SetFloat("far", std::numeric_limits<float>::infinity());
  Prefs::SetString("name", "Привет, 世界");
  Prefs::SetString("", "empty key");
  ASSERT_TRUE(Prefs::Save());
  Reopen();
  EXPECT_EQ(Prefs::GetInt("coins"), -2147483647 - 1);
  // The floats are compared exactly, not within a tolerance: a stored value must come back as the
  // same float.
  EXPECT_EQ(Prefs::GetFloat("volume"), 0.1f);
  EXPECT_EQ(Prefs::GetFloat("tiny"), 1e-40f);
  EXPECT_EQ(Prefs::GetFloat("far"), std::numeric_limits<float>::infinity());
  EXPECT_EQ(Prefs::GetString("name"), "Привет, 世界");
  EXPECT_EQ(Prefs::GetString(""), "empty key");
  EXPECT_TRUE(errors.empty());
}

// Covers the three kinds of unsaved change: a replaced value (coins 1 to 2), an added key and a
// deleted key. Close must undo them all, so coins is 1 again and medals is back at 5.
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
  // Deleting a key that does not exist must not make the following save fail.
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

// A stored value is not converted between types: the string "8" is not parsed as a number and the
// int 7 is not widened to a float. A mismatch is answered like a missing key, with the caller's
// default or else zero or an empty string.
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

// A key holds one value of one type. After the second set the int is gone, not kept beside the
// string.
TEST_F(PrefsTest, ASetReplacesTheTypeOfItsKey) {
  Prefs::SetInt("key", 7);
  Prefs::SetString("key", "seven");
  EXPECT_EQ(Prefs::GetInt("key", -1), -1);
  EXPECT_EQ(Prefs::GetString("key"), "seven");
}

// The refused set leaves the earlier 0.5 in place and logs one warning, instead of storing NaN or
// removing the key.
TEST_F(PrefsTest, SetFloatRefusesNaN) {
  Prefs::SetFloat("volume", 0.5f);
  Prefs::SetFloat("volume", std::numeric_limits<float>::quiet_NaN());
  EXPECT_EQ(Prefs::GetFloat("volume"), 0.5f);
  EXPECT_EQ(warnings.size(), 1u);
}

TEST_F(PrefsTest, AnInMemoryStoreKeepsItsValuesOverSaveButNotOverClose) {
  Prefs::OpenInMemory();
  Prefs::SetInt("coins", 9);
  // Save succeeds without a file behind the store, so callers need no special case for a store
  // opened in memory on purpose.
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
  // This save goes to the new in-memory store. If the reset had kept the old file attached, coins
  // would reach it and the last check, which opens that file again, would find the key.
  Prefs::SetInt("coins", 1);
  EXPECT_TRUE(Prefs::Save());
  EXPECT_TRUE(fs::exists(path));
  ASSERT_TRUE(Prefs::Open(path));
  EXPECT_FALSE(Prefs::HasKey("coins"));
}

// A closed store drops the set, so the get answers its default of -1, and Save reports failure.
// These calls log two warnings in total.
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

// One way to make an unusable file: what labels the round in a failure message, and make leaves
// the damaged file at the path it is given.
struct Damage {
  const char* what;
  std::function<void(const std::string& file)> make;
};

// A store full enough to span several pages, then one page in the middle overwritten.
void OverwriteAPage(const std::string& file) {
  ASSERT_TRUE(Prefs::Open(file));
  // 400 values of 100 characters take at least 40000 bytes, well past byte 16384, where the
  // overwritten stretch ends.
  for (int i = 0; i < 400; ++i) Prefs::SetString("key" + std::to_string(i), std::string(100, 'x'));
  ASSERT_TRUE(Prefs::Save());
  Prefs::Close();
  // Opening for both reading and writing keeps the existing content; a stream opened for writing
  // alone would truncate the file.
  std::fstream out(file, std::ios::binary | std::ios::in | std::ios::out);
  // With SQLite's usual 4096-byte pages, offset 12288 is the start of the fourth page. The header
  // in the first page stays intact, so the damage shows only when the content behind it is read.
  out.seekp(4096 * 3);
  out << std::string(4096, '\x5A');
}

// The prefs table as the store makes it, with rows put in by hand.
void MakeStore(const std::string& file, const std::string& inserts) {
  // The inserts follow the CREATE TABLE in the same string, since sqlite3_exec runs several
  // statements separated by semicolons.
  RunSql(
      file,
      ("CREATE TABLE prefs (key TEXT PRIMARY KEY NOT NULL, type TEXT NOT NULL, value);" + inserts).c_str());
}

// The damage ranges from bytes that were never a database, through a header cut off after 15 of
// its 100 bytes, to a real store with one bad page.
const Damage DAMAGES[] = {
    {"a text file", [](const std::string& file) { WriteBytes(file, "this is not a database\n"); }},
    {"a truncated header", [](const std::string& file) { WriteBytes(file, "SQLite format 3"); }},
    {"an overwritten page", OverwriteAPage},
};

TEST_F(PrefsTest, ADamagedFileIsMovedAsideReportedAndReplacedByAnEmptyStore) {
  for (const Damage& damage : DAMAGES) {
    SCOPED_TRACE(damage.what);
    // The clock stands still, so a file moved aside in an earlier round would already hold the
    // expected name and this round's file would get a numbered one.
    fs::remove_all(folder);
    fs::create_directories(folder);
    errors.clear();
    damage.make(path);
    const std::string original = ReadBytes(path);

    // False means that the file could not be used, not that there is no store: the checks below
    // find an open, empty one that can be saved at the same path.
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
    // The second open found a sound file, and that clears the name remembered from the first.
    EXPECT_TRUE(Prefs::LastMovedAside().empty());
    Prefs::Close();
  }
}

// A store in write-ahead mode whose last change still waits in its log when the game stops: the
// files are copied while the writer holds them open.
void MakeWriteAheadStore(const std::string& source, const std::string& file) {
  sqlite3* db = nullptr;
  ASSERT_EQ(sqlite3_open(source.c_str(), &db), SQLITE_OK);
  // With automatic checkpoints off, only the explicit one moves the 400 rows into the main file
  // and empties the log. The row zzz comes after it and stays in the log, so a reader needs both
  // files to see all 401 rows.
  const std::string fill =
      "PRAGMA journal_mode=WAL; PRAGMA wal_autocheckpoint=0;"
      "CREATE TABLE prefs (key TEXT PRIMARY KEY NOT NULL, type TEXT NOT NULL, value);"
      "WITH RECURSIVE n(i) AS (SELECT 0 UNION ALL SELECT i + 1 FROM n WHERE i < 399)"
      "  INSERT INTO prefs SELECT 'key' || i, 'string', printf('%.100c', 'x') FROM n;"
      "PRAGMA wal_checkpoint(TRUNCATE);"
      "INSERT INTO prefs VALUES ('zzz', 'int', 5);";
  ASSERT_EQ(sqlite3_exec(db, fill.c_str(), nullptr, nullptr, nullptr), SQLITE_OK) << sqlite3_errmsg(db);
  // The copy must come before sqlite3_close: when the last connection closes, SQLite checkpoints
  // the log into the main file and deletes it.
  for (const char* suffix : {"", "-wal", "-shm"}) fs::copy_file(source + suffix, file + suffix);
  sqlite3_close(db);
}

// The same, then a page of the store itself is damaged.
void MakeDamagedWriteAheadStore(const std::string& source, const std::string& file) {
  MakeWriteAheadStore(source, file);
  std::fstream out(file, std::ios::binary | std::ios::in | std::ios::out);
  // Only the fourth page of the main file is overwritten; the log beside it keeps its bytes, so a
  // test can check that it is carried along unchanged.
  out.seekp(4096 * 3);
  out << std::string(4096, '\x5A');
}

TEST_F(PrefsTest, ADamagedStoreInWriteAheadModeTakesItsJournalFilesAlong) {
  MakeDamagedWriteAheadStore((folder / "source.db").string(), path);
  const std::string log = ReadBytes(path + "-wal");
  // ReadBytes answers an empty string for a missing file, so without this check the comparison of
  // the two logs could pass with no log at all.
  ASSERT_FALSE(log.empty());
  EXPECT_FALSE(Prefs::Open(path));
  const std::string aside = path + ASIDE_STAMP;
  EXPECT_EQ(Prefs::LastMovedAside(), aside);
  EXPECT_EQ(ReadBytes(aside + "-wal"), log);
  // Only the presence of this file is checked, not its bytes, because SQLite may rewrite the
  // shared-memory index when it opens a database.
  EXPECT_TRUE(fs::exists(aside + "-shm"));
  // A log left at the old name would lie beside the new store created there, and SQLite would look
  // at it as that store's own.
  EXPECT_FALSE(fs::exists(path + "-wal"));
  EXPECT_FALSE(fs::exists(path + "-shm"));
}

TEST_F(PrefsTest, AKeptCopyHoldsTheFileAsLastSavedWithItsJournalFiles) {
  MakeWriteAheadStore((folder / "source.db").string(), path);
  ASSERT_TRUE(Prefs::Open(path));
  // The bytes are read after the open and before the unsaved change, so they are what the copy has
  // to match.
  const std::string saved = ReadBytes(path);
  const std::string savedLog = ReadBytes(path + "-wal");
  ASSERT_FALSE(savedLog.empty());
  // This change is never saved before the copy is made. The copy must therefore still answer 5 for
  // zzz, while the running store holds 6.
  Prefs::SetInt("zzz", 6);

  const std::string copy = Prefs::KeepCopy("reset", {"zzz"}).name;
  EXPECT_EQ(copy, path + ".reset-20260102-030405");
  EXPECT_EQ(ReadBytes(copy), saved);
  EXPECT_EQ(ReadBytes(copy + "-wal"), savedLog);
  EXPECT_EQ(fs::status(copy).permissions() & fs::perms::all, fs::perms::owner_read | fs::perms::owner_write);
  // Making a copy must leave the store attached to its file and able to save.
  EXPECT_TRUE(Prefs::Save());
  Prefs::Close();

  ASSERT_TRUE(Prefs::Open(copy));
  // The value 5 exists only in the log, so reading it shows that the copied log is found under the
  // copy's name. The 401 entries are the 400 filled rows and zzz.
  EXPECT_EQ(Prefs::GetInt("zzz"), 5);
  EXPECT_EQ(Prefs::All().size(), 401u);
}

TEST_F(PrefsTest, WithoutRoomForACopyTheStoreLetsItsFileGoAndLeavesItAsItWas) {
  MakeStore(path,
            "WITH RECURSIVE n(i) AS (SELECT 0 UNION ALL SELECT i + 1 FROM n WHERE i < 399)"
            "  INSERT INTO prefs SELECT 'key' || i, 'string', printf('%.100c', 'x') FROM n;");
  const std::string before = ReadBytes(path);
  // Makes sure that a copy needs more than the 16384 bytes handed to OnAFullDisk; a smaller store
  // could be copied and the test would prove nothing.
  ASSERT_GT(before.size(), 16384u);
  EXPECT_TRUE(rootmire::test::OnAFullDisk(16384, [&] {
    if (!Prefs::Open(path)) return false;
    Prefs::SetString("key0", "emptied");
    // After the failed copy the store no longer saves to its file and OpenFailure names that file,
    // but the changed value stays readable in memory. This keeps a caller from emptying rows of
    // which no copy exists.
    return Prefs::KeepCopy("reset", {"key0"}).name.empty() &&
           Prefs::OpenFailure().find(path) != std::string::npos && Prefs::GetString("key0") == "emptied" &&
           !Prefs::Save();
  }));
  EXPECT_EQ(ReadBytes(path), before);
  // Only the store itself is left in the folder, so the failed copy leaves no partial file behind.
  EXPECT_EQ(std::distance(fs::directory_iterator(folder), fs::directory_iterator()), 1);
}

TEST_F(PrefsTest, ABadRowIsDroppedAloneAndTheRestOfTheStoreIsKept) {
  const struct {
    const char* what;
    std::string make;
    std::string key;  // the key the warning names
  } cases[] = {
      {"a text where a number belongs", "INSERT INTO prefs VALUES ('medals', 'int', 'many')", "medals"},
      {"an unknown type", "INSERT INTO prefs VALUES ('medals', 'long', 5)", "medals"},
      {"an int beyond the int range", "INSERT INTO prefs VALUES ('medals', 'int', 4294967296)", "medals"},
      {"a float beyond the float range", "INSERT INTO prefs VALUES ('medals', 'float', 1e300)", "medals"},
      {"a key that is no text", "INSERT INTO prefs VALUES (X'6B6579', 'int', 5)", "key"},
  };
  // The values are chosen so that a careless conversion would go unnoticed: 4294967296 is 2 to the
  // 32nd and would become 0 if cut to 32 bits, and 1e300 is far above the largest float, about
  // 3.4e38.
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    fs::remove_all(folder);
    fs::create_directories(folder);
    warnings.clear();
    MakeStore(path, "INSERT INTO prefs VALUES ('coins', 'int', 12345);" + c.make);

    EXPECT_TRUE(Prefs::Open(path));
    // A bad row is not damage to the file: the open succeeds, the file stays in place and the
    // coins row is still read.
    EXPECT_TRUE(Prefs::LastMovedAside().empty());
    EXPECT_EQ(Prefs::GetInt("coins"), 12345);
    EXPECT_FALSE(Prefs::HasKey(c.key));
    ASSERT_EQ(warnings.size(), 1u);
    EXPECT_NE(warnings[0].find("\"" + c.key + "\""), std::string::npos) << warnings[0];
    Prefs::Close();
  }
}

TEST_F(PrefsTest, ManyBadRowsMakeOneLogLine) {
  // The recursion runs from 0 to 9999 and so makes 10000 bad rows. The good row comes last, which
  // shows that reading goes on after them.
  MakeStore(path,
            "WITH RECURSIVE n(i) AS (SELECT 0 UNION ALL SELECT i + 1 FROM n WHERE i < 9999)"
            "  INSERT INTO prefs SELECT 'key' || i, 'int', 'not a number' FROM n;"
            "INSERT INTO prefs VALUES ('coins', 'int', 12345);");
  EXPECT_TRUE(Prefs::Open(path));
  EXPECT_EQ(Prefs::GetInt("coins"), 12345);
  ASSERT_EQ(warnings.size(), 1u);
  EXPECT_EQ(
      warnings[0],
      "Prefs: dropped 10000 rows, the first the row of key \"key0\": it holds no valid value of its type");
}

TEST_F(PrefsTest, AStoreWithAnExtraColumnOrWithoutUniqueKeysIsRead) {
  // Without a primary key the table can hold two rows for coins, and the note column is one the
  // store does not know. Neither makes the file foreign, since key, type and value are all there.
  RunSql(path,
         "CREATE TABLE prefs (key TEXT, type TEXT, value, note TEXT);"
         "INSERT INTO prefs VALUES ('coins', 'int', 12345, 'from an older tool');"
         "INSERT INTO prefs VALUES ('coins', 'int', 1, NULL);"
         "INSERT INTO prefs VALUES ('medals', 'int', 3, NULL);");
  EXPECT_TRUE(Prefs::Open(path));
  EXPECT_EQ(Prefs::GetInt("coins"), 12345);  // the first of the two rows
  EXPECT_EQ(Prefs::GetInt("medals"), 3);
  EXPECT_EQ(warnings.size(), 1u);
  // Saving must work without a unique key as well. SQLite rejects an upsert that names key as its
  // conflict target when no unique index covers that column.
  Prefs::SetInt("medals", 4);
  ASSERT_TRUE(Prefs::Save());
  Reopen();
  EXPECT_EQ(Prefs::GetInt("coins"), 12345);
  EXPECT_EQ(Prefs::GetInt("medals"), 4);
}

// A sound file the store may not use is left exactly as it is, and OpenFailure names it.
void ExpectLeftAlone(const std::string& path, const std::string& before) {
  EXPECT_FALSE(Prefs::Open(path));
  EXPECT_TRUE(Prefs::LastMovedAside().empty());
  EXPECT_NE(Prefs::OpenFailure().find(path), std::string::npos) << Prefs::OpenFailure();
  EXPECT_EQ(ReadBytes(path), before);
  EXPECT_FALSE(fs::exists(path + ASIDE_STAMP));
  // Gives the store an unsaved change, so that Save has something it could write; the bytes are
  // then compared a second time.
  Prefs::SetInt("coins", 0);
  EXPECT_FALSE(Prefs::Save());
  EXPECT_EQ(ReadBytes(path), before);
}

TEST_F(PrefsTest, AnotherProgramsDatabaseIsLeftAsItIs) {
  // The second layout has a table named prefs but not the columns key, type and value, so the
  // table's name alone must not be enough to claim a file.
  const char* layouts[] = {"CREATE TABLE scores (level INTEGER, points INTEGER)",
                           "CREATE TABLE prefs (name TEXT, data BLOB)"};
  for (const char* layout : layouts) {
    SCOPED_TRACE(layout);
    fs::remove_all(folder);
    fs::create_directories(folder);
    RunSql(path, layout);
    ExpectLeftAlone(path, ReadBytes(path));
    Prefs::Close();
  }
}

TEST_F(PrefsTest, AStoreUnderASymbolicLinkIsNotFollowed) {
  const std::string elsewhere = (folder / "elsewhere.db").string();
  MakeStore(elsewhere, "INSERT INTO prefs VALUES ('coins', 'int', 12345)");
  fs::create_symlink(elsewhere, path);
  const std::string before = ReadBytes(elsewhere);
  // Reading through path follows the link, so the byte comparisons in the helper look at the
  // linked file itself.
  ExpectLeftAlone(path, before);
  EXPECT_TRUE(fs::is_symlink(path));
  EXPECT_NE(Prefs::OpenFailure().find("symbolic link"), std::string::npos);
}

// A home or data folder reached through a link is common; only the store's own names may not be links.
TEST_F(PrefsTest, AStoreInALinkedFolderIsUsedAndALinkAtItsJournalIsNotFollowed) {
  const fs::path real = folder / "real";
  fs::create_directories(real / "data");
  fs::create_symlink(real, folder / "home");
  const std::string linked = (folder / "home" / "data" / "prefs.db").string();
  ASSERT_TRUE(Prefs::Open(linked)) << Prefs::OpenFailure();
  Prefs::SetInt("coins", 12345);
  ASSERT_TRUE(Prefs::Save());
  EXPECT_TRUE(fs::is_regular_file(real / "data" / "prefs.db"));

  // The target does not exist, so a journal written through the link would create it. Its absence
  // afterwards shows that the link was not followed.
  const fs::path target = folder / "elsewhere";
  fs::create_symlink(target, linked + "-journal");
  Prefs::SetInt("coins", 1);
  // The link appeared after the store was opened, so the check made at open cannot catch it; the
  // save has to refuse by itself.
  EXPECT_FALSE(Prefs::Save());
  EXPECT_FALSE(fs::exists(target));
  Prefs::Close();
  EXPECT_FALSE(Prefs::Open(linked));
  EXPECT_FALSE(fs::exists(target));
  fs::remove(linked + "-journal");
  ASSERT_TRUE(Prefs::Open(linked));
  // The value from the last good save is still there: the refused save did not write the 1, and
  // Close dropped it.
  EXPECT_EQ(Prefs::GetInt("coins"), 12345);
}

// SQLite opens a journal only when it first writes: a link there would fail every save of the run.
TEST_F(PrefsTest, ALinkAtAJournalFileStopsTheOpenAsOneAtTheStoreDoes) {
  for (const char* suffix : {"-journal", "-wal", "-shm"}) {
    // A dangling link needs its own round because an existence test follows links and would report
    // that nothing is there.
    for (const bool dangling : {true, false}) {
      SCOPED_TRACE(std::string(suffix) + (dangling ? ", dangling" : ", to a file"));
      fs::remove_all(folder);
      fs::create_directories(folder);
      MakeStore(path, "INSERT INTO prefs VALUES ('coins', 'int', 12345)");
      const fs::path target = folder / "elsewhere";
      if (!dangling) WriteBytes(target.string(), "kept");
      fs::create_symlink(target, path + suffix);

      ExpectLeftAlone(path, ReadBytes(path));
      // The message names the journal file, not the store, so the user can tell which link to
      // remove.
      EXPECT_EQ(Prefs::OpenFailure(), "cannot open " + path + suffix + " (it is a symbolic link)");
      EXPECT_TRUE(fs::is_symlink(path + suffix));
      if (dangling) {
        EXPECT_FALSE(fs::exists(target));
      } else {
        EXPECT_EQ(ReadBytes(target.string()), "kept");
      }
      Prefs::Close();
    }
  }
}

// Whether the latest copy still holds what the caller is to empty is told by those rows alone: the
// other rows, a journal beside the store and the file's bytes may differ.
TEST_F(PrefsTest, ACopyIsKeptOncePerContentOfTheRowsItIsToHold) {
  MakeStore(path, "INSERT INTO prefs VALUES ('coins', 'int', 12345), ('time', 'string', '1')");
  ASSERT_TRUE(Prefs::Open(path));
  // medals is not in the file yet. A missing held row is part of the compared content, so adding
  // it later counts as a change.
  const Prefs::Keys held = {"coins", "medals"};
  const std::string first = path + ".reset-20260102-030405";
  const auto keep = [&held] { return Prefs::KeepCopy("reset", held); };
  EXPECT_EQ(keep().name, first);
  const Prefs::KeptCopy again = keep();
  // The held rows are the same as in the first copy, so no file is written: the call answers the
  // existing name and sets earlier.
  EXPECT_EQ(again.name, first);
  EXPECT_TRUE(again.earlier);
  // Another tag is another series.
  EXPECT_FALSE(Prefs::KeepCopy("backup", held).earlier);

  // The key time is not held, so saving it must not lead to a new copy, and neither must the empty
  // journal put beside the store.
  Prefs::SetString("time", "2");
  ASSERT_TRUE(Prefs::Save());
  WriteBytes(path + "-journal", "");
  EXPECT_TRUE(keep().earlier);
  fs::remove(path + "-journal");

  // A held row changed, one added, and one that no longer holds a value of its type.
  const char* changes[] = {
      "UPDATE prefs SET value = 1 WHERE key = 'coins'",
      "INSERT INTO prefs VALUES ('medals', 'int', 3)",
      "UPDATE prefs SET type = 'long' WHERE key = 'medals'",
  };
  int copies = 1;
  for (const char* change : changes) {
    SCOPED_TRACE(change);
    // The row is changed through a separate connection while the store stays open. KeepCopy has to
    // look at the file for this, since the values loaded at open do not show it.
    RunSql(path, change);
    const Prefs::KeptCopy changed = keep();
    // The clock is fixed, so the plain name is taken and the three changes give the endings -2, -3
    // and -4.
    EXPECT_EQ(changed.name, first + "-" + std::to_string(++copies));
    EXPECT_FALSE(changed.earlier);
    // A second call straight after finds the new copy, so the comparison is with the latest copy
    // and not with the first.
    EXPECT_TRUE(keep().earlier);
  }
  // The store, the backup and the copies.
  EXPECT_EQ(std::distance(fs::directory_iterator(folder), fs::directory_iterator()), 2 + copies);
}

// The store put back as a second name of its copy (a link instead of a copy), or a copy whose
// journal is the store's: what empties the store would empty that copy too, so a new one is made.
TEST_F(PrefsTest, ACopyThatIsTheStoreUnderASecondNameIsNoCopy) {
  const struct {
    const char* what;
    std::function<void(const std::string& store, const std::string& copy)> make;
  } cases[] = {
      {"the store linked as the copy",
       [](const auto& store, const auto& copy) { fs::create_hard_link(store, copy); }},
      {"a symbolic link to the store",
       [](const auto& store, const auto& copy) { fs::create_symlink(store, copy); }},
      {"the copy's journal linked to the store's",
       [](const auto& store, const auto& copy) {
         fs::copy_file(store, copy);
         WriteBytes(store + "-journal", "");
         fs::create_hard_link(store + "-journal", copy + "-journal");
       }},
  };
  int number = 0;
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    const std::string store = (folder / std::to_string(++number) / "prefs.db").string();
    fs::create_directories(fs::path(store).parent_path());
    MakeStore(store, "INSERT INTO prefs VALUES ('coins', 'int', 98765)");
    // The stamp is a day before the fixed clock, so the false copy looks like an earlier one and
    // does not take the name that a new copy will get.
    c.make(store, store + ".reset-20260101-000000");
    ASSERT_TRUE(Prefs::Open(store));

    const Prefs::KeptCopy kept = Prefs::KeepCopy("reset", {"coins"});
    EXPECT_EQ(kept.name, store + ".reset-20260102-030405");
    EXPECT_FALSE(kept.earlier);
    // Overwriting the store and then reading 98765 from the copy shows that the two share no data.
    Prefs::SetInt("coins", 0);
    ASSERT_TRUE(Prefs::Save());
    Prefs::Close();
    ASSERT_TRUE(Prefs::Open(kept.name));
    EXPECT_EQ(Prefs::GetInt("coins"), 98765);
    Prefs::Close();
  }
}

// A FIFO at the newest copy's name or at its journal's: opened, it would hold the start for ever
// waiting for a writer. It stands for no copy, and a new one is written.
TEST_F(PrefsTest, ACopyThatIsNotARegularFileIsPassedOverUnread) {
  const char* fifos[] = {"", "-journal"};
  int number = 0;
  for (const char* fifo : fifos) {
    SCOPED_TRACE(std::string("a FIFO at the copy's name") + fifo);
    const std::string store = (folder / std::to_string(++number) / "prefs.db").string();
    fs::create_directories(fs::path(store).parent_path());
    MakeStore(store, "INSERT INTO prefs VALUES ('coins', 'int', 98765)");
    // The stamp lies far in the future, so this name sorts as the newest copy and is the first one
    // to consider.
    const std::string newest = store + ".reset-29991231-235959";
    // In the journal round the copy itself must be a regular file, or it would be passed over
    // before its journal is looked at.
    if (*fifo != '\0') fs::copy_file(store, newest);
    ASSERT_EQ(::mkfifo((newest + fifo).c_str(), 0600), 0);
    ASSERT_TRUE(Prefs::Open(store));
    // Clears whatever the open logged, so that the count below covers KeepCopy alone.
    warnings.clear();

    const Prefs::KeptCopy kept = Prefs::KeepCopy("reset", {"coins"});
    EXPECT_EQ(kept.name, store + ".reset-20260102-030405");
    EXPECT_FALSE(kept.earlier);
    ASSERT_EQ(warnings.size(), 1u);
    EXPECT_EQ(warnings[0], "Prefs: passed over " + newest + fifo + " as a copy: it is not a regular file");
    Prefs::Close();
    ASSERT_TRUE(Prefs::Open(kept.name));
    EXPECT_EQ(Prefs::GetInt("coins"), 98765);
    Prefs::Close();
  }
}

TEST_F(PrefsTest, TheStoresFileNamesAreItsJournalsAndTheCopiesBesideIt) {
  // The accepted names follow one pattern: the store's name, then optionally a lower-case tag with
  // a date, a time and perhaps a number, then at most one journal suffix. The rejected names each
  // miss it in one place, such as a stamp without a time, a trailing dash, a capital letter or two
  // suffixes.
  const struct {
    const char* name;
    bool store;
  } cases[] = {
      {"prefs.db", true},
      {"prefs.db-journal", true},
      {"prefs.db-wal", true},
      {"prefs.db-shm", true},
      {"prefs.db.reset-20260102-030405", true},
      {"prefs.db.reset-20260102-030405-journal", true},
      {"prefs.db.damaged-20260102-030405-12-wal", true},
      {"prefs.db.reset", false},
      {"prefs.db.reset-20260102", false},
      {"prefs.db.reset-20260102-030405-", false},
      {"prefs.db.Reset-20260102-030405", false},
      {"prefs.db.png", false},
      {"prefs.db2", false},
      {"my-prefs.db", false},
      {"prefs.db-journal-wal", false},
  };
  for (const auto& c : cases) EXPECT_EQ(Prefs::IsStoreFileName("prefs.db", c.name), c.store) << c.name;
}

// A store left by a run under another user: the check runs in a child process that, when the
// tests run as root (who may open anything), takes the rights of the user nobody.
TEST_F(PrefsTest, AStoreWithoutTheRightToOpenItIsLeftAsItIs) {
  constexpr uid_t NOBODY = 65534;
  MakeStore(path, "INSERT INTO prefs VALUES ('coins', 'int', 12345)");
  const std::string before = ReadBytes(path);
  const bool root = geteuid() == 0;
  // Permission bits do not stop root, so as root the file stays readable for its owner and the
  // child changes user. Otherwise all rights are removed, which shuts out the owner as well.
  fs::permissions(path, root ? fs::perms::owner_read | fs::perms::owner_write : fs::perms::none);
  const pid_t child = fork();
  ASSERT_GE(child, 0);
  if (child == 0) {
    // The group must change first: once the user is no longer root, setgid is refused. Exit code 2
    // tells this failure apart from a failed check, which gives 1.
    if (root && (setgid(NOBODY) != 0 || setuid(NOBODY) != 0)) _exit(2);
    const bool refused = !Prefs::Open(path) && Prefs::LastMovedAside().empty() &&
                         Prefs::OpenFailure().find(path) != std::string::npos &&
                         Prefs::OpenFailure().find("Permission denied") != std::string::npos;
    // _exit ends the child at once, without the fixture's TearDown, which would remove the folder
    // the parent still uses. The exit code is the only result that reaches the parent.
    _exit(refused ? 0 : 1);
  }
  int status = 0;
  ASSERT_EQ(waitpid(child, &status, 0), child);
  // The rights are given back before the file is read again; without them ReadBytes would answer
  // an empty string when the test does not run as root.
  fs::permissions(path, fs::perms::owner_read | fs::perms::owner_write);
  ASSERT_TRUE(WIFEXITED(status));
  EXPECT_EQ(WEXITSTATUS(status), 0);
  EXPECT_EQ(ReadBytes(path), before);
  EXPECT_EQ(std::distance(fs::directory_iterator(folder), fs::directory_iterator()), 1);
}

TEST_F(PrefsTest, TheStoreFileIsPrivate) {
  ASSERT_TRUE(Prefs::Open(path));
  // Nothing has been saved yet, so this shows that the file is private from the moment Open
  // creates it.
  EXPECT_EQ(fs::status(path).permissions() & fs::perms::all, fs::perms::owner_read | fs::perms::owner_write);
  Prefs::Close();
  fs::permissions(
      path, fs::perms::owner_read | fs::perms::owner_write | fs::perms::group_read | fs::perms::others_read);
  // Opening an existing store takes away read rights that group and others had been given.
  ASSERT_TRUE(Prefs::Open(path));
  EXPECT_EQ(fs::status(path).permissions() & fs::perms::all, fs::perms::owner_read | fs::perms::owner_write);
}

TEST_F(PrefsTest, ASecondDamagedFileInTheSameSecondGetsANameOfItsOwn) {
  WriteBytes(path, "first damaged file");
  EXPECT_FALSE(Prefs::Open(path));
  Prefs::Close();
  // The first open left a new store at this path. Closing it and overwriting it makes a second
  // damaged file while the clock still shows the same second.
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
  // Unlike a store opened in memory on purpose, this one was meant to have a file, so Save fails
  // and logs a second error instead of claiming success.
  EXPECT_FALSE(Prefs::Save());
  EXPECT_EQ(errors.size(), 2u);
}

TEST_F(PrefsTest, AFileInAnUnusableFolderIsReportedAndTheStoreLivesInMemory) {
  // A regular file stands where a parent folder is needed, so the folder cannot be created,
  // whatever rights the test runs with.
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
