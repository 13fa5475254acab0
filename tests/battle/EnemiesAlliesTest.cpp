// The timeline's allies and fliers in the game's battle scene: the ally planes' and the frog's
// timers, the fliers it creates from their templates, and the airstrike's row of bombs.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <set>
#include <string>
#include <vector>

#include "battle/BattleTestScene.h"
#include "battle/Enemies.h"
#include "battle/GameLogic.h"
#include "battle/PathClass.h"
#include "battle/PlantControl.h"
#include "enemies/BaseEnemy.h"
#include "enemies/BirdEnemy.h"
#include "enemies/PilotBase.h"
#include "engine/GameObject.h"
#include "engine/Transform.h"
#include "plants/Frog.h"
#include "plants/GoodPilotBase.h"
#include "plants/ammo/PilotAmmoBase.h"
#include "support/TestApp.h"

namespace rootmire {
namespace {

constexpr int LEVEL = 3;

// Puts together a level text with the ally section ahead of the enemy timeline. The allies string
// is inserted as it stands, so it must be empty or end in a line break; the timeline gets its
// final one here.
std::string Level(const std::string& allies, const std::string& timeline = "WAVE 1000\nWAVE 0") {
  return "PLANTS\nPEAS\nSHELF_POSITIONS\n4 4 6\n3 5 8\n3 6 8\n" + allies + "ENEMY_APPEARANCE\n" + timeline +
         "\n";
}

class EnemiesAlliesTest : public ::testing::Test {
 protected:
  void Open(const std::string& text) {
    logic = test::OpenBattle(app, LEVEL, text);
    ASSERT_NE(logic, nullptr);
    ASSERT_EQ(logic->phase(), GAME_PHASE::PLAY);
  }

  // The seconds of play at which each object of the kind appeared, over seconds of play.
  template <class T>
  std::vector<float> Arrivals(float seconds) {
    // Objects are told apart by instance ID, because the address of a destroyed one may be used
    // again. Each pass looks before it steps, so an object present at the start is noted at 0, and
    // times are exact to one frame. An object that comes and goes within a single step is not
    // seen.
    std::set<std::uint64_t> seen;
    std::vector<float> at;
    const int frames = static_cast<int>(seconds / test::TestApp::STEP);
    for (int i = 0; i < frames; ++i) {
      for (const T* object : engine::FindObjectsOfType<T>()) {
        if (seen.insert(object->GetInstanceID()).second)
          at.push_back(static_cast<float>(i) * test::TestApp::STEP);
      }
      app.StepFrames(1);
    }
    return at;
  }

