#include "battle/Node.h"

#include <algorithm>
#include <cstddef>
#include <set>

#include "battle/Shelf.h"

namespace rootmire {

namespace {

// Columns a leftward jump may not land beyond: the goal column 1 and the last board column 10.
constexpr int LEFT_JUMP_MIN_X = 1;
constexpr int LEFT_JUMP_MAX_X = 10;
// A rightward jump lands at column 3 or further right.
constexpr int RIGHT_JUMP_MIN_X = 3;
// The spawn column, entered only by a one-cell step.
constexpr int SPAWN_X = 12;
// The entry shelves of lane 3 cover columns -1 to 2 of rows 4 and 6.
constexpr int ENTRY_X = -1;
constexpr int ENTRY_WIDTH = 4;
constexpr int ENTRY_ROWS[] = {4, 6};
constexpr int RIGHT_GOAL_X = 11;
constexpr int RIGHT_GOAL_Y = 4;

// The jumps between different shelves: rows up (dy > 0) or down, and how many columns across.
bool IsJump(int dx, int dy) {
  switch (dy) {
    case 2:
    case -2:
      return dx == 1 || dx == 2;
    case 1:
      return dx >= 1 && dx <= 3;
    case 0:
    case -1:
      return dx == 2 || dx == 3;
    default:
      return false;
  }
}

bool IsAt(const Node& node, int x, int y) {
  return node.x == x && node.y == y;
}

}  // namespace

Node::Node(int x_, int y_, std::shared_ptr<Shelf> shelf_) : x(x_), y(y_), shelf(std::move(shelf_)) {}

void Node::Level::Unlink() {
  for (const std::shared_ptr<Node>& node : nodes) {
    for (auto& lane : node->shelfNodes) lane.clear();
  }
  nodes.clear();
}

std::shared_ptr<Node> Node::Add(std::shared_ptr<Node> node) {
  _all.nodes.push_back(node);
  return node;
}

void Node::Sort() {
  std::stable_sort(_all.nodes.begin(), _all.nodes.end(),
                   [](const auto& a, const auto& b) { return CompareNode(*a, *b) < 0; });
}

bool Node::CanMoveFromNextNode(const Node& currentNode, const Node& nextNode) {
  if (nextNode.shelf == currentNode.shelf || nextNode.x == SPAWN_X)
    return nextNode.y == currentNode.y && nextNode.x == currentNode.x + 1;
  if (currentNode.x < LEFT_JUMP_MIN_X || currentNode.x > LEFT_JUMP_MAX_X) return false;
  return IsJump(nextNode.x - currentNode.x, nextNode.y - currentNode.y);
}

bool Node::CanMoveFromNextNodeReverse(const Node& currentNode, const Node& nextNode) {
  if (nextNode.shelf == currentNode.shelf)
    return nextNode.y == currentNode.y && currentNode.x == nextNode.x + 1;
  if (currentNode.x < RIGHT_JUMP_MIN_X) return false;
  return IsJump(currentNode.x - nextNode.x, nextNode.y - currentNode.y);
}

void Node::Link(Node& next, int lane, const std::shared_ptr<Node>& current) {
  auto& list = next.shelfNodes[static_cast<std::size_t>(lane)];
  std::erase_if(list, [&](const std::shared_ptr<Node>& node) { return node->shelf == current->shelf; });
  list.push_back(current);
}

void Node::Analyze() {
  Sort();
  AnalyzeLeftward();
  for (int row : ENTRY_ROWS) Shelf::Add(Shelf::Create(ENTRY_X, row, ENTRY_WIDTH, true));
  Sort();
  AnalyzeRightward();
}

// Every allowed move goes at least one column left, so in x order a node's own lanes are complete
// before its predecessors are linked to it. Each other shelf gives at most one predecessor per
// lane: its leftmost qualifying node, the first met in x order.
void Node::AnalyzeLeftward() {
  const std::vector<std::shared_ptr<Node>>& nodes = _all.nodes;
  for (std::size_t i = 0; i < nodes.size(); ++i) {
    const std::shared_ptr<Node>& current = nodes[i];
    std::array<bool, END_COUNT> open{};
    for (int k = 0; k < END_COUNT; ++k)
      open[k] = current == _endNodes[k] || !current->shelfNodes[static_cast<std::size_t>(k)].empty();
    std::array<std::set<const Shelf*>, END_COUNT> linked;
    for (std::size_t j = i + 1; j < nodes.size(); ++j) {
      Node& next = *nodes[j];
      if (!CanMoveFromNextNode(*current, next)) continue;
      for (int k = 0; k < END_COUNT; ++k) {
        if (!open[k] || !linked[k].insert(next.shelf.get()).second) continue;
        Link(next, k, current);
      }
    }
  }
}

// The mirror image: from the right goal leftward, each list keeping the nearest node per shelf.
void Node::AnalyzeRightward() {
  const std::vector<std::shared_ptr<Node>>& nodes = _all.nodes;
  for (std::size_t i = nodes.size(); i-- > 0;) {
    const std::shared_ptr<Node>& current = nodes[i];
    if (std::find(_endNodes.begin(), _endNodes.begin() + END_COUNT, current) != _endNodes.begin() + END_COUNT)
      continue;
    const bool isGoal = IsAt(*current, RIGHT_GOAL_X, RIGHT_GOAL_Y);
    if (isGoal) _endNodes[RIGHT_LANE] = current;
    if (IsAt(*current, ENTRY_X, ENTRY_ROWS[0])) _startNodes[START_COUNT] = current;
    if (IsAt(*current, ENTRY_X, ENTRY_ROWS[1])) _startNodes[START_COUNT + 1] = current;
    if (!isGoal && current->shelfNodes[RIGHT_LANE].empty()) continue;
    std::set<const Shelf*> linked;
    for (std::size_t j = i; j-- > 0;) {
      Node& next = *nodes[j];
      if (!CanMoveFromNextNodeReverse(*current, next) || !linked.insert(next.shelf.get()).second) continue;
      Link(next, RIGHT_LANE, current);
    }
  }
}

void Node::Clear() {
  _all.Unlink();
}

void Node::ResetAll() {
  Clear();
  _startNodes = {};
  _endNodes = {};
}

std::string Node::ToString() const {
  return "Node(x = " + std::to_string(x) + ", y = " + std::to_string(y) + ")";
}

}  // namespace rootmire
