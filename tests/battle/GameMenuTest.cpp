// The battle's display in the game's battle scene: the bar and icon of each kind of level, the
// wave and carrot marks, the bar's pace, the power-up buttons' uses, the power-up tutorial, the
// pause screen by the back key and the end of level.
#include <gtest/gtest.h>

#include <string>

#include "battle/BattleTestScene.h"
#include "battle/Enemies.h"
#include "battle/Fertilizer.h"
#include "battle/GameLogic.h"
#include "battle/GameMenu.h"
#include "battle/PowerupButton.h"
#include "data/CONST.h"
#include "data/Upgrade.h"
#include "enemies/BaseEnemy.h"
#include "engine/GameObject.h"
#include "engine/Input.h"
#include "engine/Prefs.h"
#include "engine/uikit/Image.h"
#include "engine/uikit/RectTransform.h"
#include "engine/uikit/Slider.h"
#include "support/TestApp.h"
#include "ui/battle/BuyPowerupMenu.h"
#include "ui/battle/PauseMenu.h"

namespace rootmire {
namespace {

// The level number nearly every test opens. It must differ from GameLogic::INTRO_LEVEL_NUMBER,
// since the introductory level shows no bar.
constexpr int LEVEL = 3;
// Builds a level text whose last section is ENEMY_APPEARANCE, filled by timeline. Neither part
// gets a line break added, so more has to begin with "\n" or its first section name would run into
// the last timeline entry.
std::string Level(const std::string& timeline, const std::string& more = "") {
  return "PLANTS\nPEAS\nSHELF_POSITIONS\n4 4 6\nENEMY_APPEARANCE\n" + timeline + more;
}
const std::string QUIET = Level("WAVE 1000\nWAVE 0");

class GameMenuTest : public ::testing::Test {
 protected:
  // Hands its results over through fields, because ASSERT_NE can only be used in a function
  // returning void. Call it before anything that reads logic or display; state the level should
  // find on opening, such as prefs, is set before it.
  void Open(const std::string& text = QUIET, int n = LEVEL) {
    logic = test::OpenBattle(app, n, text);
    ASSERT_NE(logic, nullptr);
    display = logic->gameMenu.get();
  }
  bool BarShown(int bar) const {
    return display->sliders[static_cast<std::size_t>(bar)]->gameObject()->activeSelf();
  }
  // A null part counts as not shown, so an EXPECT_FALSE on this also passes when the part does not
  // exist.
  bool Shown(const engine::Component* part) const { return part && part->gameObject()->activeSelf(); }
  PowerupButton& Button(int id) const { return *display->powerupButton[static_cast<std::size_t>(id)]; }
  // The power-up id gets exactly charges in stock.
  static void Stock(int id, int charges) { Upgrade::AddSpec(id, charges - Upgrade::GetSpec(id)); }

