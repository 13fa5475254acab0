// The pumpkin's jump onto a shelf cell, its wait, its burst and its way home.
#include <gtest/gtest.h>

#include <memory>
#include <vector>

#include "battle/GameLogic.h"
#include "battle/Node.h"
#include "battle/PathClass.h"
#include "battle/Shelf.h"
#include "data/CONST.h"
#include "data/Upgrade.h"
#include "engine/GameObject.h"
#include "engine/Mesh.h"
#include "engine/MeshRenderer.h"
#include "engine/SkinnedMeshRenderer.h"
#include "engine/Transform.h"
#include "plants/PlantBattle.h"
#include "plants/Pumpkin.h"

namespace rootmire {
namespace {

using engine::Vector2;
using engine::Vector3;
using PHASE = PLANT_PHASE;
using test::PlantBattle;
using test::StandingEnemy;
using test::TestApp;

constexpr float HEALTH = 20;
constexpr float JUMP_CLIP = 0.08f;  // a jump of about one second across the board

// Shortens only the AIM_LOOP clip, which times the jump, and keeps the other quick lengths. The
// shared list is copied, not changed.
std::vector<test::PhaseClip> PumpkinClips() {
  std::vector<test::PhaseClip> clips = test::QUICK_PLANT_CLIPS;
  for (test::PhaseClip& clip : clips) {
    if (clip.phase == PHASE::AIM_LOOP) clip.length = JUMP_CLIP;
  }
  return clips;
}

class PumpkinTest : public ::testing::Test {
 protected:
  PumpkinTest() : battle(app) {
    // One shelf across the middle of the board, and nothing else to jump to.
    Shelf::Clear();
    // Shelves and nodes are kept statically, so earlier tests' cells have to be removed before
    // this board is laid out.
    Node::Clear();
    Shelf::Add(Shelf::Create(0, 3, 13));
    pumpkin = battle.Plant<Pumpkin>(
        PlantBattle::PlantSetup{.clips = PumpkinClips(), .upgradeEntity = UPGRADE_ENTITY::PUMPKIN});
    engine::GameObject* marker = engine::GameObject::Create("Marker", pumpkin->transform());
    pumpkin->arrow = marker->AddComponent<engine::MeshRenderer>();
    // Starts hidden, so that a visible arrow after an aim can only come from the aim.
    marker->SetActive(false);
    // The arrow, the renderer and the two meshes are attached after the plant has been built but
    // before its first frame.
    pumpkin->smr = pumpkin->gameObject()->AddComponent<engine::SkinnedMeshRenderer>();
    pumpkin->meshes = {std::make_shared<engine::Mesh>(), std::make_shared<engine::Mesh>()};
    app.StepFrames(1);
  }

  // A shelf cell's middle, where the pumpkin's cell choice measures from.
  static Vector2 Cell(int column, int row) {
    const Vector3 p = PathClass::XYToCellCenter(static_cast<float>(column), static_cast<float>(row) + 0.5f);
    return {p.x, p.y};
  }
  // Aims at the cell, releases and runs until the pumpkin waits on it.
  void JumpTo(int column) {
    // The aim chooses the cell and the release starts the jump, so the order matters. The wait
    // ends in the first frame in which ATTACK_LOOP is seen.
    pumpkin->Aim(Cell(column, 3));
    pumpkin->Shot();
    ASSERT_TRUE(battle.StepUntilPhase(*pumpkin, PHASE::ATTACK_LOOP, 5));
  }
  // One full round: jump, wait, burst and regrowth. It ends in IDLE, so it can be called again
  // straight away. No enemy is needed, as the wait runs out by itself.
  void Burst() {
    JumpTo(6);
    ASSERT_TRUE(battle.StepUntilPhase(*pumpkin, PHASE::RELOAD_START, 5));
    ASSERT_TRUE(battle.StepUntilPhase(*pumpkin, PHASE::IDLE, 15));
  }

