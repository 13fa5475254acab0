/*
 * Checks which object receives pointer events and in what order. A Recorder on the panel writes
 * each event as a string into the fixture's list, while the picture inside the panel handles none,
 * so input on the picture has to climb to the panel. Input is injected and becomes events as
 * frames run, and the tests compare the list, in most cases whole, so an extra event or a changed
 * order fails them.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "UiFixture.h"
#include "engine/Input.h"
#include "engine/uikit/EventHandlers.h"
#include "engine/uikit/EventSystem.h"
#include "engine/uikit/Image.h"
#include "engine/uikit/PointerEventData.h"

namespace engine::ui::uitest {
namespace {

// Writes down every pointer event it takes, with its object's name.
class Recorder final : public UIBehaviour,
                       public IPointerEnterHandler,
                       public IPointerExitHandler,
                       public IPointerDownHandler,
                       public IPointerUpHandler,
                       public IPointerClickHandler,
                       public IBeginDragHandler,
                       public IDragHandler,
                       public IEndDragHandler,
                       public IScrollHandler {
 public:
  // Belongs to the fixture and must be set before the first event arrives, as Note() uses it
  // without a check.
  std::vector<std::string>* log = nullptr;

  void OnPointerEnter(PointerEventData&) override { Note("enter"); }
  void OnPointerExit(PointerEventData&) override { Note("exit"); }
  void OnPointerDown(PointerEventData&) override { Note("down"); }
  void OnPointerUp(PointerEventData&) override { Note("up"); }
  void OnPointerClick(PointerEventData& data) override { Note("click " + std::to_string(data.clickCount)); }
  void OnBeginDrag(PointerEventData&) override { Note("begin-drag"); }
  void OnDrag(PointerEventData&) override { Note("drag"); }
  void OnEndDrag(PointerEventData&) override { Note("end-drag"); }
  void OnScroll(PointerEventData& data) override {
    // The cast drops the fraction, so the expected text is simply "scroll 2".
    Note("scroll " + std::to_string(static_cast<int>(data.scrollDelta.y)));
  }

 private:
  void Note(const std::string& what) { log->push_back(gameObject()->name + " " + what); }
};

// A panel that handles events and, inside it, a picture that handles none.
class EventSystemTest : public UiTest {
 protected:
  EventSystemTest() {
    panel = ui.Image("panel", {100, 100, 400, 400});
    panel->gameObject()->AddComponent<Recorder>()->log = &events;
    picture = ui.Image("picture", {100, 100, 100, 100}, Color::white(), panel->rectTransform());
    test.StepFrames(1);
  }

  Vector2 pictureCentre() const { return rootmire::test::UiHarness::CenterOf(picture->rectTransform()); }

  std::vector<std::string> events;
  Image* panel = nullptr;
  Image* picture = nullptr;
};

using Events = std::vector<std::string>;

TEST_F(EventSystemTest, ATapOnAChildReachesTheHandlerAbove) {
  test.Tap(pictureCentre());
  // Lifting the finger also ends the hover, so the exit comes last, after the click.
  EXPECT_EQ(events, (Events{"panel enter", "panel down", "panel up", "panel click 1", "panel exit"}));
}

TEST_F(EventSystemTest, ASecondQuickTapCountsTwoClicks) {
  test.Tap(pictureCentre());
  test.Tap(pictureCentre());
  // Each tap writes five events, so index 8 is the fourth event of the second tap, its click.
  EXPECT_EQ(events.at(8), "panel click 2");
  // Half a second is too long a pause for a double click, so the count starts again at 1.
  test.StepSeconds(0.5f);
  test.Tap(pictureCentre());
  EXPECT_EQ(events.back(), "panel exit");
  EXPECT_EQ(events.at(events.size() - 2), "panel click 1");
}

TEST_F(EventSystemTest, ADragBeginsPastTheThresholdAndEndsWhereThePointerLifts) {
  // Three steps of 20 pixels. The first already passes the threshold and brings both the begin and
  // a drag, so one begin is followed by three drags.
  ui.Swipe(pictureCentre(), pictureCentre() + Vector2{60, 0}, 3);
  // The panel takes both the press and the drag, so its press still ends in a click.
  EXPECT_EQ(events, (Events{"panel enter", "panel down", "panel begin-drag", "panel drag", "panel drag",
                            "panel drag", "panel up", "panel click 1", "panel end-drag", "panel exit"}));
}

TEST_F(EventSystemTest, AMoveWithinTheThresholdIsStillAClick) {
  // This move is 5 pixels long, from 4 across and 3 up, and stays below the threshold.
  ui.Swipe(pictureCentre(), pictureCentre() + Vector2{4, 3}, 1);
  EXPECT_EQ(events, (Events{"panel enter", "panel down", "panel up", "panel click 1", "panel exit"}));
}

TEST_F(EventSystemTest, APressOutsideEveryGraphicReachesNoHandler) {
  test.Tap({900, 600});
  EXPECT_TRUE(events.empty());
}

TEST_F(EventSystemTest, TheMouseWheelScrollsWhatIsUnderTheMouse) {
  // Nothing is pressed here: the mouse position alone brings the enter, ahead of the scroll.
  Input::InjectMousePosition(pictureCentre());
  Input::InjectMouseScroll({0, 2});
  test.StepFrames(1);
  EXPECT_EQ(events, (Events{"panel enter", "panel scroll 2"}));
}

TEST_F(EventSystemTest, AHandlerHiddenUnderATopGraphicGetsNothing) {
  // The cover is made later and lies on top. It handles nothing, but events climb from it to its
  // own parents, not to the panel beneath.
  ui.Image("cover", {0, 0, 1280, 720});
  test.Tap(pictureCentre());
  EXPECT_TRUE(events.empty());
}

TEST_F(EventSystemTest, TheStandardModuleIsActiveAndTracksTheFinger) {
  test.Press(pictureCentre());
  ASSERT_NE(ui.eventSystem()->currentInputModule(), nullptr);
  EXPECT_TRUE(ui.eventSystem()->IsPointerOverGameObject(0));
  test.Release();
  // A lifted finger is no longer over anything, though it was last seen on the picture.
  EXPECT_FALSE(ui.eventSystem()->IsPointerOverGameObject(0));
}

}  // namespace
}  // namespace engine::ui::uitest
