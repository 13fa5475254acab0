/*
 * Checks that art painted or synthesised once is kept on disk and read back after a restart, by
 * counting how often the painter and sound callbacks run. The cache is static, so the fixture
 * closes it around each test and imitates a new run by closing and reopening it on the same
 * folder. Tests paint, flush, restart, zero the counter and paint again: a count of zero means the
 * pixels came from disk. Other tests damage, cut short or link what lies in the folder between two
 * starts and look at the log as well as the pixels.
 */
#include <gtest/gtest.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <memory>
#include <string>
#include <vector>

#include "assets/ArtCache.h"
#include "assets/Painter.h"
#include "engine/Audio.h"
#include "engine/Render.h"
#include "support/GameProcess.h"
#include "support/LogCapture.h"

namespace rootmire {
namespace {

namespace fs = std::filesystem;
using engine::Color;

// One full step asks for 8 * 8 = 64 pixels, so a picture of two steps counts 128.
constexpr int SIDE = 8;

// Each test keeps its entries in a folder of its own, opened as a run of the game would open it;
// a new "start" closes and opens it again.
class ArtCacheTest : public ::testing::Test {
 protected:
  // The process id keeps test processes running side by side out of each other's folders. Tests
  // within one process share the path, hence the removal before and after.
  ArtCacheTest() : folder(fs::temp_directory_path() / ("rootmire-art-" + std::to_string(::getpid()))) {
    fs::remove_all(folder);
  }
  ~ArtCacheTest() override {
    // Closed before the folder goes, since the cache outlives the fixture and would otherwise stay
    // open for the next test.
    ArtCache::Close();
    fs::remove_all(folder);
  }

  // Leaves the counter and the log as they are; a test that measures one start resets them itself.
  void Start(const std::string& version = "painters 1") {
    ArtCache::Close();
    ArtCache::Open(folder.string(), version);
  }

  // A picture in two steps: a colour over the whole, then a disc over it. Counts the pixels the
  // painters were asked for.
  std::shared_ptr<engine::Texture> PaintPicture(Color fill, bool secondStep = true) {
    auto texture = Painter::ClearTexture("test_picture", SIDE, SIDE);
    const Painter::Region all{0, 0, SIDE, SIDE};
    Painter::Paint(*texture, all, [&](float, float, int, int) {
      ++painted;
      return fill;
    });
    if (secondStep) {
      Painter::PaintOver(*texture, all, [&](float u, float v, int, int) {
        ++painted;
        return Painter::WithAlpha(
            Color::white(), Painter::Cover(Painter::EllipseDistance(u, v, 0.5f, 0.5f, 0.3f, 0.3f, all)));
      });
    }
    return texture;
  }

  // Throws if the folder does not exist, and the order of the paths is unspecified.
  std::vector<fs::path> Entries() const {
    std::vector<fs::path> entries;
    for (const auto& entry : fs::directory_iterator(folder)) entries.push_back(entry.path());
    return entries;
  }

