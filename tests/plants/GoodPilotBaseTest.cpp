/*
 * Checks a plane that crosses the board, drops one bomb when tapped and then climbs away. Plane()
 * scripts the random draws, wires the clips, the bomb template and a GoodPilotClick that has the
 * plane as owner, and calls Appearance. Taps go through InputElementBase::PressAll, while tests of
 * the attack itself call StartAttack directly. The phase runs from MOVE through ATTACK to ESCAPE,
 * and a pause holds the plane where it is.
 */
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "battle/GameLogic.h"
#include "battle/InputElementBase.h"
#include "battle/PathClass.h"
#include "data/CONST.h"
#include "engine/Animation.h"
#include "engine/GameObject.h"
#include "engine/Random.h"
#include "engine/Transform.h"
#include "plants/GoodPilotBase.h"
#include "plants/GoodPilotClick.h"
#include "plants/PlantBattle.h"
#include "plants/ammo/PilotAmmoBase.h"

namespace rootmire {
namespace {

using engine::Vector2;
using engine::Vector3;
using test::PlantBattle;
using PHASE = GOOD_PILOT_PHASE;

constexpr float AT_LENGTH = 0.5f;

class GoodPilotBaseTest : public ::testing::Test {
 protected:
  // A plane made the way a template copy is, with its bomb and its tap target; fromRight picks
  // the side it draws, and its speed has no spread.
  template <class Kind = PilotGood>
  Kind* Plane(bool fromRight, std::vector<std::string> clips = {"mov", "at"}) {
    // The draws must be queued before the plane appears. The first picks the side, 0.9 for the
    // right and 0.1 for the left; the second, 0.5, leaves the speed at exactly
    // GOOD_PILOT_MOVE_SPEED.
    engine::Random::Script({fromRight ? 0.9f : 0.1f, 0.5f});
    engine::GameObject* object = engine::GameObject::Create("Plane");
    object->SetActive(false);
    auto* animation = object->AddComponent<engine::Animation>();
    animation->playAutomatically = false;
    for (const std::string& name : clips)
      animation->AddClip(std::make_shared<engine::AnimationClip>(name, AT_LENGTH, engine::WrapMode::LOOP));
    auto* plane = object->AddComponent<Kind>();
    plane->anim = animation;
    plane->ammo = bomb->GetComponent<PilotAmmoBase>();
    object->AddComponent<GoodPilotClick>()->owner = plane;
    object->SetActive(true);
    plane->Appearance(false);
    return plane;
  }

  bool StepUntil(const std::function<bool()>& done, float seconds) { return battle.StepUntil(done, seconds); }

