#pragma once

#include <array>

#include "content/Briefing.h"
#include "data/CONST.h"

namespace rootmire {

// The mission briefings of every level, by location and level: built in full on first use and
// never changed. Locations 0..2 and the fourth location's boss level (3, 0) have a lecture; the
// other levels of the fourth location have none.
class AllBriefing {
 public:
  using Grid = std::array<std::array<Briefing, CONST::LEVEL_COUNT>, CONST::ALL_LOCATION_COUNT>;

  // Neither set nor read.
  static inline int currentLocation = 0;
  // 1 once the grid has been built; read by no code. Like the grid, it is not run state: it
  // stays as it is for the life of the process.
  static inline int currentBriefing = 0;

  static const Grid& list();
  // The briefing of (location, level); outside the grid a warning and a briefing with no
  // lecture and no figure.
  static const Briefing& Get(int location, int level);
  // The briefing of level number n = level + 30 x location.
  static const Briefing& Get(int levelLocationNumber);
};

}  // namespace rootmire
