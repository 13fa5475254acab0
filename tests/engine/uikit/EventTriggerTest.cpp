/*
 * Checks that an EventTrigger hands press, drag and release on to its listeners, each of which
 * writes its name and the pointer's whole x position into one list.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "UiFixture.h"
#include "engine/uikit/EventTrigger.h"
#include "engine/uikit/Image.h"
#include "engine/uikit/PointerEventData.h"

namespace engine::ui::uitest {
namespace {

class EventTriggerTest : public UiTest {
 protected:
  EventTriggerTest() {
    // Fully transparent, yet it still takes the pointer.
    Image* surface = ui.Image("surface", {0, 0, 1280, 720}, Color::clear());
    auto* trigger = surface->gameObject()->AddComponent<EventTrigger>();
    // The returned listener copies the pointer, as the parameter is gone when an event comes; the
    // literals it points to last.
    const auto note = [this](const char* what) {
      return [this, what](PointerEventData& data) {
        events.push_back(std::string(what) + " " + std::to_string(static_cast<int>(data.position.x)));
      };
    };
    trigger->onPointerDown.Subscribe(note("down"));
    trigger->onDrag.Subscribe(note("drag"));
    trigger->onPointerUp.Subscribe(note("up"));
    test.StepFrames(1);
  }

  std::vector<std::string> events;
};

TEST_F(EventTriggerTest, HandsOnThePressEveryDragStepAndTheReleaseOfOnePointer) {
  // Three steps of 100 pixels, so the release repeats the last drag's position.
  ui.Swipe({100, 300}, {400, 300}, 3);
  EXPECT_EQ(events, (std::vector<std::string>{"down 100", "drag 200", "drag 300", "drag 400", "up 400"}));
}

TEST_F(EventTriggerTest, ATapWithoutMovementIsAPressAndARelease) {
  test.Tap({640, 360});
  EXPECT_EQ(events, (std::vector<std::string>{"down 640", "up 640"}));
}

}  // namespace
}  // namespace engine::ui::uitest
