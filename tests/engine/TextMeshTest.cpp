/*
 * Checks where text meshes put their glyphs, and with which colour, texture and glyph size. A fake
 * glyph source gives glyphs of known size, so the expected pixels can be worked out by hand. A
 * test makes a text, draws it into a list and compares the bounds or single vertices of its runs
 * with world rectangles turned into pixels. The font source is set through a static call, so the
 * fixture installs its own and takes it away again at the end.
 */
#include <gtest/gtest.h>

#include <memory>

#include "FakeGlyphSource.h"
#include "RenderFixture.h"
#include "engine/TextMesh.h"

namespace engine::rendertest {
namespace {

constexpr int PIXEL_SIZE = 40;
constexpr float PPU = 72;  // pixels per unit of the default test camera

class TextMeshTest : public RenderTest {
 protected:
  TextMeshTest() : source(std::make_shared<FakeGlyphSource>()) {
    Font::SetSource(source);
    MakeCamera();
  }
  ~TextMeshTest() override { Font::SetSource(nullptr); }

  // A text at the origin whose glyphs are half a unit wide and one unit high.
  static TextMesh* MakeText(const std::string& text, TEXT_ANCHOR anchor = TEXT_ANCHOR::UPPER_LEFT,
                            TEXT_ALIGNMENT alignment = TEXT_ALIGNMENT::LEFT) {
    auto* mesh = GameObject::Create("text")->AddComponent<TextMesh>();
    mesh->text = text;
    mesh->fontSize = PIXEL_SIZE;
    mesh->anchor = anchor;
    mesh->alignment = alignment;
    return mesh;
  }

  // Pixels of a world rectangle given by its left, top, width and height.
  static Rect Pixels(float left, float top, float width, float height) {
    // The draw list counts y downwards from the top of the screen, so the top is subtracted.
    // Pixels(-1, 0.5, 2, 1) starts at 640 - 72 = 568 and 360 - 36 = 324 and measures 144 by 72.
    return {640 + left * PPU, 360 - top * PPU, width * PPU, height * PPU};
  }

