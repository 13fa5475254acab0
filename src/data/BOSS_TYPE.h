#pragma once

#include <span>

#include "data/StringExt.h"

namespace rootmire {

// The bosses a level can name. DEFAULT is the Captain; TOMATO to EGGPLANT and PUMPKIN to FROGGY
// carry a caged plant or frog; SECRET puts the level's secret boxes in the boss's place.
enum class BOSS_TYPE : int {
  NONE = 0,
  DEFAULT = 1,
  TOMATO = 2,
  CORN = 3,
  EGGPLANT = 4,
  GRENADORN = 5,
  SLURVANE = 6,
  KING = 7,
  PUMPKIN = 8,
  CUCUMBER = 9,
  PEPPER = 10,
  PEAS = 11,
  FROGGY = 12,
  DRACULA = 13,
  SECRET = 14,
};

// clang-format off
inline constexpr EnumEntry<BOSS_TYPE> BOSS_TYPE_NAMES[] = {
    {BOSS_TYPE::NONE, "NONE"},           {BOSS_TYPE::DEFAULT, "DEFAULT"},
    {BOSS_TYPE::TOMATO, "TOMATO"},       {BOSS_TYPE::CORN, "CORN"},
    {BOSS_TYPE::EGGPLANT, "EGGPLANT"},   {BOSS_TYPE::GRENADORN, "GRENADORN"},
    {BOSS_TYPE::SLURVANE, "SLURVANE"},   {BOSS_TYPE::KING, "KING"},
    {BOSS_TYPE::PUMPKIN, "PUMPKIN"},     {BOSS_TYPE::CUCUMBER, "CUCUMBER"},
    {BOSS_TYPE::PEPPER, "PEPPER"},       {BOSS_TYPE::PEAS, "PEAS"},
    {BOSS_TYPE::FROGGY, "FROGGY"},       {BOSS_TYPE::DRACULA, "DRACULA"},
    {BOSS_TYPE::SECRET, "SECRET"},
};
// clang-format on

constexpr std::span<const EnumEntry<BOSS_TYPE>> EnumTable(BOSS_TYPE) {
  return BOSS_TYPE_NAMES;
}

}  // namespace rootmire