  test::TestApp app;
  GameLogic* logic = nullptr;
};

TEST_F(EnemiesAlliesTest, TheFirstAllyPlaneComesFromTheLeftAtOnceAndTheNextAfterADrawnInterval) {
  Open(Level("GOOD_PILOT_PARAMETER\n4 6 0 0\n"));
  app.StepFrames(1);
  const std::vector<GoodPilotBase*> first = engine::FindObjectsOfType<GoodPilotBase>();
  ASSERT_EQ(first.size(), 1u);
  EXPECT_FLOAT_EQ(first.front()->side(), -1) << "from the left";
  EXPECT_NE(first.front()->GetComponent<PilotGood>(), nullptr);
  // The first two numbers bound the interval between planes. At the longest, 6 s, they come by
  // about 0, 6, 12 and 18 s, so 20 s must show at least four. The tolerance of 0.02 s is a little
  // more than one frame of 1/60 s.
  const std::vector<float> at = Arrivals<GoodPilotBase>(20);
  ASSERT_GE(at.size(), 4u);
  for (std::size_t i = 1; i < at.size(); ++i) {
    EXPECT_GE(at[i] - at[i - 1], 4 - 0.02f);
    EXPECT_LE(at[i] - at[i - 1], 6 + 0.02f);
  }
}

TEST_F(EnemiesAlliesTest, ALevelWithoutAllyTimesSendsNoPlaneAndTheSkarvoldComesOnItsOwnTimer) {
  Open(Level("GOOD_PILOT_PARAMETER\n0 0 2 3\n"));
  // Zeros in the first pair switch the ordinary plane off, and 2 to 3 s is the range for the other
  // one. Even at 3 s each, arrivals fall at 3, 6 and 9 s, which gives three within 10 s.
  const std::vector<float> at = Arrivals<GoodPilotBase>(10);
  ASSERT_GE(at.size(), 3u);
  EXPECT_GE(at.front(), 2 - 0.02f) << "its first timer is drawn too";
  for (const GoodPilotBase* plane : engine::FindObjectsOfType<GoodPilotBase>())
    EXPECT_NE(plane->GetComponent<SkarvoldGood>(), nullptr);
}

TEST_F(EnemiesAlliesTest, FrogsComeOnTheirTimerUpToTheLevelsCount) {
  Open(Level("FROG\n0.5 1 1\n"));
  int most = 0;
  for (int i = 0; i < 10 * 60; ++i) {
    // The count is sampled after every single frame, so even a brief second frog would raise the
    // maximum above the level's limit of 1.
    app.StepFrames(1);
    most = std::max(most, Frog::Count());
  }
  EXPECT_EQ(most, 1);
  const std::vector<float> at = Arrivals<Frog>(15);
  EXPECT_GE(at.size(), 2u) << "a new frog once the last has gone";
}

TEST_F(EnemiesAlliesTest, TheTimelineMakesEveryFlierFromItsTemplate) {
  Open(
      Level("DESCENT_PARAMETER\n2 1\n", "INTELLIGENT 1\nELUSIVE 1\nSTURDY_FELLOW 1\nPILOT 1\nSKARVOLD 1000"));
  // Each number is the wait before the next entry, so the fifth flier is due after 4 x 1 = 4 s.
  // The 1000 behind it keeps the timeline from running out.
  app.StepSeconds(4.1f);
  // A multiset keeps duplicates, so the check for a count of 1 catches a flier made twice as well
  // as one left out.
  std::multiset<std::string> types;
  for (const BaseEnemy* enemy : BaseEnemy::all()) types.insert(std::string(enemy->GetType()));
  for (const char* type : {"Intelligent", "Elusive", "SturdyFellow", "Pilot", "Skarvold"})
    EXPECT_EQ(types.count(type), 1u) << type;
  for (const BirdEnemy* bird : engine::FindObjectsOfType<BirdEnemy>())
    EXPECT_EQ(bird->phase(), BIRD_ENEMY_PHASE::MOVE);
  for (const PilotBase* plane : engine::FindObjectsOfType<PilotBase>())
    EXPECT_EQ(plane->phase(), PILOT_PHASE::MOVE);
  // Left alone, the birds dive at the beds and the planes drop their men and go.
  app.StepSeconds(60);
  EXPECT_TRUE(engine::FindObjectsOfType<BirdEnemy>().empty());
  EXPECT_TRUE(engine::FindObjectsOfType<PilotBase>().empty());
}

TEST_F(EnemiesAlliesTest, TheAirstrikeDropsNineBombsLeftToRightHalfASecondApart) {
  Open(Level(""));
  GameLogic::Annihilation();
  EXPECT_FALSE(GameLogic::CanAnnihilation());
  std::vector<float> columns;
  std::set<std::uint64_t> seen;
  // Nine bombs half a second apart span 8 x 0.5 = 4 s, so 5 s cover the whole strike, and the last
  // check finds it available again.
  for (int i = 0; i < 5 * 60; ++i) {
    app.StepFrames(1);
    for (const PilotAmmoBase* bomb : engine::FindObjectsOfType<PilotAmmoBase>()) {
      if (!seen.insert(bomb->GetInstanceID()).second) continue;
      EXPECT_FALSE(bomb->isPilot);
      // Noted only when a bomb is first seen, so the list keeps the order of the drops. The start
      // position is turned into a column number; the nine must run from 2 to 10.
      columns.push_back(PathClass::CellCenterXToX(bomb->startPosition().x));
    }
  }
  ASSERT_EQ(columns.size(), 9u);
  for (std::size_t i = 0; i < columns.size(); ++i) EXPECT_NEAR(columns[i], 2 + static_cast<float>(i), 1e-3f);
  EXPECT_TRUE(GameLogic::CanAnnihilation());
}

}  // namespace
}  // namespace rootmire
