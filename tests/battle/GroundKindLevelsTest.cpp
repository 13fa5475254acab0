// The first location's levels 10 to 19, which bring in the ground kinds one by one (all but the
// pyrotechnist, whom the second location brings). That each is lost undefended and won by a player
// is the level set's test.
#include <gtest/gtest.h>

#include <set>

#include "battle/BattleTestScene.h"
#include "battle/GameLogic.h"
#include "data/ENEMY_TYPE.h"
#include "enemies/BaseEnemy.h"
#include "support/TestApp.h"

namespace rootmire {
namespace {

constexpr int FIRST = 10;
constexpr int LAST = 19;

// Between them they show every ground kind of the first location and a carrot level.
TEST(GroundKindLevelsContent, TheyShowEveryGroundKindAndACarrotLevel) {
  std::set<ENEMY_TYPE> seen;
  bool carrotLevel = false;
  for (int n = FIRST; n <= LAST; ++n) {
    test::TestApp app;
    ASSERT_TRUE(test::OpenGameBattle(app, n)) << n;
    for (const EnemyAppearance& entry : GameLogic::enemyAppearances()) seen.insert(entry.enemyType);
    for (const EnemyAppearance& entry : GameLogic::enemyLoopAppearances()) seen.insert(entry.enemyType);
    carrotLevel = carrotLevel || GameLogic::carrotKillCount() > 0;
  }
  for (ENEMY_TYPE kind :
       {ENEMY_TYPE::INFANTRY, ENEMY_TYPE::HEAVY_INFANTRY, ENEMY_TYPE::QUORLAN, ENEMY_TYPE::KAMIKAZE,
        ENEMY_TYPE::CARROT, ENEMY_TYPE::CARROT_BOMB, ENEMY_TYPE::GRAVEDIGGER, ENEMY_TYPE::SENIOR_GRAVEDIGGER,
        ENEMY_TYPE::GORILLA, ENEMY_TYPE::GORILLA_BIG})
    EXPECT_TRUE(seen.contains(kind)) << EnumName(kind);
  EXPECT_TRUE(carrotLevel);
}

}  // namespace
}  // namespace rootmire
