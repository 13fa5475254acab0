/*
 * Checks which occasions show a video and when one pays coins. ShowAdv hands a result callback to
 * the fake video service, and the tests end the video with a chosen result, which runs that
 * callback and may pay and announce the reward. Requests for free coins are counted in the static
 * TypeOfAdv, and the odd ones show a video. The service has to be installed before the hook's
 * first frame.
 */
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "data/LocalizedTexts.h"
#include "data/Upgrade.h"
#include "engine/uikit/Text.h"
#include "services/VEX_ADV.h"
#include "support/FakePlatform.h"
#include "support/MenuFixture.h"
#include "ui/WaitMenu.h"

namespace rootmire::test {
namespace {

using engine::platform::SHOW_RESULT;
using Adv_Type = VEX_ADV::Adv_Type;

// The hook on a scene object after its first frame, a ready video service and the box of the
// screen that asks for free coins.
class VEX_ADVTest : public MenuTest {
 protected:
  VEX_ADVTest() {
    auto fake = std::make_unique<FakeVideoAds>();
    // The pointer is taken before ownership moves to the service, so the tests can still steer the
    // fake.
    ads = fake.get();
    ads->ready = true;
    engine::platform::VideoAds::Install(std::move(fake));
    engine::GameObject::Create("VEX_ADV")->AddComponent<VEX_ADV>();
    test.StepFrames(1);
    box->caption = engine::GameObject::Create("caption", box->transform())->AddComponent<engine::ui::Text>();
    box->description =
        engine::GameObject::Create("description", box->transform())->AddComponent<engine::ui::Text>();
    // The waiting box is a static of VEX_ADV and is set by hand here, in place of the screen that
    // asks.
    VEX_ADV::_waitmenu = box;
  }

  // The occasion, then the video's end when one shows; answers whether one showed.
  bool Ask(Adv_Type type, SHOW_RESULT end = SHOW_RESULT::FINISHED) {
    VEX_ADV::ShowAdv(type);
    // End answers false when no callback is waiting, which is how a request that showed nothing is
    // told apart.
    return ads->End(end);
  }

  FakeVideoAds* ads = nullptr;
  WaitMenu* box = Menu<WaitMenu>("box", true);
};

TEST_F(VEX_ADVTest, OnlyEveryOtherFreeCoinsRequestShowsAVideoAndOnlyAFinishedOnePays) {
  const int coins = Upgrade::GetCoins();
  struct Step {
    Adv_Type type;
    SHOW_RESULT end;
    bool shows;
    int paid;
  };
  // Requests 1, 3, 5 and 7 for free coins are odd and show a video; 1 and 7 finish and pay 100
  // each, 3 is skipped and 5 fails. The Faillevel video shows without being counted, so the count
  // ends at 7 while five videos were shown.
  const Step steps[] = {
      {Adv_Type::FreeCoins_shop, SHOW_RESULT::FINISHED, true, 100},
      {Adv_Type::FreeCoins_Game, SHOW_RESULT::FINISHED, false, 100},
      {Adv_Type::FreeCoins_Game, SHOW_RESULT::SKIPPED, true, 100},
      {Adv_Type::FreeCoins_shop, SHOW_RESULT::FINISHED, false, 100},
      {Adv_Type::FreeCoins_shop, SHOW_RESULT::FAILED, true, 100},
      // A loss video right after an unanswered even request pays nothing.
      {Adv_Type::FreeCoins_shop, SHOW_RESULT::FINISHED, false, 100},
      {Adv_Type::Faillevel, SHOW_RESULT::FINISHED, true, 100},
      {Adv_Type::FreeCoins_Game, SHOW_RESULT::FINISHED, true, 200},
  };
  int number = 0;
  for (const Step& step : steps) {
    SCOPED_TRACE("request " + std::to_string(++number));
    EXPECT_EQ(Ask(step.type, step.end), step.shows);
    EXPECT_EQ(Upgrade::GetCoins(), coins + step.paid);
  }
  EXPECT_EQ(VEX_ADV::TypeOfAdv, 7);
  EXPECT_EQ(ads->shownPlacements, std::vector<std::string>(5, "rxVideo"));
}

TEST_F(VEX_ADVTest, TheRewardIsAnnouncedInTheBoxOfTheAskingScreen) {
  ASSERT_TRUE(Ask(Adv_Type::FreeCoins_Game));

  EXPECT_TRUE(Shown(box));
  EXPECT_EQ(box->caption->text(), LocalizedTexts::GetValue(TEXT_ID::SUCCESS_HEADER));
  EXPECT_EQ(box->description->text(), LocalizedTexts::GetValue(TEXT_ID::GOT_COINS));
  box->Confirm();
  EXPECT_FALSE(Shown(box));
  EXPECT_TRUE(test.log().Contains("Video completed. User rewarded  credits."));
  EXPECT_TRUE(test.log().Contains("End Video"));
}

TEST_F(VEX_ADVTest, TheRewardIsPaidWhenTheAskingScreenIsGone) {
  VEX_ADV::ShowAdv(Adv_Type::FreeCoins_shop);
  // The box goes away while the video still runs, so the callback finds no menu when it ends. It
  // must pay all the same and not touch the box.
  engine::DestroyImmediate(box->gameObject());
  const int coins = Upgrade::GetCoins();

  ads->End(SHOW_RESULT::FINISHED);
  EXPECT_EQ(Upgrade::GetCoins(), coins + VEX_ADV::REWARD_COINS);
  EXPECT_TRUE(test.log().Contains("No wait menu"));
}

TEST_F(VEX_ADVTest, InterstitialOccasionsShowNothing) {
  for (const Adv_Type type :
       {Adv_Type::None, Adv_Type::Start, Adv_Type::Restartlevel, Adv_Type::First_Start, Adv_Type::Restore}) {
    SCOPED_TRACE(EnumName(type));
    EXPECT_FALSE(Ask(type));
    EXPECT_TRUE(test.log().Contains("Show adv " + EnumName(type)));
  }
  // These occasions do not move the counter, so they cannot shift which free coins request shows a
  // video.
  EXPECT_EQ(VEX_ADV::TypeOfAdv, 0);
}

TEST_F(VEX_ADVTest, NoVideoIsShownWhileTheServiceIsNotReady) {
  ads->ready = false;
  const int coins = Upgrade::GetCoins();
  EXPECT_FALSE(Ask(Adv_Type::FreeCoins_shop));
  // Faillevel is not counted, so the count stands at 1 and the request below becomes number 2.
  EXPECT_FALSE(Ask(Adv_Type::Faillevel));
  EXPECT_EQ(Upgrade::GetCoins(), coins);
  EXPECT_FALSE(VEX_ADV::NoCBOnResume);
  // The request still counts: the next one is an even one.
  ads->ready = true;
  EXPECT_FALSE(Ask(Adv_Type::FreeCoins_shop));
}

TEST(VEX_ADV, TheDeviceIdentifierIsEmptyAndOnlyAnEmptyInputDigestsToEmpty) {
  EXPECT_EQ(VEX_ADV::getDeviceID(), "");
  EXPECT_EQ(VEX_ADV::generateDeviceUniqueIdentifier(true), "");
  // MD5 of an empty text is normally not empty, so getMd5Hash treats empty input as a case of its
  // own. The "abc" digest is the standard one.
  EXPECT_EQ(VEX_ADV::getMd5Hash(""), "");
  EXPECT_EQ(VEX_ADV::getMd5Hash("abc"), "900150983cd24fb0d6963f7d28e17f72");
}

}  // namespace
}  // namespace rootmire::test
