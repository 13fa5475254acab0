/*
 * Steers the flying enemies through a phase machine: flight cycles, at times a hover, then a dive
 * at the beds or a fall, and death. UpdateMove chooses at the end of a cycle between the dive, the
 * hover and another cycle, while a tap during the hover or a retreat starts the fall. Dive and
 * fall both follow PlaceOnCurve from _startAttackPosition. _time is the one clock for clip ends
 * and for the curve, so each change of phase has to leave it at the value the next phase expects.
 */
#include "enemies/BirdEnemy.h"

#include <cmath>

#include "battle/Boom.h"
#include "battle/EnemyClass.h"
#include "battle/EnemyDepthSort.h"
#include "battle/Fertilizer.h"
#include "battle/GameLogic.h"
#include "battle/PathClass.h"
#include "data/ACHIEVEMENT.h"
#include "data/CONST.h"
#include "data/Tovrek_Progress.h"
#include "enemies/FlySpeed.h"
#include "enemies/JumpEnemy.h"
#include "enemies/walkers/PlateEnemy.h"
#include "engine/Animation.h"
#include "engine/GameObject.h"
#include "engine/Log.h"
#include "engine/Random.h"
#include "engine/Time.h"
#include "engine/Transform.h"

namespace rootmire {

namespace {

using engine::Vector3;
using PHASE = BIRD_ENEMY_PHASE;

// Where a bird enters: out of sight to the right, at the bottom line of the top row.
constexpr float ENTRY_COLUMN = 13;
constexpr float ENTRY_ROW = 0;
// A cycle that ends left of this column starts the dive.
constexpr float DIVE_COLUMN = 4.5f;
// The first sighting is reported once the bird is over the board.
constexpr float SIGHTING_COLUMN = 11;
// The row below the board where a missed dive ends.
constexpr float GONE_ROW = 9;

// Half of the birds pass the upper bed when the lower one can be hit too.
constexpr float PASS_UPPER_CHANCE = 0.5f;
// A crashed bird plays its death from here on.
constexpr float CRASH_TIME = 0.26f;
// The dive and fall: per second, two cell widths left and a steepening drop, turning the nose.
constexpr float CURVE_LEFT = 2;
// Distances are in cells: after 0.5 s the bird is 1 cell to the left and 4 * 0.125 = 0.5 cells
// down, after 1 s it is 2 to the left and 4 down.
constexpr float CURVE_DROP = 4;
constexpr float CURVE_TURN = 60;  // degrees per second
// A dying bird sinks at half its flight speed.
constexpr float DEATH_SINK = 0.5f;
// The flight clip's twin plays now and then.
constexpr float MOV2_CHANCE = 0.2f;
// Half of the birds never hover; the others on one flight cycle from 4 to 20.
constexpr float SPECIAL_CHANCE = 0.5f;
constexpr int SPECIAL_FIRST = 4;
constexpr int SPECIAL_SPREAD = 17;
constexpr float SLOWED_COEF = 0.5f;

int Index(PHASE phase) {
  return static_cast<int>(phase);
}

// clang-format off
constexpr BirdKind INTELLIGENT_KIND{.type = EnemyClass::INTELLIGENT, .health = CONST::INTELLIGENT_HEALTH,
                                    .speed = CONST::INTELLIGENT_SPEED, .cycleShare = 1, .fitsMov2 = true};
// At the same speed a cycleShare of 0.5 makes the cycle half as long as 1 does, so the decisions
// at its end come twice as often.
constexpr BirdKind ELUSIVE_KIND{.type = EnemyClass::ELUSIVE, .health = CONST::ELUSIVE_HEALTH,
                                .speed = CONST::ELUSIVE_SPEED, .cycleShare = 0.5f, .fitsMov2 = true};
constexpr BirdKind STURDY_FELLOW_KIND{.type = EnemyClass::STURDY_FELLOW, .health = CONST::STURDLY_FELLOW_HEALTH,
                                      .speed = CONST::STURDLY_FELLOW_SPEED, .cycleShare = 0.5f,
                                      .fitsMov2 = false};
// clang-format on

}  // namespace

// The names follow the order of the phase values, because a phase's number serves directly as its
// clip index. Moving a name or a phase alone would play the wrong clip.
const std::array<std::string_view, BirdEnemy::CLIP_COUNT> BirdEnemy::_animName = {
    "mov", "mov2", "spc_start", "spc_loop", "spc_end", "at", "at_loop", "death"};

// The fall borrows its clips: PREPEAR_FALL the end of the special, START_FALL and FALL those of
// the dive. The -1 for NO and ALL makes PlayAnim log an error and stop the player.
int BirdEnemy::ClipOf(PHASE phase) {
  switch (phase) {
    case PHASE::PREPEAR_FALL:
      return Index(PHASE::SPECIAL_END);
    case PHASE::START_FALL:
      return Index(PHASE::ATTACK_START);
    case PHASE::FALL:
      return Index(PHASE::ATTACK_LOOP);
    case PHASE::NO:
    case PHASE::ALL:
      return -1;
    default:
      return Index(phase);
  }
}

// ---- set-up ----

void BirdEnemy::Init() {
  BaseEnemy::Init();
  ReadClipLengths();
  _specialNumber =
      engine::Random::value() >= SPECIAL_CHANCE
          ? -1
          : static_cast<int>(std::floor(SPECIAL_SPREAD * engine::Random::value())) + SPECIAL_FIRST;
  const BirdKind& kind = Kind();
  _speed = FlySpeed::Enemy(kind.speed);
  _health = _healthMax = kind.health;
  const float cycle = kind.cycleShare * CONST::CELL_SIZE.x / _speed;
  SetClipLength(Index(PHASE::MOVE), cycle);
  if (kind.fitsMov2) SetClipLength(Index(PHASE::MOVE_2), cycle);
}

// speedScale is set at spawn, so it is applied here and not in Init. It changes the speed over the
// board, while the flight clip keeps the cycle length that Init gave it.
void BirdEnemy::Start() {
  _speed *= speedScale;
}

void BirdEnemy::Appearance() {
  transform()->SetPosition({PathClass::XToCellCenterX(ENTRY_COLUMN), PathClass::YToCellBottomY(ENTRY_ROW),
                            transform()->position().z});
  _time = 0;
  SetPhase(PHASE::MOVE, 0);
  EnemyDepthSort::AddFly(transform());
}

// time is just the clip's starting point; _time stays as it is, so callers set the clock
// themselves where it has to restart.
void BirdEnemy::SetPhase(PHASE phase, float time) {
  _phase = phase;
  PlayAnim(ClipOf(phase), time);
}

// ---- phases ----

void BirdEnemy::PhaseUpdate() {
  switch (_phase) {
    case PHASE::MOVE:
      UpdateMove();
      break;
    case PHASE::SPECIAL_START:
    case PHASE::SPECIAL_LOOP:
    case PHASE::SPECIAL_END:
      UpdateSpecial();
      break;
    case PHASE::ATTACK_START:
    case PHASE::ATTACK_LOOP:
      UpdateDive();
      break;
    case PHASE::DEATH: {
      Vector3 p = transform()->position();
      p.y -= _speed * DEATH_SINK * engine::Time::deltaTime * CONST::CELL_SIZE.y;
      transform()->SetPosition(p);
      // After a crash the clock starts at CRASH_TIME instead of 0, so the bird is gone that much
      // sooner.
      if (_time >= Length(PHASE::DEATH)) DestroySelf();
      break;
    }
    case PHASE::PREPEAR_FALL:
    case PHASE::START_FALL:
    case PHASE::FALL:
      UpdateFall();
      break;
    default:
      break;
  }
}

void BirdEnemy::UpdateMove() {
  if (_time >= Length(PHASE::MOVE)) {
    // Subtracting keeps the overshoot: with a cycle of 1 s and _time at 1.02 the next one begins
    // at 0.02. The column is checked just here, so a bird may pass DIVE_COLUMN and fly on until
    // its cycle ends.
    _time -= Length(PHASE::MOVE);
    if (transform()->position().x < PathClass::XToCellCenterX(DIVE_COLUMN)) {
      StartAttack();
      return;
    }
    EndFlightCycle();
  }
  Vector3 p = transform()->position();
  p.x -= _speed * engine::Time::deltaTime * CONST::CELL_SIZE.x * GetCoef();
  transform()->SetPosition(p);
  if (!wasView && p.x < PathClass::XToCellCenterX(SIGHTING_COLUMN)) {
    wasView = true;
    GameLogic::ViewEnemy(GetType());
  }
}

// A new cycle begins: the special on its cycle (once: the count only grows), else a flight clip.
void BirdEnemy::EndFlightCycle() {
  const bool special = HasClip(PHASE::SPECIAL_START) && _number == _specialNumber;
  ++_number;
  if (special) {
    SetPhase(PHASE::SPECIAL_START, _time);
    PlaySound(specSound);
    return;
  }
  const bool twin = HasClip(PHASE::MOVE_2) && engine::Random::value() <= MOV2_CHANCE;
  // PlayAnim is used instead of SetPhase so that the phase stays MOVE during the twin clip.
  // UpdateMove goes on steering, and the length of MOVE times the cycle for both clips.
  PlayAnim(Index(twin ? PHASE::MOVE_2 : PHASE::MOVE), _time);
}

// The position is not touched in these phases, so the bird hovers on the spot.
void BirdEnemy::UpdateSpecial() {
  if (_time < Length(_phase)) return;
  _time -= Length(_phase);
  switch (_phase) {
    case PHASE::SPECIAL_START:
      SetPhase(PHASE::SPECIAL_LOOP, _time);
      break;
    case PHASE::SPECIAL_LOOP:
      // The count is the number of times the loop plays: with 3 it is replayed at 2 and at 1, and
      // at 0 the end clip follows.
      if (--_specialCount < 1) _phase = PHASE::SPECIAL_END;
      PlayAnim(ClipOf(_phase), _time);
      break;
    default:
      SetPhase(PHASE::MOVE, _time);
      break;
  }
}

void BirdEnemy::StartAttack() {
  BaseEnemy::StartAttack();
  SetPhase(PHASE::ATTACK_START, _time);
  // PlaceOnCurve measures the whole dive from this point, so it must not change before the dive is
  // over.
  _startAttackPosition = transform()->position();
  SetDefaultEffect();
  UnsetPoisonEffect();
}

// _time carries the last cycle's small overshoot and measures the dive.
void BirdEnemy::UpdateDive() {
  const float t = _time;
  if (_phase == PHASE::ATTACK_START && t >= Length(PHASE::ATTACK_START))
    SetPhase(PHASE::ATTACK_LOOP, t - Length(PHASE::ATTACK_START));
  const float y0 = transform()->position().y;
  PlaceOnCurve(t);
  const float y1 = transform()->position().y;
  const float upper = PathClass::YToCellCenterY(static_cast<float>(Fertilizer::BedRow(0)));
  const float lower = PathClass::YToCellCenterY(static_cast<float>(Fertilizer::BedRow(1)));
  // A bed is reached in the one step that carries the bird across its centre line. With the line
  // at 2.0, a step from 2.1 to 1.9 counts and the next one, starting at 1.9, does not.
  if (y0 > upper && upper >= y1) {
    if (Fertilizer::CanAttack(0)) Attack(0);
  } else if (y0 > lower && lower >= y1) {
    if (Fertilizer::CanAttack(1)) Attack(1);
  }
  if (y1 <= PathClass::YToCellCenterY(GONE_ROW)) DestroySelf();
}

// The place is worked out afresh from the start point and t, not added up frame by frame, so the
// path does not depend on the frame rate.
void BirdEnemy::PlaceOnCurve(float t) {
  const Vector3 drop{CURVE_LEFT * t * CONST::CELL_SIZE.x, CURVE_DROP * t * t * t * CONST::CELL_SIZE.y, 0};
  transform()->SetPosition(_startAttackPosition - drop);
  const Vector3 tilt = transform()->localEulerAngles();
  transform()->SetLocalEulerAngles({tilt.x, tilt.y, CURVE_TURN * t});
}

void BirdEnemy::Attack(int target) {
  // With both beds open to attack, the upper one is hit half of the time and otherwise left for
  // the lower. With the upper one alone open there is no draw.
  if (target == 0 && Fertilizer::CanAttack(1) && engine::Random::value() <= PASS_UPPER_CHANCE) return;
  // The clock is set together with the clip so that both end at the same moment. StartDeath is not
  // called, so a bird that reaches a bed is not scored as a kill.
  _time = CRASH_TIME;
  SetPhase(PHASE::DEATH, CRASH_TIME);
  transform()->SetLocalEulerAngles(Vector3::zero());
  Fertilizer::MakeDamage(target);
  PlaySound(deathSound);
}

void BirdEnemy::StartDeath(bool /*burn*/) {
  BaseEnemy::StartDeath(false);
  _time = 0;
  SetPhase(PHASE::DEATH, 0);
  // A bird killed in its dive is still tilted by the curve; the death clip starts from an untilted
  // pose.
  transform()->SetLocalEulerAngles(Vector3::zero());
  SetDefaultEffect();
  UnsetPoisonEffect();
}

// ---- the tap and the fall ----

bool BirdEnemy::Click(engine::Vector2 p) {
  // A bird can be tapped just while it hovers. The kill is scored right here, because neither the
  // fall nor the crash that may follow reports it.
  if (_phase != PHASE::SPECIAL_LOOP || !_collider.IsIn(p)) return false;
  GameLogic::DeathEnemy(GetType(), pointsMul);
  GameLogic::AddPoints(CONST::INTERACTIVE_POINTS, "BIRD CLICK");
  StartFall();
  return true;
}

void BirdEnemy::StartFall() {
  _phase = PHASE::PREPEAR_FALL;
  _time = 0;
  _startAttackPosition = transform()->position();
  PlayAnim(ClipOf(PHASE::PREPEAR_FALL), 0);
  SetDefaultEffect();
  UnsetPoisonEffect();
}

// PREPEAR_FALL is skipped, so the bird drops at once. From there it is an ordinary fall, which can
// still crash into a walker or a plate.
void BirdEnemy::StartRetire() {
  engine::Log("StartRetire");
  _phase = PHASE::START_FALL;
  _time = 0;
  PlayAnim(ClipOf(PHASE::START_FALL), 0);
  PlaySound(attackSound);
  _startAttackPosition = transform()->position();
  SetDefaultEffect();
  UnsetPoisonEffect();
}

void BirdEnemy::UpdateFall() {
  if (_phase == PHASE::PREPEAR_FALL) {
    if (_time < Length(PHASE::PREPEAR_FALL)) return;
    // The curve has to begin at t = 0, at the saved position; the time spent in PREPEAR_FALL would
    // otherwise make the bird jump along it.
    _time = 0;
    SetPhase(PHASE::START_FALL, 0);
    PlaySound(attackSound);
    return;
  }
  // _time is left running here, so the curve continues smoothly while the clip changes.
  if (_phase == PHASE::START_FALL && _time >= Length(PHASE::START_FALL)) SetPhase(PHASE::FALL, 0);
  PlaceOnCurve(_time);
  if (transform()->position().y <= PathClass::YToCellCenterY(GONE_ROW)) {
    DestroySelf();
    return;
  }
  CheckFallCollision();
}

// The first walker that has landed, else the first plate lying on the board, under the bird.
void BirdEnemy::CheckFallCollision() {
  const auto touches = [this](const BaseEnemy& enemy) {
    // This is the bird's box from the previous step, as Tick renews it after PhaseUpdate.
    return Gemtrix::CollisionClass::GetIntersect(_collider, enemy.GetCollider()).isExist();
  };
  for (const JumpEnemy* walker : JumpEnemy::all()) {
    if (!walker->IsDescent() && touches(*walker)) {
      // The blast can end enemies, so the search stops here and does not go on through the list.
      Crash();
      return;
    }
  }
  for (PlateEnemy* plate : PlateEnemy::all()) {
    if (plate->CanCollide() && touches(*plate)) {
      Crash();
      return;
    }
  }
}

// The phase is DEATH before the blast goes off, so CanCollide already answers false for the bird
// itself. Kills count singly: three enemies killed by the blast raise PRIDE by three.
void BirdEnemy::Crash() {
  _time = CRASH_TIME;
  SetPhase(PHASE::DEATH, CRASH_TIME);
  transform()->SetLocalEulerAngles(Vector3::zero());
  PlaySound(deathSound);
  const int kills =
      Boom::MakeDamage(transform()->position(), CONST::CELL_RADIUS * CONST::STURDLY_FELLOW_DAMAGE_RADIUS,
                       CONST::STURDLY_FELLOW_DAMAGE, false);
  for (int i = 0; i < kills; ++i) Tovrek_Progress::IncParam(ACHIEVEMENT::PRIDE);
}

// ---- hits, food and effects ----

Gemtrix::Box BirdEnemy::_GetCollider() {
  switch (_phase) {
    case PHASE::PREPEAR_FALL:
    case PHASE::START_FALL:
    case PHASE::FALL:
      return BoxInRadii(-0.4f, -0.4f, 0.3f, 0.4f);
    case PHASE::SPECIAL_START:
    case PHASE::SPECIAL_LOOP:
      // The hovering box is 1.6 radii wide and 1.2 high, against 1 by 0.6 in flight. Click tests
      // it too, so the tap gets a larger target.
      return BoxInRadii(-0.8f, -0.4f, 0.8f, 0.8f);
    default:
      return BoxInRadii(-0.5f, -0.2f, 0.5f, 0.4f);
  }
}

// This relies on the order of the phase values, as do CanEat and Poison; a phase inserted
// elsewhere changes what can be hit, eaten or poisoned.
bool BirdEnemy::CanCollide() {
  return BaseEnemy::CanCollide() && _phase < PHASE::DEATH;
}

bool BirdEnemy::CanEat() {
  return BaseEnemy::CanEat() && _phase < PHASE::ATTACK_START;
}

void BirdEnemy::StartEat() {
  BaseEnemy::StartEat();
  // The phase machine stops for a swallowed bird but the player would run on; speed 0 holds the
  // pose.
  SetClipSpeed(_currentAnim, 0);
}

void BirdEnemy::ApplyDamage(float value, bool burn) {
  // Both flags are read before the base call, because a deadly hit moves the phase to DEATH inside
  // it.
  const bool diving = _phase == PHASE::ATTACK_START || _phase == PHASE::ATTACK_LOOP;
  const bool alive = _health > 0;
  BaseEnemy::ApplyDamage(value, burn);
  if (diving && alive && _health <= 0) Tovrek_Progress::IncParam(ACHIEVEMENT::NOSEDIVE);
}

void BirdEnemy::Poison(float time) {
  // StartAttack clears the poison, and this keeps a diving bird from being poisoned again.
  if (_phase > PHASE::SPECIAL_END) return;
  engine::Log("Poison");
  BaseEnemy::Poison(time);
}

float BirdEnemy::GetCoef() {
  // Tick uses this for the timer and UpdateMove for the step, so a slowed cycle lasts twice as
  // long at half the pace and covers the same stretch.
  return _slowdownTime > 0 && _phase == PHASE::MOVE ? SLOWED_COEF : 1;
}

// Saved speeds are matched to this list by position, so it has to answer the same clips in the
// same order on each call.
std::vector<int> BirdEnemy::FlightClips() const {
  std::vector<int> clips{Index(PHASE::MOVE)};
  if (HasClip(PHASE::MOVE_2)) clips.push_back(Index(PHASE::MOVE_2));
  return clips;
}

void BirdEnemy::SaveDefaultValues() {
  SaveClipSpeeds(FlightClips(), _animSpeed);
}

void BirdEnemy::SetSlowdownEffect() {
  SaveDefaultValues();
  BaseEnemy::SetSlowdownEffect();
  ScaleClipSpeeds(FlightClips(), _animSpeed, SLOWED_COEF);
}

void BirdEnemy::SetDefaultEffect() {
  BaseEnemy::SetDefaultEffect();
  // On creation no speeds have been saved yet and this does nothing; after a slowdown the factor 1
  // brings the saved speeds back.
  ScaleClipSpeeds(FlightClips(), _animSpeed, 1);
}

void BirdEnemy::DestroySelf() {
  engine::Destroy(gameObject());
}

// ---- the kinds ----

const BirdKind& Intelligent::Kind() const {
  return INTELLIGENT_KIND;
}

const BirdKind& Elusive::Kind() const {
  return ELUSIVE_KIND;
}

const BirdKind& SturdyFellow::Kind() const {
  return STURDY_FELLOW_KIND;
}

void SturdyFellow::Unregister() {
  // The effect timers go on after the bird is swallowed, so the slowdown must still be running
  // when the object is destroyed for this to count.
  if (_slowdownTime > 0 && _isEating) Tovrek_Progress::IncParam(ACHIEVEMENT::SLOW_QUICK);
  BirdEnemy::Unregister();
}

}  // namespace rootmire
