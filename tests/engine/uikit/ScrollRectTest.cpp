/*
 * Drives a vertical scroll view through swipes, the mouse wheel and direct setters, and checks how
 * far its content moves. The content hangs from the view's top edge, so its anchored y is the
 * distance scrolled down: 0 at the top and 1000 - 200 = 800 at the bottom. The fixture clamps the
 * movement and turns inertia off for exact results; tests of springing and gliding switch these on
 * themselves.
 */
#include <gtest/gtest.h>

#include "UiFixture.h"
#include "engine/GameObject.h"
#include "engine/Input.h"
#include "engine/uikit/Button.h"
#include "engine/uikit/Image.h"
#include "engine/uikit/ScrollRect.h"

namespace engine::ui::uitest {
namespace {

// A 300 x 200 view at (100, 100) onto a 1000-high list hung from its top edge.
class ScrollRectTest : public UiTest {
 protected:
  ScrollRectTest() {
    Image* view = ui.Image("view", {100, 100, 300, 200});
    content = RectTransform::Create("content", view->rectTransform());
    content->SetAnchors({0, 1}, {1, 1});
    // Pivot and anchors both lie on the top edge, so the anchored y starts at 0 and grows as the
    // content moves up.
    content->SetPivot({0.5f, 1});
    content->SetSizeDelta({0, 1000});
    scroll = view->gameObject()->AddComponent<ScrollRect>();
    scroll->content = content;
    scroll->horizontal = false;
    scroll->movementType = MOVEMENT_TYPE::CLAMPED;
    scroll->inertia = false;
    test.StepFrames(1);
  }

  // The normalised position runs the other way from the anchored y: 1 is the top and 0 the bottom.
  float shown() const { return scroll->verticalNormalizedPosition(); }

  ScrollRect* scroll = nullptr;
  RectTransform* content = nullptr;
};

TEST_F(ScrollRectTest, StartsShowingTheTopAndNormalisedPositionsMoveTheContent) {
  EXPECT_FLOAT_EQ(shown(), 1);
  scroll->SetNormalizedPosition({0, 0});
  EXPECT_FLOAT_EQ(content->anchoredPosition().y, 800);
  EXPECT_FLOAT_EQ(shown(), 0);
  // Half of the 800 units of travel gives 400.
  scroll->SetVerticalNormalizedPosition(0.5f);
  EXPECT_FLOAT_EQ(content->anchoredPosition().y, 400);
}

TEST_F(ScrollRectTest, DraggingUpShowsWhatLiesBelow) {
  // The first 20 pixels of the swipe are spent reaching the drag threshold.
  ui.Swipe({250, 150}, {250, 250}, 5);
  // The finger moves 100 pixels, of which 80 scroll, so the position falls to 1 - 80 / 800 = 0.9.
  EXPECT_FLOAT_EQ(content->anchoredPosition().y, 80);
  EXPECT_FLOAT_EQ(shown(), 0.9f);
}

TEST_F(ScrollRectTest, ClampedContentDoesNotLeaveItsEdge) {
  // Swiping down at the top would pull the anchored y below 0; clamping holds it there.
  ui.Swipe({250, 250}, {250, 150}, 5);
  EXPECT_FLOAT_EQ(content->anchoredPosition().y, 0);
}

TEST_F(ScrollRectTest, ElasticContentSpringsBackAfterRelease) {
  scroll->movementType = MOVEMENT_TYPE::ELASTIC;
  test.Press({250, 250});
  test.Drag({250, 100}, 0, 5);
  // While the finger is down, elastic content may pass its edge; it returns only after release.
  EXPECT_LT(content->anchoredPosition().y, 0);
  test.Release();
  test.StepSeconds(1);
  EXPECT_NEAR(content->anchoredPosition().y, 0, 0.01f);
}

TEST_F(ScrollRectTest, WithInertiaTheContentGlidesOnAndSlowsDown) {
  scroll->inertia = true;
  ui.Swipe({250, 120}, {250, 280}, 4);
  // Taken right after release, so any further movement comes from inertia and not from the finger.
  const float released = content->anchoredPosition().y;
  test.StepFrames(10);
  const float later = content->anchoredPosition().y;
  EXPECT_GT(later, released);
  test.StepSeconds(5);
  EXPECT_FLOAT_EQ(scroll->velocity().y, 0);
}

TEST_F(ScrollRectTest, ASwipeThatStartsOnAButtonScrollsAndDoesNotClick) {
  // The row takes the content's top 100 units, screen y 200 to 300, so the swipe starts on it. Its
  // 30 pixels exceed the drag threshold, which makes it a scroll and no click.
  Button* row = ui.Button("row", {0, 900, 300, 100}, content);
  int clicks = 0;
  row->onClick.Subscribe([&clicks] { ++clicks; });
  ui.Swipe({250, 250}, {250, 280}, 3);  // the row covers the top of the view
  EXPECT_EQ(clicks, 0);
  EXPECT_GT(content->anchoredPosition().y, 0);
  // Tapping through the rectangle finds the row where scrolling left it, and shows that the button
  // still works.
  ui.Tap(row->gameObject()->GetComponent<RectTransform>());
  EXPECT_EQ(clicks, 1);
}

TEST_F(ScrollRectTest, TheWheelScrollsBySteps) {
  Input::InjectMousePosition({250, 200});
  // Wheel input goes to what is under the mouse, so the position is injected first. One step down
  // scrolls 20 units.
  Input::InjectMouseScroll({0, -1});
  test.StepFrames(1);
  EXPECT_FLOAT_EQ(content->anchoredPosition().y, 20);
}

}  // namespace
}  // namespace engine::ui::uitest
