/*
 * Checks the graph that enemies walk: which cells may be linked, which links each lane gets, and
 * how the node lists are sorted and cleared. Shelves are added first and Node::Analyze then turns
 * them, plus some fixed shelves of its own, into nodes with links per lane. Lanes 0 to 2 run
 * leftward from the spawn column and lane 3 runs rightward from an entry shelf. Columns grow to
 * the right and rows grow downward, so a smaller y is higher up.
 */
#include <gtest/gtest.h>

#include <array>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "battle/Node.h"
#include "battle/Shelf.h"
#include "support/TestApp.h"

namespace rootmire {
namespace {

using Cell = std::pair<int, int>;
using Cells = std::vector<Cell>;

class NodeTest : public ::testing::Test {
 protected:
  // Fixes the cell size before each test, so the setup does not depend on what another test left.
  void SetUp() override { test::TestApp::UseCellSize({2, 1.5f}); }

  test::TestApp app;
};

// The node of the level at a cell, on the shelf that begins at column shelfX (a cell may hold
// two nodes of different shelves).
const Node* NodeAt(int x, int y, int shelfX) {
  for (const auto& node : Node::all()) {
    if (node->x == x && node->y == y && node->shelf && node->shelf->x == shelfX) return node.get();
  }
  return nullptr;
}

// Keeps the stored order of the links, so a comparison checks order and number as well as cells.
Cells Targets(const Node& node, int lane) {
  Cells cells;
  for (const auto& next : node.shelfNodes[static_cast<std::size_t>(lane)])
    cells.emplace_back(next->x, next->y);
  return cells;
}

// All shelves must be in place before Analyze, which builds the graph from them.
void BuildLevel(const std::vector<std::array<int, 3>>& shelves) {
  for (const auto& [x, y, width] : shelves) Shelf::Add(Shelf::Create(x, y, width));
  Node::Analyze();
}

TEST_F(NodeTest, MoveRulesAllowOneCellStepsAlongAShelfAndTheListedJumpsBetweenShelves) {
  struct Case {
    std::string name;
    // Rows climb when y falls: from (6, 4) to (5, 2) is up two rows and one column across.
    Cell current, next;  // where the enemy goes, where it stands
    bool sameShelf;
    bool rightward;
    bool allowed;
  };
  // Along one shelf just a single step in the walking direction is allowed. Between shelves of a
  // row the gap must be 2 or 3 columns, so touching shelves are refused. Reach shrinks with
  // height: three across works when climbing one row but not two. The column rows test the board's
  // edges, where the limits differ between leftward and rightward, and column 12 allows a single
  // step but no jump.
  const std::vector<Case> cases = {
      {"step left along a shelf", {5, 4}, {6, 4}, true, false, true},
      {"step right along a shelf, leftward", {6, 4}, {5, 4}, true, false, false},
      {"two cells along a shelf", {4, 4}, {6, 4}, true, false, false},
      {"touching shelves of a row", {5, 4}, {6, 4}, false, false, false},
      {"gap of two", {4, 4}, {6, 4}, false, false, true},
      {"gap of three", {3, 4}, {6, 4}, false, false, true},
      {"gap of four", {2, 4}, {6, 4}, false, false, false},
      {"up two rows, one across", {5, 2}, {6, 4}, false, false, true},
      {"up two rows, three across", {3, 2}, {6, 4}, false, false, false},
      {"up one row, one across", {5, 3}, {6, 4}, false, false, true},
      {"up one row, three across", {3, 3}, {6, 4}, false, false, true},
      {"down one row, one across", {5, 5}, {6, 4}, false, false, false},
      {"down one row, two across", {4, 5}, {6, 4}, false, false, true},
      {"down two rows, two across", {4, 6}, {6, 4}, false, false, true},
      {"down two rows, three across", {3, 6}, {6, 4}, false, false, false},
      {"down three rows", {5, 7}, {6, 4}, false, false, false},
      {"onto column 0", {0, 4}, {2, 4}, false, false, false},
      {"onto column 1", {1, 4}, {3, 4}, false, false, true},
      {"onto column 10", {10, 4}, {11, 2}, false, false, true},
      {"onto column 11", {11, 4}, {13, 4}, false, false, false},
      {"out of the spawn column, one step", {11, 4}, {12, 4}, false, false, true},
      {"out of the spawn column, a jump", {10, 4}, {12, 4}, false, false, false},
      {"rightward step along a shelf", {6, 4}, {5, 4}, true, true, true},
      {"rightward the wrong way along a shelf", {5, 4}, {6, 4}, true, true, false},
      {"rightward gap of two", {6, 4}, {4, 4}, false, true, true},
      {"rightward gap of four", {6, 4}, {2, 4}, false, true, false},
      {"rightward up two rows", {6, 2}, {5, 4}, false, true, true},
      {"rightward down one row, one across", {6, 5}, {5, 4}, false, true, false},
      {"rightward onto column 2", {2, 4}, {0, 4}, false, true, false},
      {"rightward onto column 3", {3, 4}, {1, 4}, false, true, true},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    auto shelfA = std::make_shared<Shelf>(0, 0, 1);
    // Both shelves have equal values, so only being separate objects tells them apart. That is
    // enough to change the answer for (5, 4) from (6, 4).
    auto shelfB = c.sameShelf ? shelfA : std::make_shared<Shelf>(0, 0, 1);
    const Node current(c.current.first, c.current.second, shelfA);
    const Node next(c.next.first, c.next.second, shelfB);
    // The target comes first and the cell the enemy stands on second; swapping them would test the
    // opposite move.
    EXPECT_EQ(c.rightward ? Node::CanMoveFromNextNodeReverse(current, next)
                          : Node::CanMoveFromNextNode(current, next),
              c.allowed);
  }
}

TEST_F(NodeTest, OneLongShelfGivesEveryLaneItsRoute) {
  // Seven cells from column 4 cover columns 4 to 10 of row 4.
  BuildLevel({{4, 4, 7}});
  struct Case {
    Cell cell;
    int shelfX;
    int lane;
    Cells targets;
  };
  // From (11, 4) the cell (10, 4) touches but belongs to another shelf, so the leftward jump lands
  // on (9, 4). Rightward the same rule links (9, 4) to (11, 4) and leaves (10, 4) with no link. At
  // (4, 4) the lanes part: lane 1 drops to (2, 6) while lanes 0 and 2 go to (2, 4).
  const std::vector<Case> cases = {
      {{12, 2}, 11, 0, {{11, 2}}},
      {{12, 4}, 11, 1, {{11, 4}}},
      {{12, 6}, 11, 2, {{11, 6}}},
      {{11, 2}, 11, 0, {{10, 4}}},
      {{11, 6}, 11, 2, {{10, 4}}},
      // Across the gap the nearer cell wins over (8, 4) of the same shelf.
      {{11, 4}, 11, 0, {{9, 4}}},
      {{10, 4}, 4, 1, {{9, 4}}},
      {{5, 4}, 4, 2, {{4, 4}}},
      {{4, 4}, 4, 0, {{2, 4}}},
      {{4, 4}, 4, 1, {{2, 6}}},
      {{4, 4}, 4, 2, {{2, 4}}},
      {{2, 4}, 2, 2, {{1, 2}}},
      {{2, 4}, 2, 0, {}},
      {{2, 6}, 2, 1, {}},
      // Rightward, from the entry shelves to (11, 4).
      {{-1, 4}, -1, 3, {{0, 4}}},
      {{1, 4}, -1, 3, {{2, 4}}},
      {{2, 4}, -1, 3, {{4, 4}}},
      {{2, 6}, -1, 3, {{4, 4}}},
      {{4, 4}, 4, 3, {{5, 4}}},
      {{9, 4}, 4, 3, {{11, 4}}},
      {{10, 4}, 4, 3, {}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(std::to_string(c.cell.first) + "," + std::to_string(c.cell.second) + " lane " +
                 std::to_string(c.lane));
    const Node* node = NodeAt(c.cell.first, c.cell.second, c.shelfX);
    // Stops here on a missing node, since the next line dereferences it.
    ASSERT_NE(node, nullptr);
    EXPECT_EQ(Targets(*node, c.lane), c.targets);
  }
  // Compares addresses, so the start and end entries must be the very nodes in the graph, not
  // copies with the same cell.
  EXPECT_EQ(Node::startNodes()[3].get(), NodeAt(-1, 4, -1));
  EXPECT_EQ(Node::startNodes()[4].get(), NodeAt(-1, 6, -1));
  EXPECT_EQ(Node::endNodes()[3].get(), NodeAt(11, 4, 11));
}

TEST_F(NodeTest, AdjacentCellsOfDifferentShelvesAreNotLinked) {
  // The shelf covers columns 3 to 5 and so touches the fixed shelf at column 2. Its first cell
  // gets no link in lane 0, while the second, two columns away, jumps over it to (2, 4).
  BuildLevel({{3, 4, 3}});
  const Node* left = NodeAt(3, 4, 3);
  const Node* second = NodeAt(4, 4, 3);
  ASSERT_NE(left, nullptr);
  ASSERT_NE(second, nullptr);
  EXPECT_EQ(Targets(*left, 0), Cells{});
  EXPECT_EQ(Targets(*second, 0), (Cells{{2, 4}}));
}

TEST_F(NodeTest, ALevelWithoutShelvesStillHasItsSpawnGoalAndEntryNodes) {
  // Called with no shelf added, so whatever exists afterwards comes from Analyze itself.
  Node::Analyze();
  for (const auto& start : Node::startNodes()) ASSERT_NE(start, nullptr);
  for (const auto& end : Node::endNodes()) ASSERT_NE(end, nullptr);
  EXPECT_EQ(Node::startNodes()[3]->ToString(), "Node(x = -1, y = 4)");
  EXPECT_EQ(Node::startNodes()[4]->ToString(), "Node(x = -1, y = 6)");
  EXPECT_EQ(Node::endNodes()[3]->ToString(), "Node(x = 11, y = 4)");
  // Five fixed shelves and the two entry shelves.
  EXPECT_EQ(Shelf::all().size(), 7u);
}

// Only the column counts: a at (5, 1) and c at (5, 0) compare as equal and stay in the order they
// were added, though their rows differ. The sort therefore has to be stable.
TEST_F(NodeTest, SortOrdersByColumnAndKeepsTheOrderOfEqualColumns) {
  auto shelf = std::make_shared<Shelf>(0, 0, 1);
  const auto a = Node::Add(std::make_shared<Node>(5, 1, shelf));
  const auto b = Node::Add(std::make_shared<Node>(2, 1, shelf));
  const auto c = Node::Add(std::make_shared<Node>(5, 0, shelf));
  Node::Sort();
  EXPECT_EQ(Node::all(), (std::vector<std::shared_ptr<Node>>{b, a, c}));
  EXPECT_LT(Node::CompareNode(*b, *a), 0);
  EXPECT_EQ(Node::CompareNode(*a, *c), 0);
}

TEST_F(NodeTest, ClearForgetsTheLevelButKeepsTheSpawnAndGoalNodes) {
  BuildLevel({{4, 4, 7}});
  // A shared copy keeps the node alive across Clear and lets the test check that the same object,
  // not a new one, is still the start.
  const std::shared_ptr<Node> spawn = Node::startNodes()[0];
  Node::Clear();
  EXPECT_TRUE(Node::all().empty());
  EXPECT_EQ(Node::startNodes()[0], spawn);
  // The old graph is let go: its lanes are empty.
  EXPECT_TRUE(spawn->shelfNodes[0].empty());
}

}  // namespace
}  // namespace rootmire
