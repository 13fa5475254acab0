/*
 * Flies straight, tests a circle ahead of its centre, and on a hit deals one splash and ends. The
 * isSuper flag has to be set before Throw, which chooses the look by it; Impact reads it again to
 * choose between the wide blast and the ordinary explosion.
 */
#include "plants/ammo/CornAmmo.h"

#include "battle/Boom.h"
#include "battle/CameraDebug.h"
#include "battle/ComicsText.h"
#include "battle/TemplateRegistry.h"
#include "data/CONST.h"
#include "data/Upgrade.h"
#include "engine/GameObject.h"
#include "engine/Render.h"
#include "engine/Transform.h"

namespace rootmire {

namespace {

constexpr int EXPLOSION = TemplateRegistry::Slot(TemplateRegistry::BOOM_SLOT::FIRE);
constexpr float TIP = 0.3f;  // ahead of the centre, times CONST::CHARACTER_SIZE_MULTIPLIER
constexpr float SUPER_SHAKE = 0.5f;
constexpr engine::Color SUPER_SMOKE{0.5f, 0, 0, 1};

}  // namespace

void CornAmmo::Init() {
  _damage = Upgrade::GetValue(UPGRADE_ENTITY::CORN) >= 1 ? CONST::CORN_DAMAGE_2 : CONST::CORN_DAMAGE;
  if (Upgrade::IsAddDamage()) _damage += CONST::CORN_ADD_DAMAGE;
  _damageRadius = CONST::CORN_DAMAGE_RADIUS;
  _radius = CONST::CORN_AMMO_RADIUS;
}

void CornAmmo::Throw(engine::Vector2 velocity) {
  BaseAmmo::Throw(velocity);
  if (!isSuper) return;
  if (_smoke) _smoke->material()->color = SUPER_SMOKE;
  // The offset is added to the current one, so a second Throw of the same super cob would shift it
  // again.
  if (_renderer) _renderer->material()->mainTextureOffset += SUPER_OFFSET;
}

void CornAmmo::CheckCollision(engine::Vector3 /*oldPosition*/, engine::Vector3 newPosition) {
  const engine::Vector2 velocity{_startVelocity.x, _startVelocity.y};
  const float speed = velocity.Magnitude();
  // A velocity of (3, 4) has speed 5 and direction (0.6, 0.8), which puts the circle (0.18, 0.24)
  // ahead, times the size multiplier. Without speed the circle stays at the centre and nothing is
  // divided by zero.
  const engine::Vector2 ahead = speed > 0 ? velocity / speed : engine::Vector2{};
  CheckCircle(engine::Vector2{newPosition.x, newPosition.y} +
              ahead * (TIP * CONST::CHARACTER_SIZE_MULTIPLIER));
}

void CornAmmo::Impact(BaseEnemy* enemy) {
  BaseAmmo::Impact(enemy);
  if (isSuper) {
    // Widened before the blast below reads it, and set back after the hit.
    _damageRadius = CONST::CORN_DAMAGE_RADIUS * CONST::CORN_SUPER_DAMAGE_RADIUS_COEF;
    CameraDebug::Shake(SUPER_SHAKE);
    if (engine::GameObject* blast = TemplateRegistry::Effect(TemplateRegistry::EFFECT_SLOT::BLAST)) {
      engine::GameObject* copy = engine::Instantiate(blast, transform()->parent());
      copy->transform()->SetPosition(position());
      copy->SetActive(true);
    }
    // The coefficient multiplies the whole _damage, upgrades and AddDamage included.
    Boom::MakeDamage(position(), _damageRadius * CONST::CELL_RADIUS, CONST::CORN_SUPER_DAMAGE_COEF * _damage,
                     true);
    ComicsText::Appearance(position2D(), COMICS_TEXT::KABOOM);
  } else {
    MakeSplashDamage(EXPLOSION, true);
  }
  _damageRadius = CONST::CORN_DAMAGE_RADIUS;
  Finish();
}

}  // namespace rootmire
