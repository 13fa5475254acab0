/*
 * Tests the walkers' way across the board: where they enter, how they follow the move graph cell
 * by cell, what they do at full and empty beds, and how they escape, land or fall off. Most tests
 * lay a board first, since walkers take their nodes from the graph as they enter, then send one in
 * and step the battle until a phase is reached. Routes are compared as lists of cells, bed health
 * shows the hits, and an empty reference shows that a walker has left.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <utility>
#include <vector>

#include "battle/PathClass.h"
#include "enemies/EnemyBattle.h"
#include "enemies/JumpEnemy.h"
#include "engine/Object.h"

namespace rootmire {
namespace {

using engine::Vector3;
using test::EnemyBattle;
using PHASE = JUMP_ENEMY_PHASE;
using ANIM = JUMP_ENEMY_ANIM;
using Cells = std::vector<std::pair<int, int>>;

constexpr float EPSILON = 1e-4f;
// Start node indexes of the leftward rows 2, 4 and 6.
constexpr int ROW_4_START = 1;
constexpr int ROW_6_START = 2;

class JumpEnemyTest : public ::testing::Test {
 protected:
  test::TestApp app;
  EnemyBattle battle{app};

  // The reference empties when the walker is destroyed, so this is safe to ask at a time when the
  // walker itself could not be read.
  static bool Gone(const engine::Ref<JumpEnemy>& walker) { return !walker; }
};

TEST_F(JumpEnemyTest, LeftwardWalkersNeverEnterOnTheRowOfTheOneBefore) {
  EnemyBattle::Board({{4, 4, 7}});
  // No row is -1, so the first walker passes whatever row it takes.
  int previousRow = -1;
  for (int i = 0; i < 12; ++i) {
    JumpEnemy* walker = EnemyBattle::Walker();
    walker->Appearance();
    ASSERT_TRUE(walker->currentNode());
    EXPECT_EQ(walker->currentNode()->x, 12);
    // No frames are stepped, so all the walkers still stand on their start nodes and the rows
    // compared are the entries themselves.
    EXPECT_NE(walker->currentNode()->y, previousRow) << "walker " << i;
    previousRow = walker->currentNode()->y;
  }
}

TEST_F(JumpEnemyTest, RightwardWalkersAlternateFromTheLowerEntry) {
  EnemyBattle::Board({{4, 4, 7}});
  // Rightward walkers come in at column -1, left of the board, and take turns between rows 6 and
  // 4.
  const std::vector<int> rows = {6, 4, 6};
  for (int expected : rows) {
    JumpEnemy* walker = EnemyBattle::Walker({.walksRight = true});
    walker->Appearance();
    ASSERT_TRUE(walker->currentNode());
    EXPECT_EQ(walker->currentNode()->x, -1);
    EXPECT_EQ(walker->currentNode()->y, expected);
  }
}

TEST_F(JumpEnemyTest, WalkerEntersAtItsStartNodeAndWaitsOffTheBoardUntilItsFirstStep) {
  EnemyBattle::Board({{4, 4, 7}});
  JumpEnemy* walker = EnemyBattle::Walker();
  walker->Appearance(false, ROW_4_START);
  EXPECT_EQ(walker->phase(), PHASE::MOVE_IN_CELL);
  // Its node is already set but its position is still far to the right; the first step puts it in
  // its cell.
  EXPECT_EQ(walker->transform()->position().x, 20);
  EXPECT_FLOAT_EQ(walker->transform()->localScale().x, CONST::CHARACTER_SIZE_MULTIPLIER);
  ASSERT_EQ(JumpEnemy::all().size(), 1u);
}

TEST_F(JumpEnemyTest, WalkerJumpsAlongTheGraphToItsBedAndHitsItOncePerAttackLoop) {
  EnemyBattle::Board({{4, 4, 7}});
  JumpEnemy* walker = EnemyBattle::Walker({.target = 0});
  walker->Appearance(false, ROW_4_START);
  const Cells cells = battle.TraceCells(
      *walker, [&] { return walker->phase() == PHASE::ATTACK_START; }, 20);
  // Neighbouring columns are walked. The steps from 11 to 9 and from 4 to 2 are jumps that leave
  // out a column, the last one onto the bed's end node.
  const Cells expected = {{12, 4}, {11, 4}, {9, 4}, {8, 4}, {7, 4}, {6, 4}, {5, 4}, {4, 4}, {2, 4}};
  EXPECT_EQ(cells, expected);
  ASSERT_TRUE(battle.Reached(walker, PHASE::ATTACK_LOOP, 1));
  // Entering the loop does not hit yet; the point is taken when a loop is complete. The extra 0.02
  // s below puts the checks just past the end of a loop.
  EXPECT_EQ(EnemyBattle::Bed(0).GetHealth(), 3);
  // One point per loop of one second.
  app.StepSeconds(1.02f);
  EXPECT_EQ(EnemyBattle::Bed(0).GetHealth(), 2);
  app.StepSeconds(1);
  EXPECT_EQ(EnemyBattle::Bed(0).GetHealth(), 1);
  EXPECT_EQ(EnemyBattle::Bed(1).GetHealth(), 3);
}

TEST_F(JumpEnemyTest, WalkerWithoutAnAttackLoopHitsItsBedOnceAndEscapesOffTheBoard) {
  EnemyBattle::Board({{4, 4, 7}});
  const engine::Ref<JumpEnemy> walker = EnemyBattle::Walker({.clips = test::ClipsWithout(ANIM::ATTACK_LOOP)});
  walker->Appearance(false, ROW_4_START);
  // The single hit has been made by the time the escape starts, and the health is checked again at
  // the end to show that no other follows on the way out.
  ASSERT_TRUE(battle.Reached(walker, PHASE::ESCAPE_START, 20));
  EXPECT_EQ(EnemyBattle::Bed(0).GetHealth(), 2);
  EXPECT_LT(walker->transform()->localScale().x, 0) << "turned round to face right";
  ASSERT_TRUE(battle.StepUntil([&] { return Gone(walker); }, 3));
  EXPECT_EQ(EnemyBattle::Bed(0).GetHealth(), 2);
  EXPECT_TRUE(JumpEnemy::all().empty());
  EXPECT_TRUE(BaseEnemy::all().empty());
}

TEST_F(JumpEnemyTest, WalkerTakesTheOtherBedsLaneWhenItsOwnHasNone) {
  // From a shelf on the bottom row only the lower bed can be reached.
  EnemyBattle::Board({{4, 7, 6}});
  JumpEnemy* walker = EnemyBattle::Walker({.target = 0});
  walker->Appearance(false, ROW_6_START);
  const Cells cells = battle.TraceCells(
      *walker, [&] { return walker->phase() == PHASE::ATTACK_START; }, 20);
  ASSERT_FALSE(cells.empty());
  // The walker was set on bed 0 but ends in front of bed 1, and its target has to change with the
  // lane, or it would hit a bed it does not stand at.
  EXPECT_EQ(cells.back(), std::pair(2, 6));
  EXPECT_EQ(walker->target(), 1);
}

TEST_F(JumpEnemyTest, WalkerWithNoLaneStepsLeftCellByCellAndLeavesTheBoard) {
  EnemyBattle::Board({});
  const engine::Ref<JumpEnemy> walker = EnemyBattle::Walker();
  walker->Appearance(false, ROW_4_START);
  bool hittableOffTheEdge = false;
  const Cells cells = battle.TraceCells(
      *walker,
      [&] {
        // Looked at on each frame, because the moment to catch is short: the walker is about to
        // step off the left edge and must no longer be hittable there.
        if (walker && walker->nextNode() && walker->nextNode()->x < 0 && walker->CanCollide())
          hittableOffTheEdge = true;
        // Never done, so the trace runs until the walker is gone or 10 s have passed.
        return false;
      },
      10);
  Cells expected;
  // Without a lane each column is stepped through, from 12 down to -1, which is already off the
  // board.
  for (int x = 12; x >= -1; --x) expected.emplace_back(x, 4);
  EXPECT_EQ(cells, expected);
  EXPECT_FALSE(walker);
  EXPECT_FALSE(hittableOffTheEdge);
  EXPECT_EQ(EnemyBattle::Bed(0).GetHealth(), 3);
}

TEST_F(JumpEnemyTest, WalkerLandingAtAnEmptyBedJumpsOverToTheOtherAndAttacksIt) {
  EnemyBattle::Board({{4, 4, 7}});
  // Emptied before the walker arrives, so it finds out on landing: its target changes to 1 and it
  // crosses over without an attack on bed 0.
  EnemyBattle::EmptyBed(0);
  JumpEnemy* walker = EnemyBattle::Walker({.target = 0});
  walker->Appearance(false, ROW_4_START);
  ASSERT_TRUE(battle.Reached(walker, PHASE::CHANGE_START, 20));
  EXPECT_EQ(walker->target(), 1);
  ASSERT_TRUE(battle.Reached(walker, PHASE::ATTACK_LOOP, 2));
  // It must really stand on the other bed's node, not just aim at it.
  EXPECT_EQ(walker->currentNode(), Node::endNodes()[1]);
  app.StepSeconds(1.02f);
  EXPECT_EQ(EnemyBattle::Bed(1).GetHealth(), 2);
}

TEST_F(JumpEnemyTest, WalkerAtBedsThatAreBothEmptyEscapes) {
  EnemyBattle::Board({{4, 4, 7}});
  EnemyBattle::EmptyBed(0);
  EnemyBattle::EmptyBed(1);
  JumpEnemy* walker = EnemyBattle::Walker({.target = 0});
  walker->Appearance(false, ROW_4_START);
  // Relies on the order of the phases: the change and the escape both come at or after
  // CHANGE_START. A wrong jump to the other bed would therefore end the trace too and be caught by
  // the last check.
  const Cells cells = battle.TraceCells(
      *walker, [&] { return walker->phase() >= PHASE::CHANGE_START; }, 20);
  EXPECT_EQ(cells.back(), std::pair(2, 4));
  EXPECT_EQ(walker->phase(), PHASE::ESCAPE_START);
}

TEST_F(JumpEnemyTest, WinningDuringAnAttackLoopMakesNoHitAndTheWalkerEscapes) {
  EnemyBattle::Board({{4, 4, 7}});
  JumpEnemy* walker = EnemyBattle::Walker({.target = 0});
  walker->Appearance(false, ROW_4_START);
  ASSERT_TRUE(battle.Reached(walker, PHASE::ATTACK_LOOP, 20));
  GameLogic::GameOver(true);
  ASSERT_TRUE(GameLogic::isEnd());
  // The 1.1 s cover a whole attack loop of 1 s, so the walker does reach the moment at which it
  // would otherwise take a point.
  ASSERT_TRUE(battle.Reached(walker, PHASE::ESCAPE_START, 1.1f));
  EXPECT_EQ(EnemyBattle::Bed(0).GetHealth(), 3);
}

TEST_F(JumpEnemyTest, EveryJumpLastsSixTenthsOfASecondWhateverItsClip) {
  JumpEnemy* walker = EnemyBattle::Walker();
  // The jump clip is 0.3 s long and is played at half speed to fill 0.6 s, while the walking clip
  // keeps its natural 0.1 s.
  EXPECT_FLOAT_EQ(walker->animLength[static_cast<int>(ANIM::JUMP)], 0.6f);
  EXPECT_FLOAT_EQ((*walker->anim)["jump"].speed, 0.3f / 0.6f);
  EXPECT_FLOAT_EQ(walker->animLength[static_cast<int>(ANIM::MOVE)], 0.1f);
  EXPECT_EQ(walker->animLength[static_cast<int>(ANIM::JUMP_2)], 0) << "a clip the kind lacks";
}

TEST_F(JumpEnemyTest, JumpRisesByAQuarterOfGravityAtItsMiddle) {
  EnemyBattle::Board({{4, 4, 7}});
  JumpEnemy* walker = EnemyBattle::Walker({.target = 0});
  walker->Appearance(false, ROW_4_START);
  ASSERT_TRUE(battle.Reached(walker, PHASE::JUMP, 2));  // (11, 4) across the gap to (9, 4)
  // Starts far below the board, so the first height read replaces it.
  float highest = -100;
  while (walker->phase() == PHASE::JUMP) {
    highest = std::max(highest, walker->transform()->position().y);
    app.StepFrames(1);
  }
  const float ground = PathClass::YToCellBottomY(4);
  // 0.25 * 9.81 * 0.25 is about 0.613 above the ground. The heights are read once per frame and
  // may miss the exact top, hence the wider tolerance.
  EXPECT_NEAR(highest - ground, 0.25f * 9.81f * 0.25f, 0.01f);
}

TEST_F(JumpEnemyTest, WalkingInACellMovesFromAQuarterRightToAQuarterLeftOfItsCentre) {
  EnemyBattle::Board({{4, 4, 7}});
  JumpEnemy* walker = EnemyBattle::Walker();
  walker->Appearance(false, ROW_4_START);
  app.StepFrames(1);
  const Vector3 bottom = PathClass::XYToCellBottom(12, 4);
  const float t = walker->phaseTime() / 0.1f;
  // With t as the part of the clip already played, the walker is a quarter cell right of the
  // centre at 0, on the centre at 0.5 and a quarter cell left at 1.
  EXPECT_NEAR(walker->transform()->position().x, bottom.x + (0.25f - 0.5f * t) * CONST::CELL_SIZE.x, EPSILON);
  EXPECT_NEAR(walker->transform()->position().y, bottom.y, EPSILON);
}

TEST_F(JumpEnemyTest, DroppedWalkerGrowsWhileItLandsAndStopsOnTheFirstNodeBelow) {
  EnemyBattle::Board({{3, 5, 3}});
  JumpEnemy* walker = EnemyBattle::Walker();
  walker->Appearance(true, 0);  // column 4
  EXPECT_EQ(walker->phase(), PHASE::LAND_START);
  // Half of the 0.25 s landing clip, so the walker has grown to about half its size.
  app.StepSeconds(0.125f);
  EXPECT_NEAR(walker->transform()->localScale().y, 0.5f * CONST::CHARACTER_SIZE_MULTIPLIER, 0.05f);
  ASSERT_TRUE(battle.Reached(walker, PHASE::MOVE_IN_CELL, 3));
  EXPECT_EQ(walker->currentNode()->x, 4);
  EXPECT_EQ(walker->currentNode()->y, 5);
  EXPECT_FLOAT_EQ(walker->transform()->localScale().y, CONST::CHARACTER_SIZE_MULTIPLIER);
}

TEST_F(JumpEnemyTest, DroppedWalkerWithNothingBelowFallsOffTheBoard) {
  EnemyBattle::Board({});
  const engine::Ref<JumpEnemy> walker = EnemyBattle::Walker();
  walker->Appearance(true, 0);
  // With no node to stop at, the fall ends only with the walker's removal, which also takes it off
  // the list of enemies.
  ASSERT_TRUE(battle.StepUntil([&] { return Gone(walker); }, 4));
  EXPECT_TRUE(BaseEnemy::all().empty());
}

TEST_F(JumpEnemyTest, RetiringWalkerIsScoredOnceAndEscapesAtItsNextCell) {
  EnemyBattle::Board({{4, 4, 7}});
  JumpEnemy* walker = EnemyBattle::Walker();
  walker->Appearance(false, ROW_4_START);
  app.StepFrames(1);
  walker->StartRetire();
  // The kill is counted by the call itself, while the walker is still on its way through its cell.
  // The second check shows that starting the escape does not count it again.
  EXPECT_EQ(battle.logic().killEnemyCount(), 1);
  ASSERT_TRUE(battle.StepUntil([&] { return walker->phase() == PHASE::ESCAPE_START; }, 1));
  EXPECT_EQ(battle.logic().killEnemyCount(), 1);
}

TEST_F(JumpEnemyTest, WalkerWithoutAWalkingClipStillCrossesTheBoard) {
  EnemyBattle::Board({{4, 4, 7}});
  JumpEnemy* walker = EnemyBattle::Walker({.clips = test::ClipsWithout(ANIM::MOVE)});
  walker->Appearance(false, ROW_4_START);
  // The missing clip is reported as an error but must not hold the walker up, or it would stand in
  // its first cell forever.
  EXPECT_TRUE(app.log().Contains(engine::LogLevel::ERROR, "NO ANIMATION: mov"));
  EXPECT_TRUE(battle.Reached(walker, PHASE::ATTACK_LOOP, 20));
}

TEST_F(JumpEnemyTest, WalkerNodesAndHitTestsFollowThePhase) {
  EnemyBattle::Board({{4, 4, 7}});
  JumpEnemy* walker = EnemyBattle::Walker();
  walker->Appearance(false, ROW_4_START);
  // After landing the walker still names the cell it jumped from as its current node, so hits and
  // shelf tests have to go by the next one.
  ASSERT_TRUE(battle.Reached(walker, PHASE::JUMP_END, 2));
  // One column and one row away still counts as touching; two columns away does not, even on the
  // same row.
  const Node near{walker->nextNode()->x + 1, walker->nextNode()->y - 1, nullptr};
  const Node far{walker->nextNode()->x + 2, walker->nextNode()->y, nullptr};
  EXPECT_TRUE(walker->PumpkinCollide(&near));
  EXPECT_FALSE(walker->PumpkinCollide(&far));
  EXPECT_TRUE(walker->IsOnShelf(walker->nextNode()->shelf.get()));
  EXPECT_FALSE(walker->IsOnShelf(walker->currentNode()->shelf.get()));
  EXPECT_FALSE(walker->IsDescent());
  EXPECT_TRUE(walker->CanEat());
}

// A restart builds a new board while the last run's walkers are still on their way out: the
// nodes they stand on, land on or fall through are theirs, and outlive the board they came from.
TEST_F(JumpEnemyTest, WalkersKeepTheirNodesWhenTheBoardIsBuiltAgainUnderThem) {
  EnemyBattle::Board({{4, 4, 7}});
  const engine::Ref<JumpEnemy> walking = EnemyBattle::Walker();
  walking->Appearance(false, ROW_4_START);
  const engine::Ref<JumpEnemy> landing = EnemyBattle::Walker();
  landing->Appearance(true, 3);
  ASSERT_TRUE(battle.Reached(walking, PHASE::MOVE_TO_CELL, 2));
  ASSERT_TRUE(battle.Reached(landing, PHASE::LAND_LOOP, 2));
  // A weak pointer, so the test does not keep the node alive itself: if it has not expired after
  // the rebuild, somebody else holds it.
  const std::weak_ptr<Node> old = walking->nextNode();
  // Clears the old shelves and nodes while one walker is between two cells and the other is still
  // falling.
  EnemyBattle::Board({{5, 6, 5}});
  EXPECT_FALSE(old.expired()) << "held by the walker";
  // Steps both walkers over the new board: the walking one on nodes that are no longer in the
  // graph, the falling one down to the new shelf.
  app.StepSeconds(3);
  ASSERT_TRUE(landing);
  EXPECT_EQ(landing->currentNode()->y, 6) << "it lands on the new board";
}

}  // namespace
}  // namespace rootmire
