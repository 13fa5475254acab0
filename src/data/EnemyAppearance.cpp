/*
 * Turns one timeline entry into a line of five space-separated tokens and back. FromLine reads the
 * tokens by position, so ToString has to write them in the same order. The number reads pass the
 * field's own default as fallback, so a short line leaves those fields at their defaults.
 */
#include "data/EnemyAppearance.h"

#include "data/LevelLine.h"

namespace rootmire {

EnemyAppearance::EnemyAppearance(ENEMY_TYPE enemyType_, float deltaTime_)
    : enemyType(enemyType_), deltaTime(deltaTime_) {}

EnemyAppearance::EnemyAppearance(ENEMY_TYPE enemyType_, float deltaTime_, float bossHealth_,
                                 bool waitForDeath_, float speedScale_)
    : enemyType(enemyType_),
      deltaTime(deltaTime_),
      bossHealth(bossHealth_),
      waitForDeath(waitForDeath_),
      speedScale(speedScale_) {}

std::optional<EnemyAppearance> EnemyAppearance::FromLine(std::string_view line, std::string* error) {
  return LevelLine::ReadRecord<EnemyAppearance>(line, error, [](LevelLine& tokens) {
    EnemyAppearance entry;
    entry.enemyType = tokens.Name(0, entry.enemyType, "enemy");
    entry.deltaTime = tokens.Float(1, entry.deltaTime);
    entry.bossHealth = tokens.Float(2, entry.bossHealth);
    // A missing token counts as empty text here, so a short line gives false without a fault.
    entry.waitForDeath = tokens.IsExactlyTrue(3);
    entry.speedScale = tokens.Float(4, entry.speedScale);
    // A delay back in time lets the next entry come at once; within a day either way, the
    // timeline's running sums stay finite.
    tokens.Require("delay", entry.deltaTime, -LevelLimits::MAX_SECONDS, LevelLimits::MAX_SECONDS);
    tokens.Require("speed scale", entry.speedScale, LevelLimits::MIN_SPEED_SCALE,
                   LevelLimits::MAX_SPEED_SCALE);
    return entry;
  });
}

std::string EnemyAppearance::ToString() const {
  // FormatFlag writes "True" with a capital, the one spelling that IsExactlyTrue accepts when the
  // line is read again.
  return LevelLine::Join({EnumName(enemyType), LevelLine::FormatFloat(deltaTime),
                          LevelLine::FormatFloat(bossHealth), LevelLine::FormatFlag(waitForDeath),
                          LevelLine::FormatFloat(speedScale)});
}

}  // namespace rootmire
