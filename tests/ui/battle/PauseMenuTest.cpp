// The battle's pause screen in the game's battle scene: resume, the restart and exit questions with
// the lost-life warning, the lives box, the sound switch and shop, and the pause handling of the
// battle's particles and slides.
#include <gtest/gtest.h>

#include <string>

#include "assets/StartScenes.h"
#include "battle/BattleTestScene.h"
#include "battle/GameLogic.h"
#include "battle/GameMenu.h"
#include "battle/GameScenes.h"
#include "data/CONST.h"
#include "data/LocalizedTexts.h"
#include "data/SoundMusic.h"
#include "data/Upgrade.h"
#include "engine/GameObject.h"
#include "engine/Particles.h"
#include "engine/Scene.h"
#include "engine/Transform.h"
#include "engine/uikit/Image.h"
#include "engine/uikit/Text.h"
#include "engine/uikit/Toggle.h"
#include "framework/MenuController.h"
#include "services/QWAlerts.h"
#include "support/TestApp.h"
#include "ui/WaitMenu.h"
#include "ui/battle/PauseMenu.h"
#include "ui/shop/ShopMenu.h"

namespace rootmire {
namespace {

// Drives the battle's pause screen through its own methods and checks the battle phase, lives,
// medals and sound setting that they change. Open builds the battle, closes its hint and pauses
// it, leaving the screen after its first frame; tests that need another start open the battle
// themselves. Questions are answered in the box they open, where Confirm goes on and
// ClickBackButton stays. The last two tests attach PauseParticle and PauseSlide to bare objects
// and step the frames by hand.
constexpr int LEVEL = 3;
constexpr const char* QUIET_LEVEL =
    "PLANTS\nPEAS\nSHELF_POSITIONS\n4 4 6\nENEMY_APPEARANCE\nWAVE 1000\nWAVE 0";

class PauseMenuTest : public ::testing::Test {
 protected:
  void Open(int n = LEVEL) {
    // The hint is closed first and the battle paused after it. A test that needs time to pass in
    // play can't use Open, because it returns with the battle already paused.
    logic = test::OpenBattle(app, n, QUIET_LEVEL);
    ASSERT_NE(logic, nullptr);
    test::CloseHint(*logic->gameMenu);
    display = logic->gameMenu.get();
    pause = display->pauseMenu.get();
    display->Pause();
    app.StepFrames(1);  // the screen's first frame
  }
  // A missing part counts as hidden. Only the object's own flag is read, so a part under an
  // inactive parent still counts as shown.
  static bool Shown(const engine::Component* part) { return part && part->gameObject()->activeSelf(); }
  // Relies on the full set of lives that a new run starts with, so this many spends leave 0.
  static void SpendAllLives() {
    for (int i = 0; i < CONST::MAX_LIFE_COUNT; ++i) Upgrade::SpendLife();
  }

