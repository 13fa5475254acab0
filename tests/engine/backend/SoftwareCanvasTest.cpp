#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <cstdlib>
#include <memory>
#include <string>
#include <vector>

#include "assets/EngineTestScene.h"
#include "battle/BattleTestScene.h"
#include "battle/CameraDebug.h"
#include "engine/DrawList.h"
#include "engine/Font.h"
#include "engine/Render.h"
#include "engine/backend/Backend.h"
#include "engine/backend/CanvasSpans.h"
#include "engine/backend/SdlCanvas.h"
#include "engine/backend/SoftwareCanvas.h"
#include "engine/backend/TtfGlyphSource.h"
#include "support/TestApp.h"

namespace engine {
namespace {

constexpr int WIDTH = 64;
constexpr int HEIGHT = 48;
constexpr std::uint32_t BLUE = 0xFFFF0000u;
constexpr std::uint32_t RED = 0xFF0000FFu;

// ---- drawing lists by hand ----

struct Corner {
  float x, y, u = 0, v = 0;
};

// A quad of two triangles with the diagonal from its first to its third corner. Apart, the two are
// parted by a triangle that draws nothing, so that neither the canvas nor its filler takes them for
// one quad.
void AddQuad(DrawList& list, std::shared_ptr<Texture> texture, BLEND_MODE blend, const Corner (&corners)[4],
             std::uint32_t rgba = 0xFFFFFFFFu, bool apart = false) {
  list.BeginTriangles(std::move(texture), blend);
  int index[4];
  for (int i = 0; i < 4; ++i) {
    index[i] = list.AddVertex({.x = corners[i].x,
                               .y = corners[i].y,
                               .r = static_cast<std::uint8_t>(rgba),
                               .g = static_cast<std::uint8_t>(rgba >> 8),
                               .b = static_cast<std::uint8_t>(rgba >> 16),
                               .a = static_cast<std::uint8_t>(rgba >> 24),
                               .u = corners[i].u,
                               .v = corners[i].v});
  }
  list.AddTriangle(index[0], index[1], index[2]);
  if (apart) list.AddTriangle(index[0], index[0], index[0]);
  list.AddTriangle(index[2], index[3], index[0]);
}

void AddRect(DrawList& list, float x0, float y0, float x1, float y1, std::uint32_t rgba,
             BLEND_MODE blend = BLEND_MODE::ALPHA, std::shared_ptr<Texture> texture = nullptr) {
  AddQuad(list, std::move(texture), blend, {{x0, y0, 0, 0}, {x1, y0, 1, 0}, {x1, y1, 1, 1}, {x0, y1, 0, 1}},
          rgba);
}

std::uint32_t PixelOf(const SoftwareCanvas& canvas, int x, int y) {
  return canvas.picture().GetPixel(x, y);
}

int ChannelDifference(std::uint32_t a, std::uint32_t b) {
  int most = 0;
  for (int shift = 0; shift < 32; shift += 8)
    most = std::max(most,
                    std::abs(static_cast<int>((a >> shift) & 0xFF) - static_cast<int>((b >> shift) & 0xFF)));
  return most;
}

TEST(SoftwareCanvasTest, ARectangleCoversThePixelsWhoseCentresItHoldsAndNoMore) {
  SoftwareCanvas canvas(WIDTH, HEIGHT);
  DrawList list;
  list.Clear({0, 0, 1});
  AddRect(list, 10.5f, 4, 20.49f, 9.5f, RED);
  canvas.Draw(list);
  for (int y = 0; y < HEIGHT; ++y) {
    for (int x = 0; x < WIDTH; ++x) {
      const bool inside = x >= 10 && x < 20 && y >= 4 && y < 9;
      ASSERT_EQ(PixelOf(canvas, x, y), inside ? RED : BLUE) << x << ", " << y;
    }
  }
}

// Half-transparent triangles sharing an edge blend each pixel along it once.
TEST(SoftwareCanvasTest, TrianglesSharingAnEdgeFillEachPixelOnce) {
  SoftwareCanvas canvas(WIDTH, HEIGHT);
  DrawList list;
  list.Clear(Color::black());
  AddQuad(list, nullptr, BLEND_MODE::ALPHA, {{3.3f, 2.7f}, {60.1f, 5.2f}, {51.6f, 44.9f}, {1.2f, 40.4f}},
          0x80FFFFFFu);
  canvas.Draw(list);
  for (int y = 0; y < HEIGHT; ++y) {
    for (int x = 0; x < WIDTH; ++x) {
      const std::uint32_t red = PixelOf(canvas, x, y) & 0xFF;
      ASSERT_TRUE(red == 0 || red == 0x80) << x << ", " << y << ": " << red;
    }
  }
}

TEST(SoftwareCanvasTest, BlendModesMixWithWhatIsUnder) {
  // Over half-bright red with a quarter blue: green and a quarter blue at alpha 0.5 (0x80).
  const struct {
    BLEND_MODE blend;
    std::uint32_t expected;
  } cases[] = {
      {BLEND_MODE::ALPHA, 0xFF408040u},     // half of each
      {BLEND_MODE::ADDITIVE, 0xFF608080u},  // green and blue times alpha added, the alpha kept
      {BLEND_MODE::OPAQUE, 0x8040FF00u},    // replaced, alpha and all
  };
  for (const auto& c : cases) {
    SoftwareCanvas canvas(WIDTH, HEIGHT);
    DrawList list;
    list.Clear({0.5f, 0, 0.25f});
    AddRect(list, 0, 0, WIDTH, HEIGHT, 0x8040FF00u, c.blend);
    canvas.Draw(list);
    EXPECT_LE(ChannelDifference(PixelOf(canvas, 5, 5), c.expected), 1)
        << static_cast<int>(c.blend) << ": " << std::hex << PixelOf(canvas, 5, 5);
  }
}

// Clear corners are skipped when blended, as they change nothing; replacing still writes them.
TEST(SoftwareCanvasTest, ClearTrianglesLeaveThePictureUnlessTheyReplaceIt) {
  constexpr std::uint32_t CLEAR_WHITE = 0x00FFFFFFu;
  auto texture = std::make_shared<Texture>("white", 2, 2);
  for (int y = 0; y < 2; ++y) {
    for (int x = 0; x < 2; ++x) texture->SetPixel(x, y, 0xFFFFFFFFu);
  }
  const struct {
    BLEND_MODE blend;
    bool textured;
    std::uint32_t expected;
  } cases[] = {
      {BLEND_MODE::ALPHA, false, BLUE},         {BLEND_MODE::ALPHA, true, BLUE},
      {BLEND_MODE::ADDITIVE, false, BLUE},      {BLEND_MODE::ADDITIVE, true, BLUE},
      {BLEND_MODE::OPAQUE, false, CLEAR_WHITE}, {BLEND_MODE::OPAQUE, true, CLEAR_WHITE},
  };
  for (const auto& c : cases) {
    SoftwareCanvas canvas(WIDTH, HEIGHT);
    DrawList list;
    list.Clear({0, 0, 1});
    AddRect(list, 0, 0, WIDTH, HEIGHT, CLEAR_WHITE, c.blend, c.textured ? texture : nullptr);
    canvas.Draw(list);
    EXPECT_EQ(PixelOf(canvas, 5, 5), c.expected)
        << static_cast<int>(c.blend) << (c.textured ? " textured" : "");
  }
}

// A texture whose texels tell their column and row, and whose first column is clear.
std::shared_ptr<Texture> Labelled(int width, int height) {
  auto texture = std::make_shared<Texture>("labelled", width, height);
  for (int y = 0; y < height; ++y) {
    for (int x = 0; x < width; ++x) {
      const std::uint32_t alpha = x == 0 ? 0 : 0xFF;
      texture->SetPixel(
          x, y, static_cast<std::uint32_t>(x * 16) | static_cast<std::uint32_t>(y * 16) << 8 | alpha << 24);
    }
  }
  return texture;
}

// Texel centres lie at half-texel positions; between them a pixel mixes its neighbours.
TEST(SoftwareCanvasTest, TexturesAreFilteredBetweenTexelCentresAndTintedByTheCorners) {
  SoftwareCanvas canvas(WIDTH, HEIGHT);
  DrawList list;
  list.Clear({0, 0, 1});
  // Four texels by four over 32 by 32 pixels: eight pixels a texel; a half-bright green tint.
  AddRect(list, 0, 0, 32, 32, 0xFFFF80FFu, BLEND_MODE::ALPHA, Labelled(4, 4));
  canvas.Draw(list);
  EXPECT_EQ(PixelOf(canvas, 3, 3), BLUE);  // the clear first column lets the background through
  // Row 12 lies 1/16 of a texel below the centre of texel row 1: green 17, tinted to 9.
  const struct {
    int x;
    std::uint32_t red;  // 16 times the texel column the pixel's centre falls on
  } cases[] = {{19, 31}, {23, 39}, {27, 47}, {31, 48}};
  for (const auto& c : cases) {
    EXPECT_LE(ChannelDifference(PixelOf(canvas, c.x, 12), c.red | 9u << 8 | 0xFF000000u), 1)
        << c.x << ": " << std::hex << PixelOf(canvas, c.x, 12);
  }
}

TEST(SoftwareCanvasTest, RotatedTexturesAreClampedToTheirEdges) {
  SoftwareCanvas canvas(WIDTH, HEIGHT);
  DrawList list;
  list.Clear({0, 0, 1});
  // Texture coordinates past 1 read the last column and row, as a clamped texture does.
  AddQuad(list, Labelled(4, 4), BLEND_MODE::OPAQUE,
          {{32, 0, 0, 0}, {64, 24, 2, 0}, {32, 48, 2, 2}, {0, 24, 0, 2}});
  canvas.Draw(list);
  EXPECT_EQ(PixelOf(canvas, 32, 45) & 0xFFFFFFu, 0x3030u);
}

TEST(SoftwareCanvasTest, TrianglesOffThePictureOrNotNumbersDrawNothingOutsideIt) {
  SoftwareCanvas canvas(WIDTH, HEIGHT);
  DrawList list;
  list.Clear({0, 0, 1});
  AddRect(list, -1e9f, -5, 1e9f, 2, RED);
  AddRect(list, std::nanf(""), 0, 30, 30, RED);
  AddRect(list, -50, 100, 500, 400, RED);
  // Slivers whose texture coordinates change by the whole texture within a hair of a pixel.
  AddQuad(list, Labelled(4, 4), BLEND_MODE::ALPHA,
          {{0, 10, 0, 0}, {64, 10.01f, 1, 1}, {64, 10.5f, 0, 1}, {0, 10.49f, 1, 0}});
  AddQuad(list, Labelled(4, 4), BLEND_MODE::ALPHA,
          {{3, 40, 0, 0}, {3.01f, 20, 1, 1}, {3.02f, 40, 0, 1}, {3.01f, 41, 1, 0}});
  canvas.Draw(list);
  EXPECT_EQ(PixelOf(canvas, 0, 1), RED);
  EXPECT_EQ(PixelOf(canvas, WIDTH - 1, 1), RED);
  EXPECT_EQ(PixelOf(canvas, 10, 10), BLUE);
  EXPECT_EQ(PixelOf(canvas, 10, HEIGHT - 1), BLUE);
}

// ---- quads ----

// The quad's two triangles in a list of their own, apart or not.
DrawList QuadList(const std::shared_ptr<Texture>& texture, const Corner (&corners)[4], std::uint32_t rgba,
                  bool apart) {
  DrawList list;
  list.Clear(Color::black());
  AddQuad(list, texture, BLEND_MODE::ALPHA, corners, rgba, apart);
  return list;
}

std::vector<std::uint32_t> Drawn(const DrawList& list) {
  SoftwareCanvas canvas(WIDTH, HEIGHT);
  canvas.Draw(list);
  return canvas.picture().pixels();
}

// Two half-transparent quads side by side, and a triangle against the second, fill each pixel
// once, along the edges they share too, and the very pixels their triangles fill: upright,
// rotated, and with their corners the other way round.
TEST(SoftwareCanvasTest, QuadsSharingAnEdgeFillEachPixelOnce) {
  using Quad = Corner[4];
  const struct {
    const char* name;
    Quad first, second;
    Corner apex;  // of the triangle on the second quad's edge from its second corner to its third
  } cases[] = {
      {"upright",
       {{2.3f, 3.5f}, {20.5f, 3.5f}, {20.5f, 30.2f}, {2.3f, 30.2f}},
       {{20.5f, 3.5f}, {41.7f, 3.5f}, {41.7f, 30.2f}, {20.5f, 30.2f}},
       {60.1f, 16.6f}},
      {"rotated",
       {{10.2f, 1.1f}, {30.7f, 9.4f}, {22.6f, 29.9f}, {2.1f, 21.6f}},
       {{30.7f, 9.4f}, {51.2f, 17.7f}, {43.1f, 38.2f}, {22.6f, 29.9f}},
       {62.4f, 44.5f}},
      {"the other way round",
       {{2.1f, 21.6f}, {22.6f, 29.9f}, {30.7f, 9.4f}, {10.2f, 1.1f}},
       {{22.6f, 29.9f}, {43.1f, 38.2f}, {51.2f, 17.7f}, {30.7f, 9.4f}},
       {62.4f, 10.5f}},
  };
  constexpr std::uint32_t HALF_WHITE = 0x80FFFFFFu;
  for (const auto& c : cases) {
    auto draw = [&](bool apart) {
      DrawList list = QuadList(nullptr, c.first, HALF_WHITE, apart);
      const DrawList second = QuadList(nullptr, c.second, HALF_WHITE, apart);
      list.Insert(list.commands().size(), second);
      list.BeginTriangles(nullptr, BLEND_MODE::ALPHA);
      const Corner triangle[] = {c.second[1], c.apex, c.second[2]};
      int index[3];
      for (int i = 0; i < 3; ++i)
        index[i] =
            list.AddVertex({.x = triangle[i].x, .y = triangle[i].y, .r = 255, .g = 255, .b = 255, .a = 128});
      list.AddTriangle(index[0], index[1], index[2]);
      return Drawn(list);
    };
    const std::vector<std::uint32_t> joined = draw(false);
    for (std::size_t i = 0; i < joined.size(); ++i) {
      const std::uint32_t red = joined[i] & 0xFF;
      ASSERT_TRUE(red == 0 || red == 0x80) << c.name << " at " << i % WIDTH << ", " << i / WIDTH;
    }
    EXPECT_EQ(joined, draw(true)) << c.name;
  }
}

// A smooth texture: red across, green down.
std::shared_ptr<Texture> Gradient() {
  constexpr int SIDE = 16;
  auto texture = std::make_shared<Texture>("gradient", SIDE, SIDE);
  for (int y = 0; y < SIDE; ++y) {
    for (int x = 0; x < SIDE; ++x)
      texture->SetPixel(x, y,
                        static_cast<std::uint32_t>(x * 17) | static_cast<std::uint32_t>(y * 17) << 8 |
                            0x40u << 16 | 0xFF000000u);
  }
  return texture;
}

// A quad whose corners do not make one plane of texture coordinates, as a skinned mesh bends one,
// or that is not convex, fills as its two triangles do, to the byte.
TEST(SoftwareCanvasTest, AQuadOffOnePlaneOrNotConvexFillsAsItsTwoTriangles) {
  const struct {
    const char* name;
    bool textured;
    Corner corners[4];
  } cases[] = {
      {"skinned", true, {{4.2f, 3.1f, 0, 0}, {50.3f, 6.7f, 1, 0}, {58.9f, 44.2f, 1, 1}, {2.6f, 37.4f, 0, 1}}},
      {"a chevron", false, {{32.2f, 20.3f}, {4.1f, 4.4f}, {32.2f, 44.6f}, {60.3f, 4.9f}}},
  };
  for (const auto& c : cases) {
    const auto texture = c.textured ? Gradient() : nullptr;
    EXPECT_EQ(Drawn(QuadList(texture, c.corners, 0xC0FFFFFFu, false)),
              Drawn(QuadList(texture, c.corners, 0xC0FFFFFFu, true)))
        << c.name;
  }
}

// A quad filled as one shape shows what its two triangles show, within 1 a channel, over the same
// pixels: upright across mixed rows, rotated from four texels a pixel, mirrored and tinted.
TEST(SoftwareCanvasTest, AQuadFillsAsItsTwoTrianglesWithinOneAChannel) {
  const struct {
    const char* name;
    std::uint32_t rgba;
    Corner corners[4];
  } cases[] = {
      {"upright",
       0xFFFFFFFFu,
       {{3.3f, 2.7f, 0, 0}, {59.1f, 2.7f, 1, 0}, {59.1f, 45.2f, 1, 1}, {3.3f, 45.2f, 0, 1}}},
      {"rotated",
       0xFFFFFFFFu,
       {{30.3f, 1.2f, 0, 0}, {61.7f, 20.9f, 1, 0}, {33.9f, 46.6f, 1, 1}, {2.5f, 26.9f, 0, 1}}},
      {"mirrored and tinted",
       0xA080C0FFu,
       {{59.1f, 4.4f, 0, 0}, {6.2f, 9.3f, 1, 0}, {9.7f, 43.8f, 1, 1}, {62.6f, 38.9f, 0, 1}}},
  };
  const auto texture = Gradient();
  for (const auto& c : cases) {
    const std::vector<std::uint32_t> joined = Drawn(QuadList(texture, c.corners, c.rgba, false));
    const std::vector<std::uint32_t> apart = Drawn(QuadList(texture, c.corners, c.rgba, true));
    const std::vector<std::uint32_t> background = Drawn(QuadList(texture, c.corners, 0, true));
    for (std::size_t i = 0; i < joined.size(); ++i) {
      ASSERT_LE(ChannelDifference(joined[i], apart[i]), 1)
          << c.name << " at " << i % WIDTH << ", " << i / WIDTH;
      ASSERT_EQ(joined[i] == background[i], apart[i] == background[i]) << c.name << " at " << i;
    }
  }
}

// ---- what does not move ----

// The frame begins with a textured backdrop and a rectangle, then draws a moving square.
DrawList Frame(const std::shared_ptr<Texture>& backdrop, float squareX) {
  DrawList list;
  list.Clear(Color::black());
  AddRect(list, 0, 0, WIDTH, HEIGHT, 0xFFFFFFFFu, BLEND_MODE::OPAQUE, backdrop);
  AddRect(list, 4, 4, 20, 20, 0x80FF00FFu);
  AddRect(list, squareX, 24, squareX + 10, 34, RED);
  return list;
}

bool SamePicture(const SoftwareCanvas& a, const SoftwareCanvas& b) {
  return a.picture().pixels() == b.picture().pixels();
}

TEST(SoftwareCanvasTest, FramesThatBeginAlikeDrawAsIfDrawnAfresh) {
  auto backdrop = Labelled(8, 8);
  SoftwareCanvas kept(WIDTH, HEIGHT);
  for (int frame = 0; frame < 5; ++frame) {
    const DrawList list = Frame(backdrop, static_cast<float>(frame * 7));
    kept.Draw(list);
    SoftwareCanvas fresh(WIDTH, HEIGHT);
    fresh.Draw(list);
    ASSERT_TRUE(SamePicture(kept, fresh)) << "frame " << frame;
  }
  // A backdrop painted anew and marked changed is drawn anew.
  backdrop->SetPixel(3, 3, RED);
  backdrop->MarkChanged();
  const DrawList list = Frame(backdrop, 0);
  kept.Draw(list);
  SoftwareCanvas fresh(WIDTH, HEIGHT);
  fresh.Draw(list);
  EXPECT_TRUE(SamePicture(kept, fresh));
  // So is a frame whose beginning differs.
  DrawList other;
  other.Clear({0, 1, 0});
  AddRect(other, 4, 4, 20, 20, 0x80FF00FFu);
  kept.Draw(other);
  SoftwareCanvas freshOther(WIDTH, HEIGHT);
  freshOther.Draw(other);
  EXPECT_TRUE(SamePicture(kept, freshOther));
}

// Frame with its beginning (the backdrop and the rectangle) moved by (dx, dy), as a shaking camera
// moves it, and the moving square.
DrawList MovedFrame(const std::shared_ptr<Texture>& backdrop, float dx, float dy, float squareX = 30) {
  DrawList list;
  list.Clear(Color::black());
  AddRect(list, dx, dy, WIDTH + dx, HEIGHT + dy, 0xFFFFFFFFu, BLEND_MODE::OPAQUE, backdrop);
  AddRect(list, 4 + dx, 4 + dy, 20 + dx, 20 + dy, 0x80FF00FFu);
  AddRect(list, squareX, 24, squareX + 10, 34, RED);
  return list;
}

// A canvas that keeps the picture of MovedFrame's beginning at (x, y): drawn afresh there after a
// frame that began alike, in its place or moved alike (as a dragged map begins each frame).
std::unique_ptr<SoftwareCanvas> KeepingCanvas(const std::shared_ptr<Texture>& backdrop, float x = 0,
                                              float y = 0) {
  auto canvas = std::make_unique<SoftwareCanvas>(WIDTH, HEIGHT);
  canvas->Draw(MovedFrame(backdrop, 0, 0, 0));
  canvas->Draw(MovedFrame(backdrop, x, y, 1));
  return canvas;
}

// The kept beginning of a frame moved alike is the kept picture moved by whole rows and columns,
// the drift (under half a pixel) left out; the rows and columns it uncovers show the frame as it
// is. Each band of rows draws its part alike.
TEST(SoftwareCanvasTest, AKeptBeginningMovedAlikeIsMovedByWholeRowsAndColumns) {
  const auto backdrop = Labelled(8, 8);
  const struct {
    float keptX, keptY;  // where the kept picture was drawn
    float x, y;          // where the frame draws the beginning
    int rows, columns;   // the whole rows down and columns right the kept picture moves
  } cases[] = {
      {0, 0, 0, 3, 3, 0},         {0, 0, 0.25f, 2.4f, 2, 0}, {0, 0, -0.4f, -1.75f, -2, 0},
      {0, 0, 0, 0.3f, 0, 0},      {0, 0, 3, 0, 0, 3},        {0, 0, -2.4f, 0.2f, 0, -2},
      {0, 0, 1.6f, -2.3f, -2, 2}, {0, 0, -3, 3, 3, -3},      {2.5f, 0, 5.25f, 1, 1, 3},
  };
  for (const auto& c : cases) {
    for (const int bands : {1, 3}) {
      const auto kept = KeepingCanvas(backdrop, c.keptX, c.keptY);
      kept->SetBands(bands);
      const DrawList moved = MovedFrame(backdrop, c.x, c.y);
      kept->Draw(moved);
      SoftwareCanvas byWholePixels(WIDTH, HEIGHT), asItIs(WIDTH, HEIGHT);
      byWholePixels.Draw(MovedFrame(backdrop, c.keptX + static_cast<float>(c.columns),
                                    c.keptY + static_cast<float>(c.rows)));
      asItIs.Draw(moved);
      const int top = std::max(c.rows, 0), bottom = std::min(HEIGHT, HEIGHT + c.rows);
      const int left = std::max(c.columns, 0), right = std::min(WIDTH, WIDTH + c.columns);
      int wrong = 0;
      for (int y = 0; y < HEIGHT; ++y) {
        for (int x = 0; x < WIDTH; ++x) {
          const bool covered = y >= top && y < bottom && x >= left && x < right;
          const SoftwareCanvas& expected = covered ? byWholePixels : asItIs;
          wrong += PixelOf(*kept, x, y) != PixelOf(expected, x, y) ? 1 : 0;
        }
      }
      EXPECT_EQ(wrong, 0) << "moved to (" << c.x << ", " << c.y << ") in " << bands << " bands";
    }
  }
}

// A picture of a few rows is cut into as many strips as it can hold, one row each at the least,
// and draws alike in any number of bands, frame after frame as the strips follow the work.
TEST(SoftwareCanvasTest, APictureOfFewRowsDrawsAlikeInAnyNumberOfBands) {
  const auto texture = Labelled(8, 8);
  for (const int height : {1, 5, 12}) {
    SoftwareCanvas one(WIDTH, height);
    std::vector<std::unique_ptr<SoftwareCanvas>> banded;
    for (int bands = 2; bands <= 4; ++bands) {
      banded.push_back(std::make_unique<SoftwareCanvas>(WIDTH, height));
      banded.back()->SetBands(bands);
    }
    for (int frame = 0; frame < 3; ++frame) {
      DrawList list;
      list.Clear(Color::black());
      const float x = 8.0f * static_cast<float>(frame);
      AddQuad(list, texture, BLEND_MODE::ALPHA,
              {{x, -2, 0, 0}, {x + 40, 1, 1, 0}, {x + 36, 14, 1, 1}, {x - 4, 9, 0, 1}});
      one.Draw(list);
      for (const auto& canvas : banded) {
        canvas->Draw(list);
        EXPECT_TRUE(SamePicture(*canvas, one)) << height << " rows, frame " << frame;
      }
    }
  }
}

// What moves otherwise, or so far that it leaves much of the picture to draw, is drawn afresh; so
// is the frame after a move once the beginning stands still again, in its place or elsewhere.
TEST(SoftwareCanvasTest, ABeginningMovedOtherwiseIsDrawnAfresh) {
  const auto backdrop = Labelled(8, 8);
  DrawList rectangleAlone;
  rectangleAlone.Clear(Color::black());
  AddRect(rectangleAlone, 0, 0, WIDTH, HEIGHT, 0xFFFFFFFFu, BLEND_MODE::OPAQUE, backdrop);
  AddRect(rectangleAlone, 4, 5, 20, 21, 0x80FF00FFu);
  AddRect(rectangleAlone, 30, 24, 40, 34, RED);
  const DrawList lists[] = {MovedFrame(backdrop, 0.6f, 1.2f), rectangleAlone, MovedFrame(backdrop, 20.2f, 0),
                            MovedFrame(backdrop, 0, 12.6f), MovedFrame(backdrop, 0, 0)};
  const auto canvas = KeepingCanvas(backdrop);
  canvas->Draw(MovedFrame(backdrop, 0.6f, 1.2f));
  for (const DrawList& list : lists) {
    canvas->Draw(list);
    SoftwareCanvas fresh(WIDTH, HEIGHT);
    fresh.Draw(list);
    EXPECT_TRUE(SamePicture(*canvas, fresh)) << &list - lists;
  }
}

// A battle-like frame under a panel at [14, 46) x [8, 40) with texture coordinates across from
// u0, then a square over the panel, its two triangles apart or not: apart, the canvas does not see
// them as one rectangle over what is under it. The panel steps by whole eighths of a texel, which
// its triangles filled one by one or as a quad fill alike to the byte.
DrawList PanelFrame(const std::shared_ptr<Texture>& backdrop, const std::shared_ptr<Texture>& panel, float u0,
                    BLEND_MODE blend, float squareX, bool apart) {
  DrawList list;
  list.Clear(Color::black());
  AddRect(list, 0, 0, WIDTH, HEIGHT, 0xFFFFFFFFu, BLEND_MODE::OPAQUE, backdrop);
  AddRect(list, squareX, 4, squareX + 30, 44, 0x80FF00FFu);
  AddQuad(list, Labelled(4, 4), BLEND_MODE::ALPHA,
          {{squareX, 30, 0, 0}, {60, 26, 1, 0}, {62, 46, 1, 1}, {5, 44, 0, 1}});
  AddQuad(list, panel, blend, {{14, 8, u0, 0}, {46, 8, 1, 0}, {46, 40, 1, 1}, {14, 40, u0, 1}}, 0xFFFFFFFFu,
          apart);
  AddRect(list, 20, 20, 30, 30, BLUE);
  return list;
}

// What an opaque rectangle covers is not drawn under it, and the picture is as if it were: over
// opaque texels or replacing what is under, around the kept beginning, in any bands; a panel with
// clear texels where it is filtered covers nothing.
TEST(SoftwareCanvasTest, WhatAnOpaqueRectangleCoversDrawsAsIfDrawnUnderIt) {
  const auto backdrop = Labelled(8, 8);
  const auto panel = Labelled(8, 8);  // its first column is clear
  const struct {
    float u0;
    BLEND_MODE blend;
  } cases[] = {{0.5f, BLEND_MODE::ALPHA}, {0, BLEND_MODE::ALPHA}, {0, BLEND_MODE::OPAQUE}};
  for (const auto& c : cases) {
    for (const int bands : {1, 3}) {
      SoftwareCanvas covered(WIDTH, HEIGHT), apart(WIDTH, HEIGHT);
      covered.SetBands(bands);
      for (int frame = 0; frame < 3; ++frame) {
        const float squareX = static_cast<float>(2 + frame * 5);
        covered.Draw(PanelFrame(backdrop, panel, c.u0, c.blend, squareX, false));
        apart.Draw(PanelFrame(backdrop, panel, c.u0, c.blend, squareX, true));
        EXPECT_TRUE(SamePicture(covered, apart)) << c.u0 << " in " << bands << " bands, frame " << frame;
      }
    }
  }
}

// A sprite whose rows show texels over different stretches, some up to its edges, around clear
// texels: a clear row, a row shown from the left edge, one shown to the right edge, and a middle
// part with half-clear texels.
std::shared_ptr<Texture> Sprite() {
  constexpr int SIDE = 16, ROWS = 8;
  auto texture = std::make_shared<Texture>("sprite", SIDE, ROWS);
  const struct {
    int first, end;
  } shown[ROWS] = {{0, 0}, {0, 3}, {13, 16}, {4, 10}, {5, 9}, {4, 12}, {6, 7}, {2, 14}};
  for (int y = 0; y < ROWS; ++y) {
    for (int x = shown[y].first; x < shown[y].end; ++x) {
      const std::uint32_t alpha = (x + y) % 3 == 0 ? 0x80 : 0xFF;
      texture->SetPixel(x, y, static_cast<std::uint32_t>(40 + x * 12) | 0x20u << 8 | alpha << 24);
    }
  }
  return texture;
}

// Clear texels are skipped where they leave the picture alone; whatever a pixel mixes from the
// texels around it shows as it does where none are skipped: rows that drift by more than a
// weight step along a span are sampled texel by texel, with every texel read.
TEST(SoftwareCanvasTest, SpritesShowTheirTexelsUpToTheClearOnes) {
  const auto sprite = Sprite();
  const struct {
    float x0, x1, u0, u1;  // the quad's left and right edges and texture coordinates there
    BLEND_MODE blend;
  } cases[] = {
      {3.3f, 51.7f, 0, 1, BLEND_MODE::ALPHA},         // enlarged three times
      {51.7f, 3.3f, 0, 1, BLEND_MODE::ALPHA},         // mirrored
      {10.2f, 20.6f, 0, 1, BLEND_MODE::ALPHA},        // shrunk
      {-20.5f, 40.5f, 0, 1, BLEND_MODE::ALPHA},       // past the picture's left edge
      {30.5f, 90.5f, 1, 0, BLEND_MODE::ALPHA},        // mirrored past its right edge
      {4.0f, 60.0f, -0.5f, 1.5f, BLEND_MODE::ALPHA},  // reading past the texture's edges
      {3.3f, 51.7f, 0, 1, BLEND_MODE::ADDITIVE},
  };
  for (const auto& c : cases) {
    // The drift is three quarters of a weight step over the quad's height in texels.
    auto draw = [&](float drift) {
      SoftwareCanvas canvas(WIDTH, HEIGHT);
      DrawList list;
      list.Clear({0, 0, 1});
      AddQuad(list, sprite, c.blend,
              {{c.x0, 2.4f, c.u0, 0},
               {c.x1, 2.4f, c.u1, drift},
               {c.x1, 45.6f, c.u1, 1 + drift},
               {c.x0, 45.6f, c.u0, 1}});
      canvas.Draw(list);
      return canvas.picture().pixels();
    };
    const auto skipping = draw(0), reading = draw(1.5f / 256 / 8);
    int most = 0;
    for (std::size_t i = 0; i < skipping.size(); ++i)
      most = std::max(most, ChannelDifference(skipping[i], reading[i]));
    EXPECT_LE(most, 3) << c.x0 << " " << c.x1 << " " << static_cast<int>(c.blend);
  }
}

// The wider fillers read the columns of an upright span by groups where its pixels step a texel
// or less, and one by one elsewhere; the baseline filler always one by one. Over scales around a
// texel a pixel, all must pick every pixel's texels alike.
TEST(SoftwareCanvasTest, EveryFillerSamplesUprightSpritesAlikeAtEveryScale) {
  if (!canvas::Avx2Runs()) GTEST_SKIP() << "the processor has no AVX2";
  auto texture = std::make_shared<Texture>("columns", 40, 6);
  for (int y = 0; y < 6; ++y) {
    for (int x = 0; x < 40; ++x)
      texture->SetPixel(x, y,
                        static_cast<std::uint32_t>(x * 6) | static_cast<std::uint32_t>(y * 40) << 8 |
                            static_cast<std::uint32_t>((x * 37 + y * 11) % 256) << 16 | 0xFF000000u);
  }
  // Pixels across the quad for its 40 texels: exactly one a texel, just over and under, and mirrored.
  const float widths[] = {40, 40.3f, 39.7f, 46, 60, -40, -41};
  for (const float across : widths) {
    auto draw = [&](SoftwareCanvas::FILLER filler) {
      SoftwareCanvas canvas(WIDTH, HEIGHT);
      canvas.UseFiller(filler);
      DrawList list;
      list.Clear({0, 0, 1});
      const float x0 = across > 0 ? 2.25f : 2.25f - across, x1 = x0 + across;
      AddQuad(list, texture, BLEND_MODE::ALPHA,
              {{x0, 3.5f, 0, 0}, {x1, 3.5f, 1, 0}, {x1, 40, 1, 1}, {x0, 40, 0, 1}});
      canvas.Draw(list);
      return canvas.picture().pixels();
    };
    const auto baseline = draw(SoftwareCanvas::FILLER::BASELINE);
    EXPECT_EQ(draw(SoftwareCanvas::FILLER::AVX2), baseline) << across;
    EXPECT_EQ(draw(SoftwareCanvas::FILLER::WIDEST), baseline) << across;
  }
}

// ---- against SDL's software renderer ----

// Draws each frame it is asked for both with SDL's software renderer, the way frames were drawn
// before the software canvas, and with the software canvas.
class ComparingBackend final : public Backend {
 public:
  ComparingBackend(int width, int height)
      : _sdl(SdlCanvas::CreateOffscreen(width, height)), _software(width, height) {}
  ~ComparingBackend() override {
    if (_font && Font::source() == _font.get()) Font::SetSource(nullptr);
  }
  float FrameTime() override { return rootmire::test::TestApp::STEP; }

