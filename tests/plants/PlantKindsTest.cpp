// What sets the plant kinds apart: the peas' pooled fan, the heads' turns, the lobbing kinds'
// arc, the tomato in the tomato's mouth and the corn's super cycle.
#include <gtest/gtest.h>

#include <cmath>
#include <memory>
#include <set>
#include <vector>

#include "data/CONST.h"
#include "data/Upgrade.h"
#include "engine/GameObject.h"
#include "engine/Mesh.h"
#include "engine/MeshRenderer.h"
#include "engine/SkinnedMeshRenderer.h"
#include "engine/Transform.h"
#include "plants/Corn.h"
#include "plants/Cucumber.h"
#include "plants/Peas.h"
#include "plants/Pepper.h"
#include "plants/PlantBattle.h"
#include "plants/SunflowerAG.h"
#include "plants/Tomato.h"
#include "plants/ammo/CornAmmo.h"
#include "plants/ammo/CucumberAmmo.h"
#include "plants/ammo/PeasAmmo.h"
#include "plants/ammo/PepperAmmo.h"
#include "plants/ammo/SunflowerAmmo.h"
#include "plants/ammo/TomatoAmmo.h"

namespace rootmire {
namespace {

using engine::Vector2;
using engine::Vector3;
using PHASE = PLANT_PHASE;
using test::PlantBattle;
using test::TestApp;

class PlantKindsTest : public ::testing::Test {
 protected:
  PlantKindsTest() : battle(app) {}

  // Gives the plant its own projectile template and lets one frame pass before the test uses it.
  template <class Kind, class Ammo>
  Kind* Make(UPGRADE_ENTITY entity) {
    PlantBattle::PlantSetup setup;
    setup.ammo = battle.AmmoTemplate<Ammo>();
    setup.upgradeEntity = entity;
    Kind* plant = battle.Plant<Kind>(setup);
    app.StepFrames(1);
    return plant;
  }
  // Measures from the plant's feet, not its mouth. The parameter up is in world units, so a caller
  // who wants a cell radius passes CELL_RADIUS itself.
  Vector2 Ahead(const BasePlant& plant, float up = 0) const {
    const Vector3 at = plant.transform()->position();
    return {at.x + 5 * CONST::CELL_RADIUS, at.y + up};
  }
  // Aims at the point, releases and waits until the attack has ended.
  void Attack(BasePlant& plant, Vector2 aim) {
    PlantBattle::AimAndRelease(plant, aim);
    // Stops as soon as ATTACK_END is reached, when the shots have been thrown but are still fresh.
    // A failed assertion leaves only this helper, not the calling test.
    ASSERT_TRUE(battle.StepUntil([&] { return plant.phase() == PHASE::ATTACK_END; }, 2));
  }

  // The arc launched from the plant's mouth with the kind's launch passes through every aim
  // point it takes; level with the mouth it leaves at 30 degrees, steeper above, flatter below.
  template <class Kind, class Ammo>
  void ExpectArcThroughTheAimPoint(UPGRADE_ENTITY entity) {
    Kind* plant = Make<Kind, Ammo>(entity);
    const Vector3 mouth = plant->mouth->position();
    const float g = CONST::GRAVITY.y;
    struct Aim {
      const char* name;
      float up;  // R above the mouth
    };
    // The level case must stay first, because the other two are compared with the angle it stores.
    const Aim aims[] = {{"level", 0}, {"above", 2}, {"below", -2}};
    float levelAngle = 0;
    for (const Aim& aim : aims) {
      const Vector2 point{mouth.x + 5 * CONST::CELL_RADIUS, mouth.y + aim.up * CONST::CELL_RADIUS};
      plant->Aim(point);
      ASSERT_EQ(plant->aimPosition(), point) << aim.name;
      const Vector2 v = plant->GetVelocity();
      // Horizontal speed is constant, so this is the time at which the arc reaches the point's x.
      // The height at that time must then equal the point's y.
      const float t = (point.x - mouth.x) / v.x;
      EXPECT_NEAR(mouth.y + v.y * t + 0.5f * g * t * t, point.y, 1e-3f) << aim.name;
      const float angle = std::atan2(v.y, v.x) * engine::Mathf::Rad2Deg;
      if (aim.up == 0) {
        EXPECT_NEAR(angle, 30, 1e-3f);
        levelAngle = angle;
      } else {
        // Compares two truths: for the point above, the angle must be greater than the level one,
        // and for the point below it must not be.
        EXPECT_EQ(angle > levelAngle, aim.up > 0) << aim.name;
      }
    }
  }

