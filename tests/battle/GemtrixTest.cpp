/*
 * Checks the intersection and distance functions for segments, circles and boxes against positions
 * worked out by hand. Most tests build a table of cases whose results are computed as the table is
 * filled, then hand it to one shared check. The order of the arguments matters: a segment against
 * a circle asks where the path enters, while a circle against a segment asks for the nearest point
 * in reach. Whether bare contact counts differs from pair to pair, so the tables put touching and
 * just-missing cases side by side.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

#include "battle/Gemtrix.h"

namespace rootmire::Gemtrix {
namespace {

// One row of a table. The expected position is read only when isExist is true, so a row for a miss
// can leave it as {}.
struct Case {
  std::string name;
  IntersectResult result;
  bool isExist;
  Vector2 position;
};

void ExpectCases(const std::vector<Case>& cases) {
  for (const Case& c : cases) {
    // Names the row in a failure message, since the rows share the same check lines.
    SCOPED_TRACE(c.name);
    EXPECT_EQ(c.result.isExist(), c.isExist);
    if (c.isExist) {
      EXPECT_NEAR(c.result.position().x, c.position.x, 1e-5f);
      EXPECT_NEAR(c.result.position().y, c.position.y, 1e-5f);
    } else {
      // A miss has to equal the shared noExist value, not merely answer false.
      EXPECT_EQ(c.result, IntersectResult::noExist);
    }
  }
}

TEST(Gemtrix, BoxIsTheSameFromEitherCornerPair) {
  // The constructor sorts its corners: start is the smallest x and y, end the largest, whichever
  // was passed first. With y pointing up, the top left of (0,0)-(5,3) is (0,3).
  const Box a({5, 3}, {0, 0});
  const Box b({0, 0}, {5, 3});
  EXPECT_EQ(a.start(), Vector2(0, 0));
  EXPECT_EQ(a.end(), Vector2(5, 3));
  EXPECT_EQ(a.topLeft(), Vector2(0, 3));
  EXPECT_EQ(a.corners(), b.corners());
  // Sides run clockwise: top left-to-right, right top-to-bottom.
  EXPECT_EQ(a.top().start(), Vector2(0, 3));
  EXPECT_EQ(a.right().end(), Vector2(5, 0));
  EXPECT_EQ(a.bottom().end(), Vector2(0, 0));
  // The fourth side ends where the top begins, which closes the loop.
  EXPECT_EQ(a.left().end(), Vector2(0, 3));
}

// GetDistanceK packs two answers in a vector: x is the distance from the line, positive on its
// left, and y is the fraction along the segment.
TEST(Gemtrix, SegmentDistanceIsSignedToTheLeftAndKIsUnclamped) {
  const Segment s({0, 0}, {2, 0});
  EXPECT_EQ(s.GetDistanceK({1, 1}), Vector2(1, 0.5f));
  // x = 4 on a segment of length 2 gives k = 2, past the end, and the point lies 3 to the right,
  // hence -3.
  EXPECT_EQ(s.GetDistanceK({4, -3}), Vector2(-3, 2));
  EXPECT_EQ(s.GetPoint(1.5f), Vector2(3, 0));
  // A segment of zero length has no direction, so both numbers are 0 even for a point well away
  // from it. A distance of 0 therefore does not prove that the point is on the segment.
  EXPECT_EQ(Segment({1, 1}, {1, 1}).GetDistanceK({5, 5}), Vector2(0, 0));
}

TEST(Gemtrix, IntersectResultText) {
  EXPECT_EQ(IntersectResult::noExist.ToString(), "IntersectResult: no exist.");
  EXPECT_EQ(IntersectResult(true, {1.5f, -2}).ToString(), "IntersectResult: (1.5, -2).");
  // Building a result from a position alone leaves it marked as not existing; SetPosition is what
  // turns the mark on.
  EXPECT_FALSE(IntersectResult(Vector2{1, 1}).isExist());
  IntersectResult set;
  set.SetPosition({2, 3});
  EXPECT_TRUE(set.isExist());
}

TEST(Gemtrix, SegmentAgainstSegment) {
  const Segment horizontal({0, 0}, {2, 0});
  // K is measured along the first segment: the crossing at x = 1 on a length of 2 gives 0.5.
  EXPECT_FLOAT_EQ(CollisionClass::GetK(horizontal, Segment({1, -1}, {1, 3})), 0.5f);
  // -1 stands for no single crossing point, and an overlap along the same line gets it too.
  EXPECT_EQ(CollisionClass::GetK(horizontal, Segment({1, 0}, {3, 0})), -1);  // collinear overlap
  // Contact at an end counts. The crossing beyond segment1 would be at x = 3, or k = 1.5, outside
  // the range 0 to 1. A point-sized segment misses even when it lies on the other one.
  ExpectCases({
      {"crossing", CollisionClass::GetIntersect(horizontal, Segment({1, -1}, {1, 3})), true, {1, 0}},
      {"touching at an end", CollisionClass::GetIntersect(horizontal, Segment({2, 0}, {2, 5})), true, {2, 0}},
      {"parallel", CollisionClass::GetIntersect(horizontal, Segment({0, 1}, {2, 1})), false, {}},
      {"collinear overlap", CollisionClass::GetIntersect(horizontal, Segment({1, 0}, {3, 0})), false, {}},
      {"crossing beyond segment1",
       CollisionClass::GetIntersect(horizontal, Segment({3, -1}, {3, 1})),
       false,
       {}},
      {"zero length", CollisionClass::GetIntersect(horizontal, Segment({1, 0}, {1, 0})), false, {}},
  });
}

// The answer is the point where the segment enters the circle, so a start inside gives a miss even
// though the path leaves at (1, 0). The tangent at y = 1 with radius 1 is a miss as well.
TEST(Gemtrix, SegmentAgainstCircle) {
  const Circle unit({0, 0}, 1);
  ExpectCases({
      {"enters from the left", CollisionClass::GetIntersect(Segment({-3, 0}, {3, 0}), unit), true, {-1, 0}},
      {"tangent", CollisionClass::GetIntersect(Segment({-3, 1}, {3, 1}), unit), false, {}},
      {"starts inside", CollisionClass::GetIntersect(Segment({0, 0}, {3, 0}), unit), false, {}},
      {"stops short", CollisionClass::GetIntersect(Segment({-3, 0}, {-2, 0}), unit), false, {}},
      {"zero length", CollisionClass::GetIntersect(Segment({0.5f, 0}, {0.5f, 0}), unit), false, {}},
  });
}

// Here the answer is the segment's nearest point, and a distance equal to the radius counts. Past
// an end the end itself is measured: from (4.5, 0.5) to (4, 0) is about 0.71, within radius 1.
TEST(Gemtrix, CircleAgainstSegment) {
  const Segment s({0, 0}, {4, 0});
  ExpectCases({
      {"foot inside", CollisionClass::GetIntersect(Circle({2, 1}, 1), s), true, {2, 0}},
      {"foot too far", CollisionClass::GetIntersect(Circle({2, 1}, 0.9f), s), false, {}},
      {"before start", CollisionClass::GetIntersect(Circle({-0.5f, 0}, 0.5f), s), true, {0, 0}},
      {"after end", CollisionClass::GetIntersect(Circle({4.5f, 0.5f}, 1), s), true, {4, 0}},
      {"after end, too far", CollisionClass::GetIntersect(Circle({5, 0}, 0.5f), s), false, {}},
      {"zero length as its end",
       CollisionClass::GetIntersect(Circle({1, 0}, 1), Segment({1, 1}, {1, 1})),
       true,
       {1, 1}},
      {"zero length out of reach",
       CollisionClass::GetIntersect(Circle({1, 0}, 0.5f), Segment({1, 1}, {1, 1})),
       false,
       {}},
  });
}

// Circles must overlap: centres 2 apart with radii summing to 2 do not meet. At 1.5 apart the
// point is 1.5 - 1 = 0.5, on circle2's rim facing circle1. Equal centres give no direction, so the
// centre is the answer.
TEST(Gemtrix, CircleAgainstCircle) {
  ExpectCases({
      {"touching do not meet", CollisionClass::GetIntersect(Circle({0, 0}, 1), Circle({2, 0}, 1)), false, {}},
      {"overlap meets on circle2's rim",
       CollisionClass::GetIntersect(Circle({0, 0}, 1), Circle({1.5f, 0}, 1)),
       true,
       {0.5f, 0}},
      {"same centre", CollisionClass::GetIntersect(Circle({1, 1}, 1), Circle({1, 1}, 1)), true, {1, 1}},
  });
}

// The first crossing along the segment wins: the vertical fall also passes the bottom at (2, 0)
// but answers (2, 3). The slanted one drops from y = 4 to the top at y = 3 after moving 1 across,
// at x = 2.
TEST(Gemtrix, SegmentAgainstBox) {
  const Box box({0, 0}, {5, 3});
  ExpectCases({
      {"enters through the top", CollisionClass::GetIntersect(Segment({1, 4}, {4, 1}), box), true, {2, 3}},
      {"enters through the left", CollisionClass::GetIntersect(Segment({-2, 1}, {2, 1}), box), true, {0, 1}},
      {"starts on the edge", CollisionClass::GetIntersect(Segment({0, 1}, {-3, 1}), box), true, {0, 1}},
      {"vertical fall through the top",
       CollisionClass::GetIntersect(Segment({2, 5}, {2, -5}), box),
       true,
       {2, 3}},
      {"passes above", CollisionClass::GetIntersect(Segment({-1, 4}, {6, 4}), box), false, {}},
      {"zero length outside", CollisionClass::GetIntersect(Segment({6, 6}, {6, 6}), box), false, {}},
      {"zero length inside", CollisionClass::GetIntersect(Segment({1, 1}, {1, 1}), box), true, {1, 1}},
  });
}

TEST(Gemtrix, BoxAgainstBox) {
  const Box box({0, 0}, {2, 2});
  EXPECT_TRUE(CollisionClass::GetIntersect(box, Box({2, 0}, {4, 2})).isExist());  // shared edge
  EXPECT_TRUE(CollisionClass::GetIntersect(box, Box({1, 1}, {3, 3})).isExist());
  EXPECT_FALSE(CollisionClass::GetIntersect(box, Box({2.1f, 0}, {4, 2})).isExist());
  // The position stays (0, 0) although the overlap begins at (1, 1), so for two boxes only isExist
  // carries information.
  EXPECT_EQ(CollisionClass::GetIntersect(box, Box({1, 1}, {3, 3})).position(), Vector2(0, 0));
  EXPECT_TRUE(CollisionClass::GetIntersect(Box::zero, Box::zero).isExist());
}

// A centre inside the box hits whatever the radius: (3.5, 1) is 0.5 from the right side with a
// radius of only 0.1. From (1, 1) the top, bottom and left are equally near, and the top wins. The
// corner case misses narrowly, at about 0.461 against 0.46.
TEST(Gemtrix, CircleAgainstBox) {
  const Box box({0, 0}, {4, 2});
  ExpectCases({
      {"above the top, reaching", CollisionClass::GetIntersect(Circle({2, 2.5f}, 0.5f), box), true, {2, 2}},
      {"above the top, short", CollisionClass::GetIntersect(Circle({2, 2.5f}, 0.49f), box), false, {}},
      {"beyond the top-right corner, reaching",
       CollisionClass::GetIntersect(Circle({4.3f, 2.3f}, 0.5f), box),
       true,
       {4, 2}},
      // Beyond the corner on both axes only the corner counts, though the right side is nearer.
      {"beyond the corner, corner out of reach",
       CollisionClass::GetIntersect(Circle({4.1f, 2.45f}, 0.46f), box),
       false,
       {}},
      {"right of the right side", CollisionClass::GetIntersect(Circle({4.5f, 1}, 1), box), true, {4, 1}},
      {"centre inside, nearest side",
       CollisionClass::GetIntersect(Circle({3.5f, 1}, 0.1f), box),
       true,
       {4, 1}},
      {"centre inside, tie goes to the top",
       CollisionClass::GetIntersect(Circle({1, 1}, 0.1f), box),
       true,
       {1, 2}},
      {"far away", CollisionClass::GetIntersect(Circle({10, 10}, 1), box), false, {}},
      {"empty box within reach",
       CollisionClass::GetIntersect(Circle({0.3f, 0.3f}, 0.5f), Box::zero),
       true,
       {0, 0}},
      {"empty box out of reach", CollisionClass::GetIntersect(Circle({3, 4}, 1), Box::zero), false, {}},
  });
}

// Zero lengths and radii are where a division by length would give 0/0. The position must be a
// number even for a miss, because it can be read without asking isExist first.
TEST(Gemtrix, NoTestAnswersNotANumber) {
  const Segment point({1, 1}, {1, 1});
  const std::vector<IntersectResult> results = {
      CollisionClass::GetIntersect(point, point), CollisionClass::GetIntersect(point, Circle({1, 1}, 1)),
      CollisionClass::GetIntersect(Circle({1, 1}, 1), point), CollisionClass::GetIntersect(point, Box::zero),
      CollisionClass::GetIntersect(Circle({0, 0}, 0), Box::zero)};
  for (const IntersectResult& r : results) {
    EXPECT_FALSE(std::isnan(r.position().x));
    EXPECT_FALSE(std::isnan(r.position().y));
  }
}

}  // namespace
}  // namespace rootmire::Gemtrix
