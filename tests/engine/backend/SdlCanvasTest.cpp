#include <gtest/gtest.h>

#include <algorithm>
#include <cstdint>
#include <cstdlib>
#include <memory>

#include "engine/DrawList.h"
#include "engine/Render.h"
#include "engine/backend/SdlCanvas.h"

namespace engine {
namespace {

constexpr int CANVAS_WIDTH = 256;
constexpr int CANVAS_HEIGHT = 144;
// The quad overfills the canvas, as the battle backdrop does; only its middle is seen.
constexpr float QUAD_WIDTH = 2048;
constexpr float QUAD_HEIGHT = 1152;
constexpr float QUAD_LEFT = (CANVAS_WIDTH - QUAD_WIDTH) / 2;
constexpr float QUAD_TOP = (CANVAS_HEIGHT - QUAD_HEIGHT) / 2;
// The software renderer may read a texel or two beside the exact one, and a channel rounds by
// a step or two; a wrong mapping is off by a good part of the texture.
constexpr int TEXEL_TOLERANCE = 2;
constexpr int CHANNEL_TOLERANCE = 2;

// Red grows from left to right and green from top to bottom, so every pixel tells where in the
// texture it was read.
std::shared_ptr<Texture> Gradient(int width, int height) {
  auto texture = std::make_shared<Texture>("gradient", width, height);
  for (int y = 0; y < height; ++y) {
    for (int x = 0; x < width; ++x) {
      const auto red = static_cast<std::uint32_t>(x * 255 / (width - 1));
      const auto green = static_cast<std::uint32_t>(y * 255 / (height - 1));
      texture->SetPixel(x, y, red | green << 8 | 0xFF000000u);
    }
  }
  return texture;
}

// Two triangles split along the diagonal from the bottom-left to the top-right corner, over a
// blue background.
DrawList TexturedQuad(std::shared_ptr<Texture> texture, BLEND_MODE blend = BLEND_MODE::OPAQUE,
                      std::uint8_t alpha = 255) {
  DrawList list;
  list.Clear({0, 0, 1});
  list.BeginTriangles(std::move(texture), blend);
  const float right = QUAD_LEFT + QUAD_WIDTH, bottom = QUAD_TOP + QUAD_HEIGHT;
  const int bottomLeft = list.AddVertex({.x = QUAD_LEFT, .y = bottom, .a = alpha, .u = 0, .v = 1});
  const int topLeft = list.AddVertex({.x = QUAD_LEFT, .y = QUAD_TOP, .a = alpha, .u = 0, .v = 0});
  const int topRight = list.AddVertex({.x = right, .y = QUAD_TOP, .a = alpha, .u = 1, .v = 0});
  const int bottomRight = list.AddVertex({.x = right, .y = bottom, .a = alpha, .u = 1, .v = 1});
  list.AddTriangle(bottomLeft, topLeft, topRight);
  list.AddTriangle(topRight, bottomRight, bottomLeft);
  return list;
}

// How far a channel of the gradient is from the value at `expected` (0..1 across the texture),
// beyond what a texture of `texels` pixels along that side excuses.
int ChannelError(std::uint32_t pixel, int shift, float expected, int texels) {
  const int error = std::abs(static_cast<int>(pixel >> shift & 0xFFu) - static_cast<int>(expected * 255));
  return std::max(0, error - CHANNEL_TOLERANCE - TEXEL_TOLERANCE * 255 / (texels - 1));
}

TEST(SdlCanvasTest, LargeTexturesMapAlikeOnBothSidesOfTheDiagonal) {
  const struct { int width, height; } textures[] = {{256, 256}, {1024, 64}, {512, 512}, {2048, 64}};
  for (const auto& t : textures) {
    std::unique_ptr<SdlCanvas> canvas = SdlCanvas::CreateOffscreen(CANVAS_WIDTH, CANVAS_HEIGHT);
    ASSERT_NE(canvas, nullptr);
    canvas->Draw(TexturedQuad(Gradient(t.width, t.height)));
    const std::shared_ptr<Texture> picture = canvas->ReadPixels();
    ASSERT_NE(picture, nullptr);
    int worst = 0;  // beyond the tolerances
    // Every pixel, so that a crack between pieces would show too.
    for (int y = 0; y < CANVAS_HEIGHT; ++y) {
      for (int x = 0; x < CANVAS_WIDTH; ++x) {
        const std::uint32_t pixel = picture->GetPixel(x, y);
        const float u = (static_cast<float>(x) + 0.5f - QUAD_LEFT) / QUAD_WIDTH;
        const float v = (static_cast<float>(y) + 0.5f - QUAD_TOP) / QUAD_HEIGHT;
        worst = std::max({worst, ChannelError(pixel, 0, u, t.width), ChannelError(pixel, 8, v, t.height)});
      }
    }
    EXPECT_EQ(worst, 0) << t.width << " x " << t.height;
  }
}

TEST(SdlCanvasTest, AlphaBlendingShowsTheBackgroundOnlyWhereTheTextureOrTheCornersLetItThrough) {
  const struct {
    float textureAlpha;
    std::uint8_t cornerAlpha;
    Color expected;
  } cases[] = {
      {1, 255, {1, 0, 0}},
      {0, 255, {0, 0, 1}},
      {1, 128, {0.5f, 0, 0.5f}},
      {1, 255, {1, 0, 0}},  // opaque again after being clear
  };
  std::unique_ptr<SdlCanvas> canvas = SdlCanvas::CreateOffscreen(CANVAS_WIDTH, CANVAS_HEIGHT);
  ASSERT_NE(canvas, nullptr);
  auto texture = std::make_shared<Texture>("changing", 2, 2);
  for (const auto& c : cases) {
    std::fill(texture->pixels().begin(), texture->pixels().end(),
              Texture::PackColor({1, 0, 0, c.textureAlpha}));
    texture->MarkChanged();
    canvas->Draw(TexturedQuad(texture, BLEND_MODE::ALPHA, c.cornerAlpha));
    const Color drawn =
        Texture::UnpackColor(canvas->ReadPixels()->GetPixel(CANVAS_WIDTH / 2, CANVAS_HEIGHT / 2));
    EXPECT_NEAR(drawn.r, c.expected.r, 0.02f) << c.textureAlpha << " " << int{c.cornerAlpha};
    EXPECT_NEAR(drawn.b, c.expected.b, 0.02f) << c.textureAlpha << " " << int{c.cornerAlpha};
  }
}

}  // namespace
}  // namespace engine
