/*
 * Steps a kamikaze along its walk and checks the wick it carries: when it lights, when a tap sets
 * it off, and how it is put out or held burning. One number drives the wick: time() counts down to
 * zero, and below zero it tells how long the flame has burnt. The flame fades in until -0.75, is
 * full until -1.75, fades out until -2.5 and is then armed again. Disable and _MustFire work by
 * moving that number or changing its pace, so most checks read time() and timeScale().
 */
#include <gtest/gtest.h>

#include <cmath>
#include <functional>

#include "battle/Boom.h"
#include "battle/InputElementBase.h"
#include "data/CONST.h"
#include "enemies/walkers/Infantry.h"
#include "enemies/walkers/Kamikaze.h"
#include "enemies/walkers/KamikazeWick.h"
#include "enemies/walkers/KindBattle.h"
#include "engine/GameObject.h"
#include "engine/Random.h"
#include "engine/Render.h"
#include "engine/Transform.h"

namespace rootmire {
namespace {

using PHASE = JUMP_ENEMY_PHASE;
using test::EnemyBattle;
using test::KindBattle;

constexpr int KAMIKAZE = static_cast<int>(ENEMY_TYPE::KAMIKAZE);
constexpr int INFANTRY = static_cast<int>(ENEMY_TYPE::INFANTRY);
constexpr int ROW_4_START = 1;

class KamikazeTest : public ::testing::Test {
 protected:
  KamikazeTest() { EnemyBattle::Board({{4, 4, 7}}); }

  // A kamikaze entering on row 4 whose wick lights after `countdown` of the default 5..20 s.
  engine::Ref<Kamikaze> Enter(float countdownShare, float speedScale = 1) {
    Kamikaze* kamikaze = battle.Spawn<Kamikaze>(KAMIKAZE);
    kamikaze->speedScale = speedScale;
    kamikaze->Appearance(false, ROW_4_START);
    // Scripted after Appearance, so that the wick's arming gets this draw. A share s gives 5 + 15s
    // seconds: 0 gives 5, 0.5 gives 12.5 and 0.999 just under 20. The frame below already counts
    // one STEP off.
    engine::Random::Script({countdownShare});  // the wick arms on its first frame
    app.StepFrames(1);
    return kamikaze;
  }
  KamikazeWick& Wick(const Kamikaze& kamikaze) { return *kamikaze.wick; }
  bool StepUntil(const std::function<bool()>& done, float seconds) { return battle.StepUntil(done, seconds); }
  static engine::Vector2 TipOf(const KamikazeWick& wick) {
    const engine::Vector3 tip = wick.center->position();
    return {tip.x, tip.y};
  }