  // The shot's own arc, from where and how it was thrown, meets the aim point.
  template <class Kind, class Ammo>
  void ExpectThrownThroughTheAimPoint(UPGRADE_ENTITY entity) {
    Kind* plant = Make<Kind, Ammo>(entity);
    const Vector2 aim = Ahead(*plant, CONST::CELL_RADIUS);
    Attack(*plant, aim);
    const std::vector<Ammo*> shots = PlantBattle::Shots<Ammo>();
    ASSERT_EQ(shots.size(), 1u);
    // Uses the shot's recorded start instead of the mouth, so the check does not depend on how far
    // the head has turned since.
    const Vector3 from = shots[0]->startPosition(), v = shots[0]->startVelocity();
    const float t = (aim.x - from.x) / v.x;
    EXPECT_NEAR(from.y + v.y * t + 0.5f * CONST::GRAVITY.y * t * t, aim.y, 1e-3f);
    // The next kind is built at the same slot, so this shot and its plant are cleared away first.
    engine::Destroy(shots[0]->gameObject());
    engine::Destroy(plant->gameObject());
    app.StepFrames(1);
  }

  // Declared before battle, which keeps a reference to it: the app is constructed first and
  // destroyed last.
  TestApp app;
  PlantBattle battle;
};

// ---- the peas ----

TEST_F(PlantKindsTest, ThePeasThrowTheSameFivePeasWithEveryVolleyInAFixedFan) {
  auto* peas = Make<Peas, PeasAmmo>(UPGRADE_ENTITY::PEAS);
  Attack(*peas, Ahead(*peas));
  // Collects the addresses of the peas. Five different ones show that no pea is listed twice, and
  // comparing the set after the next volley shows whether the same objects fly again.
  std::set<const PeasAmmo*> first;
  for (const auto& pea : peas->ammos()) first.insert(pea.get());
  EXPECT_EQ(first.size(), 5u);
  std::vector<float> turns;
  const Vector2 aim = peas->aimPosition();
  const Vector3 mouth = peas->mouth->position();
  const float aimAngle = std::atan2(aim.y - mouth.y, aim.x - mouth.x) * engine::Mathf::Rad2Deg;
  for (const auto& pea : peas->ammos()) {
    const Vector3 v = pea->startVelocity();
    // Rounded to a tenth of a degree, so that the fan can be compared exactly. A turn of -3.498
    // becomes round(-34.98) / 10 = -3.5.
    turns.push_back(std::round((std::atan2(v.y, v.x) * engine::Mathf::Rad2Deg - aimAngle) * 10) / 10);
    EXPECT_GE(v.Magnitude(), 13.5f * 0.95f);
    EXPECT_LE(v.Magnitude(), 16.5f);
  }
  EXPECT_EQ(turns, (std::vector<float>{-7, -3.5f, 0, 3.5f, 7}));
  ASSERT_TRUE(battle.StepUntilPhase(*peas, PHASE::IDLE, 2));
  Attack(*peas, Ahead(*peas, 1));
  std::set<const PeasAmmo*> second;
  for (const auto& pea : peas->ammos()) second.insert(pea.get());
  EXPECT_EQ(second, first);
  // A volley that created new peas beside the old ones would be found here as more than five.
  EXPECT_EQ(PlantBattle::Shots<PeasAmmo>().size(), 5u);
}

TEST_F(PlantKindsTest, AVolleyWhoseFivePeasAllHitCountsForTheStreakAndEachVolleyStartsTheCountAgain) {
  auto* peas = Make<Peas, PeasAmmo>(UPGRADE_ENTITY::PEAS);
  // A wall across the fan.
  const Vector2 aim = Ahead(*peas);
  // The feet stand 1.1, 0.7 and 0.3 below the aim height and 0.1 above it. Each box reaches one
  // radius up from there, so the four together cover the spread of the fan.
  for (float dy : {-0.8f, -0.4f, 0.0f, 0.4f}) battle.Enemy({aim.x - 1.5f, aim.y + dy - 0.3f}, 50);
  // The enemies' boxes are computed in this frame and must exist before the peas arrive.
  app.StepFrames(1);
  Attack(*peas, aim);
  // The counter is static and shared by all peas plants, so the condition needs no capture.
  ASSERT_TRUE(battle.StepUntil([] { return Peas::hitCount == 5; }, 1));
  EXPECT_TRUE(app.log().Contains("Fake PEAS_AMMO"));
  ASSERT_TRUE(battle.StepUntilPhase(*peas, PHASE::IDLE, 2));
  Attack(*peas, aim);
  EXPECT_EQ(Peas::hitCount, 0);  // the new volley's peas are still on their way
  EXPECT_TRUE(battle.StepUntil([] { return Peas::hitCount == 5; }, 1));
}

TEST_F(PlantKindsTest, EveryPeaOfEveryVolleyCarriesThePeasGadgetDamage) {
  auto* peas = Make<Peas, PeasAmmo>(UPGRADE_ENTITY::PEAS);
  peas->TakeGadget();
  const float expected = CONST::PEAS_DAMAGE + CONST::PEAS_SECRET_ADD_DAMAGE[0];
  // The second volley flies with the reused peas, so it would show a bonus that is lost on reuse
  // or added a second time.
  for (int volley = 0; volley < 2; ++volley) {
    Attack(*peas, Ahead(*peas));
    for (const auto& pea : peas->ammos()) EXPECT_NEAR(pea->damage(), expected, 1e-5f) << volley;
    ASSERT_TRUE(battle.StepUntilPhase(*peas, PHASE::IDLE, 2));
  }
}

// ---- heads ----

TEST_F(PlantKindsTest, AimingStraightRightKeepsThePeasHeadAndRaisesTheSunflowersFifteenDegrees) {
  auto* peas = Make<Peas, PeasAmmo>(UPGRADE_ENTITY::PEAS);
  auto* sunflower = Make<SunflowerAG, SunflowerAmmo>(UPGRADE_ENTITY::SUNFLOWER);
  for (BasePlant* plant : std::vector<BasePlant*>{peas, sunflower}) {
    const Vector3 mouth = plant->mouth->position();
    // Aiming level with the mouth makes the direction zero degrees, so any angle left on the head
    // is the kind's own offset.
    plant->Aim({mouth.x + 5 * CONST::CELL_RADIUS, mouth.y});
    ASSERT_TRUE(battle.StepUntilPhase(*plant, PHASE::AIM_LOOP, 1));
    app.StepFrames(2);
  }
  // The two heads turn about different local axes: y is read for the peas and x for the sunflower.
  EXPECT_NEAR(peas->head_->localEulerAngles().y, 0, 0.5f);
  EXPECT_NEAR(sunflower->head_->localEulerAngles().x, 15, 0.5f);
}

// ---- the tomato ----

// ---- the lobbing kinds ----

TEST_F(PlantKindsTest, TheTomatosAndThePeppersLaunchAndTheCucumbersUnusedOneMeetTheAimPoint) {
  ExpectArcThroughTheAimPoint<Tomato, TomatoAmmo>(UPGRADE_ENTITY::TOMATO);
  ExpectArcThroughTheAimPoint<Pepper, PepperAmmo>(UPGRADE_ENTITY::PEPPER);
  ExpectArcThroughTheAimPoint<Cucumber, CucumberAmmo>(UPGRADE_ENTITY::CUCUMBER);
}

TEST_F(PlantKindsTest, TheTomatoAndThePepperThrowTheirShotOnTheArcThroughTheAimPoint) {
  ExpectThrownThroughTheAimPoint<Tomato, TomatoAmmo>(UPGRADE_ENTITY::TOMATO);
  ExpectThrownThroughTheAimPoint<Pepper, PepperAmmo>(UPGRADE_ENTITY::PEPPER);
}

TEST_F(PlantKindsTest, TheTomatoInTheMouthIsGoneFromTheThrowUntilTheReloadsLoops) {
  auto* tomato = Make<Tomato, TomatoAmmo>(UPGRADE_ENTITY::TOMATO);
  // Hangs under the mouth in place of a model's tomato. Its renderer's enabled flag is what the
  // test records.
  engine::GameObject* held = engine::GameObject::Create("Held", tomato->mouth);
  auto* renderer = held->AddComponent<engine::MeshRenderer>();
  std::set<PHASE> hidden, shown;
  // Uses up the whole load: the attacks before the last return to idle, and the last one leads
  // into the reload.
  for (int attack = 0; attack < CONST::TOMATO_AMMO_COUNT; ++attack) {
    PlantBattle::AimAndRelease(*tomato, Ahead(*tomato));
    // The condition doubles as a recorder, filing the current phase under shown or hidden in each
    // frame.
    battle.StepUntil(
        [&] {
          (renderer->enabled ? shown : hidden).insert(tomato->phase());
          // On the last attack this is never true, so the stepping runs its full 8 seconds and
          // records the reload phases as well.
          return tomato->phase() == PHASE::IDLE && attack + 1 < CONST::TOMATO_AMMO_COUNT;
        },
        attack + 1 < CONST::TOMATO_AMMO_COUNT ? 3 : 8);
  }
  // Equality matters here: it also proves that the tomato was not hidden in any other phase, such
  // as RELOAD_LOOP.
  EXPECT_EQ(hidden, (std::set<PHASE>{PHASE::ATTACK_END, PHASE::RELOAD_START}));
  EXPECT_TRUE(shown.contains(PHASE::RELOAD_LOOP));
  EXPECT_TRUE(shown.contains(PHASE::IDLE));
}

// ---- the corn ----

class CornTest : public PlantKindsTest {
 protected:
  // Adds the skinned head that the hand-made plant lacks, with a mesh just long enough to hold the
  // cob's texture coordinates.
  CornTest() {
    corn = Make<Corn, CornAmmo>(UPGRADE_ENTITY::CORN);
    auto mesh = std::make_shared<engine::Mesh>();
    // All coordinates start at y = 0.9, which ShowsSuperCob reads as the normal look because it is
    // not below 0.5.
    mesh->uv.assign(Corn::COB_FIRST_UV + Corn::COB_UV_COUNT, Vector2{0.1f, 0.9f});
    engine::GameObject* head = engine::GameObject::Create("CornHead", corn->transform());
    corn->head = head->AddComponent<engine::SkinnedMeshRenderer>();
    corn->head->sharedMesh = mesh;
  }
  // One shot and its whole reload; answers whether the cob was super.
  bool ShootAndReload() {
    PlantBattle::AimAndRelease(*corn, Ahead(*corn));
    bool super = false;
    battle.StepUntil(
        [&] {
          // The cob can be gone before the reload loops begin, so the flag is gathered in each
          // frame and kept once seen.
          for (CornAmmo* cob : PlantBattle::Shots<CornAmmo>()) super = super || cob->isSuper;
          return corn->phase() == PHASE::RELOAD_LOOP;
        },
        2);
    // An EXPECT, because gtest's fatal assertions cannot be used in a function that returns a
    // value.
    EXPECT_TRUE(battle.StepUntilPhase(*corn, PHASE::IDLE, 8));
    // A super cob still in the air would otherwise be counted as the next shot's.
    for (CornAmmo* cob : PlantBattle::Shots<CornAmmo>()) engine::Destroy(cob->gameObject());
    app.StepFrames(1);
    return super;
  }
  bool ShowsSuperCob() const { return corn->head->sharedMesh->uv[Corn::COB_FIRST_UV].y < 0.5f; }

