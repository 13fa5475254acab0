/*
 * Renders the engine's test scene without a window and reads colours back from one captured frame.
 * The fixture loads the scene, lets it run and takes the capture before each test body starts. The
 * tests then name points in world units, which the fixture's camera turns into pixels of that
 * frame, and compare the colours there with the scene's own constants. The title is checked by
 * counting bright samples instead, and by comparing two glyphs of the font.
 */
#include <gtest/gtest.h>

#include <cmath>

#include "assets/EngineTestScene.h"
#include "engine/Camera.h"
#include "engine/Font.h"
#include "engine/Render.h"
#include "engine/backend/HeadlessBackend.h"
#include "support/TestApp.h"

namespace rootmire {
namespace {

using engine::Color;
using engine::Vector3;

// Renders the scene offscreen as the executable's screenshot does and checks what stands where.
class EngineTestSceneTest : public ::testing::Test {
 protected:
  // The order matters: the backend is attached before frames run, and the capture is requested
  // before the last step, whose frame fills it. The load is checked with EXPECT because ASSERT
  // returns from its function, which a constructor does not allow.
  EngineTestSceneTest() : backend(test::TestApp::SCREEN_WIDTH, test::TestApp::SCREEN_HEIGHT) {
    backend.Attach(app.app());
    EngineTestScene::Register();
    EXPECT_TRUE(app.LoadScene(EngineTestScene::NAME));
    app.StepFrames(30);
    backend.RequestCapture();
    app.StepFrames(1);
    camera = engine::Camera::main();
  }

  // The captured colour at a world point.
  Color At(Vector3 world) const {
    const Vector3 screen = camera->WorldToScreenPoint(world);
    const int x = static_cast<int>(screen.x);
    // Screen y grows upwards while the picture's rows are counted from the top, so y is flipped: a
    // screen y of 0.5 falls in the last row, SCREEN_HEIGHT - 1.
    const int y = test::TestApp::SCREEN_HEIGHT - 1 - static_cast<int>(screen.y);
    return engine::Texture::UnpackColor(backend.capturedFrame()->GetPixel(x, y));
  }

  // Alpha is left out of the comparison. The tolerance is about five steps of a 0 to 255 channel,
  // which leaves room for rounding.
  static bool Near(Color a, Color b) {
    constexpr float TOLERANCE = 0.02f;
    return std::abs(a.r - b.r) < TOLERANCE && std::abs(a.g - b.g) < TOLERANCE &&
           std::abs(a.b - b.b) < TOLERANCE;
  }

  // Declared before the backend, so the app exists when the backend is attached to it and is
  // destroyed after it.
  test::TestApp app;
  engine::HeadlessBackend backend;
  engine::Camera* camera = nullptr;
};

TEST_F(EngineTestSceneTest, ShowsTheBackgroundWhereNothingStands) {
  ASSERT_NE(backend.capturedFrame(), nullptr);
  EXPECT_TRUE(Near(At({-8.5f, 4.6f, 0}), EngineTestScene::BACKGROUND));
  EXPECT_TRUE(Near(At({8.5f, -2.2f, 0}), EngineTestScene::BACKGROUND));
}

TEST_F(EngineTestSceneTest, TheCheckerTextureAlternatesItsTwoColoursCellByCell) {
  const float cell = EngineTestScene::CHECKER_SIZE / EngineTestScene::CHECKER_CELLS;
  // The checker's position is its centre, so half its size back on both axes gives the corner
  // where cell (0, 0) begins. The half cell added below samples the middle of a cell, away from
  // its edges.
  const Vector3 corner =
      EngineTestScene::CHECKER_POSITION - Vector3{1, 1, 0} * (EngineTestScene::CHECKER_SIZE / 2);
  auto cellColour = [&](int column, int row) {
    return At(corner + Vector3{(static_cast<float>(column) + 0.5f) * cell,
                               (static_cast<float>(row) + 0.5f) * cell, 0});
  };
  const Color first = cellColour(0, 0);
  // Either colour may stand in the corner; the rest is judged against it. Cells whose column and
  // row add up to an even number, such as (1, 1) and (7, 7), must match it, and those with an odd
  // sum must not.
  ASSERT_TRUE(Near(first, EngineTestScene::CHECKER_LIGHT) || Near(first, EngineTestScene::CHECKER_DARK));
  const Color other = Near(first, EngineTestScene::CHECKER_LIGHT) ? EngineTestScene::CHECKER_DARK
                                                                  : EngineTestScene::CHECKER_LIGHT;
  EXPECT_TRUE(Near(cellColour(1, 0), other));
  EXPECT_TRUE(Near(cellColour(0, 1), other));
  EXPECT_TRUE(Near(cellColour(1, 1), first));
  EXPECT_TRUE(Near(cellColour(7, 7), first));
}

TEST_F(EngineTestSceneTest, TheNearerQuadCoversTheFartherOneThoughItWasMadeFirst) {
  const Vector3 overlap = (EngineTestScene::NEAR_QUAD_POSITION + EngineTestScene::FAR_QUAD_POSITION) * 0.5f;
  EXPECT_TRUE(Near(At(overlap), EngineTestScene::NEAR_COLOR));
  const Vector3 farOnly = EngineTestScene::FAR_QUAD_POSITION + Vector3{1, -1, 0};
  EXPECT_TRUE(Near(At(farOnly), EngineTestScene::FAR_COLOR));
}

TEST_F(EngineTestSceneTest, TheDotsDrawnAfterTheFrameAreOnTop) {
  EXPECT_TRUE(Near(At(EngineTestScene::FIRST_DOT), EngineTestScene::DOT_COLOR));
}

TEST_F(EngineTestSceneTest, TheTitleIsWrittenInLatinAndChineseGlyphs) {
  ASSERT_NE(engine::Font::source(), nullptr) << "no font installed";
  // Its glyphs are white on the background along the title's middle line.
  int lit = 0;
  // Twelve units in steps of 0.02 make about 600 samples. The count is of samples that hit a
  // bright stroke, not of glyphs, so a wide stroke adds several.
  for (float x = -6; x <= 6; x += 0.02f) {
    if (At(EngineTestScene::TITLE_POSITION + Vector3{x, 0.05f, 0}).r > 0.8f) ++lit;
  }
  EXPECT_GT(lit, 40);
  // A font without Chinese glyphs would draw them as question marks.
  constexpr int SIZE = 48;
  EXPECT_NE(engine::Font::GetGlyph(U'根', SIZE), engine::Font::GetGlyph(U'?', SIZE));
}

}  // namespace
}  // namespace rootmire
