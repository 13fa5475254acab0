/*
 * Drives an enemy plane through its phases, from entry to leaving the board or crashing. Enter
 * puts it in MOVE, and FlightStep then carries it sideways and offers its x to the kind's drop
 * windows; a drop ends in BeginDrop, which plays the "at" clip in DESCENT. When that clip is over,
 * PhaseUpdate returns to MOVE or, with nobody left aboard, starts the escape. StartDeath leads
 * into the fall instead. The escape and the fall compute the position from a stored start point
 * and _time, so each start stores its point and zeroes the clock together.
 */
#include "enemies/PlaneEnemy.h"

#include <algorithm>
#include <cmath>

#include "battle/Boom.h"
#include "battle/CameraDebug.h"
#include "battle/EnemyDepthSort.h"
#include "battle/GameLogic.h"
#include "battle/PathClass.h"
#include "battle/TemplateRegistry.h"
#include "data/ACHIEVEMENT.h"
#include "data/CONST.h"
#include "data/Tovrek_Progress.h"
#include "engine/GameObject.h"
#include "engine/Random.h"
#include "engine/Time.h"
#include "engine/Transform.h"

namespace rootmire {

namespace {

using engine::Vector3;
using PHASE = PILOT_PHASE;
using ANIM = PILOT_ANIM;

// A plane leaves the board past these columns, climbs away out of sight above this row and falls
// as a wreck below that one.
constexpr float LEFT_EDGE_COLUMN = -2;
constexpr float RIGHT_EDGE_COLUMN = 13;
// Rows count downward while y grows upward, so row -2 lies above the board.
constexpr float ESCAPED_ROW = -2;
constexpr float WRECKED_ROW = 9;
// The first sighting is reported once the plane is over the board.
constexpr float SIGHTING_COLUMN = 11;
// Climbing away it speeds up and rises on a parabola; a wreck drops on a steeper one.
constexpr float ESCAPE_SPEEDUP = 1.5f;
// A factor on gravity, cell height and time squared, like the wreck's below: after 2 s the climb
// has 0.05 * 4 = 0.2 and the wreck 0.125 * 4 = 0.5.
constexpr float ESCAPE_CLIMB = 0.05f;
constexpr float WRECK_DROP = 0.125f;
// The wreck's crash circle, a little behind its nose, in cell radii.
constexpr float WRECK_CIRCLE_BACK = 0.2f;
constexpr float WRECK_CIRCLE_RADIUS = 0.4f;
constexpr int WRECK_BOOM = TemplateRegistry::Slot(TemplateRegistry::BOOM_SLOT::FIRE);
constexpr float SLOWED_COEF = 0.5f;

int Index(ANIM clip) {
  return static_cast<int>(clip);
}

}  // namespace

const std::array<std::string_view, PlaneEnemy::CLIP_COUNT> PlaneEnemy::_animName = {"mov", "at", "death",
                                                                                    "death_loop"};

void PlaneEnemy::Init() {
  BaseEnemy::Init();
  ReadClipLengths();
}

// Draws over all six slots and redraws when the slot lies below first or is already marked. With
// count 9 and first 1 the clamp leaves 5, which marks slots 1 to 5. The clamp takes every slot
// from first on as free, so this needs a plane with none of them marked yet, and first must not
// exceed SLOT_COUNT.
void PlaneEnemy::MarkSlots(int count, int first) {
  // More than the free slots would never end the draw.
  int left = std::clamp(count, 0, SLOT_COUNT - first);
  while (left > 0) {
    const auto slot = static_cast<std::size_t>(engine::Random::Range(0, SLOT_COUNT));
    if (static_cast<int>(slot) < first || descentPositions[slot]) continue;
    descentPositions[slot] = true;
    --left;
  }
}

void PlaneEnemy::Enter(Vector3 position, bool mirrored) {
  transform()->SetPosition(position);
  Vector3 scale = Vector3::one() * CONST::CHARACTER_SIZE_MULTIPLIER;
  if (mirrored) scale.x = -scale.x;
  transform()->SetLocalScale(scale);
  _time = 0;
  SetPhase(PHASE::MOVE, ANIM::MOVE);
  EnemyDepthSort::AddFly(transform());
}

// _time goes to PlayAnim along with the clip, so a caller that wants the phase to begin afresh
// zeroes it beforehand.
void PlaneEnemy::SetPhase(PHASE phase, ANIM clip) {
  _phase = phase;
  PlayAnim(Index(clip), _time);
}

// ---- phases ----

void PlaneEnemy::PhaseUpdate() {
  switch (_phase) {
    case PHASE::DESCENT:
      if (_time > Length(ANIM::ATTACK)) {
        if (_descentCount > 0) {
          _time = 0;
          SetPhase(PHASE::MOVE, ANIM::MOVE);
        } else {
          StartEscape();
        }
      }
      // The plane keeps flying during a drop, so it can reach the next marked slot before the clip
      // is over; BeginDrop then restarts the clip.
      FlightStep();
      break;
    case PHASE::MOVE:
      FlightStep();
      break;
    case PHASE::DEATH_START:
      // _time runs on into the loop because FallStep measures the whole fall with it; zeroing it
      // here would throw the wreck back to where it was hit.
      if (_time > Length(ANIM::DEATH_START)) SetPhase(PHASE::DEATH_LOOP, ANIM::DEATH_LOOP);
      FallStep();
      break;
    case PHASE::DEATH_LOOP:
      FallStep();
      break;
    case PHASE::ESCAPE:
      EscapeStep();
      break;
    default:
      break;
  }
}

void PlaneEnemy::FlightStep() {
  Vector3 p = transform()->position();
  p.x += _direction * _speed * CONST::CELL_SIZE.x * engine::Time::deltaTime * GetCoef();
  transform()->SetPosition(p);
  const bool gone = _direction < 0 ? p.x < PathClass::XToCellCenterX(LEFT_EDGE_COLUMN)
                                   : p.x > PathClass::XToCellCenterX(RIGHT_EDGE_COLUMN);
  if (gone) {
    DestroySelf();
    // Leaves before the window check, so a plane that is gone drops nothing more.
    return;
  }
  CheckDropWindows(p.x);
  if (!wasView && p.x < PathClass::XToCellCenterX(SIGHTING_COLUMN)) {
    wasView = true;
    GameLogic::ViewEnemy(GetType());
  }
}

void PlaneEnemy::BeginDrop() {
  _time = 0;
  SetPhase(PHASE::DESCENT, ANIM::ATTACK);
  --_descentCount;
}

// The stored velocity is level; the climb comes from the gravity term in EscapeStep. A slowdown
// still running has no effect here, as GetCoef halves only a flying plane.
void PlaneEnemy::StartEscape() {
  _startEscapePosition = transform()->position();
  _startEscapeVelocity = {_direction * ESCAPE_SPEEDUP * _speed * CONST::CELL_SIZE.x, 0, 0};
  _time = 0;
  SetPhase(PHASE::ESCAPE, ANIM::MOVE);
}

void PlaneEnemy::EscapeStep() {
  const float t = _time;
  // Gravity is subtracted, which turns the fall into a climb.
  MoveAlong(_startEscapePosition + _startEscapeVelocity * t -
            CONST::GRAVITY * (ESCAPE_CLIMB * t * t * CONST::CELL_SIZE.y));
  if (transform()->position().y >= PathClass::YToCellCenterY(ESCAPED_ROW)) DestroySelf();
}

void PlaneEnemy::MoveAlong(Vector3 position) {
  const Vector3 step = position - transform()->position();
  transform()->SetPosition(position);
  SetRotation(step);
}

// The art faces left, so both components are negated: (-1, 0) gives 0 degrees, and (-1, -1) gives
// 45, nose down.
void PlaneEnemy::SetRotation(Vector3 velocity) {
  if (velocity.x > 0) return;
  transform()->SetLocalEulerAngles({0, 0, std::atan2(-velocity.y, -velocity.x) * engine::Mathf::Rad2Deg});
}

// ---- shot down ----

void PlaneEnemy::StartDeath(bool burn) {
  BaseEnemy::StartDeath(burn);
  _startDeathPosition = transform()->position();
  // The wreck drifts left whichever way the plane flew.
  _startDeathVelocity = {-_speed * CONST::CELL_SIZE.x, 0, 0};
  _time = 0;
  SetPhase(PHASE::DEATH_START, ANIM::DEATH_START);
}

void PlaneEnemy::FallStep() {
  const float t = _time;
  MoveAlong(_startDeathPosition + _startDeathVelocity * t +
            CONST::GRAVITY * (WRECK_DROP * t * t * CONST::CELL_SIZE.y));
  const Vector3 p = transform()->position();
  if (p.y <= PathClass::YToCellCenterY(WRECKED_ROW)) {
    DestroySelf();
    return;
  }
  const float r = CONST::CELL_RADIUS;
  const Gemtrix::Circle circle({p.x - WRECK_CIRCLE_BACK * r, p.y}, WRECK_CIRCLE_RADIUS * r);
  // Without a hit the wreck keeps falling until it passes WRECKED_ROW and goes without a blast.
  if (!IsCollisionCircleEnemy(circle).isExist()) return;
  Boom::Show(p, CONST::SKARVOLD_DAMAGE_RADIUS * r, CONST::SKARVOLD_DAMAGE, true, WRECK_BOOM, true);
  CameraDebug::Shake(CameraDebug::DEFAULT_SHAKE);
  DestroySelf();
}

Gemtrix::IntersectResult PlaneEnemy::IsCollisionCircleEnemy(const Gemtrix::Circle& /*collider*/) {
  return Gemtrix::IntersectResult::noExist;
}

// ---- hits, food and effects ----

Gemtrix::Box PlaneEnemy::_GetCollider() {
  // An escaping plane can still be hit, and then it uses the second box, as the wreck does.
  return Flying() ? BoxInRadii(-0.6f, -0.2f, 0.6f, 0.9f) : BoxInRadii(-0.6f, -0.4f, 0.2f, 0.7f);
}

bool PlaneEnemy::CanCollide() {
  return BaseEnemy::CanCollide() && (Flying() || _phase == PHASE::ESCAPE);
}

bool PlaneEnemy::CanEat() {
  return BaseEnemy::CanEat() && Flying();
}

void PlaneEnemy::StartEat() {
  BaseEnemy::StartEat();
  // Freezes the clip that is playing while the plane is being eaten.
  SetClipSpeed(_currentAnim, 0);
}

void PlaneEnemy::ApplyDamage(float value, bool burn) {
  // Both are read before the base step, which may change them. Testing alive counts the kill once,
  // on the hit that takes health to 0 or below, and not on later hits.
  const bool slowed = _slowdownTime > 0;
  const bool alive = _health > 0;
  BaseEnemy::ApplyDamage(value, burn);
  if (slowed && alive && _health <= 0) Tovrek_Progress::IncParam(ACHIEVEMENT::PILOT_SLOW);
}

bool PlaneEnemy::Slowdown(float time) {
  // Relies on the enum's order: both wreck phases and ESCAPE come from DEATH_START on.
  if (_phase >= PHASE::DEATH_START) return false;
  return BaseEnemy::Slowdown(time);
}

void PlaneEnemy::Poison(float time) {
  if (Flying()) BaseEnemy::Poison(time);
}

float PlaneEnemy::GetCoef() {
  return _slowdownTime > 0 && Flying() ? SLOWED_COEF : 1;
}

std::vector<int> PlaneEnemy::SlowedClips() {
  return {Index(ANIM::MOVE), Index(ANIM::ATTACK)};
}

void PlaneEnemy::SaveDefaultValues() {
  SaveClipSpeeds(SlowedClips(), _animSpeed);
}

void PlaneEnemy::SetSlowdownEffect() {
  // Saved before the clips are scaled, or the halved speeds would be kept as the normal ones.
  SaveDefaultValues();
  BaseEnemy::SetSlowdownEffect();
  ScaleClipSpeeds(SlowedClips(), _animSpeed, SLOWED_COEF);
}

void PlaneEnemy::SetDefaultEffect() {
  BaseEnemy::SetDefaultEffect();
  // A factor of 1 on the saved speeds brings back the normal pace.
  ScaleClipSpeeds(SlowedClips(), _animSpeed, 1);
}

void PlaneEnemy::DestroySelf() {
  engine::Destroy(gameObject());
}

}  // namespace rootmire
