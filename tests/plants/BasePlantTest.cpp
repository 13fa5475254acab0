// The plant's phase machine, with hand-made clips of known lengths, through the sunflower's
// burst (five seeds per attack, three attacks per load, four reload loops).
#include <gtest/gtest.h>

#include <vector>

#include "battle/Bonuses.h"
#include "battle/BubleText.h"
#include "battle/GameLogic.h"
#include "data/CONST.h"
#include "data/Upgrade.h"
#include "engine/Animation.h"
#include "engine/MeshRenderer.h"
#include "engine/Transform.h"
#include "plants/Eggplant.h"
#include "plants/PlantBattle.h"
#include "plants/SunflowerAG.h"
#include "plants/ammo/BaseAmmo.h"
#include "plants/ammo/SunflowerAmmo.h"
#include "ui/AmmoInfo.h"
#include "ui/CircleFillMesh.h"

namespace rootmire {
namespace {

using engine::Vector2;
using engine::Vector3;
using PHASE = PLANT_PHASE;
using test::PlantBattle;
using test::TestApp;

constexpr float FRAME = TestApp::STEP;

class BasePlantTest : public ::testing::Test {
 protected:
  // The stepped frame lets the plant start, so each case begins with a plant that is ready to aim.
  BasePlantTest() : battle(app) {
    seedTemplate = battle.AmmoTemplate<SunflowerAmmo>();
    PlantBattle::PlantSetup setup;
    setup.ammo = seedTemplate;
    setup.upgradeEntity = UPGRADE_ENTITY::SUNFLOWER;
    plant = battle.Plant<SunflowerAG>(setup);
    app.StepFrames(1);
  }

  // A point the plant accepts: four radii to its right, level with it.
  Vector2 Ahead() const {
    const Vector3 at = plant->transform()->position();
    return {at.x + 4 * CONST::CELL_RADIUS, at.y};
  }
  // Counts the seeds that exist now, not those fired: a seed that has hit and gone no longer
  // counts.
  int Seeds() const { return static_cast<int>(PlantBattle::Shots<SunflowerAmmo>().size()); }
  // The display under the plant, as the screen built it.
  AmmoInfo& Info() const { return *plant->gameObject()->GetComponentInChildren<AmmoInfo>(true); }
  // Aims, waits until the plant aims steadily, releases and waits for its burst to end.
  void Attack() {
    // The wait for AIM_LOOP matters, because a release during the rise is only remembered and
    // fires later. A failed assertion here leaves this helper but not the calling test, which goes
    // on.
    plant->Aim(Ahead());
    ASSERT_TRUE(battle.StepUntilPhase(*plant, PHASE::AIM_LOOP, 1));
    plant->Shot();
    // The burst ends in IDLE while shots remain, or in RELOAD_START when it used the last one.
    ASSERT_TRUE(battle.StepUntil(
        [&] { return plant->phase() == PHASE::IDLE || plant->phase() == PHASE::RELOAD_START; }, 3));
  }
  // Lists the phases in order, beginning with the current one and adding an entry only on a
  // change. A phase that begins and ends between two looks is not listed. If the time runs out,
  // the list lacks the last phase and the caller's comparison fails.
  std::vector<PHASE> PhasesUntil(PHASE last, float seconds) {
    std::vector<PHASE> seen{plant->phase()};
    battle.StepUntil(
        [&] {
          if (seen.back() != plant->phase()) seen.push_back(plant->phase());
          return plant->phase() == last;
        },
        seconds);
    return seen;
  }

