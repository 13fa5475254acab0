#pragma once

#include <span>

#include "data/StringExt.h"

namespace rootmire {

// The plant kinds; level texts name them and their values index the plant template tables.
// EGGPLANT is only ever shown as a captive.
enum class PLANT_TYPE : int {
  NONE = 0,
  PEAS = 1,
  PUMPKIN = 2,
  TOMATO = 3,
  CUCUMBER = 4,
  PEPPER = 5,
  CORN = 6,
  ERROR = 7,
  SUNFLOWER_AG = 8,
  EGGPLANT = 9,
  TOTAL = 10,  // count
};

// clang-format off
inline constexpr EnumEntry<PLANT_TYPE> PLANT_TYPE_NAMES[] = {
    {PLANT_TYPE::NONE, "NONE"},         {PLANT_TYPE::PEAS, "PEAS"},
    {PLANT_TYPE::PUMPKIN, "PUMPKIN"},   {PLANT_TYPE::TOMATO, "TOMATO"},
    {PLANT_TYPE::CUCUMBER, "CUCUMBER"}, {PLANT_TYPE::PEPPER, "PEPPER"},
    {PLANT_TYPE::CORN, "CORN"},         {PLANT_TYPE::ERROR, "ERROR"},
    {PLANT_TYPE::SUNFLOWER_AG, "SUNFLOWER_AG"},
    {PLANT_TYPE::EGGPLANT, "EGGPLANT"}, {PLANT_TYPE::TOTAL, "TOTAL"},
};
// clang-format on

constexpr std::span<const EnumEntry<PLANT_TYPE>> EnumTable(PLANT_TYPE) {
  return PLANT_TYPE_NAMES;
}

}  // namespace rootmire
