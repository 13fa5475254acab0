/*
 * Checks the easing table by its end points and middle, and three equations by value.
 */
#include <gtest/gtest.h>

#include "ui/map/Easing.h"

namespace rootmire {
namespace {

TEST(EasingTest, EveryEquationStartsAtZeroAndEndsAtOne) {
  // The count also keeps the loop from passing on an empty table.
  EXPECT_EQ(Easing::Functions().size(), 31u);
  for (const Easing::Entry& entry : Easing::Functions()) {
    EXPECT_NEAR(entry.function(0), 0, 1e-5f) << entry.name;
    EXPECT_NEAR(entry.function(1), 1, 1e-5f) << entry.name;
  }
}

TEST(EasingTest, TheInOutFormsPassTheMiddleAtHalfWay) {
  for (const Easing::Entry& entry : Easing::Functions()) {
    if (!entry.name.starts_with("EaseInOut")) continue;
    EXPECT_NEAR(entry.function(0.5f), 0.5f, 1e-5f) << entry.name;
  }
}

TEST(EasingTest, TheCubicEaseOutIsFastFirst) {
  // Ease-out mirrors ease-in: 1 - (1 - 0.5)^3 = 0.875 against 0.5^3 = 0.125.
  EXPECT_FLOAT_EQ(Easing::EaseOutCubic(0.5f), 0.875f);
  EXPECT_FLOAT_EQ(Easing::EaseInCubic(0.5f), 0.125f);
  EXPECT_GT(Easing::EaseOutBack(0.8f), 1);  // the back equation overshoots
}

}  // namespace
}  // namespace rootmire
