/*
 * Checks the board builder from the bottom up: cell and world conversions, flight formulas, the
 * shelf mesh, and finally the whole generated board. The mesh tests fix vertices and triangles by
 * number, then replay the random draws to predict which atlas piece each quad shows. The
 * generation tests set up a board with templates and a controller holding the level, call
 * PathClass::Generate, and read the result from its container object and the shelf and node lists.
 * The expected world numbers rest on the cell size set by the fixture.
 */
#include <gtest/gtest.h>

#include <limits>
#include <memory>
#include <string>
#include <vector>

#include "battle/GameLogic.h"
#include "battle/Node.h"
#include "battle/PathClass.h"
#include "battle/Shelf.h"
#include "engine/GameObject.h"
#include "engine/Mesh.h"
#include "engine/MeshRenderer.h"
#include "engine/Random.h"
#include "engine/Transform.h"
#include "support/TestApp.h"

namespace rootmire {
namespace {

using engine::GameObject;
using engine::Vector2;
using engine::Vector3;

// Wide enough for float rounding at board-sized coordinates, yet far below the smallest offset
// checked here, a depth step of 0.001.
constexpr float EPSILON = 1e-4f;

void ExpectNear(Vector3 actual, Vector3 expected) {
  EXPECT_NEAR(actual.x, expected.x, EPSILON);
  EXPECT_NEAR(actual.y, expected.y, EPSILON);
  EXPECT_NEAR(actual.z, expected.z, EPSILON);
}

class PathClassTest : public ::testing::Test {
 protected:
  // At 2 by 1.5 a board of 12 columns and 8 rows spans x from -12 to 12 and y from 6 down to -6.
  void SetUp() override { test::TestApp::UseCellSize({2, 1.5f}); }

