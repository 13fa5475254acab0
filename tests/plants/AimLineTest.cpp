// The plants' aim paths: the straight lines of dots and the arc through the aim point.
#include <gtest/gtest.h>

#include <cmath>
#include <vector>

#include "battle/PathClass.h"
#include "data/CONST.h"
#include "plants/AimLine.h"
#include "support/TestApp.h"

namespace rootmire {
namespace {

using engine::Vector2;
using engine::Vector3;

class AimLineTest : public ::testing::Test {
 protected:
  // The cell coordinates depend on the measured board, so it is measured before any case asks for
  // them.
  AimLineTest() { test::TestApp::MeasureBoard(); }

  // Straight hands its dots to a callback one by one, in order from the mouth; this collects them.
  static std::vector<Vector2> StraightDots(Vector3 from, Vector3 direction, AimLine::Inside inside) {
    std::vector<Vector2> dots;
    AimLine::Straight(from, direction, inside, [&](Vector2 dot) { dots.push_back(dot); });
    return dots;
  }

  test::TestApp app;
};

TEST_F(AimLineTest, StraightDotsStandFortyFiveHundredthsApartUpToTheBoardsRightColumn) {
  const Vector3 from{PathClass::XToCellCenterX(0.5f), 0, 0};
  const std::vector<Vector2> dots = StraightDots(from, {1, 0, 0}, AimLine::OnBoard);
  ASSERT_FALSE(dots.empty());
  // The first dot stands one spacing away from the mouth, not on it.
  EXPECT_NEAR(dots.front().x - from.x, AimLine::DOT_SPACING, 1e-5f);
  for (std::size_t i = 1; i < dots.size(); ++i)
    EXPECT_NEAR(dots[i].x - dots[i - 1].x, AimLine::DOT_SPACING, 1e-4f);
  // The two checks pin down the last dot: it is still inside the bound, and one more would be past
  // it.
  EXPECT_LE(dots.back().x, PathClass::XToCellCenterX(12));
  EXPECT_GT(dots.back().x + AimLine::DOT_SPACING, PathClass::XToCellCenterX(12));
}

// Rows are numbered downwards while y grows upwards, so row -1 is the upper bound and row 8 the
// lower. The corn's bounds are plain coordinates instead: 5 to the right and 4 up.
TEST_F(AimLineTest, AStraightLineEndsAtTheTopOrBottomRowsCentreOrTheCornsFixedBounds) {
  const Vector3 from{PathClass::XToCellCenterX(0.5f), 0, 0};
  const std::vector<Vector2> up = StraightDots(from, {0, 1, 0}, AimLine::OnBoard);
  EXPECT_LE(up.back().y, PathClass::YToCellCenterY(-1));
  EXPECT_GT(up.back().y + AimLine::DOT_SPACING, PathClass::YToCellCenterY(-1));
  const std::vector<Vector2> down = StraightDots(from, {0, -1, 0}, AimLine::OnBoard);
  EXPECT_GE(down.back().y, PathClass::YToCellCenterY(8));
  const std::vector<Vector2> corn = StraightDots({0, 0, 0}, {1, 0, 0}, AimLine::InCornBounds);
  EXPECT_LE(corn.back().x, 5);
  EXPECT_GT(corn.back().x + AimLine::DOT_SPACING, 5);
  EXPECT_LE(StraightDots({0, 0, 0}, {0, 1, 0}, AimLine::InCornBounds).back().y, 4);
}

struct ArcCase {
  Vector2 aim;  // from a mouth at the origin
};

TEST_F(AimLineTest, TheArcLaunchesAtThirtyDegreesForALevelAimAndAlwaysMeetsTheAimPoint) {
  const Vector2 level = AimLine::ArcVelocity({0, 0, 0}, {4, 0});
  EXPECT_NEAR(std::atan2(level.y, level.x) * engine::Mathf::Rad2Deg, 30, 1e-3f);
  // Lies below every angle possible for a shot to the right, so the first case passes the
  // comparison.
  float previous = -engine::Mathf::PI;
  // The aims at x = 3 are listed by rising height, which the steepness check relies on; the one at
  // x = 1 is left out of it.
  for (const ArcCase c :
       {ArcCase{{3, -2}}, ArcCase{{3, 0}}, ArcCase{{3, 1}}, ArcCase{{3, 2.5f}}, ArcCase{{1, -3}}}) {
    const Vector2 v = AimLine::ArcVelocity({0, 0, 0}, c.aim);
    // The time to reach the aim's x is x / v.x, as the horizontal speed is constant. The height at
    // that time, v.y t + g t² / 2, must then equal the aim's y.
    const float t = c.aim.x / v.x;
    EXPECT_NEAR(v.y * t + 0.5f * CONST::GRAVITY.y * t * t, c.aim.y, 1e-3f) << c.aim.y;
    if (c.aim.x == 3) {
      const float angle = std::atan2(v.y, v.x);
      EXPECT_GT(angle, previous) << c.aim.y;  // higher aims launch steeper
      previous = angle;
    }
  }
}

// With x at zero or below, no flight to the right can meet the aim, so only a finite velocity that
// points right is required.
TEST_F(AimLineTest, AnAimPointNotRightOfTheMouthStillGivesAFiniteArc) {
  for (const Vector2 aim : {Vector2{0, 2}, Vector2{-3, 0}, Vector2{-1, -5}}) {
    const Vector2 v = AimLine::ArcVelocity({0, 0, 0}, aim);
    EXPECT_TRUE(std::isfinite(v.x) && std::isfinite(v.y)) << aim.x;
    EXPECT_GT(v.x, 0) << aim.x;
  }
}

TEST_F(AimLineTest, ArcDotsComeAboutEveryFortyFiveHundredthsOfPathUntilTheArcLeavesTheBoard) {
  const Vector3 from{PathClass::XToCellCenterX(0.5f), PathClass::YToCellCenterY(4), 0};
  const Vector2 v = AimLine::ArcVelocity(from, {from.x + 3, from.y});
  std::vector<Vector2> dots;
  AimLine::Arc(from, v, [&](Vector2 dot) { dots.push_back(dot); });
  // Also guards the reads of the dots below, which need a path that is not empty.
  ASSERT_GT(dots.size(), 5u);
  // The spacing is less exact than on a straight line, because the gap is measured as a chord
  // between points on a curve.
  for (std::size_t i = 1; i < dots.size(); ++i)
    EXPECT_NEAR((dots[i] - dots[i - 1]).Magnitude(), AimLine::DOT_SPACING, 0.02f) << i;
  // The last dot is still at or above the centre of the bottom row.
  EXPECT_GE(dots.back().y, PathClass::YToCellCenterY(8));
}

}  // namespace
}  // namespace rootmire
