/*
 * Keeps the list of living plates in step with the base registration, and lets only a plate in
 * STAY be hit, eaten or counted.
 */
#include "enemies/PlateEnemy.h"

#include <algorithm>

#include "data/CONST.h"

namespace rootmire {

void PlateEnemy::Add(PlateEnemy* plate) {
  plate->_registered.Join(_all, plate);
}

void PlateEnemy::Remove(PlateEnemy* plate) {
  plate->_registered.Leave();
}

// Counts by phase, not by list size: with three plates alive and one in STAY it gives 1.
int PlateEnemy::GetCount() {
  return static_cast<int>(std::count_if(
      _all.begin(), _all.end(), [](const PlateEnemy* plate) { return plate->_phase == PLATE_PHASE::STAY; }));
}

bool PlateEnemy::CanCollide() {
  return _phase == PLATE_PHASE::STAY && BaseEnemy::CanCollide();
}

bool PlateEnemy::CanEat() {
  return _phase == PLATE_PHASE::STAY && BaseEnemy::CanEat();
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
}

}  // namespace rootmire