  // Shared with Font, so that a test can read which glyph sizes were asked for.
  std::shared_ptr<FakeGlyphSource> source;
};

// Four glyphs of half a unit make a block of 2 by 1. Its anchor point has to land on the origin:
// for MIDDLE_CENTER the left edge moves to -1 and the top to 0.5, for LOWER_RIGHT to -2 and 1.
TEST_F(TextMeshTest, PutsTheAnchorOfTheBlockAtItsObject) {
  const struct {
    TEXT_ANCHOR anchor;
    float left, top;
  } cases[] = {
      {TEXT_ANCHOR::UPPER_LEFT, 0, 0},        {TEXT_ANCHOR::UPPER_CENTER, -1, 0},
      {TEXT_ANCHOR::UPPER_RIGHT, -2, 0},      {TEXT_ANCHOR::MIDDLE_LEFT, 0, 0.5f},
      {TEXT_ANCHOR::MIDDLE_CENTER, -1, 0.5f}, {TEXT_ANCHOR::LOWER_RIGHT, -2, 1},
  };
  for (const auto& c : cases) {
    TextMesh* text = MakeText("abcd", c.anchor);
    const DrawList list = Draw();
    ASSERT_EQ(Runs(list).size(), 1u);
    EXPECT_EQ(PixelBounds(list, Runs(list)[0]), Pixels(c.left, c.top, 2, 1)) << static_cast<int>(c.anchor);
    EXPECT_EQ(text->MeasureBlock(PIXEL_SIZE), (Vector2{2, 1}));
    // Removed before the next case, whose drawing would otherwise contain this text as well.
    DestroyImmediate(text->gameObject());
  }
}

// The second line is 1 unit wide in a block of 2, which leaves 1 unit to share out: none of it
// goes on the left for LEFT, half for CENTER and all for RIGHT.
TEST_F(TextMeshTest, LinesAlignWithinTheBlock) {
  const struct {
    TEXT_ALIGNMENT alignment;
    float secondLineLeft;
  } cases[] = {{TEXT_ALIGNMENT::LEFT, 0}, {TEXT_ALIGNMENT::CENTER, 0.5f}, {TEXT_ALIGNMENT::RIGHT, 1}};
  for (const auto& c : cases) {
    TextMesh* text = MakeText("abcd\nab", TEXT_ANCHOR::UPPER_LEFT, c.alignment);
    const DrawList list = Draw();
    // Each glyph adds four vertices; the second line's first glyph begins at vertex 16.
    const DrawVertex& corner = list.vertices()[Runs(list)[0].firstVertex + 16];
    EXPECT_FLOAT_EQ(corner.x, 640 + c.secondLineLeft * PPU);
    EXPECT_FLOAT_EQ(corner.y, 360 + 1 * PPU);
    DestroyImmediate(text->gameObject());
  }
}

// Character size 2 and scale 0.5 cancel out, so the two glyphs still cover 1 by 1 unit, now with
// their upper left corner at (1, 1).
TEST_F(TextMeshTest, FollowsItsTransformAndCharacterSize) {
  TextMesh* text = MakeText("ab");
  text->characterSize = 2;
  text->transform()->SetPosition({1, 1, 0});
  text->transform()->SetLocalScale({0.5f, 0.5f, 1});
  const DrawList list = Draw();
  EXPECT_EQ(PixelBounds(list, Runs(list)[0]), Pixels(1, 1, 1, 1));
}

TEST_F(TextMeshTest, TintsByColourAndMaterialAndDrawsFromTheGlyphAtlas) {
  TextMesh* text = MakeText("a");
  text->color = {1, 0, 0, 1};
  text->material()->color = {1, 1, 1, 0.5f};
  text->material()->mainTextureOffset = {0.5f, 0.5f};  // belongs to the material's own texture
  const DrawList list = Draw();
  const DrawCommand run = Runs(list)[0];
  EXPECT_EQ(run.texture, Font::GetGlyph(U'a', PIXEL_SIZE)->atlas);
  const DrawVertex& topLeft = list.vertices()[run.firstVertex];
  // The two colours are multiplied channel by channel: red (1, 0, 0, 1) times (1, 1, 1, 0.5) gives
  // (1, 0, 0, 0.5).
  EXPECT_EQ(Pack(topLeft), Texture::PackColor({1, 0, 0, 0.5f}));
  // The material's offset of 0.5 must not reach the glyph coordinates, or the letter would be cut
  // from the wrong part of the atlas.
  EXPECT_FLOAT_EQ(topLeft.u, 0);
  EXPECT_FLOAT_EQ(topLeft.v, 0);
}

TEST_F(TextMeshTest, WithoutAFontSizeTheGlyphsAreMadeAtTheSizeTheyAreShown) {
  TextMesh* text = MakeText("a");
  text->fontSize = 0;
  Draw();  // one unit is 72 pixels high: glyphs of the next step, 80
  // Stops the test here if no glyph was requested, since back() on an empty vector is undefined.
  ASSERT_FALSE(source->requestedSizes.empty());
  EXPECT_EQ(source->requestedSizes.back(), 80);
}

TEST_F(TextMeshTest, DrawsNothingWithoutAFont) {
  MakeText("abc");
  Font::SetSource(nullptr);
  EXPECT_TRUE(Runs(Draw()).empty());
}

TEST_F(TextMeshTest, SpacesAdvanceWithoutDrawing) {
  MakeText("a b");
  const DrawList list = Draw();
  // Two triangles for each of the two letters; the space adds none but still moves b to the right.
  EXPECT_EQ(list.triangleCount(), 4u);
  EXPECT_EQ(PixelBounds(list, Runs(list)[0]), Pixels(0, 0, 2, 1));  // a, a one-unit space, b
}

}  // namespace
}  // namespace engine::rendertest