  fs::path folder;
  int painted = 0;
  test::LogCapture log;
};

TEST_F(ArtCacheTest, APictureIsPaintedOnceAndReadBackByLaterStarts) {
  Start();
  const auto first = PaintPicture(Color::Hex(0x3080C0));
  ArtCache::Flush();
  EXPECT_EQ(painted, 2 * SIDE * SIDE);

  Start();
  painted = 0;
  const auto again = PaintPicture(Color::Hex(0x3080C0));
  EXPECT_EQ(painted, 0);
  EXPECT_EQ(again->pixels(), first->pixels());
}

TEST_F(ArtCacheTest, AChangedPainterPaintsAnew) {
  Start("painters 1");
  const auto first = PaintPicture(Color::Hex(0x3080C0));
  ArtCache::Flush();

  Start("painters 2");
  painted = 0;
  // Name, size and regions match the first picture, so the version string is what sets the two
  // starts apart.
  const auto changed = PaintPicture(Color::Hex(0xC03030));
  EXPECT_EQ(painted, 2 * SIDE * SIDE);
  // The corner lies outside the disc of radius 0.3 about the middle, so it still shows the plain
  // fill.
  EXPECT_EQ(changed->GetPixel(0, 0), engine::Texture::PackColor(Color::Hex(0xC03030)));
  ArtCache::Flush();

  // The new painting is what the next start of the changed code reads back.
  Start("painters 2");
  EXPECT_EQ(PaintPicture(Color::Hex(0xC03030))->pixels(), changed->pixels());
}

TEST_F(ArtCacheTest, ADamagedEntryIsLoggedAndPaintedAnewNeverShown) {
  Start();
  const auto first = PaintPicture(Color::Hex(0x3080C0));
  ArtCache::Flush();
  ASSERT_EQ(Entries().size(), 1u);
  const fs::path entry = Entries().front();
  const auto size = fs::file_size(entry);
  // The size is taken once, so the second pass relies on the first having stored the entry whole
  // again. With 1000 bytes, the first pass overwrites bytes 500 to 503 and the second cuts the
  // file to 997.
  for (const auto damage : {size / 2, size - 3}) {  // pixels overwritten; the file cut short
    if (damage == size / 2) {
      // Opening for reading as well as writing keeps the contents; writing alone would empty the
      // file. The block's end closes it before the restart.
      std::fstream file(entry, std::ios::in | std::ios::out | std::ios::binary);
      file.seekp(static_cast<std::streamoff>(damage));
      file.write("\x7F\x7F\x7F\x7F", 4);
    } else {
      fs::resize_file(entry, damage);
    }
    Start();
    // Otherwise the first pass's warning would satisfy the second pass's check.
    log.Clear();
    painted = 0;
    const auto repainted = PaintPicture(Color::Hex(0x3080C0));
    EXPECT_EQ(painted, 2 * SIDE * SIDE);
    EXPECT_EQ(repainted->pixels(), first->pixels());
    EXPECT_TRUE(log.Contains(engine::LogLevel::WARNING, "damaged")) << damage;
    ArtCache::Flush();  // stored whole again
  }
}

// A start that ended between two steps keeps the first; the next start paints the second.
TEST_F(ArtCacheTest, APictureKeptHalfwayIsFinishedByTheNextStart) {
  Start();
  const auto half = PaintPicture(Color::Hex(0x3080C0), false);
  ArtCache::Flush();

  Start();
  painted = 0;
  const auto finished = PaintPicture(Color::Hex(0x3080C0));
  EXPECT_EQ(painted, SIDE * SIDE);  // the second step alone
  // With the cache closed, the next picture is painted wholly in memory, a reference for the one
  // finished from a stored half.
  ArtCache::Close();
  painted = 0;
  EXPECT_EQ(PaintPicture(Color::Hex(0x3080C0))->pixels(), finished->pixels());
}

// Start is not called, so the cache stays closed throughout.
TEST_F(ArtCacheTest, WithoutAFolderEveryStartPaints) {
  for (int start = 0; start < 2; ++start) {
    painted = 0;
    PaintPicture(Color::Hex(0x3080C0));
    ArtCache::Flush();
    EXPECT_EQ(painted, 2 * SIDE * SIDE);
  }
  EXPECT_FALSE(fs::exists(folder));
}

TEST_F(ArtCacheTest, AFolderThatIsALinkIsNotUsed) {
  // Lies beside the fixture's folder, not in it, so the test removes it itself; the fixture's
  // clean-up takes away the link alone.
  const fs::path elsewhere = folder.string() + "-elsewhere";
  fs::create_directories(elsewhere);
  fs::create_symlink(elsewhere, folder);
  Start();
  EXPECT_FALSE(ArtCache::IsOpen());
  EXPECT_TRUE(log.Contains(engine::LogLevel::WARNING, "it is a symbolic link"));
  PaintPicture(Color::Hex(0x3080C0));
  ArtCache::Flush();
  EXPECT_TRUE(fs::is_empty(elsewhere));
  fs::remove_all(elsewhere);
}

TEST_F(ArtCacheTest, UnfinishedEntriesOfEndedRunsAreRemovedAtTheStart) {
  Start();
  const auto picture = PaintPicture(Color::Hex(0x3080C0));
  ArtCache::Flush();
  ASSERT_EQ(Entries().size(), 1u);
  const fs::path entry = Entries().front();
  // Both names follow one pattern, the entry's path, the writer's process id and a number; the two
  // differ in whether that process still runs.
  const fs::path stale = entry.string() + ".part-" + std::to_string(test::EndedProcessId()) + "-0";
  const fs::path writing = entry.string() + ".part-" + std::to_string(::getpid()) + "-7";
  for (const fs::path& part : {stale, writing}) std::ofstream(part) << "cut short";

  Start();
  EXPECT_FALSE(fs::exists(stale));
  EXPECT_TRUE(fs::exists(writing));  // its writer still runs
  EXPECT_TRUE(fs::exists(entry));
  EXPECT_TRUE(log.Contains("Art cache: removed 1 unfinished entries"));
}

TEST_F(ArtCacheTest, ASoundIsSynthesisedOnceAndReadBack) {
  int made = 0;
  const auto make = [&] {
    ++made;
    auto clip = std::make_shared<engine::AudioClip>();
    clip->name = "test_tone";
    clip->length = 0.5f;
    clip->samples = {0.25f, -0.5f, 1.0f};
    return clip;
  };
  Start();
  const auto first = ArtCache::Sound("test_tone", make);
  // No flush comes before this restart: the sound must reach the folder without one.
  Start();
  const auto again = ArtCache::Sound("test_tone", make);
  EXPECT_EQ(made, 1);
  EXPECT_EQ(again->name, "test_tone");
  EXPECT_EQ(again->length, first->length);
  EXPECT_EQ(again->samples, first->samples);
}

}  // namespace
}  // namespace rootmire
