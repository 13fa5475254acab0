#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "data/BONUS_TYPE.h"

namespace rootmire {

// How bonuses drop on a level: a weight per kind of drop, the time between drops and the quotas.
// The data line holds the fourteen fields in declaration order.
struct BonusChanses {
  float aerobomb = 0;  // a parachuted bomb, weighed against a parachuted bonus box
  float reload = 0;
  float health = 0;
  float froze = 0;
  float slow = 0;
  float coinSilver = 0;
  float coinGold = 0;
  float minTime = 0;  // seconds between drops
  float maxTime = 0;
  int totalCount = 0;       // drops of a level without enemies, after which it is won; 0 = no limit
  int coinSilverCount = 0;  // most silver coins the level drops; 0 = no limit
  int coinGoldCount = 0;    // most gold coins the level drops; 0 = no limit
  float poision = 0;
  float earthquake = 0;

  BonusChanses() = default;
  BonusChanses(float aerobomb_, float reload_, float health_, float froze_, float slow_, float coinSilver_,
               float coinGold_, float minTime_, float maxTime_, int totalCount_, int coinSilverCount_,
               int coinGoldCount_, float poision_, float earthquake_);
  // Empty, with the fault in *error, when a token has the wrong form or a value lies outside
  // what a level may hold (LevelLimits).
  static std::optional<BonusChanses> FromLine(std::string_view line, std::string* error = nullptr);
  std::string ToString() const;

  // The weight of a kind of drop; a value that names no weight (TOTAL) reads 0.
  float operator[](BONUS_TYPE type) const;
  // Writes the weight of a kind of drop; a value that names no weight is ignored.
  void Set(BONUS_TYPE type, float value);
  // The sum of the nine weights, the bomb's included.
  float Total() const;
  // Turns the weights into shares: the bomb's against all weights, each bonus's against the
  // bonus weights. Times and quotas are left alone.
  void Normalize();

  bool operator==(const BonusChanses&) const = default;
};

}  // namespace rootmire
