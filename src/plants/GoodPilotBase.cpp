/*
 * Flies a plane across the board, lets it drop a bomb and then climb away. Init draws the side and
 * speed that Appearance and the flight depend on. LateUpdate runs the current phase: MOVE cruises,
 * ATTACK cruises until its clip has run out, and ESCAPE climbs until the plane is out of sight.
 * The phases share _time, which each start method sets back to zero.
 */
#include "plants/GoodPilotBase.h"

#include <cmath>

#include "battle/EnemyDepthSort.h"
#include "battle/GameLogic.h"
#include "battle/PathClass.h"
#include "data/CONST.h"
#include "enemies/FlySpeed.h"
#include "engine/Animation.h"
#include "engine/GameObject.h"
#include "engine/Random.h"
#include "engine/Time.h"
#include "engine/Transform.h"
#include "plants/ammo/PilotAmmoBase.h"

namespace rootmire {

namespace {

using engine::Vector3;
using PHASE = GOOD_PILOT_PHASE;

// Just outside the board on the entry side, level with the bottom of the top row.
constexpr float ENTRY_COLUMN = CONST::BOARD_COLUMNS;
constexpr float ENTRY_ROW = 0;
constexpr float DEPTH = 0.05f;
// The plane leaves past these columns, and climbs out of sight above this row.
constexpr float LEFT_EDGE_COLUMN = -2;
constexpr float RIGHT_EDGE_COLUMN = CONST::BOARD_COLUMNS + 1;
constexpr float ESCAPED_ROW = -2;
constexpr float ESCAPE_SPEEDUP = 1.5f;
constexpr float ESCAPE_CLIMB = 0.05f;
// The bomb starts this share of a cell ahead of the plane.
constexpr float BOMB_AHEAD = 0.5f;
constexpr float FROM_RIGHT_CHANCE = 0.5f;

}  // namespace

const std::array<std::string_view, GoodPilotBase::CLIP_COUNT> GoodPilotBase::_animName = {"mov", "at"};

void GoodPilotBase::Init() {
  _clips.Read(anim.get());
  // The side is a sign used throughout the flight: 1 flies towards smaller x, -1 towards larger x.
  // Appearance can still force -1.
  _side = engine::Random::value() <= FROM_RIGHT_CHANCE ? -1 : 1;
  _speed = FlySpeed::Spread(BaseSpeed());
}

void GoodPilotBase::Appearance(bool fromLeft) {
  if (fromLeft) _side = -1;
  transform()->SetPosition(
      {_side * PathClass::XToCellCenterX(ENTRY_COLUMN), PathClass::YToCellBottomY(ENTRY_ROW), DEPTH});
  // A negative x scale mirrors the model, so its nose points the way it flies.
  transform()->SetLocalScale(Vector3{_side, 1, 1} * CONST::CHARACTER_SIZE_MULTIPLIER);
  _phase = PHASE::MOVE;
  _time = 0;
  PlayAnim(GOOD_PILOT_ANIM::MOVE, 0);
  EnemyDepthSort::AddFly(transform());
}

// Undoes the AddFly of Appearance, whichever way the plane goes.
void GoodPilotBase::OnDestroy() {
  EnemyDepthSort::RemoveFly(transform());
}

float GoodPilotBase::PlayAnim(int clip, float time, bool blend) {
  return _clips.Play(anim.get(), clip, time, blend);
}

void GoodPilotBase::LateUpdate() {
  if (_clips.Hold(anim.get())) return;
  _time += engine::Time::deltaTime;
  switch (_phase) {
    case PHASE::ESCAPE:
      Climb();
      break;
    case PHASE::ATTACK:
      if (_time > _clips.Length(static_cast<int>(GOOD_PILOT_ANIM::ATTACK))) StartEscape();
      Cruise();
      break;
    case PHASE::MOVE:
      Cruise();
      break;
    default:
      break;
  }
}

void GoodPilotBase::Cruise() {
  Vector3 p = transform()->position();
  p.x -= _speed * engine::Time::deltaTime * CONST::CELL_SIZE.x * _side;
  transform()->SetPosition(p);
  if (p.x < PathClass::XToCellCenterX(LEFT_EDGE_COLUMN) || p.x > PathClass::XToCellCenterX(RIGHT_EDGE_COLUMN))
    engine::Destroy(gameObject());
}

void GoodPilotBase::Climb() {
  const Vector3 before = transform()->position();
  const Vector3 after = _startEscapePosition + _startEscapeVelocity * _time -
                        CONST::GRAVITY * (ESCAPE_CLIMB * _time * _time * CONST::CELL_SIZE.y);
  transform()->SetPosition(after);
  SetRotation(after - before);
  if (after.y >= PathClass::YToCellCenterY(ESCAPED_ROW)) engine::Destroy(gameObject());
}

// The cruise direction is kept at one and a half times the speed. Position and time are taken
// together, as Climb measures from both.
void GoodPilotBase::StartEscape() {
  _startEscapePosition = transform()->position();
  _startEscapeVelocity = {-ESCAPE_SPEEDUP * _speed * CONST::CELL_SIZE.x * _side, 0, 0};
  _time = 0;
  _phase = PHASE::ESCAPE;
  PlayAnim(GOOD_PILOT_ANIM::MOVE, 0);
}

void GoodPilotBase::StartMove() {
  _time = 0;
  _phase = PHASE::MOVE;
  PlayAnim(GOOD_PILOT_ANIM::MOVE, 0);
}

// Backward movement leaves the rotation as it is. Otherwise both parts are multiplied by minus the
// side, so level flight gives 0 either way. Climbing with (-1, 0.5) on side 1 gives about -27
// degrees, with (1, 0.5) on side -1 about 27, nose up in both.
void GoodPilotBase::SetRotation(Vector3 velocity) {
  if (velocity.x * _side > 0) return;
  transform()->SetLocalEulerAngles(
      {0, 0, std::atan2(-velocity.y * _side, -velocity.x * _side) * engine::Mathf::Rad2Deg});
}

// The box is 1.6 radii wide and 1.2 high, and reaches further above the position than below it.
Gemtrix::Box GoodPilotBase::GetCollider() const {
  const Vector3 p = transform()->position();
  const float r = CONST::CELL_RADIUS;
  return Gemtrix::Box({p.x - 0.8f * r, p.y - 0.4f * r}, {p.x + 0.8f * r, p.y + 0.8f * r});
}

// The bomb hangs under the plane's parent, so it does not move along with the plane. Without ammo
// the attack clip still plays and the escape still follows.
void GoodPilotBase::StartAttack() {
  if (ammo) {
    engine::GameObject* bomb = engine::Instantiate(ammo->gameObject(), transform()->parent());
    const Vector3 ahead{-BOMB_AHEAD * CONST::CELL_SIZE.x * _side, 0, 0};
    bomb->transform()->SetPosition(transform()->position() + ahead);
    bomb->SetActive(true);
    auto* shot = bomb->GetComponent<PilotAmmoBase>();
    shot->Throw({0, 0});
    GameLogic::AddPoints(-CONST::BOMB_SHOT_AMMO_POINTS, "BOMB SHOT");
    shot->isPilot = true;
  }
  _time = 0;
  PlayAnim(GOOD_PILOT_ANIM::ATTACK, 0);
  _phase = PHASE::ATTACK;
}

// In cells per second, as Cruise multiplies it by the cell width; Init spreads it for each plane.
float PilotGood::BaseSpeed() const {
  return CONST::GOOD_PILOT_MOVE_SPEED;
}

float SkarvoldGood::BaseSpeed() const {
  return CONST::GOOD_SKARVOLD_MOVE_SPEED;
}

}  // namespace rootmire
