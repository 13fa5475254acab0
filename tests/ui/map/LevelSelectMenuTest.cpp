/*
 * Plays the level map from stored progress: a test wins levels, shows or sets up the map and
 * checks where the figures stand, which buttons and locations are open and what happens as frames
 * pass. Set-up reads the progress and the needMove flag, so both have to be in place before
 * SetActive or Setup. If a walk is due, walkTime stays above 0 while stars are counted, bosses
 * move and locks lift; at its end the next level's briefing opens, unless the next location is
 * locked. Other tests cover purchases, offers, the back key and the first reveal.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <functional>
#include <ostream>
#include <string>
#include <vector>

#include "MapFixture.h"
#include "battle/GameLogic.h"
#include "content/Discount.h"
#include "data/Tovrek_Progress.h"
#include "data/Upgrade.h"
#include "engine/Application.h"
#include "ui/map/CutoffImage.h"
#include "ui/start/CameraHorFOV.h"
#include "ui/start/MainMenu.h"

namespace rootmire::test {
namespace {

// starCount tells three states apart: LOCKED for a closed button, 0 for an open one without stars
// shown, above 0 for the stars.
constexpr int LOCKED = LevelButtonNew::LOCKED;

struct SetupCase {
  const char* name;
  // A plain function pointer takes lambdas without captures, so the rows call the fixture's static
  // helpers by MapTest::.
  void (*progress)();
  int current;  // GameLogic::levelLocationNumber after the set-up
  int figure;   // the button the player's figure stands on
  bool walks;
  int lastUnlocked;                          // the highest open location afterwards
  std::vector<std::pair<int, int>> buttons;  // button, star count
};

void PrintTo(const SetupCase& c, std::ostream* out) {
  *out << c.name;
}

class MapSetupTest : public MapTest, public ::testing::WithParamInterface<SetupCase> {};

TEST_P(MapSetupTest, SetsUpFromThePlayersProgress) {
  const SetupCase& c = GetParam();
  c.progress();
  map->Setup(false);
  EXPECT_EQ(GameLogic::levelLocationNumber(), c.current);
  EXPECT_EQ(AvatarButton(), c.figure);
  EXPECT_EQ(map->walkTime() > 0, c.walks);
  // The flag stays set until the walk ends. In the row that opens both locations no progress code
  // sets it: the opening itself does.
  EXPECT_EQ(LevelSelectMenu::needMove, c.walks);
  // Stops at the first closed location; a gap would hide later ones, and 2 is the last asked
  // about.
  int lastUnlocked = 0;
  while (lastUnlocked < 2 && Upgrade::WasLocationUnlocked(lastUnlocked + 1)) ++lastUnlocked;
  EXPECT_EQ(lastUnlocked, c.lastUnlocked);
  for (const auto& [button, stars] : c.buttons) EXPECT_EQ(Button(button)->starCount(), stars) << button;
}

// clang-format off
INSTANTIATE_TEST_SUITE_P(Progress, MapSetupTest, ::testing::Values(
    SetupCase{"AFreshPlayer", [] {}, 0, 0, false, 0, {{0, 0}, {1, LOCKED}, {30, LOCKED}}},
    SetupCase{"TheFirstWinOfLevel4", [] {
                // Level 4 is won but its button still shows 0 stars and 5 is locked, because the
                // walk has yet to count the stars and open the next button.
                MapTest::WinUpTo(3, 3);
                MapTest::Win(4, 2);
                LevelSelectMenu::needMove = true;
              }, 5, 4, true, 0, {{3, 3}, {4, 0}, {5, LOCKED}, {6, LOCKED}}},
    SetupCase{"Location0DoneWith59Of60Stars", [] {
                // 29 levels of 2 stars and one of 1 make 58 + 1 = 59, one short of location 1's
                // price.
                MapTest::WinUpTo(28, 2);
                MapTest::Win(29, 1);
              }, 30, 29, false, 0, {{29, 1}, {30, LOCKED}}},
    SetupCase{"WonUpTo89", [] {
                Upgrade::UnlockLocation(1);
                Upgrade::UnlockLocation(2);
                MapTest::WinUpTo(89, 3);
              }, 89, 89, false, 2, {{89, 3}, {90, 0}, {91, LOCKED}}},
    // A replayed level that lifts the stars past the next location's price opens it quietly.
    // Stars enough for both locations, neither marked open: the opening's own set-up opens the
    // second quietly instead of opening again.
    SetupCase{"BothLocationsOpenedByOneSetUp", [] { MapTest::WinUpTo(59, 3); }, 60, 59, true, 2,
              {{59, 0}, {60, LOCKED}}},
    SetupCase{"StarsPastALaterLocationsPrice", [] {
                // 45 levels of 3 stars make 135, just the price of location 2, so it opens
                // although the player is still in location 1.
                Upgrade::UnlockLocation(1);
                MapTest::WinUpTo(44, 3);
              }, 45, 45, false, 2, {{44, 3}, {45, 0}, {46, LOCKED}}}),
    [](const ::testing::TestParamInfo<SetupCase>& param) { return std::string(param.param.name); });
// clang-format on

TEST_F(MapTest, AFreshPlayerSeesBothLocksWithTheirPricesAndNoUnlockButton) {
  map->SetActive(true);
  for (int l : {1, 2}) {
    const LevelSelectMenu::LocationLock& lock = map->locationLocks[static_cast<std::size_t>(l)];
    EXPECT_EQ(lock.starLabels->text(), l == 1 ? "0/60" : "0/135");
    EXPECT_TRUE(Shown(lock.baloon.get())) << l;
    EXPECT_TRUE(Shown(lock.dark.get())) << l;
    EXPECT_FALSE(lock.unlockButton->activeSelf()) << l;
    // The darkening's soft edge shows only beside an open location.
    EXPECT_EQ(lock.dark->uvRect().x, l == 1 ? 0 : 1) << l;
  }
  EXPECT_FALSE(Shown(map->locationLocks[3].baloon.get()));
}

TEST_F(MapTest, TheLastLevelOfALocationWonShortOfStarsOffersTheLocationForCoins) {
  WinUpTo(28, 2);
  Win(29, 1);
  map->SetActive(true);
  // With 59 stars the location stays closed, but its last level is won, and that brings the button
  // a fresh player does not see.
  EXPECT_TRUE(map->locationLocks[1].unlockButton->activeSelf());
  EXPECT_EQ(map->locationLocks[1].starLabels->text(), "59/60");
  EXPECT_FALSE(Upgrade::WasLocationUnlocked(1));
}

TEST_F(MapTest, EnoughStarsOpenTheLocationAndTheFigureWalksIntoIt) {
  // 30 levels of 2 stars make 60, exactly the price: reaching it is enough.
  WinUpTo(29, 2);
  LevelSelectMenu::needMove = true;
  map->SetActive(true);
  EXPECT_TRUE(Upgrade::WasLocationUnlocked(1));
  EXPECT_EQ(GameLogic::levelLocationNumber(), 30);
  EXPECT_EQ(AvatarButton(), 29);
  EXPECT_GT(map->walkTime(), 0);
  const LevelSelectMenu::LocationLock& lock = map->locationLocks[1];
  EXPECT_TRUE(Shown(lock.baloon.get()));
  EXPECT_EQ(lock.dark->uvRect().x, 0);
  // The balloon rises with an eased start and the darkening slides off during the walk.
  test.StepSeconds(1.375f);
  // 1.375 s is half of the 2.75 s walk, so both movements must be under way and unfinished.
  EXPECT_GT(lock.baloon->anchoredPosition().y, 0);
  EXPECT_LT(lock.baloon->anchoredPosition().y, 1300);
  EXPECT_LT(lock.dark->uvRect().x, 0);
  // 1.375 + 1.5 = 2.875 s runs past the end, where the height has to stop at 1300.
  test.StepSeconds(1.5f);
  EXPECT_FLOAT_EQ(lock.baloon->anchoredPosition().y, 1300);
  EXPECT_FALSE(Shown(lock.dark.get()));
  EXPECT_TRUE(BriefingShown());
  EXPECT_EQ(map->briefingMenu->number(), 30);
}

TEST_F(MapTest, BossFiguresWaitOnTheirNextLevelsNotYetWon) {
  WinUpTo(11, 3);  // the current level is 12
  Upgrade::UnlockLocation(1);
  map->Setup(false);
  // In the order of bossAvatars. 69 and 74 lie in location 2, which 36 stars do not open: a boss
  // waits in a closed location too.
  const int expected[] = {19, 39, 69, 74};
  for (std::size_t j = 0; j < std::size(expected); ++j) {
    EXPECT_TRUE(Shown(map->bossAvatars[j].get())) << j;
    EXPECT_EQ(FigureButton(map->bossAvatars[j].get()), expected[j]) << j;
  }
  EXPECT_FALSE(Shown(map->bossAvatars[4].get()));  // the King's levels lie beyond 89
  EXPECT_EQ(map->movingBoss(), nullptr);
}

TEST_F(MapTest, TheViewFocusesBetweenTheCurrentLevelAndTheOneBefore) {
  WinUpTo(11, 3);
  map->SetActive(true);
  // a = the buttons' mean anchor, r = 16:9; v = a x 1.3333 x 24 / (24 - r) - r / 48
  EXPECT_NEAR(map->mapScroll->normalizedPosition().x, 0.0745f, 0.0005f);
  // Screen positions are read a frame later, once the layout has followed the scroll; 640 is the
  // middle of a 1280 wide screen.
  test.StepFrames(1);
  const float middle = (ui.CenterOf(RectOf(Button(11))).x + ui.CenterOf(RectOf(Button(12))).x) / 2;
  EXPECT_NEAR(middle, 640, 60);
}

TEST_F(MapTest, ScrollingToTheStartPutsTheBackgroundHalfAScreenLessHalfAUnitLeft) {
  map->SetActive(true);
  map->ScrollMap({0, 0});
  EXPECT_NEAR(background->transform()->position().x, -3.98f, 0.01f);
}

TEST_F(MapTest, TheWalkOfAFirstWinCountsTheStarsOpensTheNextButtonAndThenItsBriefing) {
  WinUpTo(3, 3);
  Win(4, 2);
  LevelSelectMenu::needMove = true;
  map->SetActive(true);
  const engine::Vector3 start = At(Button(4));
  // Frames of 1/60 s: the won button's stars at 0.55 s and 1.1 s (frames 33 and 66), the new
  // button at 2.0625 s (frame 124), the end at 2.75 s (frame 165).
  test.StepFrames(32);
  EXPECT_EQ(Button(4)->starCount(), 0);
  EXPECT_TRUE(map->lockInput->activeSelf());
  test.StepFrames(2);
  EXPECT_EQ(Button(4)->starCount(), 1);
  test.StepFrames(34);
  EXPECT_EQ(Button(4)->starCount(), 2);
  // 34 more frames make 102, past frame 99 (1.65 s), where a third star would fall at this pace.
  test.StepFrames(34);
  EXPECT_EQ(Button(4)->starCount(), 2);  // only two were earned
  // 102 + 21 = 123, the last frame before the button opens; the steps to 164 and 166 close in on
  // the end in the same way.
  test.StepFrames(21);
  EXPECT_EQ(Button(5)->starCount(), LOCKED);
  test.StepFrames(1);
  EXPECT_EQ(Button(5)->starCount(), 0);
  test.StepFrames(40);
  EXPECT_FALSE(BriefingShown());
  test.StepFrames(2);
  EXPECT_TRUE(BriefingShown());
  EXPECT_EQ(map->briefingMenu->number(), 5);
  EXPECT_EQ(map->walkTime(), 0);
  EXPECT_FALSE(LevelSelectMenu::needMove);
  // The figure set off from the won button and stands on the new one.
  const engine::Vector3 end = At(map->myAvatar.get());
  EXPECT_NE(end, start);
  EXPECT_NEAR(end.x, At(Button(5)).x, 0.01f);
  EXPECT_NEAR(end.y, At(Button(5)).y, 0.01f);
}

TEST_F(MapTest, TheFigureWalksBesideThePathAndStartsExactlyOnTheWonButton) {
  WinUpTo(4, 3);
  LevelSelectMenu::needMove = true;
  map->SetActive(true);
  test.StepFrames(1);
  EXPECT_NEAR(At(map->myAvatar.get()).x, At(Button(4)).x, 0.5f);
  // 1 + 82 = 83 of 165 frames, so the path is taken at 0.5.
  test.StepFrames(82);  // half way: the figure is to the left of the path's middle
  const engine::Vector3 path = LevelSelectMenu::CalculateBezier(
      At(Button(5)), At(Button(4)), At(Button(5)->inTangent.get()), At(Button(4)->outTangent.get()), 0.5f);
  EXPECT_LT(At(map->myAvatar.get()).x, path.x - 40);
}

TEST_F(MapTest, ABossBeatenOnARetreatLevelHopsOverFourButtonsAndWaitsOnItsNextLevel) {
  WinUpTo(9, 3);
  LevelSelectMenu::needMove = true;
  map->SetActive(true);
  engine::ui::RectTransform* captain = map->bossAvatars[0].get();
  ASSERT_EQ(map->movingBoss(), captain);
  EXPECT_EQ(map->movingBossTarget(), 19);
  EXPECT_EQ(FigureButton(captain), 9);
  test.StepFrames(83);  // half the walk: two hops done, on button 11
  EXPECT_NEAR(At(captain).x, At(Button(11)).x, 2);
  test.StepFrames(83);
  EXPECT_EQ(map->walkTime(), 0);
  EXPECT_NEAR(At(captain).x, At(Button(19)).x, 0.01f);
  EXPECT_TRUE(Shown(captain));
}

TEST_F(MapTest, ABossBeatenForGoodSwellsAndVanishesAndAWalkIntoALockedLocationEndsEarly) {
  WinUpTo(28, 2);
  Win(29, 1);  // 59 stars: location 1 stays locked
  LevelSelectMenu::needMove = true;
  map->SetActive(true);
  engine::ui::RectTransform* captain = map->bossAvatars[0].get();
  ASSERT_EQ(map->movingBoss(), captain);
  EXPECT_EQ(map->movingBossTarget(), -1);
  // Level 30 is closed, so there is no button to walk to and the figure stays on 29; the walk
  // lasts just as long as the boss needs to vanish.
  EXPECT_EQ(map->currentButton(), nullptr);
  test.StepFrames(17);  // e = 0.1
  EXPECT_NEAR(captain->transform()->localScale().x, 1.5f, 0.01f);
  test.StepFrames(28);  // 0.75 s: all but gone
  EXPECT_LT(captain->transform()->localScale().x, 0.01f);
  EXPECT_GT(map->walkTime(), 0);
  test.StepFrames(1);  // about 0.76 s
  EXPECT_EQ(captain->transform()->localScale().x, 0);
  EXPECT_EQ(map->walkTime(), 0);
  EXPECT_FALSE(Shown(captain));
  EXPECT_EQ(AvatarButton(), 29);
  EXPECT_FALSE(BriefingShown());
}

TEST_F(MapTest, LevelsWithoutABriefingOpenNothing) {
  map->SetActive(true);
  for (int number : {91, 100, 119}) {
    map->PlayLevel(number);
    EXPECT_FALSE(BriefingShown()) << number;
  }
  // Comes last, since a briefing once open would spoil the checks above.
  map->PlayLevel(90);
  EXPECT_TRUE(BriefingShown());
}

TEST_F(MapTest, TheBackKeyOpensTheMainMenuUnlessABoxIsOpen) {
  engine::ui::RectTransform* mainRect = ui.Rect("MainMenu", {0, 0, 1280, 720});
  // Hidden at first, so that finding it shown later is the key's doing.
  mainRect->gameObject()->SetActive(false);
  map->mainMenu = mainRect->gameObject()->AddComponent<MainMenu>();
  map->Open();
  map->ShowLifes();
  // The first press goes to the open box and leaves the map alone; the second finds no box and
  // changes to the main menu.
  test.PressKey(engine::KeyCode::ESCAPE);
  EXPECT_FALSE(Shown(map->healthMenu.get()));
  EXPECT_TRUE(Shown(map));
  test.PressKey(engine::KeyCode::ESCAPE);
  EXPECT_TRUE(Shown(map->mainMenu.get()));
  EXPECT_FALSE(Shown(map));
}

TEST_F(MapTest, OfferIconsShowTheRunningOffersByType) {
  map->buttonIconSprites = {nullptr, nullptr, nullptr, nullptr, nullptr};
  // Separate sprites, because the checks compare pointers to tell which one was chosen.
  for (auto& sprite : map->buttonIconSprites) sprite = std::make_shared<engine::ui::Sprite>();
  for (std::size_t i = 0; i < map->buttonIcons.size(); ++i) {
    engine::ui::RectTransform* button = engine::ui::RectTransform::Create("Offer", RectOf(map));
    map->buttonIcons[i] =
        engine::ui::RectTransform::Create("Icon", button)->gameObject()->AddComponent<engine::ui::Image>();
  }
  const auto offer = [](Discount::TYPE type) {
    return std::make_shared<Discount>(type, std::vector<Discount::Slot>{}, engine::DateTime{});
  };
  // The icon's parent is what gets hidden, so the offer's whole button goes with it.
  const auto buttonShown = [this](std::size_t i) {
    return map->buttonIcons[i]->transform()->parent()->gameObject()->activeSelf();
  };
  // The place in the list picks the button and the type picks the sprite: GROUP comes first here
  // but takes sprite 2, COINS sprite 4.
  map->OnChange({offer(Discount::TYPE::GROUP), offer(Discount::TYPE::COINS)});
  EXPECT_TRUE(buttonShown(0));
  EXPECT_TRUE(buttonShown(1));
  EXPECT_EQ(map->buttonIcons[0]->sprite(), map->buttonIconSprites[2]);
  EXPECT_EQ(map->buttonIcons[1]->sprite(), map->buttonIconSprites[4]);
  map->OnChange({offer(Discount::TYPE::PACK)});
  EXPECT_TRUE(buttonShown(0));
  EXPECT_FALSE(buttonShown(1));
  map->OnChange({});
  EXPECT_FALSE(buttonShown(0));
}

TEST_F(MapTest, BuyingALocationShortOfCoinsOffersAPackAndThenWalksIntoIt) {
  WinUpTo(28, 2);
  Win(29, 1);
  // The location costs 5000: 3500 in hand leave 1500 missing. The pack of 5000 is bought and spent
  // at once, so 3500 + 5000 - 5000 = 3500 stay.
  Upgrade::AddCoins(3500);
  map->SetActive(true);
  map->OpenLocation(1);
  EXPECT_EQ(map->openLocationWindow->caption->text(), "僵尸之城");
  EXPECT_EQ(map->openLocationWindow->description->text(), "59/60");
  map->openLocationWindow->Confirm();
  ASSERT_TRUE(Shown(map->waitMenu.get()));
  EXPECT_EQ(map->waitMenu->description->text(), "还需要 1500 金币才能完成购买\n购买 5000 金币吗？");
  map->waitMenu->Confirm();
  EXPECT_EQ(Upgrade::GetCoins(), 3500);
  EXPECT_TRUE(Upgrade::WasLocationUnlocked(1));
  EXPECT_EQ(AvatarButton(), 29);
  EXPECT_GT(map->walkTime(), 0);
  test.StepSeconds(2.8f);
  EXPECT_TRUE(BriefingShown());
  EXPECT_EQ(map->briefingMenu->number(), 30);
}

TEST_F(MapTest, DecliningThePackChangesNothing) {
  WinUpTo(29, 1);
  map->SetActive(true);
  map->BuyUnlock();
  map->waitMenu->ClickBackButton();
  EXPECT_EQ(Upgrade::GetCoins(), 0);
  EXPECT_FALSE(Upgrade::WasLocationUnlocked(1));
  EXPECT_EQ(map->walkTime(), 0);
}

TEST_F(MapTest, ANewOfferAtTheEndOfAWalkStillLeadsToTheBriefing) {
  WinUpTo(4, 3);
  LevelSelectMenu::needMove = true;
  map->SetActive(true);
  // Raised after the walk began, so the end of the walk has to deal with both the offer and the
  // briefing.
  Discount::SetIsNew(true);
  test.StepSeconds(2.8f);
  EXPECT_FALSE(Discount::isNew());
  EXPECT_TRUE(BriefingShown());
  EXPECT_EQ(map->briefingMenu->number(), 5);
}

TEST_F(MapTest, ShowingTheMapStartsPendingOffersWhenNoWalkWaits) {
  map->SetActive(true);
  EXPECT_EQ(map->walkTime(), 0);
  Discount::SetIsNew(true);
  // The flag is taken up on showing, so the map is hidden and shown again.
  map->SetActive(false);
  map->SetActive(true);
  EXPECT_FALSE(Discount::isNew());
}

TEST_F(MapTest, AfterTheIntroductoryCutSceneTheRevealWearsItsPictureAwayAndOpensTheFirstBriefing) {
  engine::ui::RectTransform* rect = ui.Rect("Hole", {0, 0, 1280, 720}, RectOf(map));
  rect->gameObject()->SetActive(false);
  auto* hole = rect->gameObject()->AddComponent<CutoffImage>();
  hole->material = std::make_shared<engine::Material>();
  // A value other than 0, so that the reset when the map is shown can be seen.
  hole->material->SetFloat(CutoffImage::CUTOFF, 0.7f);
  map->hole = hole;
  CameraHorFOV::needAnim = true;
  map->SetActive(true);
  EXPECT_TRUE(Shown(hole));
  EXPECT_EQ(hole->material->GetFloat(CutoffImage::CUTOFF), 0);
  // The routine waits for the end of two frames, then counts its second down once a frame.
  test.StepFrames(31);
  // About 30 frames, half of the second, have counted: 0.5^3 = 0.125, so the picture wears away
  // slowly at first.
  EXPECT_NEAR(hole->material->GetFloat(CutoffImage::CUTOFF), 0.125f, 0.005f);
  test.StepFrames(30);
  EXPECT_NEAR(hole->material->GetFloat(CutoffImage::CUTOFF), 1, 0.001f);
  EXPECT_FALSE(BriefingShown());
  test.StepFrames(2);
  EXPECT_TRUE(BriefingShown());
  EXPECT_EQ(map->briefingMenu->number(), 0);
  EXPECT_FALSE(Shown(hole));
  EXPECT_FALSE(CameraHorFOV::needAnim);
}

TEST_F(MapTest, TheRevealWaitsForTheFirstLevel) {
  // With level 0 won the reveal has no place, and 70 frames, longer than the 63 it takes above,
  // leave its flag untouched.
  WinUpTo(0, 3);
  auto* hole = ui.Rect("Hole", {0, 0, 1280, 720}, RectOf(map))->gameObject()->AddComponent<CutoffImage>();
  hole->gameObject()->SetActive(false);
  map->hole = hole;
  CameraHorFOV::needAnim = true;
  map->SetActive(true);
  test.StepFrames(70);
  EXPECT_FALSE(Shown(hole));
  EXPECT_TRUE(CameraHorFOV::needAnim);
}

}  // namespace
}  // namespace rootmire::test
