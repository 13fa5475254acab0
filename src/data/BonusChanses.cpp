/*
 * Reads, writes and weighs a level's drop chances by means of two tables of member pointers.
 * FIELDS gives FromLine and ToString one common field order, while BONUS_WEIGHTS lets the indexer,
 * Set and the sums reach a weight by its BONUS_TYPE value. The bomb's weight stands outside
 * BONUS_WEIGHTS and is handled separately wherever it counts.
 */
#include "data/BonusChanses.h"

#include <tuple>

#include "data/LevelLine.h"

namespace rootmire {

namespace {

using Weight = float BonusChanses::*;

// clang-format off
constexpr Weight BONUS_WEIGHTS[] = {
    &BonusChanses::reload, &BonusChanses::health, &BonusChanses::froze, &BonusChanses::slow,
    &BonusChanses::coinSilver, &BonusChanses::coinGold, &BonusChanses::poision, &BonusChanses::earthquake,
};
// clang-format on

// The data line: every field in declaration order.
// clang-format off
constexpr std::tuple FIELDS{
    &BonusChanses::aerobomb, &BonusChanses::reload, &BonusChanses::health, &BonusChanses::froze,
    &BonusChanses::slow, &BonusChanses::coinSilver, &BonusChanses::coinGold, &BonusChanses::minTime,
    &BonusChanses::maxTime, &BonusChanses::totalCount, &BonusChanses::coinSilverCount,
    &BonusChanses::coinGoldCount, &BonusChanses::poision, &BonusChanses::earthquake,
};
// clang-format on

// The field of a kind of drop, or null when the value names none.
Weight WeightOf(BONUS_TYPE type) {
  // AEROBOMB is -1 and cannot index the table, so it is picked out before the range check.
  if (type == BONUS_TYPE::AEROBOMB) return &BonusChanses::aerobomb;
  const auto index = static_cast<int>(type);
  // BONUS_WEIGHTS must follow the order of BONUS_TYPE 0 to 7: COIN_GOLD is 5 and finds coinGold,
  // the sixth entry. The check keeps TOTAL and stray values from reading past the end.
  return index >= 0 && index < static_cast<int>(BONUS_TYPE::TOTAL) ? BONUS_WEIGHTS[index] : nullptr;
}

// The bonus weights alone, without the bomb's.
float BonusSum(const BonusChanses& chances) {
  float sum = 0;
  for (const Weight weight : BONUS_WEIGHTS) sum += chances.*weight;
  return sum;
}

// Zero has to pass for the three counts, because there it means no limit.
void CheckChances(LevelLine& line, const BonusChanses& chances) {
  using L = LevelLimits;
  line.Require("bomb weight", chances.aerobomb, 0.0f, L::MAX_WEIGHT);
  for (const Weight weight : BONUS_WEIGHTS)
    line.Require("bonus weight", chances.*weight, 0.0f, L::MAX_WEIGHT);
  line.Require("shortest time between drops", chances.minTime, 0.0f, L::MAX_SECONDS);
  line.Require("longest time between drops", chances.maxTime, 0.0f, L::MAX_SECONDS);
  line.Require("drop count", chances.totalCount, 0, L::MAX_COUNT);
  line.Require("silver coin count", chances.coinSilverCount, 0, L::MAX_COUNT);
  line.Require("gold coin count", chances.coinGoldCount, 0, L::MAX_COUNT);
}

}  // namespace

BonusChanses::BonusChanses(float aerobomb_, float reload_, float health_, float froze_, float slow_,
                           float coinSilver_, float coinGold_, float minTime_, float maxTime_,
                           int totalCount_, int coinSilverCount_, int coinGoldCount_, float poision_,
                           float earthquake_)
    : aerobomb(aerobomb_),
      reload(reload_),
      health(health_),
      froze(froze_),
      slow(slow_),
      coinSilver(coinSilver_),
      coinGold(coinGold_),
      minTime(minTime_),
      maxTime(maxTime_),
      totalCount(totalCount_),
      coinSilverCount(coinSilverCount_),
      coinGoldCount(coinGoldCount_),
      poision(poision_),
      earthquake(earthquake_) {}

std::optional<BonusChanses> BonusChanses::FromLine(std::string_view line, std::string* error) {
  return LevelLine::ReadFields(line, error, FIELDS, CheckChances);
}

std::string BonusChanses::ToString() const {
  return LevelLine::WriteFields(*this, FIELDS);
}

float BonusChanses::operator[](BONUS_TYPE type) const {
  const Weight weight = WeightOf(type);
  return weight ? this->*weight : 0.0f;
}

void BonusChanses::Set(BONUS_TYPE type, float value) {
  if (const Weight weight = WeightOf(type)) this->*weight = value;
}

float BonusChanses::Total() const {
  return aerobomb + BonusSum(*this);
}

// With aerobomb 1, reload 2 and health 1, the bomb gets 1 / 4 = 0.25, reload 2 / 3 and health 1 /
// 3. Call it once per set of weights: the shares now sum to 1.25, so a second call would turn the
// bomb's 0.25 into 0.2.
void BonusChanses::Normalize() {
  // Summed before anything is written, since the loop below overwrites the weights one by one.
  const float bonuses = BonusSum(*this);
  const float all = aerobomb + bonuses;
  aerobomb = all > 0 ? aerobomb / all : 0.0f;
  // When no bonus has a weight, the shares become 0 instead of the result of a division by zero.
  for (const Weight weight : BONUS_WEIGHTS) this->*weight = bonuses > 0 ? this->*weight / bonuses : 0.0f;
}

}  // namespace rootmire
