/*
 * Flies the paratrooper planes: the level's record and a kind table set load, health and speed,
 * and slots marked at random decide where the men come out. Init fills these in, Start applies the
 * speed scale, and the flight in PlaneEnemy then calls CheckDropWindows with the plane's new x.
 * That steps d_num down through the windows and, at a marked slot, calls StartDescent, which
 * spawns a man and ends in BeginDrop. _descentCount holds the men still aboard, which is also what
 * a kill or a retreat pays for.
 */
#include "enemies/PilotBase.h"

#include "battle/Enemies.h"
#include "battle/EnemyClass.h"
#include "battle/GameLogic.h"
#include "battle/PathClass.h"
#include "data/CONST.h"
#include "data/ENEMY_TYPE.h"
#include "data/LevelParameters.h"
#include "enemies/FlySpeed.h"
#include "enemies/JumpEnemy.h"
#include "enemies/walkers/PlateEnemy.h"
#include "engine/GameObject.h"
#include "engine/Log.h"
#include "engine/Random.h"

namespace rootmire {

namespace {

constexpr float ENTRY_COLUMN = CONST::BOARD_COLUMNS;
constexpr float ENTRY_ROW = 0.5f;
constexpr float DEPTH = 0.05f;
// Window w (6 down to 1) lies between the columns w + 2.25 and w + 3.25.
constexpr float WINDOW_OFFSET = 2.25f;

// clang-format off
constexpr PilotKind PILOT_KIND{.type = EnemyClass::PILOT, .health = CONST::PILOT_HEALTH,
                               .speed = CONST::PILOT_MOVE_SPEED, .baron = false, .explodes = false};
constexpr PilotKind SKARVOLD_KIND{.type = EnemyClass::SKARVOLD, .health = CONST::SKARVOLD_HEALTH,
                                  .speed = CONST::SKARVOLD_MOVE_SPEED, .baron = true, .explodes = true};
// clang-format on

// The level's record; the reader's defaults without a level.
const DescentParameter& Descent() {
  // Static, so the reference handed out without a level stays valid after the return.
  static const DescentParameter none;
  const DescentParameter* descent = GameLogic::descentParameter();
  return descent ? *descent : none;
}

}  // namespace

void PilotBase::Init() {
  PlaneEnemy::Init();
  const PilotKind& kind = Kind();
  const DescentParameter& descent = Descent();
  _descentCount = kind.baron ? descent.countBaron : descent.countPilot;
  // One above the highest slot, 5, because a window lowers d_num before using it as an index. With
  // a load of 0 no slot is marked, so the plane drops nobody and flies on toward the left edge.
  d_num = SLOT_COUNT;
  MarkSlots(_descentCount, 0);
  _health = _healthMax = kind.health;
  _speed = FlySpeed::Enemy(kind.speed);
}

void PilotBase::Start() {
  _speed *= speedScale;
}

void PilotBase::Appearance() {
  Enter({PathClass::XToCellCenterX(ENTRY_COLUMN), PathClass::YToCellCenterY(ENTRY_ROW), DEPTH}, false);
}

// With d_num at 6 the window spans columns 8.25 to 9.25, bounds excluded; entering it lowers d_num
// to 5 and tests slot 5. The lowered d_num also selects the next window to the left, so the
// following frames here do not drop again.
void PilotBase::CheckDropWindows(float x) {
  const auto window = static_cast<float>(d_num);
  const bool inside = x > PathClass::XToCellCenterX(window + WINDOW_OFFSET) &&
                      x < PathClass::XToCellCenterX(window + WINDOW_OFFSET + 1);
  if (!inside || d_num <= 0) return;
  if (_retireStarted) {
    StartEscape();
    return;
  }
  --d_num;
  if (descentPositions[static_cast<std::size_t>(d_num)]) StartDescent(d_num);
}

void PilotBase::StartDescent(int position) {
  const DescentParameter& descent = Descent();
  const float chance = Kind().baron ? descent.infantryChanseBaron : descent.infantryChansePilot;
  // A roll equal to the chance counts as heavy: at a chance of 0.7, a roll of 0.4 gives plain
  // infantry and 0.7 gives heavy.
  const ENEMY_TYPE type =
      engine::Random::value() >= chance ? ENEMY_TYPE::HEAVY_INFANTRY : ENEMY_TYPE::INFANTRY;
  if (BaseEnemy* man = Enemies::DescentEnemy(type)) {
    if (auto* walker = man->GetComponent<JumpEnemy>()) {
      walker->Appearance(true, position);
    } else {
      engine::LogError("PilotBase: the paratrooper template is no walker");
      engine::Destroy(man->gameObject());
    }
  }
  // Runs even when no man came out, so the load still shrinks and the plane can empty.
  BeginDrop();
}

void PilotBase::CreditMenAboard() const {
  GameLogic::AddPoints(_descentCount * CONST::DESCENT_DEATH_POINTS, "KILL DESCENT");
}

void PilotBase::StartDeath(bool burn) {
  PlaneEnemy::StartDeath(burn);
  CreditMenAboard();
}

void PilotBase::StartRetire() {
  PlaneEnemy::StartRetire();
  CreditMenAboard();
}

Gemtrix::IntersectResult PilotBase::IsCollisionCircleEnemy(const Gemtrix::Circle& collider) {
  if (!Kind().explodes) return Gemtrix::IntersectResult::noExist;
  for (const JumpEnemy* walker : JumpEnemy::all()) {
    // Men still coming down are passed over, so the wreck does not burst on them in the air.
    if (walker->IsDescent()) continue;
    const Gemtrix::IntersectResult hit =
        Gemtrix::CollisionClass::GetIntersect(collider, walker->GetCollider());
    if (hit.isExist()) return hit;
  }
  for (PlateEnemy* plate : PlateEnemy::all()) {
    const Gemtrix::IntersectResult hit =
        Gemtrix::CollisionClass::GetIntersect(collider, plate->GetCollider());
    if (hit.isExist() && plate->CanCollide()) return hit;
  }
  return Gemtrix::IntersectResult::noExist;
}

const PilotKind& Pilot::Kind() const {
  return PILOT_KIND;
}

const PilotKind& Skarvold::Kind() const {
  return SKARVOLD_KIND;
}

}  // namespace rootmire
