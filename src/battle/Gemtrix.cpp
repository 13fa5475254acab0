/*
 * Works out where segments, circles and axis-aligned boxes meet, and answers each test with a hit
 * flag and a point. The shapes compute their centres, squared radii, corners and sides on
 * construction, so the tests just read them and keep no state between calls. Two line parameters
 * are in use and they run opposite ways: GetK weighs a segment's start and pairs with
 * StartWeighted, while GetDistanceK counts from the start and pairs with GetPoint. Mixing the
 * pairs would mirror the point along the segment.
 */
#include "battle/Gemtrix.h"

#include <algorithm>
#include <cmath>

#include "engine/Text.h"

namespace rootmire::Gemtrix {

namespace {

float Cross(Vector2 a, Vector2 b) {
  return a.x * b.y - a.y * b.x;
}

// The point at weight k of a segment's start, the form GetK answers.
Vector2 StartWeighted(const Segment& segment, float k) {
  return segment.start() * k + segment.end() * (1 - k);
}

}  // namespace

Segment::Segment(Vector2 start, Vector2 end) : _start(start), _end(end), _center((start + end) * 0.5f) {}

Vector2 Segment::GetDistanceK(Vector2 point) const {
  const Vector2 v = _end - _start;
  const float sqrLength = v.SqrMagnitude();
  if (sqrLength == 0) return {0, 0};
  const Vector2 w = point - _start;
  // The cross product over the length is the distance, the dot product over the squared length the
  // fraction along. For (0, 0) to (4, 0) and the point (1, 2) that is 8 / 4 = 2 and 4 / 16 = 0.25.
  return {Cross(v, w) / std::sqrt(sqrLength), Vector2::Dot(v, w) / sqrLength};
}

Vector2 Segment::GetPoint(float k) const {
  return _start * (1 - k) + _end * k;
}

Circle::Circle(Vector2 center, float radius)
    : _center(center), _radius(radius), _sqrRadius(radius * radius) {}

const Box Box::zero{};

// Takes two opposite corners in either order. Corners are built from _start and _end, and sides
// from corners, so the members must stay declared in that order.
Box::Box(Vector2 a, Vector2 b)
    : _start(std::min(a.x, b.x), std::min(a.y, b.y)),
      _end(std::max(a.x, b.x), std::max(a.y, b.y)),
      _center((a + b) * 0.5f),
      _corners{Vector2{_start.x, _end.y}, _end, _start, Vector2{_end.x, _start.y}},
      _segments{Segment(_corners[0], _corners[1]), Segment(_corners[1], _corners[3]),
                Segment(_corners[3], _corners[2]), Segment(_corners[2], _corners[0])} {}

bool Box::IsIn(Vector2 point) const {
  return _start.x <= point.x && point.x <= _end.x && _start.y <= point.y && point.y <= _end.y;
}

const IntersectResult IntersectResult::noExist{};

std::string IntersectResult::ToString() const {
  if (!_isExist) return "IntersectResult: no exist.";
  return "IntersectResult: (" + engine::text::FormatFloat(_position.x) + ", " +
         engine::text::FormatFloat(_position.y) + ").";
}

// Solves end1 + k * d1 = end2 - s * d2 by Cramer's rule. For (0, 0) to (4, 0) against (1, -1) to
// (1, 1), den is -8, k is 0.75 and s is 0.5, so the crossing is (1, 0).
float CollisionClass::GetK(const Segment& segment1, const Segment& segment2) {
  const Vector2 d1 = segment1.start() - segment1.end();
  const Vector2 d2 = segment2.end() - segment2.start();
  const Vector2 h = segment2.end() - segment1.end();
  const float den = Cross(d1, d2);
  if (den == 0) return -1;
  const float k = (d2.y * h.x - d2.x * h.y) / den;
  const float s = (d1.x * h.y - d1.y * h.x) / den;
  // Only s is limited to its segment; k may lie outside 0 to 1, so callers check it themselves.
  return (0 <= s && s <= 1) ? k : -1;
}

IntersectResult CollisionClass::GetIntersect(const Segment& segment1, const Segment& segment2) {
  const float k = GetK(segment1, segment2);
  if (0 <= k && k <= 1) return {true, StartWeighted(segment1, k)};
  return IntersectResult::noExist;
}

IntersectResult CollisionClass::GetIntersect(const Segment& segment, const Circle& circle) {
  const Vector2 d = segment.start() - segment.end();
  const Vector2 f = segment.end() - circle.center();
  const float a = d.SqrMagnitude();
  const float b = 2 * Vector2::Dot(d, f);
  const float c = f.SqrMagnitude() - circle.sqrRadius();
  const float disc = b * b - 4 * a * c;
  // A zero-length segment gives disc 0 and never reaches the division.
  if (disc <= 0) return IntersectResult::noExist;
  // The larger root lies nearer the start, hence the entry point. From (0, 0) to (10, 0) with
  // radius 2 around (5, 0), t is (40 + 100) / 200 = 0.7, which gives (3, 0). A start inside the
  // circle puts this root above 1, so there is no hit.
  const float t = (std::sqrt(disc) - b) / (2 * a);
  if (0 <= t && t <= 1) return {true, StartWeighted(segment, t)};
  return IntersectResult::noExist;
}

IntersectResult CollisionClass::GetIntersect(const Circle& circle, const Segment& segment) {
  const auto within = [&](Vector2 point) {
    return (circle.center() - point).SqrMagnitude() <= circle.sqrRadius();
  };
  if (segment.IsZeroLength()) {
    return within(segment.end()) ? IntersectResult{true, segment.end()} : IntersectResult::noExist;
  }
  const Vector2 dk = segment.GetDistanceK(circle.center());
  const float distance = dk.x;
  const float k = dk.y;
  if (k < 0)
    return within(segment.start()) ? IntersectResult{true, segment.start()} : IntersectResult::noExist;
  if (k <= 1) {
    return distance * distance <= circle.sqrRadius() ? IntersectResult{true, segment.GetPoint(k)}
                                                     : IntersectResult::noExist;
  }
  return within(segment.end()) ? IntersectResult{true, segment.end()} : IntersectResult::noExist;
}

IntersectResult CollisionClass::GetIntersect(const Circle& circle1, const Circle& circle2) {
  const Vector2 v = circle1.center() - circle2.center();
  const float reach = circle1.radius() + circle2.radius();
  // Strictly less, so circles that merely touch do not meet. The point lies on the second circle's
  // rim, towards the first.
  if (v.SqrMagnitude() < reach * reach) return {true, circle2.center() + v.Normalized() * circle2.radius()};
  return IntersectResult::noExist;
}

IntersectResult CollisionClass::GetIntersect(const Segment& segment, const Box& box) {
  if (box.IsIn(segment.start())) return {true, segment.start()};
  const Vector2 d = segment.end() - segment.start();
  const auto facing = [&](const Segment* side) -> float {
    if (side == nullptr) return -1;
    const float k = GetK(segment, *side);
    return (0 <= k && k <= 1) ? k : -1;
  };
  // Only the sides facing the travel can be entered: moving right, that is the left side. No
  // movement along an axis rules out both sides of that axis.
  const float kx = facing(d.x > 0 ? &box.left() : d.x < 0 ? &box.right() : nullptr);
  const float ky = facing(d.y > 0 ? &box.bottom() : d.y < 0 ? &box.top() : nullptr);
  float k = -1;
  if (kx >= 0 && ky >= 0) {
    // Both facing sides are hit only at the corner they share, so the two weights differ by
    // rounding at most.
    k = std::min(kx, ky);
  } else {
    // At least one is -1 here, so the maximum keeps the side that was hit, or stays -1 when both
    // miss.
    k = std::max(kx, ky);
  }
  if (k < 0) return IntersectResult::noExist;
  return {true, StartWeighted(segment, k)};
}

IntersectResult CollisionClass::GetIntersect(const Box& box1, const Box& box2) {
  const Vector2 c = box2.center() - box1.center();
  const float halfWidths = ((box1.end().x - box1.start().x) + (box2.end().x - box2.start().x)) * 0.5f;
  const float halfHeights = ((box1.end().y - box1.start().y) + (box2.end().y - box2.start().y)) * 0.5f;
  return IntersectResult(std::abs(c.x) <= halfWidths && std::abs(c.y) <= halfHeights, Vector2{});
}

IntersectResult CollisionClass::GetIntersect(const Circle& circle, const Box& box) {
  enum SIDE { TOP = 0, RIGHT = 1, BOTTOM = 2, LEFT = 3 };
  std::array<Vector2, 4> dk;
  for (int i = 0; i < 4; ++i) {
    dk[i] = box.segments()[i].GetDistanceK(circle.center());
    // A centre farther than the radius beyond one side's line cannot reach the box.
    if (dk[i].x > circle.radius()) return IntersectResult::noExist;
  }
  const auto outside = [&](int side) { return dk[side].x >= 0; };

  // Corner regions, top-right first and clockwise; the first that matches decides.
  struct CornerRegion {
    SIDE a, b;
    int corner;
  };
  static constexpr std::array<CornerRegion, 4> REGIONS{
      {{TOP, RIGHT, 1}, {RIGHT, BOTTOM, 3}, {BOTTOM, LEFT, 2}, {LEFT, TOP, 0}}};
  // Must run before the single-side loop: beyond two adjacent sides the projection falls off the
  // side's end, and the corner is the nearest point.
  for (const CornerRegion& region : REGIONS) {
    if (!outside(region.a) || !outside(region.b)) continue;
    const Vector2 corner = box.corners()[region.corner];
    if ((corner - circle.center()).SqrMagnitude() <= circle.sqrRadius()) return {true, corner};
    return IntersectResult::noExist;
  }

  for (int i = 0; i < 4; ++i) {
    if (outside(i)) return {true, box.segments()[i].GetPoint(dk[i].y)};
  }

  // Centre inside: the nearest side, ties to the earlier one.
  int nearest = 0;
  for (int i = 1; i < 4; ++i) {
    // Inside, all distances are negative, so the greatest is the nearest: of -3, -1, -2 and -5 the
    // right side wins with -1.
    if (dk[i].x > dk[nearest].x) nearest = i;
  }
  return {true, box.segments()[nearest].GetPoint(dk[nearest].y)};
}

}  // namespace rootmire::Gemtrix
