#pragma once

#include <span>

#include "data/StringExt.h"

namespace rootmire {

// The kinds of parachuted drops; the values index BonusChanses. Level texts give the chances by
// position, so these names appear only in stored records and logs.
enum class BONUS_TYPE : int {
  AEROBOMB = -1,
  RELOAD = 0,
  HEALTH = 1,
  FROZE = 2,
  SLOW = 3,
  COIN_SILVER = 4,
  COIN_GOLD = 5,
  POISON = 6,
  EARTHQUAKE = 7,
  TOTAL = 8,  // count
};

// clang-format off
inline constexpr EnumEntry<BONUS_TYPE> BONUS_TYPE_NAMES[] = {
    {BONUS_TYPE::AEROBOMB, "AEROBOMB"},       {BONUS_TYPE::RELOAD, "RELOAD"},
    {BONUS_TYPE::HEALTH, "HEALTH"},           {BONUS_TYPE::FROZE, "FROZE"},
    {BONUS_TYPE::SLOW, "SLOW"},               {BONUS_TYPE::COIN_SILVER, "COIN_SILVER"},
    {BONUS_TYPE::COIN_GOLD, "COIN_GOLD"},     {BONUS_TYPE::POISON, "POISON"},
    {BONUS_TYPE::EARTHQUAKE, "EARTHQUAKE"},   {BONUS_TYPE::TOTAL, "TOTAL"},
};
// clang-format on

constexpr std::span<const EnumEntry<BONUS_TYPE>> EnumTable(BONUS_TYPE) {
  return BONUS_TYPE_NAMES;
}

}  // namespace rootmire
