#include <gtest/gtest.h>

#include "../RenderFixture.h"
#include "engine/Render.h"
#include "engine/backend/HeadlessBackend.h"
#include "engine/uikit/Canvas.h"
#include "engine/uikit/CanvasScaler.h"
#include "engine/uikit/Image.h"
#include "engine/uikit/RectTransform.h"

namespace engine::ui::uitest {
namespace {

constexpr int WIDTH = 160;
constexpr int HEIGHT = 90;

// A small offscreen screen with a blue camera picture and a green square in the world.
class CanvasDrawTest : public rendertest::RenderTest {
 protected:
  CanvasDrawTest() : backend(WIDTH, HEIGHT) {
    backend.Attach(test.app());
    MakeCamera()->backgroundColor = {0, 0, 1};
    MakeSquare("world square", {0, 0, 0}, {0, 1, 0}, 4);
    RectTransform* canvasRect = RectTransform::Create("Canvas");
    canvas = canvasRect->gameObject()->AddComponent<Canvas>();
  }

  Image* Panel(Rect area, Color color) {
    RectTransform* rect = RectTransform::Create("panel", canvas->rectTransform());
    rect->SetAnchors({0, 0}, {0, 0});
    rect->SetPivot({0, 0});
    rect->SetSizeDelta({area.width, area.height});
    rect->SetAnchoredPosition({area.x, area.y});
    auto* image = rect->gameObject()->AddComponent<Image>();
    image->SetColor(color);
    return image;
  }

  // Pixels of the capture from the top-left.
  std::uint32_t Pixel(int x, int y) {
    backend.RequestCapture();
    test.StepFrames(1);
    return backend.capturedFrame()->GetPixel(x, y);
  }

  HeadlessBackend backend;
  Canvas* canvas = nullptr;
};

TEST_F(CanvasDrawTest, TheCanvasIsDrawnOverTheCamerasPicture) {
  Panel({70, 35, 20, 20}, {1, 0, 0});  // over the middle of the world square
  EXPECT_EQ(Pixel(80, 45), Texture::PackColor({1, 0, 0}));
  EXPECT_EQ(Pixel(65, 45), Texture::PackColor({0, 1, 0}));  // the world square around it
  EXPECT_EQ(Pixel(2, 2), Texture::PackColor({0, 0, 1}));    // the camera's background
}

TEST_F(CanvasDrawTest, CanvasesDrawInSortingOrderAndGraphicsInHierarchyOrder) {
  Panel({0, 0, 40, 40}, {1, 0, 0});
  Panel({20, 0, 40, 40}, {1, 1, 1});  // the later sibling covers the first
  RectTransform* topRect = RectTransform::Create("Top canvas");
  auto* top = topRect->gameObject()->AddComponent<Canvas>();
  top->sortingOrder = 1;
  std::swap(canvas, top);
  Panel({0, 0, 10, 10}, {1, 1, 0});
  canvas->sortingOrder = -1;  // now below the first canvas
  // From the top-left: y 85 is 5 pixels above the bottom edge.
  EXPECT_EQ(Pixel(30, 85), Texture::PackColor({1, 1, 1}));
  EXPECT_EQ(Pixel(10, 85), Texture::PackColor({1, 0, 0}));
  EXPECT_EQ(Pixel(5, 85), Texture::PackColor({1, 0, 0}));  // the yellow canvas is under the red panel
}

TEST_F(CanvasDrawTest, CanvasesOfEqualOrderDrawInTheOrderTheSceneHoldsThem) {
  Panel({0, 0, 40, 40}, {1, 0, 0});
  RectTransform* laterRect = RectTransform::Create("Later canvas");
  Canvas* first = canvas;
  canvas = laterRect->gameObject()->AddComponent<Canvas>();
  Panel({0, 0, 20, 20}, {1, 1, 1});
  canvas = first;
  EXPECT_EQ(Pixel(5, 85), Texture::PackColor({1, 1, 1}));  // the later root draws over
  laterRect->transform()->SetAsFirstSibling();
  EXPECT_EQ(Pixel(5, 85), Texture::PackColor({1, 0, 0}));  // first in the scene, it draws under
}

// A panel hidden while it moved to another parent shows there on the first frame it is drawn.
TEST_F(CanvasDrawTest, APanelShownAfterAMoveIsDrawnInItsNewPlaceOnItsFirstFrame) {
  Image* left = Panel({0, 0, 40, 40}, {1, 0, 0});
  Image* right = Panel({100, 0, 60, 50}, {1, 0, 0});  // the child's place within it differs
  RectTransform* child = RectTransform::Create("child", left->rectTransform());
  child->SetAnchors({0, 0}, {1, 1});
  child->SetSizeDelta({-20, -20});
  child->gameObject()->AddComponent<Image>()->SetColor({1, 1, 1});
  child->gameObject()->SetActive(false);
  EXPECT_EQ(Pixel(145, 70), Texture::PackColor({1, 0, 0}));
  child->transform()->SetParent(right->transform(), false);
  EXPECT_EQ(Pixel(145, 70), Texture::PackColor({1, 0, 0}));
  child->gameObject()->SetActive(true);
  EXPECT_EQ(Pixel(145, 70), Texture::PackColor({1, 1, 1}));
  EXPECT_EQ(Pixel(20, 70), Texture::PackColor({1, 0, 0}));
}

TEST_F(CanvasDrawTest, TheScalerScalesWhatTheCanvasDraws) {
  auto* scaler = canvas->gameObject()->AddComponent<CanvasScaler>();
  scaler->referenceResolution = {80, 45};  // two pixels per unit
  Panel({0, 0, 10, 10}, {1, 0, 0});
  EXPECT_EQ(Pixel(15, 75), Texture::PackColor({1, 0, 0}));
  EXPECT_EQ(Pixel(25, 75), Texture::PackColor({0, 0, 1}));
}

}  // namespace
}  // namespace engine::ui::uitest
