#include "plants/SunflowerAG.h"

#include "data/CONST.h"
#include "engine/Random.h"
#include "plants/AimLine.h"
#include "plants/HeadTurn.h"
#include "plants/ammo/BaseAmmo.h"

namespace rootmire {

namespace {

constexpr float HEAD_TURN = 0.85f;  // of the aim angle
constexpr float HEAD_RAISE = 15;    // degrees

}  // namespace

void SunflowerAG::Init() {
  param = PlantParameter(CONST::SUNFLOWER_AMMO_PER_SHOOT - 1, CONST::SUNFLOWER_CHARGE_COUNT,
                         CONST::SUNFLOWER_AMMO_COUNT, CONST::SUNFLOWER_DISPERSION, CONST::SUNFLOWER_PERIOD);
  BasePlant::Init();
}

// One seed of the burst, from where the mouth is now, within the spread of the aim line.
BaseAmmo* SunflowerAG::MakeShot() {
  BaseAmmo* seed = BasePlant::MakeShot();
  if (!seed) return nullptr;
  const float turn = (2 * engine::Random::value() - 1) * param.ammoDispersion;
  const engine::Vector3 velocity =
      engine::Quaternion::AngleAxis(turn, {0, 0, 1}) * AimDirection() * CONST::SUNFLOWER_AMMO_MAX_SPEED;
  seed->Throw({velocity.x, velocity.y});
  return seed;
}

void SunflowerAG::RotateHead() {
  TurnHead(HEAD_AXIS::X, HEAD_TURN * AimAngle() + HEAD_RAISE, HeadTurn::Replaced);
}

void SunflowerAG::ShowAim() {
  ShowStraightAim(AimLine::OnBoard);
}

}  // namespace rootmire
