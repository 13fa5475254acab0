/*
 * Hits caged plants and checks how the cage cracks, breaks and finally sets its captive free,
 * which wins the level. Cage opens a level whose boss is the cage, HitTo brings it to a chosen
 * health and counts the cracks shown, and Look and Captive read the result. Two counters are
 * followed side by side, cageStage and effectStage, and one hit moves each by a single stage at
 * most. The remaining tests cover what the captive does and where the cage stands in depth.
 */
#include <gtest/gtest.h>

#include "battle/ComicsText.h"
#include "battle/EnemyDepthSort.h"
#include "data/CONST.h"
#include "enemies/bosses/BossBattle.h"
#include "enemies/bosses/BossPlant.h"
#include "engine/Render.h"
#include "plants/BasePlant.h"
#include "plants/Frog.h"

namespace rootmire {
namespace {

// Counts the words on show at this moment under the enemies' transform.
int Words(COMICS_TEXT type) {
  int count = 0;
  for (const engine::Transform* child : Enemies::GetTransform()->children()) {
    const auto* word = child->gameObject()->GetComponent<ComicsText>();
    count += word && word->type == type;
  }
  return count;
}

class BossPlantTest : public ::testing::Test, protected test::BossBattle {
 protected:
  BossPlant* Cage(BOSS_TYPE type) {
    // The next wave is 1000 seconds away, so the cage is not joined by later entries while a test
    // runs.
    BossPlant* cage = Open<BossPlant>(type, 3, "WAVE 1000\nWAVE 0\n");
    EXPECT_NE(cage, nullptr);
    return cage;
  }
  // Hits the cage down to health; answers how many cracks it showed.
  int HitTo(BossPlant& cage, float health) {
    // No frame is stepped between the two counts, so words that fade with time cannot spoil the
    // difference.
    const int before = Words(COMICS_TEXT::CLINK);
    cage.ApplyDamage(cage.health() - health);
    return Words(COMICS_TEXT::CLINK) - before;
  }
  engine::Vector2 Look(const BossPlant& cage) const { return cage.cageMat->mainTextureOffset; }
  BasePlant* Captive(const BossPlant& cage) const {
    // Null when the cage holds nobody or the captive is not a BasePlant; the frog is fetched as a
    // Frog instead.
    return cage.captive() ? cage.captive()->GetComponent<BasePlant>() : nullptr;
  }
};

// The looks are quarters of one texture: (0, 0.5) whole, (0.5, 0.5) cracked, (0, 0) broken. A
// health of 9 still shows the cracked one and 8.9 the broken one, so half itself does not break
// the cage.
TEST_F(BossPlantTest, ATomatoCageCracksAtItsFirstHitBreaksBelowHalfAndFreesTheTomatoAtZero) {
  BossPlant* cage = Cage(BOSS_TYPE::TOMATO);
  ASSERT_FLOAT_EQ(cage->health(), CONST::BOSS_HEALTH_TOMATO);
  BasePlant* tomato = Captive(*cage);
  ASSERT_NE(tomato, nullptr);
  EXPECT_EQ(tomato->type(), PLANT_TYPE::TOMATO);
  EXPECT_EQ(tomato->transform()->localScale(), (engine::Vector3{-0.5f, 0.5f, 1}));
  EXPECT_FALSE(tomato->glow);
  EXPECT_EQ(Look(*cage), (engine::Vector2{0, 0.5f}));
  EXPECT_EQ(HitTo(*cage, 17), 1);
  EXPECT_EQ(cage->cageStage(), 1);
  EXPECT_EQ(cage->effectStage(), 1);
  EXPECT_EQ(Look(*cage), (engine::Vector2{0.5f, 0.5f}));
  EXPECT_EQ(HitTo(*cage, 9), 1);  // below 0.8: the effect
  EXPECT_EQ(Look(*cage), (engine::Vector2{0.5f, 0.5f}));
  EXPECT_EQ(HitTo(*cage, 8.9f), 1);
  EXPECT_EQ(Look(*cage), (engine::Vector2{0, 0}));
  HitTo(*cage, 0);
  EXPECT_TRUE(app.log().Contains("DeathEnemy BossPlant"));
  EXPECT_TRUE(won());
  EXPECT_FALSE(cage->cage->activeSelf());
  EXPECT_EQ(tomato->phase(), PLANT_PHASE::VICTORY);
  // The negative x keeps the tomato mirrored as it was in the cage while it grows from 0.5 to 0.8.
  EXPECT_EQ(tomato->transform()->localScale(), (engine::Vector3{-0.8f, 0.8f, 1}));
  EXPECT_EQ(Words(COMICS_TEXT::SMASHED), 0);
}

// In small steps the effect moves at 90 and 79 and rests at 65, where the cage takes its turn.
// Every hit shows one crack, whether one counter moves or both.
TEST_F(BossPlantTest, EachHitMovesEachCounterOneStageAtMostWithOneCrack) {
  BossPlant* cage = Cage(BOSS_TYPE::CORN);
  EXPECT_EQ(HitTo(*cage, 90), 1);
  EXPECT_EQ(cage->effectStage(), 1);
  EXPECT_EQ(HitTo(*cage, 79), 1);
  EXPECT_EQ(cage->effectStage(), 2);
  EXPECT_EQ(HitTo(*cage, 65), 1);
  EXPECT_EQ(cage->cageStage(), 1);
  EXPECT_EQ(cage->effectStage(), 2);  // 0.65 is not below 0.6

  // A fresh battle gives a full cage for one deep blow. From 100 to 50 passes the effect's limits
  // at 0.8 and 0.6 together, yet it only reaches stage 1; the small hit to 49.9 brings stage 2.
  test::BossBattle other;
  other.logic = test::OpenBattle(other.app, 3, Level(BOSS_TYPE::CORN, "WAVE 1000\nWAVE 0\n"));
  other.app.StepFrames(1);
  // Find searches the list shared by all enemies, not the battle named other, so it has to come
  // after that battle has opened.
  BossPlant* second = Find<BossPlant>();
  ASSERT_NE(second, nullptr);
  EXPECT_EQ(HitTo(*second, 50), 1);
  EXPECT_EQ(second->cageStage(), 1);
  EXPECT_EQ(second->effectStage(), 1);
  EXPECT_EQ(HitTo(*second, 49.9f), 1);  // the lagging counters catch up a stage a hit
  EXPECT_EQ(second->cageStage(), 1);
  EXPECT_EQ(second->effectStage(), 2);
}

TEST_F(BossPlantTest, TheFreedEggplantStepsOutAtItsOwnSize) {
  BossPlant* cage = Cage(BOSS_TYPE::EGGPLANT);
  BasePlant* eggplant = Captive(*cage);
  ASSERT_NE(eggplant, nullptr);
  EXPECT_EQ(eggplant->transform()->localPosition(), (engine::Vector3{0, 0.2f, 0.28f}));
  cage->ApplyDamageBoss(1000);
  // Unlike the tomato and the frog, the eggplant is not mirrored: its x scale stays positive.
  EXPECT_EQ(eggplant->transform()->localScale(), (engine::Vector3{0.8f, 0.8f, 1}));
  EXPECT_EQ(eggplant->transform()->localPosition(), (engine::Vector3{0.17f, 0, 0.3f}));
  EXPECT_TRUE(won());
}

// Walkers coming in from the right pass behind the cage and its captive, not through them;
// the fliers pass in front. The frog sits deepest in its cage.
TEST_F(BossPlantTest, TheCageAndItsCaptiveStandBetweenTheWalkersAndTheFliers) {
  // Walkers stand a tenth apart from depth 0 toward the camera: the thirtieth at -2.9.
  constexpr float THIRTY_WALKERS = -2.9f;
  BossPlant* cage = Cage(BOSS_TYPE::FROGGY);
  ASSERT_NE(cage->captive(), nullptr);
  const auto renderers = cage->gameObject()->GetComponentsInChildren<engine::Renderer>(false);
  // At least the cage and its captive must be drawn, otherwise the loop below would prove nothing.
  ASSERT_GE(renderers.size(), 2u);
  for (const engine::Renderer* renderer : renderers) {
    // A smaller z is nearer the camera. Each part is checked by its world position, since a
    // captive's own offset could carry it out of the gap even if the cage stands right.
    const float z = renderer->transform()->position().z;
    EXPECT_LT(z, THIRTY_WALKERS) << renderer->gameObject()->name;
    EXPECT_GT(z, EnemyDepthSort::FLY_DEPTH) << renderer->gameObject()->name;
  }
}

TEST_F(BossPlantTest, TheCagedFrogSitsStillTakesNoTapsAndCelebratesWhenFreed) {
  BossPlant* cage = Cage(BOSS_TYPE::FROGGY);
  ASSERT_FLOAT_EQ(cage->health(), CONST::BOSS_HEALTH(BOSS_TYPE::FROGGY));
  auto* frog = cage->captive() ? cage->captive()->GetComponent<Frog>() : nullptr;
  ASSERT_NE(frog, nullptr);
  // The disabled component is what keeps the frog from its usual round of phases during the five
  // seconds below.
  EXPECT_FALSE(frog->enabled());
  EXPECT_EQ(frog->transform()->localPosition(), (engine::Vector3{-0.01f, 0.2f, 0.3f}));
  EXPECT_EQ(frog->transform()->localScale(), (engine::Vector3{0.75f, 0.75f, 1}));
  const FROG_PHASE sitting = frog->phase();
  app.StepSeconds(5);
  EXPECT_EQ(frog->phase(), sitting);
  const engine::Vector3 p = frog->transform()->position();
  // Half a cell above its feet, so the tap lands on the body and is refused because the frog is
  // caged, not because it missed.
  const engine::Vector2 onFrog{p.x, p.y + 0.5f * CONST::CELL_SIZE.y};
  EXPECT_EQ(frog->Press(onFrog), nullptr);
  cage->ApplyDamage(cage->health());
  EXPECT_TRUE(won());
  EXPECT_FALSE(cage->cage->activeSelf());
  EXPECT_EQ(frog->transform()->localScale(), (engine::Vector3{-0.8f, 0.8f, 1}));
  EXPECT_EQ(frog->transform()->localPosition(), (engine::Vector3{-0.01f, 0, 0.3f}));
  EXPECT_TRUE(frog->anim->IsPlaying("victory"));
}

}  // namespace
}  // namespace rootmire
