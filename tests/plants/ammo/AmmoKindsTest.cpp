// The projectile kinds against standing enemies: damage by upgrade level, splash, poison,
// slowdown, bounces, the corn's tip and super blast, the pepper's fire and the earthquake's rock.
#include <gtest/gtest.h>

#include <cmath>
#include <vector>

#include "battle/ComicsText.h"
#include "data/CONST.h"
#include "data/Upgrade.h"
#include "engine/GameObject.h"
#include "engine/MeshRenderer.h"
#include "engine/Particles.h"
#include "engine/Transform.h"
#include "plants/Peas.h"
#include "plants/PlantBattle.h"
#include "plants/ammo/CornAmmo.h"
#include "plants/ammo/CucumberAmmo.h"
#include "plants/ammo/Fire.h"
#include "plants/ammo/PeasAmmo.h"
#include "plants/ammo/PepperAmmo.h"
#include "plants/ammo/RockAmmo.h"
#include "plants/ammo/SunflowerAmmo.h"
#include "plants/ammo/TomatoAmmo.h"

namespace rootmire {
namespace {

using engine::Vector2;
using engine::Vector3;
using test::PlantBattle;
using test::StandingEnemy;
using test::TestApp;

constexpr float EPS = 1e-4f;
// All enemies whose loss is measured start with this health, since Lost subtracts from it.
constexpr float HEALTH = 20;
constexpr float SPEED = 10;

class AmmoKindsTest : public ::testing::Test {
 protected:
  AmmoKindsTest() : battle(app), r(CONST::CELL_RADIUS) {}

  // An enemy whose box the flight along y = 0 meets, with its feet half a radius below.
  StandingEnemy* InTheWay(float x) { return battle.Enemy({x, -0.5f * r}, HEALTH); }
  // Throws a shot of the kind from the origin along +x and lets it fly for seconds.
  template <class Ammo>
  engine::Ref<Ammo> Fly(float seconds, Vector2 velocity = {SPEED, 0}) {
    app.StepFrames(1);  // the enemies' boxes
    // The reference turns false once the shot is destroyed. The tests use this to tell a destroyed
    // shot from one that is only switched off.
    engine::Ref<Ammo> shot = PlantBattle::Throw<Ammo>(battle.AmmoTemplate<Ammo>(), {0, 0}, velocity);
    app.StepSeconds(seconds);
    return shot;
  }
  static float Lost(const StandingEnemy& enemy) { return HEALTH - enemy.health(); }

  // A shot of the kind, its template carrying an emitter as its hit effect, thrown from the
  // origin along +x under a holder at an enemy: the hit leaves a playing copy of the emitter
  // beside the shot, where the shot stood in the frame of the hit.
  template <class Ammo>
  void ExpectEmitterCopyAtTheHit(const char* name) {
    // Adds the kind's name to each failure message, because the same lines run for several kinds.
    SCOPED_TRACE(name);
    StandingEnemy* enemy = InTheWay(1);
    engine::GameObject* original = battle.AmmoTemplate<Ammo>();
    engine::ParticleEmitter* effect = PlantBattle::EmitterTemplate();
    // Set on the template before it is copied, so that the thrown shot carries the effect.
    original->GetComponent<Ammo>()->effect = effect;
    // The shot flies under this holder, so an emitter left beside it is found by searching the
    // holder's children.
    engine::GameObject* holder = engine::GameObject::Create("Holder");
    app.StepFrames(1);  // the enemy's box
    engine::GameObject* copy = engine::Instantiate(original, holder->transform());
    copy->SetActive(true);
    copy->GetComponent<Ammo>()->Throw({SPEED, 0});
    ASSERT_TRUE(battle.StepUntil([&] { return Lost(*enemy) > 0; }, 1));
    std::vector<engine::ParticleEmitter*> bursts = holder->GetComponentsInChildren<engine::ParticleEmitter>();
    ASSERT_EQ(bursts.size(), 1u);
    // The burst must be a copy: playing the template itself would leave nothing for the next shot.
    EXPECT_NE(bursts[0], effect);
    EXPECT_TRUE(bursts[0]->isPlaying());
    const Vector3 at = bursts[0]->transform()->position();
    // The enemy's box begins half a radius before x = 1. The shot moves SPEED * STEP in a frame,
    // so it can be that far from the edge when the hit is noticed.
    EXPECT_NEAR(at.x, 1 - 0.5f * r, SPEED * TestApp::STEP);
    EXPECT_NEAR(at.y, 0, EPS);
    // The next kind is thrown at an enemy in the same place, so this one must not be left to take
    // the hit.
    engine::Destroy(enemy->gameObject());
    engine::Destroy(holder);
    app.StepFrames(1);
  }

