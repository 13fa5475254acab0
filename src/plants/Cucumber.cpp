/*
 * Shoots straight: MakeShot lets the base create the shot and throws it along the aim direction,
 * the direction RotateHead and ShowAim also follow.
 */
#include "plants/Cucumber.h"

#include "data/CONST.h"
#include "plants/AimLine.h"
#include "plants/HeadTurn.h"
#include "plants/ammo/BaseAmmo.h"

namespace rootmire {

namespace {

constexpr float HEAD_TURN = -0.85f;  // of the aim angle

}  // namespace

void Cucumber::Init() {
  param =
      PlantParameter(0, CONST::CUCUMBER_CHARGE_COUNT, CONST::CUCUMBER_AMMO_COUNT, 0, CONST::CUCUMBER_PERIOD);
  BasePlant::Init();
}

BaseAmmo* Cucumber::MakeShot() {
  BaseAmmo* shot = BasePlant::MakeShot();
  if (!shot) return nullptr;
  const engine::Vector3 velocity = AimDirection() * CONST::CUCUMBER_AMMO_MAX_SPEED;
  shot->Throw({velocity.x, velocity.y});
  return shot;
}

void Cucumber::RotateHead() {
  TurnHead(HEAD_AXIS::Y, HEAD_TURN * AimAngle(), HeadTurn::Added);
}

// Only the step out of AIM_LOOP loses its blend. The test comes before the base call, while _phase
// still names the phase being left.
void Cucumber::NextPhase(bool blend) {
  BasePlant::NextPhase(blend && _phase != PLANT_PHASE::AIM_LOOP);
}

void Cucumber::ShowAim() {
  ShowStraightAim(AimLine::OnBoard);
}

}  // namespace rootmire
