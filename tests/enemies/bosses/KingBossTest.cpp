/*
 * Watches a king boss frame by frame and checks the order and length of its phases, its reactions
 * to damage, the bullets it throws and its entry in the introduction. Most tests call King, which
 * opens a level without a boss and adds a king with clips of known length, so that seconds can be
 * turned into loops. StepUntilPhase then brings the king to the moment a test needs, and Bullets
 * counts what it has thrown. The look and introduction tests take the king that the level itself
 * creates.
 */
#include <gtest/gtest.h>

#include <set>
#include <string>
#include <vector>

#include "battle/CameraDebug.h"
#include "battle/Fertilizer.h"
#include "battle/PathClass.h"
#include "battle/PlantControl.h"
#include "data/CONST.h"
#include "enemies/bosses/BossBattle.h"
#include "enemies/bosses/KingBoss.h"
#include "engine/Random.h"
#include "plants/BasePlant.h"

namespace rootmire {
namespace {

using PHASE = KING_PHASE;

constexpr float CLIP = 1;  // every hand-made clip lasts a second
// Gives the damage cases below plain shares: 14 / 280 = 0.05 and 42 / 280 = 0.15, while 41 stays
// just under 0.15.
constexpr float HEALTH = 280;

std::vector<test::BossClip> KingClips() {
  std::vector<test::BossClip> clips;
  for (int i = 0; i < KingBoss::CLIP_COUNT - 1; ++i)  // FALL plays "idle" too
    clips.push_back({std::string(KingBoss::ClipName(static_cast<PHASE>(i))), CLIP});
  return clips;
}

class KingBossTest : public ::testing::Test, protected test::BossBattle {
 protected:
  // A king with the given clips (one second each by default) on a level that goes on without a
  // boss of its own.
  KingBoss* King(int n = 3, const std::vector<test::BossClip>& clips = KingClips()) {
    // The level and the bullet template are made on the first call and kept, so a test may ask for
    // several kings in one battle; n has an effect on that first call alone, and not at all if a
    // level is already open.
    if (!logic) logic = test::OpenBattle(app, n, Level(BOSS_TYPE::NONE, "WAVE 1000\nWAVE 0\n", HEALTH));
    if (!_bullet) {
      engine::GameObject* bullet = engine::GameObject::Create("Bullet");
      // An inactive template is not a bullet in play: Bullets() must stay 0 until the king throws.
      bullet->SetActive(false);
      _bullet = bullet->AddComponent<KingBullet>();
    }
    KingBoss* king = Make<KingBoss>(clips, [&](KingBoss& k) {
      k.bulletTemplate = _bullet;
      // Bullets start from the king's own position, as this king has no separate muzzle.
      k.bulletPosition = k.transform();
    });
    app.StepFrames(1);
    return king;
  }

  bool StepUntilPhase(const KingBoss& king, PHASE phase, float seconds = 120) {
    return StepUntil([&] { return king.phase() == phase; }, seconds);
  }

  engine::Ref<KingBullet> _bullet;

