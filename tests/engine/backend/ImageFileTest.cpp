#include <gtest/gtest.h>
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

#include <csignal>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>

#include "engine/Render.h"
#include "engine/backend/ImageFile.h"

namespace {

namespace fs = std::filesystem;

class ImageFileTest : public ::testing::Test {
 protected:
  ImageFileTest()
      : folder(fs::temp_directory_path() / ("rootmire-image-" + std::to_string(getpid()) + "-" +
                                            ::testing::UnitTest::GetInstance()->current_test_info()->name())),
        picture("noise", 64, 64) {
    fs::remove_all(folder);
    fs::create_directories(folder);
    // Pixels that do not pack small, so that the file is several kilobytes.
    std::uint32_t seed = 12345;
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

// The disk fills up while the picture is written: the child may write only a kilobyte per file.
TEST_F(ImageFileTest, APictureOnAFullDiskFailsAndLeavesNoCutFile) {
  const fs::path file = folder / "shot.png";
  const pid_t child = fork();
  ASSERT_GE(child, 0);
  if (child == 0) {
    std::signal(SIGXFSZ, SIG_IGN);
    const rlimit limit{.rlim_cur = 1024, .rlim_max = 1024};
    setrlimit(RLIMIT_FSIZE, &limit);
    _exit(engine::SavePng(picture, file.string()) ? 1 : 0);
  }
  int status = 0;
  ASSERT_EQ(waitpid(child, &status, 0), child);
  EXPECT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 0);
  EXPECT_TRUE(fs::is_empty(folder));
}

}  // namespace