  test::TestApp app;
  GameLogic* logic = nullptr;
  GameMenu* display = nullptr;
  PauseMenu* pause = nullptr;
};

TEST_F(PauseMenuTest, ThePauseScreenShowsTheMissionAndResumeReturnsToPlay) {
  Open();
  EXPECT_EQ(logic->phase(), GAME_PHASE::PAUSE);
  // Level numbers count from 0 and captions from 1, so LEVEL 3 reads "4".
  EXPECT_EQ(pause->mission->text(), LocalizedTexts::FirstLine(TEXT_ID::WIN_LOSE_HEADER) + "4");
  pause->Resume();
  EXPECT_EQ(logic->phase(), GAME_PHASE::PLAY);
  EXPECT_TRUE(Shown(display));
  EXPECT_FALSE(Shown(pause));
}

TEST(PauseMenuRuns, TheIntroductoryLevelsCaptionHasNoNumber) {
  test::TestApp app;
  GameLogic* logic = test::OpenBattle(app, GameLogic::INTRO_LEVEL_NUMBER, QUIET_LEVEL);
  ASSERT_NE(logic, nullptr);
  test::CloseHint(*logic->gameMenu);
  logic->gameMenu->Pause();
  app.StepFrames(1);
  EXPECT_EQ(logic->gameMenu->pauseMenu->mission->text(), LocalizedTexts::FirstLine(TEXT_ID::WIN_LOSE_HEADER));
}

TEST_F(PauseMenuTest, TheRestartQuestionWarnsOfTheLifeOnceTheLevelHasTakenIt) {
  // Both sides of the free time: 1 s played gives the plain question, while one second past
  // FREE_ROUND_TIME gives the life warning with its picture and left-aligned text.
  const struct {
    float played;
    TEXT_ID text;
    bool picture;
    engine::TEXT_ANCHOR alignment;
  } cases[] = {
      {1, TEXT_ID::POPUP_RESTART, false, engine::TEXT_ANCHOR::MIDDLE_CENTER},
      {CONST::FREE_ROUND_TIME + 1, TEXT_ID::POPUP_RESTART_LIFE, true, engine::TEXT_ANCHOR::MIDDLE_LEFT}};
  for (const auto& c : cases) {
    test::TestApp run;
    GameLogic* controller = test::OpenBattle(run, LEVEL, QUIET_LEVEL);
    ASSERT_NE(controller, nullptr);
    // Time has to pass before Pause, since the choice of text depends on how long the level was
    // played.
    run.StepSeconds(c.played);
    PauseMenu& screen = *controller->gameMenu->pauseMenu;
    controller->gameMenu->Pause();
    screen.Restart();
    const WaitMenu& box = *screen.restartExitMenu;
    ASSERT_TRUE(Shown(&box));
    EXPECT_EQ(box.caption->text(), LocalizedTexts::GetValue(TEXT_ID::POPUP_RESTART_HEADER));
    EXPECT_EQ(box.description->text(), LocalizedTexts::GetValue(c.text));
    EXPECT_EQ(Shown(box.camoline.get()), c.picture);
    EXPECT_EQ(box.description->alignment(), c.alignment);
  }
}

TEST_F(PauseMenuTest, AConfirmedRestartWithALifeLeftStartsTheLevelAgain) {
  Open();
  app.StepFrames(10);
  pause->Restart();
  pause->restartExitMenu->Confirm();
  // Confirm restarts at once: the phase, the round time and the closed screen are checked before
  // another frame is stepped. Play itself begins later, so StepUntilPlay waits for it.
  EXPECT_EQ(logic->phase(), GAME_PHASE::START_LEVEL);
  EXPECT_EQ(logic->roundTime(), 0);
  EXPECT_FALSE(Shown(pause));
  ASSERT_TRUE(test::StepUntilPlay(app, *logic));
  EXPECT_TRUE(Shown(display));
}

TEST_F(PauseMenuTest, ARestartWithoutLivesGoesThroughTheLivesBox) {
  Open();
  SpendAllLives();
  Upgrade::AddMedals(1 - Upgrade::GetMedals());
  // Called directly to skip the question: with no lives left it opens the lives box in place of a
  // restart, and the battle stays paused.
  pause->_Restart();
  WaitMenu& lives = *pause->healthMenu;
  ASSERT_TRUE(Shown(&lives));
  EXPECT_EQ(logic->phase(), GAME_PHASE::PAUSE);
  // One medal is not enough: the pack is offered; refusing it shows the lives box again.
  lives.Confirm();
  ASSERT_TRUE(QWAlerts::pending());
  QWAlerts::ClickedButtonAtIndex(0, "");
  EXPECT_TRUE(Shown(&lives));
  EXPECT_EQ(Upgrade::GetLifes(), 0);
  // With two medals the lives come back and the level starts again.
  Upgrade::AddMedals(1);
  lives.Confirm();
  // The refill costs two medals, so the medal added above brings the count to the price and the
  // purchase leaves 0.
  EXPECT_EQ(Upgrade::GetMedals(), 0);
  EXPECT_EQ(Upgrade::GetLifes(), CONST::MAX_LIFE_COUNT);
  EXPECT_EQ(logic->phase(), GAME_PHASE::START_LEVEL);
}

TEST(PauseMenuRuns, ExitLeavesForTheMapOrAfterTheFirstRunsIntroductionForTheMainMenu) {
  const struct {
    int n;
    int startMenu;
  } cases[] = {{LEVEL, 2}, {GameLogic::INTRO_LEVEL_NUMBER, 0}};
  for (const auto& c : cases) {
    test::TestApp app;
    StartScenes::Register();
    GameLogic* logic = test::OpenBattle(app, c.n, QUIET_LEVEL);
    ASSERT_NE(logic, nullptr);
    test::CloseHint(*logic->gameMenu);
    PauseMenu& pause = *logic->gameMenu->pauseMenu;
    logic->gameMenu->Pause();
    pause.OpenLevelSelect();
    EXPECT_EQ(pause.restartExitMenu->caption->text(),
              LocalizedTexts::GetValue(TEXT_ID::POPUP_EXIT2MAIN_HEADER));
    // Refusing stays.
    pause.restartExitMenu->ClickBackButton();
    EXPECT_TRUE(pause.gameObject()->activeSelf());
    pause.OpenLevelSelect();
    pause.restartExitMenu->Confirm();
    EXPECT_TRUE(pause.loadingMenu->gameObject()->activeSelf());
    // The exit records which menu the next scene opens on: 2 for the map, 0 for the main menu. The
    // scene changes in the frames stepped below, so the checks that use pause come before them.
    EXPECT_EQ(MenuController::startMenuIndex, c.startMenu) << c.n;
    // The level is not ended, and no life is taken by leaving in its first seconds.
    EXPECT_FALSE(GameLogic::isEnd());
    EXPECT_EQ(Upgrade::GetLifes(), CONST::MAX_LIFE_COUNT);
    app.StepFrames(3);
    EXPECT_EQ(engine::SceneManager::GetActiveScene().name, GameScenes::INTERFACE) << c.n;
  }
}

TEST_F(PauseMenuTest, TheSoundSwitchTheShopAndItsBadge) {
  Open();
  EXPECT_EQ(pause->toggleSoundButton->isOn(), SoundMusic::isOnSound());
  pause->toggleSoundButton->SetIsOn(false);
  EXPECT_FALSE(SoundMusic::isOnSound());
  // The badge, which is the parent object of the count text, reacts to the new coins at once, with
  // no frame stepped.
  Upgrade::AddCoins(100000);
  EXPECT_TRUE(pause->shopCount->transform()->parent()->gameObject()->activeSelf());
  EXPECT_NE(pause->shopCount->text(), "0");
  pause->OpenShop();
  EXPECT_TRUE(Shown(pause->shopMenu.get()));
  pause->shopMenu->ClickBackButton();
  EXPECT_TRUE(Shown(pause));
  EXPECT_EQ(logic->phase(), GAME_PHASE::PAUSE);
}

// The button shows the face of the state it opens in, also when nothing switched it on screen.
TEST_F(PauseMenuTest, OpenedWithTheSoundOffTheSoundButtonShowsItsOffFace) {
  // Set before Open, so the button has to pick up the stored state as it opens, without a SetIsOn
  // call.
  SoundMusic::SetIsOnSound(false);
  Open();
  const engine::ui::Toggle& button = *pause->toggleSoundButton;
  EXPECT_FALSE(button.isOn());
  ASSERT_NE(button.offGraphic.get(), nullptr);
  EXPECT_TRUE(button.offGraphic->enabled());
  EXPECT_TRUE(button.offGraphic->gameObject()->activeInHierarchy());
  EXPECT_FALSE(button.graphic->enabled());
}

TEST_F(PauseMenuTest, AParticleEmitterWithItsPauseRuleStopsWhileTheBattleIsPaused) {
  Open();
  engine::GameObject* object = engine::GameObject::Create("Sparks");
  // The object stays inactive until the emitter has its size and the rule is attached, because the
  // rule scales minSize on activation. A size set after that would miss the scaling.
  object->SetActive(false);
  auto* emitter = object->AddComponent<engine::ParticleEmitter>();
  emitter->minSize = 0.1f;
  object->AddComponent<PauseParticle>();
  object->SetActive(true);
  EXPECT_FLOAT_EQ(emitter->minSize, 0.1f * CONST::CHARACTER_SIZE_MULTIPLIER);
  app.StepFrames(1);
  EXPECT_FALSE(emitter->enabled());
  pause->Resume();
  app.StepFrames(1);
  EXPECT_TRUE(emitter->enabled());
  // Without an emitter the rule removes itself.
  engine::GameObject* bare = engine::GameObject::Create("Bare");
  bare->AddComponent<PauseParticle>();
  app.StepFrames(1);
  EXPECT_EQ(bare->GetComponent<PauseParticle>(), nullptr);
}

TEST_F(PauseMenuTest, ASlidingObjectEntersFromTheLeftEachTimeItIsShown) {
  Open();
  engine::GameObject* object = engine::GameObject::Create("Slide");
  object->SetActive(false);
  object->AddComponent<PauseSlide>();
  object->SetActive(true);
  // Shown, it takes its first step at once.
  const float step = test::TestApp::STEP;
  // The distance from the resting place is the speed times the time left. One step is taken on
  // activation, so the nine frames below make ten steps in all.
  EXPECT_NEAR(object->transform()->localPosition().x,
              -PauseSlide::SLIDE_SPEED * (PauseSlide::SLIDE_TIME - step), 1e-4f);
  app.StepFrames(9);
  EXPECT_NEAR(object->transform()->localPosition().x,
              -PauseSlide::SLIDE_SPEED * (PauseSlide::SLIDE_TIME - 10 * step), 1e-4f);
  app.StepSeconds(0.2f);
  // Past SLIDE_TIME the object rests at 0 and does not overshoot.
  EXPECT_FLOAT_EQ(object->transform()->localPosition().x, 0);
  object->SetActive(false);
  object->SetActive(true);
  EXPECT_LT(object->transform()->localPosition().x, -1);
}

}  // namespace
}  // namespace rootmire
