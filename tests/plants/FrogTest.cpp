/*
 * Drives a frog through its whole stay: jumping onto a shelf cell, idling, eating a tapped-for
 * enemy, spitting a bonus and jumping away. The fixture lays two shelves and wires a frog with
 * clips of known length, so phase changes can be predicted in seconds. Tests wait for a phase,
 * place enemies, step one frame and then tap or call StartSpecial, because a frog that is jumping
 * or has nothing to eat refuses the tap.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "battle/Bonus.h"
#include "battle/GameLogic.h"
#include "battle/InputElementBase.h"
#include "battle/Node.h"
#include "battle/PathClass.h"
#include "battle/Shelf.h"
#include "data/CONST.h"
#include "enemies/ZeroZed.h"
#include "engine/Animation.h"
#include "engine/Audio.h"
#include "engine/GameObject.h"
#include "engine/Transform.h"
#include "plants/Frog.h"
#include "plants/PlantBattle.h"

namespace rootmire {
namespace {

using engine::Vector2;
using engine::Vector3;
using test::PlantBattle;
using test::StandingEnemy;
using PHASE = FROG_PHASE;

struct FrogClip {
  std::string_view name;
  float length;
};
// The lengths, in seconds, set the timings the tests expect. The list order matters too: one test
// removes the first entry to get a frog without "jump_start".
const std::vector<FrogClip> FROG_CLIPS = {
    {"jump_start", 0.3f}, {"idle", 0.5f},     {"idle2", 0.5f},    {"idle3", 0.5f},
    {"spc_start", 0.2f},  {"spc_loop", 1.0f}, {"spc_end", 0.2f},  {"spc_loop2", 0.4f},
    {"spit", 0.2f},       {"spit_end", 0.2f}, {"jump_end", 0.3f}, {"victory", 1.0f},
};

class FrogTest : public ::testing::Test {
 protected:
  FrogTest() {
    // The lower shelves, where frogs sit: columns 3 to 10 of rows 5 and 6.
    Shelf::Add(Shelf::Create(3, 5, 8));
    Shelf::Add(Shelf::Create(3, 6, 8));
    engine::GameObject* pickup = engine::GameObject::Create("Bonus");
    // The template stays inactive, which keeps it out of the FindObjectsOfType<Bonus> count, so a
    // bonus found there is one the frog spat.
    pickup->SetActive(false);
    bonus = pickup->AddComponent<Bonus>();
  }

  // A frog made the way a template copy is, placed on the board.
  Frog* MakeFrog(const std::vector<FrogClip>& clips = FROG_CLIPS) {
    engine::GameObject* object = engine::GameObject::Create("Frog");
    object->SetActive(false);
    auto* animation = object->AddComponent<engine::Animation>();
    animation->playAutomatically = false;
    for (const FrogClip& clip : clips)
      animation->AddClip(std::make_shared<engine::AnimationClip>(std::string(clip.name), clip.length,
                                                                 engine::WrapMode::LOOP));
    engine::GameObject* mouth = engine::GameObject::Create("Mouth", object->transform());
    mouth->transform()->SetLocalPosition({0.2f, 0.4f, 0});
    // The frog's fields are filled in while the object is still inactive; Appearance needs them,
    // as it takes a cell and starts the jump clip at once, before a frame has run.
    auto* frog = object->AddComponent<Frog>();
    frog->anim = animation;
    frog->mouth = mouth->transform();
    frog->tongue = engine::GameObject::Create("Tongue", object->transform())->transform();
    frog->bonusTemplate = bonus;
    object->SetActive(true);
    frog->Appearance();
    return frog;
  }

  bool StepUntilPhase(const engine::Ref<Frog>& frog, PHASE phase, float seconds) {
    // The wait also ends when the frog is destroyed, so the lambda does not read a dead frog; the
    // final check of the reference turns that case into a failure.
    return battle.StepUntil([&] { return !frog || frog->phase() == phase; }, seconds) && frog;
  }

  static Vector2 Mouth(const Frog& frog) {
    const Vector3 p = frog.mouth->position();
    return {p.x, p.y};
  }

  // An enemy whose box centre lies d cell radii right of the frog's mouth.
  StandingEnemy* EnemyAt(const Frog& frog, float d) {
    const float r = CONST::CELL_RADIUS;
    // The enemy's position goes half a cell radius below the mouth, which brings its box centre
    // level with it. The distance d is then purely horizontal.
    return battle.Enemy(Mouth(frog) + Vector2{d * r, -0.5f * r});
  }

  static Vector2 TapPoint(const Frog& frog) {
    const Vector3 p = frog.transform()->position();
    return {p.x, p.y + 0.5f * CONST::CELL_SIZE.y};
  }

  test::TestApp app;
  // Built after app, which it is given, and destroyed before it, since members are constructed in
  // declaration order. The constructor body, which adds the shelves, runs when both exist.
  PlantBattle battle{app};
  Bonus* bonus = nullptr;
};

TEST_F(FrogTest, AFrogJumpsOntoAFreeLowerCellSitsThroughFiveIdlesAndJumpsAway) {
  const engine::Ref<Frog> frog = MakeFrog();
  EXPECT_EQ(Frog::Count(), 1);
  ASSERT_NE(frog->node(), nullptr);
  const Node& node = *frog->node();
  EXPECT_TRUE(node.isBusy);
  EXPECT_TRUE(node.y == 5 || node.y == 6);
  EXPECT_TRUE(node.x >= 3 && node.x <= 10);
  EXPECT_EQ(frog->transform()->position().z, -6.5f);
  EXPECT_EQ(frog->phase(), PHASE::JUMP_START);
  std::vector<PHASE> phases{frog->phase()};
  // A shared pointer to the frog's cell is kept, so that isBusy can still be read after the frog,
  // and with it frog->node(), is gone.
  const std::shared_ptr<Node> cell = [&] {
    for (const std::shared_ptr<Node>& n : Node::all())
      if (n.get() == frog->node()) return n;
    return std::shared_ptr<Node>();
  }();
  int frames = 0;
  ASSERT_TRUE(battle.StepUntil(
      [&] {
        // Only changes are recorded, so the same idle twice in a row gives one entry. The list
        // therefore shows the order of phases, while the total time below shows that five idles
        // ran.
        if (frog && phases.back() != frog->phase()) phases.push_back(frog->phase());
        ++frames;
        return !frog;
      },
      10));
  EXPECT_EQ(phases[1], PHASE::IDLE_1);
  for (std::size_t i = 1; i + 1 < phases.size(); ++i)
    EXPECT_TRUE(phases[i] >= PHASE::IDLE_1 && phases[i] <= PHASE::IDLE_3);
  EXPECT_EQ(phases.back(), PHASE::JUMP_END);
  // In 0.3 s, five idles of 0.5 s and out in 0.3 s.
  EXPECT_NEAR(static_cast<float>(frames) * test::TestApp::STEP, 3.1f, 0.05f);
  EXPECT_FALSE(cell->isBusy) << "its cell is free again";
  EXPECT_EQ(Frog::Count(), 0);
}

TEST_F(FrogTest, WithEveryLowerCellTakenAFrogLogsAndVanishes) {
  // The cells are filled before the frog is made, because it looks for a free one inside
  // Appearance.
  for (const std::shared_ptr<Node>& node : Node::all()) node->isBusy = true;
  const engine::Ref<Frog> frog = MakeFrog();
  EXPECT_TRUE(app.log().Contains("FROG: No position"));
  app.StepFrames(1);
  EXPECT_FALSE(frog);
  EXPECT_EQ(Frog::Count(), 0);
}

TEST_F(FrogTest, TheFrogEatsTheFarthestWithinItsReachElseTheNearestBeyondIt) {
  struct Case {
    std::vector<float> distances;  // in cell radii, in the registry's order
    // An index into distances, not a distance: {2, 2.5, 4} with 1 means the enemy at 2.5 radii.
    // For the tie {3, 3} the first one registered is eaten.
    std::size_t eaten;
  };
  const std::vector<Case> cases = {
      {{1.5f, 1.8f}, 1}, {{1, 5, 3}, 2}, {{5, 1, 3}, 1}, {{3, 3}, 0}, {{0}, 0}, {{2, 2.5f, 4}, 1},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(::testing::PrintToString(c.distances));
    Frog* frog = MakeFrog();
    ASSERT_TRUE(StepUntilPhase(frog, PHASE::IDLE_1, 1));
    std::vector<StandingEnemy*> enemies;
    for (const float d : c.distances) enemies.push_back(EnemyAt(*frog, d));
    app.StepFrames(1);
    ASSERT_TRUE(frog->StartSpecial());
    EXPECT_EQ(frog->targetEnemy(), enemies[c.eaten]);
    // At distance 0 the travel time alone would be 0 / 15 = 0 s, so the frog has to keep the
    // phase's length above zero by itself.
    EXPECT_GT(frog->ClipLength(PHASE::SPECIAL_LOOP), 0) << "even for an enemy at the mouth";
    // Enemies and frog are removed, and a frame is run, so that the next case starts with an empty
    // registry and free cells.
    for (StandingEnemy* enemy : enemies) engine::Destroy(enemy->gameObject());
    engine::Destroy(frog->gameObject());
    app.StepFrames(1);
  }
}

TEST_F(FrogTest, TheTongueTakesFifteenCellRadiiASecond) {
  Frog* frog = MakeFrog();
  ASSERT_TRUE(StepUntilPhase(frog, PHASE::IDLE_1, 1));
  EnemyAt(*frog, 3);
  app.StepFrames(1);
  ASSERT_TRUE(frog->StartSpecial());
  // Three radii at 15 a second take 0.2 s: the length of this phase follows from the distance to
  // the enemy.
  EXPECT_NEAR(frog->ClipLength(PHASE::SPECIAL_LOOP), 3.0f / 15, 1e-4f);
}

TEST_F(FrogTest, ATapOnTheCircleAroundThePointHalfACellAboveTheSittingFrogIsTaken) {
  Frog* frog = MakeFrog();
  EnemyAt(*frog, 3);
  ASSERT_TRUE(StepUntilPhase(frog, PHASE::IDLE_1, 1));
  // The circle's squared radius is 0.3, so it reaches about 0.55 units. The factors next to 1 put
  // the taps just outside and just inside, clear of float rounding on the edge itself.
  const float radius = std::sqrt(0.3f);
  EXPECT_FALSE(frog->HitTest(TapPoint(*frog) + Vector2{radius * 1.001f, 0}));
  EXPECT_TRUE(frog->HitTest(TapPoint(*frog) + Vector2{0, -radius * 0.9999f}));
  // This tap comes last because it starts the special, after which the frog is no longer sitting;
  // HitTest leaves the phase alone.
  EXPECT_EQ(InputElementBase::PressAll(TapPoint(*frog) + Vector2{radius * 0.9999f, 0}), frog);
  EXPECT_EQ(frog->phase(), PHASE::SPECIAL_START);
}

TEST_F(FrogTest, TapsAreRefusedDuringTheJumpsTheEatingAndWithNothingToEat) {
  const engine::Ref<Frog> frog = MakeFrog();
  EXPECT_EQ(InputElementBase::PressAll(TapPoint(*frog)), nullptr) << "jumping in";
  ASSERT_TRUE(StepUntilPhase(frog, PHASE::IDLE_1, 1));
  EXPECT_EQ(InputElementBase::PressAll(TapPoint(*frog)), nullptr) << "nothing to eat";
  EXPECT_EQ(frog->phase(), PHASE::IDLE_1);
  EnemyAt(*frog, 3);
  // The second enemy is left over while the first is eaten, so the refusals below come from the
  // phase and not from a lack of food.
  EnemyAt(*frog, 4);
  app.StepFrames(1);
  ASSERT_EQ(InputElementBase::PressAll(TapPoint(*frog)), frog);
  for (const PHASE phase : {PHASE::SPECIAL_LOOP, PHASE::CHEW_LOOP, PHASE::JUMP_END}) {
    ASSERT_TRUE(StepUntilPhase(frog, phase, 3));
    EXPECT_EQ(InputElementBase::PressAll(TapPoint(*frog)), nullptr) << static_cast<int>(phase);
  }
}

TEST_F(FrogTest, AFullEatCountsAKillSpitsABonusAndFreesTheCell) {
  const engine::Ref<Frog> frog = MakeFrog();
  ASSERT_TRUE(StepUntilPhase(frog, PHASE::IDLE_1, 1));
  const engine::Ref<StandingEnemy> meal = EnemyAt(*frog, 3);
  app.StepFrames(1);
  // The address is kept to find the cell again in Node::all() once the frog is gone.
  const Node* cell = frog->node();
  ASSERT_EQ(InputElementBase::PressAll(TapPoint(*frog)), frog);
  EXPECT_TRUE(meal->isEating());
  EXPECT_FALSE(meal->CanCollide()) << "swallowed enemies take no hits";
  ASSERT_TRUE(StepUntilPhase(frog, PHASE::SPECIAL_END, 2));
  // One more frame lets the destruction of the eaten enemy take effect before its reference is
  // read.
  app.StepFrames(1);
  EXPECT_FALSE(meal);
  EXPECT_EQ(battle.logic().killEnemyCount(), 1);
  ASSERT_TRUE(StepUntilPhase(frog, PHASE::SPIT_END, 2));
  const std::vector<Bonus*> spat = engine::FindObjectsOfType<Bonus>();
  ASSERT_EQ(spat.size(), 1u);
  EXPECT_FLOAT_EQ(spat.front()->transform()->position().z, -7.3f);
  EXPECT_NEAR(spat.front()->transform()->position().x, Mouth(*frog).x, 1e-4f);
  EXPECT_FLOAT_EQ(spat.front()->startSpeed, 7.3f * CONST::CELL_SIZE.y) << "spat upward";
  ASSERT_TRUE(battle.StepUntil([&] { return !frog; }, 2));
  bool busy = false;
  for (const std::shared_ptr<Node>& node : Node::all()) busy = busy || (node.get() == cell && node->isBusy);
  EXPECT_FALSE(busy);
}

TEST_F(FrogTest, PausingFreezesTheTongueAndTheEnemyAndBothGoOn) {
  const engine::Ref<Frog> frog = MakeFrog();
  ASSERT_TRUE(StepUntilPhase(frog, PHASE::IDLE_1, 1));
  StandingEnemy* meal = EnemyAt(*frog, 3);
  app.StepFrames(1);
  ASSERT_EQ(InputElementBase::PressAll(TapPoint(*frog)), frog);
  // An enemy at 3 radii gives a phase of 0.2 s, so past 0.15 s the tongue is well out, with a
  // little time left for the frame run after the pause.
  ASSERT_TRUE(
      battle.StepUntil([&] { return frog->phase() == PHASE::SPECIAL_LOOP && frog->phaseTime() > 0.15f; }, 2));
  const Vector3 tongue = frog->tongue->localScale();
  const Vector3 enemy = meal->transform()->position();
  const float time = frog->phaseTime();
  EXPECT_GT(tongue.z, 0) << "the tongue is out";
  GameLogic::Pause();
  // A second is five times the whole phase, so a clock that ran on during the pause would show in
  // the values below.
  app.StepSeconds(1);
  EXPECT_EQ(frog->tongue->localScale(), tongue);
  EXPECT_EQ(meal->transform()->position(), enemy);
  EXPECT_EQ(frog->phaseTime(), time);
  GameLogic::UnPause();
  app.StepFrames(1);
  EXPECT_GT(frog->phaseTime(), time);
  ASSERT_TRUE(StepUntilPhase(frog, PHASE::SPECIAL_END, 1));
}

TEST_F(FrogTest, AFrogPausedInAPhaseWithoutItsClipAsksForTheClipAgainWhenThePauseEnds) {
  std::vector<FrogClip> clips = FROG_CLIPS;
  clips.erase(clips.begin());  // no "jump_start"
  const engine::Ref<Frog> frog = MakeFrog(clips);
  EXPECT_EQ(app.log().Count("NO ANIMATION: jump_start"), 1);
  GameLogic::Pause();
  app.StepFrames(2);
  EXPECT_EQ(frog->phase(), PHASE::JUMP_START);
  GameLogic::UnPause();
  // The paused frames asked for no clip; the first frame after them asks again, logs the second
  // message and passes straight on to the first idle.
  app.StepFrames(1);
  EXPECT_EQ(app.log().Count("NO ANIMATION: jump_start"), 2);
  EXPECT_EQ(frog->phase(), PHASE::IDLE_1) << "the phase without its clip lasts no time";
}

TEST_F(FrogTest, TheFrogKeepsItsSoundChildByItsDepthKeeperAndSoundsFromItAtDepthZero) {
  Frog* frog = MakeFrog();
  const ZeroZed* keeper = frog->audio();
  ASSERT_NE(keeper, nullptr);
  EXPECT_EQ(keeper->gameObject()->name, "Sound");
  EXPECT_EQ(keeper->transform()->parent(), frog->transform());
  auto chew = std::make_shared<engine::AudioClip>();
  chew->name = "frog_chew";
  chew->length = 0.2f;
  frog->chewSound = chew;
  frog->PlaySound(FROG_SOUND::CHEW);
  EXPECT_EQ(app.audio().Count("frog_chew"), 1);
  EXPECT_EQ(keeper->GetComponent<engine::AudioSource>()->clip, chew);
  // The sound child hangs under a frog at depth -6.5, so the keeper has to cancel the parent's
  // depth to hold it at world depth 0. It does so in a frame, hence the step.
  app.StepFrames(1);
  EXPECT_NEAR(keeper->transform()->position().z, 0, 1e-5f);
  EXPECT_FLOAT_EQ(frog->transform()->position().z, -6.5f);
}

}  // namespace
}  // namespace rootmire
