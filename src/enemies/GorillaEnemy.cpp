#include "enemies/GorillaEnemy.h"

#include <algorithm>
#include <cmath>

#include "battle/CameraDebug.h"
#include "battle/EnemyDepthSort.h"
#include "battle/Fertilizer.h"
#include "battle/GameLogic.h"
#include "battle/Node.h"
#include "battle/PathClass.h"
#include "data/ACHIEVEMENT.h"
#include "data/CONST.h"
#include "data/Tovrek_Progress.h"
#include "enemies/Liana.h"
#include "engine/Animation.h"
#include "engine/GameObject.h"
#include "engine/Random.h"
#include "engine/Transform.h"
#include "plants/ammo/BaseAmmo.h"

namespace rootmire {

namespace {

using PHASE = GORILLA_PHASE;

// Out of sight to the right until its first step places it.
constexpr engine::Vector3 WAITING_POSITION{20, 0, 0};
// It lands a quarter cell right of the beds' column, in front of bed 0 (row 4) or bed 1 (row 6);
// leaving, it jumps to row 9, below the board.
constexpr float STRIKE_COLUMN = Fertilizer::BED_COLUMN + 0.25f;
constexpr int LEAVING = 2;
constexpr int CHANGE_ROW_STEP = 3;
constexpr float CHANGE_ARC = 3;  // cell heights at t (1 - t) of the hop
// The big one slides down six cells above b(3, 4); the small one swings from 60 degrees on a rope
// of ten cell radii to b(5, 4).
constexpr engine::Vector2 SLIDE_END{3, 4};
constexpr float SLIDE_HEIGHT = 6;
constexpr engine::Vector2 SWING_END{5, 4};
constexpr float SWING_ROPE = 10;
constexpr float SWING_ANGLE = engine::Mathf::PI / 3;
constexpr float RADIANS_TO_DEGREES = 57.29578f;
constexpr float FALL_REMOVE_ROW = 9;
constexpr float EVEN_CHANCE = 0.5f;
// The projectile whose hit cuts a liana for its achievement: the earthquake's rock.
constexpr int LIANA_CUTTER = 55;

int Clip(PHASE phase) {
  return static_cast<int>(phase);
}

}  // namespace

// clang-format off
const std::array<std::string_view, GorillaEnemy::CLIP_COUNT> GorillaEnemy::_animName = {
    "mov", "jump_start", "jump_end", "change", "spc_start", "spc_loop", "at_start", "at_end", "death", "death2",
    "death_loop",
};
// clang-format on

std::string_view GorillaEnemy::ClipName(GORILLA_PHASE phase) {
  const int index = Clip(phase);
  return index >= 0 && index < CLIP_COUNT ? _animName[static_cast<std::size_t>(index)] : std::string_view();
}

void GorillaEnemy::Init() {
  ReadClipLengths();
  _isBig = ClipLength(Clip(PHASE::SPECIAL_START)) > 0;
  _health = _healthMax = static_cast<float>(_isBig ? CONST::GORILLA_BIG_HEALTH : CONST::GORILLA_HEALTH);
  const int difficulty =
      std::clamp(Tovrek_Progress::complexity() + 2, 0, static_cast<int>(CONST::OTHER_SPEED_MUL.size()) - 1);
  SetClipLength(Clip(PHASE::MOVE),
                ClipLength(Clip(PHASE::MOVE)) / CONST::OTHER_SPEED_MUL[static_cast<std::size_t>(difficulty)]);
}

void GorillaEnemy::Appearance() {
  transform()->SetLocalScale(transform()->localScale() * CONST::CHARACTER_SIZE_MULTIPLIER);
  transform()->SetPosition(WAITING_POSITION);
  EnemyDepthSort::AddFly(transform());
  StartMove();
}

void GorillaEnemy::StartMove() {
  SetPhase(PHASE::MOVE);
  _time = 0;
  const int loops = _isBig ? CONST::GORILLA_BIG_MOVE_COUNT : CONST::GORILLA_MOVE_COUNT;
  // A faster entry swings fewer loops; a half goes to the even neighbour.
  const float scaled = speedScale > 0 ? static_cast<float>(loops) / speedScale : static_cast<float>(loops);
  _moveLoopCount = _moveLoopTotalCount = std::max(1, static_cast<int>(std::nearbyint(scaled)));
  PlayAnim(Clip(PHASE::MOVE), 0);
}

engine::Vector3 GorillaEnemy::Bottom(float column, float row) const {
  engine::Vector3 bottom = PathClass::XYToCellBottom(column, row);
  bottom.z = transform()->position().z;
  return bottom;
}

void GorillaEnemy::PhaseUpdate() {
  if (_phase == PHASE::NO) return;  // not in the battle yet
  const float length = ClipLength(Clip(_phase));
  if (_time >= length) {
    if (_phase == PHASE::DEATH_START || _phase == PHASE::DEATH_START_2) {
      // The fall goes on at the same clock.
      SetPhase(PHASE::DEATH_LOOP);
      PlayAnim(Clip(PHASE::DEATH_LOOP), 0);
      return;
    }
    if (_phase != PHASE::DEATH_LOOP) {
      _time -= length;
      NextPhase();
      return;
    }
  }
  Place(length > 0 ? _time / length : 1);
}

void GorillaEnemy::Place(float t) {
  const float cy = CONST::CELL_SIZE.y;
  switch (_phase) {
    case PHASE::MOVE:
      Swing((static_cast<float>(_moveLoopCount) - t) / static_cast<float>(_moveLoopTotalCount));
      break;
    case PHASE::JUMP_START:
      transform()->SetPosition(engine::Vector3::Lerp(
          _startPosition, Bottom(STRIKE_COLUMN, static_cast<float>(Fertilizer::BedRow(0))), t));
      break;
    case PHASE::CHANGE: {
      const engine::Vector3 end =
          Bottom(STRIKE_COLUMN, static_cast<float>(CHANGE_ROW_STEP * _target + CHANGE_ROW_STEP));
      transform()->SetPosition(engine::Vector3::Lerp(_startPosition, end, t) +
                               engine::Vector3{0, t * (1 - t) * cy * CHANGE_ARC, 0});
      break;
    }
    case PHASE::DEATH_START:
    case PHASE::DEATH_START_2:
    case PHASE::DEATH_LOOP: {
      const engine::Vector3 fall = CONST::GRAVITY * (0.5f * cy * _time * _time);
      transform()->SetPosition(_startPosition + fall);
      if (transform()->position().y <= PathClass::YToCellCenterY(FALL_REMOVE_ROW))
        engine::Destroy(gameObject());
      break;
    }
    default:  // standing: landed, drumming, striking
      break;
  }
}

void GorillaEnemy::Swing(float u) {
  if (_isBig) {
    transform()->SetPosition(Bottom(SLIDE_END.x, SLIDE_END.y) +
                             engine::Vector3{0, SLIDE_HEIGHT * u * CONST::CELL_SIZE.y, 0});
    return;
  }
  const float a = u * SWING_ANGLE;
  const float rope = SWING_ROPE * CONST::CELL_RADIUS;
  transform()->SetPosition(Bottom(SWING_END.x, SWING_END.y) +
                           engine::Vector3{std::sin(a) * rope, (1 - std::cos(a)) * rope, 0});
  transform()->SetLocalEulerAngles({0, 0, a * RADIANS_TO_DEGREES});
}

void GorillaEnemy::NextPhase() {
  switch (_phase) {
    case PHASE::MOVE:
      if (--_moveLoopCount > 0) break;  // the swing goes on
      // The swing's own end, where the leap begins: not the last frame's pose short of it.
      Swing(0);
      _startPosition = transform()->position();
      SetPhase(PHASE::JUMP_START);
      ReleaseLiana();
      break;
    case PHASE::JUMP_START:
      // Bed 0's row: it always lands in front of the upper bed first.
      transform()->SetPosition(Bottom(STRIKE_COLUMN, static_cast<float>(Fertilizer::BedRow(_target))));
      _startPosition = transform()->position();
      SetPhase(PHASE::JUMP_END);
      CameraDebug::Shake();
      PlaySound(jumpEndSound);
      break;
    case PHASE::JUMP_END:
      if (_retireStarted) {
        StartEscape();
      } else if (Fertilizer::CanAttack(0) &&
                 (!Fertilizer::CanAttack(1) || engine::Random::value() < EVEN_CHANCE)) {
        StartAttack();
      } else {
        // Over to bed 1.
        _target = 1;
        SetPhase(PHASE::CHANGE);
        _startPosition = transform()->position();
      }
      break;
    case PHASE::CHANGE:
      if (_target == LEAVING) {
        engine::Destroy(gameObject());
        return;
      }
      if (_retireStarted || !Fertilizer::CanAttack(1)) {
        StartEscape();
      } else {
        StartAttack();
      }
      break;
    case PHASE::SPECIAL_START:
      _specialLoopCount = CONST::GORILLA_SPECIAL_LOOP_COUNT;
      SetPhase(PHASE::SPECIAL_LOOP);
      break;
    case PHASE::SPECIAL_LOOP:
      if (--_specialLoopCount <= 0) SetPhase(PHASE::ATTACK_START);
      break;
    case PHASE::ATTACK_START:
      Fertilizer::MakeDamage(_target);
      BaseEnemy::StartAttack();
      SetPhase(PHASE::ATTACK_END);
      break;
    case PHASE::ATTACK_END:
      // Down off the board from where it struck.
      _target = LEAVING;
      SetPhase(PHASE::CHANGE);
      break;
    default:  // the clip starts again
      break;
  }
  PlayAnim(Clip(_phase), _time);
}

void GorillaEnemy::StartAttack() {
  if (_retireStarted) {
    StartEscape();
    return;
  }
  transform()->SetPosition(Bottom(STRIKE_COLUMN, static_cast<float>(Fertilizer::BedRow(_target))));
  _startPosition = transform()->position();
  if (_isBig) {
    SetPhase(PHASE::SPECIAL_START);
    PlaySound(specSound);
  } else {
    SetPhase(PHASE::ATTACK_START);
  }
}

void GorillaEnemy::StartEscape() {
  _target = LEAVING;
  SetPhase(PHASE::CHANGE);
  _startPosition = transform()->position();
}

void GorillaEnemy::AddOwnPoints() {
  if (_isBig) {
    GameLogic::AddPoints(CONST::BIG_GORILLA_DEATH_POINTS, "KILL BIG GORILLA");
  } else {
    GameLogic::AddPoints(CONST::GORILLA_DEATH_POINTS, "KILL GORILLA");
  }
}

void GorillaEnemy::StartDeath(bool burn) {
  BaseEnemy::StartDeath(burn);
  AddOwnPoints();
  SetPhase(_phase == PHASE::MOVE ? PHASE::DEATH_START_2 : PHASE::DEATH_START);
  _startPosition = transform()->position();
  _time = 0;
  PlayAnim(Clip(_phase), 0);
  if (!liana) return;
  ReleaseLiana();
  if (BaseAmmo::ammo() == LIANA_CUTTER) Tovrek_Progress::IncParam(ACHIEVEMENT::CUT_LIANE);
}

void GorillaEnemy::StartRetire() {
  BaseEnemy::StartRetire();
  AddOwnPoints();
}

void GorillaEnemy::StartEat() {
  BaseEnemy::StartEat();
  if (engine::AnimationState* state = ClipState(Clip(_phase))) state->speed = 0;
  ReleaseLiana();
}

void GorillaEnemy::ReleaseLiana() {
  if (!liana) return;
  liana->Release(transform()->parent());
  liana = nullptr;
}

Gemtrix::Box GorillaEnemy::_GetCollider() {
  if (_phase == PHASE::MOVE) return BoxInRadii(-0.5f, 0, 0.5f, 1.8f);
  return BoxInRadii(-0.4f, 0, 0.4f, 1.2f);
}

bool GorillaEnemy::CanCollide() {
  return BaseEnemy::CanCollide() && _phase <= PHASE::ATTACK_START && _target < LEAVING;
}

bool GorillaEnemy::CanEat() {
  return BaseEnemy::CanEat() && _phase < PHASE::ATTACK_START;
}

bool GorillaEnemy::PumpkinCollide(const Node* node) {
  // From its landing in front of a bed until it dies.
  return node != nullptr && _phase > PHASE::JUMP_START && _phase < PHASE::DEATH_START &&
         node->x == Fertilizer::BED_COLUMN && node->y == Fertilizer::BedRow(_target);
}

}  // namespace rootmire