  Corn* corn = nullptr;
};

TEST_F(CornTest, AtTheTopLevelEveryThirdCobIsSuperAndItsLookShowsFromTheReloadBefore) {
  Upgrade::SetValue(UPGRADE_ENTITY::CORN, 2);
  // The corn was built before the level was set, so it is told about the change.
  corn->AfterUpgrade();
  std::vector<bool> super, look;
  for (int shot = 1; shot <= 6; ++shot) {
    super.push_back(ShootAndReload());
    // Read after the reload, so the look belongs to the next cob: shots 2 and 5 leave the super
    // look, and shots 3 and 6 are super.
    look.push_back(ShowsSuperCob());
  }
  EXPECT_EQ(super, (std::vector<bool>{false, false, true, false, false, true}));
  EXPECT_EQ(look, (std::vector<bool>{false, true, false, false, true, false}));
}

TEST_F(CornTest, BelowTheTopLevelNoCobIsSuperAndTheEndOfATrialTakesTheLookAway) {
  Upgrade::SetValue(UPGRADE_ENTITY::CORN, 1);
  corn->AfterUpgrade();
  for (int shot = 1; shot <= 3; ++shot) EXPECT_FALSE(ShootAndReload()) << shot;
  // A trial is expressed by naming the upgrade in tempUpgrade while the stored level stays 1.
  Upgrade::tempUpgrade = UPGRADE_ENTITY::CORN;
  corn->AfterUpgrade();
  ShootAndReload();
  ShootAndReload();
  ASSERT_TRUE(ShowsSuperCob());
  // ALL stands for no trial of the corn. The look shown for the coming cob must go at once,
  // without another shot or frame.
  Upgrade::tempUpgrade = UPGRADE_ENTITY::ALL;
  corn->AfterUpgrade();
  EXPECT_FALSE(ShowsSuperCob());
  EXPECT_FALSE(corn->isSuper());
}

TEST_F(CornTest, AStompsReloadStartsStraightWithItsLoops) {
  corn->StartReload();
  // Checked without stepping a frame: the call itself must skip RELOAD_START.
  EXPECT_EQ(corn->phase(), PHASE::RELOAD_LOOP);
}

}  // namespace
}  // namespace rootmire
