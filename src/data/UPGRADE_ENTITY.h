#pragma once

#include <span>

#include "data/StringExt.h"

namespace rootmire {

// The plants and the fertilizer beds as upgradable entities; ALL is none. The names form stored
// keys ("upgrade_" + name).
enum class UPGRADE_ENTITY : int {
  SUNFLOWER = 0,
  TOMATO = 1,
  CORN = 2,
  PEAS = 3,
  CUCUMBER = 4,
  PUMPKIN = 5,
  PEPPER = 6,
  FERTILIZER = 7,
  ALL = 8,
};

// clang-format off
inline constexpr EnumEntry<UPGRADE_ENTITY> UPGRADE_ENTITY_NAMES[] = {
    {UPGRADE_ENTITY::SUNFLOWER, "SUNFLOWER"},   {UPGRADE_ENTITY::TOMATO, "TOMATO"},
    {UPGRADE_ENTITY::CORN, "CORN"},             {UPGRADE_ENTITY::PEAS, "PEAS"},
    {UPGRADE_ENTITY::CUCUMBER, "CUCUMBER"},     {UPGRADE_ENTITY::PUMPKIN, "PUMPKIN"},
    {UPGRADE_ENTITY::PEPPER, "PEPPER"},         {UPGRADE_ENTITY::FERTILIZER, "FERTILIZER"},
    {UPGRADE_ENTITY::ALL, "ALL"},
};
// clang-format on

constexpr std::span<const EnumEntry<UPGRADE_ENTITY>> EnumTable(UPGRADE_ENTITY) {
  return UPGRADE_ENTITY_NAMES;
}

}  // namespace rootmire
