/*
 * Runs the drops that hang under parachutes, from tap to disappearance. A tap reaches Press, which
 * calls Activate(true); once the level has ended, Update calls Activate(false) instead. The bomb
 * and the box each show their effect and then remove the whole parachute, so anything meant to
 * outlast them is hung under the dropper.
 */
#include "battle/AeroBase.h"

#include "battle/Bonuses.h"
#include "battle/Boom.h"
#include "battle/CameraDebug.h"
#include "battle/ComicsText.h"
#include "battle/GameLogic.h"
#include "battle/TemplateRegistry.h"
#include "data/CONST.h"
#include "engine/GameObject.h"
#include "engine/Transform.h"

namespace rootmire {

namespace {

// Subtracted from z, in world units: a smaller z is nearer to the viewer.
constexpr float BLAST_NEARER = 0.1f;
// The pickup starts just behind its box.
constexpr float PICKUP_FARTHER = 0.2f;

}  // namespace

void AeroBase::Register() {
  InputElementBase::Register();
  _entry.Join(_all, this);
}

void AeroBase::Unregister() {
  InputElementBase::Unregister();
  _entry.Leave();
  // Comes after Leave, so all() no longer holds this drop when the quota is checked.
  Bonuses::CheckDropQuotaEnd();
}

bool AeroBase::HitTest(engine::Vector2 position) const {
  const engine::Vector3 here = transform()->position();
  const float dx = position.x - here.x;
  const float dy = position.y - here.y;
  const float reach = CONST::CELL_RADIUS * CONST::AERO_BONUS_TAP_RADIUS;
  return dx * dx + dy * dy <= reach * reach;
}

InputElementBase* AeroBase::Press(engine::Vector2 position) {
  // A null return means the tap was not taken; a paused battle refuses it even on a direct hit.
  if (!InputElementBase::Press(position) || GameLogic::isPause() || !HitTest(position)) return nullptr;
  Activate(true);
  return this;
}

void AeroBase::Activate(bool /*notGameOver*/) {}

void AeroBase::Update() {
  if (GameLogic::isEnd()) Activate(false);
}

engine::Transform* AeroBase::dropper() const {
  // The chain is drop, parachute, dropper; without a parachute the result is null.
  engine::Transform* parachute = transform()->parent();
  return parachute ? parachute->parent() : nullptr;
}

void AeroBase::DestroyParachute() {
  engine::Transform* parachute = transform()->parent();
  engine::Destroy(parachute ? parachute->gameObject() : gameObject());
}

void Aerobomb::Activate(bool notGameOver) {
  const engine::Vector3 here = transform()->position();
  TemplateRegistry::ShowEffect(TemplateRegistry::EFFECT_SLOT::BLAST,
                               here - engine::Vector3{0, 0, BLAST_NEARER}, dropper());
  if (notGameOver) {
    ComicsText::Appearance({here.x, here.y}, COMICS_TEXT::KABOOM);
    // The radius is turned from cell radii into world units here.
    Boom::MakeDamage(here, RADIUS * CONST::CELL_RADIUS, DAMAGE, true);
  }
  // The shake comes also at the end of the level.
  CameraDebug::Shake();
  DestroyParachute();
}

void Aerobox::Activate(bool notGameOver) {
  const engine::Vector3 here = transform()->position();
  // Without a template the box still bursts but leaves nothing.
  if (notGameOver && bonusTemplate) {
    engine::GameObject* pickup = engine::Instantiate(bonusTemplate.get(), dropper());
    pickup->transform()->SetPosition(here + engine::Vector3{0, 0, PICKUP_FARTHER});
    pickup->SetActive(true);
  }
  TemplateRegistry::ShowEffect(TemplateRegistry::EFFECT_SLOT::BOX_BURST, here, dropper());
  DestroyParachute();
}

}  // namespace rootmire
