// The end-of-level screen in the game's battle scene: the star value, the count-up with its stars,
// stamp and doubled coins, the loss layout, the offer rule, the leaving flows with their offers,
// lives box and trial upgrade, and the shop and free coins.
#include <gtest/gtest.h>

#include <cmath>
#include <functional>
#include <string>
#include <vector>

#include "assets/StartScenes.h"
#include "battle/BattleTestScene.h"
#include "battle/GameLogic.h"
#include "battle/GameMenu.h"
#include "battle/GameScenes.h"
#include "content/SHOP_ITEM.h"
#include "content/ShopDesc.h"
#include "data/AllLevels.h"
#include "data/CONST.h"
#include "data/LANGUAGE.h"
#include "data/LocalizedTexts.h"
#include "data/Upgrade.h"
#include "engine/Animation.h"
#include "engine/GameObject.h"
#include "engine/Prefs.h"
#include "engine/Reset.h"
#include "engine/Scene.h"
#include "engine/Transform.h"
#include "engine/uikit/Image.h"
#include "engine/uikit/Text.h"
#include "framework/MenuController.h"
#include "support/TestApp.h"
#include "ui/CoinShortfall.h"
#include "ui/SuccessMenu.h"
#include "ui/TempUpgradeMenu.h"
#include "ui/WaitMenu.h"
#include "ui/battle/WinLoseMenu.h"
#include "ui/map/LevelSelectMenu.h"
#include "ui/shop/ShopMenu.h"

namespace rootmire {
namespace {

using PHASE = WinLoseMenu::WIN_LOSE_PHASE;

// Checks the end-of-level screen from its score arithmetic to the scene it leaves for. Open builds
// a battle and reads the level's star thresholds, Show sets the screen up and opens it, and
// stepped frames then move it from COINS_START, through the stamp for a new best score, to END.
// The leaving tests call the next, restart or map flow and follow it through the offer box, the
// trial upgrade or the lives box. Win and loss counters, prefs and upgrade levels are reached
// through static calls, so several tests build a new TestApp for each case.
constexpr const char* QUIET_LEVEL =
    "PLANTS\nPEAS\nSHELF_POSITIONS\n4 4 6\nENEMY_APPEARANCE\nWAVE 1000\nWAVE 0";

class WinLoseMenuTest : public ::testing::Test {
 protected:
  void Open(int n, const char* text = QUIET_LEVEL) {
    StartScenes::Register();
    logic = test::OpenBattle(app, n, text);
    ASSERT_NE(logic, nullptr);
    test::CloseHint(*logic->gameMenu);
    display = logic->gameMenu.get();
    screen = display->winLoseMenu.get();
    // LevelThresholds takes no level and answers for the current one, so it is read only after
    // OpenBattle has set the level.
    p = WinLoseMenu::LevelThresholds();
  }
  // The screen as the level's end shows it: set up, then opened over the display.
  void Show(int points, int coins = 100, bool best = false) {
    screen->Setup(points, coins, best);
    screen->OpenWithBack(display);
    // This frame counts: a test that steps 59 more is 60 frames, or 1 s, into the count-up.
    app.StepFrames(1);  // its first frame
  }
  // The level texts of the battle (of location 0): level gives plants.
  void PlantsOf(int level, const std::string& plants) {
    AllLevels& levels = *logic->allLevels;
    // The list is sized before the write, since indexing past its end is undefined. Only the
    // PLANTS line differs from QUIET_LEVEL.
    levels.location1.resize(CONST::LEVEL_COUNT);
    levels.location1[static_cast<std::size_t>(level)] =
        "PLANTS\n" + plants + "\nSHELF_POSITIONS\n4 4 6\nENEMY_APPEARANCE\nWAVE 1000\nWAVE 0";
  }
  float Fill(int star) const { return screen->stars[static_cast<std::size_t>(star)]->fillAmount(); }
  int Points() const { return std::stoi(screen->pointsCount->text()); }
  int Coins() const { return std::stoi(screen->coinsCount->text()); }
  static bool Shown(const engine::Component* part) { return part && part->gameObject()->activeSelf(); }
  static bool Shown(const engine::GameObject* object) { return object && object->activeSelf(); }
  // A score whose star value is stars (0 to 3).
  int ScoreOf(float stars) const {
    // Inverts StarValue. The whole part picks the pair of thresholds and the fraction moves
    // between them: with 10000, 20000 and 30000, a value of 2.5 gives k = 2, low = 20000 and a
    // score of 20000 + 0.5 * 10000 = 25000. Below the first star the range starts at 0, as no
    // threshold comes before it.
    const int k = static_cast<int>(stars);
    const float low = k == 0 ? 0.0f : static_cast<float>(p[static_cast<std::size_t>(k - 1)]);
    return static_cast<int>(
        std::lround(low + (stars - static_cast<float>(k)) * (p[static_cast<std::size_t>(k)] - low)));
  }
  // The gate of the offer rule open, on a player who owns plants at level 0.
  static void OpenTheOffers() { engine::Prefs::SetInt("points_0_10", 1000); }

