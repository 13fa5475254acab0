#pragma once

#include <span>

#include "data/StringExt.h"

namespace rootmire {

// The rows of the shop catalogue. The screens compute these values: plant slot i has 2i for its
// first step and 2i + 1 for its second, power-up purchase v is 14 + v, coin pack k is 21 + k and
// medal pack k is 31 + k, so the numbers are fixed.
enum class SHOP_ITEM : int {
  UNKNOWN = -1,
  SUNFLOWER_1 = 0,
  SUNFLOWER_2 = 1,
  TOMATO_1 = 2,
  TOMATO_2 = 3,
  PUMPKIN_1 = 4,
  PUMPKIN_2 = 5,
  PEAS_1 = 6,
  PEAS_2 = 7,
  CUCUMBER_1 = 8,
  CUCUMBER_2 = 9,
  CORN_1 = 10,
  CORN_2 = 11,
  PEPPER_1 = 12,
  PEPPER_2 = 13,
  FIRS_AID = 14,
  FIRS_AIDx3 = 15,
  UNTOUCHABLE = 16,
  UNTOUCHABLEx3 = 17,
  TOTAL_ANNIHILATION = 18,
  TOTAL_ANNIHILATIONx3 = 19,
  PACK = 20,
  COINS_10 = 21,
  COINS_22 = 22,
  COINS_52 = 23,
  COINS_70 = 24,
  COINS_200 = 25,
  UPGRADE_ALL = 26,
  ADD_DAMAGE = 27,
  COINS_FREE = 28,
  COINS_FACEBOOK = 29,
  COINS_TWITTER = 30,
  MEDAL_5 = 31,
  MEDAL_15 = 32,
  MEDAL_50 = 33,
  RESERVED = 34,  // built, never shown
  DOUBLE = 35,
  ALL = 36,  // the row count
};

inline constexpr int SHOP_ITEM_COUNT = static_cast<int>(SHOP_ITEM::ALL);

// clang-format off
inline constexpr EnumEntry<SHOP_ITEM> SHOP_ITEM_NAMES[] = {
    {SHOP_ITEM::UNKNOWN, "UNKNOWN"},
    {SHOP_ITEM::SUNFLOWER_1, "SUNFLOWER_1"},         {SHOP_ITEM::SUNFLOWER_2, "SUNFLOWER_2"},
    {SHOP_ITEM::TOMATO_1, "TOMATO_1"},               {SHOP_ITEM::TOMATO_2, "TOMATO_2"},
    {SHOP_ITEM::PUMPKIN_1, "PUMPKIN_1"},             {SHOP_ITEM::PUMPKIN_2, "PUMPKIN_2"},
    {SHOP_ITEM::PEAS_1, "PEAS_1"},                   {SHOP_ITEM::PEAS_2, "PEAS_2"},
    {SHOP_ITEM::CUCUMBER_1, "CUCUMBER_1"},           {SHOP_ITEM::CUCUMBER_2, "CUCUMBER_2"},
    {SHOP_ITEM::CORN_1, "CORN_1"},                   {SHOP_ITEM::CORN_2, "CORN_2"},
    {SHOP_ITEM::PEPPER_1, "PEPPER_1"},               {SHOP_ITEM::PEPPER_2, "PEPPER_2"},
    {SHOP_ITEM::FIRS_AID, "FIRS_AID"},               {SHOP_ITEM::FIRS_AIDx3, "FIRS_AIDx3"},
    {SHOP_ITEM::UNTOUCHABLE, "UNTOUCHABLE"},         {SHOP_ITEM::UNTOUCHABLEx3, "UNTOUCHABLEx3"},
    {SHOP_ITEM::TOTAL_ANNIHILATION, "TOTAL_ANNIHILATION"},
    {SHOP_ITEM::TOTAL_ANNIHILATIONx3, "TOTAL_ANNIHILATIONx3"},
    {SHOP_ITEM::PACK, "PACK"},
    {SHOP_ITEM::COINS_10, "COINS_10"},               {SHOP_ITEM::COINS_22, "COINS_22"},
    {SHOP_ITEM::COINS_52, "COINS_52"},               {SHOP_ITEM::COINS_70, "COINS_70"},
    {SHOP_ITEM::COINS_200, "COINS_200"},             {SHOP_ITEM::UPGRADE_ALL, "UPGRADE_ALL"},
    {SHOP_ITEM::ADD_DAMAGE, "ADD_DAMAGE"},           {SHOP_ITEM::COINS_FREE, "COINS_FREE"},
    {SHOP_ITEM::COINS_FACEBOOK, "COINS_FACEBOOK"},   {SHOP_ITEM::COINS_TWITTER, "COINS_TWITTER"},
    {SHOP_ITEM::MEDAL_5, "MEDAL_5"},                 {SHOP_ITEM::MEDAL_15, "MEDAL_15"},
    {SHOP_ITEM::MEDAL_50, "MEDAL_50"},               {SHOP_ITEM::RESERVED, "RESERVED"},
    {SHOP_ITEM::DOUBLE, "DOUBLE"},                   {SHOP_ITEM::ALL, "ALL"},
};
// clang-format on

constexpr std::span<const EnumEntry<SHOP_ITEM>> EnumTable(SHOP_ITEM) {
  return SHOP_ITEM_NAMES;
}

}  // namespace rootmire