  // Must stay above battle, which is built from it: members are constructed in the order of their
  // declaration.
  TestApp app;
  PlantBattle battle;
  engine::GameObject* seedTemplate = nullptr;
  SunflowerAG* plant = nullptr;
};

TEST_F(BasePlantTest, ABurstFiresItsFiveSeedsOneAttackPeriodApartAfterTheRelease) {
  plant->Aim(Ahead());
  ASSERT_TRUE(battle.StepUntilPhase(*plant, PHASE::AIM_LOOP, 1));
  plant->Shot();
  EXPECT_EQ(plant->phase(), PHASE::ATTACK);
  std::vector<float> times;
  float elapsed = 0;
  // The limit of 60 frames ends the loop even if the plant never reaches ATTACK_END; the count of
  // times then tells whether the burst was complete.
  for (int frame = 0; frame < 60 && plant->phase() != PHASE::ATTACK_END; ++frame) {
    app.StepFrames(1);
    elapsed += FRAME;
    // Adds one time for each new seed, so seeds that appear in the same frame get the same time.
    for (int seed = static_cast<int>(times.size()); seed < Seeds(); ++seed) times.push_back(elapsed);
  }
  ASSERT_EQ(times.size(), 5u);
  for (std::size_t n = 0; n < times.size(); ++n) {
    // The first seed is due a full period after the release, not at once. A seed can appear only
    // on a frame, so it may come up to one frame late but not early.
    const float due = CONST::SUNFLOWER_PERIOD * static_cast<float>(n + 1);
    EXPECT_GE(times[n], due - 1e-4f) << n;
    EXPECT_LT(times[n], due + FRAME) << n;
  }
}

TEST_F(BasePlantTest, AnAttackIsPaidOnceAndItsFirstHitRefundsItOnce) {
  const int start = battle.logic().levelPoints();
  // A wall of enemies across the line: every seed of the burst hits.
  for (int i = 0; i < 5; ++i) battle.Enemy({Ahead().x + 0.2f * static_cast<float>(i), Ahead().y - 0.2f}, 100);
  plant->Aim(Ahead());
  ASSERT_TRUE(battle.StepUntilPhase(*plant, PHASE::AIM_LOOP, 1));
  plant->Shot();
  // The points are read while the first seed is still flying, after the payment and before a hit
  // can return it.
  ASSERT_TRUE(battle.StepUntil([&] { return Seeds() == 1; }, 1));
  EXPECT_EQ(battle.logic().levelPoints(), start - CONST::SUNFLOWER_SHOT_AMMO_POINTS);
  ASSERT_TRUE(battle.StepUntil([&] { return plant->phase() == PHASE::IDLE && Seeds() == 0; }, 3));
  // Five seeds hit, yet the total is back at the start value and not above it: the refund is given
  // once for the whole attack.
  EXPECT_EQ(battle.logic().levelPoints(), start);
  EXPECT_EQ(plant->wave(), 1);
}

TEST_F(BasePlantTest, AReleaseWhileRisingFiresWhenTheRiseEndsWithoutAnAimLoopFrame) {
  plant->Aim(Ahead());
  EXPECT_EQ(plant->phase(), PHASE::AIM_START);
  // The plant is still rising, so the release only sets mustShot. The phases then go from
  // AIM_START straight to ATTACK, and the flag is cleared once it has been used.
  plant->Shot();
  EXPECT_TRUE(plant->mustShot());
  const std::vector<PHASE> phases = PhasesUntil(PHASE::ATTACK_END, 2);
  EXPECT_EQ(phases,
            (std::vector<PHASE>{PHASE::AIM_START, PHASE::ATTACK, PHASE::ATTACK_LOOP, PHASE::ATTACK_END}));
  EXPECT_FALSE(plant->mustShot());
  EXPECT_EQ(Seeds(), 5);
}

TEST_F(BasePlantTest, ThreeAttacksSpendTheLoadAndOnlyTheThirdStartsTheReload) {
  AmmoInfo& info = Info();
  for (int attack = 1; attack <= 2; ++attack) {
    Attack();
    EXPECT_EQ(plant->phase(), PHASE::IDLE) << attack;
    EXPECT_EQ(plant->ammoCount(), 3 - attack);
    // Icons are spent from the end: after the first attack it is index 3 - 1 = 2, after the second
    // index 1. A spent icon stays but takes material 0.
    const auto& spent = info.bullets()[static_cast<std::size_t>(3 - attack)];
    EXPECT_EQ(spent->GetComponent<engine::MeshRenderer>()->sharedMaterial, info.bulletMaterials[0]) << attack;
  }
  Attack();
  EXPECT_EQ(plant->phase(), PHASE::RELOAD_START);
  EXPECT_TRUE(info.reload->gameObject()->activeSelf());
  // Four loops of the 0.5 s loop clip, each entering the loop again.
  float looping = 0;
  std::vector<PHASE> phases{plant->phase()};
  battle.StepUntil(
      [&] {
        if (phases.back() != plant->phase()) phases.push_back(plant->phase());
        if (plant->phase() == PHASE::RELOAD_LOOP) looping += FRAME;
        return plant->phase() == PHASE::IDLE;
      },
      5);
  EXPECT_EQ(phases,
            (std::vector<PHASE>{PHASE::RELOAD_START, PHASE::RELOAD_LOOP, PHASE::RELOAD_END, PHASE::IDLE}));
  // Four loops of 0.5 seconds make 2 seconds. The phase is sampled once a frame, so the sum may be
  // off by about a frame.
  EXPECT_NEAR(looping, CONST::SUNFLOWER_CHARGE_COUNT * 0.5f, 1.5f * FRAME);
  // The end of the reload refills the load, hides the reload circle and shows every icon again.
  EXPECT_EQ(plant->ammoCount(), 3);
  EXPECT_FALSE(info.reload->gameObject()->activeSelf());
  for (const auto& icon : info.bullets()) EXPECT_TRUE(icon->activeSelf());
}

TEST_F(BasePlantTest, TheReloadFillFallsFromOneToNothingOverTheWholeReload) {
  for (int attack = 0; attack < 3; ++attack) Attack();
  CircleFillMesh& fill = *Info().reload;
  std::vector<float> fills;
  battle.StepUntil(
      [&] {
        // Frames in IDLE are left out, as the reload is over by then and its fill no longer
        // counts.
        if (plant->phase() != PHASE::IDLE) fills.push_back(fill.fill);
        return plant->phase() == PHASE::IDLE;
      },
      5);
  ASSERT_GT(fills.size(), 100u);  // 0.2 + 4 x 0.5 + 0.3 seconds
  EXPECT_NEAR(fills.front(), 1, 0.02f);
  EXPECT_NEAR(fills.back(), 0, 0.02f);
  // The fill may not jump back up where the start, loop and end clips meet, nor when a loop begins
  // again; the small slack only allows for rounding.
  for (std::size_t i = 1; i < fills.size(); ++i) EXPECT_LE(fills[i], fills[i - 1] + 1e-5f) << i;
}

// The pause stops the clip itself, so its time has to be kept and put back. After one frame of
// play both the phase and the clip are exactly one frame past their values before the pause, which
// shows that none of the 30 paused frames counted.
TEST_F(BasePlantTest, APauseFreezesThePlantAndItsClipWhichGoesOnFromWhereItStopped) {
  plant->Aim(Ahead());
  ASSERT_TRUE(battle.StepUntilPhase(*plant, PHASE::AIM_LOOP, 1));
  app.StepFrames(6);
  const float phaseTime = plant->phaseTime();
  const float clipTime = (*plant->anim)["aim_loop"].time;
  GameLogic::Pause();
  app.StepFrames(30);
  EXPECT_EQ(plant->phase(), PHASE::AIM_LOOP);
  EXPECT_EQ(plant->phaseTime(), phaseTime);
  EXPECT_FALSE(plant->anim->isPlaying());
  GameLogic::UnPause();
  app.StepFrames(1);
  EXPECT_TRUE(plant->anim->IsPlaying("aim_loop"));
  EXPECT_NEAR((*plant->anim)["aim_loop"].time, clipTime + FRAME, 1e-4f);
  EXPECT_NEAR(plant->phaseTime(), phaseTime + FRAME, 1e-5f);
}

// With the bonus already active, the reload goes from its start to its end with no loop between.
// When the bonus begins during a loop, that loop leads to the end instead of to another one.
TEST_F(BasePlantTest, TheReloadBonusSkipsTheLoopsItFindsRunningAndEndsTheOneItStartsIn) {
  Bonuses::Reload();
  for (int attack = 0; attack < 3; ++attack) Attack();
  EXPECT_EQ(PhasesUntil(PHASE::IDLE, 3),
            (std::vector<PHASE>{PHASE::RELOAD_START, PHASE::RELOAD_END, PHASE::IDLE}));

  // Waits until the first bonus has run out, so the second reload reaches its loop normally.
  app.StepSeconds(CONST::RELOAD_TIME);
  ASSERT_FALSE(Bonuses::isReload());
  for (int attack = 0; attack < 3; ++attack) Attack();
  ASSERT_TRUE(battle.StepUntilPhase(*plant, PHASE::RELOAD_LOOP, 1));
  Bonuses::Reload();
  EXPECT_EQ(PhasesUntil(PHASE::IDLE, 3),
            (std::vector<PHASE>{PHASE::RELOAD_LOOP, PHASE::RELOAD_END, PHASE::IDLE}));
}

TEST_F(BasePlantTest, AReloadShowsOneBubbleAndAReleaseDuringItShowsNoSecond) {
  for (int attack = 0; attack < 3; ++attack) Attack();
  BubleText* first = plant->buble();
  ASSERT_NE(first, nullptr);
  EXPECT_EQ(first->maxTime(), 15);
  plant->Shot();
  // The release finds the bubble of this reload still up and keeps it, rather than putting another
  // in its place.
  EXPECT_EQ(plant->buble(), first);
  // The last loop ends the bubble: it starts popping out.
  ASSERT_TRUE(battle.StepUntilPhase(*plant, PHASE::RELOAD_END, 5));
  // The bubble was made for 15 but the reload is shorter, so its time is moved forward to the last
  // POP_TIME of its life.
  EXPECT_GE(first->time(), first->maxTime() - BubleText::POP_TIME);
}

// With a loop count of zero there is no last loop to end the bubble, so the way to RELOAD_END must
// do it too.
TEST_F(BasePlantTest, AReloadWithoutLoopsStillEndsItsBubble) {
  plant->param.reloadLoopCount = 0;
  for (int attack = 0; attack < 3; ++attack) Attack();
  BubleText* bubble = plant->buble();
  ASSERT_NE(bubble, nullptr);
  ASSERT_TRUE(battle.StepUntilPhase(*plant, PHASE::RELOAD_END, 2));
  EXPECT_GE(bubble->time(), bubble->maxTime() - BubleText::POP_TIME);
}

// Only the bubble that a reload shows by itself depends on the level. A tap that asks for a shot
// during the reload still gets an answer.
TEST_F(BasePlantTest, FromTheFifthLevelOnAReloadShowsNoBubbleOfItsOwn) {
  GameLogic::SetLevelLocationNumber(5, 0);
  for (int attack = 0; attack < 3; ++attack) Attack();
  EXPECT_EQ(plant->buble(), nullptr);
  plant->Shot();  // a release still asks for one
  EXPECT_NE(plant->buble(), nullptr);
}

TEST_F(BasePlantTest, GadgetsAddShotsAndSaveLoopsUpToTheThirdWhichIsTheLast) {
  // Each gadget level needs an object for its glow; they start inactive, as the plant is to show
  // them one at a time.
  for (auto& glow : plant->gadgets) {
    glow = engine::GameObject::Create("Glow");
    glow->SetActive(false);
  }
  plant->TakeGadget();
  EXPECT_EQ(plant->GetGadgetLevel(), 1);
  EXPECT_EQ(plant->param.ammoCount, CONST::SUNFLOWER_AMMO_COUNT + CONST::SUNFLOWER_SECRET_ADD_AMMO[0]);
  // The larger load is available at once, without a reload first.
  EXPECT_EQ(plant->ammoCount(), plant->param.ammoCount);
  EXPECT_NE(plant->glow, nullptr);
  // This reference does not keep the object alive and tests false once it is destroyed, which the
  // stepped frame below gives time for.
  engine::Ref<engine::GameObject> firstGlow = plant->glow;
  plant->TakeGadget();
  plant->TakeGadget();
  app.StepFrames(1);
  EXPECT_FALSE(firstGlow);  // each level's glow replaces the last
  EXPECT_EQ(plant->glow->transform()->parent(), plant->transform());
  // Kept to show that a fourth gadget changes neither the level nor the parameters.
  const PlantParameter third = plant->param;
  plant->TakeGadget();
  EXPECT_EQ(plant->GetGadgetLevel(), 3);
  EXPECT_EQ(plant->param.ammoCount, third.ammoCount);
  EXPECT_EQ(plant->param.reloadLoopCount, third.reloadLoopCount);
}

TEST_F(BasePlantTest, AGadgetThatWouldLeaveNoReloadLoopLeavesOne) {
  // The count equals what the first gadget saves, so the plain difference would be 0; the result
  // is held at 1.
  plant->param.reloadLoopCount = CONST::SUNFLOWER_SECRET_SAVING_CHARGE_COUNT[0];
  plant->TakeGadget();
  EXPECT_EQ(plant->param.reloadLoopCount, 1);
}

// A resume continues what the pause stopped. With nothing playing before the pause there is
// nothing to continue, and the plant must not start a clip for its phase either.
TEST_F(BasePlantTest, ResumingWithNoClipPlayingPlaysNone) {
  plant->anim->Stop();
  GameLogic::Pause();
  app.StepFrames(2);
  GameLogic::UnPause();
  app.StepFrames(1);
  EXPECT_FALSE(plant->anim->isPlaying());
  EXPECT_EQ(plant->phase(), PHASE::IDLE);
}

// Two seconds on, the plant is still in VICTORY, so the phase leads to no other. A tap on its very
// centre is refused, and every ammo icon is hidden.
TEST_F(BasePlantTest, AVictoryEndsTheMachineAndEmptiesTheIndicator) {
  plant->Victory();
  app.StepSeconds(2);
  EXPECT_EQ(plant->phase(), PHASE::VICTORY);
  EXPECT_TRUE(plant->anim->IsPlaying("victory"));
  EXPECT_FALSE(plant->HitTest({plant->transform()->position().x, plant->transform()->position().y}));
  for (const auto& icon : Info().bullets()) EXPECT_FALSE(icon->activeSelf());
}

// ---- the aim ----

struct AimCase {
  float right;  // R from the plant
  float up;     // R from the plant
  bool taken;
};

TEST_F(BasePlantTest, AnAimPointCountsFarEnoughRightOfThePlantAndAwayFromThePointAboveIt) {
  // The points 1.2 and 1.19 stand on either side of the least distance to the right. At a height
  // of 1 R the limit lies between 1.9 and 2.01: the cases fit a circle of 2 R around the point 1 R
  // above the plant. The point (1.5, 2.6) is about 2.19 R from there and is taken, while (1.5, 1)
  // is 1.5 R away and is not.
  const AimCase cases[] = {
      {4, 0, true},       {1.2f, -1.5f, true}, {1.19f, -1.5f, false}, {-3, 0, false}, {1.5f, 1, false},
      {1.5f, 2.6f, true}, {2.01f, 1, true},    {1.9f, 1, false},      {3, -4, true},
  };
  const float r = CONST::CELL_RADIUS;
  const Vector3 at = plant->transform()->position();
  // Lies five radii to the right and is accepted, so a refused aim shows itself by leaving this
  // position unchanged.
  const Vector2 previous{at.x + 5 * r, at.y + 0.5f};
  for (const AimCase& c : cases) {
    plant->Aim(previous);
    plant->Aim({at.x + c.right * r, at.y + c.up * r});
    const Vector2 expected = c.taken ? Vector2{at.x + c.right * r, at.y + c.up * r} : previous;
    EXPECT_NEAR(plant->aimPosition().x, expected.x, 1e-5f) << c.right << ", " << c.up;
    EXPECT_NEAR(plant->aimPosition().y, expected.y, 1e-5f) << c.right << ", " << c.up;
    // A refused point does not take the plant out of its aim either.
    EXPECT_EQ(plant->phase(), PHASE::AIM_START);
  }
}

// ---- the base shot ----

// An eggplant whose shot a test may ask for; the kind makes none of its own.
class ShootingEggplant : public Eggplant {
 public:
  using BasePlant::MakeShot;
};

TEST(BasePlantShot, TheBaseMakesAnUnthrownCopyOfTheTemplateAtTheMouthAndNoneWithoutATemplate) {
  TestApp app;
  PlantBattle battle(app);
  struct Case {
    const char* name;
    bool ammo;
  };
  for (const Case& c : {Case{"with a projectile template", true}, Case{"without one", false}}) {
    SCOPED_TRACE(c.name);
    PlantBattle::PlantSetup setup;
    setup.ammo = c.ammo ? battle.AmmoTemplate<SunflowerAmmo>() : nullptr;
    auto* plant = battle.Plant<ShootingEggplant>(setup);
    app.StepFrames(1);
    const BaseAmmo* shot = plant->MakeShot();
    // Stops the test on a mismatch, as the checks below read through the pointer.
    ASSERT_EQ(shot != nullptr, c.ammo);
    if (!c.ammo) continue;
    // The shot must be a new object, since the template is used again for later shots.
    EXPECT_NE(shot->gameObject(), setup.ammo);
    EXPECT_TRUE(shot->gameObject()->activeSelf());
    EXPECT_EQ(shot->transform()->position(), plant->mouth->position());
    // The shot is a sibling of the plant, not its child, so it does not move along with it.
    EXPECT_EQ(shot->transform()->parent(), plant->transform()->parent());
    EXPECT_EQ(shot->wave, plant->wave());
    EXPECT_EQ(shot->plant.get(), plant);
    EXPECT_EQ(shot->startVelocity(), Vector3::zero()) << "made, not thrown";
  }
}

// ---- the tap area ----

// A sunflower whose smaller tap area a test can choose.
class SmallTapPlant : public SunflowerAG {
 public:
  using BasePlant::InitParameters;
};

TEST(BasePlantTapArea, APlantIsTappedInItsAreaAndInitParametersShrinksIt) {
  TestApp app;
  PlantBattle battle(app);
  PlantBattle::PlantSetup setup;
  setup.ammo = battle.AmmoTemplate<SunflowerAmmo>();
  auto* plant = battle.Plant<SmallTapPlant>(setup);
  app.StepFrames(1);
  struct Tap {
    float right, up;  // R from the plant
    bool made;        // in the area it is made with: x -1.5R to 0.75R, y -0.75R to 1.25R
    bool small;       // in InitParameters' area: x -R to 0.5R, y -0.5R to R
  };
  // The points lie 0.01 R to either side of an edge: (0.51, 0) is past the small area's 0.5 but
  // within 0.75, and (0.76, 0) is outside both. The corner points check two edges at once.
  const Tap taps[] = {
      {0, 0, true, true},       {-0.99f, -0.49f, true, true},  {0.49f, 0.99f, true, true},
      {0.51f, 0, true, false},  {0, 1.01f, true, false},       {-1.01f, 0, true, false},
      {0, -0.51f, true, false}, {-1.49f, -0.74f, true, false}, {0.74f, 1.24f, true, false},
      {0.76f, 0, false, false}, {0, 1.26f, false, false},      {-1.51f, 0, false, false},
  };
  const float r = CONST::CELL_RADIUS;
  const Vector3 at = plant->transform()->position();
  const auto press = [&](const Tap& tap) {
    return plant->HitTest({at.x + tap.right * r, at.y + tap.up * r});
  };
  for (const Tap& tap : taps) EXPECT_EQ(press(tap), tap.made) << tap.right << ", " << tap.up;
  // Replaces the area on the same plant, so the larger one has to be checked first.
  plant->InitParameters();
  for (const Tap& tap : taps) EXPECT_EQ(press(tap), tap.small) << tap.right << ", " << tap.up;
}

}  // namespace
}  // namespace rootmire
