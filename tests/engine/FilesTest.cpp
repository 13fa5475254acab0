#include <gtest/gtest.h>
#include <unistd.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>

#include "engine/Files.h"
#include "support/FullDisk.h"

namespace {

namespace fs = std::filesystem;
using engine::files::Access;

std::string ReadBytes(const fs::path& file) {
  std::ifstream in(file, std::ios::binary);
  return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

class FilesTest : public ::testing::Test {
 protected:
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
  EXPECT_EQ(fs::status(file).permissions() & fs::perms::all, fs::perms::owner_read | fs::perms::owner_write);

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

}  // namespace
