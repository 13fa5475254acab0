#include <gtest/gtest.h>

#include <algorithm>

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

}  // namespace
}  // namespace engine::ui::uitest