  TestApp app;
  PlantBattle battle;
  Pumpkin* pumpkin = nullptr;
};

TEST_F(PumpkinTest, TheFirstAimRecordsTheHomeAndTheTapAreaFollowsThePumpkinUntilThen) {
  // A zero start position means that no home has been recorded yet.
  EXPECT_EQ(pumpkin->startPosition(), Vector3::zero());
  const Vector3 home = pumpkin->transform()->position();
  pumpkin->transform()->SetPosition(home + Vector3{2, 0, 0});
  // Before the first aim the tap area moves with the plant, so shifting it by 2 shifts the area
  // too.
  EXPECT_TRUE(pumpkin->HitTest({home.x + 2, home.y}));
  pumpkin->transform()->SetPosition(home);
  pumpkin->Aim(Cell(5, 3));
  EXPECT_EQ(pumpkin->startPosition(), home);
  JumpTo(5);
  EXPECT_TRUE(pumpkin->HitTest({home.x, home.y}));  // the empty home slot selects it
  // After the first aim the area is fixed at the home slot, so the place tapped successfully
  // before no longer counts.
  EXPECT_FALSE(pumpkin->HitTest({home.x + 2, home.y}));
}

TEST_F(PumpkinTest, TheCellIsTheNearestShelfCellOfColumnsTwoToElevenFirstShelfAndLowerColumnOnATie) {
  Shelf::Add(Shelf::Create(4, 5, 3));
  // Columns 0 and 12 are pulled in to the limits 2 and 11. The press halfway between columns 6 and
  // 7 takes the lower one.
  const struct {
    Vector2 press;
    int column, row;
  } cases[] = {
      {Cell(0, 3), 2, 3},
      {Cell(12, 3), 11, 3},
      {(Cell(6, 3) + Cell(7, 3)) / 2, 6, 3},
      {Cell(5, 5), 5, 5},
      // Equally far from (5, 3) and (5, 5): the shelf added first wins.
      {(Cell(5, 3) + Cell(5, 5)) / 2, 5, 3},
  };
  for (const auto& c : cases) {
    // The aims follow one another without a release, so each must replace the previous target.
    pumpkin->Aim(c.press);
    ASSERT_NE(pumpkin->node(), nullptr);
    EXPECT_EQ(pumpkin->node()->x, c.column) << c.press.x;
    EXPECT_EQ(pumpkin->node()->y, c.row) << c.press.x;
    EXPECT_TRUE(pumpkin->arrow->gameObject()->activeSelf());
    // The pumpkin lands 0.15 of a cell height below the centre of its row, not on the centre.
    EXPECT_NEAR(pumpkin->targetPosition().y,
                PathClass::YToCellCenterY(static_cast<float>(c.row)) - 0.15f * CONST::CELL_SIZE.y, 1e-4f);
  }
}

TEST_F(PumpkinTest, AReleaseWithoutATargetDoesNothingAndWithOneCostsTwoHundredAtOnce) {
  // With no shelf there is no cell to choose, and the target stays at zero, which marks its
  // absence.
  Shelf::Clear();
  const int points = battle.logic().levelPoints();
  pumpkin->Aim(Cell(5, 3));
  EXPECT_EQ(pumpkin->targetPosition(), Vector3::zero());
  pumpkin->Shot();
  // A full second passes, so a jump or a charge that started late would also be noticed.
  app.StepSeconds(1);
  EXPECT_EQ(pumpkin->phase(), PHASE::IDLE);
  EXPECT_EQ(battle.logic().levelPoints(), points);

  Shelf::Add(Shelf::Create(0, 3, 13));
  pumpkin->Aim(Cell(5, 3));
  pumpkin->Shot();
  EXPECT_EQ(pumpkin->phase(), PHASE::AIM_START);
  // No frame has been stepped since the release, so the points are taken inside Shot itself.
  EXPECT_EQ(battle.logic().levelPoints(), points - CONST::PUMPKIN_SHOT_AMMO_POINTS);
  EXPECT_FALSE(pumpkin->arrow->gameObject()->activeSelf());
}

TEST_F(PumpkinTest, TheJumpArcsAboveTheLineAndLastsTwoClipPlaysPerRadius) {
  const Vector3 home = pumpkin->transform()->position();
  pumpkin->Aim(Cell(7, 3));
  pumpkin->Shot();
  ASSERT_TRUE(battle.StepUntilPhase(*pumpkin, PHASE::AIM_LOOP, 1));
  // The length of AIM_LOOP is set for each jump from its distance. A target 6 radii away gives 2 *
  // 0.08 * 6 = 0.96 seconds.
  const float jump = pumpkin->param.Length(PHASE::AIM_LOOP);
  EXPECT_NEAR(jump, 2 * JUMP_CLIP * (pumpkin->targetPosition() - home).Magnitude() / CONST::CELL_RADIUS,
              1e-4f);
  float highest = -100;
  battle.StepUntil(
      [&] {
        // The first sample is taken before the condition's first step, and -100 lies below the
        // board, so the maximum is a real position.
        highest = std::max(highest, pumpkin->transform()->position().y);
        return pumpkin->phase() != PHASE::AIM_LOOP;
      },
      jump + 1);
  const float middle = (home.y + pumpkin->targetPosition().y) / 2;
  // The peak above the straight line's midpoint grows with the duration: 2.5 cell heights for each
  // second of jump. The tolerance allows for sampling once a frame.
  EXPECT_NEAR(highest - middle, 0.25f * CONST::CELL_SIZE.y * 10 * jump, 0.05f);
  EXPECT_EQ(pumpkin->phase(), PHASE::ATTACK);
  EXPECT_NEAR(pumpkin->transform()->position().x, pumpkin->targetPosition().x, 1e-4f);
}

TEST_F(PumpkinTest, AnEnemyNearTheCellStartsTheBurstInTheFirstWaitingFrame) {
  StandingEnemy* near = battle.Enemy(Cell(6, 3), HEALTH);
  // This flag alone makes the enemy count as near, because StandingEnemy answers PumpkinCollide
  // from it and ignores the cell.
  near->nearPumpkin = true;
  pumpkin->Aim(Cell(6, 3));
  pumpkin->Shot();
  ASSERT_TRUE(battle.StepUntilPhase(*pumpkin, PHASE::ATTACK, 5));
  // The landing ends into the wait, and the wait ends in the same frame.
  ASSERT_TRUE(battle.StepUntil([&] { return pumpkin->phase() != PHASE::ATTACK; }, 1));
  // ATTACK_LOOP starts and ends within one frame, so it is never seen from outside. JumpTo would
  // wait for it in vain, which is why the jump is written out here.
  EXPECT_EQ(pumpkin->phase(), PHASE::ATTACK_END);
}

TEST_F(PumpkinTest, WithoutAnEnemyThePumpkinWaitsEightPlaysThenBurstsScoresAndGoesHomeToRegrow) {
  const int points = battle.logic().levelPoints();
  const Vector3 home = pumpkin->transform()->position();
  StandingEnemy* beside = battle.Enemy(Cell(7, 3), HEALTH);  // in the blast, but not near the cell
  JumpTo(6);
  float waited = 0;
  battle.StepUntil(
      [&] {
        // Counts calls, which are two more than the frames stepped: one before the first step and
        // one on return. The tolerance of two frames takes this in.
        waited += TestApp::STEP;
        return pumpkin->phase() != PHASE::ATTACK_LOOP;
      },
      5);
  // Eight plays of the 0.25 second ATTACK_LOOP clip make 2 seconds.
  EXPECT_NEAR(waited, 8 * 0.25f, 2 * TestApp::STEP);
  ASSERT_TRUE(battle.StepUntilPhase(*pumpkin, PHASE::RELOAD_START, 2));
  EXPECT_NEAR(HEALTH - beside->health(), CONST::PUMPKIN_DAMAGE, 1e-4f);
  EXPECT_EQ(battle.logic().levelPoints(), points);  // paid 200, earned 200 back
  app.StepFrames(1);
  // Looked at one frame after RELOAD_START was first seen, when the pumpkin is back at its slot.
  EXPECT_EQ(pumpkin->transform()->position(), home);
  ASSERT_TRUE(battle.StepUntilPhase(*pumpkin, PHASE::RELOAD_LOOP, 1));
  EXPECT_EQ(pumpkin->targetPosition(), Vector3::zero());
  EXPECT_EQ(pumpkin->visibleCount(), CONST::PUMPKIN_VISIBLE_COUNT);
  ASSERT_TRUE(battle.StepUntilPhase(*pumpkin, PHASE::IDLE, 15));
}

TEST_F(PumpkinTest, AtTheTopLevelEveryThirdBurstIsSuperAndBelowItNone) {
  // The same pumpkin goes through six bursts at each level, so the level change must take effect
  // on a plant already in use.
  for (int level : {1, 2}) {
    Upgrade::SetValue(UPGRADE_ENTITY::PUMPKIN, level);
    pumpkin->AfterUpgrade();
    std::vector<bool> super;
    for (int burst = 1; burst <= 6; ++burst) {
      Burst();
      super.push_back(pumpkin->isSuper());
    }
    // The flag says the next burst is super: the third and sixth were announced by the second
    // and fifth.
    const std::vector<bool> expected =
        level == 2 ? std::vector<bool>{false, true, false, false, true, false} : std::vector<bool>(6, false);
    EXPECT_EQ(super, expected) << level;
  }
}

TEST_F(PumpkinTest, AStompDropsTheTargetAtHomeAndNeverInterruptsAJump) {
  pumpkin->Aim(Cell(5, 3));
  // The stomp form of the release: it hides the arrow and starts no jump, although a target was
  // chosen.
  pumpkin->Shot(true);
  EXPECT_FALSE(pumpkin->arrow->gameObject()->activeSelf());
  EXPECT_EQ(pumpkin->phase(), PHASE::IDLE);
  pumpkin->Aim(Cell(5, 3));
  pumpkin->Shot();
  ASSERT_TRUE(battle.StepUntilPhase(*pumpkin, PHASE::AIM_LOOP, 1));
  // Once the jump is under way, the reload request must leave the phase as it is.
  pumpkin->StartReload();
  EXPECT_EQ(pumpkin->phase(), PHASE::AIM_LOOP);
}

}  // namespace
}  // namespace rootmire
