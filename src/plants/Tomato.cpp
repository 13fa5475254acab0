/*
 * Throws the tomato at the arc velocity, turns its head toward the aim and hides the held tomato
 * while it is thrown. BasePlant runs the phases, and NextPhase here only follows them.
 */
#include "plants/Tomato.h"

#include "battle/GameLogic.h"
#include "data/CONST.h"
#include "engine/GameObject.h"
#include "engine/Render.h"
#include "engine/Transform.h"
#include "plants/HeadTurn.h"
#include "plants/ammo/BaseAmmo.h"

namespace rootmire {

namespace {

constexpr float HEAD_TURN = -0.85f;  // of the aim angle
constexpr float HEAD_TILT = 15;      // degrees

}  // namespace

void Tomato::Init() {
  param = PlantParameter(0, CONST::TOMATO_CHARGE_COUNT, CONST::TOMATO_AMMO_COUNT, 0, CONST::TOMATO_PERIOD);
  BasePlant::Init();
  SlowAimLoop();
}

BaseAmmo* Tomato::MakeShot() {
  BaseAmmo* shot = BasePlant::MakeShot();
  if (shot) shot->Throw(GetVelocity());
  GameLogic::ShotTomato(true);
  return shot;
}

void Tomato::RotateHead() {
  TurnHead(HEAD_AXIS::Y, HEAD_TURN * AimAngle() + HEAD_TILT,
           [](const HeadPhase& at, float animated, float target) {
             // No wrap here: an aim angle of 20 gives -17 + 15 = -2, and the head rises straight
             // to -2.
             return HeadTurn::Lob(at, animated, target, 0);
           });
}

void Tomato::NextPhase(bool blend) {
  // The base goes first, so that _phase below is already the new phase.
  BasePlant::NextPhase(blend);
  if (!mouth) return;
  const bool thrown = _phase == PLANT_PHASE::ATTACK_END || _phase == PLANT_PHASE::RELOAD_START;
  // Set on every phase change, so the held tomato returns with the first phase after RELOAD_START.
  if (auto* held = mouth->gameObject()->GetComponentInChildren<engine::Renderer>(true))
    held->enabled = !thrown;
}

void Tomato::ShowAim() {
  ShowArcAim();
}

}  // namespace rootmire
