/*
 * Checks the factor between screen pixels and interface units, first as a plain calculation and
 * then on a live canvas.
 */
#include <gtest/gtest.h>

#include <cmath>

#include "UiFixture.h"
#include "engine/Application.h"
#include "engine/uikit/Canvas.h"
#include "engine/uikit/CanvasScaler.h"

namespace engine::ui::uitest {
namespace {

using CanvasScalerTest = UiTest;

// A match of 0 takes the ratio of the widths, 1 that of the heights, and values between multiply
// their powers. For 2560 x 720 against 1280 x 720 the ratios are 2 and 1, so 0.5 gives the square
// root of 2, not the mean 1.5. A screen without width gives 1.
struct ScaleCase {
  Vector2 screen, reference;
  float match;
  float expected;
};

TEST_F(CanvasScalerTest, MeasuresTheScreenAgainstTheReferenceResolution) {
  // clang-format off
  const ScaleCase cases[] = {
    {{1280, 720},  {1280, 720},  0,    1},
    {{2560, 1440}, {1280, 720},  0,    2},
    {{1280, 720},  {1920, 1080}, 1,    720.0f / 1080},
    {{2560, 720},  {1280, 720},  0,    2},
    {{2560, 720},  {1280, 720},  1,    1},
    {{2560, 720},  {1280, 720},  0.5f, std::sqrt(2.0f)},
    {{0, 720},     {1280, 720},  0,    1},
  };
  // clang-format on
  CanvasScaler scaler;
  for (const ScaleCase& c : cases) {
    scaler.referenceResolution = c.reference;
    scaler.matchWidthOrHeight = c.match;
    EXPECT_NEAR(scaler.ComputeScaleFactor(c.screen), c.expected, 1e-5f) << c.screen.x << " x " << c.screen.y;
  }
}

TEST_F(CanvasScalerTest, TheCanvasCoversTheScreenInInterfaceUnits) {
  auto* scaler = ui.canvas()->gameObject()->AddComponent<CanvasScaler>();
  scaler->referenceResolution = {640, 360};
  RectTransform* box = ui.Rect("box", {10, 10, 100, 50});
  test.StepFrames(1);
  EXPECT_FLOAT_EQ(ui.canvas()->scaleFactor(), 2);
  EXPECT_EQ(ui.root()->size(), (Vector2{640, 360}));
  // At factor 2 the place and the size both double: 10, 10, 100, 50 becomes 20, 20, 200, 100.
  EXPECT_EQ(ScreenRect(box), (Rect{20, 20, 200, 100}));
  scaler->SetEnabled(false);  // back to one pixel per unit
  EXPECT_FLOAT_EQ(ui.canvas()->scaleFactor(), 1);
}

TEST_F(CanvasScalerTest, ANonPositiveScaleFactorIsRefused) {
  ui.canvas()->SetScaleFactor(0);
  // The refused value leaves the earlier factor in force.
  EXPECT_FLOAT_EQ(ui.canvas()->scaleFactor(), 1);
  EXPECT_TRUE(test.log().Contains("scale factor"));
}

}  // namespace
}  // namespace engine::ui::uitest