  static int Bullets() {
    int count = 0;
    // The comparison adds 1 for an enemy that is a bullet and 0 for any other, such as the king.
    for (BaseEnemy* enemy : BaseEnemy::all()) count += enemy->GetComponent<KingBullet>() != nullptr;
    return count;
  }
};

TEST_F(KingBossTest, IdlesTwoToFiveLoopsACycleAndEveryThirdCycleStampsOrAims) {
  engine::Random::InitState(7);
  KingBoss* king = King();
  ASSERT_EQ(king->phase(), PHASE::IDLE);
  struct Run {
    PHASE phase;
    int frames;
  };
  // Starts with a run of no frames, so that the first step below extends it if the king still
  // idles.
  std::vector<Run> runs{{PHASE::IDLE, 0}};
  int throws = 0;
  // 400 seconds at 60 frames each.
  for (int frame = 0; frame < 400 * 60; ++frame) {
    const int bullets = Bullets();
    app.StepFrames(1);
    // A throw is a frame after which more bullets exist than before it; a bullet that lands lowers
    // the count and adds nothing.
    throws += Bullets() > bullets;
    if (king->phase() == runs.back().phase) {
      ++runs.back().frames;
    } else {
      runs.push_back({king->phase(), 1});
    }
  }
  runs.pop_back();  // cut short
  int cycles = 0, aims = 0, stamps = 0;
  for (std::size_t i = 0; i < runs.size(); ++i) {
    if (runs[i].phase != PHASE::IDLE) continue;
    // Rounds to the nearest loop of 60 frames: 119 gives 149 / 60 = 2, and so does 121 with 151 /
    // 60.
    const int loops = (runs[i].frames + 30) / 60;
    // The first idling is exempt, because King() has already stepped into it before the recording
    // begins.
    if (i > 0) {
      EXPECT_GE(loops, 2) << i;
      EXPECT_LE(loops, 5) << i;
    }
    if (i + 1 >= runs.size()) break;
    ++cycles;
    const PHASE next = runs[i + 1].phase;
    // Cycles count from 1, so the third, sixth and ninth are the special ones.
    const bool third = cycles % 3 == 0;
    if (third) {
      EXPECT_TRUE(next == PHASE::SPECIAL || next == PHASE::AIM_START) << i;
    } else {
      EXPECT_TRUE(next == PHASE::CRY || next == PHASE::JUMP) << i;
    }
    if (next == PHASE::AIM_START) {
      ++aims;
      // A whole aim takes up the runs i + 1 to i + 4 and the idling after it i + 5, so all of them
      // must have been recorded before they are read.
      if (i + 5 >= runs.size()) break;  // the run ended during this aim
      EXPECT_EQ(runs[i + 2].phase, PHASE::AIM_LOOP);
      EXPECT_NEAR(runs[i + 2].frames, 4 * 60, 2);  // four aim loops
      EXPECT_EQ(runs[i + 3].phase, PHASE::ATTACK_START);
      EXPECT_EQ(runs[i + 4].phase, PHASE::ATTACK_END);
      EXPECT_EQ(runs[i + 5].phase, PHASE::IDLE);
    }
    stamps += next == PHASE::SPECIAL;
  }
  // With five loops a cycle, three cycles take 15 s of idling, 2 s of gestures and 7 s for an aim
  // with its attack, 24 s in all. The 400 s then hold about 50 cycles, well over 30.
  EXPECT_GE(cycles, 30);
  EXPECT_GT(aims, 0);
  EXPECT_GT(stamps, 0);
  // The last aim may be cut off before its throw, hence one throw fewer is allowed.
  EXPECT_GE(throws, aims - 1);
  EXPECT_LE(throws, aims);
}

TEST_F(KingBossTest, ItsStampQuakesTheBoardAndSendsThePlantsToReload) {
  KingBoss* king = King();
  ASSERT_TRUE(StepUntilPhase(*king, PHASE::SPECIAL, 400));
  EXPECT_FALSE(logic->plants->quaking());
  ASSERT_TRUE(StepUntil([&] { return king->phase() != PHASE::SPECIAL; }, 2));
  // The quake begins as the stamp's clip ends, not when the stamp starts.
  EXPECT_TRUE(logic->plants->quaking());
  app.StepSeconds(1);
  BasePlant* peas = logic->plants->plant(0);
  ASSERT_NE(peas, nullptr);
  // Phases are compared by their order in the enum, so a plant that is already further on in its
  // reload passes too.
  EXPECT_GE(peas->phase(), PLANT_PHASE::RELOAD_START);
}

TEST_F(KingBossTest, ABulletLandsOnTheOnlyBedLeftWithTheHighArc) {
  KingBoss* king = King();
  // Uses up bed 0 with single hits, so that bed 1 is the target left to choose.
  for (int i = 0; i < CONST::FERTILIZER_HEALTH; ++i) Fertilizer::MakeDamage(0);
  ASSERT_FALSE(Fertilizer::CanAttack(0));
  ASSERT_TRUE(StepUntil([] { return Bullets() > 0; }, 120));
  KingBullet* bullet = Find<KingBullet>();
  ASSERT_NE(bullet, nullptr);
  EXPECT_EQ(bullet->target(), 1);
  EXPECT_EQ(king->phase(), PHASE::ATTACK_END);
  const int before = Fertilizer::GetCount();
  const engine::Vector3 start = bullet->startPosition();
  // The reference turns empty once the bullet is destroyed, which a plain pointer would not show.
  const engine::Ref<KingBullet> flying = bullet;
  app.StepSeconds(0.2f);  // half way: the arc's top, a quarter of three rows above the straight line
  ASSERT_TRUE(flying);
  // The straight line's middle is the mean of the start and target heights; the arc adds 0.25 * 3
  // = 0.75 cell heights to it.
  const float straight = (start.y + BossBullet::TargetPoint(1).y) / 2;
  EXPECT_NEAR(flying->transform()->position().y, straight + 0.25f * 3 * CONST::CELL_SIZE.y, 0.1f);
  EXPECT_TRUE(StepUntil([&] { return !flying; }, 0.25f));
  EXPECT_EQ(Fertilizer::GetCount(), before - 1);
}

TEST_F(KingBossTest, ABulletCatchesShotsButNoDamageAlsoAfterTheLevelEnds) {
  King();
  ASSERT_TRUE(StepUntil([] { return Bullets() > 0; }, 120));
  app.StepFrames(1);  // its first box
  KingBullet* bullet = Find<KingBullet>();
  const engine::Vector3 p = bullet->transform()->position();
  // A small circle around the bullet's centre stands for a shot. No frame passes after this, so
  // the bullet cannot leave it before the second check.
  const Gemtrix::Circle shot({p.x, p.y}, 0.2f);
  EXPECT_TRUE(bullet->IsCollision(shot).isExist());
  bullet->ApplyDamage(100);
  EXPECT_FLOAT_EQ(bullet->health(), 0);
  // Losing the level must not switch the bullet's collision off; both checks are repeated
  // unchanged.
  GameLogic::ForceLose();
  EXPECT_TRUE(bullet->IsCollision(shot).isExist());
  bullet->ApplyDamage(100);
  EXPECT_FLOAT_EQ(bullet->health(), 0);
}

TEST_F(KingBossTest, DamageWhileAimingMakesItMissAndEnoughOtherwiseMakesItFlinch) {
  struct Case {
    PHASE during;
    float damage;
    PHASE after;
    bool flinchDue;
  };
  const Case cases[] = {
      {PHASE::AIM_LOOP, 14, PHASE::MISS, false},  // 0.05 of its health
      {PHASE::IDLE, 41, PHASE::IDLE, false},      // 0.146
      {PHASE::IDLE, 42, PHASE::WOUND, false},     // 0.15
      {PHASE::CRY, 42, PHASE::CRY, true},         // comes at the cry's end
  };
  for (const Case& c : cases) {
    KingBoss* king = King();
    ASSERT_TRUE(StepUntilPhase(*king, c.during)) << static_cast<int>(c.during);
    king->ApplyDamage(c.damage);
    // Read without a step in between, so the change of phase has to happen inside ApplyDamage.
    EXPECT_EQ(king->phase(), c.after) << c.damage;
    EXPECT_EQ(king->wasWounded(), c.flinchDue) << c.damage;
    // A heavy blow during a cry is remembered in wasWounded, and the flinch follows once the cry
    // has played out.
    if (c.flinchDue) {
      ASSERT_TRUE(StepUntil([&] { return king->phase() != PHASE::CRY; }, 2));
      EXPECT_EQ(king->phase(), PHASE::WOUND);
    }
    // The next case needs a king at full health, and two kings should not act side by side.
    engine::Destroy(king->gameObject());
  }
}

TEST_F(KingBossTest, TheLookStepsAQuarterAtThreeShares) {
  KingBoss* king = Open<KingBoss>(BOSS_TYPE::KING);
  ASSERT_NE(king, nullptr);
  const auto& mesh = *king->smr->sharedMesh;
  ASSERT_EQ(mesh.subMeshCount(), 2);
  // The crown is followed through one corner, the first vertex of the sub-mesh that must keep its
  // look.
  const int crown = mesh.GetTriangles(KingBoss::KEPT_SUB_MESH)[0];
  const engine::Vector2 body = test::LookOf(*king), crownLook = mesh.uv[static_cast<std::size_t>(crown)];
  struct Case {
    float health;
    float shift;
  };
  // The first and third steps come just below 210 and 70, but the second at 140 itself. The cases
  // run downwards because health is lowered from one to the next.
  for (const Case& c : {Case{210, 0}, Case{209, 0.25f}, Case{141, 0.25f}, Case{140, 0.5f}, Case{70, 0.5f},
                        Case{69, 0.75f}, Case{10, 0.75f}}) {
    king->ApplyDamage(king->health() - c.health);
    EXPECT_NEAR(test::LookOf(*king).x - body.x, c.shift, 1e-5f) << c.health;
    EXPECT_EQ(king->smr->sharedMesh->uv[static_cast<std::size_t>(crown)].x, crownLook.x) << c.health;
  }
}

TEST_F(KingBossTest, InTheIntroductionItWaitsOutOfSightAndFallsInOnceTheListIsSent) {
  logic = test::OpenBattle(app, GameLogic::INTRO_LEVEL_NUMBER, Level(BOSS_TYPE::KING, "WAVE 2\nWAVE 0\n"));
  ASSERT_NE(logic, nullptr);
  test::CloseHint(*logic->gameMenu);  // the introduction's opening picture holds the battle
  app.StepFrames(1);
  KingBoss* king = Find<KingBoss>();
  ASSERT_NE(king, nullptr);
  // While it waits, the king is disabled, far above the board and out of reach of shots.
  EXPECT_FALSE(king->enabled());
  EXPECT_GT(king->transform()->position().y, 50);
  EXPECT_FALSE(king->CanCollide());
  ASSERT_TRUE(StepUntil([&] { return king->enabled(); }, 3));
  EXPECT_EQ(king->phase(), PHASE::FALL);
  ASSERT_TRUE(StepUntil([&] { return king->phase() == PHASE::IDLE; }, 3));
  // The fall ends on the floor of row 4, and the camera is still shaking from it.
  EXPECT_NEAR(king->transform()->position().y, PathClass::YToCellBottomY(4), 1e-4f);
  EXPECT_GT(CameraDebug::instance()->shakeTime(), 0);
  // The introduction's pace: every cycle ends in a stamp or an aim.
  EXPECT_EQ(KingBoss::CurrentTuning().special, 1);
  EXPECT_FLOAT_EQ(KingBoss::CurrentTuning().shotChance, 0.9f);
}

// A king whose template carries no clip at all: every phase lasts nothing and ends on the next
// frame, so it never stands at a clip of its own, still throws, and its end still wins.
TEST_F(KingBossTest, WithoutClipsEachPhaseEndsOnTheNextFrameAndItsEndStillWins) {
  KingBoss* king = King(3, {});
  // Up to its first throw, a frame a phase.
  std::set<PHASE> seen;
  // Stops at the first throw. The 600 frames leave room for stamps, which may take the place of an
  // aim in a third cycle.
  for (int frame = 0; frame < 600 && !seen.contains(PHASE::ATTACK_END); ++frame) {
    app.StepFrames(1);
    EXPECT_EQ(king->currentAnim(), -1);
    seen.insert(king->phase());
  }
  for (PHASE phase : {PHASE::IDLE, PHASE::AIM_START, PHASE::AIM_LOOP, PHASE::ATTACK_START, PHASE::ATTACK_END})
    EXPECT_TRUE(seen.contains(phase)) << static_cast<int>(phase);
  EXPECT_TRUE(seen.contains(PHASE::CRY) || seen.contains(PHASE::JUMP)) << "two gestures before the aim";
  EXPECT_EQ(Bullets(), 1);
  EXPECT_TRUE(app.log().Contains("NO ANIMATION: idle"));
  // Far more than its health, so this one blow kills it, and the win must come although no death
  // clip can play.
  king->ApplyDamageBoss(1000);
  EXPECT_TRUE(StepUntil([&] { return won(); }, 0.2f));
}

}  // namespace
}  // namespace rootmire
