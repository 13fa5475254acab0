#pragma once

#include "data/BOSS_TYPE.h"
#include "data/CONST.h"
#include "engine/Reset.h"

namespace rootmire {

// The level in play as the player's state sees it from below the battle: the number that the
// menus choose before the battle scene loads, kept across scene loads, and what the battle that
// plays it answers while it runs. The level controller's statics (GameLogic::levelLocationNumber
// and its kin) read and write the number here, so that the battle and the player's state share
// one value.
class LevelInPlay {
 public:
  // A level's number n = level + 30 x location; negative for the introductory level.
  static constexpr int LevelLocationNumber(int level, int location) {
    return level + CONST::LEVEL_COUNT * location;
  }
  // n mod 30 with the sign of n, and n / 30 truncated toward zero.
  static constexpr int LevelOf(int n) { return n % CONST::LEVEL_COUNT; }
  static constexpr int LocationOf(int n) { return n / CONST::LEVEL_COUNT; }
  // The last level of the three locations, and the King's: the first level of the fourth.
  static constexpr int KING_LEVEL = CONST::LEVEL_COUNT * CONST::LOCATION_COUNT;
  static constexpr int LAST_REGULAR_LEVEL = KING_LEVEL - 1;

  static int levelLocationNumber() { return _levelLocationNumber; }
  static void SetLevelLocationNumber(int n) { _levelLocationNumber = n; }
  static int levelNumber() { return LevelOf(_levelLocationNumber); }
  static int locationNumber() { return LocationOf(_levelLocationNumber); }

  // What a running battle answers of itself; its level controller gives it while it lives.
  class Battle {
   public:
    virtual BOSS_TYPE bossType() const = 0;
    // The beds' points left, 0 to CONST::ALL_BED_POINTS.
    virtual int bedPoints() const = 0;
    // The grave plates standing on the board.
    virtual int standingPlates() const = 0;

   protected:
    ~Battle() = default;
  };
  static void SetBattle(const Battle* battle) { _battle = battle; }

  // A battle runs; without one the answers below are neutral: no boss, no beds, no plates.
  static bool inGame() { return _battle != nullptr; }
  static BOSS_TYPE bossType() { return _battle ? _battle->bossType() : BOSS_TYPE::NONE; }
  static int bedPoints() { return _battle ? _battle->bedPoints() : 0; }
  static int standingPlates() { return _battle ? _battle->standingPlates() : 0; }

 private:
  static inline int _levelLocationNumber = 0;
  static inline const Battle* _battle = nullptr;
  static inline const bool _reset = engine::OnReset([] {
    _levelLocationNumber = 0;
    _battle = nullptr;
  });
};

}  // namespace rootmire
