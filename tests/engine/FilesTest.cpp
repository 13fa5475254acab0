/*
 * Exercises the file helpers on a real folder: private files and folders, replacing a whole file,
 * and removing leftover part files. The fixture gives each test a folder of its own and deletes it
 * afterwards. Tests lay out files with plain streams, call a helper, then judge the result by what
 * is on disk, so a helper that reports failure must also have left the folder as it should be.
 */
#include <gtest/gtest.h>
#include <unistd.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>

#include "engine/Files.h"
#include "support/FullDisk.h"
#include "support/GameProcess.h"

namespace {

namespace fs = std::filesystem;
using engine::files::Access;

// Binary mode gives the bytes as stored. A file that cannot be opened reads as an empty string,
// not as an error.
std::string ReadBytes(const fs::path& file) {
  std::ifstream in(file, std::ios::binary);
  return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

class FilesTest : public ::testing::Test {
 protected:
  // The process id and the test's name keep test processes that run side by side out of each
  // other's folders. A folder left by an earlier run with the same id is removed first, so each
  // test starts with an empty one.
  FilesTest()
      : folder(fs::temp_directory_path() /
               ("rootmire-files-" + std::to_string(getpid()) + "-" +
                ::testing::UnitTest::GetInstance()->current_test_info()->name())) {
    fs::remove_all(folder);
    fs::create_directories(folder);
  }
  ~FilesTest() override { fs::remove_all(folder); }

  // The folder holds these names and no others (no part file left behind).
  void ExpectOnly(std::initializer_list<const char*> names) {
    // The count catches what the name check cannot: an unexpected entry fails the search below,
    // but a missing one only leaves the count short.
    std::size_t count = 0;
    for (const auto& entry : fs::directory_iterator(folder)) {
      ++count;
      EXPECT_NE(std::find_if(names.begin(), names.end(),
                             [&](const char* name) { return entry.path().filename() == name; }),
                names.end())
          << entry.path();
    }
    EXPECT_EQ(count, names.size());
  }

  const fs::path folder;
};

TEST_F(FilesTest, PreparePrivateMakesAPrivateFileAndRefusesLinksAndFolders) {
  const fs::path file = folder / "store";
  ASSERT_TRUE(engine::files::PreparePrivate(file.string()));
  // The mask keeps the nine read, write and execute bits, so group and others must have none of
  // them.
  EXPECT_EQ(fs::status(file).permissions() & fs::perms::all, fs::perms::owner_read | fs::perms::owner_write);

  // The link points at nothing, so opening through it for writing would create `missing`; the last
  // check shows that this did not happen.
  fs::create_symlink(folder / "missing", folder / "link");
  std::string error;
  EXPECT_FALSE(engine::files::PreparePrivate((folder / "link").string(), &error));
  EXPECT_EQ(error, "it is a symbolic link");
  EXPECT_FALSE(fs::exists(folder / "missing"));

  fs::create_directories(folder / "sub");
  EXPECT_FALSE(engine::files::PreparePrivate((folder / "sub").string(), &error));
}

TEST_F(FilesTest, ReadPrivateReadsTheWholeFileButNotThroughALink) {
  const std::string large(100000, 'x');
  // The temporary stream closes at the end of the statement, so the bytes are in the file before
  // it is read back.
  std::ofstream(folder / "file") << large;
  std::string data;
  ASSERT_TRUE(engine::files::ReadPrivate((folder / "file").string(), data));
  EXPECT_EQ(data, large);

  fs::create_symlink(folder / "file", folder / "link");
  std::string error;
  EXPECT_FALSE(engine::files::ReadPrivate((folder / "link").string(), data, &error));
  EXPECT_EQ(error, "it is a symbolic link");
}

TEST_F(FilesTest, WriteWholeReplacesTheFileAtOnce) {
  const fs::path file = folder / "picture.png";
  std::ofstream(file) << "old";
  ASSERT_TRUE(engine::files::WriteWhole(file.string(), "new picture", Access::SHARED));
  EXPECT_EQ(ReadBytes(file), "new picture");
  ExpectOnly({"picture.png"});
}

// A disk that fills up: the child may write only a few bytes per file.
TEST_F(FilesTest, WriteWholeOnAFullDiskLeavesTheOldFileAndNoPart) {
  const fs::path file = folder / "picture.png";
  std::ofstream(file) << "old";
  // The 5000 bytes to write exceed the 1000 allowed, so the write has to fail. The lambda returns
  // its verdict because a failed EXPECT inside a child process would not be recorded in this one.
  EXPECT_TRUE(rootmire::test::OnAFullDisk(1000, [&] {
    std::string error;
    const bool written =
        engine::files::WriteWhole(file.string(), std::string(5000, 'p'), Access::SHARED, &error);
    return !written && !error.empty();
  }));
  EXPECT_EQ(ReadBytes(file), "old");
  ExpectOnly({"picture.png"});
}

TEST_F(FilesTest, PreparePrivateFolderMakesThePrivateFolderAndTheOnesAbove) {
  const fs::path nested = folder / "a" / "b";
  ASSERT_TRUE(engine::files::PreparePrivateFolder(nested.string(), false));
  EXPECT_EQ(fs::status(nested).permissions() & fs::perms::all, fs::perms::owner_all);
  std::ofstream(folder / "file") << "x";
  EXPECT_FALSE(engine::files::PreparePrivateFolder((folder / "file").string(), false));
}

// Part files whose writer has ended, beside files named "picture.png" and "store": only those whose
// whole name is a known name's, then the mark and nothing after, are the writer's to remove.
TEST_F(FilesTest, RemoveStalePartsRemovesOnlyThePartFilesOfItsOwnNames) {
  // The first number after the mark is the writer's process id. The first and third cases differ
  // only in that id, so they show that a running writer's part is kept.
  const std::string ended = std::to_string(rootmire::test::EndedProcessId());
  const std::string running = std::to_string(getpid());
  const struct {
    std::string name;
    bool removed;
  } cases[] = {
      {"picture.png.part-" + ended + "-0", true},
      {"store.part-" + ended + "-12", true},
      {"picture.png.part-" + running + "-0", false},    // its writer still runs
      {"holiday.part-" + ended + "-2.mkv", false},      // a name of the player's
      {"holiday.mkv.part-" + ended + "-2", false},      // not one of the names
      {"picture.png.part-" + ended + "-0.bak", false},  // something after the count
      {"picture.png.part-" + ended + "-", false},       // no count
      {"picture.png.part-" + ended, false},             // no count
      {"picture.png.part-0-1", false},                  // no process
      {"picture.png.part--" + ended + "-1", false},     // no process
  };
  for (const auto& c : cases) std::ofstream(folder / c.name) << "cut short";
  const auto own = [](std::string_view name) { return name == "picture.png" || name == "store"; };
  // Two of the ten files qualify. The loop after this checks each file by name, since a right
  // count could still come from removing the wrong ones.
  EXPECT_EQ(engine::files::RemoveStaleParts(folder.string(), own), 2);
  for (const auto& c : cases) EXPECT_EQ(fs::exists(folder / c.name), !c.removed) << c.name;
}

}  // namespace