  std::shared_ptr<Texture> sdlPicture;
  std::shared_ptr<Texture> softwarePicture;

 protected:
  bool drawsEveryFrame() const override { return false; }
  bool PrepareDrawing() override {
    if (!_font) {
      _font = TtfGlyphSource::OpenDefault();
      Font::SetSource(_font);
    }
    return _sdl != nullptr;
  }
  std::shared_ptr<Texture> Show(const DrawList& list, bool) override {
    _sdl->Draw(list);
    sdlPicture = _sdl->ReadPixels();
    _software.Draw(list);
    softwarePicture = _software.CopyPicture();
    return softwarePicture;
  }

 private:
  std::unique_ptr<SdlCanvas> _sdl;
  SoftwareCanvas _software;
  std::shared_ptr<GlyphSource> _font;
};

struct Difference {
  double mean = 0;      // of the largest channel difference of each pixel, 0..255
  double farShare = 0;  // of the pixels whose largest channel difference passes FAR
  static constexpr int FAR = 48;
};

Difference Compare(const Texture& a, const Texture& b) {
  Difference difference;
  const std::size_t count = a.pixels().size();
  for (std::size_t i = 0; i < count; ++i) {
    const int d = ChannelDifference(a.pixels()[i], b.pixels()[i]);
    difference.mean += d;
    if (d > Difference::FAR) difference.farShare += 1;
  }
  difference.mean /= static_cast<double>(count);
  difference.farShare /= static_cast<double>(count);
  return difference;
}

// SDL's software renderer puts corners on whole pixels where the canvas keeps their fractions,
// so edges and texel boundaries may fall a pixel apart, and channels round a level or two apart
// elsewhere; a wrong picture differs over whole shapes.
constexpr double MEAN_TOLERANCE = 3;
constexpr double FAR_SHARE_TOLERANCE = 0.02;

void ExpectAlike(const ComparingBackend& backend) {
  ASSERT_NE(backend.sdlPicture, nullptr);
  ASSERT_NE(backend.softwarePicture, nullptr);
  const Difference difference = Compare(*backend.sdlPicture, *backend.softwarePicture);
  EXPECT_LT(difference.mean, MEAN_TOLERANCE);
  EXPECT_LT(difference.farShare, FAR_SHARE_TOLERANCE);
}

TEST(SoftwareCanvasFrameTest, TheEngineTestSceneLooksAsSdlDrawsIt) {
  rootmire::test::TestApp app;
  ComparingBackend backend(rootmire::test::TestApp::SCREEN_WIDTH, rootmire::test::TestApp::SCREEN_HEIGHT);
  backend.Attach(app.app());
  rootmire::EngineTestScene::Register();
  ASSERT_TRUE(app.LoadScene(rootmire::EngineTestScene::NAME));
  app.StepFrames(30);
  backend.RequestCapture();
  app.StepFrames(1);
  ExpectAlike(backend);
}

// A battle with walkers of several kinds, decorations and fog.
constexpr const char* BATTLE = R"(PLANTS
PEAS TOMATO CORN
SHELF_POSITIONS
8 2 2
5 2 2
3 4 2
7 4 2
5 6 2
SHELF_STUFF
stone 8.4 2 1 False
flower 3.6 4 1 True
grass 5.3 6 1 False
ENEMY_APPEARANCE
INFANTRY 0.5 0 False 1
HEAVY_INFANTRY 0.5 0 False 1
KAMIKAZE 0.5 0 False 1
QUORLAN 0.5 0 False 1
PYROTECHNIST 0.5 0 False 1
BOSS_TYPE
NONE
FOG
1
)";

TEST(SoftwareCanvasFrameTest, ABattleLooksAsSdlDrawsIt) {
  rootmire::test::TestApp app;
  ComparingBackend backend(rootmire::test::TestApp::SCREEN_WIDTH, rootmire::test::TestApp::SCREEN_HEIGHT);
  backend.Attach(app.app());
  ASSERT_NE(rootmire::test::OpenBattle(app, 9, BATTLE), nullptr);
  app.StepSeconds(6);
  backend.RequestCapture();
  app.StepFrames(1);
  ExpectAlike(backend);
}

// Draws every frame with canvases that fill it otherwise: the first with one band and the
// baseline filler, the next with one band and the AVX2 filler, the others with the widest filler
// the processor runs and 1 to 4 bands; counts the frames whose pictures differ from the first's.
class BandsBackend final : public Backend {
 public:
  static constexpr int MOST_BANDS = 4;

