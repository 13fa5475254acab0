/*
 * Puts lives into debt, moves the clock and reads what the bar draws in the next frame. Owe keeps
 * the steps in order: it fills the lives, spends some and advances the time, then steps a frame so
 * that the hearts, the timer and the lists of shown objects follow. The checks read the bar's
 * parts directly, which the fixture builds by hand.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "data/Upgrade.h"
#include "engine/Clock.h"
#include "engine/GameObject.h"
#include "engine/uikit/Image.h"
#include "engine/uikit/Text.h"
#include "support/TestApp.h"
#include "ui/map/HealthBar.h"

namespace rootmire::test {
namespace {

class HealthBarTest : public ::testing::Test {
 protected:
  HealthBarTest() {
    engine::GameObject* object = engine::GameObject::Create("lives");
    bar = object->AddComponent<HealthBar>();
    for (int i = 0; i < 5; ++i)
      bar->hearts.emplace_back(
          engine::GameObject::Create("heart", object->transform())->AddComponent<engine::ui::Image>());
    bar->timer = engine::GameObject::Create("timer", object->transform())->AddComponent<engine::ui::Text>();
    // One part per list is enough, since Shown looks at the first entry.
    bar->noLifes = {Part("refill")};
    bar->isLifes = {Part("hearts")};
    bar->showTimers = {Part("timerFrame")};
  }

  engine::GameObject* Part(const std::string& name) {
    return engine::GameObject::Create(name, bar->transform());
  }
  // Lives owed for minutes from now: spent one by one, then the clock moved on.
  void Owe(int spent, double secondsLater) {
    // Filling up first clears the debt of an earlier call, so cases in one loop don't add up.
    Upgrade::SetMaxLifes();
    for (int i = 0; i < spent; ++i) Upgrade::SpendLife();
    engine::Clock::Advance(secondsLater);
    test.StepFrames(1);
  }
  int RedHearts() const {
    int red = 0;
    for (const auto& heart : bar->hearts) red += heart->color() == HealthBar::LIFE_COLOR ? 1 : 0;
    return red;
  }
  bool Shown(const std::vector<engine::Ref<engine::GameObject>>& objects) const {
    return objects[0]->activeSelf();
  }

  // Built before the constructor's body runs, which already creates game objects.
  TestApp test;
  HealthBar* bar = nullptr;
};

TEST_F(HealthBarTest, TheTimerCountsTheSecondUnderWayToTheNextLife) {
  // A spent life owes 40 minutes. Two owe 80; after 600.6 s 69.99 are left, and the next life
  // comes at 40, in 1799.4 s. The timer cuts to whole seconds and adds one: 1800 is 30:00, and an
  // even 8400 gives 140:01.
  struct Case {
    int spent;
    double secondsLater;
    int lives;
    const char* timer;
  };
  const Case cases[] = {
      {2, 600.6, 3, "30:00"},          // 69.99 minutes owed: 1799.4 s to the next life
      {1, 40 * 60 - 0.5, 4, "00:01"},  // half a second owed
      {8, 20 * 60, 0, "140:01"},       // 300 minutes owed: the countdown runs from 160 minutes on
  };
  for (const Case& c : cases) {
    Owe(c.spent, c.secondsLater);
    EXPECT_EQ(Upgrade::GetLifes(), c.lives) << c.timer;
    EXPECT_EQ(bar->timer->text(), c.timer);
    EXPECT_EQ(RedHearts(), c.lives) << c.timer;
    EXPECT_TRUE(Shown(bar->showTimers)) << c.timer;
    EXPECT_EQ(Shown(bar->noLifes), c.lives == 0) << c.timer;
    EXPECT_EQ(Shown(bar->isLifes), c.lives > 0) << c.timer;
  }
}

TEST_F(HealthBarTest, FullLivesShowTheFullTextAndHideTheCountdown) {
  // The bar first draws three missing lives, so the refill has dark hearts and a countdown to
  // undo.
  Owe(3, 0);
  Upgrade::SetMaxLifes();
  test.StepFrames(1);
  EXPECT_EQ(RedHearts(), 5);
  EXPECT_EQ(bar->timer->text(), "体力已满");
  EXPECT_FALSE(Shown(bar->showTimers));
  EXPECT_FALSE(Shown(bar->noLifes));
  EXPECT_TRUE(Shown(bar->isLifes));
  EXPECT_EQ(bar->hearts[4]->color(), HealthBar::LIFE_COLOR);
}

TEST_F(HealthBarTest, MissingLivesAreDarkFromTheLastHeart) {
  Owe(2, 0);
  EXPECT_EQ(bar->hearts[2]->color(), HealthBar::LIFE_COLOR);
  EXPECT_EQ(bar->hearts[3]->color(), HealthBar::NO_LIFE_COLOR);
  EXPECT_EQ(bar->hearts[4]->color(), HealthBar::NO_LIFE_COLOR);
}

}  // namespace
}  // namespace rootmire::test
