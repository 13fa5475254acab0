#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "data/ENEMY_TYPE.h"

namespace rootmire {

// One entry of a level's enemy timeline or loop list: what enters the board and how long the
// timeline waits before the next entry. Data line: "enemyType deltaTime bossHealth waitForDeath
// speedScale".
struct EnemyAppearance {
  ENEMY_TYPE enemyType = ENEMY_TYPE::UNKNOWN;
  float deltaTime = 0;        // seconds from this entry to the next
  float bossHealth = 0;       // the wait ends early once the boss's health share falls below this; 0 = never
  bool waitForDeath = false;  // the next entry comes once few enough enemies are left, not after deltaTime
  float speedScale = 1;

  EnemyAppearance() = default;
  EnemyAppearance(ENEMY_TYPE enemyType_, float deltaTime_);
  EnemyAppearance(ENEMY_TYPE enemyType_, float deltaTime_, float bossHealth_, bool waitForDeath_,
                  float speedScale_);
  // Empty, with the fault in *error, when a number has the wrong form or lies outside what a
  // level may hold (LevelLimits), or the type names no enemy.
  // The flag is true only for exactly "True"; any other text reads false.
  static std::optional<EnemyAppearance> FromLine(std::string_view line, std::string* error = nullptr);
  std::string ToString() const;

  bool operator==(const EnemyAppearance&) const = default;
};

}  // namespace rootmire