  BandsBackend(int width, int height) : _font(TtfGlyphSource::OpenDefault()) {
    Font::SetSource(_font);
    AddCanvas(width, height, SoftwareCanvas::FILLER::BASELINE, 1);
    AddCanvas(width, height, SoftwareCanvas::FILLER::AVX2, 1);
    for (int bands = 1; bands <= MOST_BANDS; ++bands)
      AddCanvas(width, height, SoftwareCanvas::FILLER::WIDEST, bands);
  }
  ~BandsBackend() override {
    if (Font::source() == _font.get()) Font::SetSource(nullptr);
  }
  float FrameTime() override { return rootmire::test::TestApp::STEP; }

  int frames = 0;
  int differing = 0;

 protected:
  bool drawsEveryFrame() const override { return true; }
  bool PrepareDrawing() override { return true; }
  std::shared_ptr<Texture> Show(const DrawList& list, bool) override {
    for (const auto& canvas : _canvases) canvas->Draw(list);
    ++frames;
    const auto& first = _canvases.front()->picture().pixels();
    if (std::any_of(_canvases.begin() + 1, _canvases.end(),
                    [&first](const auto& canvas) { return canvas->picture().pixels() != first; }))
      ++differing;
    return nullptr;
  }

 private:
  void AddCanvas(int width, int height, SoftwareCanvas::FILLER filler, int bands) {
    auto& canvas = _canvases.emplace_back(std::make_unique<SoftwareCanvas>(width, height));
    canvas->UseFiller(filler);
    canvas->SetBands(bands);
  }

  std::shared_ptr<GlyphSource> _font;
  std::vector<std::unique_ptr<SoftwareCanvas>> _canvases;
};

// Bands and fillers change how a picture is filled, never what it shows: over a battle, through
// a camera shake and back.
TEST(SoftwareCanvasFrameTest, EveryFillerAndNumberOfBandsDrawsABattleAlike) {
  rootmire::test::TestApp app;
  ASSERT_NE(rootmire::test::OpenBattle(app, 9, BATTLE), nullptr);
  app.StepSeconds(5);
  BandsBackend backend(rootmire::test::TestApp::SCREEN_WIDTH, rootmire::test::TestApp::SCREEN_HEIGHT);
  backend.Attach(app.app());
  app.StepFrames(2);
  rootmire::CameraDebug::Shake();
  app.StepSeconds(rootmire::CameraDebug::DEFAULT_SHAKE + 0.1f);
  EXPECT_GT(backend.frames, 30);
  EXPECT_EQ(backend.differing, 0);
}

}  // namespace
}  // namespace engine
