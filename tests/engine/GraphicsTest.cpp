/*
 * Checks how quads queued with Graphics::DrawQuad end up in a DrawList. Each test lets Draw()
 * render the frame first, then queues its quads and calls Flush, which turns them into triangles
 * in that list and empties the queue. The results are read back as colours, runs and pixel bounds.
 */
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "RenderFixture.h"
#include "engine/Graphics.h"
#include "engine/RenderContext.h"

namespace engine::rendertest {
namespace {

using ::testing::ElementsAre;
using GraphicsTest = RenderTest;

const std::array<Vector2, 4> UV{Vector2{0, 0}, Vector2{0, 1}, Vector2{1, 1}, Vector2{1, 0}};

// Goes bottom left, top left, top right, bottom right, the same order as UV, so that corner i gets
// texture point i.
std::array<Vector3, 4> Corners(Vector3 centre, float half) {
  return {centre + Vector3{-half, -half, 0}, centre + Vector3{-half, half, 0},
          centre + Vector3{half, half, 0}, centre + Vector3{half, -half, 0}};
}

TEST_F(GraphicsTest, QuadsComeAfterTheCamerasAndBeforeWhatCoversTheScreen) {
  MakeCamera();
  MakeSquare("scene", {0, 0, 0}, {1, 0, 0});
  FrameRenderer::onDrawScreen.Subscribe([](RenderContext& screen) {
    screen.Begin(nullptr);
    // One vertex used three times makes a triangle without area, which is enough for its blue to
    // take a place in the drawing order.
    const int a = screen.AddVertex({0, 0, 0}, {}, {0, 0, 1});
    screen.AddTriangle(a, a, a);
  });
  DrawList list = Draw();
  Graphics::DrawQuad(nullptr, Corners({0, 0, 0}, 0.5f), UV, {0, 1, 0});
  Graphics::Flush(list);
  EXPECT_THAT(DrawnColors(list), ElementsAre(Texture::PackColor({1, 0, 0}), Texture::PackColor({0, 1, 0}),
                                             Texture::PackColor({0, 0, 1})));
  EXPECT_EQ(Graphics::queuedCount(), 0u);
}

TEST_F(GraphicsTest, WorldQuadsAreSeenThroughTheMainCameraAndScreenQuadsFromTheBottomLeft) {
  MakeCamera({1, 0, -10});
  DrawList list = Draw();
  Graphics::DrawQuad(nullptr, Corners({1, 0, 0}, 0.5f), UV);
  Graphics::DrawQuad(nullptr, Corners({10, 10, 0}, 10), UV, Color::white(), QUAD_SPACE::SCREEN);
  Graphics::Flush(list);
  const std::vector<DrawCommand> runs = Runs(list);
  ASSERT_EQ(runs.size(), 1u);  // both untextured: one run
  ASSERT_EQ(list.triangleCount(), 4u);
  const Rect world = PixelBounds(list, runs[0].firstVertex, 4);
  // Camera and quad share x = 1, so the unit square sits on the screen's centre (640, 360) and is
  // 72 pixels wide at distance 10.
  EXPECT_EQ(world, (Rect{640 - 36, 360 - 36, 72, 72}));
  const Rect screen = PixelBounds(list, runs[0].firstVertex + 4, 4);
  // The quad spans 0 to 20 upwards from the bottom left, while these bounds count y from the top:
  // 720 - 20 = 700.
  EXPECT_EQ(screen, (Rect{0, 700, 20, 20}));
}

TEST_F(GraphicsTest, TheMaterialGivesTextureTintAndBlend) {
  MakeCamera();
  DrawList list = Draw();
  Material material;
  material.mainTexture = std::make_shared<Texture>("dot", 1, 1);
  material.color = {1, 1, 1, 0.5f};
  material.blend = BLEND_MODE::ADDITIVE;
  Graphics::DrawQuad(&material, Corners({}, 1), UV, {0, 1, 0, 1});
  Graphics::Flush(list);
  const DrawCommand run = Runs(list)[0];
  EXPECT_EQ(run.texture, material.mainTexture);
  EXPECT_EQ(run.blend, BLEND_MODE::ADDITIVE);
  // Quad colour and material colour are multiplied: alpha 1 * 0.5 gives 0.5 and green stays 1.
  EXPECT_EQ(Pack(list.vertices()[run.firstVertex]), Texture::PackColor({0, 1, 0, 0.5f}));
}

TEST_F(GraphicsTest, WorldQuadsNeedACamera) {
  DrawList list = Draw();
  Graphics::DrawQuad(nullptr, Corners({}, 1), UV);
  Graphics::Flush(list);
  EXPECT_EQ(list.triangleCount(), 0u);
  // The quad is dropped rather than kept for a later frame that has a camera.
  EXPECT_EQ(Graphics::queuedCount(), 0u);
}

}  // namespace
}  // namespace engine::rendertest
