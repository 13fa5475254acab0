/*
 * Moves a flying bomb through two phases, a wavy drift and, after a tap, a fall that ends in a
 * burst on an enemy. Both phases compute the position from _startPosition and the _time since the
 * phase began, so whatever starts a phase must set the two together. Tick advances the time and
 * runs the step of the current phase.
 */
#include "plants/FlyAmmo.h"

#include <cmath>

#include "battle/PathClass.h"
#include "data/CONST.h"
#include "enemies/BaseEnemy.h"
#include "engine/GameObject.h"
#include "engine/Particles.h"
#include "engine/Random.h"
#include "engine/Time.h"
#include "engine/Transform.h"

namespace rootmire {

namespace {

using engine::Vector3;

// Where it starts, in world units: the upper left of the board.
constexpr Vector3 START{-5.2f, 2.8f, -0.05f};
// Below this height (world units) it is gone; past the board's right side too, so that a fly
// nobody taps cannot drift on for ever.
constexpr float BOTTOM = -4.5f;
constexpr float GONE_COLUMN = 13;
// The drift: speed spread, wave frequency and phase drawn per fly; the wave a quarter cell high.
constexpr float SPEED_FROM = 0.9f, SPEED_SPAN = 0.2f;
constexpr float FREQUENCY_FROM = 0.7f, FREQUENCY_SPAN = 0.6f;
// In cell heights, to each side of the middle line.
constexpr float WAVE_HEIGHT = 0.25f;
constexpr float FALL_ACCELERATION = 2;

}  // namespace

void FlyAmmo::StartMove() {
  _moveSpeed = CONST::FLY_ENEMY_MOVE_SPEED * (SPEED_FROM + SPEED_SPAN * engine::Random::value());
  _flyFrequency = FREQUENCY_FROM + FREQUENCY_SPAN * engine::Random::value();
  // A phase between 0 and half a turn keeps the sine from starting below the middle line.
  _flyPhase = engine::Mathf::PI * engine::Random::value();
  _phase = FLY_ENEMY_PHASE::MOVE;
  _time = 0;
  _startPosition = START;
  transform()->SetPosition(START);
}

void FlyAmmo::Tick() {
  _time += engine::Time::deltaTime;
  const Vector3 p = transform()->position();
  if (p.y <= BOTTOM || p.x > PathClass::XToCellCenterX(GONE_COLUMN)) engine::Destroy(gameObject());
  if (_phase == FLY_ENEMY_PHASE::MOVE) {
    Move();
  } else {
    Attack();
  }
}

void FlyAmmo::Move() {
  const float t = _time;
  MoveAlong(
      _startPosition +
      Vector3{_moveSpeed * t, WAVE_HEIGHT * CONST::CELL_SIZE.y * std::sin(t * _flyFrequency + _flyPhase), 0});
}

// The drop is the full acceleration times the time squared, with no half: at 2 it is 0.5 units
// after half a second and 2 after one. Enemies are tested at the new position, after the move.
void FlyAmmo::Attack() {
  const float t = _time;
  const Vector3 at = _startPosition + Vector3{_moveSpeed * t, -_flyAcceleration * t * t, 0};
  MoveAlong(at);
  if (IsCollision(at).isExist()) engine::Destroy(gameObject());
}

// The step has to be taken before the position is set; afterwards it would be zero and the nose
// would always point right.
void FlyAmmo::MoveAlong(Vector3 position) {
  const Vector3 step = position - transform()->position();
  transform()->SetPosition(position);
  SetRotation(step);
}

void FlyAmmo::SetRotation(Vector3 velocity) {
  transform()->SetEulerAngles({0, 0, std::atan2(velocity.y, velocity.x) * engine::Mathf::Rad2Deg});
}

// A fly already falling refuses the tap, which would otherwise restart its fall from rest.
InputElementBase* FlyAmmo::Press(engine::Vector2 position) {
  if (_phase != FLY_ENEMY_PHASE::MOVE || !HitTest(position)) return nullptr;
  StartAttack();
  return this;
}

bool FlyAmmo::HitTest(engine::Vector2 position) const {
  const Vector3 p = transform()->position();
  const float limit = 0.5f * CONST::CELL_SIZE.x;
  return std::abs(p.x - position.x) < limit && std::abs(p.y - position.y) < limit;
}

// Taking the current position as the new start lets the fall go on from where the drift was,
// without a jump. The sideways speed stays; the wave ends.
void FlyAmmo::StartAttack() {
  _phase = FLY_ENEMY_PHASE::ATTACK;
  _flyAcceleration = FALL_ACCELERATION;
  _startPosition = transform()->position();
  _time = 0;
}

Gemtrix::IntersectResult FlyAmmo::IsCollision(Vector3 position) {
  const Gemtrix::Circle circle({position.x, position.y}, CONST::FLY_ENEMY_RADIUS);
  for (const engine::Ref<BaseEnemy>& enemy : BaseEnemy::all().Snapshot()) {
    if (!enemy) continue;
    const Gemtrix::IntersectResult hit = enemy->IsCollision(circle);
    if (!hit.isExist()) continue;
    // The burst comes first, then the damage; returning here limits a fly to one enemy.
    Boom(position);
    enemy->ApplyDamage(CONST::FLY_ENEMY_DAMAGE);
    return hit;
  }
  return Gemtrix::IntersectResult::noExist;
}

void FlyAmmo::Boom(Vector3 position) {
  if (!effect) return;
  engine::GameObject* burst = engine::Instantiate(effect->gameObject());
  burst->transform()->SetPosition(position);
  burst->SetActive(true);
}

}  // namespace rootmire
