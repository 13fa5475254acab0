// Whole battles of the game's own levels, opened as the briefing opens them and run without input.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdint>
#include <set>
#include <string>
#include <utility>
#include <vector>

#include "assets/BattleBackgrounds.h"
#include "assets/BattleScene.h"
#include "battle/BattleTestScene.h"
#include "battle/Enemies.h"
#include "battle/Fertilizer.h"
#include "battle/GameLogic.h"
#include "battle/GameMenu.h"
#include "battle/GameScenes.h"
#include "battle/Node.h"
#include "battle/PlantControl.h"
#include "battle/TemplateRegistry.h"
#include "data/CONST.h"
#include "data/Tovrek_Progress.h"
#include "enemies/BaseEnemy.h"
#include "enemies/JumpEnemy.h"
#include "engine/Camera.h"
#include "engine/Scene.h"
#include "engine/Transform.h"
#include "engine/uikit/Image.h"
#include "engine/uikit/RectTransform.h"
#include "engine/uikit/Text.h"
#include "plants/BasePlant.h"
#include "support/ScriptedPlayer.h"
#include "support/TestApp.h"
#include "support/UiHarness.h"
#include "ui/battle/AdditionalLifeMenu.h"
#include "ui/battle/WinLoseMenu.h"

namespace rootmire {
namespace {

constexpr int INTRO = -31;
constexpr int FIRST_LEVELS = 10;
constexpr float MAX_SECONDS = 180;  // far more than any of these levels needs to be lost
constexpr int MAX_FRAMES = static_cast<int>(MAX_SECONDS / test::TestApp::STEP);
constexpr float FRAME = test::TestApp::STEP;

TEST(BattleEndToEnd, TheFirstLevelWithNoInputEndsLostOnceTheWalkersHaveEmptiedTheBeds) {
  test::TestApp app;
  ASSERT_TRUE(test::OpenGameBattle(app, 0));
  std::vector<std::string> scenes;
  for (const auto& scene : engine::SceneManager::LoadedScenes()) scenes.push_back(scene.name);
  EXPECT_EQ(scenes, (std::vector<std::string>{GameScenes::Backdrop(0), GameScenes::BATTLE}));

  GameLogic* logic = GameLogic::instance();
  const std::vector<EnemyAppearance> timeline(GameLogic::enemyAppearances().begin(),
                                              GameLogic::enemyAppearances().end());
  std::set<std::uint64_t> seen;
  std::vector<float> entered;  // the timeline's clock when each walker came
  bool jumped = false, attacked = false;
  int offerFrames = 0;  // frames the continue popup was open
  const AdditionalLifeMenu* offer = logic->gameMenu->additionalLifeMenu.get();
  for (int frame = 0; frame < MAX_FRAMES && logic->phase() == GAME_PHASE::PLAY; ++frame) {
    app.StepFrames(1);
    if (offer->gameObject()->activeSelf()) ++offerFrames;
    for (const JumpEnemy* walker : JumpEnemy::all()) {
      if (seen.insert(walker->GetInstanceID()).second) entered.push_back(Enemies::instance()->time());
      jumped = jumped || walker->phase() == JUMP_ENEMY_PHASE::JUMP;
      attacked = attacked || walker->phase() == JUMP_ENEMY_PHASE::ATTACK_START;
    }
  }

  // Every entry came on its time: at the first frame at or after the sum of the delays before it.
  ASSERT_EQ(entered.size(), timeline.size());
  float due = 0;
  for (std::size_t i = 0; i < timeline.size(); ++i) {
    EXPECT_GE(entered[i], due - FRAME / 2) << i;
    EXPECT_LT(entered[i], due + 1.5f * FRAME) << i;
    due += timeline[i].deltaTime;
  }
  EXPECT_TRUE(jumped);
  EXPECT_TRUE(attacked);
  // The emptied beds offered the continue, whose ring ran out untouched and ended the level.
  EXPECT_NEAR(offerFrames * FRAME, CONST::ADDITIONAL_LIFE_TIME, 2 * FRAME);
  EXPECT_FLOAT_EQ(offer->timer->fillAmount(), 1);
  EXPECT_EQ(app.log().Count("GameOver False"), 2);
  EXPECT_EQ(Fertilizer::GetCount(), 0);
  EXPECT_EQ(Fertilizer::GetDeathFertilizerCount(), 6);
  EXPECT_EQ(logic->phase(), GAME_PHASE::END_LEVEL);
  EXPECT_TRUE(GameLogic::isLose());
  EXPECT_EQ(logic->levelPoints(), CONST::START_VALUE - 6 * CONST::FERTILIZER_POINTS);
  for (const char* line : {"GAME_PHASE START_LEVEL", "GAME_PHASE PLAY", "SpendLife", "GameOver False",
                           "You lose!", "GAME_PHASE END_LEVEL"})
    EXPECT_TRUE(app.log().Contains(line)) << line;
  app.StepFrames(1);
  EXPECT_EQ(logic->phase(), GAME_PHASE::MENU);
  EXPECT_TRUE(test::EndScreenShown(*logic->gameMenu));
  EXPECT_EQ(logic->gameMenu->winLoseMenu->points(), 0);
}

TEST(BattleEndToEnd, APlayerTouchingThePlantsWinsTheFirstLevel) {
  test::TestApp app;
  ASSERT_TRUE(test::OpenGameBattle(app, 0));
  GameLogic* logic = GameLogic::instance();
  const auto entries = GameLogic::enemyAppearances();
  const auto walkers = std::count_if(entries.begin(), entries.end(), [](const EnemyAppearance& e) {
    return e.enemyType != ENEMY_TYPE::WAVE;
  });
  test::ScriptedPlayer player(app);
  EXPECT_TRUE(player.PlayToEnd(MAX_SECONDS));
  EXPECT_EQ(logic->phase(), GAME_PHASE::END_LEVEL);
  EXPECT_TRUE(app.log().Contains("You win!"));
  EXPECT_EQ(logic->killEnemyCount(), walkers);
  EXPECT_GT(Fertilizer::GetCount(), 0);
  EXPECT_GE(player.turns(), walkers);

  // The end-of-level screen counts up to the score, the coins paid and the stars the score earns.
  const WinLoseMenu* end = logic->gameMenu->winLoseMenu.get();
  for (int frame = 0; frame < MAX_FRAMES && !test::EndScreenShown(*logic->gameMenu); ++frame)
    app.StepFrames(1);
  ASSERT_TRUE(test::EndScreenShown(*logic->gameMenu));
  const int coins = end->coins();
  EXPECT_EQ(end->points(), logic->levelPoints());
  EXPECT_GT(coins, 0);
  for (int frame = 0; frame < MAX_FRAMES && end->phase() != WinLoseMenu::WIN_LOSE_PHASE::END; ++frame)
    app.StepFrames(1);
  EXPECT_EQ(end->pointsCount->text(), std::to_string(logic->levelPoints()));
  EXPECT_EQ(end->coinsCount->text(), std::to_string(coins));
  const int stars = Tovrek_Progress::GetLevelStars(0, 0);
  EXPECT_GE(stars, 1);
  for (int i = 0; i < WinLoseMenu::STAR_COUNT; ++i)
    EXPECT_EQ(end->stars[static_cast<std::size_t>(i)]->fillAmount() >= 1, i < stars) << i;
}

TEST(BattleEndToEnd, EveryLevelOfTheGameGivesEveryEntryARouteToBothBeds) {
  for (int n = INTRO; n < FIRST_LEVELS; n = n == INTRO ? 0 : n + 1) {
    test::TestApp app;
    ASSERT_TRUE(test::OpenGameBattle(app, n)) << n;
    for (const EnemyAppearance& entry : GameLogic::enemyAppearances()) {
      if (entry.enemyType == ENEMY_TYPE::WAVE) continue;
      const auto& templates = TemplateRegistry::enemyTemplates();
      const auto type = static_cast<std::size_t>(entry.enemyType);
      EXPECT_TRUE(type < templates.size() && templates[type]) << n << ": " << EnumName(entry.enemyType);
    }
    for (int start = 0; start < Node::START_COUNT; ++start) {
      for (int bed = 0; bed < CONST::BED_COUNT; ++bed) {
        EXPECT_TRUE(test::EveryPathReaches(Node::startNodes()[static_cast<std::size_t>(start)], bed,
                                           Node::endNodes()[static_cast<std::size_t>(bed)].get()))
            << "level " << n << ", entry " << start << ", bed " << bed;
      }
    }
  }
}

TEST(BattleEndToEnd, TheFirstLevelsGrowHarderInOrder) {
  int walkers = 0;
  float rate = 0;
  for (int n = 0; n < FIRST_LEVELS; ++n) {
    test::TestApp app;
    ASSERT_TRUE(test::OpenGameBattle(app, n)) << n;
    const auto entries = GameLogic::enemyAppearances();
    const int count =
        static_cast<int>(std::count_if(entries.begin(), entries.end(), [](const EnemyAppearance& e) {
          return e.enemyType != ENEMY_TYPE::WAVE;
        }));
    float time = 0;
    for (const EnemyAppearance& e : entries) time += e.deltaTime;
    EXPECT_GE(count, walkers) << n;
    EXPECT_GE(count / time, rate) << n;
    walkers = count;
    rate = count / time;
  }
}

// Drags on the first level, the first at once after the opening hint is closed by its button, on
// the smallest and the largest screen, each dragged through the input as a finger drags it: the
// same drags fire the same shots on both, and every release reaches the sunflower. A shot is the
// sunflower's burst: from the press, 0.2 s of rising to aim, five seeds 0.13 s apart and 0.3 s of
// lowering, 1.15 s in all, during which the plant takes no aim and no release. A drag that begins
// in that time is taken by the burst still under way, unless one of its moves comes after the end.
struct DragPace {
  int frames;              // from one press to the next
  std::vector<int> shots;  // shots fired after each of four drags
};

TEST(BattleEndToEnd, TheSameDragsFireTheSameShotsOnEveryScreenRightAfterTheOpeningHint) {
  constexpr int DRAG_STEPS = 5;
  constexpr float HINT_SCALE_IN = 0.5f;  // the hint's box has grown to its size
  const std::vector<DragPace> paces = {
      // 0.7 s: every other drag comes in the burst before it.
      {.frames = 42, .shots = {1, 1, 2, 2}},
      // 1.1 s: the second drag's moves come just after the first burst and fire it late, so that
      // the third comes in the second burst.
      {.frames = 66, .shots = {1, 2, 2, 3}},
  };
  for (const DragPace& pace : paces) {
    for (const auto& [width, height] : {std::pair{1024, 768}, std::pair{1920, 1080}}) {
      const std::string what = std::to_string(pace.frames) + " frames apart at " + std::to_string(width) +
                               "x" + std::to_string(height);
      test::TestApp app;
      engine::Screen::width = width;
      engine::Screen::height = height;
      BattleScene::Register();
      ASSERT_TRUE(BattleScene::Open(0)) << what;
      for (int frame = 0; frame < 10 && !GameLogic::instance(); ++frame) app.StepFrames(1);
      GameLogic* logic = GameLogic::instance();
      ASSERT_NE(logic, nullptr) << what;
      ASSERT_TRUE(test::StepUntilPlay(app, *logic)) << what;
      ASSERT_GE(test::ShownHint(*logic->gameMenu), 0) << what;
      app.StepSeconds(HINT_SCALE_IN);
      const auto* close = logic->gameMenu->hintMenu->transform()->Find("Box/Close");
      ASSERT_NE(close, nullptr);
      app.Tap(test::UiHarness::CenterOf(close->gameObject()->GetComponent<engine::ui::RectTransform>()));
      ASSERT_EQ(logic->phase(), GAME_PHASE::PLAY) << what;

      const BasePlant* sunflower = logic->plants->plant(0);
      ASSERT_NE(sunflower, nullptr);
      const engine::Camera& camera = *engine::Camera::main();
      const engine::Vector3 at = sunflower->transform()->position();
      const engine::Vector2 from =
          test::TestApp::ToPixels(camera, at + engine::Vector3{3 * CONST::CELL_RADIUS, 0, 0});
      const engine::Vector2 to = test::TestApp::ToPixels(
          camera, at + engine::Vector3{5 * CONST::CELL_RADIUS, -CONST::CELL_RADIUS, 0});
      std::vector<int> shots;
      for (std::size_t drag = 0; drag < pace.shots.size(); ++drag) {
        app.Press(from);
        app.Drag(to, 0, DRAG_STEPS);
        app.Release();
        app.StepFrames(pace.frames - DRAG_STEPS - 2);
        shots.push_back(sunflower->wave());
      }
      EXPECT_EQ(shots, pace.shots) << what;
    }
  }
}

TEST(BattleEndToEnd, ANumberThatNamesNoLevelOpensNothing) {
  test::TestApp app;
  BattleScene::Register();
  for (int n : {-30, -1, 120, 1000}) EXPECT_FALSE(BattleScene::Open(n)) << n;
  EXPECT_TRUE(app.log().Contains("BattleScene: no level number 120"));
}

}  // namespace
}  // namespace rootmire