  // Each test gets a fresh fixture and so its own app. The two pointers below own nothing and are
  // null until Open has run.
  test::TestApp app;
  GameLogic* logic = nullptr;
  GameMenu* display = nullptr;
};

TEST(GameMenuBars, EachKindOfLevelShowsItsBarAndIcon) {
  // Each row is appended to the same two-wave level. bar is the index of the one slider that must
  // be active, icon an index into progressIconSprites. NONE alone gives bar 1 with icon 13, while
  // NONE with BOX_POINTS gives bar 0 with icon 7; SECRET shares icon 13 but uses bar 0.
  const struct {
    const char* more;
    int bar;  // -1: none
    int icon;
  } cases[] = {
      {"\nBOSS_TYPE\nNONE\nBOX_POINTS\n20", 0, 7},
      {"\nBOSS_TYPE\nNONE", 1, 13},
      {"\nBOSS_TYPE\nDEFAULT", 0, 14},
      {"\nBOSS_TYPE\nTOMATO", 0, 12},
      {"\nBOSS_TYPE\nCORN", 0, 11},
      {"\nBOSS_TYPE\nEGGPLANT", 0, 10},
      {"\nBOSS_TYPE\nGRENADORN", 0, 1},
      {"\nBOSS_TYPE\nSLURVANE", 0, 8},
      {"\nBOSS_TYPE\nKING", 0, 6},
      {"\nBOSS_TYPE\nPUMPKIN", 0, 3},
      {"\nBOSS_TYPE\nCUCUMBER", 0, 2},
      {"\nBOSS_TYPE\nPEPPER", 0, 4},
      {"\nBOSS_TYPE\nPEAS", 0, 16},
      {"\nBOSS_TYPE\nFROGGY", 0, 5},
      {"\nBOSS_TYPE\nDRACULA", 0, 9},
      {"\nBOSS_TYPE\nSECRET", 0, 13},
  };
  for (const auto& c : cases) {
    // A new app per row keeps one level's display from leaking into the next.
    test::TestApp run;
    GameLogic* controller = test::OpenBattle(run, LEVEL, Level("WAVE 1000\nWAVE 0", c.more));
    ASSERT_NE(controller, nullptr) << c.more;
    const GameMenu& menu = *controller->gameMenu;
    // One comparison covers both sliders: for a row with bar 1, slider 0 must be inactive and
    // slider 1 active.
    for (int bar = 0; bar < 2; ++bar)
      EXPECT_EQ(menu.sliders[static_cast<std::size_t>(bar)]->gameObject()->activeSelf(), bar == c.bar)
          << c.more;
    // All progress icons must wear the sprite, including one that belongs to the hidden bar.
    for (const auto& icon : menu.progressIcons)
      EXPECT_EQ(icon->sprite(), menu.progressIconSprites[static_cast<std::size_t>(c.icon)]) << c.more;
  }
  // The introductory level shows no bar.
  test::TestApp run;
  GameLogic* intro = test::OpenBattle(run, GameLogic::INTRO_LEVEL_NUMBER, Level("WAVE 1000\nWAVE 0"));
  ASSERT_NE(intro, nullptr);
  EXPECT_FALSE(intro->gameMenu->sliders[0]->gameObject()->activeSelf());
  EXPECT_FALSE(intro->gameMenu->sliders[1]->gameObject()->activeSelf());
}

TEST_F(GameMenuTest, ACarrotLevelHasAMarkPerCarrotNoTimeBarAndARestartFillsThemAnew) {
  // The three CARROT entries account for the three marks expected below; the 2 under
  // CARROT_PARAMETER does not.
  Open(Level("CARROT 1000\nCARROT 0\nCARROT 0\nWAVE 0", "\nCARROT_PARAMETER\n2"));
  EXPECT_FALSE(BarShown(1));
  ASSERT_EQ(display->carrotChecks().size(), 3u);
  for (const auto& mark : display->carrotChecks()) EXPECT_FALSE(Shown(mark.get()));
  // The mark the copies are made from keeps its own frame, which must stay hidden. The frame's
  // RectTransform is fetched only because Shown takes a component.
  EXPECT_FALSE(Shown(
      display->carrotCheck->transform()->parent()->gameObject()->GetComponent<engine::ui::RectTransform>()));
  // Each report fills the next mark in index order: false puts sprite 1 on mark 0, true puts
  // sprite 0 on mark 1, and mark 2 stays hidden without a report.
  GameLogic::SetCarrotKillCount(false);
  GameLogic::SetCarrotKillCount(true);
  EXPECT_EQ(display->carrotChecks()[0]->sprite(), display->carrotCheckSprites[1]);
  EXPECT_EQ(display->carrotChecks()[1]->sprite(), display->carrotCheckSprites[0]);
  EXPECT_FALSE(Shown(display->carrotChecks()[2].get()));
  // Each copy's frame stands a step further left.
  const auto frameOf = [](const engine::ui::Image* mark) {
    return engine::ui::RectTransform::Of(mark->transform()->parent()->gameObject());
  };
  EXPECT_FLOAT_EQ(frameOf(display->carrotChecks()[0].get())->anchoredPosition().x -
                      frameOf(display->carrotChecks()[1].get())->anchoredPosition().x,
                  160);
  // More marks than carrots are not read past the last.
  for (int more = 0; more < 3; ++more) GameLogic::SetCarrotKillCount(true);
  EXPECT_TRUE(app.log().Contains("GameMenu: no carrot mark 3"));

  // After the restart the count must be 3 again, not 6, and the next report must land on mark 0,
  // which shows that both the marks and the running index were reset.
  logic->PreStartLevel(false);
  ASSERT_TRUE(test::StepUntilPlay(app, *logic));
  ASSERT_EQ(display->carrotChecks().size(), 3u);
  GameLogic::SetCarrotKillCount(true);
  EXPECT_TRUE(Shown(display->carrotChecks()[0].get()));
  EXPECT_FALSE(Shown(display->carrotChecks()[1].get()));
}

// Nothing of the battle shows through the display: a plane crossing under the bar is hidden.
TEST_F(GameMenuTest, TheProgressBarIsOpaque) {
  Open();
  // Both sliders are checked whether shown or not, and alpha must be exactly 1, so a single nested
  // image at 0.99 fails under its object's name.
  for (const auto& slider : display->sliders) {
    for (const engine::ui::Image* image :
         slider->gameObject()->GetComponentsInChildren<engine::ui::Image>(true))
      EXPECT_EQ(image->color().a, 1) << image->gameObject()->name;
  }
}

// Before the level that teaches it is won, a power-up's button wears its locked face, which
// differs from its open one; once taught, the open face shows.
TEST_F(GameMenuTest, ALockedPowerUpWearsItsLockedFaceUntilItsLevelIsWon) {
  // Taught: its level won, its stock lifted from locked by the lesson's free uses.
  engine::Prefs::SetInt("points_0_" + std::to_string(CONST::UNTOUCHABLE_LEVEL_NUMBER), 1000);
  Stock(PowerupButton::UNTOUCHABLE, 0);
  Open();
  app.StepFrames(1);
  for (int id = 0; id < GameMenu::POWERUP_COUNT; ++id) {
    const PowerupButton& button = Button(id);
    // If the two faces were the same sprite, the check below would pass for a locked and an open
    // button alike.
    ASSERT_NE(button.backButtonSprite[0], button.backButtonSprite[1]);
    const bool open = id == PowerupButton::UNTOUCHABLE;
    EXPECT_EQ(button.button->GetComponent<engine::ui::Image>()->sprite(),
              button.backButtonSprite[open ? 1 : 0])
        << id;
  }
}

TEST_F(GameMenuTest, ALevelWithoutWaveEntriesHasNoWaveMarks) {
  Open(Level("INFANTRY 1000\nINFANTRY 0"));
  EXPECT_TRUE(display->waves().empty());
  EXPECT_FALSE(Shown(display->toolbarWave.get()));
}

TEST_F(GameMenuTest, TheBarMovesATenthOfItsLengthASecondAtMost) {
  Open(Level("WAVE 1000\nWAVE 0", "\nBOSS_TYPE\nNONE\nBOX_POINTS\n20"));
  // Left running, the timeline would call for its own progress and overwrite the target set below.
  Enemies::instance()->SetEnabled(false);  // the timeline's own reports stay out
  // The target is what remains, one minus the progress, so the bar starts at 1 and sinks towards
  // 0.5.
  display->SetProgress(0.5f);
  EXPECT_FLOAT_EQ(display->progressTarget(), 0.5f);
  app.StepSeconds(1);
  // One second at 0.1 a second takes it from 1 to 0.9. The tolerance absorbs rounding summed over
  // many frames.
  EXPECT_NEAR(display->progressCurrent(), 0.9f, 1e-4f);
  EXPECT_NEAR(display->sliders[0]->value(), 0.9f, 1e-4f);
  // Slider 1 runs the other way and shows one minus the current value, here 0.1.
  EXPECT_NEAR(display->sliders[1]->value(), 0.1f, 1e-4f);
  // The remaining 0.4 needs 4 seconds. The extra 0.1 second shows that the bar stops on its target
  // and does not run on to 0.49.
  app.StepSeconds(4.1f);
  EXPECT_FLOAT_EQ(display->progressCurrent(), 0.5f);
  // Progress beyond the end is clamped to 1, which leaves a target of 0 and not -2.
  display->SetProgress(3);
  EXPECT_FLOAT_EQ(display->progressTarget(), 0);
}

TEST_F(GameMenuTest, EachPowerUpTakesEffectAndResumesTheLevel) {
  Open();
  for (int id = 0; id < GameMenu::POWERUP_COUNT; ++id) Stock(id, 1);
  Enemies* timeline = Enemies::instance();
  BaseEnemy* walker = timeline->NewEnemy(ENEMY_TYPE::INFANTRY, 1);
  walker->Appearance();
  app.StepFrames(1);
  // Damage comes first so that the first aid at the end has something to restore; with full beds
  // its last check would prove nothing.
  Fertilizer::MakeDamage(0);

  // The level is paused before each use, so finding PLAY afterwards shows that the use itself
  // resumed it.
  GameLogic::Pause();
  display->UsePowerup(PowerupButton::ANNIHILATION);
  EXPECT_EQ(logic->phase(), GAME_PHASE::PLAY);
  EXPECT_FALSE(GameLogic::CanAnnihilation());
  EXPECT_EQ(Upgrade::GetSpec(PowerupButton::ANNIHILATION), 0);

  GameLogic::Pause();
  // Points are read again just before each use, so the difference holds only what that use earned.
  int points = logic->levelPoints();
  display->UsePowerup(PowerupButton::UNTOUCHABLE);
  EXPECT_EQ(logic->phase(), GAME_PHASE::PLAY);
  EXPECT_EQ(logic->levelPoints() - points, CONST::SLOWDOWN_POINTS);  // one enemy slowed
  EXPECT_GT(walker->freezeTime(), 0);
  EXPECT_EQ(app.audio().Count("untouchable"), 1);
  // No frame has run since the use, so the lock still stands at its full time.
  EXPECT_FLOAT_EQ(Button(PowerupButton::UNTOUCHABLE).lockTime(), PowerupButton::LOCK_TIME);

  GameLogic::Pause();
  points = logic->levelPoints();
  display->UsePowerup(PowerupButton::FIRS_AID);
  EXPECT_EQ(logic->phase(), GAME_PHASE::PLAY);
  EXPECT_EQ(logic->levelPoints() - points, CONST::FIRST_AID_POINTS);
  EXPECT_EQ(Fertilizer::GetCount(), CONST::ALL_BED_POINTS);
}

TEST_F(GameMenuTest, WithoutAChargeTheBuyPopupOpensAndAPurchaseIsUsedAtOnce) {
  Open();
  Stock(PowerupButton::FIRS_AID, 0);
  Fertilizer::MakeDamage(1);
  // Adding the difference sets the purse to exactly 1000 whatever it held, which the price check
  // below relies on.
  Upgrade::AddCoins(1000 - Upgrade::GetCoins());
  display->UsePowerup(PowerupButton::FIRS_AID);
  EXPECT_EQ(logic->phase(), GAME_PHASE::PAUSE);
  BuyPowerupMenu& buy = *display->buyPowerupMenu;
  ASSERT_TRUE(Shown(&buy));
  EXPECT_EQ(buy.startIndex(), 0);
  // Left without a purchase, the level resumes.
  buy.ClickBackButton();
  EXPECT_EQ(logic->phase(), GAME_PHASE::PLAY);
  // The beds are still damaged, so closing the popup applied nothing.
  EXPECT_LT(Fertilizer::GetCount(), CONST::ALL_BED_POINTS);

  // The stock is still 0, so the same popup opens a second time. Buy then adds a charge and spends
  // it at once, leaving the stock at 0 and the coins lower by one price.
  display->UsePowerup(PowerupButton::FIRS_AID);
  buy.Buy(0);
  EXPECT_FALSE(Shown(&buy));
  EXPECT_EQ(logic->phase(), GAME_PHASE::PLAY);
  EXPECT_EQ(Upgrade::GetCoins(), 1000 - CONST::PRICE_SPEC[0]);
  EXPECT_EQ(Upgrade::GetSpec(PowerupButton::FIRS_AID), 0);  // bought and used
  EXPECT_EQ(Fertilizer::GetCount(), CONST::ALL_BED_POINTS);
}

TEST_F(GameMenuTest, ThePowerUpTutorialHoldsTheLevelBlocksThePauseScreenAndEndsWithItsUse) {
  Open();
  display->SetPowerupHint(PowerupButton::UNTOUCHABLE);
  EXPECT_EQ(logic->phase(), GAME_PHASE::PAUSE);
  EXPECT_TRUE(display->powerupHintBack->activeSelf());
  EXPECT_TRUE(Button(PowerupButton::UNTOUCHABLE).hint->activeSelf());
  EXPECT_EQ(Button(PowerupButton::UNTOUCHABLE).extra(), PowerupButton::TUTORIAL_USES);
  EXPECT_EQ(Upgrade::GetSpec(PowerupButton::UNTOUCHABLE), 0);  // lifted from locked
  // The button stands in front of the backdrop.
  EXPECT_GT(Button(PowerupButton::UNTOUCHABLE).transform()->GetSiblingIndex(),
            display->powerupHintBack->transform()->GetSiblingIndex());
  // The tutorial already holds the level in PAUSE, so the phase could not tell whether the key was
  // ignored; the pause screen is checked instead.
  app.PressKey(engine::KeyCode::ESCAPE);
  EXPECT_FALSE(Shown(display->pauseMenu.get()));
  display->UsePowerup(PowerupButton::UNTOUCHABLE);
  EXPECT_EQ(logic->phase(), GAME_PHASE::PLAY);
  EXPECT_FALSE(display->powerupHintBack->activeSelf());
  EXPECT_FALSE(Button(PowerupButton::UNTOUCHABLE).hint->activeSelf());
  // The free use went first; one is left.
  EXPECT_EQ(Button(PowerupButton::UNTOUCHABLE).extra(), 1);
  EXPECT_EQ(Upgrade::GetSpec(PowerupButton::UNTOUCHABLE), 0);
}

TEST_F(GameMenuTest, TheBackKeyPausesIntoThePauseScreenAndBackAgainResumes) {
  Open();
  app.PressKey(engine::KeyCode::ESCAPE);
  EXPECT_EQ(logic->phase(), GAME_PHASE::PAUSE);
  EXPECT_TRUE(Shown(display->pauseMenu.get()));
  // The display and the pause screen swap places: each key press hides one and shows the other.
  EXPECT_FALSE(Shown(display));
  app.PressKey(engine::KeyCode::ESCAPE);
  EXPECT_EQ(logic->phase(), GAME_PHASE::PLAY);
  EXPECT_TRUE(Shown(display));
  EXPECT_FALSE(Shown(display->pauseMenu.get()));
}

TEST_F(GameMenuTest, TheApplicationPausingDuringPlayOpensThePauseScreenOnce) {
  Open();
  app.app().Pause(true);
  EXPECT_EQ(logic->phase(), GAME_PHASE::PAUSE);
  EXPECT_TRUE(Shown(display->pauseMenu.get()));
  app.app().Pause(false);  // resuming while paused opens no second screen
  EXPECT_TRUE(Shown(display->pauseMenu.get()));
  EXPECT_EQ(logic->phase(), GAME_PHASE::PAUSE);
}

TEST_F(GameMenuTest, AWinTurnsTheFreeUsesLeftIntoStockALossDoesNot) {
  // stock is the count expected after the end of level, starting from 0 with two free uses
  // unspent: 0 + 2 on a win, still 0 on a loss.
  const struct {
    bool win;
    int stock;
  } cases[] = {{true, 2}, {false, 0}};
  for (const auto& c : cases) {
    test::TestApp run;
    GameLogic* controller = test::OpenBattle(run, LEVEL, QUIET);
    ASSERT_NE(controller, nullptr);
    GameMenu& menu = *controller->gameMenu;
    // Showing the hint grants the free uses, and -1 takes it down again without spending them.
    menu.SetPowerupHint(PowerupButton::FIRS_AID);
    menu.SetPowerupHint(-1);
    // Cleared before GameOver in both rows, which must then reach the end screen within the same
    // delay.
    menu.additionalLifeMenu = nullptr;
    GameLogic::GameOver(c.win);
    // The extra 0.1 second carries the clock past the delay, and the stock is read only once the
    // end screen is up.
    run.StepSeconds(CONST::END_LEVEL_DELAY + 0.1f);
    ASSERT_TRUE(test::EndScreenShown(menu));
    EXPECT_EQ(Upgrade::GetSpec(PowerupButton::FIRS_AID), c.stock) << c.win;
  }
}

}  // namespace
}  // namespace rootmire
