#include "enemies/PlateEnemy.h"

#include <algorithm>

namespace rootmire {

void PlateEnemy::Remove(PlateEnemy* plate) {
  std::erase(_all, plate);
}

int PlateEnemy::GetCount() {
  return static_cast<int>(std::count_if(
      _all.begin(), _all.end(), [](const PlateEnemy* plate) { return plate->_phase == PLATE_PHASE::STAY; }));
}

}  // namespace rootmire
