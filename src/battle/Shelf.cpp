#include "battle/Shelf.h"

#include <algorithm>
#include <cstdint>

#include "battle/Node.h"
#include "battle/PathClass.h"
#include "data/CONST.h"

namespace rootmire {

namespace {

// The goal shelves in front of the beds and the spawn shelves at the right edge.
constexpr int GOAL_X = 2;
constexpr int UPPER_BED_ROW = 4;
constexpr int LOWER_BED_ROW = 6;
constexpr int THIRD_GOAL_X = 1;
constexpr int THIRD_GOAL_ROW = 2;
constexpr int SPAWN_SHELF_X = 11;
constexpr int SPAWN_SHELF_WIDTH = 2;
constexpr int SPAWN_ROWS[Node::START_COUNT] = {2, 4, 6};
// Nodes exist from the entry column left of the board to the spawn column right of it; a
// shelf reaching further gets none there, so no shelf makes more nodes than the board has.
constexpr int FIRST_NODE_COLUMN = -1;
constexpr int LAST_NODE_COLUMN = CONST::BOARD_COLUMNS;

}  // namespace

Shelf::Shelf(int x_, int y_, int width_)
    : x(x_),
      y(y_),
      width(width_),
      _collider({PathClass::XToCellLeftX(static_cast<float>(x_)),
                 PathClass::YToCellBottomY(static_cast<float>(y_))},
                {PathClass::XToCellLeftX(static_cast<float>(x_) + static_cast<float>(width_)),
                 PathClass::YToCellBottomY(static_cast<float>(y_))}) {}

std::shared_ptr<Shelf> Shelf::Create(int x, int y, int width, bool mustGenerateNodes) {
  auto shelf = std::make_shared<Shelf>(x, y, width);
  if (width > 0 && mustGenerateNodes) {
    const int first = std::max(x, FIRST_NODE_COLUMN);
    const auto end = std::min<std::int64_t>(std::int64_t{x} + width, LAST_NODE_COLUMN + 1);
    for (int column = first; column < end; ++column) Node::Add(std::make_shared<Node>(column, y, shelf));
  }
  return shelf;
}

std::shared_ptr<Shelf> Shelf::Add(std::shared_ptr<Shelf> shelf) {
  if (!_listCreated) {
    _listCreated = true;
    AddFixedShelves();
  }
  _all.push_back(shelf);
  return shelf;
}

// Fixed shelves have no visible object and only the nodes named here. The third goal (1, 2)
// belongs to the lower goal shelf and has no shelf of its own.
void Shelf::AddFixedShelves() {
  auto upper = std::make_shared<Shelf>(GOAL_X, UPPER_BED_ROW, 1);
  _all.push_back(upper);
  Node::_endNodes[0] = Node::Add(std::make_shared<Node>(GOAL_X, UPPER_BED_ROW, upper));

  auto lower = std::make_shared<Shelf>(GOAL_X, LOWER_BED_ROW, 1);
  _all.push_back(lower);
  Node::_endNodes[1] = Node::Add(std::make_shared<Node>(GOAL_X, LOWER_BED_ROW, lower));
  Node::_endNodes[2] = Node::Add(std::make_shared<Node>(THIRD_GOAL_X, THIRD_GOAL_ROW, lower));

  for (int i = 0; i < Node::START_COUNT; ++i) {
    const int row = SPAWN_ROWS[i];
    auto spawn = std::make_shared<Shelf>(SPAWN_SHELF_X, row, SPAWN_SHELF_WIDTH);
    _all.push_back(spawn);
    Node::Add(std::make_shared<Node>(SPAWN_SHELF_X, row, spawn));
    Node::_startNodes[i] = Node::Add(std::make_shared<Node>(SPAWN_SHELF_X + 1, row, spawn));
  }
}

void Shelf::Clear() {
  _all.clear();
  _listCreated = false;
}

Gemtrix::IntersectResult Shelf::IsCollision(const Gemtrix::Circle& circle) const {
  if (circle.center().y < _collider.start().y) return Gemtrix::IntersectResult::noExist;
  return Gemtrix::CollisionClass::GetIntersect(circle, _collider);
}

Gemtrix::IntersectResult Shelf::IsCollision(const Gemtrix::Segment& segment) const {
  return Gemtrix::CollisionClass::GetIntersect(segment, _collider);
}

std::string Shelf::ToString() const {
  return "Shelf(x = " + std::to_string(x) + ", y = " + std::to_string(y) +
         ", width = " + std::to_string(width) + ")";
}

}  // namespace rootmire
