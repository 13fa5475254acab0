/*
 * Checks the shelves that enemies walk and circles land on: their collision line, the path nodes
 * made for their cells and the fixed shelves of a level. Shelf::Create makes the nodes but leaves
 * the shelf out of the list; Shelf::Add puts it there and, on the first call of a level, places
 * the fixed shelves ahead of it. Both lists are shared by all shelves, so a new level has to clear
 * them.
 */
#include <gtest/gtest.h>

#include <limits>
#include <string>
#include <vector>

#include "battle/Node.h"
#include "battle/Shelf.h"
#include "support/TestApp.h"

namespace rootmire {
namespace {

using engine::Vector2;

class ShelfTest : public ::testing::Test {
 protected:
  // All coordinates below rest on cells 2 wide and 1.5 high.
  void SetUp() override { test::TestApp::UseCellSize({2, 1.5f}); }

  test::TestApp app;
};

std::vector<std::string> Texts(const std::vector<std::shared_ptr<Shelf>>& shelves) {
  std::vector<std::string> texts;
  for (const auto& shelf : shelves) texts.push_back(shelf->ToString());
  return texts;
}

TEST_F(ShelfTest, ColliderRunsAlongTheBottomEdgeOfItsCells) {
  const Shelf shelf(3, 4, 2);
  EXPECT_EQ(shelf.collider().start(), Vector2(-6, -1.5f));
  EXPECT_EQ(shelf.collider().end(), Vector2(-2, -1.5f));
  EXPECT_EQ(shelf.ToString(), "Shelf(x = 3, y = 4, width = 2)");
}

TEST_F(ShelfTest, CreateMakesOneNodePerCellFromLeftToRightButDoesNotAddTheShelf) {
  const auto shelf = Shelf::Create(3, 5, 3);
  ASSERT_EQ(Node::all().size(), 3u);
  for (int i = 0; i < 3; ++i) {
    EXPECT_EQ(Node::all()[static_cast<std::size_t>(i)]->x, 3 + i);
    EXPECT_EQ(Node::all()[static_cast<std::size_t>(i)]->y, 5);
    EXPECT_EQ(Node::all()[static_cast<std::size_t>(i)]->shelf, shelf);
  }
  EXPECT_TRUE(Shelf::all().empty());
  // The last argument turns the making of nodes off, so the count stays at 3.
  Shelf::Create(1, 1, 2, false);
  EXPECT_EQ(Node::all().size(), 3u);
}

TEST_F(ShelfTest, NodesStayWithinTheEntryAndSpawnColumns) {
  // The widest possible shelf would overflow a plain x + width, so the end has to be limited to
  // the last column without forming that sum.
  Shelf::Create(5, 5, std::numeric_limits<int>::max());
  Shelf::Create(-100, 3, std::numeric_limits<int>::max());
  ASSERT_EQ(Node::all().size(), 8u + 14u);  // columns 5 to 12, then -1 to 12
  EXPECT_EQ(Node::all().front()->x, 5);
  EXPECT_EQ(Node::all()[7]->x, 12);
  EXPECT_EQ(Node::all()[8]->x, -1);
  EXPECT_EQ(Node::all().back()->x, 12);
}

TEST_F(ShelfTest, AShelfOfWidthZeroHasNoNodesAndAColliderOfZeroLength) {
  const auto shelf = Shelf::Create(4, 4, 0);
  EXPECT_TRUE(Node::all().empty());
  EXPECT_TRUE(shelf->collider().IsZeroLength());
  // The circle is centred on the shelf's own cell numbers; a line without length must report no
  // hit.
  EXPECT_FALSE(shelf->IsCollision(Gemtrix::Circle({5, 5}, 0.5f)).isExist());
}

TEST_F(ShelfTest, TheFirstAdditionOfALevelBringsTheFixedShelvesFirst) {
  // Five fixed shelves, two for the goals and three for the spawns, come in with this first call;
  // the second adds only its own.
  Shelf::Add(Shelf::Create(4, 4, 7));
  Shelf::Add(Shelf::Create(6, 2, 2));
  const std::vector<std::string> expected = {
      "Shelf(x = 2, y = 4, width = 1)",  "Shelf(x = 2, y = 6, width = 1)",  "Shelf(x = 11, y = 2, width = 2)",
      "Shelf(x = 11, y = 4, width = 2)", "Shelf(x = 11, y = 6, width = 2)", "Shelf(x = 4, y = 4, width = 7)",
      "Shelf(x = 6, y = 2, width = 2)"};
  EXPECT_EQ(Texts(Shelf::all()), expected);

  // Goals before the beds; the third goal belongs to the lower goal shelf.
  EXPECT_EQ(Node::endNodes()[0]->ToString(), "Node(x = 2, y = 4)");
  EXPECT_EQ(Node::endNodes()[1]->ToString(), "Node(x = 2, y = 6)");
  EXPECT_EQ(Node::endNodes()[2]->ToString(), "Node(x = 1, y = 2)");
  EXPECT_EQ(Node::endNodes()[2]->shelf, Node::endNodes()[1]->shelf);
  // The spawn nodes stand in column 12 on rows 2, 4 and 6.
  for (int i = 0; i < Node::START_COUNT; ++i)
    EXPECT_EQ(Node::startNodes()[static_cast<std::size_t>(i)]->ToString(),
              "Node(x = 12, y = " + std::to_string(2 + 2 * i) + ")");
  // Three goal nodes, two per spawn shelf, and the cells of the two level shelves.
  EXPECT_EQ(Node::all().size(), 3u + 6u + 9u);
}

TEST_F(ShelfTest, ClearStartsTheNextLevelWithItsOwnFixedShelves) {
  Shelf::Add(Shelf::Create(4, 4, 7));
  Shelf::Clear();
  // Nodes have a list of their own and are cleared separately.
  Node::Clear();
  EXPECT_TRUE(Shelf::all().empty());
  Shelf::Add(Shelf::Create(5, 3, 1));
  // Five fixed shelves and the new one. Seven more would remain if the earlier level had not been
  // cleared.
  EXPECT_EQ(Shelf::all().size(), 6u);
  EXPECT_EQ(Shelf::all().back()->ToString(), "Shelf(x = 5, y = 3, width = 1)");
}

TEST_F(ShelfTest, FallingCirclesLandOnlyFromAbove) {
  const Shelf shelf(3, 4, 2);  // the line y = -1.5 from x = -6 to -2
  struct Case {
    std::string name;
    Vector2 center;
    bool hit;
  };
  // The radius is 0.5. A centre 0.3 above the line hits, but one 0.0001 below it does not,
  // although the circle overlaps. At x = -1.2 the centre is 0.8 past the end, out of reach.
  const std::vector<Case> cases = {
      {"resting on the line", {-4, -1.5f}, true},
      {"just above", {-4, -1.2f}, true},
      {"a hair below, still overlapping", {-4, -1.5001f}, false},
      {"beyond the end", {-1.2f, -1.2f}, false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    EXPECT_EQ(shelf.IsCollision(Gemtrix::Circle(c.center, 0.5f)).isExist(), c.hit);
  }
}

TEST_F(ShelfTest, APathCrossingTheSurfaceMeetsItWhereItCrosses) {
  const Shelf shelf(3, 4, 2);
  // The path falls 3 while moving 2 to the right, so it meets y = -1.5 halfway, at x = -4.
  const Gemtrix::IntersectResult crossing = shelf.IsCollision(Gemtrix::Segment({-5, 0}, {-3, -3}));
  ASSERT_TRUE(crossing.isExist());
  EXPECT_NEAR(crossing.position().x, -4, 1e-5f);
  EXPECT_NEAR(crossing.position().y, -1.5f, 1e-5f);
  // This path ends at y = -1, half a unit above the line, so it meets nothing.
  EXPECT_FALSE(shelf.IsCollision(Gemtrix::Segment({-5, 0}, {-5, -1})).isExist());
}

}  // namespace
}  // namespace rootmire
