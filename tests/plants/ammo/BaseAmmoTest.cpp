// The projectile base: its flight's clock, the board's limits, the hit walks over the enemies and
// the shelves, the splash helpers and the refund.
#include <gtest/gtest.h>

#include <functional>
#include <limits>
#include <memory>
#include <vector>

#include "battle/Boom.h"
#include "battle/GameLogic.h"
#include "battle/PathClass.h"
#include "battle/Shelf.h"
#include "data/CONST.h"
#include "engine/GameObject.h"
#include "engine/Transform.h"
#include "plants/PlantBattle.h"
#include "plants/ammo/BaseAmmo.h"
#include "plants/ammo/BounceAmmo.h"

namespace rootmire {
namespace {

using engine::Vector2;
using test::PlantBattle;
using test::StandingEnemy;
using test::TestApp;

// A straight shot that notes the enemies it hits and goes at the first.
class LineAmmo : public BounceAmmo {
 public:
  // Stays null unless a test sets it. The fixture sets it on the template, and the tests read the
  // hits of thrown shots from the fixture's vector, so every throw has to carry the pointer over.
  std::vector<BaseEnemy*>* hits = nullptr;

 protected:
  // The base call has to stay, because tests read BaseAmmo::ammo() after an impact. Finish() then
  // ends the shot, which is why a flight that crosses two enemies leaves one entry in hits.
  void Impact(BaseEnemy* enemy) override {
    BaseAmmo::Impact(enemy);
    if (hits) hits->push_back(enemy);
    Finish();
  }
};

// A projectile that stays where it is put, notes every impact and lets a test run the helpers.
class HelperAmmo : public BaseAmmo {
 public:
  std::vector<BaseEnemy*> impacts;

  // Writes the protected damage fields directly. Call it after the throw and before a splash
  // helper, since the helpers are run by hand without stepping a frame in between.
  void SetDamage(float damage, float damageRadius) {
    _damage = damage;
    _damageRadius = damageRadius;
  }
  using BaseAmmo::IsCollisionCircleShelf;
  using BaseAmmo::IsCollisionPointEnemy;
  using BaseAmmo::IsCollisionPointShelf;
  using BaseAmmo::MakeSplashDamage;
  using BaseAmmo::MakeSplashFreeze;
  using BaseAmmo::MakeSplashPoison;
  using BaseAmmo::MakeSplashSlowdown;

 protected:
  // There is no Finish() here, unlike in LineAmmo, so one projectile survives a walk over several
  // enemies and can serve a whole table of walks. A shelf hit arrives with a null enemy and is
  // noted as a null entry.
  void Impact(BaseEnemy* enemy) override {
    BaseAmmo::Impact(enemy);
    impacts.push_back(enemy);
  }
};

class BaseAmmoTest : public ::testing::Test {
 protected:
  BaseAmmoTest() : battle(app) {
    shot = battle.AmmoTemplate<LineAmmo>();
    // Set on the template before anything is thrown, so that the thrown shots have it from the
    // start.
    shot->GetComponent<LineAmmo>()->hits = &hits;
  }

