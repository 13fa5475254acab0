/*
 * Checks which renderers end up in the draw list, in what order, and what surrounds them. Each
 * test builds a small scene of cameras and coloured squares, draws one frame, and reads the list
 * back, mostly as the sequence of packed colours, so the colours serve as the squares' names. The
 * camera tests look at the commands themselves, because clears and shared runs do not show in the
 * colours.
 */
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "RenderFixture.h"
#include "engine/FrameRenderer.h"
#include "engine/Render.h"
#include "engine/RenderContext.h"

namespace engine::rendertest {
namespace {

using ::testing::ElementsAre;
using FrameRendererTest = RenderTest;

const Color RED{1, 0, 0}, GREEN{0, 1, 0}, BLUE{0, 0, 1}, WHITE{1, 1, 1};

std::uint32_t Packed(Color color) {
  return Texture::PackColor(color);
}

TEST_F(FrameRendererTest, DrawsLargerZFirstAndEqualZInCreationOrder) {
  MakeCamera();
  MakeSquare("near", {0, 0, -1}, RED);
  MakeSquare("far", {0, 0, 3}, GREEN);
  MakeSquare("middle first", {0, 0, 1}, BLUE);
  MakeSquare("middle second", {0, 0, 1}, WHITE);
  // The nearest square was made first and is drawn last, so creation order decides only between
  // the two at z 1.
  EXPECT_THAT(DrawnColors(Draw()), ElementsAre(Packed(GREEN), Packed(BLUE), Packed(WHITE), Packed(RED)));
}

TEST_F(FrameRendererTest, SortsByWorldDepthThroughParents) {
  MakeCamera();
  MeshRenderer* parent = MakeSquare("parent", {0, 0, 0}, RED);
  MakeSquare("child", {0, 0, 0.5f}, GREEN, 1, parent->transform());
  MakeSquare("other", {0, 0, 1}, BLUE);
  parent->transform()->SetPosition({0, 0, 2});  // the child's world z is now 2.5, its local z still 0.5
  // World depths are 2.5, 2 and 1, which gives green, red, blue. Sorting by local z would put the
  // child, at 0.5, last.
  EXPECT_THAT(DrawnColors(Draw()), ElementsAre(Packed(GREEN), Packed(RED), Packed(BLUE)));
}

TEST_F(FrameRendererTest, SkipsDisabledRenderersAndInactiveObjects) {
  MakeCamera();
  MakeSquare("disabled", {0, 0, 0}, RED)->enabled = false;
  MakeSquare("inactive", {0, 0, 0}, GREEN)->gameObject()->SetActive(false);
  MeshRenderer* parent = MakeSquare("inactive parent", {0, 0, 0}, BLUE);
  MakeSquare("child", {0, 0, 0}, WHITE, 1, parent->transform());
  parent->gameObject()->SetActive(false);
  EXPECT_TRUE(DrawnColors(Draw()).empty());
}

TEST_F(FrameRendererTest, LeavesOutWhatLiesOutsideTheClipPlanes) {
  Camera* camera = MakeCamera();
  // The three depths fit a camera between z -11 and -9 that looks along +z: the first square is
  // then behind it, and the second lies more than 20 units ahead.
  camera->farClipPlane = 20;
  MakeSquare("behind the camera", {0, 0, -11}, RED);
  MakeSquare("too far", {0, 0, 11}, GREEN);
  MakeSquare("seen", {0, 0, 0}, BLUE);
  EXPECT_THAT(DrawnColors(Draw()), ElementsAre(Packed(BLUE)));
}

TEST_F(FrameRendererTest, CamerasDrawInDepthOrderClearingAsTheyAsk) {
  Camera* top = MakeCamera();
  top->depth = 1;
  // The upper camera must not clear, or it would wipe what the lower one drew. It adds no clear
  // command either, which is why the list holds just two.
  top->clearFlags = CAMERA_CLEAR::NOTHING;
  Camera* bottom = MakeCamera();
  bottom->backgroundColor = GREEN;
  MakeSquare("square", {0, 0, 0}, RED);
  const DrawList list = Draw();
  ASSERT_EQ(list.commands().size(), 2u);
  EXPECT_EQ(list.commands()[0].kind, DrawCommand::KIND::CLEAR);
  EXPECT_EQ(list.commands()[0].clearColor, GREEN);
  EXPECT_EQ(list.commands()[1].kind, DrawCommand::KIND::TRIANGLES);
  // A square is two triangles, so 6 indices.
  EXPECT_EQ(list.commands()[1].indexCount, 12u);  // one square per camera, in one run
  EXPECT_EQ(Camera::main(), top);
}

TEST_F(FrameRendererTest, WithoutACameraTheFrameIsBlack) {
  MakeSquare("square", {0, 0, 0}, RED);
  const DrawList list = Draw();
  ASSERT_EQ(list.commands().size(), 1u);
  EXPECT_EQ(list.commands()[0].clearColor, Color::black());
}

TEST_F(FrameRendererTest, ScreenDrawersComeAfterTheCamerasInScreenPixels) {
  MakeCamera();
  MakeSquare("square", {0, 0, 0}, RED);
  FrameRenderer::onDrawScreen.Subscribe([](RenderContext& screen) {
    screen.Begin(nullptr);
    const int a = screen.AddVertex({0, 0, 0}, {}, GREEN);
    const int b = screen.AddVertex({0, 10, 0}, {}, GREEN);
    const int c = screen.AddVertex({10, 0, 0}, {}, GREEN);
    screen.AddTriangle(a, b, c);
  });
  const DrawList list = Draw();
  EXPECT_THAT(DrawnColors(list), ElementsAre(Packed(RED), Packed(GREEN)));
  // The screen's triangle was added last, so its vertices are the final three. Its y runs from 0
  // to 10 upwards from the bottom edge, while these bounds count down from the top: 720 - 10 =
  // 710.
  const Rect corner = PixelBounds(list, list.vertices().size() - 3, 3);
  EXPECT_EQ(corner, (Rect{0, 710, 10, 10}));  // the bottom-left corner of a 720-pixel screen
}

}  // namespace
}  // namespace engine::rendertest