  test::TestApp app;
  PlantBattle battle{app};
  // Declared after battle because its initializer calls it, and members are initialized in the
  // order of their declaration.
  engine::GameObject* bomb = battle.AmmoTemplate<PilotAmmo>();
};

TEST_F(GoodPilotBaseTest, AnUntappedPlaneCrossesFourteenCellsInTenSecondsFromEitherSide) {
  for (const bool fromRight : {true, false}) {
    SCOPED_TRACE(fromRight ? "from the right" : "from the left");
    const engine::Ref<GoodPilotBase> plane = Plane(fromRight);
    const float side = fromRight ? 1 : -1;
    EXPECT_FLOAT_EQ(plane->side(), side);
    // The board is centred on x = 0, so the mirror image of column 12 is column -1, where planes
    // from the left start.
    EXPECT_FLOAT_EQ(plane->transform()->position().x, side * PathClass::XToCellCenterX(12));
    EXPECT_FLOAT_EQ(plane->transform()->position().y, PathClass::YToCellBottomY(0));
    EXPECT_FLOAT_EQ(plane->transform()->localScale().x, side * CONST::CHARACTER_SIZE_MULTIPLIER);
    EXPECT_FLOAT_EQ(plane->speed(), CONST::GOOD_PILOT_MOVE_SPEED);
    // Fourteen cells in ten seconds is 1.4 cells a second; the plane must still exist at 9.95 s
    // and be gone by 10.05 s.
    app.StepSeconds(9.95f);
    EXPECT_TRUE(plane);
    app.StepSeconds(0.1f);
    EXPECT_FALSE(plane);
  }
}

TEST_F(GoodPilotBaseTest, TheFirstPlaneOfALevelEntersFromTheLeft) {
  GoodPilotBase* plane = Plane(true);
  // Plane(true) has already appeared on the right, so a side of -1 afterwards shows that the
  // argument overrides the draw.
  plane->Appearance(true);
  EXPECT_FLOAT_EQ(plane->side(), -1);
  EXPECT_FLOAT_EQ(plane->transform()->position().x, PathClass::XToCellCenterX(-1));
}

TEST_F(GoodPilotBaseTest, ATapInsideThePlanesBoxDropsOneBombAndASecondTapIsNotTaken) {
  GoodPilotBase* plane = Plane(true);
  app.StepFrames(1);
  const Vector3 p = plane->transform()->position();
  const float r = CONST::CELL_RADIUS;
  // The box is not centred on the plane's position: 0.41 radii below it is already outside, while
  // 0.8 radii above it is still inside.
  EXPECT_EQ(InputElementBase::PressAll({p.x, p.y - 0.41f * r}), nullptr) << "below its box";
  // Read after the missed tap, so that the difference below is the price of one bomb.
  const int points = battle.logic().levelPoints();
  EXPECT_NE(InputElementBase::PressAll({p.x, p.y + 0.8f * r}), nullptr) << "its top edge is inside";
  EXPECT_EQ(battle.logic().levelPoints(), points - CONST::BOMB_SHOT_AMMO_POINTS);
  EXPECT_EQ(plane->phase(), PHASE::ATTACK);
  const std::vector<PilotAmmoBase*> bombs = PlantBattle::Shots<PilotAmmoBase>();
  ASSERT_EQ(bombs.size(), 1u);
  EXPECT_EQ(InputElementBase::PressAll({p.x, p.y}), nullptr) << "in the same frame";
  app.StepFrames(1);
  // The plane has moved on by a frame, so its x is read again; with the old one the tap might miss
  // the box and prove nothing about the phase.
  EXPECT_EQ(InputElementBase::PressAll(Vector2{plane->transform()->position().x, p.y}), nullptr);
  EXPECT_EQ(PlantBattle::Shots<PilotAmmoBase>().size(), 1u);
}

TEST_F(GoodPilotBaseTest, TheBombStartsHalfACellAheadAndThePlaneClimbsAwayAfterItsClip) {
  GoodPilotBase* plane = Plane(true);
  app.StepFrames(1);
  const Vector3 p = plane->transform()->position();
  plane->StartAttack();
  ASSERT_EQ(PlantBattle::Shots<PilotAmmoBase>().size(), 1u);
  const PilotAmmoBase* dropped = PlantBattle::Shots<PilotAmmoBase>().front();
  // This plane flies left, so ahead means a smaller x.
  EXPECT_FLOAT_EQ(dropped->transform()->position().x, p.x - 0.5f * CONST::CELL_SIZE.x);
  ASSERT_TRUE(StepUntil([&] { return plane->phase() == PHASE::ESCAPE; }, AT_LENGTH + 0.1f));
  const Vector3 from = plane->transform()->position();
  app.StepSeconds(0.5f);
  const Vector3 to = plane->transform()->position();
  // The escape runs at one and a half times the flight speed: half a second covers 0.75 times
  // GOOD_PILOT_MOVE_SPEED in cells.
  EXPECT_NEAR(from.x - to.x, 1.5f * CONST::GOOD_PILOT_MOVE_SPEED * CONST::CELL_SIZE.x * 0.5f, 0.05f);
  EXPECT_GT(to.y, from.y);
  EXPECT_LT(plane->transform()->localEulerAngles().z, 0) << "the nose turns up as it climbs left";
}

TEST_F(GoodPilotBaseTest, APlaneWithoutItsAttackClipClimbsAwayAtOnceAndResumesNoClipAfterAPause) {
  GoodPilotBase* plane = Plane(true, {"mov"});
  app.StepFrames(1);
  plane->StartAttack();
  app.StepFrames(1);
  EXPECT_EQ(plane->phase(), PHASE::ESCAPE);
  EXPECT_TRUE(app.log().Contains("NO ANIMATION: at"));
  // The pause comes when no clip is playing, so the end of it must neither restart one nor throw
  // the plane back to an earlier phase.
  GameLogic::Pause();
  app.StepFrames(2);
  GameLogic::UnPause();
  app.StepFrames(2);
  EXPECT_EQ(plane->phase(), PHASE::ESCAPE);
}

TEST_F(GoodPilotBaseTest, APlanePausedWithoutItsFlightClipAsksForNoClipWhenThePauseEnds) {
  GoodPilotBase* plane = Plane(true, {"at"});
  EXPECT_EQ(app.log().Count("NO ANIMATION: mov"), 1);
  GameLogic::Pause();
  app.StepFrames(2);
  GameLogic::UnPause();
  app.StepFrames(2);
  // The one message dates from the plane's appearance. The end of the pause adds none, and the
  // plane stays in its flight phase without a clip.
  EXPECT_EQ(app.log().Count("NO ANIMATION: mov"), 1);
  EXPECT_EQ(plane->phase(), PHASE::MOVE);
  EXPECT_FALSE(plane->anim->isPlaying());
}

TEST_F(GoodPilotBaseTest, APausedPlaneStandsStillAndTakesNoTap) {
  GoodPilotBase* plane = Plane(true);
  app.StepFrames(1);
  GameLogic::Pause();
  const Vector3 p = plane->transform()->position();
  app.StepSeconds(1);
  EXPECT_EQ(plane->transform()->position(), p);
  // The point is inside the plane's box, as the plane has not moved, so it is the pause that
  // refuses the tap.
  EXPECT_EQ(InputElementBase::PressAll({p.x, p.y}), nullptr);
  GameLogic::UnPause();
  app.StepFrames(2);
  EXPECT_LT(plane->transform()->position().x, p.x);
}

}  // namespace
}  // namespace rootmire
