/*
 * Tests what happens to walkers apart from finding their way: the order they are drawn in, how
 * slowdown, freeze and poison act in each phase, and how they die by damage or by fire. Walkers
 * enter on a chosen start row through the fixture, and time is measured by stepping frames while a
 * phase lasts. The burning test uses a second fixture that adds the game's own templates to the
 * same battle, because it compares real pictures. The shared walker list and the depths follow the
 * same sorting, so several tests check the two together.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <vector>

#include "assets/WalkerTemplates.h"
#include "battle/PathClass.h"
#include "battle/TemplateRegistry.h"
#include "enemies/EnemyBattle.h"
#include "enemies/JumpEnemy.h"
#include "engine/Mesh.h"
#include "engine/Object.h"
#include "engine/Render.h"
#include "engine/SkinnedMeshRenderer.h"

// The walkers' drawing order, how effects act on them, and their deaths.
namespace rootmire {
namespace {

using test::ClipLength;
using test::EnemyBattle;
using PHASE = JUMP_ENEMY_PHASE;
using ANIM = JUMP_ENEMY_ANIM;

constexpr float EPSILON = 1e-4f;
// These are indexes into the start nodes, not row numbers: 0 enters on row 2, 1 on row 4 and 2 on
// row 6.
constexpr int ROW_2_START = 0;
constexpr int ROW_4_START = 1;
constexpr int ROW_6_START = 2;

// Walking clips of half a second, so that effects on walking can be timed in frames.
std::vector<ClipLength> SlowClips() {
  // A copy, so the quick table keeps its 0.1 s for everyone else.
  std::vector<ClipLength> clips = test::QUICK_CLIPS;
  for (ClipLength& clip : clips) {
    if (clip.clip == ANIM::MOVE) clip.length = 0.5f;
  }
  return clips;
}

class JumpEnemyEffectsTest : public ::testing::Test {
 protected:
  test::TestApp app;
  EnemyBattle battle{app};

  void SetUp() override { EnemyBattle::Board({{4, 4, 7}}); }

  // The false makes the walker come in from the side at the given start node; true would drop it
  // from above.
  JumpEnemy* Entered(int start, const EnemyBattle::WalkerSetup& setup = {}) {
    JumpEnemy* walker = EnemyBattle::Walker(setup);
    walker->Appearance(false, start);
    return walker;
  }
  // Frames the walker spends in its current phase.
  int FramesIn(const JumpEnemy& walker) {
    // Counting starts at the call, so frames already spent in the phase are missing and callers
    // add them. The walker is a plain reference and must outlive the phase. The cap ends the loop
    // for a walker that never moves on.
    const PHASE phase = walker.phase();
    int frames = 0;
    while (walker.phase() == phase && frames < 10000) {
      app.StepFrames(1);
      ++frames;
    }
    return frames;
  }
  // A smaller z is nearer to the viewer, so the walker in front has the lower depth.
  static float Depth(const JumpEnemy* walker) { return walker->transform()->position().z; }
};

TEST_F(JumpEnemyEffectsTest, WalkersOfOneRowAreDrawnInFrontOfThoseAddedBeforeUnlessAddedBehind) {
  JumpEnemy* first = Entered(ROW_4_START);
  JumpEnemy* second = Entered(ROW_4_START);
  EXPECT_EQ(JumpEnemy::all().items(), (std::vector<JumpEnemy*>{first, second}));
  EXPECT_LT(Depth(second), Depth(first));
  // Moves the second walker behind its equals, which puts it first in the list. Each place in the
  // list is 0.1 nearer than the one before, so place 0 is at 0 and place 1 at -0.1.
  second->Resort(false);
  EXPECT_EQ(JumpEnemy::all().items(), (std::vector<JumpEnemy*>{second, first}));
  EXPECT_FLOAT_EQ(Depth(second), 0);
  EXPECT_FLOAT_EQ(Depth(first), -0.1f);
}

TEST_F(JumpEnemyEffectsTest, LowerRowsAndHigherPrioritiesAreDrawnNearer) {
  JumpEnemy* front = Entered(ROW_2_START, {.priority = 1});
  JumpEnemy* low = Entered(ROW_6_START);
  JumpEnemy* high = Entered(ROW_2_START);
  JumpEnemy* middle = Entered(ROW_4_START);
  // Priority outranks the row: the walker on row 2 with priority 1 comes last and is nearest at
  // -0.3. Among the others the row decides: 2, 4, 6 from back to front. They were entered in
  // another order, so the list is not just the order of arrival.
  EXPECT_EQ(JumpEnemy::all().items(), (std::vector<JumpEnemy*>{high, middle, low, front}));
  for (std::size_t i = 0; i < JumpEnemy::all().size(); ++i)
    EXPECT_FLOAT_EQ(Depth(JumpEnemy::all()[i]), -0.1f * static_cast<float>(i));
}

TEST_F(JumpEnemyEffectsTest, RemovingAWalkerLeavesTheOthersDepths) {
  JumpEnemy* first = Entered(ROW_4_START);
  JumpEnemy* second = Entered(ROW_4_START);
  engine::Destroy(first->gameObject());
  app.StepFrames(1);
  EXPECT_EQ(JumpEnemy::all().items(), (std::vector<JumpEnemy*>{second}));
  // The second walker is now alone at place 0 but keeps the depth of place 1; a removal does not
  // renumber the rest.
  EXPECT_FLOAT_EQ(Depth(second), -0.1f);
}

TEST_F(JumpEnemyEffectsTest, FreezeInMidJumpCountsAndWaitsForTheNextCell) {
  JumpEnemy* walker = Entered(ROW_4_START);
  ASSERT_TRUE(battle.Reached(walker, PHASE::JUMP, 2));
  // In the air a freeze is accepted but only noted, so the walker does not hang in mid-jump. The
  // noted time ends as 8, not as the sum of 3 and 8.
  EXPECT_TRUE(walker->Freeze(3));
  EXPECT_TRUE(walker->Freeze(8));
  EXPECT_FLOAT_EQ(walker->freezeTime(), 0);
  EXPECT_FLOAT_EQ(walker->mustSetFreezeEffectTime(), 8);
  EXPECT_FLOAT_EQ(walker->GetCoef(), 1);
  EXPECT_NEAR(FramesIn(*walker) * test::TestApp::STEP, 0.6f, 2 * test::TestApp::STEP)
      << "the jump keeps its 0.6 s";
  // The noted freeze is turned into a real one when the walker starts walking in the cell it
  // landed on, and the note is cleared.
  ASSERT_TRUE(battle.Reached(walker, PHASE::MOVE_IN_CELL, 1));
  EXPECT_FLOAT_EQ(walker->freezeTime(), 8);
  EXPECT_FLOAT_EQ(walker->mustSetFreezeEffectTime(), 0);
  const float x = walker->transform()->position().x;
  // 7 s lie inside the freeze of 8 s, and the 1.1 s further down go past its end at 8.1 s.
  app.StepSeconds(7);
  EXPECT_EQ(walker->phase(), PHASE::MOVE_IN_CELL);
  EXPECT_FLOAT_EQ(walker->transform()->position().x, x);
  EXPECT_FLOAT_EQ((*walker->anim)["mov"].speed, 0);
  app.StepSeconds(1.1f);
  EXPECT_NE(walker->transform()->position().x, x) << "thawed";
  EXPECT_FLOAT_EQ((*walker->anim)["mov"].speed, 1);
}

TEST_F(JumpEnemyEffectsTest, SlowedWalkerTakesTwiceAsLongToWalkAndJumpsAtFullSpeed) {
  JumpEnemy* plain = Entered(ROW_4_START, {.clips = SlowClips()});
  app.StepFrames(1);
  // The one frame stepped before counting is added back, so the half-second clip comes to about 30
  // frames.
  EXPECT_NEAR(FramesIn(*plain) + 1, 30, 1);

  JumpEnemy* slowed = Entered(ROW_4_START, {.clips = SlowClips()});
  app.StepFrames(1);
  ASSERT_TRUE(slowed->Slowdown(6));
  EXPECT_FLOAT_EQ((*slowed->anim)["mov"].speed, 0.5f);
  // The first frame passed at full speed before the slowdown. The other 29 take twice as long, 58
  // frames, and with the first one that makes 59.
  EXPECT_NEAR(FramesIn(*slowed) + 1, 59, 1);
  ASSERT_TRUE(battle.Reached(slowed, PHASE::JUMP, 3));
  EXPECT_NEAR(FramesIn(*slowed) * test::TestApp::STEP, 0.6f, 2 * test::TestApp::STEP);
}

TEST_F(JumpEnemyEffectsTest, WalkingSpeedComesBackWhenASlowdownEndsAndIsNeverTouchedOtherwise) {
  JumpEnemy* walker = Entered(ROW_4_START, {.clips = SlowClips()});
  (*walker->anim)["mov"].speed = 1.5f;
  // With no slowdown running this must not reset the speed to 1, or a walker with a speed of its
  // own would lose it.
  walker->SetDefaultEffect();
  EXPECT_FLOAT_EQ((*walker->anim)["mov"].speed, 1.5f);
  ASSERT_TRUE(walker->Slowdown(0.2f));
  // Half of the walker's own 1.5, not a fixed 0.5. When the slowdown ends the speed goes back to
  // 1.5.
  EXPECT_FLOAT_EQ((*walker->anim)["mov"].speed, 0.75f);
  app.StepSeconds(0.3f);
  EXPECT_FLOAT_EQ(walker->slowdownTime(), 0);
  EXPECT_FLOAT_EQ((*walker->anim)["mov"].speed, 1.5f);
}

TEST_F(JumpEnemyEffectsTest, AttackingOrEscapingWalkersRefuseSlowdownAndFreezeAndLatePoison) {
  // Without an attack loop the walker goes from its attack start on to the escape, so one walker
  // shows both phases.
  JumpEnemy* walker = Entered(ROW_4_START, {.clips = test::ClipsWithout(ANIM::ATTACK_LOOP)});
  ASSERT_TRUE(battle.Reached(walker, PHASE::ATTACK_START, 20));
  EXPECT_FALSE(walker->Slowdown(6));
  EXPECT_FALSE(walker->Freeze(8));
  // The answer is the number of walkers frozen, and the only one here refuses.
  EXPECT_EQ(BaseEnemy::FreezeAll(), 0);
  walker->Poison(5);
  EXPECT_FLOAT_EQ(walker->poisonTime(), 5) << "still poisonable while attacking";
  ASSERT_TRUE(battle.Reached(walker, PHASE::ESCAPE_START, 1));
  // The poison from the attack is taken off first, so that a time of 0 afterwards means the new
  // poison was refused.
  walker->UnsetPoisonEffect();
  walker->Poison(5);
  EXPECT_FLOAT_EQ(walker->poisonTime(), 0);
}

TEST_F(JumpEnemyEffectsTest, ReachingTheBedEndsSlowdownAndFreeze) {
  JumpEnemy* walker = Entered(ROW_4_START);
  ASSERT_TRUE(battle.Reached(walker, PHASE::JUMP, 20));
  // Waits for the last jump, the one that ends at the bed, because there a slowdown is still
  // accepted.
  ASSERT_TRUE(battle.StepUntil([&] { return walker->nextNode() == Node::endNodes()[0]; }, 20));
  ASSERT_TRUE(walker->Slowdown(6));
  ASSERT_TRUE(battle.Reached(walker, PHASE::ATTACK_START, 2));
  // The 6 s cannot have run out in the 2 s at most since then, so the arrival has cleared them.
  EXPECT_FLOAT_EQ(walker->slowdownTime(), 0);
  EXPECT_FLOAT_EQ(walker->freezeTime(), 0);
}

TEST_F(JumpEnemyEffectsTest, WalkerKilledWhileLandingFallsAtFullSize) {
  JumpEnemy* walker = EnemyBattle::Walker();
  walker->Appearance(true, 0);
  app.StepFrames(3);
  // Makes sure the walker is still growing, without which the full size after the blow would prove
  // nothing.
  ASSERT_LT(walker->transform()->localScale().x, CONST::CHARACTER_SIZE_MULTIPLIER);
  walker->ApplyDamage(10);
  EXPECT_EQ(walker->phase(), PHASE::DEATH_START);
  EXPECT_FLOAT_EQ(walker->transform()->localScale().x, CONST::CHARACTER_SIZE_MULTIPLIER);
}

TEST_F(JumpEnemyEffectsTest, FallingDeadWalkerIsDrawnInFrontAndGoesBelowRowNine) {
  const engine::Ref<JumpEnemy> dead = Entered(ROW_6_START);
  JumpEnemy* living = Entered(ROW_6_START);
  app.StepFrames(2);
  const float startY = dead->transform()->position().y;
  dead->ApplyDamage(10);
  EXPECT_EQ(JumpEnemy::all().back(), dead.get());
  // A dead walker reports a row far below the real ones, which sorts it in front of the living.
  EXPECT_EQ(dead->GetY(), 20);
  EXPECT_LT(Depth(dead), Depth(living));
  EXPECT_FALSE(dead->CanCollide());
  app.StepSeconds(0.2f);
  // Free fall from the place of death: after 0.2 s the drop is 0.5 * 9.81 * 0.04, about 0.196. The
  // walker's own phase time is used, so rounding to whole frames does not matter.
  EXPECT_NEAR(dead->transform()->position().y, startY - 0.5f * 9.81f * dead->phaseTime() * dead->phaseTime(),
              0.01f);
  ASSERT_TRUE(battle.Reached(dead, PHASE::DEATH_LOOP, 0.2f));
  ASSERT_TRUE(battle.StepUntil([&] { return !dead; }, 3));
  EXPECT_EQ(JumpEnemy::all().items(), (std::vector<JumpEnemy*>{living}));
}

TEST_F(JumpEnemyEffectsTest, WalkerWithoutADeathLoopGoesWhenItsDeathClipEnds) {
  const engine::Ref<JumpEnemy> walker = Entered(ROW_4_START, {.clips = test::ClipsWithout(ANIM::DEATH_LOOP)});
  app.StepFrames(2);
  walker->ApplyDamage(10);
  // The death clip lasts 0.3 s: at 0.25 s the walker must still be there, and the 0.1 s that
  // follow go past the end.
  app.StepSeconds(0.25f);
  EXPECT_TRUE(walker);
  EXPECT_TRUE(battle.StepUntil([&] { return !walker; }, 0.1f));
}

TEST_F(JumpEnemyEffectsTest, EatenWalkerHoldsItsPose) {
  JumpEnemy* walker = Entered(ROW_4_START, {.clips = SlowClips()});
  app.StepFrames(3);
  walker->StartEat();
  const engine::Vector3 at = walker->transform()->position();
  app.StepSeconds(1);
  EXPECT_EQ(walker->transform()->position(), at);
  EXPECT_FLOAT_EQ((*walker->anim)["mov"].speed, 0);
  EXPECT_FALSE(walker->CanEat());
}

// A battle whose registry holds the game's walker templates and burning look.
class BurningWalkerTest : public JumpEnemyEffectsTest {
 protected:
  // The holder is switched off before the templates are hung under it, so that they stay inactive
  // and do not join the battle as walkers.
  void SetUp() override {
    JumpEnemyEffectsTest::SetUp();
    engine::GameObject* holder = engine::GameObject::Create("Templates");
    holder->SetActive(false);
    registry = engine::GameObject::Create("Registry")->AddComponent<TemplateRegistry>();
    WalkerTemplates::FillRegistry(registry->templates, holder->transform());
  }

  JumpEnemy* Infantry() {
    const BaseEnemy* original = TemplateRegistry::Entry(
        TemplateRegistry::enemyTemplates(), static_cast<int>(ENEMY_TYPE::INFANTRY), "enemyTemplates");
    // The copy is switched on before Appearance, as for the hand-made walkers, so that it is awake
    // when it enters.
    engine::GameObject* copy = engine::Instantiate(original->gameObject());
    copy->SetActive(true);
    auto* walker = copy->GetComponent<JumpEnemy>();
    walker->Appearance(false, ROW_4_START);
    return walker;
  }

  TemplateRegistry* registry = nullptr;
};

// The share of the body's visible pixels that the burning picture shows changed.
float BurntShare(const engine::Texture& body, const engine::Texture& shown) {
  int visible = 0, changed = 0;
  for (std::size_t i = 0; i < body.pixels().size(); ++i) {
    // Transparent pixels are left out, or the empty border would water down the share. Both
    // pictures are read by one index, so they must be the same size.
    if (engine::Texture::UnpackColor(body.pixels()[i]).a <= 0) continue;
    ++visible;
    if (body.pixels()[i] != shown.pixels()[i]) ++changed;
  }
  // A body with no visible pixel counts as not burnt instead of dividing by zero.
  return visible > 0 ? static_cast<float>(changed) / static_cast<float>(visible) : 0;
}

TEST_F(BurningWalkerTest, BurningWalkerBurnsOnTheSpotFromTheFeetUpForOneSecondAndLeavesItsFlames) {
  const engine::Ref<JumpEnemy> walker = Infantry();
  app.StepFrames(3);
  const PHASE phase = walker->phase();
  const engine::Vector3 at = walker->transform()->position();
  walker->ApplyDamage(10, true);
  EXPECT_TRUE(walker->isBurning());
  // Death by fire leaves the phase alone, unlike other deaths, which switch to DEATH_START at
  // once.
  EXPECT_EQ(walker->phase(), phase);

  const engine::Material* burn = walker->burnMaterial();
  ASSERT_NE(burn, nullptr);
  EXPECT_EQ(burn->mainTexture, TemplateRegistry::burnTexture());
  EXPECT_NEAR(burn->mainTextureScale.y, 0.333f, EPSILON);
  // The offset runs from 0.666 down over the one second of burning, so half way it is 0.333.
  EXPECT_NEAR(burn->mainTextureOffset.y, 0.666f, EPSILON);
  const engine::Texture& body = *registry->templates.enemyTemplates[1]->smr->sharedMaterial->mainTexture;
  // The walker must burn in a picture of its own: drawing into the template's would mark each
  // later copy as well.
  const std::shared_ptr<engine::Texture> shown = walker->smr->sharedMaterial->mainTexture;
  ASSERT_NE(shown.get(), &body) << "the template keeps its look";
  EXPECT_LT(BurntShare(body, *shown), 0.05f);

  app.StepSeconds(0.5f);
  EXPECT_NEAR(burn->mainTextureOffset.y, 0.333f, 0.02f);
  EXPECT_EQ(walker->transform()->position(), at);
  // 0.9 s into the fire, so the walker is still there and most of it burnt. The 0.2 s allowed
  // below go past the full second.
  app.StepSeconds(0.4f);
  EXPECT_GT(BurntShare(body, *shown), 0.5f);
  ASSERT_TRUE(battle.StepUntil([&] { return !walker; }, 0.2f));
  const std::vector<engine::ParticleEmitter*> left = engine::FindObjectsOfType<engine::ParticleEmitter>();
  const auto flames = std::find_if(left.begin(), left.end(), [](const engine::ParticleEmitter* emitter) {
    return emitter->gameObject()->name == "BurnFlames";
  });
  ASSERT_NE(flames, left.end()) << "the flames stay and die out";
  // The emitter has stopped making new flames but outlives the walker, so the last ones can fade.
  EXPECT_FALSE((*flames)->isPlaying());
  for (const engine::Particle& particle : (*flames)->particles())
    EXPECT_GT(particle.position.x, at.x - 1) << "no flame left at the board centre";
}

}  // namespace
}  // namespace rootmire
