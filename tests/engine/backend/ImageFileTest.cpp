#include <gtest/gtest.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>

#include "engine/Render.h"
#include "engine/backend/ImageFile.h"
#include "support/FullDisk.h"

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
  EXPECT_TRUE(rootmire::test::OnAFullDisk(1024, [&] { return !engine::SavePng(picture, file.string()); }));
  EXPECT_TRUE(fs::is_empty(folder));
}

}  // namespace
