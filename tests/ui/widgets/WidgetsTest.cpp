/*
 * Places each widget on a test canvas and checks its effect on layout, colour, geometry or touch.
 * The fixture supplies the app and a UiHarness that builds rectangles, buttons and images. Some
 * effects are there as soon as a component is added, while others need a stepped frame, so the
 * StepFrames calls are part of what is tested. CanvasScalerQW::scaleFactor and FPS::Label() are
 * static and are read without an instance.
 */
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "engine/Application.h"
#include "engine/GameObject.h"
#include "engine/Input.h"
#include "engine/uikit/Button.h"
#include "engine/uikit/Canvas.h"
#include "engine/uikit/Image.h"
#include "engine/uikit/LayoutElement.h"
#include "engine/uikit/LayoutRebuilder.h"
#include "support/TestApp.h"
#include "support/UiHarness.h"
#include "ui/widgets/CanvasScalerQW.h"
#include "ui/widgets/ContentSizeFitterWithTarget.h"
#include "ui/widgets/FPS.h"
#include "ui/widgets/Gradient.h"
#include "ui/widgets/ImageNoRaycast.h"
#include "ui/widgets/ImagePPU.h"
#include "ui/widgets/TabsQW.h"

namespace rootmire::test {
namespace {

using engine::ui::RectTransform;

// ui is built from test, so test must stay declared first: members are constructed in order of
// declaration.
class WidgetsTest : public ::testing::Test {
 protected:
  TestApp test;
  UiHarness ui{test};
};

TEST_F(WidgetsTest, TheScalerMakes1280PixelsOfHeightScaleOne) {
  auto* scaler = ui.canvas()->gameObject()->AddComponent<CanvasScalerQW>();
  // The screen starts 720 high, and 720 / 1280 = 0.5625. The scale is set when the component is
  // added; later changes of height take a frame.
  EXPECT_FLOAT_EQ(CanvasScalerQW::scaleFactor, 0.5625f);
  EXPECT_FLOAT_EQ(ui.canvas()->scaleFactor(), 0.5625f);
  engine::Screen::height = 1280;
  test.StepFrames(1);
  EXPECT_FLOAT_EQ(ui.canvas()->scaleFactor(), 1);
  EXPECT_FLOAT_EQ(scaler->prevScaleFactor, 1);
  engine::Screen::height = 720;
  test.StepFrames(1);
  scaler->SetEnabled(false);
  // Disabling gives the canvas its scale of 1 back but leaves the static factor at its last value.
  EXPECT_FLOAT_EQ(ui.canvas()->scaleFactor(), 1);
  EXPECT_FLOAT_EQ(CanvasScalerQW::scaleFactor, 0.5625f);
}

TEST_F(WidgetsTest, TheScalerLeavesNestedCanvasesAlone) {
  RectTransform* inner = ui.Rect("inner", {0, 0, 100, 100});
  auto* nested = inner->gameObject()->AddComponent<engine::ui::Canvas>();
  inner->gameObject()->AddComponent<CanvasScalerQW>();
  // On a root canvas this screen height would give 0.5625, so 1 shows that the scaler held back.
  EXPECT_FLOAT_EQ(nested->scaleFactor(), 1);
  EXPECT_FLOAT_EQ(CanvasScalerQW::scaleFactor, 1);
}

TEST_F(WidgetsTest, TheScreenFollowsTheDeviceOnlyInLandscape) {
  ui.canvas()->gameObject()->AddComponent<CanvasScalerQW>();
  engine::Input::InjectDeviceOrientation(engine::DeviceOrientation::LANDSCAPE_RIGHT);
  test.StepFrames(1);
  EXPECT_EQ(engine::Screen::orientation, engine::Screen::ORIENTATION::LANDSCAPE_RIGHT);
  engine::Input::InjectDeviceOrientation(engine::DeviceOrientation::PORTRAIT);
  test.StepFrames(1);
  // Portrait is ignored rather than mapped to a default: the last landscape side stays.
  EXPECT_EQ(engine::Screen::orientation, engine::Screen::ORIENTATION::LANDSCAPE_RIGHT);
}

TEST_F(WidgetsTest, TabsShowOnePageAndLockItsButton) {
  engine::GameObject* object = engine::GameObject::Create("tabs");
  object->SetActive(false);
  auto* tabs = object->AddComponent<TabsQW>();
  for (int i = 0; i < 3; ++i) {
    tabs->list.emplace_back(engine::GameObject::Create("page" + std::to_string(i)));
    tabs->butttonList.emplace_back(ui.Button("tab" + std::to_string(i), {100.0f * i, 0, 90, 50}));
  }
  tabs->butttonList.emplace_back(ui.Button("extra", {400, 0, 90, 50}));
  // A fourth button without a page. It is locked beforehand so that a selection that reached past
  // the pages would show by unlocking it.
  tabs->butttonList.back()->SetInteractable(false);
  tabs->defaultIndex = 2;
  object->SetActive(true);
  // Two characters for each page: S or - for shown or hidden, then i or x for a button that can or
  // cannot be pressed. "-i-iSx" means that the third page is open and its button locked.
  const auto shown = [&] {
    std::string pages;
    for (std::size_t i = 0; i < 3; ++i)
      pages += std::string(tabs->list[i]->activeSelf() ? "S" : "-") +
               (tabs->butttonList[i]->interactable() ? "i" : "x");
    return pages;
  };
  EXPECT_EQ(shown(), "-i-iSx");
  tabs->Select(0);
  EXPECT_EQ(shown(), "Sx-i-i");
  // An index past the last page closes all three pages and frees their buttons; it does not fall
  // back to the default.
  tabs->Select(5);
  EXPECT_EQ(shown(), "-i-i-i");
  EXPECT_FALSE(tabs->butttonList[3]->interactable());

  // With the reset off, switching the object off and on keeps page 1 open instead of going back to
  // defaultIndex 2.
  tabs->resetOnEnable = false;
  tabs->Select(1);
  object->SetActive(false);
  object->SetActive(true);
  EXPECT_EQ(shown(), "-iSx-i");
}

TEST_F(WidgetsTest, AnImageThatCatchesNoTouchLetsItReachTheButtonBehind) {
  int clicks = 0;
  ui.Button("button", {100, 100, 200, 100})->onClick.Subscribe([&] { ++clicks; });
  RectTransform* cover = ui.Rect("cover", {50, 50, 400, 300});
  cover->gameObject()->AddComponent<ImageNoRaycast>();
  // The point lies inside both rectangles, so the click can reach the button only if the cover
  // lets it through.
  test.Tap({200, 150});
  EXPECT_EQ(clicks, 1);
}

TEST_F(WidgetsTest, TheGradientRunsFromTheBottomColourToTheTopColour) {
  engine::ui::Image* image = ui.Image("image", {0, 0, 100, 200}, engine::Color::Hex(0xFF0000));
  image->gameObject()->AddComponent<Gradient>();
  const auto& vertices = image->mesh().vertices();
  ASSERT_EQ(vertices.size(), 4u);
  for (const engine::ui::UIVertex& vertex : vertices) {
    // The gradient replaces the image's red instead of tinting it: the top has full blue as well,
    // and the bottom has no red. A positive y marks the top edge.
    const float expected = vertex.position.y > 0 ? 1 : 0;
    EXPECT_FLOAT_EQ(vertex.color.r, expected);
    EXPECT_FLOAT_EQ(vertex.color.b, expected);
  }
  const Gradient::Color32 half = Gradient::Mix({0, 0, 0, 255}, {255, 255, 255, 255}, 0.5f);
  // Halfway between 0 and 255 is 127.5, and the fraction is dropped.
  EXPECT_EQ(half.r, 127);
  EXPECT_EQ(half.a, 255);
}

TEST_F(WidgetsTest, AFlatGraphicTakesTheBottomColour) {
  engine::ui::Image* image = ui.Image("line", {0, 0, 100, 0});
  image->gameObject()->AddComponent<Gradient>()->bottomColor = {10, 20, 30, 255};
  // With no height there is no position between bottom and top to work out, so the bottom colour
  // applies to all vertices. Its bytes become fractions: 10 is 10 / 255.
  for (const engine::ui::UIVertex& vertex : image->mesh().vertices()) {
    EXPECT_NEAR(vertex.color.r, 10 / 255.0f, 1e-6f);
    EXPECT_NEAR(vertex.color.b, 30 / 255.0f, 1e-6f);
  }
}

TEST_F(WidgetsTest, TheFitterSizesItsTargetToItsContent) {
  RectTransform* own = ui.Rect("own", {0, 0, 100, 40});
  auto* element = own->gameObject()->AddComponent<engine::ui::LayoutElement>();
  element->preferredWidthValue = 100;
  RectTransform* target = ui.Rect("target", {0, 100, 50, 50});
  auto* fitter = own->gameObject()->AddComponent<ContentSizeFitterWithTarget>();
  fitter->targetRect = target;
  test.StepFrames(1);
  EXPECT_FLOAT_EQ(target->sizeDelta().x, 100);
  element->preferredWidthValue = 180;
  // The preferred width was written straight to the element, so the fitter is told to rebuild,
  // which happens in the next frame. The value 180 differs from the fitter's own width of 100,
  // proving that the target follows the content's wish and not its present size.
  fitter->MarkForRebuild();
  test.StepFrames(1);
  EXPECT_FLOAT_EQ(target->sizeDelta().x, 180);
  EXPECT_FLOAT_EQ(own->sizeDelta().x, 100);
  EXPECT_EQ(target->anchorMin(), engine::Vector2(0, 0));
}

// The corners of quad q of a vertex list, four vertices a quad: its lower-left and upper-right.
struct Quad {
  engine::Vector2 min, max, uvMin, uvMax;
};
Quad QuadAt(const std::vector<engine::ui::UIVertex>& vbo, std::size_t q) {
  const engine::ui::UIVertex& low = vbo.at(4 * q);
  // A quad's vertices go round its edge, so the third lies opposite the first. at() throws if the
  // list is too short for q.
  const engine::ui::UIVertex& high = vbo.at(4 * q + 2);
  return {{low.position.x, low.position.y}, {high.position.x, high.position.y}, low.uv0, high.uv0};
}

TEST_F(WidgetsTest, TheOlderGeometryOfAnImageWithAMultiplierDividesItsSlicedBordersByIt) {
  auto* image = ui.Rect("image", {0, 0, 200, 100})->gameObject()->AddComponent<ImagePPU>();
  auto sprite = std::make_shared<engine::ui::Sprite>();
  sprite->rect = {0, 0, 100, 100};
  sprite->border = {10, 10, 10, 10};
  image->SetSprite(sprite);
  image->SetType(engine::ui::IMAGE_TYPE::SLICED);
  image->SetFillCenter(false);  // the older form draws the centre all the same
  struct Case {
    float multiplier;
    std::size_t quads;
    float side;    // the borders on the left and right, in interface units
    float bottom;  // and at the bottom and top, shrunk together when they do not fit
  };
  // A border of 10 is divided by the multiplier: 10 / 0.125 = 80. Two of 80 fit into the width of
  // 200 but not into the height of 100, so top and bottom shrink to 50 each. The middle row then
  // has no height and its three quads drop out, leaving 6 of 9.
  const Case cases[] = {{0.5f, 9, 20, 20}, {1, 9, 10, 10}, {0.125f, 6, 80, 50}};
  std::vector<engine::ui::UIVertex> vbo;
  for (const Case& c : cases) {
    SCOPED_TRACE(c.multiplier);
    image->SetPixelsPerUnitMul(c.multiplier);
    // The list is reused from case to case; each fill replaces its contents, as the size check
    // below confirms.
    image->OnFillVBO(vbo);
    ASSERT_EQ(vbo.size(), 4 * c.quads);
    const Quad corner = QuadAt(vbo, 0);
    EXPECT_EQ(corner.min, engine::Vector2(0, 0));
    EXPECT_EQ(corner.max, engine::Vector2(c.side, c.bottom));
    EXPECT_EQ(corner.uvMin, engine::Vector2(0, 0));
    // Texture coordinates follow the sprite alone, 10 of 100, whatever the multiplier.
    EXPECT_EQ(corner.uvMax, engine::Vector2(0.1f, 0.1f));
    const Quad last = QuadAt(vbo, c.quads - 1);
    EXPECT_EQ(last.min, engine::Vector2(200 - c.side, 100 - c.bottom));
    EXPECT_EQ(last.max, engine::Vector2(200, 100));
    EXPECT_EQ(last.uvMin, engine::Vector2(0.9f, 0.9f));
  }
  image->SetPixelsPerUnitMul(0.5f);
  image->OnFillVBO(vbo);
  // Of nine quads, number 4 is the middle one, inset by 20 on each side.
  const Quad centre = QuadAt(vbo, 4);
  EXPECT_EQ(centre.min, engine::Vector2(20, 20));
  EXPECT_EQ(centre.max, engine::Vector2(180, 80));

  // Without a border the sliced image is one quad; any other type adds nothing.
  sprite->border = {};
  // The image shares the sprite, so the cleared border counts at the next fill without another
  // SetSprite. The multiplier is still 0.5 and changes nothing, since it acts on borders.
  image->OnFillVBO(vbo);
  ASSERT_EQ(vbo.size(), 4u);
  EXPECT_EQ(QuadAt(vbo, 0).max, engine::Vector2(200, 100));
  EXPECT_EQ(QuadAt(vbo, 0).uvMax, engine::Vector2(1, 1));
  image->SetType(engine::ui::IMAGE_TYPE::SIMPLE);
  image->OnFillVBO(vbo);
  EXPECT_TRUE(vbo.empty());
}

TEST_F(WidgetsTest, TheReadoutShowsTheMeanRateOfTheLastHalfSecond) {
  engine::GameObject::Create("fps")->AddComponent<FPS>();
  EXPECT_EQ(FPS::Label(), "FPS: 0.00");
  // Counted in, such a frame would divide by zero and spoil the mean.
  test.app().Step(0);  // a frame of no length has no rate
  // Longer than the half second that is averaged, so the label has been refreshed from its initial
  // 0.00.
  test.StepSeconds(0.6f);
  EXPECT_EQ(FPS::Label(), "FPS: 60.00");
}

}  // namespace
}  // namespace rootmire::test
