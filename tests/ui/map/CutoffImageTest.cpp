/*
 * Feeds a four-pixel mask through the cut-off image at rising thresholds and reads back the alpha
 * it draws, a frame after each change.
 */
#include <gtest/gtest.h>

#include <array>
#include <memory>

#include "engine/GameObject.h"
#include "engine/Render.h"
#include "engine/uikit/RectTransform.h"
#include "support/TestApp.h"
#include "support/UiHarness.h"
#include "ui/map/CutoffImage.h"

namespace rootmire::test {
namespace {

TEST(CutoffImageTest, OnlyPixelsWhoseAlphaReachesTheThresholdAreDrawnAndThoseOpaque) {
  TestApp test;
  UiHarness ui(test);
  auto* image = ui.Rect("Reveal", {0, 0, 100, 100})->gameObject()->AddComponent<CutoffImage>();
  // Alpha 0, 64, 128 and 255 in one row, all of one colour.
  auto mask = std::make_shared<engine::Texture>("mask", 4, 1);
  for (int x = 0; x < 4; ++x)
    mask->SetPixel(x, 0, engine::Texture::PackColor({0.2f, 0.4f, 0.6f, x == 3 ? 1.0f : x * 0.25f}));
  image->SetTexture(mask);
  image->material = std::make_shared<engine::Material>();
  // Alpha sits in the top byte of a packed colour; the texture is fetched anew on each call, as a
  // frame may have replaced it.
  const auto alphas = [&image] {
    std::array<int, 4> values{};
    for (int x = 0; x < 4; ++x)
      values[static_cast<std::size_t>(x)] = static_cast<int>(image->mainTexture()->GetPixel(x, 0) >> 24);
    return values;
  };
  test.StepFrames(1);
  EXPECT_EQ(alphas(), (std::array<int, 4>{0, 255, 255, 255}));  // a clear pixel is never drawn
  // 128 / 255 = 0.502 reaches 0.5, while 64 / 255 = 0.251 falls short.
  image->material->SetFloat(CutoffImage::CUTOFF, 0.5f);
  test.StepFrames(1);
  EXPECT_EQ(alphas(), (std::array<int, 4>{0, 0, 255, 255}));
  // Cutting off the top byte leaves the colour alone to be compared.
  EXPECT_EQ(image->mainTexture()->GetPixel(3, 0) & 0xFFFFFFu, mask->GetPixel(3, 0) & 0xFFFFFFu);
  image->material->SetFloat(CutoffImage::CUTOFF, 1);
  test.StepFrames(1);
  EXPECT_EQ(alphas(), (std::array<int, 4>{0, 0, 0, 255}));
  EXPECT_EQ(mask->GetPixel(2, 0) >> 24, 128u);  // the picture itself is left as it was
}

}  // namespace
}  // namespace rootmire::test
