#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>

#include "../RenderFixture.h"
#include "UiFixture.h"
#include "engine/DrawList.h"
#include "engine/FrameRenderer.h"
#include "engine/GameObject.h"
#include "engine/uikit/Button.h"
#include "engine/uikit/Image.h"
#include "engine/uikit/RectMask2D.h"

namespace engine::ui::uitest {
namespace {

// A 100 x 100 mask at (100, 100) with a 300-wide picture inside, reaching past both sides.
class RectMask2DTest : public UiTest {
 protected:
  RectMask2DTest() {
    RectTransform* view = ui.Rect("view", {100, 100, 100, 100});
    view->gameObject()->AddComponent<RectMask2D>();
    inside = ui.Button("wide", {-100, 25, 300, 50}, view);
    inside->onClick.Subscribe([this] { ++clicks; });
    test.StepFrames(1);
  }

  Button* inside = nullptr;
  int clicks = 0;
};

TEST_F(RectMask2DTest, WhatLiesBeyondTheMaskIsCutAway) {
  DrawList list;
  FrameRenderer::DrawFrame(list);
  const Rect drawn = rendertest::PixelBounds(list, 0, list.vertices().size());
  // Pixels from the top-left of the 720-high screen: the mask spans y 520..620.
  EXPECT_EQ(drawn, (Rect{100, 545, 100, 50}));
}

TEST_F(RectMask2DTest, TouchesBeyondTheMaskDoNotReachWhatItHides) {
  test.Tap({60, 150});  // on the picture, left of the mask
  EXPECT_EQ(clicks, 0);
  test.Tap({150, 150});
  EXPECT_EQ(clicks, 1);
}

TEST_F(RectMask2DTest, ADisabledMaskCutsNothing) {
  FindObject("Canvas/view")->GetComponent<RectMask2D>()->SetEnabled(false);
  test.Tap({60, 150});
  EXPECT_EQ(clicks, 1);
}

// A soft mask fades what rolls through it over its softness from its top and bottom edges: nothing
// shows at an edge, so no line is seen cut, and the middle shows whole.
TEST_F(RectMask2DTest, ASoftMaskFadesWhatCrossesItsTopAndBottomEdges) {
  RectTransform* view = FindObject("Canvas/view")->GetComponent<RectTransform>();
  view->gameObject()->GetComponent<RectMask2D>()->softness = 20;
  ui.Image("tall", {25, -100, 50, 300}, Color::white(), view);
  test.StepFrames(1);
  DrawList list;
  FrameRenderer::DrawFrame(list);
  // Pixels from the top-left of the 720-high screen: the mask spans y 520..620.
  struct Case {
    float y;
    int alpha;
  };
  for (const Case c : {Case{520, 0}, Case{540, 255}, Case{600, 255}, Case{620, 0}}) {
    bool found = false;
    for (const DrawVertex& v : list.vertices()) {
      if (std::abs(v.y - c.y) > 0.01f || std::abs(v.x - 150) > 30) continue;
      found = true;
      EXPECT_NEAR(v.a, c.alpha, 1) << "at " << c.y;
    }
    EXPECT_TRUE(found) << "no corner at " << c.y;
  }
}

}  // namespace
}  // namespace engine::ui::uitest