  // Must stay declared ahead of battle: members are built in declaration order, and battle is
  // constructed from app.
  TestApp app;
  PlantBattle battle;
  engine::GameObject* shot = nullptr;
  std::vector<BaseEnemy*> hits;
};

TEST_F(BaseAmmoTest, AShotOnTheLinesBesideAndBelowTheBoardStaysAndOneBeyondThemLeaves) {
  // The limits run through the centres of the cells just named, not along their edges. The y
  // coordinate falls as the row number rises, so beyond row 9 means a smaller y.
  const float left = PathClass::XToCellCenterX(-1), right = PathClass::XToCellCenterX(13);
  const float bottom = PathClass::YToCellCenterY(9);
  constexpr float BEYOND = 1e-3f;
  struct Line {
    const char* name;
    Vector2 onLine, beyond;
  };
  const Line lines[] = {
      {"column -1", {left, 0}, {left - BEYOND, 0}},
      {"column 13", {right, 0}, {right + BEYOND, 0}},
      {"row 9", {0, bottom}, {0, bottom - BEYOND}},
  };
  for (const Line& line : lines) {
    // Zero velocity keeps both shots exactly where they are put, so the frame tests the limit
    // itself and not a movement across it. The references turn false once their shot is gone,
    // which lets the test ask after a destroyed one.
    const engine::Ref<LineAmmo> on = PlantBattle::Throw<LineAmmo>(shot, line.onLine, {0, 0});
    const engine::Ref<LineAmmo> off = PlantBattle::Throw<LineAmmo>(shot, line.beyond, {0, 0});
    app.StepFrames(1);
    EXPECT_TRUE(on) << line.name;
    EXPECT_FALSE(off) << line.name;
    // The shot on the line is still alive and would stay for the next round, so it is removed and
    // a frame is stepped to let the removal take effect.
    engine::Destroy(on->gameObject());
    app.StepFrames(1);
  }
}

TEST_F(BaseAmmoTest, AShotAboveTheBoardFliesOnUpwardForAsLongAsAFlightLasts) {
  const engine::Ref<LineAmmo> up = PlantBattle::Throw<LineAmmo>(shot, {0, 0}, {0, 1});
  // Stops one second short of the limit, and the later two seconds go one second past it. That
  // margin keeps the rounding of frames from deciding either check.
  app.StepSeconds(BaseAmmo::MAX_FLIGHT_TIME - 1);
  ASSERT_TRUE(up);
  // Ten rows above row 0: the shot is really flying out there, not held or dropped at the upper
  // edge.
  EXPECT_GT(up->transform()->position().y, PathClass::YToCellCenterY(-10));
  app.StepSeconds(2);
  EXPECT_FALSE(up);
}

TEST_F(BaseAmmoTest, WhileTheGameIsPausedAShotNeitherMovesNorAges) {
  LineAmmo* moving = PlantBattle::Throw<LineAmmo>(shot, {0, 0}, {1, 0});
  app.StepFrames(10);
  const engine::Vector3 at = moving->transform()->position();
  const float age = moving->flightTime();
  GameLogic::Pause();
  app.StepFrames(30);
  // Compared exactly, because a paused frame may not add even a small step to the position or the
  // age.
  EXPECT_EQ(moving->transform()->position(), at);
  EXPECT_EQ(moving->flightTime(), age);
  GameLogic::UnPause();
  app.StepFrames(1);
  // At one unit per second one frame adds STEP to x. If the thirty paused frames were made up for
  // afterwards, the shot would be 31 steps further on instead.
  EXPECT_NEAR(moving->transform()->position().x, at.x + TestApp::STEP, 1e-5f);
}

TEST_F(BaseAmmoTest, OfTwoEnemiesCrossedInOneFrameTheOneSpawnedFirstIsHit) {
  StandingEnemy* spawnedFirst = battle.Enemy({1.2f, -0.2f});
  battle.Enemy({1.0f, -0.2f});  // nearer, but later in the registry
  app.StepFrames(1);
  // The speed is chosen to cover 1.5 units in a single frame, from x = 0.5 to 2.0. Both enemies,
  // at 1.0 and 1.2, are therefore crossed in the same step and only their order can decide.
  PlantBattle::Throw<LineAmmo>(shot, {0.5f, 0}, {1.5f / TestApp::STEP, 0});
  app.StepFrames(1);
  ASSERT_EQ(hits.size(), 1u);
  EXPECT_EQ(hits[0], spawnedFirst);
}

TEST_F(BaseAmmoTest, AThrowWithoutAFiniteVelocityEndsTheShot) {
  // Only x is not a number; one bad component is enough to end the shot.
  const engine::Ref<LineAmmo> broken =
      PlantBattle::Throw<LineAmmo>(shot, {0, 0}, {std::numeric_limits<float>::quiet_NaN(), 0});
  app.StepFrames(1);
  EXPECT_FALSE(broken);
  EXPECT_TRUE(app.log().Contains("BaseAmmo: a throw without a finite velocity ends the shot"));
}

TEST_F(BaseAmmoTest, AnImpactRecordsItsKindAndAShotWithoutAPlantRefundsNothing) {
  battle.Enemy({1, -0.2f});
  app.StepFrames(1);
  auto* original = shot->GetComponent<LineAmmo>();
  // The id goes on the template before the throw, so the thrown shot carries it into its impact.
  original->ammoId = 4;
  const int points = battle.logic().levelPoints();
  PlantBattle::Throw<LineAmmo>(shot, {0, 0}, {10, 0});
  // At 10 units per second the shot needs about 0.1 s to reach the enemy at x = 1, so half a
  // second is ample.
  app.StepSeconds(0.5f);
  // Asked of the class and not of the shot, which has ended by now.
  EXPECT_EQ(BaseAmmo::ammo(), 4);
  EXPECT_EQ(battle.logic().levelPoints(), points);
}

TEST_F(BaseAmmoTest, EachSplashHelperReachesTheEnemiesWhoseBoxMeetsItsCircleAndNoOthers) {
  const float r = CONST::CELL_RADIUS;
  engine::GameObject* original = battle.AmmoTemplate<HelperAmmo>();
  // One row per helper: apply runs it, effect reads what it did to an enemy, and inside is the
  // value expected on the enemy within reach. An enemy out of reach must read exactly 0.
  struct Splash {
    const char* name;
    std::function<void(HelperAmmo&)> apply;
    std::function<float(const BaseEnemy&)> effect;
    float inside;
  };
  // Damage is read as lost health, so an untouched enemy gives 0 like the three timers below. The
  // damage rows expect 1, the damage set with SetDamage.
  const auto lost = [](const BaseEnemy& enemy) { return enemy.healthMax() - enemy.health(); };
  const auto frozen = [](const BaseEnemy& enemy) { return enemy.freezeTime(); };
  const auto poisoned = [](const BaseEnemy& enemy) { return enemy.poisonTime(); };
  const auto slowed = [](const BaseEnemy& enemy) { return enemy.slowdownTime(); };
  const Splash splashes[] = {
      {"freeze", [](HelperAmmo& a) { a.MakeSplashFreeze(); }, frozen, CONST::EFFECT_FREEZE_AMMO_TIME},
      {"short poison", [](HelperAmmo& a) { a.MakeSplashPoison(); }, poisoned, 1},
      {"poison for a time", [](HelperAmmo& a) { a.MakeSplashPoison(2.5f); }, poisoned, 2.5f},
      {"slowdown", [](HelperAmmo& a) { a.MakeSplashSlowdown(); }, slowed, CONST::EFFECT_SLOWDOWN_AMMO_TIME},
      {"damage with the fire explosion", [](HelperAmmo& a) { a.MakeSplashDamage(false); }, lost, 1},
      {"damage with explosion 2", [](HelperAmmo& a) { a.MakeSplashDamage(2, false); }, lost, 1},
  };
  for (const Splash& splash : splashes) {
    // The near one's feet lie outside the circle, but its box reaches into it.
    StandingEnemy* near = battle.Enemy({1.3f * r, -0.5f * r});
    // Boxes reach about half a radius to each side, so this one begins near 1.5 r and misses the
    // circle, while the near one begins near 0.8 r and meets it.
    StandingEnemy* far = battle.Enemy({2 * r, 0});
    app.StepFrames(1);
    HelperAmmo* ammo = PlantBattle::Throw<HelperAmmo>(original, {0, 0}, {0, 0});
    ammo->SetDamage(1, 1);
    splash.apply(*ammo);
    EXPECT_FLOAT_EQ(splash.effect(*near), splash.inside) << splash.name;
    EXPECT_EQ(splash.effect(*far), 0) << splash.name;
    EXPECT_TRUE(ammo->impacts.empty()) << splash.name << ": a splash is no hit";
    // Each helper gets fresh enemies and a fresh projectile. Leftovers would carry their lost
    // health or running timers into the next row and would stand in its circle.
    engine::Destroy(near->gameObject());
    engine::Destroy(far->gameObject());
    engine::Destroy(ammo->gameObject());
    app.StepFrames(1);
  }
}

TEST_F(BaseAmmoTest, TheBurningSplashOfTheFireExplosionKillsBurningAndShowsTheExplosion) {
  // Half a point of health against a damage of 1, so the splash is certain to kill.
  StandingEnemy* enemy = battle.Enemy({0, 0}, 0.5f);
  app.StepFrames(1);
  HelperAmmo* ammo = PlantBattle::Throw<HelperAmmo>(battle.AmmoTemplate<HelperAmmo>(), {0, 0}, {0, 0});
  ammo->SetDamage(1, 1);
  // Counted beforehand, so that the check below measures only what this splash adds.
  const std::size_t explosions = engine::FindObjectsOfType<Boom>().size();
  EXPECT_EQ(ammo->MakeSplashDamage(true), 1);
  EXPECT_EQ(enemy->deaths, 1);
  EXPECT_TRUE(enemy->burnt);
  EXPECT_EQ(engine::FindObjectsOfType<Boom>().size(), explosions + 1);
}

TEST_F(BaseAmmoTest, TheSegmentWalkImpactsTheFirstEnemyOrWithAllEnemiesEveryOneItCrossesButTheExcluded) {
  const float r = CONST::CELL_RADIUS;
  // Spawned in this order, from the middle one out.
  StandingEnemy* middle = battle.Enemy({2 * r, 0});
  // Nearer to the segment's start than the middle one but spawned after it, so a walk that picked
  // by distance would give a different first hit.
  StandingEnemy* nearest = battle.Enemy({1 * r, 0});
  StandingEnemy* farthest = battle.Enemy({3 * r, 0});
  app.StepFrames(1);
  HelperAmmo* ammo = PlantBattle::Throw<HelperAmmo>(battle.AmmoTemplate<HelperAmmo>(), {0, 0}, {0, 0});
  // Runs level at half a radius above the enemies' positions, from x = 0 to 4 r, and so crosses
  // all three boxes at r, 2 r and 3 r.
  const Gemtrix::Segment segment({0, 0.5f * r}, {4 * r, 0.5f * r});
  struct Walk {
    const char* name;
    std::function<Gemtrix::IntersectResult()> walk;
    std::vector<BaseEnemy*> impacts;
  };
  const Walk walks[] = {
      {"first only", [&] { return ammo->IsCollisionPointEnemy(segment); }, {middle}},
      {"first only, it excluded",
       [&] { return ammo->IsCollisionPointEnemy(segment, false, middle); },
       {nearest}},
      {"all enemies",
       [&] { return ammo->IsCollisionPointEnemy(segment, true, nullptr); },
       {middle, nearest, farthest}},
      {"all enemies but one",
       [&] { return ammo->IsCollisionPointEnemy(segment, true, nearest); },
       {middle, farthest}},
  };
  for (const Walk& walk : walks) {
    ammo->impacts.clear();
    const Gemtrix::IntersectResult hit = walk.walk();
    EXPECT_EQ(ammo->impacts, walk.impacts) << walk.name;
    ASSERT_TRUE(hit.isExist()) << walk.name;
    // The expected point is computed by the enemy's own collision test. front() needs a non-empty
    // list, so a row added to this table must expect at least one impact.
    EXPECT_EQ(hit.position(), walk.impacts.front()->IsCollision(segment).position())
        << walk.name << ": the answer is the first enemy's hit";
  }
  ammo->impacts.clear();
  // The same span at a height of 2 r passes over all the boxes: no hit is returned and no impact
  // is made, even with all enemies asked for.
  EXPECT_FALSE(
      ammo->IsCollisionPointEnemy(Gemtrix::Segment({0, 2 * r}, {4 * r, 2 * r}), true, nullptr).isExist());
  EXPECT_TRUE(ammo->impacts.empty());
}

TEST_F(BaseAmmoTest, TheShelfWalksImpactTheFirstShelfOfTheListThatTheirShapeMeets) {
  // Added lower first: the list's order, not the nearness, picks the shelf.
  const std::shared_ptr<Shelf> lower = Shelf::Add(Shelf::Create(5, 5, 3));
  // Both shelves cover columns 5 to 7, so a vertical segment in column 6 meets the two of them.
  const std::shared_ptr<Shelf> upper = Shelf::Add(Shelf::Create(5, 3, 3));
  const float x = PathClass::XToCellCenterX(6);
  const float upperLine = PathClass::YToCellBottomY(3), lowerLine = PathClass::YToCellBottomY(5);
  const float touch = 0.2f * CONST::CELL_RADIUS;  // less than the circle's radius
  const Gemtrix::Circle above({x, upperLine + touch}, 0.25f * CONST::CELL_RADIUS);
  // Lies as far below the line as the other circle lies above it. Both overlap the line, 0.2
  // against a radius of 0.25, so only the side of the centre can tell them apart.
  const Gemtrix::Circle below({x, upperLine - touch}, 0.25f * CONST::CELL_RADIUS);
  engine::GameObject* original = battle.AmmoTemplate<HelperAmmo>();
  original->GetComponent<HelperAmmo>()->ammoId = 7;
  HelperAmmo* ammo = PlantBattle::Throw<HelperAmmo>(original, {0, 0}, {0, 0});
  struct Walk {
    const char* name;
    std::function<Gemtrix::IntersectResult()> walk;
    bool hits;
    float y;  // where it hits
  };
  // A shelf's line is the bottom of its row. A segment from the centre of row 2 to that of row 6
  // crosses the lines of rows 3 and 5, and one ending at the centre of row 3 stops half a cell
  // short.
  const Walk walks[] = {
      {"a segment down through both shelves",
       [&] {
         return ammo->IsCollisionPointShelf(
             Gemtrix::Segment({x, PathClass::YToCellCenterY(2)}, {x, PathClass::YToCellCenterY(6)}));
       },
       true, lowerLine},
      {"a segment that stops short of the upper line",
       [&] {
         return ammo->IsCollisionPointShelf(
             Gemtrix::Segment({x, PathClass::YToCellCenterY(2)}, {x, PathClass::YToCellCenterY(3)}));
       },
       false, 0},
      {"a segment beside the shelves",
       [&] {
         const float beside = PathClass::XToCellCenterX(9);
         return ammo->IsCollisionPointShelf(Gemtrix::Segment({beside, PathClass::YToCellCenterY(2)},
                                                             {beside, PathClass::YToCellCenterY(6)}));
       },
       false, 0},
      {"a circle resting on the upper line", [&] { return ammo->IsCollisionCircleShelf(above); }, true,
       upperLine},
      {"a circle whose centre is below the line", [&] { return ammo->IsCollisionCircleShelf(below); }, false,
       0},
  };
  for (const Walk& walk : walks) {
    ammo->impacts.clear();
    const Gemtrix::IntersectResult hit = walk.walk();
    ASSERT_EQ(hit.isExist(), walk.hits) << walk.name;
    // A hit gives exactly one entry, and it is null because a shelf is no enemy; a miss gives
    // none.
    EXPECT_EQ(ammo->impacts, walk.hits ? std::vector<BaseEnemy*>{nullptr} : std::vector<BaseEnemy*>{})
        << walk.name;
    if (walk.hits) {
      EXPECT_NEAR(hit.position().y, walk.y, 1e-4f) << walk.name;
      EXPECT_EQ(BaseAmmo::ammo(), 7) << walk.name << ": a shelf hit is an impact too";
    }
  }
}

// The last impact is kept from level to level and forgotten only when an application starts.
TEST(BaseAmmoRun, ANewApplicationStartsWithoutALastImpact) {
  {
    // The inner scope ends this application before the next one is made.
    TestApp app;
    PlantBattle battle(app);
    engine::GameObject* shot = battle.AmmoTemplate<LineAmmo>();
    shot->GetComponent<LineAmmo>()->ammoId = 4;
    battle.Enemy({1, -0.2f});
    app.StepFrames(1);
    PlantBattle::Throw<LineAmmo>(shot, {0, 0}, {10, 0});
    app.StepSeconds(0.5f);
    // Makes sure there is an impact to forget; without it the last check could pass for nothing.
    ASSERT_EQ(BaseAmmo::ammo(), 4);
  }
  const TestApp next;
  EXPECT_EQ(BaseAmmo::ammo(), -1);
}

}  // namespace
}  // namespace rootmire
