/*
 * Follows an infantry and a quorlan over the board and checks what their deaths and their own
 * actions are worth. A test steps a walker to a phase, hurts it there and reads achievement
 * counts, points and log. The state at the moment of the hit decides what is counted, so steps and
 * damage have to keep their order. The infantry ends in its own blast, while the quorlan changes
 * from walk to run below half health.
 */
#include <gtest/gtest.h>

#include <string>

#include "battle/Boom.h"
#include "battle/ComicsText.h"
#include "data/ACHIEVEMENT.h"
#include "data/CONST.h"
#include "data/Tovrek_Progress.h"
#include "enemies/walkers/Infantry.h"
#include "enemies/walkers/KindBattle.h"
#include "enemies/walkers/Quorlan.h"
#include "engine/GameObject.h"

namespace rootmire {
namespace {

using PHASE = JUMP_ENEMY_PHASE;
using ANIM = JUMP_ENEMY_ANIM;
using test::EnemyBattle;
using test::KindBattle;

constexpr int INFANTRY = static_cast<int>(ENEMY_TYPE::INFANTRY);
constexpr int QUORLAN = static_cast<int>(ENEMY_TYPE::QUORLAN);
constexpr int ROW_4_START = 1;
// Fast enough to reach the bed in a few seconds, and to keep the tests short.
constexpr float QUICK = 6;

int Count(ACHIEVEMENT a) {
  return Tovrek_Progress::GetLevelParam(a);
}

class InfantryTest : public ::testing::Test {
 protected:
  InfantryTest() { EnemyBattle::Board({{4, 4, 7}}); }

  template <class T>
  engine::Ref<T> Enter(int slot) {
    T* walker = battle.Spawn<T>(slot);
    walker->speedScale = QUICK;
    walker->Appearance(false, ROW_4_START);
    return walker;
  }

