/*
 * Moves a projectile along a path worked out from its start place, start velocity and the time
 * since the throw. Throw stores those values, so it has to come before the first step. Tick then
 * runs each frame: it advances the clock, lets the kind place the shot, ends it at the limits, and
 * otherwise passes the stretch just covered to the kind's hit test. The enemy and shelf walks call
 * Impact on a hit, and from there a kind uses the damage and splash helpers, which read the
 * projectile's current position.
 */
#include "plants/ammo/BaseAmmo.h"

#include <cmath>
#include <memory>
#include <vector>

#include "battle/Boom.h"
#include "battle/GameLogic.h"
#include "battle/PathClass.h"
#include "battle/Shelf.h"
#include "battle/TemplateRegistry.h"
#include "data/CONST.h"
#include "enemies/BaseEnemy.h"
#include "engine/GameObject.h"
#include "engine/Log.h"
#include "engine/Particles.h"
#include "engine/Time.h"
#include "engine/Transform.h"
#include "plants/BasePlant.h"

namespace rootmire {

namespace {

using engine::Vector2;
using engine::Vector3;

// The board's limits: the centre lines of the columns beside it and of the row below it.
constexpr float LEFT_COLUMN = -1;
constexpr float RIGHT_COLUMN = 13;
constexpr float BOTTOM_ROW = 9;

constexpr int FIRE_EXPLOSION = TemplateRegistry::Slot(TemplateRegistry::BOOM_SLOT::FIRE);
// Seconds of the short splash poison.
constexpr float SHORT_POISON_TIME = 1;

// A NaN coordinate would make every comparison in OffBoard false, so such a shot would not be seen
// to leave the board.
bool Finite(Vector2 v) {
  return std::isfinite(v.x) && std::isfinite(v.y);
}

}  // namespace

void BaseAmmo::Awake() {
  _transform = transform();
  _transform->SetLocalScale(_transform->localScale() * CONST::CHARACTER_SIZE_MULTIPLIER);
  Init();
}

void BaseAmmo::Throw(Vector2 velocity) {
  if (!Finite(velocity)) {
    engine::LogError("BaseAmmo: a throw without a finite velocity ends the shot");
    Finish();
    return;
  }
  // The clock restarts with the start values, so an object thrown again begins its new path at
  // time 0.
  _time = 0;
  const Vector3 at = position();
  // The owner's x and y are kept, but its depth is replaced by DEPTH.
  _startPosition = {at.x, at.y, DEPTH};
  _startVelocity = {velocity.x, velocity.y, 0};
  SetRotation(_startVelocity);
}

void BaseAmmo::SetRotation(Vector3 velocity) {
  // The angle is counted from the positive x axis: a velocity of (0, 5) gives 90 degrees, (-3, 0)
  // gives 180.
  _transform->SetEulerAngles({0, 0, std::atan2(velocity.y, velocity.x) * engine::Mathf::Rad2Deg});
}

void BaseAmmo::Tick() {
  if (GameLogic::isPause()) return;
  // Paused frames add nothing to the clock, so the path resumes where it stopped.
  _time += engine::Time::deltaTime;
  // Read before the move, so that both ends of the frame's stretch are known and a segment test
  // does not skip what lies between them.
  const Vector3 before = position();
  UpdatePosition(_time);
  const Vector3 after = position();
  // A shot that has left the board or run out of time gets no hit test in that frame.
  if (OffBoard(after) || _time > MAX_FLIGHT_TIME) {
    Finish();
    return;
  }
  CheckCollision(before, after, _time);
}

void BaseAmmo::CheckCollision(Vector3 oldPosition, Vector3 newPosition, float /*deltaTime*/) {
  CheckCollision(oldPosition, newPosition);
}

bool BaseAmmo::OffBoard(Vector3 at) const {
  // The comparisons are strict: a shot exactly on a limit line still flies.
  return at.x < PathClass::XToCellCenterX(LEFT_COLUMN) || at.x > PathClass::XToCellCenterX(RIGHT_COLUMN) ||
         at.y < PathClass::YToCellCenterY(BOTTOM_ROW);
}

void BaseAmmo::Impact(BaseEnemy* enemy) {
  _ammo = ammoId;
  // The kind is recorded for shelf hits too, but the refund needs both an enemy and a plant.
  if (enemy && plant) plant->ImpactAmmo(wave);
}

void BaseAmmo::Finish() {
  engine::Destroy(gameObject());
}

// ---- hit tests ----

Gemtrix::IntersectResult BaseAmmo::IsCollisionPointEnemy(const Gemtrix::Segment& collider, bool allEnemies,
                                                         const BaseEnemy* excludeEnemy) {
  Gemtrix::IntersectResult first = Gemtrix::IntersectResult::noExist;
  // An impact may end enemies, or make new ones.
  for (const engine::Ref<BaseEnemy>& enemy : BaseEnemy::all().Snapshot()) {
    // An earlier Impact of this same walk may have emptied a later entry of the snapshot.
    if (!enemy) continue;
    if (enemy == excludeEnemy) continue;
    const Gemtrix::IntersectResult hit = enemy->IsCollision(collider);
    if (!hit.isExist()) continue;
    Impact(enemy);
    if (!allEnemies) return hit;
    // With allEnemies and three enemies crossed, Impact runs three times and the first enemy's
    // result is returned.
    if (!first.isExist()) first = hit;
  }
  return first;
}

Gemtrix::IntersectResult BaseAmmo::IsCollisionPointEnemy(const Gemtrix::Segment& collider) {
  return IsCollisionPointEnemy(collider, false, nullptr);
}

Gemtrix::IntersectResult BaseAmmo::IsCollisionCircleEnemy(const Gemtrix::Circle& collider) {
  for (const engine::Ref<BaseEnemy>& enemy : BaseEnemy::all().Snapshot()) {
    if (!enemy) continue;
    const Gemtrix::IntersectResult hit = enemy->IsCollision(collider);
    if (!hit.isExist()) continue;
    Impact(enemy);
    return hit;
  }
  return Gemtrix::IntersectResult::noExist;
}

template <class Shape>
Gemtrix::IntersectResult BaseAmmo::ImpactFirstShelf(const Shape& collider) {
  // The walk returns straight after Impact, so the list is not stepped further once an impact has
  // run.
  for (const std::shared_ptr<Shelf>& shelf : Shelf::all()) {
    const Gemtrix::IntersectResult hit = shelf->IsCollision(collider);
    if (!hit.isExist()) continue;
    Impact(nullptr);
    return hit;
  }
  return Gemtrix::IntersectResult::noExist;
}

Gemtrix::IntersectResult BaseAmmo::IsCollisionPointShelf(const Gemtrix::Segment& collider) {
  return ImpactFirstShelf(collider);
}

Gemtrix::IntersectResult BaseAmmo::IsCollisionCircleShelf(const Gemtrix::Circle& collider) {
  return ImpactFirstShelf(collider);
}

void BaseAmmo::CheckCircle(Vector2 centre) {
  // _radius counts in cell radii: 0.5 gives a circle of half CONST::CELL_RADIUS in world units.
  IsCollisionCircleEnemy(Gemtrix::Circle(centre, _radius * CONST::CELL_RADIUS));
}

void BaseAmmo::MoveOnLine(float time) {
  // The place is computed afresh from the start values, not added up frame by frame, so rounding
  // errors do not build up.
  _transform->SetPosition(PathClass::CalculatePositionLine(_startPosition, _startVelocity, time));
}

void BaseAmmo::MoveOnParabola(float time) {
  _transform->SetPosition(PathClass::CalculatePositionParabola(_startPosition, _startVelocity, time));
}

// ---- damage ----

void BaseAmmo::MakeDamage(BaseEnemy& enemy) const {
  enemy.ApplyDamage(_damage, false);
}

int BaseAmmo::MakeSplashDamage(int boomId, bool burn) const {
  return Boom::Show(position(), _damageRadius * CONST::CELL_RADIUS, _damage, true, boomId, burn);
}

// A single argument is taken as burn, so an explosion number passed alone would silently convert
// to a bool.
int BaseAmmo::MakeSplashDamage(bool burn) const {
  return MakeSplashDamage(FIRE_EXPLOSION, burn);
}

template <class Apply>
void BaseAmmo::ForEachInSplash(Apply apply) const {
  // The same centre and radius as in MakeSplashDamage, so effects and damage cover one circle.
  const Gemtrix::Circle circle(position2D(), _damageRadius * CONST::CELL_RADIUS);
  BaseEnemy::all().ForEach([&](BaseEnemy& enemy) {
    if (Gemtrix::CollisionClass::GetIntersect(circle, enemy.GetCollider()).isExist()) apply(enemy);
  });
}

void BaseAmmo::MakeSplashSlowdown() const {
  ForEachInSplash([](BaseEnemy& enemy) { enemy.Slowdown(CONST::EFFECT_SLOWDOWN_AMMO_TIME); });
}

void BaseAmmo::MakeSplashPoison(float time) const {
  ForEachInSplash([time](BaseEnemy& enemy) { enemy.Poison(time); });
}

void BaseAmmo::MakeSplashPoison() const {
  MakeSplashPoison(SHORT_POISON_TIME);
}

void BaseAmmo::MakeSplashFreeze() const {
  ForEachInSplash([](BaseEnemy& enemy) { enemy.Freeze(CONST::EFFECT_FREEZE_AMMO_TIME); });
}

void BaseAmmo::Effect(Vector3 at) const {
  if (!effect) return;
  // The copy becomes a sibling of the projectile, not its child, so it is not destroyed along with
  // it.
  engine::GameObject* copy = engine::Instantiate(effect->gameObject(), _transform->parent());
  copy->transform()->SetPosition(at);
  copy->SetActive(true);
}

Vector3 BaseAmmo::position() const {
  return _transform->position();
}

Vector2 BaseAmmo::position2D() const {
  const Vector3 at = position();
  return {at.x, at.y};
}

}  // namespace rootmire
