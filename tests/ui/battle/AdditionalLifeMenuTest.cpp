// The continue popup of a lost level in the game's battle scene: its three-second ring, a continue
// for a medal, the medal pack when none is left, and every way of ending as lost.
#include <gtest/gtest.h>

#include <string>

#include "battle/BattleTestScene.h"
#include "battle/Fertilizer.h"
#include "battle/GameLogic.h"
#include "battle/GameMenu.h"
#include "data/CONST.h"
#include "data/Upgrade.h"
#include "engine/GameObject.h"
#include "engine/Input.h"
#include "engine/uikit/Image.h"
#include "services/QWAlerts.h"
#include "support/TestApp.h"
#include "ui/battle/AdditionalLifeMenu.h"

namespace rootmire {
namespace {

constexpr int LEVEL = 3;
constexpr const char* QUIET_LEVEL =
    "PLANTS\nPEAS\nSHELF_POSITIONS\n4 4 6\nENEMY_APPEARANCE\nWAVE 1000\nWAVE 0";
constexpr int BUY = 1;
constexpr int CANCEL = 0;

class AdditionalLifeMenuTest : public ::testing::Test {
 protected:
  void SetUp() override {
    logic = test::OpenBattle(app, LEVEL, QUIET_LEVEL);
    ASSERT_NE(logic, nullptr);
    popup = logic->gameMenu->additionalLifeMenu.get();
  }
  // Both beds emptied: the level is lost and the popup offered.
  void Lose() {
    for (int hit = 0; hit < CONST::FERTILIZER_HEALTH; ++hit) {
      Fertilizer::MakeDamage(0);
      Fertilizer::MakeDamage(1);
    }
  }
  static void Medals(int count) { Upgrade::AddMedals(count - Upgrade::GetMedals()); }
  bool Offered() const { return popup->gameObject()->activeSelf(); }
  int Ends() { return app.log().Count("You lose!"); }

  test::TestApp app;
  GameLogic* logic = nullptr;
  AdditionalLifeMenu* popup = nullptr;
};

TEST_F(AdditionalLifeMenuTest, ALossOffersTheContinueWhoseRingFillsInThreeSecondsAndThenEndsTheLevel) {
  Lose();
  ASSERT_TRUE(Offered());
  EXPECT_EQ(logic->phase(), GAME_PHASE::PLAY);  // the field goes on meanwhile
  EXPECT_FALSE(logic->gameMenu->gameObject()->activeSelf());
  app.StepSeconds(1.5f);
  EXPECT_NEAR(popup->timer->fillAmount(), 0.5f, 0.02f);
  // The back key changes nothing.
  app.PressKey(engine::KeyCode::ESCAPE);
  EXPECT_TRUE(Offered());
  app.StepSeconds(1.4f);
  EXPECT_TRUE(Offered());
  EXPECT_EQ(Ends(), 0);
  app.StepSeconds(0.2f);
  EXPECT_FALSE(Offered());
  EXPECT_FLOAT_EQ(popup->timer->fillAmount(), 1);
  EXPECT_EQ(Ends(), 1);
  EXPECT_EQ(app.log().Count("GameOver False"), 2);
  EXPECT_TRUE(GameLogic::isLose());
}

TEST_F(AdditionalLifeMenuTest, AMedalContinuesWithTheBedsRestoredAndALaterLossOffersAgain) {
  Medals(2);
  Lose();
  const int points = logic->levelPoints();
  popup->Continue();
  EXPECT_FALSE(Offered());
  EXPECT_EQ(Upgrade::GetMedals(), 1);
  EXPECT_EQ(logic->phase(), GAME_PHASE::PLAY);
  EXPECT_TRUE(logic->gameMenu->gameObject()->activeSelf());
  EXPECT_EQ(Fertilizer::GetCount(), 2);  // one point promised to each empty bed
  EXPECT_EQ(logic->levelPoints() - points, 2 * CONST::FIRST_AID_POINTS);
  app.StepSeconds(1.1f);
  Lose();
  EXPECT_TRUE(Offered());
  popup->Continue();
  EXPECT_EQ(Upgrade::GetMedals(), 0);
  EXPECT_EQ(Ends(), 0);
}

TEST_F(AdditionalLifeMenuTest, WithoutAMedalTheLevelWaitsForTheMedalPack) {
  const struct {
    int answer;
    bool continued;
    int medals;
  } cases[] = {{BUY, true, CONST::MEDAL_PRICE[0] - CONST::CONTINUE_PRICE}, {CANCEL, false, 0}};
  for (const auto& c : cases) {
    test::TestApp run;
    GameLogic* controller = test::OpenBattle(run, LEVEL, QUIET_LEVEL);
    ASSERT_NE(controller, nullptr);
    Medals(0);
    for (int hit = 0; hit < CONST::FERTILIZER_HEALTH; ++hit) {
      Fertilizer::MakeDamage(0);
      Fertilizer::MakeDamage(1);
    }
    controller->gameMenu->additionalLifeMenu->Continue();
    EXPECT_EQ(controller->phase(), GAME_PHASE::PAUSE) << c.answer;
    ASSERT_TRUE(QWAlerts::pending());
    // The ring stands still while the alert asks.
    run.StepSeconds(5);
    EXPECT_EQ(run.log().Count("You lose!"), 0);
    QWAlerts::ClickedButtonAtIndex(c.answer, "");
    EXPECT_EQ(Upgrade::GetMedals(), c.medals) << c.answer;
    EXPECT_EQ(GameLogic::isEnd(), !c.continued) << c.answer;
    EXPECT_EQ(controller->phase() == GAME_PHASE::PLAY, c.continued) << c.answer;
  }
}

TEST_F(AdditionalLifeMenuTest, RefusingOrAnAlertTheDeviceRefusesEndsTheLevelAsLost) {
  Lose();
  popup->Lose();
  EXPECT_EQ(Ends(), 1);

  test::TestApp run;
  GameLogic* controller = test::OpenBattle(run, LEVEL, QUIET_LEVEL);
  ASSERT_NE(controller, nullptr);
  Medals(0);
  Lose();
  // An alert already waits: the device refuses a second, which must not hold the level paused.
  ASSERT_EQ(QWAlerts::Show("busy", "", {"no", "yes"}, [](int) {}), QWAlerts::SHOW_ERROR::OK);
  controller->gameMenu->additionalLifeMenu->Continue();
  EXPECT_TRUE(GameLogic::isEnd());
  EXPECT_TRUE(GameLogic::isLose());
  EXPECT_TRUE(run.log().Contains("AdditionalLifeMenu: medal alert PREVIOUS_PROCESSING"));
}

}  // namespace
}  // namespace rootmire
