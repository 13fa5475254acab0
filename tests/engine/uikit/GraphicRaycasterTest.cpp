/*
 * Builds overlapping images on test canvases and checks which objects a raycast at a screen point
 * reports, and in what order. Each test lays out its graphics and hands a point to HitsAt, which
 * asks the event system and reduces the results to object names. Comparing whole lists checks the
 * order and the absence of unwanted hits together.
 */
#include <gtest/gtest.h>

#include <vector>

#include "UiFixture.h"
#include "engine/uikit/Canvas.h"
#include "engine/uikit/EventSystem.h"
#include "engine/uikit/GraphicRaycaster.h"
#include "engine/uikit/Image.h"

namespace engine::ui::uitest {
namespace {

class GraphicRaycasterTest : public UiTest {
 protected:
  // Returns the names in the order RaycastAll gave them, so the front of the list is the object
  // hit first. Canvases are updated beforehand because objects made a moment ago have been through
  // no frame yet.
  std::vector<std::string> HitsAt(Vector2 point) {
    Canvas::ForceUpdateCanvases();
    PointerEventData data;
    data.position = point;
    std::vector<RaycastResult> results;
    ui.eventSystem()->RaycastAll(data, results);
    std::vector<std::string> names;
    for (const RaycastResult& r : results) names.push_back(r.gameObject->name);
    return names;
  }
};

TEST_F(GraphicRaycasterTest, LaterSiblingsAreHitFirst) {
  ui.Image("under", {0, 0, 100, 100});
  ui.Image("over", {50, 50, 100, 100});
  // The point (75, 75) lies in both 0..100 and 50..150, while (25, 25) lies in the first image
  // only.
  EXPECT_EQ(HitsAt({75, 75}), (std::vector<std::string>{"over", "under"}));
  EXPECT_EQ(HitsAt({25, 25}), (std::vector<std::string>{"under"}));
  EXPECT_TRUE(HitsAt({500, 500}).empty());
}

TEST_F(GraphicRaycasterTest, GraphicsThatAreNoTargetsLetTouchesThrough) {
  ui.Image("under", {0, 0, 100, 100});
  ui.Image("label", {0, 0, 100, 100})->raycastTarget = false;
  ui.Image("hidden", {0, 0, 100, 100})->gameObject()->SetActive(false);
  EXPECT_EQ(HitsAt({50, 50}), (std::vector<std::string>{"under"}));
}

// A graphic whose own hit test refuses every point.
class NoHitImage final : public Image {
 public:
  bool Raycast(Vector2 /*screenPoint*/, const Camera* /*eventCamera*/) const override { return false; }
};

TEST_F(GraphicRaycasterTest, AGraphicsOwnHitTestCanRefuse) {
  ui.Image("under", {0, 0, 100, 100});
  // Both rectangles cover (50, 50), so only the overridden Raycast keeps this one out of the list.
  ui.Rect("refuses", {0, 0, 100, 100})->gameObject()->AddComponent<NoHitImage>();
  EXPECT_EQ(HitsAt({50, 50}), (std::vector<std::string>{"under"}));
}

TEST_F(GraphicRaycasterTest, AHigherSortingOrderCanvasIsHitFirstWhateverItsCreation) {
  RectTransform* popupRect = RectTransform::Create("Popup canvas");
  auto* popup = popupRect->gameObject()->AddComponent<Canvas>();
  popupRect->gameObject()->AddComponent<GraphicRaycaster>();
  popup->sortingOrder = 5;
  // Passing popupRect puts this image on the popup canvas; the next call leaves the parent out and
  // lands on the main one.
  ui.Image("on popup", {0, 0, 100, 100}, Color::white(), popupRect);
  ui.Image("on main", {0, 0, 100, 100});  // created later, but on the lower canvas
  EXPECT_EQ(HitsAt({50, 50}), (std::vector<std::string>{"on popup", "on main"}));
}

}  // namespace
}  // namespace engine::ui::uitest