  test::TestApp app;
  GameLogic* logic = nullptr;
  GameMenu* display = nullptr;
  WinLoseMenu* screen = nullptr;
  WinLoseMenu::Thresholds p{};
};

// Each threshold reached is one star, and the way to the next one adds a fraction: 15000 against
// 10000, 20000 and 30000 is 1 + 5000 / 10000 = 1.5. From the third threshold up the value stays at
// 3.25. Where two thresholds are equal, reaching them gives both stars at once, so 20000 against
// 20000, 20000 and 30000 is 2, while one point less is 19999 / 20000 = 0.99995.
TEST(WinLoseStars, TheStarValueOfAScoreAgainstItsThresholds) {
  const struct {
    WinLoseMenu::Thresholds p;
    int points;
    float stars;
  } cases[] = {
      {{10000, 20000, 30000}, 0, 0},
      {{10000, 20000, 30000}, 5000, 0.5f},
      {{10000, 20000, 30000}, 10000, 1},
      {{10000, 20000, 30000}, 15000, 1.5f},
      {{10000, 20000, 30000}, 29000, 2.9f},
      {{10000, 20000, 30000}, 30000, 3.25f},
      {{10000, 20000, 30000}, 90000, 3.25f},
      // Equal thresholds never divide by zero.
      {{20000, 20000, 30000}, 20000, 2},
      {{20000, 20000, 30000}, 19999, 0.99995f},
      {{10000, 20000, 20000}, 19999, 1.9999f},
      {{10000, 10000, 10000}, 10000, 3.25f},
      {{0, 0, 0}, 0, 3.25f},
  };
  for (const auto& c : cases) {
    const float value = WinLoseMenu::StarValue(c.points, c.p);
    EXPECT_TRUE(std::isfinite(value));
    EXPECT_NEAR(value, c.stars, 1e-4f) << c.points;
  }
}

// The introductory level's end is a normal path: it sets the screen up without thresholds and
// without an error; a number outside the table is one.
TEST(WinLoseStars, TheIntroductoryLevelHasNoThresholdsAndLogsNoErrorForThem) {
  test::TestApp app;
  GameLogic::SetLevelLocationNumber(GameLogic::LevelOf(GameLogic::INTRO_LEVEL_NUMBER),
                                    GameLogic::LocationOf(GameLogic::INTRO_LEVEL_NUMBER));
  EXPECT_EQ(WinLoseMenu::LevelThresholds(), WinLoseMenu::Thresholds{});
  // Counted before the bad location is set, since the error logged for that one would be counted
  // too.
  EXPECT_EQ(app.log().Count(engine::LogLevel::ERROR, ""), 0);
  // The size is one past the last valid location, the smallest number outside the table.
  GameLogic::SetLevelLocationNumber(0, static_cast<int>(CONST::STAR_PRICE.size()));
  EXPECT_EQ(WinLoseMenu::LevelThresholds(), WinLoseMenu::Thresholds{});
  EXPECT_TRUE(app.log().Contains(engine::LogLevel::ERROR, "no star thresholds"));
}

TEST_F(WinLoseMenuTest, AWinCountsUpFillsTheStarsAndShowsTheExactResultAtTheEnd) {
  Open(7);
  const int points = p[2] + 1000;
  Show(points, 440);
  EXPECT_EQ(screen->phase(), PHASE::COINS_START);
  EXPECT_EQ(screen->caption->text(), LocalizedTexts::FirstLine(TEXT_ID::WIN_LOSE_HEADER) + "8");
  EXPECT_TRUE(Shown(screen->winOrLose[0].get()));
  EXPECT_FALSE(Shown(screen->winOrLose[1].get()));
  EXPECT_FLOAT_EQ(screen->starCount(), WinLoseMenu::MAX_STAR_VALUE);
  // A star value of 3.25 counts up in 1.95 s: after 1 s the shown score is 1.67 stars in.
  app.StepFrames(59);
  // One second of the 1.95 s: 3.25 / 1.95 is about 1.667, so the first star is full, the second
  // about 0.667 full, and the score stands two thirds of the way from p[0] to p[1]. The coins
  // follow time alone: 440 / 1.95 is about 226.
  const float a = 3.25f * (60.0f / 60 / 1.95f);
  EXPECT_NEAR(Points(), p[0] + (a - 1) * (p[1] - p[0]), 60);
  EXPECT_NEAR(Coins(), 440.0f / 1.95f, 3);
  EXPECT_FLOAT_EQ(Fill(0), 1);
  EXPECT_NEAR(Fill(1), a - 1, 0.02f);
  EXPECT_FLOAT_EQ(Fill(2), 0);
  app.StepSeconds(1);
  EXPECT_EQ(screen->phase(), PHASE::END);
  // The tolerances end here: whatever rounding the count-up had, the final figures are exact.
  EXPECT_EQ(Points(), points);
  EXPECT_EQ(Coins(), 440);
  for (int star = 0; star < 3; ++star) EXPECT_FLOAT_EQ(Fill(star), 1) << star;
  EXPECT_EQ(app.audio().Count("star_chime"), 3);
  EXPECT_TRUE(app.log().Contains("Review_Tovrek 7"));
}

TEST_F(WinLoseMenuTest, AStarTheScoreNearlyCompletesStopsShortAndOneItBarelyStartsShowsALittle) {
  // A star in progress is kept from looking full or empty: 2.9 would fill the third star to 0.9
  // and shows 0.85, while 2.1 would fill it to 0.1 and shows 0.15.
  const struct {
    float stars;
    float lastFill;
  } cases[] = {{2.9f, 0.85f}, {2.1f, 0.15f}};
  for (const auto& c : cases) {
    test::TestApp run;
    StartScenes::Register();
    GameLogic* controller = test::OpenBattle(run, 7, QUIET_LEVEL);
    ASSERT_NE(controller, nullptr);
    WinLoseMenu& menu = *controller->gameMenu->winLoseMenu;
    // The case runs its own battle without Open, so p is filled by hand before ScoreOf reads it.
    p = WinLoseMenu::LevelThresholds();
    menu.Setup(ScoreOf(c.stars), 10, false);
    menu.OpenWithBack(controller->gameMenu.get());
    run.StepSeconds(2);
    ASSERT_EQ(menu.phase(), PHASE::END);
    EXPECT_NEAR(menu.stars[2]->fillAmount(), c.lastFill, 1e-3f) << c.stars;
    // Shown again, the stars are whole.
    menu.SetActive(false);
    // Opened again without a new Setup: the second star is whole, and the third, only partly
    // earned, is empty instead of showing 0.85 or 0.15.
    menu.OpenWithBack(controller->gameMenu.get());
    EXPECT_FLOAT_EQ(menu.stars[1]->fillAmount(), 1) << c.stars;
    EXPECT_FLOAT_EQ(menu.stars[2]->fillAmount(), 0) << c.stars;
  }
}

TEST_F(WinLoseMenuTest, ANewBestScoreIsStampedAfterTheCountUp) {
  Open(7);
  Show(ScoreOf(1.5f), 10, true);
  EXPECT_EQ(screen->newHighScore->color().a, 0);
  // At 0.6 s a star (1.95 / 3.25) the 1.5 stars take 0.9 s, so 1 s ends inside the stamp.
  app.StepSeconds(1);
  EXPECT_EQ(screen->phase(), PHASE::STAMP_START);
  EXPECT_TRUE(Shown(screen->stampAnim.get()));
  EXPECT_EQ(app.audio().Count("stamp"), 1);
  // The best-score mark stays invisible while the stamp plays and has its full colour at END.
  EXPECT_EQ(screen->newHighScore->color().a, 0);
  app.StepSeconds(0.35f);
  EXPECT_EQ(screen->phase(), PHASE::END);
  EXPECT_EQ(screen->newHighScore->color(), engine::Color::white());
}

TEST_F(WinLoseMenuTest, DoubledCoinsCountHalfWaitForTheTimesTwoAndCountTheOtherHalf) {
  Upgrade::SetDoubleCoins(true);
  Open(7);
  // The 1000 coins already include the doubling. The first 500 count up with the stars in 1.95 s,
  // the number holds at half while the times-two plays, and then the other 500 follow.
  Show(p[2] + 1000, 1000);
  // With the frame in Show this is about 1.917 s, just short of 1.95, so the first half is still
  // running; the next 0.2 s go past it.
  app.StepSeconds(1.9f);
  EXPECT_LT(Coins(), 500);
  EXPECT_FALSE(Shown(screen->doubleCoinsAnim.get()));
  app.StepSeconds(0.2f);
  EXPECT_TRUE(Shown(screen->doubleCoinsAnim.get()));
  const int half = Coins();
  EXPECT_NEAR(half, 500, 5);
  app.StepSeconds(0.8f);
  EXPECT_EQ(Coins(), half);
  // The wait has no phase of its own, so COINS_START does not mean that the number is moving.
  EXPECT_EQ(screen->phase(), PHASE::COINS_START);
  app.StepSeconds(0.5f);
  EXPECT_GT(Coins(), half);
  EXPECT_LT(Coins(), 1000);
  app.StepSeconds(0.6f);
  EXPECT_EQ(screen->phase(), PHASE::END);
  EXPECT_EQ(Coins(), 1000);
}

TEST_F(WinLoseMenuTest, HidingTheScreensObjectEndsTheCountUpAndShowingItShowsWholeStars) {
  // However the screen's object goes out of sight and comes back, as the menu or as a plain object.
  const struct {
    const char* how;
    std::function<void(WinLoseMenu&, bool)> show;
  } cases[] = {
      {"the menu", [](WinLoseMenu& menu, bool value) { menu.SetActive(value); }},
      {"its object", [](WinLoseMenu& menu, bool value) { menu.gameObject()->SetActive(value); }},
      {"its parent",
       [](WinLoseMenu& menu, bool value) { menu.transform()->parent()->gameObject()->SetActive(value); }},
  };
  Open(7);
  for (const auto& c : cases) {
    SCOPED_TRACE(c.how);
    const int points = ScoreOf(2.5f);
    Show(points, 300);
    app.StepFrames(10);
    ASSERT_EQ(screen->phase(), PHASE::COINS_START);
    c.show(*screen, false);
    // Hiding finishes the count-up on the spot, without another frame: the phase is END and the
    // figures are exact.
    EXPECT_EQ(screen->phase(), PHASE::END);
    EXPECT_EQ(Points(), points);
    EXPECT_EQ(Coins(), 300);
    c.show(*screen, true);
    EXPECT_FLOAT_EQ(Fill(0), 1);
    EXPECT_FLOAT_EQ(Fill(1), 1);
    EXPECT_FLOAT_EQ(Fill(2), 0);
    screen->SetActive(false);
  }
}

TEST_F(WinLoseMenuTest, ALossShowsTheLoseLayoutWithZerosAtOnce) {
  Open(7);
  Show(0, 0);
  // A score of 0 selects the loss layout, and with nothing to count the screen is at END by its
  // first frame.
  EXPECT_EQ(screen->phase(), PHASE::END);
  EXPECT_FALSE(Shown(screen->winOrLose[0].get()));
  EXPECT_TRUE(Shown(screen->winOrLose[1].get()));
  EXPECT_EQ(screen->pointsCount->text(), "0");
  for (int star = 0; star < 3; ++star) EXPECT_FLOAT_EQ(Fill(star), 0);
  EXPECT_FALSE(Shown(screen->doubleCoinsAnim.get()));
  app.StepSeconds(2);
  EXPECT_FALSE(app.log().Contains("Review_Tovrek"));
}

TEST_F(WinLoseMenuTest, TheBackKeyRunsTheNextFlowToTheMap) {
  Open(7);
  Show(ScoreOf(2));
  app.PressKey(engine::KeyCode::ESCAPE);
  // The scene change completes within these frames and takes the battle with it, so screen must
  // not be used after them.
  app.StepFrames(3);
  // The battle is gone: the menu scene shows its map.
  EXPECT_EQ(engine::SceneManager::GetActiveScene().name, GameScenes::INTERFACE);
  EXPECT_TRUE(MenuController::list()[MenuController::MAP_MENU]->gameObject()->activeSelf());
}

TEST_F(WinLoseMenuTest, TheFifthLevelWonWithoutTheSunflowerPointsToItsRowInTheShop) {
  Open(4);
  GameLogic::GameOver(true);
  Show(ScoreOf(2));
  EXPECT_TRUE(Shown(screen->hint.get()));
  screen->OpenShop();
  ShopMenu& shop = *screen->shopMenu;
  EXPECT_TRUE(Shown(&shop));
  EXPECT_TRUE(shop.tabObjects[ShopMenu::PLANTS].list[0]->activeSelf());
}

TEST_F(WinLoseMenuTest, FreeCoinsWithoutAConnectionSayWhy) {
  Open(7);
  Show(ScoreOf(2));
  screen->FreeCoins();
  ASSERT_TRUE(Shown(screen->waitMenu.get()));
  EXPECT_EQ(screen->waitMenu->description->text(), LocalizedTexts::GetValue(TEXT_ID::FB_NO_INTERNET_MASSAGE));
}

TEST_F(WinLoseMenuTest, TheOfferRuleIsGatedByWinsOrLossesAndByTheTenthLevel) {
  Open(7);
  // A win needs three counted wins and a loss two counted losses. The tenth level must have points
  // as well, so the last row fails in spite of its five wins.
  const struct {
    bool isWin;
    int wins, losses;
    bool tenthWon;
    bool offers;
  } cases[] = {{true, 2, 0, true, false},
               {true, 3, 0, true, true},
               {false, 0, 1, true, false},
               {false, 0, 2, true, true},
               {true, 5, 0, false, false}};
  Upgrade::SetValue(UPGRADE_ENTITY::TOMATO, 0);
  // The rule looks at level 8 after a win on level 7, and at level 7 itself after a loss. The
  // tomato is put in both, so an item fits in each row and the gate alone decides.
  PlantsOf(8, "TOMATO");
  PlantsOf(7, "TOMATO");
  for (const auto& c : cases) {
    engine::Prefs::SetInt("points_0_10", c.tenthWon ? 1000 : 0);
    WinLoseMenu::SetWinCount(c.wins);
    WinLoseMenu::SetLoseCount(c.losses);
    const SHOP_ITEM offer = screen->PrepearShowOffer(c.isWin);
    EXPECT_EQ(offer != SHOP_ITEM::UNKNOWN, c.offers) << c.isWin << c.wins << c.losses << c.tenthWon;
    // The counter of the kind is spent only when the gate opened.
    EXPECT_EQ(c.isWin ? WinLoseMenu::winCount() : WinLoseMenu::loseCount(),
              c.offers ? 0 : (c.isWin ? c.wins : c.losses));
  }
}

TEST_F(WinLoseMenuTest, TheOfferRuleChoosesByLocationStockAndTheComingLevelsPlants) {
  const struct {
    int n;
    bool isWin;
    const char* plants;  // of the level the rule looks at
    std::function<void()> player;
    SHOP_ITEM offer;
  } cases[] = {
      // Location 0: the tomato's first step when it is at level 0 and in the next level, even with
      // power-ups low.
      {7, true, "TOMATO PEAS",
       [] {
         Upgrade::SetValue(UPGRADE_ENTITY::TOMATO, 0);
         Upgrade::AddSpec(2, 1);
       },
       SHOP_ITEM::TOMATO_1},
      {7, true, "PUMPKIN", [] { Upgrade::SetValue(UPGRADE_ENTITY::PUMPKIN, 0); }, SHOP_ITEM::PUMPKIN_1},
      // No plant step, every power-up locked: nothing.
      {7, true, "PEAS", [] {}, SHOP_ITEM::UNKNOWN},
      // Then the power-up with the fewest charges.
      {7, false, "PEAS",
       [] {
         // Three charges against five, so the offer is for power-up 0. The third power-up, left as
         // the run starts it, is not chosen.
         Upgrade::AddSpec(0, 3);
         Upgrade::AddSpec(1, 5);
       },
       SHOP_ITEM::TOTAL_ANNIHILATION},
  };
  for (const auto& c : cases) {
    test::TestApp run;
    OpenTheOffers();
    WinLoseMenu::SetWinCount(3);
    WinLoseMenu::SetLoseCount(2);
    StartScenes::Register();
    GameLogic* controller = test::OpenBattle(run, c.n, QUIET_LEVEL);
    ASSERT_NE(controller, nullptr);
    // PlantsOf writes through logic, so it has to point at this case's battle.
    logic = controller;
    PlantsOf(GameLogic::LevelOf(c.n) + (c.isWin ? 1 : 0), c.plants);
    c.player();
    EXPECT_EQ(controller->gameMenu->winLoseMenu->PrepearShowOffer(c.isWin), c.offer) << c.plants;
  }
}

TEST_F(WinLoseMenuTest, EveryThirdUseOfTheLossRuleShowsAFullScreenVideo) {
  Open(7);
  ASSERT_EQ(WinLoseMenu::loseCountFullScreen, 0);
  for (int use = 1; use <= 3; ++use) screen->PrepearShowOffer(false);
  // The third loss triggers the video and sets the count back to 0; the win below leaves the count
  // alone.
  EXPECT_EQ(app.log().Count("Show adv Faillevel"), 1);
  EXPECT_EQ(WinLoseMenu::loseCountFullScreen, 0);
  screen->PrepearShowOffer(true);
  EXPECT_EQ(WinLoseMenu::loseCountFullScreen, 0);
  // The count belongs to one run: a new run starts it again.
  screen->PrepearShowOffer(false);
  EXPECT_EQ(WinLoseMenu::loseCountFullScreen, 1);
  // The count is static and would outlive the battle, so the reset of the run state has to clear
  // it.
  engine::ResetRunState();
  EXPECT_EQ(WinLoseMenu::loseCountFullScreen, 0);
}

// Leaving: each flow with no offer, an offer accepted and an offer refused; the restart with and
// without lives.
struct Route {
  // Also the suffix of the test's name, so it must be unique and use only letters, digits and
  // underscores.
  const char* name;
  bool offer;  // the offer's gate is open and an item fits
  int answer;  // to the offer box: 1 accept, 0 refuse, -1 none shown
  bool lives;
  const char* flow;   // "next", "restart", "map"
  const char* lands;  // "map", "shop", "restart", "lives"
};

class WinLoseRoutes : public WinLoseMenuTest, public ::testing::WithParamInterface<Route> {};

TEST_P(WinLoseRoutes, AFlowLeadsWhereItsOfferAndTheLivesSend) {
  const Route& r = GetParam();
  if (r.offer) OpenTheOffers();
  Open(7);
  Upgrade::SetValue(UPGRADE_ENTITY::TOMATO, 0);
  PlantsOf(8, "TOMATO");
  PlantsOf(7, "TOMATO");
  if (!r.lives) {
    for (int i = 0; i < CONST::MAX_LIFE_COUNT; ++i) Upgrade::SpendLife();
  }
  GameLogic::GameOver(true);
  // After the win's own count.
  WinLoseMenu::SetWinCount(3);
  WinLoseMenu::SetLoseCount(2);
  Show(ScoreOf(2));
  const std::string flow = r.flow;
  if (flow == "next") screen->NextLevel();
  if (flow == "restart") screen->RestartLevel(true);
  if (flow == "map") screen->OpenLevelSelect();
  WaitMenu& box = *screen->proposalMenu;
  ASSERT_EQ(Shown(&box), r.answer >= 0);
  if (r.answer >= 0) {
    EXPECT_EQ(box.description->text().find('#'), std::string::npos);
    if (r.answer == 1) {
      box.Confirm();
    } else {
      box.ClickBackButton();
    }
  }
  const std::string lands = r.lands;
  // Each check compares both ways, so a route must reach its own destination and leave the other
  // three untouched.
  EXPECT_EQ(Shown(screen->shopMenu.get()), lands == "shop");
  EXPECT_EQ(Shown(screen->loadingMenu.get()), lands == "map");
  EXPECT_EQ(logic->phase() == GAME_PHASE::START_LEVEL, lands == "restart");
  EXPECT_EQ(Shown(screen->healthMenu.get()), lands == "lives");
  if (lands == "shop") {
    EXPECT_TRUE(screen->shopMenu->tabObjects[ShopMenu::PLANTS].list[0]->activeSelf());
  }
}

// The offer comes before the lives: with none left, a refused offer on restart still ends at the
// lives box, while the map flow ignores lives. An accepted offer leads to the shop from all three
// flows.
INSTANTIATE_TEST_SUITE_P(
    Flows, WinLoseRoutes,
    ::testing::Values(Route{"NextWithoutOffer", false, -1, true, "next", "map"},
                      Route{"NextOfferTaken", true, 1, true, "next", "shop"},
                      Route{"NextOfferRefused", true, 0, true, "next", "map"},
                      Route{"RestartWithoutOffer", false, -1, true, "restart", "restart"},
                      Route{"RestartWithoutLives", false, -1, false, "restart", "lives"},
                      Route{"RestartOfferTaken", true, 1, true, "restart", "shop"},
                      Route{"RestartOfferRefused", true, 0, true, "restart", "restart"},
                      Route{"RestartOfferRefusedWithoutLives", true, 0, false, "restart", "lives"},
                      Route{"MapWithoutOffer", false, -1, true, "map", "map"},
                      Route{"MapOfferTaken", true, 1, true, "map", "shop"},
                      Route{"MapOfferRefused", true, 0, false, "map", "map"}),
    [](const ::testing::TestParamInfo<Route>& param) { return std::string(param.param.name); });

TEST_F(WinLoseMenuTest, OnATrialLevelTheNextFlowOffersTheMissingStepsAtTheirPrice) {
  // The price covers the steps still missing up to level 2: the sunflower costs 11500 from level 0
  // and 9500 from level 1, which puts its first step at 2000. At level 2 nothing is missing, and a
  // locked plant gets no offer.
  const struct {
    int n;
    UPGRADE_ENTITY plant;
    int level;          // -1: still locked
    const char* price;  // empty: no trial offer
  } cases[] = {{27, UPGRADE_ENTITY::SUNFLOWER, 0, "11500"}, {27, UPGRADE_ENTITY::SUNFLOWER, 1, "9500"},
               {27, UPGRADE_ENTITY::SUNFLOWER, 2, ""},      {75, UPGRADE_ENTITY::CORN, 0, "15500"},
               {38, UPGRADE_ENTITY::CUCUMBER, 0, "14500"},  {27, UPGRADE_ENTITY::SUNFLOWER, -1, ""}};
  for (const auto& c : cases) {
    test::TestApp run;
    StartScenes::Register();
    GameLogic* controller = test::OpenBattle(run, c.n, QUIET_LEVEL);
    ASSERT_NE(controller, nullptr);
    test::CloseHint(*controller->gameMenu);
    Upgrade::SetValue(c.plant, c.level);
    WinLoseMenu& menu = *controller->gameMenu->winLoseMenu;
    menu.Setup(1000, 10, false);
    menu.OpenWithBack(controller->gameMenu.get());
    menu.NextLevel();
    const TempUpgradeMenu& trial = *controller->gameMenu->tempUpgradeMenu;
    EXPECT_EQ(Shown(&trial), *c.price != '\0') << c.n << " " << c.level;
    if (Shown(&trial)) {
      EXPECT_EQ(trial.description->text(), c.price) << c.n;
    }
    EXPECT_FALSE(run.log().Contains("CONST: table index out of range")) << c.n;
  }
}

TEST_F(WinLoseMenuTest, BuyingTheTrialUpgradeShowsItsSecondStepThenTheMap) {
  Open(75);
  Upgrade::SetValue(UPGRADE_ENTITY::CORN, 0);
  Upgrade::AddCoins(20000 - Upgrade::GetCoins());
  Show(1000);
  screen->NextLevel();
  display->tempUpgradeMenu->Confirm();
  // Both steps are bought in one go, from level 0 to 2 for 15500, and the success box names the
  // second.
  EXPECT_EQ(Upgrade::GetValue(UPGRADE_ENTITY::CORN), 2);
  EXPECT_EQ(Upgrade::GetCoins(), 20000 - 15500);
  SuccessMenu& success = *screen->successMenu;
  ASSERT_TRUE(Shown(&success));
  EXPECT_EQ(success.caption->text(), ShopDesc::Get(SHOP_ITEM::CORN_2).Line(LANGUAGE::CHINESE_2, 0));
  success.Confirm();
  EXPECT_TRUE(Shown(screen->loadingMenu.get()));
}

TEST_F(WinLoseMenuTest, ShortOfCoinsForTheTrialThePackIsOfferedAndRefusingReturnsToTheOffer) {
  Open(27);
  Upgrade::SetValue(UPGRADE_ENTITY::SUNFLOWER, 0);
  Upgrade::AddCoins(10000 - Upgrade::GetCoins());
  Show(1000);
  screen->NextLevel();
  display->tempUpgradeMenu->Confirm();
  WaitMenu& box = *screen->waitMenu;
  ASSERT_TRUE(Shown(&box));
  // The sunflower's two steps cost 11500, so 10000 coins leave 1500 missing, which the 5000 pack
  // covers.
  EXPECT_EQ(box.description->text(), CoinShortfall::Description(1500, 5000));
  box.ClickBackButton();
  EXPECT_TRUE(Shown(display->tempUpgradeMenu.get()));
  EXPECT_EQ(Upgrade::GetValue(UPGRADE_ENTITY::SUNFLOWER), 0);
  // The same offer is confirmed again, this time taking the pack: 10000 + 5000 - 11500 leaves
  // 3500.
  display->tempUpgradeMenu->Confirm();
  screen->waitMenu->Confirm();
  EXPECT_EQ(Upgrade::GetValue(UPGRADE_ENTITY::SUNFLOWER), 2);
  EXPECT_EQ(Upgrade::GetCoins(), 10000 + 5000 - 11500);
}

TEST_F(WinLoseMenuTest, TheFirstWinOfTheLastLevelOfTheThirdLocationLeadsToTheFinalCutScene) {
  Open(89);
  // Set by hand, since this test records no win through GameOver. GoToMap has to clear the flag as
  // it heads for the FINAL scene instead of the map.
  LevelSelectMenu::needMove = true;
  Show(1000);
  screen->GoToMap();
  EXPECT_FALSE(LevelSelectMenu::needMove);
  app.StepFrames(3);
  EXPECT_EQ(engine::SceneManager::GetActiveScene().name, GameScenes::FINAL);
}

}  // namespace
}  // namespace rootmire
