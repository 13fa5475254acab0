/*
 * Drives the developer screen with three video buttons by real taps. The labels follow the
 * service's readiness from frame to frame, and a press shows a video that the test then ends with
 * a chosen result. The fake service is installed and the placements are set before the first frame
 * runs.
 */
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "engine/GameObject.h"
#include "engine/Transform.h"
#include "engine/uikit/RectTransform.h"
#include "engine/uikit/Text.h"
#include "services/VEX_Test.h"
#include "support/FakePlatform.h"
#include "support/TestApp.h"
#include "support/UiHarness.h"

namespace rootmire::test {
namespace {

using engine::platform::SHOW_RESULT;

class VEX_TestTest : public ::testing::Test {
 protected:
  VEX_TestTest() {
    auto fake = std::make_unique<FakeVideoAds>();
    ads = fake.get();
    engine::platform::VideoAds::Install(std::move(fake));
    developer = engine::GameObject::Create("Developer")->AddComponent<VEX_Test>();
    developer->zoneId = "rxVideo";
    developer->zoneId2 = "video";
    test.StepFrames(1);
  }

  engine::GameObject* Button(int index) const {
    return engine::FindObject("VEX_Test canvas/Show ad " + std::to_string(index));
  }
  std::string Label(int index) const {
    return Button(index)->transform()->Find("Label")->gameObject()->GetComponent<engine::ui::Text>()->text();
  }
  void Press(int index) {
    test.Tap(UiHarness::CenterOf(Button(index)->GetComponent<engine::ui::RectTransform>()));
  }

  // Members are built in this order, and ui needs a finished test.
  TestApp test;
  UiHarness ui{test};
  FakeVideoAds* ads = nullptr;
  VEX_Test* developer = nullptr;
};

TEST_F(VEX_TestTest, ThreeButtonsShowVideosOfThePlacementsAndTellWhetherOneIsReady) {
  EXPECT_TRUE(test.log().Contains("Start VEX_Test"));
  for (int i = 0; i < 3; ++i) EXPECT_EQ(Label(i), "Waiting...");
  ads->ready = true;
  test.StepFrames(1);
  for (int i = 0; i < 3; ++i) EXPECT_EQ(Label(i), "Show Ad");

  Press(0);
  // Each video must end before the next press, because the fake is not ready while one is showing.
  ASSERT_TRUE(ads->End(SHOW_RESULT::FINISHED));
  Press(1);
  ASSERT_TRUE(ads->End(SHOW_RESULT::SKIPPED));
  Press(2);
  ASSERT_TRUE(ads->End(SHOW_RESULT::FINISHED));
  EXPECT_EQ(ads->shownPlacements, (std::vector<std::string>{"rxVideo", "video", ""}));
  // The third button's video answers nobody.
  EXPECT_EQ(test.log().Count("Video completed. User rewarded 250 credits."), 1);
  EXPECT_TRUE(test.log().Contains(engine::LogLevel::WARNING, "Video was skipped."));
}

}  // namespace
}  // namespace rootmire::test
