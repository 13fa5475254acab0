/*
 * Checks text measurement and mesh building with a fake glyph source, so that widths, heights and
 * bounds can be worked out by hand from the font size. The fixture installs the source before it
 * creates the label; a case then changes the label through its setters and reads back the
 * preferred size, the mesh or the fitted font size. Asking for the mesh is what makes the label
 * request glyphs and fit its size, so some cases call it only for that effect.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <memory>

#include "../FakeGlyphSource.h"
#include "UiFixture.h"
#include "engine/Font.h"
#include "engine/GameObject.h"
#include "engine/uikit/Canvas.h"
#include "engine/uikit/ContentSizeFitter.h"
#include "engine/uikit/Text.h"

namespace engine::ui::uitest {
namespace {

// Fake glyphs are blocks half the pixel size wide on lines of the pixel size.
class TextTest : public UiTest {
 protected:
  TextTest() {
    Font::SetSource(source);
    label = ui.Rect("label", {100, 100, 400, 100})->gameObject()->AddComponent<Text>();
    label->SetFontSize(20);
  }
  // The source is shared by all of Font, so it must not outlive the case that set it.
  ~TextTest() override { Font::SetSource(nullptr); }

  // Works in the label's own space, so its position (100, 100) does not appear. The inverted start
  // values let the first vertex set every side.
  Rect GlyphBounds() {
    float minX = 1e9f, minY = 1e9f, maxX = -1e9f, maxY = -1e9f;
    for (const UIVertex& v : label->mesh().vertices()) {
      minX = std::min(minX, v.position.x);
      minY = std::min(minY, v.position.y);
      maxX = std::max(maxX, v.position.x);
      maxY = std::max(maxY, v.position.y);
    }
    return {minX, minY, maxX - minX, maxY - minY};
  }

  std::shared_ptr<rendertest::FakeGlyphSource> source = std::make_shared<rendertest::FakeGlyphSource>();
  Text* label = nullptr;
};

TEST_F(TextTest, PreferredWidthGrowsWithTheText) {
  label->SetText("ab");
  const float two = label->preferredWidth();
  label->SetText("abcd");
  // Two glyphs of 10.
  EXPECT_FLOAT_EQ(two, 20);
  EXPECT_FLOAT_EQ(label->preferredWidth(), 2 * two);
  label->SetText("abcd\nab");  // the widest line counts
  EXPECT_FLOAT_EQ(label->preferredWidth(), 2 * two);
  EXPECT_FLOAT_EQ(label->preferredHeight(), 40);
}

// The canvas scale alone must mark the mesh dirty, as no setter of the label is called: 20 units
// at scale 2 need glyphs of 40 pixels.
TEST_F(TextTest, GlyphsAreMadeAtTheSizeTheTextHasOnTheScreen) {
  label->SetText("ab");
  label->mesh();
  EXPECT_EQ(source->requestedSizes.back(), Font::SnapPixelSize(20));
  ui.canvas()->SetScaleFactor(2);
  EXPECT_TRUE(label->verticesDirty());
  label->mesh();
  EXPECT_EQ(source->requestedSizes.back(), Font::SnapPixelSize(40));
  EXPECT_FLOAT_EQ(label->preferredWidth(), 20);  // the same size in interface units
}

// Six Cyrillic and two Chinese characters give 8 quads, although the string holds 19 bytes of
// UTF-8.
TEST_F(TextTest, CyrillicAndCjkTextsBuildOneQuadPerGlyph) {
  label->SetText("Привет 你好");
  EXPECT_EQ(label->mesh().currentVertCount(), 8 * 4);  // the space draws nothing
}

// Y grows upwards, so the top is at 100 - 20 = 80; the centre is at (400 - 40) / 2 = 180 and (100
// - 20) / 2 = 40.
TEST_F(TextTest, AlignmentPlacesTheBlockInTheRectangle) {
  label->SetText("abcd");  // 40 wide, 20 high, in a 400 x 100 rectangle with its pivot at the lower left
  label->SetAlignment(TEXT_ANCHOR::UPPER_LEFT);
  EXPECT_EQ(GlyphBounds(), (Rect{0, 80, 40, 20}));
  label->SetAlignment(TEXT_ANCHOR::MIDDLE_CENTER);
  EXPECT_EQ(GlyphBounds(), (Rect{180, 40, 40, 20}));
  label->SetAlignment(TEXT_ANCHOR::LOWER_RIGHT);
  EXPECT_EQ(GlyphBounds(), (Rect{360, 0, 40, 20}));
}

TEST_F(TextTest, LongLinesWrapAtSpacesToTheRectanglesWidth) {
  label->rectTransform()->SetSizeDelta({100, 100});
  label->SetText("abcd efgh ijkl");  // each word is 40 wide; two fit in 100
  // The third word goes to a second line: 2 x 20.
  EXPECT_FLOAT_EQ(label->preferredHeight(), 40);
  label->SetHorizontalOverflow(HORIZONTAL_WRAP::NO_WRAP);
  EXPECT_FLOAT_EQ(label->preferredHeight(), 20);
}

TEST_F(TextTest, BestFitPicksTheLargestSizeThatFits) {
  label->SetText("abcdefghij");  // ten glyphs of half the size: 5 x size wide
  label->SetHorizontalOverflow(HORIZONTAL_WRAP::NO_WRAP);
  label->SetResizeTextForBestFit(true);
  label->SetResizeTextRange(10, 200);
  label->mesh();
  EXPECT_EQ(label->cachedFontSize(), 80);  // 400 wide allows 80; 100 high allows 100
}

TEST_F(TextTest, WithoutAFontNothingIsBuiltAndThePreferredSizeIsZero) {
  Font::SetSource(nullptr);
  label->SetText("abc");
  EXPECT_EQ(label->mesh().currentVertCount(), 0);
  EXPECT_FLOAT_EQ(label->preferredWidth(), 0);
}

// Ten glyphs give 100 and eighteen give 180, so the fitter both shrinks the 400 wide rectangle and
// widens it again.
TEST_F(TextTest, AFitterFollowsTheTextsPreferredWidth) {
  label->gameObject()->AddComponent<ContentSizeFitter>()->horizontalFit = FIT_MODE::PREFERRED_SIZE;
  label->SetText("abcdefghij");
  Canvas::ForceUpdateCanvases();
  EXPECT_FLOAT_EQ(label->rectTransform()->size().x, 100);
  label->SetText("abcdefghijklmnopqr");
  Canvas::ForceUpdateCanvases();
  EXPECT_FLOAT_EQ(label->rectTransform()->size().x, 180);
}

}  // namespace
}  // namespace engine::ui::uitest
