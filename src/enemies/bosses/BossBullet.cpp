/*
 * Moves the bosses' projectiles along paths computed from a stored start point and _time. Launch
 * stores the start; LaunchAimed also picks a bed, after which FlyAimed carries the bullet there
 * and Land deals the damage. A GrenadornBullet with no target falls instead.
 */
#include "enemies/bosses/BossBullet.h"

#include <algorithm>

#include "battle/Boom.h"
#include "battle/Fertilizer.h"
#include "battle/PathClass.h"
#include "battle/TemplateRegistry.h"
#include "data/CONST.h"
#include "engine/GameObject.h"
#include "engine/Random.h"
#include "engine/Time.h"
#include "engine/Transform.h"

namespace rootmire {

namespace {

// In front of the board, where projectiles fly.
constexpr float FLIGHT_DEPTH = -7;
// The upper bed's arc rises a row at its top, the lower bed's three.
constexpr int ARC_PER_BED = 2;
// The factor is 1 for bed 0 and 3 for bed 1. Halfway, (1 - u) * u is 0.25, so the arc adds 0.25 or
// 0.75 of a cell height.
constexpr int ARC_BASE = 1;
constexpr engine::Vector3 UP{0, 1, 0};
constexpr engine::Vector3 RIGHT{1, 0, 0};

}  // namespace

engine::Vector3 BossBullet::TargetPoint(int bed) {
  return PathClass::XYToCellBottom(Fertilizer::BED_COLUMN, static_cast<float>(Fertilizer::BedRow(bed)));
}

// If both beds or neither can be attacked, an even draw decides, so the result is a valid bed in
// either case.
int BossBullet::ChooseTarget() {
  const bool upper = Fertilizer::CanAttack(0);
  const bool lower = Fertilizer::CanAttack(1);
  if (!upper && lower) return 1;
  if (upper && !lower) return 0;
  return engine::Random::value() >= 0.5f ? 1 : 0;
}

// A box of no size: the bullet counts as a single point.
Gemtrix::Box BossBullet::_GetCollider() {
  const engine::Vector3 p = transform()->position();
  return Gemtrix::Box({p.x, p.y}, {p.x, p.y});
}

void BossBullet::Launch() {
  _startPosition = transform()->position();
  _startPosition.z = FLIGHT_DEPTH;
  _time = 0;
}

void BossBullet::LaunchAimed() {
  Launch();
  _target = ChooseTarget();
}

void BossBullet::FlyAimed(float flightTime) {
  // Capped at 1, so a long last frame still ends exactly on the target.
  const float u = std::min(_time / flightTime, 1.0f);
  const float arc = (1 - u) * u * CONST::CELL_SIZE.y * static_cast<float>(ARC_PER_BED * _target + ARC_BASE);
  transform()->SetPosition(_startPosition * (1 - u) + TargetPoint(_target) * u + UP * arc);
  if (u >= 1) Land();
}

// The steps after Destroy still use this bullet, so they rely on its staying usable until the
// method ends.
void BossBullet::Land() {
  engine::Destroy(gameObject());
  Fertilizer::MakeDamage(_target);
  Boom::ShowBedBlast(transform()->position());
}

void KingBullet::PhaseUpdate() {
  transform()->Rotate({0, SPIN_SPEED * engine::Time::deltaTime, 0});
  FlyAimed(FLIGHT_TIME);
}

void GrenadornBullet::PhaseUpdate() {
  if (target() >= 0) {
    FlyAimed(FLIGHT_TIME);
    return;
  }
  // The drop grows with time squared and the drift to the left evenly; at FALL_TIME it goes
  // without damage or blast.
  const float t = _time;
  transform()->SetPosition(startPosition() - UP * (FALL_DROP * CONST::CELL_SIZE.y * t * t) -
                           RIGHT * (FALL_DRIFT * CONST::CELL_SIZE.x * t));
  if (t >= FALL_TIME) engine::Destroy(gameObject());
}

}  // namespace rootmire
