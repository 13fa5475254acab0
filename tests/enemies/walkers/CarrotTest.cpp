/*
 * Checks the three carrot walkers, the plain carrot, the carrot bomb and the crate carrier, and
 * the level rule that counts carrots lost and brought home. The CarrotTest fixture puts walkers on
 * a small board, where tests steer them by damage, scripted draws and stepped frames. The later
 * tests open whole battles from level texts and read plants, coins, points and marks. Gadget
 * levels are static and shared by all crates, so a crate that comes home changes what the next one
 * will bring.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <string>
#include <vector>

#include "battle/BattleTestScene.h"
#include "battle/Boom.h"
#include "battle/Enemies.h"
#include "battle/GameMenu.h"
#include "battle/Node.h"
#include "battle/PlantControl.h"
#include "data/CONST.h"
#include "enemies/walkers/Carrot.h"
#include "enemies/walkers/CarrotBombNew.h"
#include "enemies/walkers/CarrotBox.h"
#include "enemies/walkers/Infantry.h"
#include "enemies/walkers/KindBattle.h"
#include "engine/GameObject.h"
#include "engine/Mesh.h"
#include "engine/MeshRenderer.h"
#include "engine/Random.h"
#include "engine/uikit/Image.h"
#include "plants/BasePlant.h"

namespace rootmire {
namespace {

using PHASE = JUMP_ENEMY_PHASE;
using ANIM = JUMP_ENEMY_ANIM;
using test::EnemyBattle;
using test::KindBattle;

constexpr int CARROT = static_cast<int>(ENEMY_TYPE::CARROT);
constexpr int CARROT_BOMB = static_cast<int>(ENEMY_TYPE::CARROT_BOMB);
constexpr int INFANTRY = static_cast<int>(ENEMY_TYPE::INFANTRY);
constexpr int CRATE = 9;  // the crate carrot's slot
constexpr int ROW_4_START = 1;
constexpr int LEFT_ROW_4_START = 0;

// A crate carrot whose goal a test sets, turning at the right end node on demand.
class TestCrate : public CarrotBox {
 public:
  void Goal(int goal) { _target = goal; }
  void Turn() {
    // StartAttack works on the node the crate is heading for, so that node has to be set first;
    // afterwards it is the crate's current node.
    _nextNode = Node::endNodes()[Node::RIGHT_LANE];
    StartAttack();
  }
  // One more gadget carried home to goal.
  void Raise(int goal) {
    // Sets the goal and the content anew each time, because Reach pays by both and an earlier Turn
    // may have changed them. The crate keeps this goal afterwards.
    Goal(goal);
    boxType = CARROT_BOX_TYPE::GADGET;
    Reach();
  }
};

std::vector<test::ClipLength> CrateClips() {
  // The quick clips lack the four carrying ones, which a crate plays after its turn.
  std::vector<test::ClipLength> clips = test::QUICK_CLIPS;
  for (ANIM carrying : {ANIM::MOVE_2, ANIM::JUMP_START_2, ANIM::JUMP_2, ANIM::JUMP_END_2})
    clips.push_back({carrying, 0.1f});
  return clips;
}

// With three glows and a face, as its template has them.
TestCrate* MakeCrate() {
  return EnemyBattle::Make<TestCrate>(CrateClips(), false, [](TestCrate& crate) {
    for (int i = 0; i < 3; ++i)
      crate.glows.emplace_back(engine::GameObject::Create("Glow", crate.transform()));
    auto* face = engine::GameObject::Create("Face", crate.transform())->AddComponent<engine::MeshRenderer>();
    face->sharedMesh = std::make_shared<engine::Mesh>();
    // A square that covers the texture once, so a shift by a whole texture moves corner 0 from x =
    // 0 to x = 1.
    face->sharedMesh->uv = {{0, 0}, {0, 1}, {1, 1}, {1, 0}};
    crate.box = face;
  });
}

// Gives the position of the first visible glow, counted from 1, or 0 when none is visible; that
// number is the gadget level the crate promises.
int ShownGlow(const CarrotBox& crate) {
  for (std::size_t i = 0; i < crate.glows.size(); ++i)
    if (crate.glows[i]->activeSelf()) return static_cast<int>(i) + 1;
  return 0;
}

class CarrotTest : public ::testing::Test {
 protected:
  CarrotTest() {
    // The board comes before the reset. Without the reset, gadget levels would carry over from one
    // test to the next.
    EnemyBattle::Board({{4, 4, 7}});
    CarrotBox::Reset();
  }

  // Must be declared before battle, which is built from it.
  test::TestApp app;
  KindBattle battle{app};
};

TEST_F(CarrotTest, ACrateGoesToTheGoalWhosePlantLagsAndBringsTheLeadersLevelOrTheNextWhenAllAreLevel) {
  // In the case {2, 2, 1}, goal 2 lags behind the leaders' 2, so the crate goes there and shows
  // glow 2. With {1, 1, 1} any goal will do and the crate brings the next level, 2. With {3, 3, 3}
  // nothing is left to raise, so it carries coins and shows no glow.
  const struct {
    std::array<int, 3> levels;
    // Drawn for a single leader only: above 0.5 the first lagging goal from 0 up, else from 2
    // down.
    float draw;
    int goal;  // -1: any
    int glow;
    bool coins;
  } cases[] = {
      {{0, 0, 0}, 0, -1, 1, false},   {{1, 0, 0}, 0.9f, 1, 1, false}, {{1, 0, 0}, 0.1f, 2, 1, false},
      {{0, 1, 0}, 0.9f, 0, 1, false}, {{2, 2, 1}, 0, 2, 2, false},    {{1, 0, 1}, 0, 1, 1, false},
      {{1, 1, 1}, 0, -1, 2, false},   {{3, 3, 3}, 0, -1, 0, true},
  };
  for (const auto& c : cases) {
    const std::string name =
        std::to_string(c.levels[0]) + std::to_string(c.levels[1]) + std::to_string(c.levels[2]);
    CarrotBox::Reset();
    TestCrate* crate = MakeCrate();
    // The levels are built up by the crate itself, one gadget home at a time, and no shortcut
    // writes them.
    for (int goal = 0; goal < 3; ++goal)
      for (int level = 0; level < c.levels[static_cast<std::size_t>(goal)]; ++level) crate->Raise(goal);
    ASSERT_EQ(CarrotBox::gadgetLevels(), c.levels) << name;
    crate->boxType = CARROT_BOX_TYPE::GADGET;
    const int top = *std::max_element(c.levels.begin(), c.levels.end());
    // A draw is scripted just for a single leader, where two goals lag and one has to be picked.
    // In the other cases the scripted value might be left over or used for something else.
    if (std::count(c.levels.begin(), c.levels.end(), top) == 1) engine::Random::Script({c.draw});
    crate->Turn();
    if (c.goal >= 0) {
      // Cases where every goal is level accept any target, so those are held to the range 0 to 2
      // alone.
      EXPECT_EQ(crate->target(), c.goal) << name;
    }
    EXPECT_GE(crate->target(), 0);
    EXPECT_LT(crate->target(), 3);
    EXPECT_EQ(ShownGlow(*crate), c.glow) << name;
    EXPECT_EQ(crate->boxType, c.coins ? CARROT_BOX_TYPE::COINS : CARROT_BOX_TYPE::GADGET) << name;
    // A gadget crate's face moves a whole texture, onto the glowing corner.
    EXPECT_FLOAT_EQ(crate->box->sharedMesh->uv[0].x, c.coins ? 0 : 1) << name;
    engine::Destroy(crate->gameObject());
    // A frame passes so that the destroyed crate is really gone before the next case makes its
    // own.
    app.StepFrames(1);
  }
}

TEST_F(CarrotTest, ATurnedCrateWalksHomeWithItsCarryingClipsTowardItsGoal) {
  TestCrate* crate = MakeCrate();
  crate->Goal(0);
  crate->Raise(1);  // lags goal 0 and 2 behind goal 1
  crate->boxType = CARROT_BOX_TYPE::GADGET;
  // With two goals lagging, the turn needs a draw to pick between them.
  engine::Random::Script({0.9f});
  crate->Turn();
  EXPECT_TRUE(crate->carrying());
  EXPECT_FALSE(crate->back());
  EXPECT_LT(crate->transform()->localScale().x, 0) << "it turned round";
  EXPECT_EQ(crate->currentNode(), Node::endNodes()[Node::RIGHT_LANE]);
  // The way home may begin with a walk or a jump, depending on the path, so both are accepted.
  EXPECT_TRUE(crate->phase() == PHASE::MOVE_TO_CELL || crate->phase() == PHASE::JUMP_START);
  // Relies on the carrying clips standing at MOVE_2 and after it in the enum.
  EXPECT_GE(crate->currentAnim(), static_cast<int>(ANIM::MOVE_2)) << "a carrying clip";
  EXPECT_TRUE(app.log().Contains("GADGET"));
}

TEST_F(CarrotTest, ACrateCarrotDroppedNearTheRightEndTurnsThereAndComesHomeWithItsGadget) {
  engine::Ref<CarrotBox> crate = battle.Spawn<CarrotBox>(CRATE);
  crate->Appearance(true, 5);  // the drop slot over column 9
  // Set by hand, so the result does not depend on what content the crate would have got otherwise.
  crate->boxType = CARROT_BOX_TYPE::GADGET;
  EXPECT_TRUE(crate->IsDescent());
  ASSERT_TRUE(battle.StepUntil([&] { return crate->carrying(); }, 30));
  // Read now, because the crate no longer exists once it is home.
  const int goal = crate->target();
  ASSERT_TRUE(battle.StepUntil([&] { return !crate; }, 60));
  EXPECT_EQ(CarrotBox::gadgetLevels()[static_cast<std::size_t>(goal)], 1);
  // Coming home removes the crate without counting as a kill.
  EXPECT_EQ(battle.logic().killEnemyCount(), 0);
}

TEST_F(CarrotTest, AKilledCrateCarrotCostsPointsAndItsCrateBurstsWhenItCarriedIt) {
  engine::Ref<CarrotBox> crate = battle.Spawn<CarrotBox>(CRATE);
  crate->Appearance(true, 5);
  crate->boxType = CARROT_BOX_TYPE::GADGET;
  ASSERT_TRUE(battle.StepUntil([&] { return crate->carrying(); }, 30));
  const int points = battle.logic().levelPoints();
  // The damage equals the crate carrot's full health, so this single blow kills it.
  crate->ApplyDamage(CONST::CARROT_BOMBER_HEALTH);
  EXPECT_EQ(battle.logic().levelPoints(), points - CONST::CARROT_DEATH_POINTS);
  EXPECT_EQ(crate->phase(), PHASE::DEATH_START) << "it falls, never burns";
  bool burst = false;
  // The burst hangs below the timeline and not below the crate. Its name is compared by its
  // beginning, so anything added at the end does not matter.
  for (const engine::Transform* child : battle.timeline().transform()->children())
    burst = burst || child->gameObject()->name.starts_with("CrateBurst");
  EXPECT_TRUE(burst);
  for (const auto& glow : crate->glows) EXPECT_FALSE(glow->activeSelf());
}

TEST_F(CarrotTest, ACarrotWalksPastTheBedsAndOffTheLeftEdgeIsSparedTheFinishingBlowsAndNeverRetreats) {
  engine::Ref<Carrot> carrot = battle.Enter<Carrot>(CARROT, ROW_4_START);
  app.StepFrames(1);
  // A blow of 5000 leaves it at full health, while in the tests below one of just CARROT_HEALTH
  // kills a carrot.
  carrot->ApplyDamage(5000);
  EXPECT_FLOAT_EQ(carrot->health(), CONST::CARROT_HEALTH);
  EXPECT_FALSE(carrot->CanEat());
  EXPECT_FALSE(carrot->PumpkinCollide(carrot->currentNode().get()));
  // Starting the win does not send this carrot into retreat, unlike the carrot bomb further down.
  Enemies::StartWin();
  EXPECT_FALSE(carrot->retireStarted());
  const int points = battle.logic().levelPoints();
  // Follows the cells until the carrot is gone; the last column must be -1, one step beyond the
  // left edge.
  const auto cells = battle.TraceCells(
      *carrot, [&] { return !carrot; }, 60);
  ASSERT_GE(cells.size(), 2u);
  EXPECT_EQ(cells.back().first, -1) << "its last cell is off the left edge";
  EXPECT_FALSE(carrot);
  EXPECT_EQ(battle.logic().levelPoints(), points + CONST::CARROT_REACH_POINTS);
  // Two beds with 3 health each, both untouched.
  EXPECT_EQ(EnemyBattle::Bed(0).GetHealth() + EnemyBattle::Bed(1).GetHealth(), 6) << "it attacks nothing";
}

TEST_F(CarrotTest, ACarrotBombShotOnItsWayBlowsUpOnceWhereItStandsBurningItsNeighboursAndScoringNothing) {
  engine::Ref<CarrotBombNew> bomb = battle.Enter<CarrotBombNew>(CARROT_BOMB, LEFT_ROW_4_START);
  engine::Ref<Infantry> neighbour = battle.Spawn<Infantry>(INFANTRY);
  neighbour->Appearance(false, ROW_4_START);
  // They walk toward each other along row 4.
  ASSERT_TRUE(battle.StepUntil(
      [&] {
        // The bomb enters from beyond the left edge, so it must first stand on the board, and then
        // come within half a cell radius of the neighbour, close enough for the blast to reach it.
        return bomb && bomb->currentNode()->x >= 0 &&
               std::abs(bomb->transform()->position().x - neighbour->transform()->position().x) <
                   0.5f * CONST::CELL_RADIUS;
      },
      60));
  const int points = battle.logic().levelPoints();
  // Exactly its full health. The bomb goes off inside this call, so the blast and its harm can be
  // checked without a step.
  bomb->ApplyDamage(CONST::CARROT_HEALTH);
  EXPECT_TRUE(bomb->detonated());
  ASSERT_EQ(Boom::all().size(), 1u);
  EXPECT_FLOAT_EQ(Boom::all()[0]->radius, CONST::CARROT_DAMAGE_RADIUS * CONST::CELL_RADIUS);
  EXPECT_NEAR(neighbour->health(), CONST::INFANTRY_HEALTH - CONST::CARROT_DAMAGE, 1e-4f);
  EXPECT_TRUE(neighbour->isBurning());
  // The blast kills the neighbour, and its points are the whole gain: the bomb adds none for
  // itself.
  EXPECT_EQ(battle.logic().levelPoints(), points + CONST::INFANTRY_DEATH_POINTS) << "the neighbour's only";
  EXPECT_EQ(app.log().Count("DeathEnemy CarrotBombNew"), 0);
  // The bomb has blown up but still exists; the next frame removes it.
  app.StepFrames(1);
  EXPECT_FALSE(bomb);
}

TEST_F(CarrotTest, ACarrotBombAtTheRightEndBlowsUpOnceEvenWhenItsOwnBlastWouldKillIt) {
  engine::Ref<CarrotBombNew> bomb = battle.Enter<CarrotBombNew>(CARROT_BOMB, LEFT_ROW_4_START);
  // Shortens the walk across the whole board.
  bomb->speedScale = 4;
  // Leaves 1 health, so the bomb's own blast at the end would be enough to kill it and might set
  // off a second one.
  bomb->ApplyDamage(CONST::CARROT_HEALTH - 1);
  ASSERT_TRUE(battle.Reached(bomb, PHASE::ATTACK_START, 60));
  EXPECT_EQ(bomb->nextNode(), Node::endNodes()[Node::RIGHT_LANE]);
  ASSERT_TRUE(battle.StepUntil([&] { return !Boom::all().empty(); }, 2));
  EXPECT_EQ(Boom::all().size(), 1u);
  // A second blast would show one frame later, so the count is taken again.
  app.StepFrames(1);
  EXPECT_EQ(Boom::all().size(), 1u);
  EXPECT_FALSE(bomb);
}

TEST_F(CarrotTest, AnEarlyWinSendsCarrotBombsHome) {
  engine::Ref<CarrotBombNew> bomb = battle.Enter<CarrotBombNew>(CARROT_BOMB, LEFT_ROW_4_START);
  app.StepFrames(1);
  // The bomb is still on its way when the win starts, so it must turn to its escape and not blow
  // up.
  Enemies::StartWin();
  EXPECT_TRUE(bomb->retireStarted());
  ASSERT_TRUE(battle.Reached(bomb, PHASE::ESCAPE_START, 10));
  EXPECT_GT(bomb->transform()->localScale().x, 0) << "already facing right, it does not turn";
}

// ---- in the battle scene ----

// The crate's goals are the plants of their rows: goal 0 (row 4) the plant in slot 1, goal 1
// (row 6) slot 2, goal 2 (row 2) slot 0.
TEST(CarrotBattles, ACrateCarriedHomePaysItsContentAndFourHundredPoints) {
  test::TestApp app;
  GameLogic* logic = test::OpenBattle(
      app, 13, "PLANTS\nPEAS TOMATO CORN\nSHELF_POSITIONS\n4 4 6\nENEMY_APPEARANCE\nWAVE 1000\nWAVE 0");
  ASSERT_NE(logic, nullptr);
  ASSERT_EQ(logic->phase(), GAME_PHASE::PLAY);
  // Reads the levels by plant slot, which is a different order from the goals.
  const auto gadgets = [&] {
    std::array<int, 3> levels{};
    for (int slot = 0; slot < 3; ++slot)
      levels[static_cast<std::size_t>(slot)] = logic->plants->plant(slot)->GetGadgetLevel();
    return levels;
  };
  // The cases build on each other in one battle. Goal 0 raises slot 1, goal 1 slot 2 and goal 2
  // slot 0, so two crates to goal 2 take slot 0 from 0 to 2. Coins and an empty crate leave the
  // gadgets alone, and the coins of the fifth case are still there in the sixth.
  const struct {
    CARROT_BOX_TYPE type;
    int goal;
    std::array<int, 3> plantGadgets;  // by plant slot, after the crate is home
    int silverCoins;                  // silver-coin bonuses taken
  } cases[] = {
      {CARROT_BOX_TYPE::GADGET, 0, {0, 1, 0}, 0}, {CARROT_BOX_TYPE::GADGET, 1, {0, 1, 1}, 0},
      {CARROT_BOX_TYPE::GADGET, 2, {1, 1, 1}, 0}, {CARROT_BOX_TYPE::GADGET, 2, {2, 1, 1}, 0},
      {CARROT_BOX_TYPE::COINS, 1, {2, 1, 1}, 1},  {CARROT_BOX_TYPE::NO, 0, {2, 1, 1}, 1},
  };
  for (const auto& c : cases) {
    TestCrate* crate = MakeCrate();
    crate->Goal(c.goal);
    crate->boxType = c.type;
    const int points = logic->levelPoints();
    crate->Reach();
    // The homecoming itself pays, whatever the crate holds, even nothing.
    EXPECT_EQ(logic->levelPoints(), points + CONST::CARROT_REACH_POINTS);
    EXPECT_EQ(gadgets(), c.plantGadgets) << EnumName(c.type) << " to " << c.goal;
    EXPECT_EQ(logic->coinsCoins(), c.silverCoins * CONST::COINS_SILVER);
    engine::Destroy(crate->gameObject());
    app.StepFrames(1);
  }
  // By goal this time: slot 0 with its level 2 belongs to goal 2 and so comes last.
  EXPECT_EQ(CarrotBox::gadgetLevels(), (std::array<int, 3>{1, 1, 2}));
  // A goal's gadget level stops at 3.
  TestCrate* crate = MakeCrate();
  // Goal 2 stands at 2 already; five more gadgets would make 7, but the level stays at the limit.
  for (int i = 0; i < 5; ++i) crate->Raise(2);
  EXPECT_EQ(CarrotBox::gadgetLevels()[2], CarrotBox::MAX_GADGET_LEVEL);
}

// ---- carrot levels ----

std::string CarrotLevel(const std::string& timeline, const std::string& rule) {
  // The rule is joined straight to the timeline, so a timeline that has a rule after it must end
  // with a line break.
  return "PLANTS\nPEAS\nSHELF_POSITIONS\n4 4 6\n5 6 5\nENEMY_APPEARANCE\n" + timeline + rule;
}

// Returns references that turn empty when a carrot is removed, so a test can keep them while
// frames pass.
std::vector<engine::Ref<Carrot>> Carrots() {
  std::vector<engine::Ref<Carrot>> carrots;
  for (BaseEnemy* enemy : BaseEnemy::all())
    if (auto* carrot = enemy->GetComponent<Carrot>()) carrots.emplace_back(carrot);
  return carrots;
}

// How many carrot marks the display shows as killed (or, with killed false, as home).
int Marks(const GameMenu& display, bool killed) {
  // Sprite 0 marks a killed carrot and sprite 1 one that is home. Marks that are missing or hidden
  // are left out of the count.
  const auto& sprite = display.carrotCheckSprites[killed ? 0 : 1];
  return static_cast<int>(
      std::count_if(display.carrotChecks().begin(), display.carrotChecks().end(), [&](const auto& mark) {
        return mark && mark->gameObject()->activeSelf() && mark->sprite() == sprite;
      }));
}

TEST(CarrotLevels, OnTheCarrotsTutorialLevelAFallingCarrotShowsItsHintAsItsFallGoesOn) {
  // The level after the tutorial serves as the counter-check: the same fall must show no hint
  // there.
  for (int level : {CONST::TUTORIAL_CARROT_LEVEL_NUMBER, CONST::TUTORIAL_CARROT_LEVEL_NUMBER + 1}) {
    test::TestApp app;
    GameLogic* logic =
        test::OpenBattle(app, level, CarrotLevel("CARROT 0\nCARROT 1000\n", "CARROT_PARAMETER\n2"));
    ASSERT_NE(logic, nullptr);
    // Closes whatever hint the level opens with, so that a hint found later comes from the falling
    // carrot.
    test::CloseHint(*logic->gameMenu);
    app.StepFrames(1);
    engine::Ref<Carrot> carrot = Carrots().front();
    carrot->ApplyDamage(CONST::CARROT_HEALTH);
    // Steps for two seconds at most, and stops early if the carrot is gone or its fall has reached
    // the loop.
    for (int frame = 0; frame < 2 * 60 && carrot && carrot->phase() != PHASE::DEATH_LOOP; ++frame)
      app.StepFrames(1);
    const bool tutorial = level == CONST::TUTORIAL_CARROT_LEVEL_NUMBER;
    EXPECT_EQ(test::ShownHint(*logic->gameMenu), tutorial ? 12 : -1) << level;
  }
}

TEST(CarrotLevels, ACarrotLevelIsLostWithoutTheContinueOfferOnceTooManyCarrotsAreKilled) {
  test::TestApp app;
  // Three carrots under a rule of 2: the first death is allowed and the second loses the level,
  // while the third carrot is still walking.
  GameLogic* logic =
      test::OpenBattle(app, 13, CarrotLevel("CARROT 0\nCARROT 0\nCARROT 0\n", "CARROT_PARAMETER\n2"));
  ASSERT_NE(logic, nullptr);
  app.StepFrames(1);
  auto carrots = Carrots();
  ASSERT_EQ(carrots.size(), 3u);
  carrots[0]->ApplyDamage(CONST::CARROT_HEALTH);
  EXPECT_EQ(logic->phase(), GAME_PHASE::PLAY);
  carrots[1]->ApplyDamage(CONST::CARROT_HEALTH);
  EXPECT_EQ(Marks(*logic->gameMenu, true), 2);
  EXPECT_TRUE(GameLogic::isLose());
  EXPECT_EQ(app.log().Count("GameOver False"), 1) << "once, with no continue offer";
}

TEST(CarrotLevels, ACarrotLevelIsWonOnceTheLastCarrotIsHome) {
  test::TestApp app;
  GameLogic* logic = test::OpenBattle(app, 13, CarrotLevel("CARROT 0\nCARROT 0\n", "CARROT_PARAMETER\n2"));
  ASSERT_NE(logic, nullptr);
  app.StepFrames(1);
  auto carrots = Carrots();
  ASSERT_EQ(carrots.size(), 2u);
  // One death stays below the rule's 2, so the level can still be won with the other carrot.
  carrots[0]->ApplyDamage(CONST::CARROT_HEALTH);
  // Steps until play ends, for a minute at most, the time the second carrot has to walk home.
  for (int frame = 0; frame < 60 * 60 && logic->phase() == GAME_PHASE::PLAY; ++frame) app.StepFrames(1);
  EXPECT_EQ(Marks(*logic->gameMenu, true), 1);
  EXPECT_EQ(Marks(*logic->gameMenu, false), 1);
  EXPECT_TRUE(app.log().Contains("You win!"));
  EXPECT_FALSE(GameLogic::isLose());
}

TEST(CarrotLevels, OnALevelWithoutACarrotRuleItsCarrotsNeitherLoseNorWinIt) {
  test::TestApp app;
  // The late infantry keeps the timeline from running out, so the level cannot end for lack of
  // enemies while the carrots are watched.
  GameLogic* logic =
      test::OpenBattle(app, 13, CarrotLevel("CARROT 0\nCARROT 0\nINFANTRY 1000\nINFANTRY 0\n", ""));
  ASSERT_NE(logic, nullptr);
  app.StepFrames(1);
  auto carrots = Carrots();
  ASSERT_EQ(carrots.size(), 2u);
  carrots[0]->ApplyDamage(CONST::CARROT_HEALTH);
  EXPECT_EQ(logic->phase(), GAME_PHASE::PLAY) << "a death decides nothing";
  // Keeps its own reference to the surviving carrot, which turns empty when it leaves the board.
  const engine::Ref<Carrot> walker = carrots[1];
  for (int frame = 0; frame < 60 * 60 && walker; ++frame) app.StepFrames(1);
  EXPECT_FALSE(walker) << "home";
  // Both carrots are gone, one killed and one home, and without a rule neither event has ended the
  // play.
  EXPECT_EQ(logic->phase(), GAME_PHASE::PLAY) << "nor a homecoming";
}

}  // namespace
}  // namespace rootmire
