#pragma once

#include <algorithm>
#include <span>

#include "data/StringExt.h"

namespace rootmire {

// What an entry of the enemy timeline brings onto the board. There is deliberately no member 18:
// the timeline uses that value for the SLURVANE walking boss, which no level text names.
enum class ENEMY_TYPE : int {
  UNKNOWN = 0,  // nothing; the level writer skips such entries
  INFANTRY = 1,
  HEAVY_INFANTRY = 2,
  KAMIKAZE = 3,
  PILOT = 4,
  CARROT = 5,
  WAVE = 6,  // no enemy: the announcement of a new wave
  GRAVEDIGGER = 7,
  SKARVOLD = 8,
  PILOT_GOOD = 9,
  SKARVOLD_GOOD = 10,
  INTELLIGENT = 11,
  ELUSIVE = 12,
  STURDY_FELLOW = 13,
  PYROTECHNIST = 14,
  SENIOR_GRAVEDIGGER = 15,
  CARROT_BOMB = 16,
  QUORLAN = 17,
  GORILLA = 19,
  GORILLA_BIG = 20,
  BOX_PEPPER = 21,
  BOX_CUCUMBER = 22,
  BOX_TOMATO = 23,
  BOX_SUNFLOWER = 24,
  BOX_PEAS = 25,
  BOX_CORN = 26,
  CARROT_BOMBER_COIN = 27,
  CARROT_BOMBER_GADGET = 28,
};

// clang-format off
inline constexpr EnumEntry<ENEMY_TYPE> ENEMY_TYPE_NAMES[] = {
    {ENEMY_TYPE::UNKNOWN, "UNKNOWN"},
    {ENEMY_TYPE::INFANTRY, "INFANTRY"},
    {ENEMY_TYPE::HEAVY_INFANTRY, "HEAVY_INFANTRY"},
    {ENEMY_TYPE::KAMIKAZE, "KAMIKAZE"},
    {ENEMY_TYPE::PILOT, "PILOT"},
    {ENEMY_TYPE::CARROT, "CARROT"},
    {ENEMY_TYPE::WAVE, "WAVE"},
    {ENEMY_TYPE::GRAVEDIGGER, "GRAVEDIGGER"},
    {ENEMY_TYPE::SKARVOLD, "SKARVOLD"},
    {ENEMY_TYPE::PILOT_GOOD, "PILOT_GOOD"},
    {ENEMY_TYPE::SKARVOLD_GOOD, "SKARVOLD_GOOD"},
    {ENEMY_TYPE::INTELLIGENT, "INTELLIGENT"},
    {ENEMY_TYPE::ELUSIVE, "ELUSIVE"},
    {ENEMY_TYPE::STURDY_FELLOW, "STURDY_FELLOW"},
    {ENEMY_TYPE::PYROTECHNIST, "PYROTECHNIST"},
    {ENEMY_TYPE::SENIOR_GRAVEDIGGER, "SENIOR_GRAVEDIGGER"},
    {ENEMY_TYPE::CARROT_BOMB, "CARROT_BOMB"},
    {ENEMY_TYPE::QUORLAN, "QUORLAN"},
    {ENEMY_TYPE::GORILLA, "GORILLA"},
    {ENEMY_TYPE::GORILLA_BIG, "GORILLA_BIG"},
    {ENEMY_TYPE::BOX_PEPPER, "BOX_PEPPER"},
    {ENEMY_TYPE::BOX_CUCUMBER, "BOX_CUCUMBER"},
    {ENEMY_TYPE::BOX_TOMATO, "BOX_TOMATO"},
    {ENEMY_TYPE::BOX_SUNFLOWER, "BOX_SUNFLOWER"},
    {ENEMY_TYPE::BOX_PEAS, "BOX_PEAS"},
    {ENEMY_TYPE::BOX_CORN, "BOX_CORN"},
    {ENEMY_TYPE::CARROT_BOMBER_COIN, "CARROT_BOMBER_COIN"},
    {ENEMY_TYPE::CARROT_BOMBER_GADGET, "CARROT_BOMBER_GADGET"},
};
// clang-format on

constexpr std::span<const EnumEntry<ENEMY_TYPE>> EnumTable(ENEMY_TYPE) {
  return ENEMY_TYPE_NAMES;
}

// One past the highest value: the size of every table indexed by ENEMY_TYPE.
inline constexpr int ENEMY_TYPE_COUNT = [] {
  int highest = 0;
  for (const EnumEntry<ENEMY_TYPE>& entry : ENEMY_TYPE_NAMES)
    highest = std::max(highest, static_cast<int>(entry.value));
  return highest + 1;
}();

}  // namespace rootmire
