/*
 * Sets the pepper's numbers, throws its shot at the arc velocity and turns its head, on top of
 * what BasePlant does.
 */
#include "plants/Pepper.h"

#include "data/CONST.h"
#include "plants/HeadTurn.h"
#include "plants/ammo/BaseAmmo.h"

namespace rootmire {

namespace {

constexpr float HEAD_TURN = -0.85f;  // of the aim angle
constexpr float HEAD_TILT = 15;      // degrees
constexpr float CLIP_WRAP = 360;     // the pepper's clips pose its head a turn further

}  // namespace

void Pepper::Init() {
  param = PlantParameter(0, CONST::PEPPER_CHARGE_COUNT, CONST::PEPPER_AMMO_COUNT, 0, CONST::PEPPER_PERIOD);
  BasePlant::Init();
  SlowAimLoop();
}

BaseAmmo* Pepper::MakeShot() {
  BaseAmmo* shot = BasePlant::MakeShot();
  if (shot) shot->Throw(GetVelocity());
  return shot;
}

void Pepper::RotateHead() {
  // An aim angle of 20 gives -17 + 15 = -2. The rise heads for -2 + 360 = 358, the same direction,
  // so the pose does not jump when the aim phases return plain -2.
  TurnHead(HEAD_AXIS::Y, HEAD_TURN * AimAngle() + HEAD_TILT,
           [](const HeadPhase& at, float animated, float target) {
             return HeadTurn::Lob(at, animated, target, CLIP_WRAP);
           });
}

void Pepper::ShowAim() {
  ShowArcAim();
}

}  // namespace rootmire
