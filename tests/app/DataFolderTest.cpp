#include <gtest/gtest.h>
#include <stdlib.h>

#include <filesystem>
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

}  // namespace
}  // namespace rootmire
