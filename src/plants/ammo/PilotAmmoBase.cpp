/*
 * Drops a bomb whose size grows with time and whose blast can earn points. Init takes the damage
 * and radius from Kind, which each subclass answers with its own constant. UpdatePosition then
 * moves it by elapsed time, and CheckCollision looks for an enemy first and an occupied shelf
 * second. Impact applies the splash, finishes the bomb and settles the score.
 */
#include "plants/ammo/PilotAmmoBase.h"

#include <algorithm>

#include "battle/GameLogic.h"
#include "battle/Shelf.h"
#include "data/CONST.h"
#include "enemies/JumpEnemy.h"
#include "engine/Transform.h"

namespace rootmire {

namespace {

using engine::Vector3;

// The fall is a fifth of free fall, in cell heights.
constexpr float FALL_SHARE = 0.2f;
// It grows to its full size in 0.8 s.
constexpr float GROWTH = 0.5f;
constexpr float FULL_SIZE = 0.4f;

constexpr BombKind PILOT_BOMB{.damage = CONST::PILOT_AMMO_DAMAGE,
                              .damageRadius = CONST::PILOT_AMMO_DAMAGE_RADIUS};
constexpr BombKind SKARVOLD_BOMB{.damage = CONST::SKARVOLD_AMMO_DAMAGE,
                                 .damageRadius = CONST::SKARVOLD_AMMO_DAMAGE_RADIUS};

}  // namespace

void PilotAmmoBase::Init() {
  _damage = Kind().damage;
  _damageRadius = Kind().damageRadius;
  _radius = CONST::PILOT_AMMO_RADIUS;
  transform()->SetLocalScale({0, 0, 1});
}

void PilotAmmoBase::UpdatePosition(float time) {
  const Vector3 before = position();
  // The result is multiplied by time again below, so the fall is 0.2 * GRAVITY * time squared in
  // cell heights: after 2 s it is 0.8 * GRAVITY.
  const Vector3 velocity = _startVelocity + CONST::GRAVITY * (FALL_SHARE * time * CONST::CELL_SIZE.y);
  transform()->SetPosition(_startPosition + velocity * time);
  SetRotation(before - position());
  const float size = std::min(FULL_SIZE, GROWTH * time);
  transform()->SetLocalScale({size, size, 1});
}

void PilotAmmoBase::CheckCollision(Vector3 /*oldPosition*/, Vector3 newPosition) {
  const Gemtrix::Circle circle({newPosition.x, newPosition.y}, _radius * CONST::CELL_RADIUS);
  // An enemy hit ends the check, so a shelf touched in the same step is not tested.
  if (IsCollisionCircleEnemy(circle).isExist()) return;
  for (const std::shared_ptr<Shelf>& shelf : Shelf::all()) {
    if (!shelf->IsCollision(circle).isExist()) continue;
    const bool occupied =
        std::any_of(JumpEnemy::all().begin(), JumpEnemy::all().end(),
                    [&shelf](const JumpEnemy* walker) { return walker->IsOnShelf(shelf.get()); });
    if (occupied) {
      // There is no enemy to pass here; returning at once keeps a second occupied shelf from
      // setting off another explosion.
      Impact(nullptr);
      return;
    }
  }
}

void PilotAmmoBase::Impact(BaseEnemy* enemy) {
  BaseAmmo::Impact(enemy);
  const int kills = MakeSplashDamage(true);
  Finish();
  if (isPilot) {
    GameLogic::AddPoints(CONST::BOMB_SHOT_AMMO_POINTS, "BOMB HIT");
  } else {
    // Three kills give three times ANNIHILATION_POINTS and take three off the count.
    GameLogic::AddPoints(kills * CONST::ANNIHILATION_POINTS, "ANNIHILATION HIT");
    GameLogic::DeKillEnemy(kills);
  }
}

const BombKind& PilotAmmo::Kind() const {
  return PILOT_BOMB;
}

const BombKind& SkarvoldAmmo::Kind() const {
  return SKARVOLD_BOMB;
}

}  // namespace rootmire