  TestApp app;
  PlantBattle battle;
  const float r;
};

// ---- peas and seeds ----

struct PeaCase {
  int level;
  float damage;
};

TEST_F(AmmoKindsTest, BelowTheTopLevelAPeaHitsOnceCountsItsHitAndIsSwitchedOffForReuse) {
  // Level -1 deals the same damage as level 0, and the higher damage starts at level 1.
  const PeaCase cases[] = {{-1, CONST::PEAS_DAMAGE}, {0, CONST::PEAS_DAMAGE}, {1, CONST::PEAS_DAMAGE_2}};
  for (const PeaCase& c : cases) {
    Upgrade::SetValue(UPGRADE_ENTITY::PEAS, c.level);
    // The counter is static and would otherwise carry over from the previous case.
    Peas::hitCount = 0;
    StandingEnemy* enemy = InTheWay(2);
    // Half a second at speed 10 covers 5 units, well past the enemy at 2.
    const engine::Ref<PeasAmmo> pea = Fly<PeasAmmo>(0.5f);
    EXPECT_NEAR(Lost(*enemy), c.damage, EPS) << c.level;
    // The pea must still exist and only be inactive, since its plant throws the same peas again.
    ASSERT_TRUE(pea) << c.level;
    EXPECT_FALSE(pea->gameObject()->activeSelf()) << c.level;
    EXPECT_EQ(Peas::hitCount, 1) << c.level;
    engine::Destroy(enemy->gameObject());
  }
}

TEST_F(AmmoKindsTest, AtTheTopLevelAPeaBouncesOffItsFirstEnemyOnceForThreeQuartersOfItsDamage) {
  Upgrade::SetValue(UPGRADE_ENTITY::PEAS, 2);
  Peas::hitCount = 0;
  StandingEnemy* first = InTheWay(2);
  // Thrown without flying time, so that the loop below can stop in the very frame of the bounce.
  const engine::Ref<PeasAmmo> pea = Fly<PeasAmmo>(0);
  ASSERT_TRUE(battle.StepUntil([&] { return pea->second(); }, 1));
  EXPECT_EQ(pea->enemy(), first);
  EXPECT_NEAR(Lost(*first), CONST::PEAS_DAMAGE_2, EPS);
  EXPECT_NEAR(pea->damage(), CONST::PEAS_DAMAGE_2 * CONST::PEAS_SECOND_DAMAGE_MUL, EPS);
  EXPECT_NEAR(pea->startVelocity().Magnitude(), SPEED, EPS);
  const float turn = std::atan2(pea->startVelocity().y, pea->startVelocity().x) * engine::Mathf::Rad2Deg;
  // The bounce turns the pea by at most 45 degrees to either side of its old direction, and the
  // line above checks that its speed is kept.
  EXPECT_LE(std::fabs(turn), 45 + EPS);
  // A second enemy spawned on the new flight takes the bounced hit; the first is passed through.
  const Vector3 ahead = pea->startPosition() + pea->startVelocity() * 0.3f;
  // The direction is known only after the bounce, so the second enemy is placed now, 0.3 seconds
  // along the new path. Its feet are half a radius lower, which centres the box on the flight.
  StandingEnemy* second = battle.Enemy({ahead.x, ahead.y - 0.5f * r}, HEALTH);
  ASSERT_TRUE(battle.StepUntil([&] { return !pea->gameObject()->activeSelf(); }, 1));
  // The pea still overlaps the first enemy after the bounce, so an unchanged loss shows that it
  // does not hit it twice.
  EXPECT_NEAR(Lost(*first), CONST::PEAS_DAMAGE_2, EPS);
  EXPECT_NEAR(Lost(*second), CONST::PEAS_DAMAGE_2 * CONST::PEAS_SECOND_DAMAGE_MUL, EPS);
  EXPECT_EQ(Peas::hitCount, 1);  // only the first hit counts for the streak
}

TEST_F(AmmoKindsTest, ASeedBouncesAtTheTopLevelKeepingItsDamageAndIsDestroyedAfterItsLastHit) {
  Upgrade::SetValue(UPGRADE_ENTITY::SUNFLOWER, 2);
  StandingEnemy* first = InTheWay(2);
  const engine::Ref<SunflowerAmmo> seed = Fly<SunflowerAmmo>(0);
  ASSERT_TRUE(battle.StepUntil([&] { return seed->second(); }, 1));
  EXPECT_NEAR(seed->damage(), CONST::SUNFLOWER_DAMAGE_2, EPS);
  const Vector3 v = seed->startVelocity();
  // The angle is brought into 0 to 360 to match the transform: -30 becomes 330, and 30 becomes 390
  // and then 30 again.
  EXPECT_NEAR(seed->transform()->eulerAngles().z,
              std::fmod(std::atan2(v.y, v.x) * engine::Mathf::Rad2Deg + 360, 360), 1e-2f);
  // The bounced seed and its enemy are removed so that neither disturbs the plain shot that
  // follows.
  engine::Destroy(seed->gameObject());
  engine::Destroy(first->gameObject());

  Upgrade::SetValue(UPGRADE_ENTITY::SUNFLOWER, 0);
  StandingEnemy* enemy = InTheWay(2);
  const engine::Ref<SunflowerAmmo> plain = Fly<SunflowerAmmo>(0.5f);
  // Unlike a pea, a spent seed is destroyed, so the reference is empty.
  EXPECT_FALSE(plain);
  EXPECT_NEAR(Lost(*enemy), CONST::SUNFLOWER_DAMAGE, EPS);
}

// ---- splashes ----

TEST_F(AmmoKindsTest, ATomatoSplashesEveryEnemyWithinItsRadiusAndSlowsThemAtTheTopLevel) {
  for (int level : {1, 2}) {
    Upgrade::SetValue(UPGRADE_ENTITY::TOMATO, level);
    StandingEnemy* hit = InTheWay(2);
    // One radius beside the hit enemy lies inside the splash and two and a half lie outside, so
    // the pair brackets its reach.
    StandingEnemy* near = battle.Enemy({2 + 1.0f * r, -0.5f * r}, HEALTH);
    StandingEnemy* far = battle.Enemy({2 + 2.5f * r, -0.5f * r}, HEALTH);
    const engine::Ref<TomatoAmmo> tomato = Fly<TomatoAmmo>(0.5f, {SPEED, 0});
    EXPECT_FALSE(tomato) << level;
    EXPECT_NEAR(Lost(*hit), CONST::TOMATO_DAMAGE_2, EPS) << level;
    EXPECT_NEAR(Lost(*near), CONST::TOMATO_DAMAGE_2, EPS) << level;
    EXPECT_EQ(Lost(*far), 0) << level;
    // The equality checks both directions: slowed at level 2 and not slowed at level 1.
    EXPECT_EQ(hit->slowdownTime() > 0, level == 2) << level;
    EXPECT_EQ(far->slowdownTime(), 0) << level;
    // The next level puts its enemies in the same places.
    for (StandingEnemy* e : {hit, near, far}) engine::Destroy(e->gameObject());
  }
}

TEST_F(AmmoKindsTest, ACucumberPoisonsLongerFromTheFirstLevelAndSlowsOnlyAtTheTop) {
  struct CucumberCase {
    int level;
    float damage, poison;
    bool slowed;
  };
  const CucumberCase cases[] = {
      {0, CONST::CUCUMBER_DAMAGE, 3.0f, false},
      {1, CONST::CUCUMBER_DAMAGE_2, 4.05f, false},
      {2, CONST::CUCUMBER_DAMAGE_2, 4.05f, true},
  };
  for (const CucumberCase& c : cases) {
    Upgrade::SetValue(UPGRADE_ENTITY::CUCUMBER, c.level);
    StandingEnemy* enemy = InTheWay(1);
    Fly<CucumberAmmo>(0);
    // Stops in the frame of the impact, before more poison time runs off and more poison damage
    // builds up.
    ASSERT_TRUE(battle.StepUntil([&] { return enemy->poisonTime() > 0; }, 1)) << c.level;
    // The poison ran for the frame of the impact already.
    EXPECT_NEAR(enemy->poisonTime(), c.poison - TestApp::STEP, 1e-3f) << c.level;
    // The loss is the hit itself plus one frame of poison, whose damage is given per second.
    EXPECT_NEAR(Lost(*enemy), c.damage + CONST::EFFECT_POISON_DAMAGE * TestApp::STEP, 1e-3f) << c.level;
    EXPECT_EQ(enemy->slowdownTime() > 0, c.slowed) << c.level;
    engine::Destroy(enemy->gameObject());
  }
}

TEST_F(AmmoKindsTest, ThePeaTheSeedAndTheCucumberLeaveACopyOfTheirEmitterWhereTheyHit) {
  ExpectEmitterCopyAtTheHit<PeasAmmo>("pea");
  ExpectEmitterCopyAtTheHit<SunflowerAmmo>("seed");
  ExpectEmitterCopyAtTheHit<CucumberAmmo>("cucumber");
}

TEST_F(AmmoKindsTest, AShotThatMeetsNoEnemyPassesTheShelvesAndLeavesWithoutEffect) {
  StandingEnemy* aside = battle.Enemy({2, 3 * r}, HEALTH);
  const engine::Ref<TomatoAmmo> tomato = Fly<TomatoAmmo>(3, {3, 2});
  const engine::Ref<CornAmmo> corn = Fly<CornAmmo>(3);
  // An empty reference shows that the shot was removed. The untouched enemy shows that it did not
  // splash on its way out.
  EXPECT_FALSE(tomato);
  EXPECT_FALSE(corn);
  EXPECT_EQ(Lost(*aside), 0);
}

// ---- the corn ----

TEST_F(AmmoKindsTest, ACobHitsWithItsTipBeforeItsBodyReachesTheEnemy) {
  StandingEnemy* enemy = InTheWay(2);
  const engine::Ref<CornAmmo> cob = Fly<CornAmmo>(0);
  float bodyX = 0;
  ASSERT_TRUE(battle.StepUntil(
      [&] {
        // The cob is destroyed by its hit, so its last position has to be noted while it still
        // exists.
        if (cob) bodyX = cob->transform()->position().x;
        return !cob;
      },
      1));
  // It went in the frame after the last one seen, one step further on.
  const float hitX = bodyX + SPEED * TestApp::STEP;
  const float tip = 0.3f * CONST::CHARACTER_SIZE_MULTIPLIER;
  EXPECT_LT(hitX + 0.25f * r, enemy->GetCollider().start().x);  // the body's own circle does not reach
  // The same circle moved forward by the tip's offset does reach the box, so the tip made the hit.
  EXPECT_GE(hitX + tip + 0.25f * r, enemy->GetCollider().start().x);
}

TEST_F(AmmoKindsTest, ANormalCobSplashesBurningAndASuperOneBlastsWiderForDoubleDamage) {
  StandingEnemy* hit = InTheWay(2);
  StandingEnemy* wide = battle.Enemy({2 + 1.8f * r, -0.5f * r}, HEALTH);
  Fly<CornAmmo>(0.5f);
  EXPECT_NEAR(Lost(*hit), CONST::CORN_DAMAGE, EPS);
  EXPECT_EQ(Lost(*wide), 0);

  // The second scene lies 5 units to the left of the first, apart from the enemies already used
  // there.
  StandingEnemy* doomed = InTheWay(-3);
  // Left with a single point of health, so the blast kills it and the kind of death can be read.
  doomed->ApplyDamage(HEALTH - 1);
  StandingEnemy* superWide = battle.Enemy({-3 + 1.5f * r, -0.5f * r}, HEALTH);
  app.StepFrames(1);
  engine::GameObject* copy = engine::Instantiate(battle.AmmoTemplate<CornAmmo>());
  copy->transform()->SetPosition({-4, 0, 0});
  // Set while the copy is still switched off, before it wakes and is thrown. The Throw helper
  // activates its copy at once, so the steps are written out here.
  copy->GetComponent<CornAmmo>()->isSuper = true;
  copy->SetActive(true);
  copy->GetComponent<CornAmmo>()->Throw({SPEED, 0});
  app.StepSeconds(0.5f);
  EXPECT_TRUE(doomed->burnt);
  EXPECT_NEAR(Lost(*superWide), 2 * CONST::CORN_DAMAGE, EPS);
  EXPECT_TRUE(app.log().Contains("no fertelizerEffect entry 4"));  // the blast effect, absent here
}

// ---- the pepper and the rock ----

TEST_F(AmmoKindsTest, APepperDealsNothingItselfAndLeavesBurningGroundWhereItHits) {
  engine::GameObject* pepperTemplate = battle.AmmoTemplate<PepperAmmo>();
  engine::GameObject* ground = engine::GameObject::Create("Fire");
  // The fire template is inactive, so the search below finds only the copy that the pepper leaves.
  ground->SetActive(false);
  ground->AddComponent<engine::MeshRenderer>();
  // Goes onto the pepper's template, from which the thrown copy gets it.
  pepperTemplate->GetComponent<PepperAmmo>()->fire = ground->AddComponent<Fire>();
  StandingEnemy* enemy = InTheWay(2);
  app.StepFrames(1);
  const engine::Ref<PepperAmmo> pepper = PlantBattle::Throw<PepperAmmo>(pepperTemplate, {0, 0}, {SPEED, 0});
  ASSERT_TRUE(battle.StepUntil([&] { return !pepper; }, 1));
  const std::vector<Fire*> fires = engine::FindObjectsOfType<Fire>();
  ASSERT_EQ(fires.size(), 1u);
  EXPECT_NEAR(fires[0]->transform()->position().z, BaseAmmo::DEPTH, EPS);
  // The fire lies before the far edge of the enemy's box, so it starts where the pepper struck and
  // not beyond it.
  EXPECT_LT(fires[0]->transform()->position().x, enemy->GetCollider().end().x);
}

TEST_F(AmmoKindsTest, AFasterRockIsBiggerAndHitsWiderAndItsImpactSlowsAndSaysPow) {
  // Asked to fly for zero seconds, because the size and radius follow from the throwing speed and
  // can be read at once.
  const engine::Ref<RockAmmo> slow = Fly<RockAmmo>(0, {0, -6.4f});
  EXPECT_NEAR(slow->radius(), 0.332f, EPS);
  const float nominal = CONST::CHARACTER_SIZE_MULTIPLIER * CONST::EARTHQUAKE_RADIUS / 0.3f;
  EXPECT_NEAR(slow->transform()->localScale().x, 0.8f * nominal, EPS);
  // Removed before the next rock falls along the same line.
  engine::Destroy(slow->gameObject());

  // Stands 2 units under the origin, in the path of a rock thrown straight down.
  StandingEnemy* below = battle.Enemy({0, -2}, HEALTH);
  Fly<RockAmmo>(1, {0, -CONST::EARTHQUAKE_VELOCITY});
  EXPECT_NEAR(Lost(*below), CONST::EARTHQUAKE_DAMAGE, EPS);
  EXPECT_GT(below->slowdownTime(), 0);
  EXPECT_FALSE(engine::FindObjectsOfType<ComicsText>().empty());
}

}  // namespace
}  // namespace rootmire
