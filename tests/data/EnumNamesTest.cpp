#include <gtest/gtest.h>

#include <cstddef>
#include <set>
#include <string>

#include "battle/GAME_PHASE.h"
#include "content/Discount.h"
#include "content/SHOP_ITEM.h"
#include "data/ACHIEVEMENT.h"
#include "data/BONUS_TYPE.h"
#include "data/BOSS_TYPE.h"
#include "data/ENEMY_TYPE.h"
#include "data/GameLevel.h"
#include "data/LANGUAGE.h"
#include "data/PLANT_TYPE.h"
#include "data/StringExt.h"
#include "data/UPGRADE_ENTITY.h"
#include "enemies/walkers/CarrotBox.h"
#include "services/IF_MENU_ID.h"
#include "services/QWAlerts.h"
#include "services/RequestsServer.h"
#include "services/VEX_ADV.h"

namespace rootmire {
namespace {

// Every enumeration with a name table, each with the number of members its declaration lists, so
// that a table missing a row fails; DESK_OBJECT, whose members share values, is checked with the
// briefings.
template <class E>
constexpr std::size_t MEMBER_COUNT = 0;
template <>
constexpr std::size_t MEMBER_COUNT<PLANT_TYPE> = 11;  // NONE .. TOTAL
template <>
constexpr std::size_t MEMBER_COUNT<BOSS_TYPE> = 15;  // NONE .. SECRET
template <>
constexpr std::size_t MEMBER_COUNT<ENEMY_TYPE> = 28;  // 0 .. 28 without 18
template <>
constexpr std::size_t MEMBER_COUNT<BONUS_TYPE> = 10;  // AEROBOMB .. TOTAL
template <>
constexpr std::size_t MEMBER_COUNT<FILE_MODE> = 16;  // DEFAULT .. TOTAL
template <>
constexpr std::size_t MEMBER_COUNT<ACHIEVEMENT> = 34;  // NO, 32 achievements, ALL
template <>
constexpr std::size_t MEMBER_COUNT<LANGUAGE> = 12;  // UNKNOWN, ten columns, ALL
template <>
constexpr std::size_t MEMBER_COUNT<UPGRADE_ENTITY> = 9;  // SUNFLOWER .. ALL
template <>
constexpr std::size_t MEMBER_COUNT<GAME_PHASE> = 5;  // MENU .. END_LEVEL
template <>
constexpr std::size_t MEMBER_COUNT<SHOP_ITEM> = 38;  // UNKNOWN, 36 rows, ALL
template <>
constexpr std::size_t MEMBER_COUNT<IF_MENU_ID> = 50;  // NONE .. ALL
template <>
constexpr std::size_t MEMBER_COUNT<QWAlerts::SHOW_ERROR> = 5;  // OK .. NOT_IPHONE
template <>
constexpr std::size_t MEMBER_COUNT<Discount::TYPE> = 7;  // NONE .. ALL
template <>
constexpr std::size_t MEMBER_COUNT<Discount::SLOT_TYPE> = 6;  // NONE .. ALL
template <>
constexpr std::size_t MEMBER_COUNT<Discount::SLOT_PLANT_DESCRIPTION> = 8;  // SUNFLOWER .. ALL
template <>
constexpr std::size_t MEMBER_COUNT<Discount::SLOT_POWER_UP_DESCRIPTION> = 4;  // ANNIHILATION .. ALL
template <>
constexpr std::size_t MEMBER_COUNT<Discount::SLOT_COINS_DESCRIPTION> = 4;  // POUCH .. ALL
template <>
constexpr std::size_t MEMBER_COUNT<VEX_ADV::Adv_Type> = 9;  // None .. Fail_buy
template <>
constexpr std::size_t MEMBER_COUNT<RequestsServer::STATE> = 3;  // ONLINE .. OFFLINE
template <>
constexpr std::size_t MEMBER_COUNT<CARROT_BOX_TYPE> = 3;  // NO .. GADGET

template <class E>
class EnumNames : public testing::Test {};

using NamedEnums =
    testing::Types<PLANT_TYPE, BOSS_TYPE, ENEMY_TYPE, BONUS_TYPE, FILE_MODE, ACHIEVEMENT, LANGUAGE,
                   UPGRADE_ENTITY, GAME_PHASE, SHOP_ITEM, IF_MENU_ID, QWAlerts::SHOW_ERROR, Discount::TYPE,
                   Discount::SLOT_TYPE, Discount::SLOT_PLANT_DESCRIPTION, Discount::SLOT_POWER_UP_DESCRIPTION,
                   Discount::SLOT_COINS_DESCRIPTION, VEX_ADV::Adv_Type, RequestsServer::STATE,
                   CARROT_BOX_TYPE>;
TYPED_TEST_SUITE(EnumNames, NamedEnums);

TYPED_TEST(EnumNames, TheTableHasARowForEveryMember) {
  EXPECT_EQ(EnumTable(TypeParam{}).size(), MEMBER_COUNT<TypeParam>);
}

TYPED_TEST(EnumNames, EveryMemberReadsBackFromItsName) {
  std::set<std::string_view> names;
  std::set<int> values;
  for (const EnumEntry<TypeParam>& entry : EnumTable(TypeParam{})) {
    EXPECT_EQ(EnumName(entry.value), entry.name);
    EXPECT_EQ(EnumParse<TypeParam>(entry.name), entry.value) << entry.name;
    EXPECT_TRUE(names.insert(entry.name).second) << "name twice: " << entry.name;
    EXPECT_TRUE(values.insert(static_cast<int>(entry.value)).second) << "value twice: " << entry.name;
  }
}

TYPED_TEST(EnumNames, UnknownOrMiscasedNamesAreNotFound) {
  for (const std::string_view name : {"", "NOT_A_MEMBER", "none", "Total", "TOTAL "}) {
    EXPECT_FALSE(EnumParse<TypeParam>(name).has_value()) << name;
    EXPECT_EQ(StringExt::EnumParse<TypeParam>(name), -1) << name;
  }
}

TEST(EnumNames, ValueWithoutMemberIsWrittenAsItsNumber) {
  EXPECT_EQ(EnumName(static_cast<PLANT_TYPE>(-1)), "-1");
  EXPECT_EQ(EnumName(static_cast<ENEMY_TYPE>(18)), "18");  // the walking boss has no member
}

TEST(EnumNames, StringExtNeverFindsNegativeMembers) {
  EXPECT_EQ(EnumParse<BONUS_TYPE>("AEROBOMB"), BONUS_TYPE::AEROBOMB);
  EXPECT_EQ(StringExt::EnumParse<BONUS_TYPE>("AEROBOMB"), -1);
  EXPECT_EQ(StringExt::EnumParse<BONUS_TYPE>("RELOAD"), 0);
}

// The values index template tables and reach stored records, so they must not drift.
TEST(EnumNames, MembersKeepTheirTableValues) {
  EXPECT_EQ(StringExt::EnumParse<PLANT_TYPE>("SUNFLOWER_AG"), 8);
  EXPECT_EQ(StringExt::EnumParse<PLANT_TYPE>("TOTAL"), 10);
  EXPECT_EQ(StringExt::EnumParse<BOSS_TYPE>("FROGGY"), 12);
  EXPECT_EQ(StringExt::EnumParse<BOSS_TYPE>("SECRET"), 14);
  EXPECT_EQ(StringExt::EnumParse<ENEMY_TYPE>("QUORLAN"), 17);
  EXPECT_EQ(StringExt::EnumParse<ENEMY_TYPE>("GORILLA"), 19);
  EXPECT_EQ(StringExt::EnumParse<ENEMY_TYPE>("CARROT_BOMBER_GADGET"), 28);
  EXPECT_EQ(StringExt::EnumParse<BONUS_TYPE>("EARTHQUAKE"), 7);
  EXPECT_EQ(StringExt::EnumParse<FILE_MODE>("BOX_POINTS"), 14);
}

}  // namespace
}  // namespace rootmire
