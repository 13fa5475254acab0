#pragma once

#include <memory>
#include <string>
#include <vector>

#include "battle/Gemtrix.h"
#include "engine/Reset.h"

namespace rootmire {

// A walkway of the board: one row thick, covering columns x to x + width - 1 of row y. Figures
// stand on its collider, the bottom edge of the row.
class Shelf {
 public:
  int x = 0;
  int y = 0;
  int width = 0;

  // Fields and collider only; Create also makes the nodes.
  Shelf(int x_, int y_, int width_);
  // A shelf with, when width > 0 and mustGenerateNodes, one node per cell from left to right,
  // each added to Node::all(); cells beyond columns -1 to 12 get none. The shelf itself is not
  // added to all().
  static std::shared_ptr<Shelf> Create(int x, int y, int width, bool mustGenerateNodes = true);

  // Every shelf of the current level in the order of addition; empty before the first addition.
  static const std::vector<std::shared_ptr<Shelf>>& all() { return _all; }
  // Appends shelf to all(); the first addition of a level adds the fixed shelves first, with the
  // spawn and goal nodes.
  static std::shared_ptr<Shelf> Add(std::shared_ptr<Shelf> shelf);
  // Forgets every shelf of the level.
  static void Clear();

  // Lands a falling circle only from above: no hit while its centre is below the shelf line.
  Gemtrix::IntersectResult IsCollision(const Gemtrix::Circle& circle) const;
  // Where a path crosses the shelf's surface.
  Gemtrix::IntersectResult IsCollision(const Gemtrix::Segment& segment) const;
  const Gemtrix::Segment& collider() const { return _collider; }

  std::string ToString() const;

 private:
  static void AddFixedShelves();

  Gemtrix::Segment _collider;

  static inline std::vector<std::shared_ptr<Shelf>> _all;
  static inline bool _listCreated = false;  // the level's first addition has happened
  static inline const bool _reset = engine::OnReset(&Shelf::Clear);
};

}  // namespace rootmire
