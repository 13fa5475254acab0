/*
 * Checks how anchors, pivot, anchored position and size delta turn into a screen rectangle, and
 * that the rectangle stays right when its parent, its Transform or its visibility changes. Most
 * tests read ScreenRect straight after a setter, so setters have to place the rectangle and its
 * children without waiting for a frame. Others run a canvas update or whole frames to show that
 * layout agrees with what the setters did, or repairs what bypassed them.
 */
#include <gtest/gtest.h>

#include "UiFixture.h"
#include "engine/uikit/Canvas.h"

namespace engine::ui::uitest {
namespace {

using RectTransformTest = UiTest;

// The size is the span between the anchors plus sizeDelta, and the pivot stands at
// anchoredPosition from its reference point in that span. For the top strip the width is 1280 + 0
// and the height 0 + 80; the pivot, at the top middle, is at y 720 - 10 = 710, so the bottom edge
// is at 630.
struct PlacementCase {
  const char* name;
  Vector2 anchorMin, anchorMax, pivot, anchoredPosition, sizeDelta;
  Rect expected;  // on the 1280 x 720 screen
};

// clang-format off
const PlacementCase PLACEMENTS[] = {
  {"centred",              {0.5f, 0.5f}, {0.5f, 0.5f}, {0.5f, 0.5f}, {0, 0},   {100, 50},  {590, 335, 100, 50}},
  {"lower left corner",    {0, 0},       {0, 0},       {0, 0},       {10, 20}, {100, 50},  {10, 20, 100, 50}},
  {"stretched with inset", {0, 0},       {1, 1},       {0.5f, 0.5f}, {0, 0},   {-20, -40}, {10, 20, 1260, 680}},
  {"upper right by pivot", {1, 1},       {1, 1},       {1, 1},       {-5, -5}, {100, 100}, {1175, 615, 100, 100}},
  {"top strip",            {0, 1},       {1, 1},       {0.5f, 1},    {0, -10}, {0, 80},    {0, 630, 1280, 80}},
};
// clang-format on

TEST_F(RectTransformTest, PlacesRectanglesByAnchorsPivotPositionAndSize) {
  for (const PlacementCase& c : PLACEMENTS) {
    RectTransform* rect = RectTransform::Create(c.name, ui.root());
    rect->SetAnchors(c.anchorMin, c.anchorMax);
    rect->SetPivot(c.pivot);
    rect->SetSizeDelta(c.sizeDelta);
    rect->SetAnchoredPosition(c.anchoredPosition);
    // No canvas update comes before this, so the four setters alone must have placed the
    // rectangle.
    EXPECT_EQ(ScreenRect(rect), c.expected) << c.name;
  }
}

TEST_F(RectTransformTest, AChildFollowsItsParentsRectangle) {
  RectTransform* parent = ui.Rect("parent", {100, 100, 400, 200});
  RectTransform* child = RectTransform::Create("child", parent);
  // These anchors span the right half of the parent at full height. With a size delta of zero the
  // child is exactly that half: x 100 + 200 = 300, then 100 + 300 = 400 once the parent is 600
  // wide.
  child->SetAnchors({0.5f, 0}, {1, 1});
  child->SetSizeDelta({0, 0});
  EXPECT_EQ(ScreenRect(child), (Rect{300, 100, 200, 200}));
  parent->SetSizeDelta({600, 100});  // the child stretches with it
  EXPECT_EQ(ScreenRect(child), (Rect{400, 100, 300, 100}));
}

TEST_F(RectTransformTest, OffsetsMoveOneCornerAndKeepTheOther) {
  RectTransform* rect = RectTransform::Create("stretched", ui.root());
  rect->SetAnchors({0, 0}, {1, 1});
  rect->SetSizeDelta({0, 0});
  // The minimum offset is measured from the lower left anchor and the maximum from the upper right
  // one, so an inset at the far side is negative. The width becomes 1280 - 10 - 30 = 1240 and the
  // height 720 - 20 - 40 = 660.
  rect->SetOffsetMin({10, 20});
  rect->SetOffsetMax({-30, -40});
  EXPECT_EQ(ScreenRect(rect), (Rect{10, 20, 1240, 660}));
  EXPECT_EQ(rect->offsetMin(), (Vector2{10, 20}));
  EXPECT_EQ(rect->offsetMax(), (Vector2{-30, -40}));
}

TEST_F(RectTransformTest, SizingWithCurrentAnchorsKeepsTheAnchors) {
  RectTransform* rect = RectTransform::Create("row", ui.root());
  rect->SetAnchors({0, 0.5f}, {0.5f, 0.5f});
  // The anchors span half the screen, 640, so a width of 100 is reached by a size delta of 100 -
  // 640 = -540. Vertically they coincide, and the size delta is the height itself.
  rect->SetSizeWithCurrentAnchors(AXIS::HORIZONTAL, 100);
  rect->SetSizeWithCurrentAnchors(AXIS::VERTICAL, 30);
  EXPECT_EQ(rect->size(), (Vector2{100, 30}));
  EXPECT_EQ(rect->anchorMax(), (Vector2{0.5f, 0.5f}));
  EXPECT_EQ(rect->sizeDelta().x, 100 - 640);
}

TEST_F(RectTransformTest, ContainsScreenPointsInsideItsEdges) {
  RectTransform* rect = ui.Rect("box", {100, 100, 50, 50});
  EXPECT_TRUE(rect->ContainsScreenPoint({125, 125}));
  // The edges count as inside: the box reaches to 150, so its corner is hit while 151 is not.
  EXPECT_TRUE(rect->ContainsScreenPoint({150, 150}));
  EXPECT_FALSE(rect->ContainsScreenPoint({151, 125}));
  EXPECT_FALSE(rect->ContainsScreenPoint({125, 99}));
}

TEST_F(RectTransformTest, AWorldPositionMovesThePivotThroughTheAnchoredPositionAndStaysThroughLayout) {
  RectTransform* parent = ui.Rect("parent", {100, 100, 400, 200});
  // The scale makes screen and local distances differ: (260, 300) is (160, 200) from the parent's
  // origin on screen, but (80, 100) in its own units.
  parent->transform()->SetLocalScale({2, 2, 1});
  RectTransform* rect = RectTransform::Create("marker", parent);
  rect->SetAnchors({0.25f, 1}, {0.25f, 1});
  rect->SetSizeDelta({10, 10});
  // A depth that differs from the world position's 0 shows that SetWorldPosition leaves the local
  // z alone.
  rect->transform()->SetLocalPosition({0, 0, 3});
  rect->SetWorldPosition({260, 300, 0});
  EXPECT_EQ(rect->transform()->position().xy(), (Vector2{260, 300}));
  EXPECT_EQ(rect->anchoredPosition(),
            (Vector2{-20, -100}));  // (80, 100) in the parent, from its anchor (100, 200)
  EXPECT_EQ(rect->transform()->localPosition().z, 3);
  // Layout recomputes the place from the anchored position. Had only the Transform been moved, the
  // marker would jump back here.
  ui.canvas()->UpdateCanvas();
  EXPECT_EQ(rect->transform()->position().xy(), (Vector2{260, 300}));
}

TEST_F(RectTransformTest, MovingARectangleCarriesItsChildrenAlong) {
  RectTransform* parent = ui.Rect("parent", {100, 100, 400, 200});
  RectTransform* child = RectTransform::Create("child", parent);
  child->SetAnchors({0.5f, 0}, {1, 1});
  child->SetSizeDelta({0, 0});
  parent->SetAnchoredPosition({150, 50});
  EXPECT_EQ(ScreenRect(child), (Rect{350, 50, 200, 200}));
  // The second reading shows that a layout pass does not apply the parent's move again.
  ui.canvas()->UpdateCanvas();
  EXPECT_EQ(ScreenRect(child), (Rect{350, 50, 200, 200}));
}

// Canvases lay out only what shows. A hidden rectangle that its Transform moved meanwhile, where
// no setter of its own saw it, stands in its place again from its first shown frame on.
TEST_F(RectTransformTest, AHiddenRectangleMovedByItsTransformShowsInItsPlaceOnItsFirstShownFrame) {
  const struct {
    const char* name;
    bool reparented;  // else its Transform was placed by hand
  } cases[] = {{"moved to another parent", true}, {"placed through its Transform", false}};
  // Both cases end with the child under the right-hand parent, so they share one result: its right
  // half, starting at 600 + 300 = 900 and 300 wide.
  for (const auto& c : cases) {
    RectTransform* left = ui.Rect("left", {0, 0, 400, 200});
    RectTransform* right = ui.Rect("right", {600, 100, 600, 300});
    RectTransform* child = RectTransform::Create("child", c.reparented ? left : right);
    child->SetAnchors({0.5f, 0}, {1, 1});
    child->SetSizeDelta({0, 0});
    child->gameObject()->SetActive(false);
    if (c.reparented) {
      child->transform()->SetParent(right->transform(), false);
    } else {
      // This changes the Transform but not the anchored position, so layout still knows where the
      // child belongs and overrides the offset.
      child->transform()->SetLocalPosition({-250, 40, 0});
    }
    // These frames pass while the child is hidden; the one frame after it is shown has to be
    // enough to correct it.
    test.StepFrames(2);
    child->gameObject()->SetActive(true);
    test.StepFrames(1);
    EXPECT_EQ(ScreenRect(child), (Rect{900, 100, 300, 300})) << c.name;
  }
}

// The parent's size changed while the child was hidden: the setter lays out hidden children too,
// so that the child needs no frame to stand right.
TEST_F(RectTransformTest, AHiddenChildFollowsItsParentsSizeAtOnce) {
  RectTransform* parent = ui.Rect("parent", {100, 100, 400, 200});
  RectTransform* child = RectTransform::Create("child", parent);
  child->SetAnchors({0.5f, 0}, {1, 1});
  child->SetSizeDelta({0, 0});
  child->gameObject()->SetActive(false);
  test.StepFrames(1);
  parent->SetSizeDelta({600, 100});
  child->gameObject()->SetActive(true);
  // The child was shown again but no frame was stepped since the resize, so the value can only
  // come from the parent's setter.
  EXPECT_EQ(ScreenRect(child), (Rect{400, 100, 300, 100}));
}

}  // namespace
}  // namespace engine::ui::uitest