  test::TestApp app;
  KindBattle battle{app};
};

TEST(InfantryAchievements, AnInfantryCountsTheAchievementOfThePhaseItIsKilledIn) {
  const struct {
    const char* name;
    PHASE phase;  // where it is shot dead
    bool descent;
    int descentCount, grenadeCount;
  } cases[] = {
      {"landing under its parachute", PHASE::LAND_LOOP, true, 1, 0},
      {"walking", PHASE::MOVE_TO_CELL, false, 0, 0},
      {"winding up at the bed", PHASE::ATTACK_START, false, 0, 1},
  };
  for (const auto& c : cases) {
    // The counts have to begin anew for each case: the first leaves DESCENT at 1, while the second
    // expects 0.
    test::TestApp caseApp;
    KindBattle caseBattle(caseApp);
    EnemyBattle::Board({{4, 4, 7}});
    engine::Ref<Infantry> infantry = caseBattle.Spawn<Infantry>(INFANTRY);
    infantry->speedScale = QUICK;
    infantry->Appearance(c.descent, c.descent ? 3 : ROW_4_START);
    ASSERT_TRUE(caseBattle.Reached(infantry, c.phase, 60)) << c.name;
    infantry->ApplyDamage(10);
    EXPECT_EQ(Count(ACHIEVEMENT::DESCENT), c.descentCount) << c.name;
    EXPECT_EQ(Count(ACHIEVEMENT::INFANTRY_GRENADE), c.grenadeCount) << c.name;
    EXPECT_EQ(caseApp.log().Count("DeathEnemy Infantry"), 1) << c.name;
  }
}

TEST_F(InfantryTest, AnInfantryBlowsItselfUpAtTheEndOfItsWindUpHittingItsBedOnceAndScoringNothing) {
  engine::Ref<Infantry> infantry = Enter<Infantry>(INFANTRY);
  ASSERT_TRUE(battle.Reached(infantry, PHASE::ATTACK_START, 60));
  // Read now, because the infantry is destroyed with its blast and can no longer be asked which
  // bed it was aiming at.
  const int bed = infantry->target();
  ASSERT_TRUE(battle.StepUntil([&] { return !Boom::all().empty(); }, 2));
  EXPECT_FLOAT_EQ(Boom::all()[0]->radius, 2 * CONST::CELL_RADIUS);
  app.StepFrames(1);
  EXPECT_FALSE(infantry);
  EXPECT_EQ(EnemyBattle::Bed(bed).GetHealth(), 2);
  EXPECT_EQ(battle.logic().killEnemyCount(), 0);
  EXPECT_EQ(battle.logic().levelPoints(), CONST::START_VALUE - CONST::FERTILIZER_POINTS)
      << "the bed's loss alone";
  EXPECT_EQ(Count(ACHIEVEMENT::INFANTRY_GRENADE), 0);
}

TEST_F(InfantryTest, AQuorlanAtExactlyHalfHealthWalksOnAndBelowHalfBreaksIntoARunAtItsNextCell) {
  engine::Ref<Quorlan> quorlan = Enter<Quorlan>(QUORLAN);
  // Lands exactly on the limit, which is strict: at half health the quorlan passes through
  // MOVE_IN_CELL, where a run would have begun, and keeps walking. The extra 0.5 further down
  // takes it below.
  quorlan->ApplyDamage(CONST::QUORLAN_HEALTH / 2.0f);
  ASSERT_TRUE(battle.Reached(quorlan, PHASE::MOVE_TO_CELL, 10));
  ASSERT_TRUE(battle.Reached(quorlan, PHASE::MOVE_IN_CELL, 10));
  EXPECT_FALSE(quorlan->running()) << "half is not below half";

  ASSERT_TRUE(battle.Reached(quorlan, PHASE::MOVE_TO_CELL, 10));
  quorlan->ApplyDamage(0.5f);
  // The hit comes between two cells, so the cell it is heading for is kept. Finding the same node
  // at SPECIAL_START shows that the quorlan finished this step before it roared.
  const std::shared_ptr<Node> heading = quorlan->nextNode();
  ASSERT_TRUE(battle.Reached(quorlan, PHASE::SPECIAL_START, 10));
  EXPECT_EQ(quorlan->nextNode(), heading) << "at the next cell it arrives in";
  EXPECT_TRUE(quorlan->running());
  EXPECT_EQ(app.audio().Count("quorlan_roar"), 1);
  ASSERT_TRUE(battle.Reached(quorlan, PHASE::MOVE_IN_CELL, 3));
  const auto flashes = [] {
    int count = 0;
    for (const ComicsText* word : engine::FindObjectsOfType<ComicsText>())
      if (word->type == COMICS_TEXT::FLASH) ++count;
    return count;
  };
  EXPECT_EQ(flashes(), 1);
  EXPECT_EQ(quorlan->currentAnim(), static_cast<int>(ANIM::MOVE_2)) << "it runs";
  // Each half cell in about 0.4 of its walk, each length with its own spread.
  const float share = quorlan->animLength[static_cast<std::size_t>(ANIM::MOVE_2)] /
                      quorlan->animLength[static_cast<std::size_t>(ANIM::MOVE)];
  // Walk and run lengths each vary by up to 15 %, so the worst pairings bound the ratio: 0.4 *
  // 0.85 / 1.15 is about 0.30 and 0.4 * 1.15 / 0.85 about 0.54.
  EXPECT_GT(share, 0.4f * 0.85f / 1.15f);
  EXPECT_LT(share, 0.4f * 1.15f / 0.85f);

  ASSERT_TRUE(battle.Reached(quorlan, PHASE::MOVE_TO_CELL, 3));
  EXPECT_EQ(flashes(), 1) << "the word shows once";
  // The same kill that counts nothing before the run counts FAST_QUORLAN here, because the quorlan
  // is already running.
  quorlan->ApplyDamage(10);
  EXPECT_EQ(Count(ACHIEVEMENT::FAST_QUORLAN), 1);
}

TEST_F(InfantryTest, AQuorlanKilledBeforeItRunsOrSwallowedCountsAsItShould) {
  engine::Ref<Quorlan> shot = Enter<Quorlan>(QUORLAN);
  app.StepFrames(1);
  shot->ApplyDamage(20);
  EXPECT_EQ(Count(ACHIEVEMENT::FAST_QUORLAN), 0);

  engine::Ref<Quorlan> eaten = Enter<Quorlan>(QUORLAN);
  app.StepFrames(1);
  ASSERT_TRUE(eaten->CanEat());
  // Being swallowed takes two steps, StartEat and then the destruction of the object; the count is
  // read a frame later, when both are done.
  eaten->StartEat();
  engine::Destroy(eaten->gameObject());
  app.StepFrames(1);
  EXPECT_EQ(Count(ACHIEVEMENT::THRILLER), 1);
}

}  // namespace
}  // namespace rootmire
