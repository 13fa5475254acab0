/*
 * Checks where layout groups place their children and which preferred size they report. Each test
 * builds a group, gives it children with known preferred sizes, forces a canvas update so that
 * layout runs at once, and compares screen rectangles. Screen y grows upwards, so a list that runs
 * down from its top edge has falling y values.
 */
#include <gtest/gtest.h>

#include <vector>

#include "UiFixture.h"
#include "engine/GameObject.h"
#include "engine/uikit/Canvas.h"
#include "engine/uikit/ContentSizeFitter.h"
#include "engine/uikit/GridLayoutGroup.h"
#include "engine/uikit/LayoutElement.h"
#include "engine/uikit/LayoutGroup.h"
#include "engine/uikit/LayoutRebuilder.h"

namespace engine::ui::uitest {
namespace {

class LayoutGroupTest : public UiTest {
 protected:
  // A child with preferred sizes given by a layout element.
  RectTransform* Child(RectTransform* parent, Vector2 preferred, float flexibleWidth = -1) {
    // The wanted sizes are put on a LayoutElement, from which the group reads them. The default
    // flexible width of -1 gives the child no claim on surplus width, as the horizontal test
    // shows.
    RectTransform* child = RectTransform::Create("child", parent);
    auto* element = child->gameObject()->AddComponent<LayoutElement>();
    element->preferredWidthValue = preferred.x;
    element->preferredHeightValue = preferred.y;
    element->flexibleWidthValue = flexibleWidth;
    return child;
  }
};

// The list's top edge is at 100 + 400 = 500. Less the padding of 20 and the first row's 50, that
// row starts at y 430; the next at 430 - 5 - 30 = 395 and the last at 395 - 5 - 70 = 320. The
// width is 300 less 10 on each side, though the rows prefer 0.
TEST_F(LayoutGroupTest, AVerticalGroupStacksItsChildrenFromTheTop) {
  RectTransform* list = ui.Rect("list", {100, 100, 300, 400});
  auto* group = list->gameObject()->AddComponent<VerticalLayoutGroup>();
  group->padding = {.left = 10, .right = 10, .top = 20, .bottom = 0};
  group->spacing = 5;
  // With forced expansion the rows would share the 220 units of height left over and no longer
  // keep their preferred heights.
  group->childForceExpandHeight = false;
  std::vector<RectTransform*> rows{Child(list, {0, 50}), Child(list, {0, 30}), Child(list, {0, 70})};
  Canvas::ForceUpdateCanvases();
  EXPECT_EQ(ScreenRect(rows[0]), (Rect{110, 430, 280, 50}));
  EXPECT_EQ(ScreenRect(rows[1]), (Rect{110, 395, 280, 30}));
  EXPECT_EQ(ScreenRect(rows[2]), (Rect{110, 320, 280, 70}));
  EXPECT_FLOAT_EQ(group->preferredHeight(), 20 + 50 + 5 + 30 + 5 + 70);
}

// After 100 + 50 of preferred width and 10 of spacing, 240 of the 400 units remain. They all go to
// the one child with a flexible width: 50 + 240 = 290, starting at 100 + 10.
TEST_F(LayoutGroupTest, AHorizontalGroupSharesTheSurplusByFlexibleSize) {
  RectTransform* bar = ui.Rect("bar", {0, 0, 400, 50});
  auto* group = bar->gameObject()->AddComponent<HorizontalLayoutGroup>();
  group->childForceExpandWidth = false;
  group->spacing = 10;
  RectTransform* fixed = Child(bar, {100, 50});
  RectTransform* stretchy = Child(bar, {50, 50}, 1);
  Canvas::ForceUpdateCanvases();
  EXPECT_EQ(ScreenRect(fixed), (Rect{0, 0, 100, 50}));
  EXPECT_EQ(ScreenRect(stretchy), (Rect{110, 0, 290, 50}));
}

TEST_F(LayoutGroupTest, AlignmentPlacesChildrenThatDoNotFillTheGroup) {
  RectTransform* bar = ui.Rect("bar", {0, 0, 400, 100});
  auto* group = bar->gameObject()->AddComponent<HorizontalLayoutGroup>();
  // Expansion is off on both axes so that there is free space to align in. Half of it lies before
  // the child: (400 - 100) / 2 = 150 and (100 - 40) / 2 = 30.
  group->childForceExpandWidth = false;
  group->childForceExpandHeight = false;
  group->childAlignment = TEXT_ANCHOR::MIDDLE_CENTER;
  RectTransform* only = Child(bar, {100, 40});
  Canvas::ForceUpdateCanvases();
  EXPECT_EQ(ScreenRect(only), (Rect{150, 30, 100, 40}));
}

TEST_F(LayoutGroupTest, AGridFillsRowsOfAsManyCellsAsFit) {
  RectTransform* grid = ui.Rect("grid", {0, 300, 350, 400});
  auto* group = grid->gameObject()->AddComponent<GridLayoutGroup>();
  group->cellSize = {100, 80};
  group->spacing = {10, 20};
  std::vector<RectTransform*> cells;
  // The cells carry no layout element; their size comes from the group's cellSize. A fourth column
  // would need 430 units, so five cells make two rows, the second at 620 - 20 - 80 = 520.
  for (int i = 0; i < 5; ++i) cells.push_back(RectTransform::Create("cell", grid));
  Canvas::ForceUpdateCanvases();
  // Three columns fit in 350 (3 x 100 + 2 x 10); rows go down from the top edge at y 700.
  EXPECT_EQ(ScreenRect(cells[0]), (Rect{0, 620, 100, 80}));
  EXPECT_EQ(ScreenRect(cells[2]), (Rect{220, 620, 100, 80}));
  EXPECT_EQ(ScreenRect(cells[3]), (Rect{0, 520, 100, 80}));
  EXPECT_FLOAT_EQ(group->preferredHeight(), 80 + 20 + 80);
}

TEST_F(LayoutGroupTest, AFitterSizesAGroupToItsChildren) {
  RectTransform* list = ui.Rect("list", {0, 0, 200, 10});
  auto* group = list->gameObject()->AddComponent<VerticalLayoutGroup>();
  group->spacing = 4;
  // The fitter replaces the initial height of 10 by the group's preferred height, 30 + 4 + 30 =
  // 64. Horizontal fit is not set, so the width stays.
  list->gameObject()->AddComponent<ContentSizeFitter>()->verticalFit = FIT_MODE::PREFERRED_SIZE;
  Child(list, {0, 30});
  Child(list, {0, 30});
  Canvas::ForceUpdateCanvases();
  EXPECT_FLOAT_EQ(list->size().y, 64);
  EXPECT_FLOAT_EQ(list->size().x, 200);  // the unconstrained axis is left alone
}

TEST_F(LayoutGroupTest, IgnoredAndInactiveChildrenAreLeftOut) {
  RectTransform* list = ui.Rect("list", {0, 0, 200, 300});
  auto* group = list->gameObject()->AddComponent<VerticalLayoutGroup>();
  group->childForceExpandHeight = false;
  Child(list, {0, 50})->gameObject()->SetActive(false);
  RectTransform* ignored = Child(list, {0, 50});
  // The flag is set on the element that Child added, before the first layout pass reads it.
  ignored->gameObject()->GetComponent<LayoutElement>()->ignoreLayoutValue = true;
  RectTransform* placed = Child(list, {0, 50});
  Canvas::ForceUpdateCanvases();
  // The placed child sits directly under the top edge, 300 - 50 = 250, so the two skipped ones
  // take no room; the preferred height likewise counts a single row.
  EXPECT_EQ(ScreenRect(placed), (Rect{0, 250, 200, 50}));
  EXPECT_FLOAT_EQ(group->preferredHeight(), 50);
}

}  // namespace
}  // namespace engine::ui::uitest
