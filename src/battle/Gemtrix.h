#pragma once

#include <array>
#include <string>

#include "engine/Math.h"

// 2D shapes as values and the intersection tests that decide every hit of a battle, in world
// coordinates (x right, y up). The argument order of a test is part of its meaning: the point
// it answers depends on it.
namespace rootmire::Gemtrix {

using engine::Vector2;

class Segment {
 public:
  Segment() = default;
  Segment(Vector2 start, Vector2 end);

  Vector2 start() const { return _start; }
  Vector2 end() const { return _end; }
  Vector2 center() const { return _center; }

  // (signed distance of the point from the line, positive on the left of start->end;
  //  projection k, 0 at start and 1 at end, unclamped). A zero-length segment has no
  // direction: the point counts as on its line, at k 0.
  Vector2 GetDistanceK(Vector2 point) const;
  Vector2 GetPoint(float k) const;
  bool IsZeroLength() const { return _start == _end; }

 private:
  Vector2 _start;
  Vector2 _end;
  Vector2 _center;
};

class Circle {
 public:
  Circle() = default;
  Circle(Vector2 center, float radius);

  Vector2 center() const { return _center; }
  float radius() const { return _radius; }
  float sqrRadius() const { return _sqrRadius; }

 private:
  Vector2 _center;
  float _radius = 0;
  float _sqrRadius = 0;
};

// An axis-aligned rectangle. Its sides run clockwise (top, right, bottom, left), so the
// outside lies on the left of each side: the side-distance tests rely on that.
class Box {
 public:
  Box() : Box(Vector2{}, Vector2{}) {}
  Box(Vector2 a, Vector2 b);

  static const Box zero;

  Vector2 start() const { return _start; }
  Vector2 end() const { return _end; }
  Vector2 center() const { return _center; }
  const std::array<Vector2, 4>& corners() const { return _corners; }
  const std::array<Segment, 4>& segments() const { return _segments; }
  Vector2 topLeft() const { return _corners[0]; }
  Vector2 topRight() const { return _corners[1]; }
  Vector2 bottomLeft() const { return _corners[2]; }
  Vector2 bottomRight() const { return _corners[3]; }
  const Segment& top() const { return _segments[0]; }
  const Segment& right() const { return _segments[1]; }
  const Segment& bottom() const { return _segments[2]; }
  const Segment& left() const { return _segments[3]; }

  // Edges count as inside.
  bool IsIn(Vector2 point) const;

 private:
  Vector2 _start;
  Vector2 _end;
  Vector2 _center;
  std::array<Vector2, 4> _corners;
  std::array<Segment, 4> _segments;
};

class IntersectResult {
 public:
  IntersectResult() = default;
  IntersectResult(bool isExist, Vector2 position) : _isExist(isExist), _position(position) {}
  // Kept on purpose: a position alone does not make the result exist.
  explicit IntersectResult(Vector2 position) : _position(position) {}

  static const IntersectResult noExist;

  bool isExist() const { return _isExist; }
  Vector2 position() const { return _position; }
  // Setting a position makes the result exist.
  void SetPosition(Vector2 position) {
    _position = position;
    _isExist = true;
  }

  std::string ToString() const;
  bool operator==(const IntersectResult&) const = default;

 private:
  bool _isExist = false;
  Vector2 _position;
};

class CollisionClass {
 public:
  // The weight of segment1's start at the crossing of the two lines (1 at its start, 0 at its
  // end) when the crossing lies on segment2; -1 for parallel lines or a miss of segment2.
  static float GetK(const Segment& segment1, const Segment& segment2);
  static IntersectResult GetIntersect(const Segment& segment1, const Segment& segment2);
  // The entry point of the segment, travelled from start to end, into the circle.
  static IntersectResult GetIntersect(const Segment& segment, const Circle& circle);
  // The segment's point nearest to the centre, when within the radius.
  static IntersectResult GetIntersect(const Circle& circle, const Segment& segment);
  static IntersectResult GetIntersect(const Circle& circle1, const Circle& circle2);
  // The segment's start when inside the box, else its entry point.
  static IntersectResult GetIntersect(const Segment& segment, const Box& box);
  // Overlap or touch; the position is always (0, 0).
  static IntersectResult GetIntersect(const Box& box1, const Box& box2);
  // The nearest corner or a point on the nearest side.
  static IntersectResult GetIntersect(const Circle& circle, const Box& box);
};

}  // namespace rootmire::Gemtrix
