/*
 * Checks the engine-wide random generator and the separate RandomGenerator class: repeatable
 * seeds, scripted draws, and the exact bounds of values and ranges. The fixture resets the run
 * state first, which restores the default seed, so the statistical tests see the same draws on
 * each run. Other tests seed the generator themselves and compare whole sequences or single draws.
 */
#include <gtest/gtest.h>

#include <climits>
#include <cmath>
#include <set>
#include <vector>

#include "engine/Random.h"
#include "engine/Reset.h"

namespace {

constexpr int DRAWS = 20000;

class RandomTest : public ::testing::Test {
 protected:
  void SetUp() override { engine::ResetRunState(); }
};

// Mixes the three kinds of draw in a fixed order, so two sequences match only if all of them use
// the stream alike. Ints up to 999 are exact as floats, so the cast loses nothing.
std::vector<float> MixedDraws(int count) {
  std::vector<float> draws;
  for (int i = 0; i < count; ++i) {
    draws.push_back(engine::Random::value());
    draws.push_back(engine::Random::Range(-5.0f, 5.0f));
    draws.push_back(static_cast<float>(engine::Random::Range(0, 1000)));
  }
  return draws;
}

TEST_F(RandomTest, SameSeedRepeatsTheSameDraws) {
  engine::Random::InitState(42);
  const auto first = MixedDraws(100);
  engine::Random::InitState(42);
  EXPECT_EQ(MixedDraws(100), first);
}

TEST_F(RandomTest, DifferentSeedsGiveDifferentDraws) {
  engine::Random::InitState(1);
  const auto first = MixedDraws(10);
  engine::Random::InitState(2);
  EXPECT_NE(MixedDraws(10), first);
}

TEST_F(RandomTest, ResetRunStateRestoresTheDefaultSeed) {
  engine::Random::InitState(engine::Random::DEFAULT_SEED);
  const auto expected = MixedDraws(10);
  engine::Random::InitState(7);
  MixedDraws(3);
  engine::ResetRunState();
  EXPECT_EQ(MixedDraws(10), expected);
}

TEST_F(RandomTest, ScriptedDrawsComeFirstInsideTheUnitIntervalThenTheStreamGoesOnAndAResetDropsThem) {
  engine::Random::InitState(9);
  const float first = engine::Random::value();
  engine::Random::InitState(9);
  // Scripted values are brought into the half-open unit interval: 1.0 comes out just below 1 and
  // -1.0 as 0. The fourth draw then equals the first one of seed 9, so scripted draws use up
  // nothing.
  engine::Random::Script({0.25f, 1.0f, -1.0f});
  EXPECT_EQ(engine::Random::value(), 0.25f);
  EXPECT_LT(engine::Random::value(), 1.0f);
  EXPECT_EQ(engine::Random::value(), 0.0f);
  EXPECT_EQ(engine::Random::value(), first) << "the generator was not drawn from meanwhile";
  engine::Random::InitState(engine::Random::DEFAULT_SEED);
  const float unscripted = engine::Random::value();
  engine::Random::Script({0.5f});
  engine::ResetRunState();
  EXPECT_EQ(engine::Random::value(), unscripted);
}

TEST_F(RandomTest, ValueIsAMultipleOfTwoToTheMinus24InTheHalfOpenUnitInterval) {
  // Floats hold multiples of 2 to the -24 below 1 exactly and fmod is exact, so the remainder can
  // be compared with zero.
  const float unit = std::ldexp(1.0f, -24);
  for (int i = 0; i < DRAWS; ++i) {
    const float value = engine::Random::value();
    ASSERT_GE(value, 0.0f);
    ASSERT_LT(value, 1.0f);
    ASSERT_EQ(std::fmod(value, unit), 0.0f) << value;
  }
}

TEST_F(RandomTest, IntRangeStaysInsideAndReachesEveryValue) {
  struct Case {
    int min;
    int max;
  };
  for (const Case c :
       {Case{0, 1}, Case{-3, 4}, Case{10, 17}, Case{INT_MAX - 2, INT_MAX}, Case{INT_MIN, INT_MIN + 3}}) {
    std::set<int> seen;
    // The widest case has 7 values, so 1000 draws leave practically no chance of missing one.
    for (int i = 0; i < 1000; ++i) {
      const int value = engine::Random::Range(c.min, c.max);
      ASSERT_GE(value, c.min);
      ASSERT_LT(value, c.max);
      seen.insert(value);
    }
    EXPECT_EQ(static_cast<long long>(seen.size()), static_cast<long long>(c.max) - c.min)
        << c.min << ".." << c.max;
  }
}

TEST_F(RandomTest, IntRangeOverTheWholeIntRangeStaysBelowMax) {
  // The span is 4294967295, which does not fit an int.
  for (int i = 0; i < DRAWS; ++i) ASSERT_LT(engine::Random::Range(INT_MIN, INT_MAX), INT_MAX);
}

TEST_F(RandomTest, IntRangeAnswersMinWhenEmptyOrReversed) {
  EXPECT_EQ(engine::Random::Range(5, 5), 5);
  EXPECT_EQ(engine::Random::Range(5, 2), 5);
}

TEST_F(RandomTest, IntRangeDrawsEachValueAboutEquallyOften) {
  constexpr int BUCKETS = 3;
  int counts[BUCKETS] = {};
  for (int i = 0; i < DRAWS * BUCKETS; ++i) ++counts[engine::Random::Range(0, BUCKETS)];
  // 60000 draws over 3 buckets should give about 20000 each, and a deviation of 1000 is allowed.
  for (int count : counts) EXPECT_NEAR(count, DRAWS, DRAWS / 20);
}

TEST_F(RandomTest, FloatRangeNeverAnswersMaxEvenOverOneStep) {
  const float min = 1.0f;
  // No float lies between min and max, so a result rounded up would be max itself.
  const float max = std::nextafter(min, 2.0f);
  for (int i = 0; i < 1000; ++i) ASSERT_EQ(engine::Random::Range(min, max), min);
}

TEST_F(RandomTest, FloatRangeCoversTheSpanWithoutItsFarEnd) {
  // Both start outside the range, so the first draw replaces them.
  float lowest = 10.0f;
  float highest = -10.0f;
  for (int i = 0; i < DRAWS; ++i) {
    const float value = engine::Random::Range(-2.0f, 3.0f);
    ASSERT_GE(value, -2.0f);
    ASSERT_LT(value, 3.0f);
    lowest = std::min(lowest, value);
    highest = std::max(highest, value);
  }
  EXPECT_LT(lowest, -1.99f);
  EXPECT_GT(highest, 2.99f);
}

TEST_F(RandomTest, FloatRangeReversedDrawsAboveMaxUpToMin) {
  for (int i = 0; i < 1000; ++i) {
    // Reversed bounds turn the open end around: the first argument, 2, can be drawn and the
    // second, 1, cannot.
    const float value = engine::Random::Range(2.0f, 1.0f);
    ASSERT_GT(value, 1.0f);
    ASSERT_LE(value, 2.0f);
  }
  EXPECT_EQ(engine::Random::Range(4.0f, 4.0f), 4.0f);
}

TEST_F(RandomTest, FloatRangeAcrossTheWholeFloatRangeStaysFinite) {
  // The span is twice FLT_MAX and overflows to infinity if computed as a float.
  for (int i = 0; i < 1000; ++i) ASSERT_TRUE(std::isfinite(engine::Random::Range(-FLT_MAX, FLT_MAX)));
}

TEST(RandomGenerator, IsIndependentOfTheEngineWideGenerator) {
  engine::RandomGenerator local(99);
  const float first = local.Value();
  engine::Random::InitState(99);
  // Draws from the shared generator with the same seed, which must not move the local ones.
  engine::Random::value();
  engine::RandomGenerator again(99);
  EXPECT_EQ(again.Value(), first);
  local.Seed(99);
  EXPECT_EQ(local.Value(), first);
}

}  // namespace