  test::TestApp app;
};

TEST_F(PathClassTest, CellsAndWorldPositionsConvertBothWays) {
  struct Case {
    std::string name;
    float actual, expected;
  };
  // A centre lies half a cell from the edge: -12 + 1 = -11 and 6 - 0.75 = 5.25. The last two rows
  // use fractions, and row 8.5 is below the board, so the conversions neither round nor clamp.
  const std::vector<Case> cases = {
      {"first column centre", PathClass::XToCellCenterX(0), -11},
      {"last column centre", PathClass::XToCellCenterX(11), 11},
      {"first row centre", PathClass::YToCellCenterY(0), 5.25f},
      {"last row centre", PathClass::YToCellCenterY(7), -5.25f},
      {"left edge", PathClass::XToCellLeftX(0), -12},
      {"right edge", PathClass::XToCellRightX(11), 12},
      {"top edge", PathClass::YToCellTopY(0), 6},
      {"bottom edge", PathClass::YToCellBottomY(7), -6},
      {"column back from world", PathClass::CellCenterXToX(PathClass::XToCellCenterX(7.25f)), 7.25f},
      {"row back from world", PathClass::CellCenterYToY(PathClass::YToCellCenterY(8.5f)), 8.5f},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    EXPECT_NEAR(c.actual, c.expected, EPSILON);
  }
  // Column 3 gives -11 + 3 * 2 = -5. The bottom of row 4 is 6 - 5 * 1.5 = -1.5, and its centre is
  // 0.75 higher.
  ExpectNear(PathClass::XYToCellBottom(3, 4), {-5, -1.5f, 0});
  ExpectNear(PathClass::XYToCellCenter(3, 4), {-5, -0.75f, 0});
  // Converting a node uses just its cell, so a null shelf is fine.
  const Node node(3, 4, nullptr);
  ExpectNear(PathClass::NodeToCellBottom(node), {-5, -1.5f, 0});
  ExpectNear(PathClass::NodeToCellCenter(node), {-5, -0.75f, 0});
}

TEST_F(PathClassTest, FlightsFollowAStraightLineOrABallisticArc) {
  // With gravity 9.81 and upward speed 9.81, after 2 seconds the rise 19.62 equals the fall 9.81 *
  // 4 / 2, so y is back at 0 while x has moved 2.
  ExpectNear(PathClass::CalculatePositionParabola({0, 0, 0}, {1, 9.81f, 0}, 2), {2, 0, 0});
  // Starting at rest, one second drops y by half of 9.81 and leaves x and z alone.
  ExpectNear(PathClass::CalculatePositionParabola({1, 2, 3}, {0, 0, 0}, 1), {1, 2 - 4.905f, 3});
  ExpectNear(PathClass::CalculatePositionLine({1, 2, 3}, {2, -1, 0}, 1.5f), {4, 0.5f, 3});
}

TEST_F(PathClassTest, AShelfOfWidthOneIsTwoEndCaps) {
  const auto mesh = PathClass::BuildShelfMesh(1);
  // The quads meet at x = 0 but do not share those vertices, because each piece needs texture
  // coordinates of its own.
  const std::vector<Vector3> expected = {{-0.6f, 0, 0}, {-0.6f, 1, 0}, {0, 1, 0},    {0, 0, 0},
                                         {0, 0, 0},     {0, 1, 0},     {0.6f, 1, 0}, {0.6f, 0, 0}};
  ASSERT_EQ(mesh->vertices.size(), expected.size());
  for (std::size_t i = 0; i < expected.size(); ++i) ExpectNear(mesh->vertices[i], expected[i]);
  EXPECT_EQ(mesh->uv.size(), 8u);
  // Two triangles per quad; the second quad repeats the first one's pattern with 4 added to each
  // index.
  EXPECT_EQ(mesh->triangles(), (std::vector<int>{0, 1, 2, 2, 3, 0, 4, 5, 6, 6, 7, 4}));
}

TEST_F(PathClassTest, ShelfMeshesHaveTwoQuadsPerCellAndNoneForWidthZero) {
  EXPECT_TRUE(PathClass::BuildShelfMesh(0)->vertices.empty());
  EXPECT_TRUE(PathClass::BuildShelfMesh(0)->triangles().empty());
  const auto mesh = PathClass::BuildShelfMesh(3);
  // Three cells times two quads times four vertices gives 24; six indices per quad gives 36.
  EXPECT_EQ(mesh->vertices.size(), 24u);
  EXPECT_EQ(mesh->uv.size(), 24u);
  EXPECT_EQ(mesh->triangles().size(), 36u);
  EXPECT_FALSE(mesh->HasBadTriangles());
  // The mesh is about one unit wide and is stretched to the shelf's width later, so the overhang
  // shrinks as the width grows: 0.1 at width 1, 0.2 / 6 at width 3.
  EXPECT_NEAR(mesh->vertices.front().x, -0.5f - 0.2f / 6, EPSILON);
  EXPECT_NEAR(mesh->vertices.back().x, 0.5f + 0.2f / 6, EPSILON);
}

// Widths above 14 are cut to 14, so even the largest int yields 14 * 2 * 4 = 112 vertices instead
// of overflowing the size calculation.
TEST_F(PathClassTest, AShelfMeshIsNeverWiderThanTheBoard) {
  EXPECT_EQ(PathClass::BuildShelfMesh(std::numeric_limits<int>::max())->vertices.size(),
            PathClass::BuildShelfMesh(14)->vertices.size());
  EXPECT_EQ(PathClass::BuildShelfMesh(14)->vertices.size(), 14u * 2 * 4);
}

// The atlas tiles as (u at the quad's left edge, u at its right edge, lower v, upper v).
struct QuadUv {
  // A mirrored tile simply has left greater than right; the v values never swap.
  float left, right, bottom, top;
  bool operator==(const QuadUv&) const = default;
};

QuadUv Tile(float u0, float u1, float v0, float v1, bool mirrored) {
  return mirrored ? QuadUv{u1, u0, v0, v1} : QuadUv{u0, u1, v0, v1};
}

TEST_F(PathClassTest, ShelfPiecesAreDrawnLeftToRightFromTheAtlas) {
  constexpr int WIDTH = 4;
  const QuadUv leftCap = Tile(0, 0.375f, 0.5f, 1, false);
  const QuadUv rightCap = Tile(0.625f, 1, 0, 0.5f, false);
  const QuadUv middles[4] = {Tile(0.375f, 0.6875f, 0.5f, 1, false), Tile(0.6875f, 1, 0.5f, 1, false),
                             Tile(0, 0.3125f, 0, 0.5f, false), Tile(0.3125f, 0.625f, 0, 0.5f, false)};
  // Swaps the u edges and nothing else, turning the piece round without flipping it upside down.
  const auto mirror = [](QuadUv t) { return QuadUv{t.right, t.left, t.bottom, t.top}; };
  int mirroredFirsts = 0;
  for (std::uint64_t seed = 1; seed <= 16; ++seed) {
    SCOPED_TRACE(seed);
    // A second generator with the same seed predicts the mesh's draws. It works only while both
    // draw in the same order: one for the first cap, two for each middle piece (which piece, then
    // whether mirrored), one for the last cap. Width 4 makes 8 quads, so 14 draws.
    engine::RandomGenerator draws(seed);
    std::vector<QuadUv> expected;
    // Either cap can close either end: a low draw puts the right cap, mirrored, on the left.
    expected.push_back(draws.Value() > 0.5f ? leftCap : mirror(rightCap));
    for (int i = 1; i < 2 * WIDTH - 1; ++i) {
      // The draw is scaled to 4 and cut to an index, so 0.6 gives 2.4 and picks piece 2.
      const QuadUv piece = middles[static_cast<int>(draws.Value() * 4)];
      expected.push_back(draws.Value() > 0.5f ? piece : mirror(piece));
    }
    expected.push_back(draws.Value() > 0.5f ? rightCap : mirror(leftCap));
    mirroredFirsts += expected.front() == mirror(rightCap) ? 1 : 0;

    // Seeded right before the build, so no other draw can shift the sequence.
    engine::Random::InitState(seed);
    const auto mesh = PathClass::BuildShelfMesh(WIDTH);
    ASSERT_EQ(mesh->uv.size(), expected.size() * 4);
    for (std::size_t q = 0; q < expected.size(); ++q) {
      const Vector2* uv = &mesh->uv[q * 4];
      // Vertices run bottom-left, top-left, top-right, bottom-right.
      EXPECT_EQ((QuadUv{uv[0].x, uv[2].x, uv[0].y, uv[1].y}), expected[q]) << "quad " << q;
      // The left and right edges are vertical in the atlas, so each pair of vertices shares one u.
      EXPECT_EQ(uv[1].x, uv[0].x);
      EXPECT_EQ(uv[3].x, uv[2].x);
    }
  }
  // Both looks of the first cap occurred, so both branches were compared.
  EXPECT_GT(mirroredFirsts, 0);
  // The draws are fixed by the seeds, so these bounds cannot fail by chance, only after a change
  // to the generator or the draw order.
  EXPECT_LT(mirroredFirsts, 16);
}

TEST_F(PathClassTest, GenerateWithoutABoardBuildsNothing) {
  // With no board object Generate has to refuse before it touches the shelf and node lists, which
  // stay empty.
  EXPECT_FALSE(PathClass::Generate());
  EXPECT_TRUE(Shelf::all().empty());
  EXPECT_TRUE(Node::all().empty());
}

// A board object with a shelf template and decoration templates, and a controller holding the
// level to build.
struct Board {
  // Both pointers are borrowed; the components belong to their game objects.
  PathClass* board;
  GameLogic* logic;
};

GameObject* Template(const std::string& name, Vector3 scale) {
  GameObject* object = GameObject::Create(name);
  // The template stays inactive itself; the copies made from it must come out active, which the
  // generation test checks.
  object->SetActive(false);
  object->AddComponent<engine::MeshRenderer>();
  object->transform()->SetLocalScale(scale);
  return object;
}

Board MakeBoard() {
  Board made{};
  made.board = GameObject::Create("Board")->AddComponent<PathClass>();
  made.board->shelfTemplate = Template("Shelf", {1, 1, 1});
  // Two templates share the name "stone", so one record of that name has to produce two objects.
  made.board->shelfStuff = {Template("bush", {0.2f, 0.3f, 1}), Template("stone", {1, 1, 1}),
                            Template("stone", {0.5f, 0.5f, 1})};
  made.logic = GameObject::Create("Logic")->AddComponent<GameLogic>();
  // Column 4, row 5, three cells wide: columns 4 to 6, with the middle at column 5.
  made.logic->curentLevel.shelfPositions = {{4, 5, 3}};
  // Each record holds column, row, name, scale and flip. "Bush" differs from the template only in
  // case and must match nothing.
  made.logic->curentLevel.shelfStuffs = {
      {3, 5, "bush", 0.5f, false}, {3, 5, "Bush", 1, false}, {6.5f, 2, "stone", 1, true}};
  return made;
}

// Children come in sibling order, which the tests use as the order of placement when they index
// the result.
std::vector<GameObject*> Children(GameObject* object) {
  std::vector<GameObject*> children;
  for (engine::Transform* child : object->transform()->children()) children.push_back(child->gameObject());
  return children;
}

TEST_F(PathClassTest, GeneratePlacesTheLevelsShelvesAndDecorationsUnderOneContainer) {
  const Board made = MakeBoard();
  ASSERT_TRUE(PathClass::Generate());

  GameObject* container = PathClass::container();
  ASSERT_NE(container, nullptr);
  EXPECT_EQ(container->name, "Shelfs");
  EXPECT_EQ(container->transform()->parent(), made.board->transform());
  const std::vector<GameObject*> built = Children(container);
  // One shelf, the bush, and both stone templates; "Bush" names no template.
  ASSERT_EQ(built.size(), 4u);
  for (GameObject* object : built) EXPECT_TRUE(object->activeSelf());

  GameObject* shelf = built[0];
  // The bottom of row 5 is 6 - 6 * 1.5 = -3, and the shelf hangs 0.615 of a cell height below it,
  // at about -3.92.
  ExpectNear(shelf->transform()->position(), {PathClass::XToCellCenterX(5), -3 - 0.615f * 1.5f, 0.895f});
  // Three cells of width 2 make 6, which stretches the unit-wide mesh over the shelf.
  ExpectNear(shelf->transform()->localScale(), {6, 1.2f, 1});
  EXPECT_EQ(shelf->GetComponent<engine::MeshRenderer>()->sharedMesh->vertices.size(), 24u);

  // The common factor 5.6 multiplies the template's own scale and the record's: the bush gets 0.2
  // * 5.6 * 0.5 = 0.56 in x.
  const float r = 1.75f * 3.2f;
  EXPECT_EQ(built[1]->name, "bush");
  ExpectNear(built[1]->transform()->position(),
             PathClass::XYToCellBottom(3, 5) + Vector3(0, 0, 0.9f - 0.0055f));
  ExpectNear(built[1]->transform()->localScale(), {0.2f * r * 0.5f, 0.3f * r * 0.5f, 1});
  // A flipped record turns the picture round; every template of the name is placed.
  ExpectNear(built[2]->transform()->localScale(), {-r, r, 1});
  ExpectNear(built[3]->transform()->localScale(), {-0.5f * r, 0.5f * r, 1});
  // Depth follows the row: row 5 subtracts 0.0055 and row 2 subtracts 0.0025, so each row further
  // down lowers z by 0.001.
  EXPECT_NEAR(built[3]->transform()->position().z, 0.9f - 0.0025f, EPSILON);

  // Five fixed shelves, the level's shelf and the two entry shelves, with the graph built.
  EXPECT_EQ(Shelf::all().size(), 8u);
  ASSERT_NE(Node::endNodes()[3], nullptr);
  EXPECT_EQ(Node::endNodes()[3]->ToString(), "Node(x = 11, y = 4)");
}

TEST_F(PathClassTest, GenerateAgainReplacesThePreviousBoard) {
  MakeBoard();
  ASSERT_TRUE(PathClass::Generate());
  GameObject* first = PathClass::container();
  ASSERT_TRUE(PathClass::Generate());
  // The old container is only marked for destruction within this frame, so the pointer can still
  // be read here.
  EXPECT_TRUE(first->IsPendingDestroy());
  EXPECT_NE(PathClass::container(), first);
  // Still 8 and not 16: the second run clears the shelf list before filling it.
  EXPECT_EQ(Shelf::all().size(), 8u);
  EXPECT_EQ(Children(PathClass::container()).size(), 4u);
}

}  // namespace
}  // namespace rootmire
