#include <gtest/gtest.h>

#include <set>
#include <string>

#include "data/BONUS_TYPE.h"
#include "data/BOSS_TYPE.h"
#include "data/ENEMY_TYPE.h"
#include "data/GameLevel.h"
#include "data/PLANT_TYPE.h"
#include "data/StringExt.h"

namespace rootmire {
namespace {

template <class E>
class EnumNames : public testing::Test {};

using NamedEnums = testing::Types<PLANT_TYPE, BOSS_TYPE, ENEMY_TYPE, BONUS_TYPE, FILE_MODE>;
TYPED_TEST_SUITE(EnumNames, NamedEnums);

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
  EXPECT_EQ(std::size(ENEMY_TYPE_NAMES), 28u);
  EXPECT_EQ(std::size(BOSS_TYPE_NAMES), 15u);
}

}  // namespace
}  // namespace rootmire
