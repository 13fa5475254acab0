#pragma once

#include <vector>

#include "engine/Behaviour.h"
#include "engine/Reset.h"

namespace rootmire {

enum class PLATE_PHASE { NO = -1, THROW = 0, STAY = 1 };

// A gravedigger's grave plate: carried, thrown, then lying on the board as an obstacle.
class PlateEnemy : public engine::Behaviour {
 public:
  // Every plate alive, carried or thrown, in creation order.
  static const std::vector<PlateEnemy*>& all() { return _all; }
  static void Add(PlateEnemy* plate) { _all.push_back(plate); }
  static void Remove(PlateEnemy* plate);
  // The plates lying on the board.
  static int GetCount();

 private:
  PLATE_PHASE _phase = PLATE_PHASE::NO;
  static inline std::vector<PlateEnemy*> _all;
  static inline const bool _reset = engine::OnReset([] { _all.clear(); });
};

}  // namespace rootmire
