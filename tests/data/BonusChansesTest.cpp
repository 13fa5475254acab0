/*
 * Checks a record of fourteen numbers read from one line of text. Nine of them are weights reached
 * by BONUS_TYPE through the indexer and Set; others, such as minTime and totalCount, are settings
 * that Total leaves out. Normalize turns the weights into shares and changes the record in place.
 */
#include <gtest/gtest.h>

#include <string>

#include "data/BonusChanses.h"

namespace rootmire {
namespace {

// Each token equals its position, so a value that turns up in the wrong field shows which token it
// came from.
constexpr const char* FULL_LINE = "1 2 3 4 5 6 7 8 9 10 11 12 13 14";

TEST(BonusChanses, ReadsFourteenTokensInOrderWithZeroDefaults) {
  EXPECT_EQ(BonusChanses(), BonusChanses(0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0));
  EXPECT_EQ(BonusChanses::FromLine(FULL_LINE), BonusChanses(1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12, 13, 14));
  // A short line is accepted and the tokens left out stay zero, but one token of the wrong kind,
  // as below, rejects the whole line.
  EXPECT_EQ(BonusChanses::FromLine("0.5 1"), BonusChanses(0.5f, 1, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0));
  EXPECT_EQ(BonusChanses::FromLine("1 2 3 4 5 6 7 8 9 10.5"), std::nullopt);  // a count is an integer
  EXPECT_EQ(BonusChanses::FromLine(FULL_LINE)->ToString(), FULL_LINE);
}

TEST(BonusChanses, IndexerMapsEachBonusKindToItsWeight) {
  const BonusChanses chances = *BonusChanses::FromLine(FULL_LINE);
  struct Case {
    BONUS_TYPE type;
    float weight;
  };
  const Case cases[] = {
      {BONUS_TYPE::AEROBOMB, 1},
      {BONUS_TYPE::RELOAD, 2},
      {BONUS_TYPE::HEALTH, 3},
      {BONUS_TYPE::FROZE, 4},
      {BONUS_TYPE::SLOW, 5},
      {BONUS_TYPE::COIN_SILVER, 6},
      {BONUS_TYPE::COIN_GOLD, 7},
      {BONUS_TYPE::POISON, 13},
      {BONUS_TYPE::EARTHQUAKE, 14},
      {BONUS_TYPE::TOTAL, 0},
      {static_cast<BONUS_TYPE>(-2), 0},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(chances[c.type], c.weight) << EnumName(c.type);
    BonusChanses written = chances;
    written.Set(c.type, 100);
    // Weight 0 in the table marks kinds without a field: they read as 0 and a write to them is
    // dropped.
    EXPECT_EQ(written[c.type], c.weight == 0 ? 0 : 100) << EnumName(c.type);
  }
}

TEST(BonusChanses, WriteToAnIndexWithoutWeightChangesNothing) {
  const BonusChanses chances = *BonusChanses::FromLine(FULL_LINE);
  BonusChanses written = chances;
  written.Set(BONUS_TYPE::TOTAL, 100);
  written.Set(static_cast<BONUS_TYPE>(-2), 100);
  EXPECT_EQ(written, chances);
}

TEST(BonusChanses, TotalSumsTheNineWeightsOnly) {
  // The sum is 55; tokens 8 to 12 are not weights and stay out.
  EXPECT_EQ(BonusChanses::FromLine(FULL_LINE)->Total(), 1 + 2 + 3 + 4 + 5 + 6 + 7 + 13 + 14);
}

TEST(BonusChanses, NormalizeTurnsWeightsIntoShares) {
  BonusChanses chances;
  chances.aerobomb = 1;
  chances.reload = 1;
  chances.health = 3;
  chances.minTime = 4;
  chances.totalCount = 2;
  chances.Normalize();
  // The bomb is measured against all weights, 1 / 5, but the others only against each other: 1 / 4
  // and 3 / 4.
  EXPECT_FLOAT_EQ(chances.aerobomb, 0.2f);
  EXPECT_FLOAT_EQ(chances.reload, 0.25f);
  EXPECT_FLOAT_EQ(chances.health, 0.75f);
  EXPECT_EQ(chances.minTime, 4);
  EXPECT_EQ(chances.totalCount, 2);

  // The others now sum to 1 and the bomb adds 0.2, so it becomes 0.2 / 1.2. Normalizing twice
  // therefore changes the result.
  chances.Normalize();  // the bomb's share moves again, the bonus shares stay
  EXPECT_FLOAT_EQ(chances.aerobomb, 0.2f / 1.2f);
  EXPECT_FLOAT_EQ(chances.reload, 0.25f);
  EXPECT_FLOAT_EQ(chances.health, 0.75f);
}

TEST(BonusChanses, NormalizeLeavesZeroWeightsAtZero) {
  BonusChanses zero;
  // Dividing zero by a zero sum would give NaN, which equals nothing, so the comparison below
  // would fail.
  zero.Normalize();
  EXPECT_EQ(zero, BonusChanses());

  BonusChanses bombsOnly;
  bombsOnly.aerobomb = 3;
  // The other weights sum to zero and must stay zero, while the bomb becomes 3 / 3.
  bombsOnly.Normalize();
  EXPECT_EQ(bombsOnly.aerobomb, 1.0f);
  EXPECT_EQ(bombsOnly.Total(), 1.0f);
}

}  // namespace
}  // namespace rootmire
