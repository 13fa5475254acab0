/*
 * Checks writing and reading PNG files: the round trip, the targets that are refused, parts left
 * by a killed run, and a disk that fills up. Each case writes the same noise picture into a folder
 * of its own, which is removed at the end. The cases look at what remains in the folder as well as
 * at the returned result, since a failed write must leave things as they were.
 */
#include <gtest/gtest.h>
#include <sys/stat.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>
#include <vector>

#include "engine/Log.h"
#include "engine/Render.h"
#include "engine/backend/ImageFile.h"
#include "support/FullDisk.h"
#include "support/GameProcess.h"

namespace {

namespace fs = std::filesystem;

class ImageFileTest : public ::testing::Test {
 protected:
  // The process id and the test's name keep runs side by side out of each other's folder; whatever
  // stood there is removed first, so a case starts with it empty.
  ImageFileTest()
      : folder(fs::temp_directory_path() / ("rootmire-image-" + std::to_string(getpid()) + "-" +
                                            ::testing::UnitTest::GetInstance()->current_test_info()->name())),
        picture("noise", 64, 64) {
    fs::remove_all(folder);
    fs::create_directories(folder);
    // Pixels that do not pack small, so that the file is several kilobytes.
    std::uint32_t seed = 12345;
    // Each value follows from the one before in wrapping 32-bit arithmetic from a fixed start, so
    // the noise is the same in each run. The alpha is set to full.
    for (std::uint32_t& pixel : picture.pixels())
      pixel = (seed = seed * 1664525u + 1013904223u) | 0xFF000000u;
  }
  ~ImageFileTest() override { fs::remove_all(folder); }

  const fs::path folder;
  engine::Texture picture;
};

TEST_F(ImageFileTest, APictureWrittenReadsBack) {
  const fs::path file = folder / "shot.png";
  ASSERT_TRUE(engine::SavePng(picture, file.string()));
  const auto read = engine::LoadPng(file.string(), "read");
  ASSERT_NE(read, nullptr);
  EXPECT_EQ(read->pixels(), picture.pixels());
}

TEST_F(ImageFileTest, APictureIsWrittenOnlyWhereNothingOrARegularFileStands) {
  const fs::path target = folder / "target";
  std::ofstream(target) << "kept";
  fs::create_symlink(target, folder / "link");
  fs::create_directories(folder / "folder");
  // A plain open of a fifo for writing waits for a reader, so a SavePng that tried it would hang
  // here instead of failing.
  ASSERT_EQ(::mkfifo((folder / "fifo").c_str(), 0600), 0);
  const struct {
    const char* name;
    const char* fault;
  } refused[] = {{"link", "it is a symbolic link"},
                 {"folder", "it is not a regular file"},
                 {"fifo", "it is not a regular file"}};
  for (const auto& c : refused) {
    SCOPED_TRACE(c.name);
    std::vector<std::string> errors;
    engine::SetLogSink([&](engine::LogLevel, std::string_view message) { errors.emplace_back(message); });
    const fs::path file = folder / c.name;
    // symlink_status looks at the link itself and does not follow it, so a link replaced by a
    // regular file would be noticed.
    const fs::file_type before = fs::symlink_status(file).type();
    EXPECT_FALSE(engine::SavePng(picture, file.string()));
    EXPECT_EQ(fs::symlink_status(file).type(), before);
    ASSERT_EQ(errors.size(), 1u);
    EXPECT_EQ(errors[0], "Cannot write " + file.string() + ": " + c.fault);
  }
  // The sink refers to the errors of the last round, which are gone by now, so it is taken out
  // before SavePng runs again.
  engine::SetLogSink({});
  // Refusing the link must also spare the file it points to. Named directly, that same file may be
  // overwritten.
  std::ifstream kept(target);
  EXPECT_EQ(std::string(std::istreambuf_iterator<char>(kept), {}), "kept");
  ASSERT_TRUE(engine::SavePng(picture, target.string()));
  EXPECT_NE(engine::LoadPng(target.string(), "read"), nullptr);
}

TEST_F(ImageFileTest, APictureWrittenAgainTakesAwayOnlyItsOwnPartsThatAKilledRunLeft) {
  // The mark carries the id of a process that has ended, so no running writer can still own such a
  // part.
  const std::string mark = ".part-" + std::to_string(rootmire::test::EndedProcessId()) + "-0";
  const fs::path file = folder / "shot.png";
  // The part of other.png has the same mark but belongs to another picture, so saving shot.png
  // must leave it alone.
  for (const char* name : {"shot.png", "other.png"}) std::ofstream(folder / (name + mark)) << "cut short";
  ASSERT_TRUE(engine::SavePng(picture, file.string()));
  EXPECT_FALSE(fs::exists(folder / ("shot.png" + mark)));
  EXPECT_TRUE(fs::exists(folder / ("other.png" + mark)));
}

// The disk fills up while the picture is written: the child may write only a kilobyte per file.
TEST_F(ImageFileTest, APictureOnAFullDiskFailsAndLeavesNoCutFile) {
  const fs::path file = folder / "shot.png";
  // The callback returns true when SavePng reports failure. The noise needs far more than 1024
  // bytes, so the limit strikes in the middle of the writing.
  EXPECT_TRUE(rootmire::test::OnAFullDisk(1024, [&] { return !engine::SavePng(picture, file.string()); }));
  // An empty folder rules out both a cut shot.png and a leftover part beside it.
  EXPECT_TRUE(fs::is_empty(folder));
}

}  // namespace
