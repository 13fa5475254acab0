/*
 * Checks glyph lookup through Font's static functions: size steps, trimming, reuse, the fallback
 * for missing glyphs and the growth of atlases. The fixture installs a new fake source for each
 * test and takes it away afterwards, because Font holds it in shared state. Tests set the source's
 * public fields before asking for a glyph.
 */
#include <gtest/gtest.h>

#include <memory>

#include "FakeGlyphSource.h"
#include "engine/Font.h"
#include "engine/Render.h"

namespace engine::rendertest {
namespace {

class FontTest : public ::testing::Test {
 protected:
  FontTest() : source(std::make_shared<FakeGlyphSource>()) { Font::SetSource(source); }
  ~FontTest() override { Font::SetSource(nullptr); }

  std::shared_ptr<FakeGlyphSource> source;
};

TEST_F(FontTest, SnapsWishedSizesUpToTheNextStepWithinTheLimits) {
  const struct {
    float wish;
    int size;
  } cases[] = {{0, 6}, {6, 6}, {6.5f, 8}, {33, 40}, {72, 80}, {500, Font::MAX_PIXEL_SIZE}};
  for (const auto& c : cases) EXPECT_EQ(Font::SnapPixelSize(c.wish), c.size) << c.wish;
}

TEST_F(FontTest, CutsTheTransparentBorderOffAGlyph) {
  source->border = 3;
  const Glyph* glyph = Font::GetGlyph(U'a', 20);
  ASSERT_NE(glyph, nullptr);
  // The source's picture is 16 by 26 with its frame; cutting 3 pixels from each side leaves 10 by
  // 20.
  EXPECT_EQ(glyph->width, 10);
  EXPECT_EQ(glyph->height, 20);
  EXPECT_EQ(glyph->left, 0);  // the frame started 3 pixels left of the pen
  EXPECT_EQ(glyph->top, 0);
  EXPECT_EQ(glyph->atlas->GetPixel(glyph->x, glyph->y), 0xFFFFFFFFu);
  EXPECT_EQ(glyph->atlas->GetPixel(glyph->x + glyph->width, glyph->y), 0u);
}

TEST_F(FontTest, MakesEachGlyphOnceAndASpaceWithoutAPicture) {
  Font::GetGlyph(U'a', 20);
  Font::GetGlyph(U'a', 20);
  // This relies on a new source starting without old glyphs: an 'a' of size 20 kept from another
  // test would leave this list empty.
  EXPECT_EQ(source->requestedSizes.size(), 1u);
  const Glyph* space = Font::GetGlyph(U' ', 20);
  ASSERT_NE(space, nullptr);
  EXPECT_EQ(space->atlas, nullptr);
  EXPECT_FLOAT_EQ(space->advance, 20.0f);
}

TEST_F(FontTest, AMissingGlyphShowsAsAQuestionMark) {
  source->missing = {U'根'};
  const Glyph* glyph = Font::GetGlyph(U'根', 20);
  EXPECT_EQ(glyph, Font::GetGlyph(U'?', 20));
  source->missing.insert(U'?');
  EXPECT_EQ(Font::GetGlyph(U'根', 24), nullptr);  // another size, before its '?' was made
}

TEST_F(FontTest, FullAtlasesAreFollowedByNewOnesAndGlyphsNeverMove) {
  constexpr int SIZE = 160;  // 80 x 160 blocks: 18 fit in one 512 x 512 atlas
  // A copy, so that the comparisons below use the values of this moment and not whatever the
  // stored glyph holds later.
  const Glyph first = *Font::GetGlyph(U'A', SIZE);
  // With 'A' this makes 41 glyphs, which fill atlases as 18 + 18 + 5, hence three.
  for (char32_t c = U'B'; c < U'B' + 40; ++c) ASSERT_NE(Font::GetGlyph(c, SIZE), nullptr);
  EXPECT_EQ(Font::AtlasCount(SIZE), 3);
  const Glyph* again = Font::GetGlyph(U'A', SIZE);
  EXPECT_EQ(again->atlas, first.atlas);
  EXPECT_EQ(again->x, first.x);
  EXPECT_EQ(again->y, first.y);
  EXPECT_EQ(first.atlas->width(), 512);
  EXPECT_EQ(first.atlas->height(), 512);
}

TEST_F(FontTest, WithoutASourceThereAreNoGlyphs) {
  Font::SetSource(nullptr);
  EXPECT_EQ(Font::GetGlyph(U'a', 20), nullptr);
  EXPECT_EQ(Font::LineHeight(20), 0);
}

}  // namespace
}  // namespace engine::rendertest
