#include <gtest/gtest.h>
#include <stdlib.h>

#include <filesystem>
#include <fstream>
#include <optional>
#include <string>

#include "app/DataFolder.h"
#include "support/LogCapture.h"

namespace rootmire {
namespace {

namespace fs = std::filesystem;

// Sets an environment variable for the length of a test.
class ScopedVariable {
 public:
  ScopedVariable(const char* name, const char* value) : _name(name) {
    if (const char* old = std::getenv(name)) _old = old;
    if (value) {
      setenv(name, value, 1);
    } else {
      unsetenv(name);
    }
  }
  ~ScopedVariable() {
    if (_old) {
      setenv(_name, _old->c_str(), 1);
    } else {
      unsetenv(_name);
    }
  }

 private:
  const char* _name;
  std::optional<std::string> _old;
};

class DataFolderTest : public ::testing::Test {
 protected:
  // A folder per test, since tests may run side by side.
  DataFolderTest()
      : root(fs::temp_directory_path() /
             ("rootmire_" + std::string(::testing::UnitTest::GetInstance()->current_test_info()->name()))) {
    fs::remove_all(root);
  }
  ~DataFolderTest() override { fs::remove_all(root); }

  fs::path root;
  test::LogCapture log;
};

TEST_F(DataFolderTest, MakesTheGivenFolder) {
  const fs::path given = root / "a" / "b";
  EXPECT_EQ(PrepareDataFolder(given.string()), given.string());
  EXPECT_TRUE(fs::is_directory(given));
}

TEST_F(DataFolderTest, DefaultsToTheXdgDataHomeThenTheHomeFolder) {
  const ScopedVariable xdg("XDG_DATA_HOME", (root / "xdg").c_str());
  const ScopedVariable home("HOME", (root / "home").c_str());
  EXPECT_EQ(PrepareDataFolder(""), (root / "xdg" / "rootmire").string());
  {
    const ScopedVariable relative("XDG_DATA_HOME", "relative/path");  // not allowed by the rule
    EXPECT_EQ(PrepareDataFolder(""), (root / "home" / ".local" / "share" / "rootmire").string());
  }
}

fs::perms Rights(const fs::path& path) {
  return fs::status(path).permissions() & fs::perms::all;
}

TEST_F(DataFolderTest, ANewFolderAndTheDefaultFolderArePrivate) {
  const fs::path given = root / "given";
  ASSERT_EQ(PrepareDataFolder(given.string()), given.string());
  EXPECT_EQ(Rights(given), fs::perms::owner_all);

  const ScopedVariable xdg("XDG_DATA_HOME", (root / "xdg").c_str());
  fs::create_directories(root / "xdg" / "rootmire");
  fs::permissions(root / "xdg" / "rootmire", fs::perms::owner_all | fs::perms::group_read |
                                                 fs::perms::group_exec | fs::perms::others_read |
                                                 fs::perms::others_exec);
  ASSERT_EQ(PrepareDataFolder(""), (root / "xdg" / "rootmire").string());
  EXPECT_EQ(Rights(root / "xdg" / "rootmire"), fs::perms::owner_all);

  // A folder the player names keeps the rights its owner gave it.
  fs::permissions(given, fs::perms::owner_all | fs::perms::group_read | fs::perms::group_exec);
  ASSERT_EQ(PrepareDataFolder(given.string()), given.string());
  EXPECT_EQ(Rights(given), fs::perms::owner_all | fs::perms::group_read | fs::perms::group_exec);
}

TEST_F(DataFolderTest, AnswersEmptyWhenTheFolderCannotBeMade) {
  fs::create_directories(root);
  const fs::path file = root / "file";
  std::FILE* handle = std::fopen(file.c_str(), "w");
  ASSERT_NE(handle, nullptr);
  std::fclose(handle);
  EXPECT_EQ(PrepareDataFolder((file / "inside").string()), "");
  EXPECT_TRUE(log.Contains(engine::LogLevel::ERROR, "Cannot make the data folder"));
}

// The files of a data folder, a folder elsewhere with a second name of the store and links to the
// game's files, and a link to the data folder.
TEST_F(DataFolderTest, TheGamesOwnFilesAreKnownByTheirNamesAndAsTheSameFiles) {
  const fs::path data = root / "data";
  const fs::path elsewhere = root / "elsewhere";
  fs::create_directories(data / "art");
  fs::create_directories(elsewhere);
  for (const fs::path& file :
       {data / "prefs.db", data / "notifications.txt", data / "art" / "0123456789abcdef.art",
        data / "shot.png", elsewhere / "prefs.db"})
    std::ofstream(file) << "bytes";
  fs::create_hard_link(data / "prefs.db", elsewhere / "second.png");
  fs::create_hard_link(data / "art" / "0123456789abcdef.art", elsewhere / "art.png");
  fs::create_symlink(data / "notifications.txt", elsewhere / "link.png");
  fs::create_symlink(data, root / "linked");
  const struct {
    fs::path path;
    bool game;
  } cases[] = {
      {data / "prefs.db", true},
      {data / "prefs.db-journal", true},
      {data / "prefs.db.reset-20260102-030405", true},
      {data / "prefs.db.damaged-20260102-030405-2-wal", true},
      {data / "rootmire.lock", true},
      {data / "rootmire.log", true},
      {data / "rootmire.log.3", true},
      {data / "notifications.txt", true},
      {data / "ApplicationStatistics.db", true},
      {data / "art" / "new.png", true},
      {root / "linked" / "prefs.db", true},
      {data / "sub" / ".." / "prefs.db", true},
      {elsewhere / "second.png", true},
      {elsewhere / "art.png", true},
      {elsewhere / "link.png", true},
      {data / "shot.png", false},
      {data / "rootmire.log.4", false},
      {data / "prefs.db.png", false},
      {elsewhere / "prefs.db", false},
      {elsewhere / "new.png", false},
  };
  for (const auto& c : cases) EXPECT_EQ(IsGameFile(data.string(), c.path.string()), c.game) << c.path;

  // A name typed in the data folder itself.
  const fs::path caller = fs::current_path();
  fs::current_path(data);
  EXPECT_TRUE(IsGameFile(data.string(), "prefs.db"));
  EXPECT_FALSE(IsGameFile(data.string(), "shot.png"));
  fs::current_path(caller);
}

}  // namespace
}  // namespace rootmire
