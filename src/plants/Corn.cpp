#include "plants/Corn.h"

#include "battle/GameLogic.h"
#include "data/CONST.h"
#include "engine/Mesh.h"
#include "engine/SkinnedMeshRenderer.h"
#include "plants/AimLine.h"
#include "plants/HeadTurn.h"
#include "plants/ammo/CornAmmo.h"

namespace rootmire {

namespace {

// The corn's clips pose its head at 75 degrees, a turn further: aiming level gives 435.
constexpr float HEAD_AHEAD = 435;
constexpr float AIM_LOOP_PLAYS = 2;
constexpr int SUPER_LEVEL = 2;
// The shot after this many since the last super one is super.
constexpr int SUPER_AFTER = CONST::CORN_SUPER_NUMBER - 1;

}  // namespace

void Corn::Init() {
  param = PlantParameter(0, CONST::CORN_CHARGE_COUNT, CONST::CORN_AMMO_COUNT, 0, CONST::CORN_PERIOD);
  BasePlant::Init();
  param.phaseLength[static_cast<std::size_t>(PLANT_PHASE::AIM_LOOP)] *= AIM_LOOP_PLAYS;
}

BaseAmmo* Corn::MakeShot() {
  BaseAmmo* made = BasePlant::MakeShot();
  auto* cob = made ? made->GetComponent<CornAmmo>() : nullptr;
  ++_ammoNumber;
  if (cob) {
    if (_ammoNumber > SUPER_AFTER) cob->isSuper = _upgradeValue >= SUPER_LEVEL;
    const engine::Vector3 velocity = AimDirection() * CONST::CORN_AMMO_MAX_SPEED;
    cob->Throw({velocity.x, velocity.y});
  }
  GameLogic::ShotTomato(false);
  return made;
}

void Corn::PhaseStarted() {
  if (_phase != PLANT_PHASE::RELOAD_END) return;
  if (_ammoNumber > SUPER_AFTER) _ammoNumber = 0;
  if (!_mesh && head && head->sharedMesh) _mesh = std::make_shared<engine::Mesh>(*head->sharedMesh);
  if (_upgradeValue < SUPER_LEVEL) return;
  if (_isSuper) ShowSuperLook(false);
  if (_ammoNumber + 1 >= CONST::CORN_SUPER_NUMBER) ShowSuperLook(true);
}

void Corn::AfterUpgrade() {
  BasePlant::AfterUpgrade();
  // A trial that ends takes the look with it; a super shot that was due is normal again.
  if (_upgradeValue < SUPER_LEVEL && _isSuper) ShowSuperLook(false);
}

void Corn::StartReload() {
  _phase = PLANT_PHASE::RELOAD_START;
  NextPhase(false);
}

// Moves the cob's texture coordinates to the super cob's atlas area or back.
void Corn::ShowSuperLook(bool super) {
  _isSuper = super;
  if (!_mesh || !head) return;
  const engine::Vector2 shift = super ? CornAmmo::SUPER_OFFSET : CornAmmo::SUPER_OFFSET * -1.0f;
  if (_mesh->uv.size() >= static_cast<std::size_t>(COB_FIRST_UV + COB_UV_COUNT)) {
    for (int i = COB_FIRST_UV; i < COB_FIRST_UV + COB_UV_COUNT; ++i)
      _mesh->uv[static_cast<std::size_t>(i)] += shift;
  }
  head->sharedMesh = _mesh;
}

void Corn::RotateHead() {
  TurnHead(HEAD_AXIS::Y, HEAD_AHEAD - AimAngle(), HeadTurn::Replaced);
}

void Corn::ShowAim() {
  ShowStraightAim(AimLine::InCornBounds);
}

}  // namespace rootmire
