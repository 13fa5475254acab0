/*
 * Checks how a local video show runs and how its answer arrives. Use() installs a LocalVideoAds
 * with a chosen outcome, and Show() starts a show whose callback adds the result to a list. The
 * answer does not come inside Show() but while frames are stepped, so each test steps time before
 * it expects a result.
 */
#include <gtest/gtest.h>

#include <optional>
#include <vector>

#include "engine/platform/VideoAds.h"
#include "engine/uikit/Button.h"
#include "engine/uikit/RectTransform.h"
#include "support/TestApp.h"
#include "support/UiHarness.h"

namespace engine::platform {
namespace {

class LocalVideoAdsTest : public ::testing::Test {
 protected:
  // Replaces the installed service, so a reference taken from Get() earlier must not be used
  // afterwards; the tests ask Get() anew each time.
  void Use(std::optional<SHOW_RESULT> outcome) {
    VideoAds::Install(std::make_unique<LocalVideoAds>(outcome));
  }
  void Show() {
    VideoAds::Get().Show("rxVideo", {[this](SHOW_RESULT result) { results.push_back(result); }});
  }

  rootmire::test::TestApp test;
  std::vector<SHOW_RESULT> results;
};

TEST_F(LocalVideoAdsTest, WithoutASettingNoVideoIsReadyAndAShowFails) {
  EXPECT_TRUE(VideoAds::Get().isSupported());
  EXPECT_TRUE(VideoAds::Get().isInitialized());
  EXPECT_FALSE(VideoAds::Get().IsReady());

  Show();
  EXPECT_TRUE(results.empty());  // the answer comes on the main thread's next frame
  test.StepFrames(1);
  EXPECT_EQ(results, std::vector{SHOW_RESULT::FAILED});
  EXPECT_FALSE(VideoAds::Get().isShowing());
}

TEST_F(LocalVideoAdsTest, AVideoRunsItsLengthAndEndsAsTheSettingSays) {
  struct Case {
    SHOW_RESULT outcome;
    float seconds;
  };
  const Case cases[] = {
      {SHOW_RESULT::FINISHED, LocalVideoAds::VIDEO_SECONDS},
      {SHOW_RESULT::SKIPPED, LocalVideoAds::SKIPPED_AFTER_SECONDS},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(ShowResultName(c.outcome));
    Use(c.outcome);
    results.clear();
    ASSERT_TRUE(VideoAds::Get().IsReady());

    Show();
    EXPECT_TRUE(VideoAds::Get().isShowing());
    EXPECT_FALSE(VideoAds::Get().IsReady());
    // Stops 0.1 seconds short of the end; the next step of 0.2 goes 0.1 past it. These margins
    // keep the check from depending on the exact frame in which the video ends.
    test.StepSeconds(c.seconds - 0.1f);
    EXPECT_TRUE(results.empty());
    test.StepSeconds(0.2f);
    EXPECT_EQ(results, std::vector{c.outcome});
    EXPECT_FALSE(VideoAds::Get().isShowing());
    EXPECT_TRUE(VideoAds::Get().IsReady());
  }
}

TEST_F(LocalVideoAdsTest, AFailingVideoNeverShows) {
  Use(SHOW_RESULT::FAILED);
  Show();
  EXPECT_FALSE(VideoAds::Get().isShowing());
  test.StepFrames(1);
  EXPECT_EQ(results, std::vector{SHOW_RESULT::FAILED});
}

TEST_F(LocalVideoAdsTest, APlayingVideoCoversTheInterfaceAndHoldsTheBackKey) {
  rootmire::test::UiHarness ui{test};
  ui::Button* under = ui.Button("under", {0, 0, 1280, 720});
  int pressed = 0;
  under->onClick.Subscribe([&pressed] { ++pressed; });
  Use(SHOW_RESULT::FINISHED);

  Show();
  ui.Tap(under->gameObject()->GetComponent<ui::RectTransform>());
  // The button fills the interface, so a count of zero means that the video took the tap.
  EXPECT_EQ(pressed, 0);
  EXPECT_TRUE(VideoAds::HoldsBackKey());
  // A second show while one plays fails alone.
  Show();
  test.StepFrames(1);
  // This one answer belongs to the second show. The first video is still playing and has not
  // answered yet.
  EXPECT_EQ(results, std::vector{SHOW_RESULT::FAILED});

  test.StepSeconds(LocalVideoAds::VIDEO_SECONDS + 0.1f);
  EXPECT_FALSE(VideoAds::HoldsBackKey());
  ui.Tap(under->gameObject()->GetComponent<ui::RectTransform>());
  EXPECT_EQ(pressed, 1);
}

TEST(ShowResult, NamesReadBack) {
  for (const SHOW_RESULT result : {SHOW_RESULT::FINISHED, SHOW_RESULT::SKIPPED, SHOW_RESULT::FAILED}) {
    EXPECT_EQ(ParseShowResult(ShowResultName(result)), result);
  }
  // Names are matched with their case, so this spelling is not taken for a result.
  EXPECT_EQ(ParseShowResult("Finished"), std::nullopt);
}

}  // namespace
}  // namespace engine::platform
