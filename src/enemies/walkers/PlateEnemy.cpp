/*
 * Moves a plate from its digger's back to a board cell and makes it an obstacle there. Prepare
 * reserves the cell, Throw records the start and end of the flight, PhaseUpdate moves the plate
 * along the arc, and Land switches it to STAY. The phase gates hits, crushing and eating, so a
 * carried or flying plate is out of play. The reservation lasts until Unregister.
 */
#include "enemies/walkers/PlateEnemy.h"

#include <algorithm>
#include <cstdlib>
#include <vector>

#include "battle/CameraDebug.h"
#include "battle/EnemyDepthSort.h"
#include "battle/GameLogic.h"
#include "battle/Node.h"
#include "battle/PathClass.h"
#include "battle/TemplateRegistry.h"
#include "data/CONST.h"
#include "engine/GameObject.h"
#include "engine/MeshRenderer.h"
#include "engine/Random.h"
#include "engine/Transform.h"

namespace rootmire {

namespace {

// The columns a plate lands on.
constexpr int FIRST_COLUMN = 4;
constexpr int LAST_COLUMN = 5;
// The landing angle spreads this many degrees either way.
constexpr float ANGLE_SPREAD = 10;
// The arc peaks 2.5 cell heights above the straight line: t (1 - t) times this many heights.
constexpr float ARC_HEIGHT = 10;
// The plate faces the camera about these angles while its x angle turns.
constexpr float FACING_Y = 90;
constexpr float FACING_Z = 270;
// In cell radii above the plate's position.
constexpr float BREAK_EFFECT_HEIGHT = 0.6f;

}  // namespace

void PlateEnemy::Add(PlateEnemy* plate) {
  plate->_registered.Join(_all, plate);
}

void PlateEnemy::Remove(PlateEnemy* plate) {
  plate->_registered.Leave();
}

// Carried and flying plates are in the list too, so they are filtered out by phase.
int PlateEnemy::GetCount() {
  return static_cast<int>(std::count_if(
      _all.begin(), _all.end(), [](const PlateEnemy* plate) { return plate->_phase == PLATE_PHASE::STAY; }));
}

void PlateEnemy::Init() {
  _health = _healthMax = CONST::PLATE_HEALTH;
}

void PlateEnemy::Register() {
  BaseEnemy::Register();
  Add(this);
}

void PlateEnemy::Unregister() {
  BaseEnemy::Unregister();
  Remove(this);
  // Frees the cell in whatever phase the plate goes, so a reservation whose throw never happened
  // is given back too.
  if (node) node->isBusy = false;
}

bool PlateEnemy::Prepare() {
  std::vector<std::shared_ptr<Node>> free;
  for (const std::shared_ptr<Node>& candidate : Node::all()) {
    if (candidate->x >= FIRST_COLUMN && candidate->x <= LAST_COLUMN && !candidate->isBusy)
      free.push_back(candidate);
  }
  if (free.empty()) return false;
  // With 5 free cells a draw of 0.5 gives index 2. The min below keeps a draw of 1 from indexing
  // past the end.
  const auto index = static_cast<std::size_t>(engine::Random::value() * static_cast<float>(free.size()));
  node = free[std::min(index, free.size() - 1)];
  // Marked busy now, not on landing, so that two diggers cannot pick the same cell.
  node->isBusy = true;
  return true;
}

void PlateEnemy::Throw(int /*y*/) {
  _phase = PLATE_PHASE::THROW;
  _time = 0;
  _startThrowPosition = transform()->position();
  _startAngle = transform()->localEulerAngles().x;
  // From the initial -90 degrees the result lies between -100 and -80.
  _endAngle += (2 * engine::Random::value() - 1) * ANGLE_SPREAD;
  if (node) {
    _endThrowPosition = PathClass::NodeToCellBottom(*node);
    // Until this point GetY answers 0, as a carried plate has no row of its own.
    _y = node->y;
  } else {
    _endThrowPosition = _startThrowPosition;  // nothing reserved: it drops where it is
  }
  EnemyDepthSort::AddItem(this);
}

void PlateEnemy::PhaseUpdate() {
  if (_phase != PLATE_PHASE::THROW) return;
  // The clamp makes a late last frame end exactly on the cell. As TIME is 1, t serves directly as
  // the fraction of the flight.
  const float t = std::clamp(_time, 0.0f, TIME);
  engine::Vector3 position = _endThrowPosition * t + _startThrowPosition * (1 - t) +
                             engine::Vector3{0, t * (1 - t) * CONST::CELL_SIZE.y * ARC_HEIGHT, 0};
  // Depth is kept from the transform; the flight moves only x and y.
  position.z = transform()->position().z;
  transform()->SetPosition(position);
  transform()->SetLocalEulerAngles({t * _endAngle + (1 - t) * _startAngle, FACING_Y, FACING_Z});
  // Checked after the move, so the landing effect appears at the final position.
  if (_time >= TIME) Land();
}

void PlateEnemy::Land() {
  _phase = PLATE_PHASE::STAY;
  CameraDebug::Shake();
  TemplateRegistry::ShowEffect(TemplateRegistry::EFFECT_SLOT::PLATE_LANDING, transform()->position(),
                               transform());
}

Gemtrix::Box PlateEnemy::_GetCollider() {
  if (_phase == PLATE_PHASE::STAY) return BoxInRadii(-0.35f, 0, 0.35f, 1.25f);
  // An empty box while carried or flying.
  return BoxInRadii(0, 0, 0, 0);
}

bool PlateEnemy::CanCollide() {
  return _phase == PLATE_PHASE::STAY && BaseEnemy::CanCollide();
}

// Crushes within one cell each way, diagonals included: a target at column 5, row 2 reaches
// columns 4 to 6 and rows 1 to 3.
bool PlateEnemy::PumpkinCollide(const Node* target) {
  return _phase == PLATE_PHASE::STAY && node && target && std::abs(node->x - target->x) <= 1 &&
         std::abs(node->y - target->y) <= 1;
}

bool PlateEnemy::CanEat() {
  return _phase == PLATE_PHASE::STAY && BaseEnemy::CanEat();
}

void PlateEnemy::StartDeath(bool /*burn*/) {
  // A plate broken while still carried shows no effect here; SeniorGravedigger::LosePlate shows
  // one at the digger's back instead.
  if (_phase != PLATE_PHASE::NO) {
    const engine::Vector3 at =
        transform()->position() + engine::Vector3{0, BREAK_EFFECT_HEIGHT * CONST::CELL_RADIUS, 0};
    TemplateRegistry::ShowEffect(TemplateRegistry::EFFECT_SLOT::PLATE_BREAK, at, transform()->parent());
  }
  GameLogic::DeathEnemy(GetType(), pointsMul);
  engine::Destroy(gameObject());
}

void PlateEnemy::ChangeState() {
  if (auto* renderer = GetComponent<engine::MeshRenderer>())
    ShiftTexture(renderer->sharedMesh, DAMAGED_SHIFT);
  BaseEnemy::ChangeState();
}

}  // namespace rootmire
