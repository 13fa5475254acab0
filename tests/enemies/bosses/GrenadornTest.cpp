/*
 * Runs a Grenadorn through its reload and attack phases with very short clips and follows the
 * balls it shoots, from the shot to the bed they hit or the spot where they drop. Cannon builds
 * the boss and its ball template on a level that has no boss, and Ball finds a ball in flight,
 * whose target is -1 for a misfire. The shooting tests seed the random numbers before they make
 * the boss, so its draws repeat from run to run.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "battle/Boom.h"
#include "battle/Fertilizer.h"
#include "data/CONST.h"
#include "enemies/bosses/BossBattle.h"
#include "enemies/bosses/Grenadorn.h"
#include "engine/Particles.h"
#include "engine/Random.h"

namespace rootmire {
namespace {

using PHASE = GRENADORN_PHASE;

constexpr float CLIP = 0.1f;

std::vector<test::BossClip> CannonClips(const std::string& missing = "") {
  std::vector<test::BossClip> clips;
  for (int i = 0; i < Grenadorn::CLIP_COUNT; ++i) {
    // The cast works as long as the phases that have clips are numbered from 0 to CLIP_COUNT - 1.
    const std::string name(Grenadorn::ClipName(static_cast<PHASE>(i)));
    if (name != missing) clips.push_back({name, CLIP});
  }
  return clips;
}

class GrenadornTest : public ::testing::Test, protected test::BossBattle {
 protected:
  // A cannon boss with quick clips and a ball template, on a level that goes on without a boss.
  Grenadorn* Cannon(const std::string& missingClip = "") {
    logic = test::OpenBattle(app, 3, Level(BOSS_TYPE::NONE, "WAVE 1000\nWAVE 0\n", CONST::GRENADORN_HEALTH));
    engine::GameObject* ball = engine::GameObject::Create("Ball");
    // The template stays inactive: the tests wait for Ball() to turn from null to a ball and back,
    // so the template must not be found itself.
    ball->SetActive(false);
    ball->AddComponent<GrenadornBullet>();
    engine::GameObject* muzzle = engine::GameObject::Create("Muzzle");
    muzzle->AddComponent<engine::ParticleEmitter>()->playOnAwake = false;
    Grenadorn* boss = Make<Grenadorn>(CannonClips(missingClip), [&](Grenadorn& g) {
      g.bullet = ball->GetComponent<GrenadornBullet>();
      g.boomFx = muzzle->GetComponent<engine::ParticleEmitter>();
    });
    muzzle->transform()->SetParent(boss->transform(), false);
    app.StepFrames(1);
    return boss;
  }

  static GrenadornBullet* Ball() { return Find<GrenadornBullet>(); }
};

TEST_F(GrenadornTest, TheFirstAimedBallIsTheEighthSpecialAndLandsOnItsBed) {
  engine::Random::InitState(11);
  Grenadorn* boss = Cannon();
  int specials = 0;
  PHASE last = boss->phase();
  ASSERT_TRUE(StepUntil(
      [&] {
        // Counted before last is overwritten, so the step from RELOAD_END straight into the aimed
        // attack is included.
        if (boss->phase() != last && last == PHASE::RELOAD_END) ++specials;
        last = boss->phase();
        return last == PHASE::ATTACK_1_START || last == PHASE::ATTACK_2_START;
      },
      60));
  EXPECT_EQ(specials, CONST::GRENADORN_SPECIAL);
  EXPECT_TRUE(boss->charged());
  // A misfired ball has a negative target, so the wait asks for an aimed one and not just for any
  // ball.
  ASSERT_TRUE(StepUntil([] { return Ball() && Ball()->target() >= 0; }, 1));
  const int bed = Ball()->target();
  const int before = Fertilizer::GetCount();
  ASSERT_TRUE(StepUntil([] { return !Ball(); }, 0.6f));
  EXPECT_EQ(Fertilizer::GetCount(), before - 1);
  ASSERT_FALSE(Boom::all().empty());
  const engine::Vector3 landed = Boom::all()[Boom::all().size() - 1]->transform()->position();
  EXPECT_NEAR(landed.x, BossBullet::TargetPoint(bed).x, 1e-3f);
  EXPECT_NEAR(landed.y, BossBullet::TargetPoint(bed).y, 1e-3f);
}

TEST_F(GrenadornTest, AMisfireDropsItsBallShortAndHurtsNothing) {
  engine::Random::InitState(5);
  Grenadorn* boss = Cannon();
  ASSERT_TRUE(StepUntil([] { return Ball() != nullptr; }, 60));
  GrenadornBullet* ball = Ball();
  ASSERT_EQ(ball->target(), -1);
  EXPECT_EQ(boss->phase(), PHASE::ATTACK_MISS_END);
  const engine::Vector3 start = ball->startPosition();
  app.StepSeconds(0.5f);
  ASSERT_NE(Ball(), nullptr);
  const engine::Vector3 at = Ball()->transform()->position();
  // Half a second after the shot the ball is 4 * 0.25 = 1 cell height lower and half a cell
  // further left.
  EXPECT_NEAR(at.y, start.y - 4 * CONST::CELL_SIZE.y * 0.25f, 0.05f);
  EXPECT_NEAR(at.x, start.x - CONST::CELL_SIZE.x * 0.5f, 0.05f);
  EXPECT_TRUE(StepUntil([] { return !Ball(); }, 0.6f));
  EXPECT_EQ(Fertilizer::GetCount(), CONST::ALL_BED_POINTS);
}

TEST_F(GrenadornTest, WithoutTheMisfiresEndClipItGoesBackToReloadingAndStillShoots) {
  engine::Random::InitState(5);
  Grenadorn* boss = Cannon("idle3_end");
  bool misfired = false, aimed = false;
  StepUntil(
      [&] {
        // Both flags stay set once true, because a ball vanishes again and later frames would not
        // show it.
        misfired = misfired || (Ball() && Ball()->target() < 0);
        aimed = aimed || (Ball() && Ball()->target() >= 0);
        EXPECT_NE(boss->phase(), PHASE::ATTACK_MISS_END);
        return aimed;
      },
      60);
  EXPECT_TRUE(misfired);
  EXPECT_TRUE(aimed);
}

TEST_F(GrenadornTest, ItsLookStepsAQuarterAtThreeSharesAndItsCannonOnlyAtHalf) {
  Grenadorn* boss = Open<Grenadorn>(BOSS_TYPE::GRENADORN);
  ASSERT_NE(boss, nullptr);
  ASSERT_EQ(boss->smrAdd.size(), 1u);
  // Reads through sharedMesh on every call, so it also sees a mesh that was swapped for another.
  const auto cannonLook = [&] { return boss->smrAdd[0]->sharedMesh->uv[0].x; };
  const float body = test::LookOf(*boss).x, cannon = cannonLook();
  struct Case {
    float health, bodyShift, cannonShift;
  };
  // The body's first and third steps come just below 165 and 55, while 110 itself already shows
  // the second.
  for (const Case& c : {Case{165, 0, 0}, Case{164, 0.25f, 0}, Case{110, 0.5f, 0.25f}, Case{55, 0.5f, 0.25f},
                        Case{54, 0.75f, 0.25f}}) {
    // Taking off the difference puts health exactly on the case's value, so the cases have to run
    // from high to low.
    boss->ApplyDamage(boss->health() - c.health);
    EXPECT_NEAR(test::LookOf(*boss).x - body, c.bodyShift, 1e-5f) << c.health;
    EXPECT_NEAR(cannonLook() - cannon, c.cannonShift, 1e-5f) << c.health;
  }
}

}  // namespace
}  // namespace rootmire