  test::TestApp app;
  KindBattle battle{app};
};

TEST_F(KamikazeTest, WithoutARecordOfItsOwnItWalksAtTheDefaultPaceAndArmsWithinFiveToTwentySeconds) {
  engine::Ref<Kamikaze> kamikaze = Enter(0);
  EXPECT_NEAR(Wick(*kamikaze).time(), CONST::KAMIKAZE_WICK_TIME_MIN - test::TestApp::STEP, 1e-4f);
  engine::Ref<Kamikaze> late = Enter(0.5f);
  EXPECT_NEAR(Wick(*late).time(), 5 + 0.5f * 15 - test::TestApp::STEP, 1e-4f);
  // Half a cell in 0.5 / 0.7 s at the first difficulty, within the walkers' spread.
  const float halfCell = kamikaze->animLength[static_cast<std::size_t>(JUMP_ENEMY_ANIM::MOVE)];
  // 0.5 / 0.7 is about 0.714 s, which the spread of 15 % widens to roughly 0.61 to 0.82 s.
  EXPECT_GT(halfCell, 0.5f / 0.7f * 0.85f);
  EXPECT_LT(halfCell, 0.5f / 0.7f * 1.15f);
}

TEST_F(KamikazeTest, ATapIsTakenOnlyOnceTheFlameIsFullOrFadingAndItsBlastBurnsItsNeighbours) {
  // A weakened neighbour at the kamikaze's pace, close enough for the burning splash to kill it.
  engine::Ref<Infantry> neighbour = battle.Spawn<Infantry>(INFANTRY);
  neighbour->speedScale = 3.5f;
  neighbour->Appearance(false, ROW_4_START);
  // Leaves the neighbour one point of health, so that the splash is enough to kill it and its
  // points show up in the sum below.
  neighbour->ApplyDamage(CONST::INFANTRY_HEALTH - 1);
  engine::Ref<Kamikaze> kamikaze = Enter(0);
  KamikazeWick& wick = Wick(*kamikaze);
  ASSERT_TRUE(StepUntil([&] { return wick.time() < 0; }, 6));
  EXPECT_TRUE(wick.mr->enabled) << "lit";
  EXPECT_EQ(app.audio().Count("kamikaze_fuse"), 1);
  // Still fading in: the tap goes on to the other targets.
  EXPECT_GT(wick.time(), -0.75f);
  EXPECT_EQ(InputElementBase::PressAll(TipOf(wick)), nullptr);

  // Close to the end of the fade-out at -2.5, where the flame is weak but a tap still has to be
  // taken.
  ASSERT_TRUE(StepUntil([&] { return wick.time() <= -2.4f; }, 3));
  ASSERT_TRUE(kamikaze->WickEnabled());

  const int points = battle.logic().levelPoints();
  EXPECT_EQ(InputElementBase::PressAll(TipOf(wick)), &wick);
  EXPECT_EQ(app.log().Count("DeathEnemy Kamikaze"), 1);
  EXPECT_TRUE(neighbour->isBurning());
  EXPECT_EQ(battle.logic().levelPoints(),
            points + CONST::INTERACTIVE_POINTS + CONST::KAMIKAZE_DEATH_POINTS + CONST::INFANTRY_DEATH_POINTS);
  app.StepFrames(1);
  EXPECT_FALSE(kamikaze) << "gone without a fall of its own";
}

TEST_F(KamikazeTest, AKamikazeThatItsOwnBlastCouldKillIsStillCreditedOnce) {
  engine::Ref<Kamikaze> kamikaze = Enter(0);
  // With half a point left, the kamikaze would die of its own splash as well as of the tap, which
  // would count it twice if the blast did not leave it out.
  kamikaze->ApplyDamage(CONST::KAMIKAZE_HEALTH - 0.5f);
  KamikazeWick& wick = Wick(*kamikaze);
  ASSERT_TRUE(StepUntil([&] { return wick.time() <= -1; }, 7));
  ASSERT_EQ(InputElementBase::PressAll(TipOf(wick)), &wick);
  EXPECT_EQ(app.log().Count("DeathEnemy Kamikaze"), 1);
  EXPECT_EQ(battle.logic().killEnemyCount(), 1);
  EXPECT_FALSE(kamikaze->isBurning()) << "its own splash passed it by";
}

TEST_F(KamikazeTest, ATapOutsideTheTipsReachOrAfterTheFlameIsOutIsNotTaken) {
  engine::Ref<Kamikaze> kamikaze = Enter(0);
  KamikazeWick& wick = Wick(*kamikaze);
  ASSERT_TRUE(StepUntil([&] { return wick.time() <= -1; }, 7));
  // The squared distance against the unsquared reach of 0.4 cell radii.
  const float reach = std::sqrt(CONST::KAMIKAZE_WICK_RADIUS * CONST::CELL_RADIUS);
  const engine::Vector2 tip = TipOf(wick);
  // 1.05 times the reach gives 1.1025 times the squared limit, just outside. Comparing with the
  // plain radius instead of its root would put this point elsewhere.
  EXPECT_EQ(InputElementBase::PressAll({tip.x + reach * 1.05f, tip.y}), nullptr);
  ASSERT_TRUE(StepUntil([&] { return wick.time() > 0; }, 3)) << "armed again after its burn";
  EXPECT_FALSE(wick.mr->enabled);
  EXPECT_EQ(InputElementBase::PressAll(TipOf(wick)), nullptr);
  EXPECT_TRUE(kamikaze);
}

TEST_F(KamikazeTest, AWickThatHasNotLitWhenItsKamikazeJumpsOntoTheBedsColumnNeverLights) {
  engine::Ref<Kamikaze> kamikaze = Enter(1, 6);  // 20 s to go: longer than its walk
  KamikazeWick& wick = Wick(*kamikaze);
  // Gathered over the whole walk, because the flame could come and go before the jump and a single
  // look at the end would miss it.
  bool lit = false;
  ASSERT_TRUE(StepUntil(
      [&] {
        lit = lit || wick.mr->enabled;
        return kamikaze->phase() == PHASE::JUMP_START && kamikaze->nextNode()->x == 2;
      },
      30));
  EXPECT_FLOAT_EQ(wick.timeScale(), 0);
  const float stopped = wick.time();
  ASSERT_TRUE(battle.Reached(kamikaze, PHASE::ATTACK_START, 2));
  EXPECT_FLOAT_EQ(wick.time(), stopped);
  EXPECT_FALSE(lit);
}

TEST_F(KamikazeTest, ABurningFlameFadesOutDuringTheJumpOntoTheBedsColumn) {
  engine::Ref<Kamikaze> kamikaze = Enter(0.999f);
  KamikazeWick& wick = Wick(*kamikaze);
  ASSERT_TRUE(StepUntil([&] { return kamikaze->nextNode() && kamikaze->nextNode()->x == 5; }, 30));
  wick._MustFire();  // lit 1.5 s from now and held full, so that it still burns at the jump
  ASSERT_TRUE(
      StepUntil([&] { return kamikaze->phase() == PHASE::JUMP_START && kamikaze->nextNode()->x == 2; }, 30));
  ASSERT_LT(wick.time(), 0);
  // The fade-out lasts 0.75 s at normal pace; dividing by JUMP_TIME stretches or squeezes it to
  // the length of the jump, so the flame is out when the kamikaze lands.
  EXPECT_FLOAT_EQ(wick.timeScale(), 0.75f / JumpEnemy::JUMP_TIME);
  EXPECT_LE(wick.time(), -1.75f) << "at the start of the fade-out";
  EXPECT_GT(wick.time(), -2.5f);
}

TEST_F(KamikazeTest, AFadeOutKeepsTheFlamesBrightnessOrStartsAtTheEndOfTheFullFlameAndTakesTheGivenTime) {
  const struct {
    float burning;   // how far into the burn the flame is
    // At 0.3 s the flame is still fading in, at 0.3 / 0.75 = 0.4 of its strength. The fade-out has
    // that same strength with 0.3 s left, at -2.5 + 0.3 = -2.2. At 1.0 s the flame is full, so the
    // fade-out starts from its beginning at -1.75.
    float fadedOut;  // where the fade-out puts it
  } cases[] = {{0.3f, -2.2f}, {1.0f, -1.75f}};
  for (const auto& c : cases) {
    engine::Ref<Kamikaze> kamikaze = Enter(0);
    KamikazeWick& wick = Wick(*kamikaze);
    ASSERT_TRUE(StepUntil([&] { return wick.time() <= -c.burning; }, 7));
    const float before = wick.time();
    wick.Disable(0.6f);
    // Frames rarely stop exactly on the wanted time, so the overshoot is added: stopped at -0.31
    // instead of -0.3, the flame is a little brighter and belongs at -2.19.
    EXPECT_NEAR(wick.time(), c.fadedOut + (-c.burning - before), 0.02f) << c.burning;
    // A pace of 1.25 squeezes a whole fade-out into 0.6 s. From -2.2 the remaining 0.3 is gone
    // after 0.24 s.
    EXPECT_FLOAT_EQ(wick.timeScale(), 0.75f / 0.6f);
    // Out by the end of the 0.6 s, counting from where the fade-out began.
    app.StepSeconds(0.6f * (2.5f + wick.time()) / 0.75f + test::TestApp::STEP);
    EXPECT_GT(wick.time(), 0) << "armed again";
    EXPECT_FALSE(wick.mr->enabled);
    engine::Destroy(kamikaze->gameObject());
  }
  // An unlit wick just stops counting.
  engine::Ref<Kamikaze> kamikaze = Enter(0.5f);
  Wick(*kamikaze).Disable(0.6f);
  const float stopped = Wick(*kamikaze).time();
  app.StepSeconds(1);
  EXPECT_FLOAT_EQ(Wick(*kamikaze).time(), stopped);
}

TEST_F(KamikazeTest, AFlameHeldByMustFireStaysFullDownToMinus325ThenGoesOnFromTheEndOfItsFullFlame) {
  engine::Ref<Kamikaze> kamikaze = Enter(0.999f);
  KamikazeWick& wick = Wick(*kamikaze);
  wick._MustFire();
  EXPECT_FLOAT_EQ(wick.time(), 1.5f);
  EXPECT_TRUE(wick.neverStopFire());
  ASSERT_TRUE(StepUntil([&] { return wick.time() <= -0.75f; }, 3));
  // Full from -0.75 to -3.25: 2.5 s at full strength.
  for (int frame = 0; frame < 140; ++frame) {
    // 140 frames stay within the 2.5 s of full flame, well past the point where an ordinary flame
    // would have begun to fade.
    app.StepFrames(1);
    ASSERT_FLOAT_EQ(wick.mr->material()->color.a, 1) << frame;
  }
  // When the hold ends at -3.25, time goes back to -1.75, so the usual fade-out can follow.
  // Counting on from -3.25 would lie beyond -2.5 and cut the flame off at once.
  ASSERT_TRUE(StepUntil([&] { return !wick.neverStopFire(); }, 0.2f));
  EXPECT_NEAR(wick.time(), -1.75f, 1e-4f);
  ASSERT_TRUE(StepUntil([&] { return wick.time() < -1.75f - 0.05f; }, 0.2f));
  EXPECT_LT(wick.mr->material()->color.a, 1) << "fading out";
}

}  // namespace
}  // namespace rootmire
