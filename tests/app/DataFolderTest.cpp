#include <gtest/gtest.h>
#include <sched.h>
#include <sys/mount.h>
#include <sys/wait.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <functional>
#include <iterator>
#include <optional>
#include <string>

#include "app/DataFolder.h"
#include "support/Environment.h"
#include "support/LogCapture.h"

namespace rootmire {
namespace {

namespace fs = std::filesystem;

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
  const test::Environment homes{{"XDG_DATA_HOME", (root / "xdg").c_str()}, {"HOME", (root / "home").c_str()}};
  EXPECT_EQ(PrepareDataFolder(""), (root / "xdg" / "rootmire").string());
  {
    const test::Environment relative{{"XDG_DATA_HOME", "relative/path"}};  // not allowed by the rule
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

  const test::Environment xdg{{"XDG_DATA_HOME", (root / "xdg").c_str()}};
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
  // The default data folder, which another run uses, keeps the game's own files too.
  const test::Environment xdg{{"XDG_DATA_HOME", (root / "xdg").c_str()}};
  const fs::path home = root / "xdg" / "rootmire";
  fs::create_directories(data / "art");
  fs::create_directories(home / "art");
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
      {data / "ApplicationStatistics.db-journal", true},
      {data / "ApplicationStatistics.db-wal", true},
      {data / "ApplicationStatistics.db-shm", true},
      {home / "prefs.db", true},
      {home / "rootmire.log", true},
      {home / "art" / "new.png", true},
      {home / "shot.png", false},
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
  const GameFolders folders(data.string());
  for (const auto& c : cases) EXPECT_EQ(folders.IsGameFile(c.path.string()), c.game) << c.path;

  // A name typed in the data folder itself.
  const fs::path caller = fs::current_path();
  fs::current_path(data);
  EXPECT_TRUE(folders.IsGameFile("prefs.db"));
  EXPECT_FALSE(folders.IsGameFile("shot.png"));
  fs::current_path(caller);
}

// The data folder given through a link, and the default one, are the folders they were when they
// were taken: a link turned or a folder put in their place afterwards changes neither what the
// check knows as the game's nor where the data folder lies. A new default folder is another run's.
TEST_F(DataFolderTest, TheFoldersTakenAreTheOnesCheckedWhateverTheirPathsComeToMean) {
  const fs::path data = root / "data";
  const fs::path elsewhere = root / "elsewhere";
  const test::Environment xdg{{"XDG_DATA_HOME", (root / "xdg").c_str()}};
  const fs::path home = root / "xdg" / "rootmire";
  for (const fs::path& folder : {data / "art", elsewhere / "art", home / "art"})
    fs::create_directories(folder);
  fs::create_directory_symlink(data, root / "linked");
  const GameFolders folders((root / "linked").string());
  ASSERT_TRUE(folders.valid());
  EXPECT_EQ(folders.data(), fs::canonical(data).string());

  fs::remove(root / "linked");
  fs::create_directory_symlink(elsewhere, root / "linked");
  fs::rename(home, root / "xdg" / "was-rootmire");
  fs::create_directories(home / "art");
  const struct {
    fs::path folder;
    const char* name;
    bool game;
  } cases[] = {
      {data, "prefs.db", true},
      {data / "art", "new.png", true},
      {root / "xdg" / "was-rootmire", "prefs.db", true},
      {root / "xdg" / "was-rootmire" / "art", "new.png", true},
      {elsewhere, "prefs.db", false},
      {elsewhere / "art", "new.png", false},
      {home, "prefs.db", true},
  };
  for (const auto& c : cases) {
    const engine::files::Folder in = engine::files::Folder::Open(c.folder.string());
    ASSERT_TRUE(in.valid()) << c.folder;
    EXPECT_EQ(folders.IsGameFile(in, c.name), c.game) << c.folder / c.name;
  }
}

// Runs check in a child process that sees folder a second time at mountPoint, as a bind mount
// shows it, and answers its exit code; empty where this system lets a test make no mount.
std::optional<int> WithASecondMount(const fs::path& folder, const fs::path& mountPoint,
                                    const std::function<int()>& check) {
  constexpr int NO_MOUNT = 99;
  const pid_t child = fork();
  if (child < 0) return std::nullopt;
  if (child == 0) {
    const uid_t uid = geteuid();
    const gid_t gid = getegid();
    // A user of its own, where the system lets a player make mounts only there.
    if (unshare(uid == 0 ? CLONE_NEWNS : CLONE_NEWUSER | CLONE_NEWNS) != 0) _exit(NO_MOUNT);
    if (uid != 0) {
      std::ofstream("/proc/self/setgroups") << "deny";
      std::ofstream("/proc/self/uid_map") << "0 " << uid << " 1";
      std::ofstream("/proc/self/gid_map") << "0 " << gid << " 1";
    }
    // Private, so that the mount stays in this child's view of the system.
    if (mount(nullptr, "/", nullptr, MS_REC | MS_PRIVATE, nullptr) != 0 ||
        mount(folder.c_str(), mountPoint.c_str(), nullptr, MS_BIND, nullptr) != 0)
      _exit(NO_MOUNT);
    _exit(check());
  }
  int status = 0;
  if (waitpid(child, &status, 0) != child || !WIFEXITED(status) || WEXITSTATUS(status) == NO_MOUNT)
    return std::nullopt;
  return WEXITSTATUS(status);
}

// A second mount reaches the data folder by a path that no link resolves to it: it is told as the
// same folder, names that are not there yet included.
TEST_F(DataFolderTest, TheGamesOwnFilesAreKnownThroughASecondMountOfTheirFolder) {
  const fs::path data = root / "data";
  const fs::path second = root / "second";
  fs::create_directories(data / "art");
  fs::create_directories(second);
  std::ofstream(data / "prefs.db") << "bytes";
  const struct {
    fs::path path;
    bool game;
  } cases[] = {
      {second / "prefs.db", true},         {second / "rootmire.log", true},
      {second / "prefs.db-journal", true}, {second / "art" / "new.png", true},
      {second / "shot.png", false},
  };
  const std::optional<int> wrong = WithASecondMount(data, second, [&] {
    const GameFolders folders(data.string());
    for (std::size_t i = 0; i < std::size(cases); ++i) {
      if (folders.IsGameFile(cases[i].path.string()) != cases[i].game) return static_cast<int>(i) + 1;
    }
    return 0;
  });
  if (!wrong) GTEST_SKIP() << "this system lets a test make no mount";
  EXPECT_EQ(*wrong, 0) << (*wrong > 0 ? cases[static_cast<std::size_t>(*wrong) - 1].path : fs::path());
}

}  // namespace
}  // namespace rootmire
