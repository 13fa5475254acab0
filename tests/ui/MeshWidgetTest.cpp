// The code-built shapes: the pie and bar fills, the sprite cut from a texture and the plane.
#include <gtest/gtest.h>

#include <vector>

#include "engine/GameObject.h"
#include "engine/Mesh.h"
#include "engine/MeshRenderer.h"
#include "support/TestApp.h"
#include "ui/CircleFillMesh.h"
#include "ui/LinearFillMesh.h"
#include "ui/Plane.h"
#include "ui/SimpleSprite.h"

namespace rootmire {
namespace {

using engine::Color;
using engine::Vector2;
using engine::Vector3;

// For coordinates that come out of float arithmetic; the fill point cases use a wider tolerance
// because one of their expected values is rounded.
constexpr float EPS = 1e-5f;
constexpr Color FILLED = Color::Hex(0x00FF00);
constexpr Color EMPTY = Color::Hex(0xFF0000);

// A widget on a new object, stepped once so that the scene's settings are applied.
template <class Widget>
class WidgetTest : public ::testing::Test {
 protected:
  // No frame runs here, so a test can write the widget's fields first and then step once to have
  // them applied.
  Widget* Make() {
    auto* widget = engine::GameObject::Create("widget")->AddComponent<Widget>();
    return widget;
  }
  // Dereferences the mesh, so it may be called only while the widget is enabled: disabling drops
  // the mesh. The reference survives a rebuild, which refills the same object.
  static const engine::Mesh& MeshOf(const Widget& widget) { return *widget.mesh(); }

  test::TestApp app;
};

// ---- the pie ----

using CircleFillMeshTest = WidgetTest<CircleFillMesh>;

// One share of the pie, the point expected on the outline of a unit square centred on the origin,
// and the number of square corners already passed.
struct PieCase {
  float fill;
  Vector2 point;
  int corners;
};

TEST_F(CircleFillMeshTest, TheFillPointRunsCounterClockwiseRoundTheSquareFromTheTopMiddle) {
  // The point is found by angle, not by distance along the outline. A fill of 0.3 is 108 degrees
  // from the top, 18 degrees below the middle of the left side, so y is -0.5 * tan(18°), about
  // -0.1625; measured along the outline it would be -0.2. A corner counts only once the fill is
  // beyond it: 0.125 lies on the first corner and has passed none.
  const PieCase cases[] = {
      {0, {0, 0.5f}, 0},           {0.125f, {-0.5f, 0.5f}, 0},
      {0.25f, {-0.5f, 0}, 1},      {0.3f, {-0.5f, -0.1625f}, 1},
      {0.375f, {-0.5f, -0.5f}, 1}, {0.5f, {0, -0.5f}, 2},
      {0.625f, {0.5f, -0.5f}, 2},  {0.75f, {0.5f, 0}, 3},
      {0.875f, {0.5f, 0.5f}, 3},   {1, {0, 0.5f}, 4},
  };
  for (const PieCase& c : cases) {
    const Vector2 p = CircleFillMesh::FillPoint(c.fill);
    EXPECT_NEAR(p.x, c.point.x, 1e-3f) << c.fill;
    EXPECT_NEAR(p.y, c.point.y, 1e-3f) << c.fill;
    EXPECT_EQ(CircleFillMesh::PassedCorners(c.fill), c.corners) << c.fill;
  }
}

TEST_F(CircleFillMeshTest, TrianglesFillTheSectorUpToThePointAndLeaveTheRest) {
  CircleFillMesh* pie = Make();
  pie->fill = 0;
  app.StepFrames(1);
  // Vertex 1 is the hub of the filled fan and vertex 0 that of the unfilled one; 8 and 9 both lie
  // at the fill point, one for each colour. The list has seven triangles at either extreme:
  // corners move from one hub to the other as the fill passes them, and triangles without area
  // stay in.
  EXPECT_EQ(MeshOf(*pie).GetTriangles(0),
            (std::vector<int>{1, 8, 2, 0, 9, 8, 0, 3, 9, 0, 4, 3, 0, 5, 4, 0, 6, 5, 0, 7, 6}));
  pie->fill = 1;
  app.StepFrames(1);
  EXPECT_EQ(MeshOf(*pie).GetTriangles(0),
            (std::vector<int>{1, 3, 2, 1, 4, 3, 1, 5, 4, 1, 6, 5, 1, 8, 6, 0, 9, 8, 0, 7, 9}));
}

TEST_F(CircleFillMeshTest, AQuarterFillColoursTheTopLeftQuarter) {
  CircleFillMesh* pie = Make();
  pie->fill = 0.25f;
  pie->activeColor = FILLED;
  pie->inactiveColor = EMPTY;
  app.StepFrames(1);
  const engine::Mesh& mesh = MeshOf(*pie);
  ASSERT_EQ(mesh.colors.size(), 10u);
  // A quarter passes one corner, so the filled hub 1, the start 2, corner 3 and the fill point's
  // filled copy 8 take the active colour. The copy 9 at the same place stays inactive, which keeps
  // the edge between the colours sharp.
  const std::vector<Color> expected = {EMPTY, FILLED, FILLED, FILLED, EMPTY,
                                       EMPTY, EMPTY,  EMPTY,  FILLED, EMPTY};
  EXPECT_EQ(mesh.colors, expected);
  EXPECT_NEAR(mesh.vertices[8].x, -0.5f, EPS);
  EXPECT_NEAR(mesh.vertices[8].y, 0, EPS);
  // Texture coordinates are the position moved by half a unit: (-0.5, 0) becomes (0, 0.5).
  EXPECT_NEAR(mesh.uv[8].x, 0, EPS);
  EXPECT_NEAR(mesh.uv[8].y, 0.5f, EPS);
}

TEST_F(CircleFillMeshTest, AFillOutsideZeroToOneIsClampedAndWrittenBack) {
  CircleFillMesh* pie = Make();
  for (const auto& [written, applied] : {std::pair{1.5f, 1.0f}, std::pair{-0.2f, 0.0f}}) {
    pie->fill = written;
    app.StepFrames(1);
    // The public field itself is corrected, so code that reads it back sees 1 rather than 1.5.
    EXPECT_EQ(pie->fill, applied);
    EXPECT_EQ(pie->appliedFill(), applied);
  }
}

TEST_F(CircleFillMeshTest, AnUnchangedWidgetKeepsItsMeshAndAChangeRebuildsItBeforeTheFrameIsDrawn) {
  CircleFillMesh* pie = Make();
  app.StepFrames(1);
  const engine::Mesh* mesh = pie->mesh().get();
  const std::vector<int> before = mesh->GetTriangles(0);
  app.StepFrames(3);
  // Idle frames must neither replace the mesh nor change its triangles.
  EXPECT_EQ(pie->mesh().get(), mesh);
  EXPECT_EQ(mesh->GetTriangles(0), before);
  pie->fill = 0.1f;
  app.StepFrames(1);
  // The rebuild goes into the same mesh object, so the pointer taken earlier shows the new
  // triangles and the renderer needs no new reference.
  EXPECT_NE(mesh->GetTriangles(0), before);
  EXPECT_EQ(pie->GetComponent<engine::MeshRenderer>()->sharedMesh.get(), mesh);
}

TEST_F(CircleFillMeshTest, DisablingDropsTheMeshAndEnablingRebuildsTheSameShape) {
  CircleFillMesh* pie = Make();
  pie->fill = 0.4f;
  app.StepFrames(1);
  const std::vector<int> shape = pie->mesh()->GetTriangles(0);
  auto* renderer = pie->GetComponent<engine::MeshRenderer>();
  pie->gameObject()->SetActive(false);
  // The renderer has to let go together with the widget, or it would go on drawing a shape that
  // its owner has dropped.
  EXPECT_EQ(pie->mesh(), nullptr);
  EXPECT_EQ(renderer->sharedMesh, nullptr);
  pie->gameObject()->SetActive(true);
  // No frame is stepped in between: enabling alone has to rebuild the mesh and hand it to the
  // renderer.
  ASSERT_NE(pie->mesh(), nullptr);
  EXPECT_EQ(pie->mesh()->GetTriangles(0), shape);
  EXPECT_EQ(renderer->sharedMesh, pie->mesh());
}

TEST_F(CircleFillMeshTest, OfTwoPiesOnOneObjectOneRemainsAndDraws) {
  CircleFillMesh* first = Make();
  // Held by a Ref because the duplicate is gone after the next frame; the Ref then tests false,
  // where a plain pointer would dangle.
  engine::Ref<CircleFillMesh> second = first->gameObject()->AddComponent<CircleFillMesh>();
  app.StepFrames(1);
  EXPECT_FALSE(second);
  EXPECT_EQ(first->gameObject()->GetComponents<CircleFillMesh>().size(), 1u);
  EXPECT_EQ(first->GetComponent<engine::MeshRenderer>()->sharedMesh, first->mesh());
}

// ---- the bar ----

using LinearFillMeshTest = WidgetTest<LinearFillMesh>;

TEST_F(LinearFillMeshTest, AnEmptyBarShowsOnlyTheUnfilledColourAndAFullOneOnlyTheFilled) {
  LinearFillMesh* bar = Make();
  bar->fill = 0;
  app.StepFrames(1);
  const engine::Mesh& mesh = MeshOf(*bar);
  EXPECT_NEAR(mesh.vertices[1].x, mesh.vertices[0].x, EPS);  // the filled quad has no width
  bar->fill = 1;
  app.StepFrames(1);
  EXPECT_NEAR(mesh.vertices[2].x, mesh.vertices[3].x, EPS);  // the unfilled one vanishes
  bar->type = LinearFillMesh::TYPE::VERTICAL;
  bar->fill = 0;
  app.StepFrames(1);
  // A vertical bar grows along y, so an empty one has its filled quad collapsed in height instead
  // of width.
  EXPECT_NEAR(mesh.vertices[1].y, mesh.vertices[0].y, EPS);
}

TEST_F(LinearFillMeshTest, EachPartShowsItsOwnShareOfTheTextureRectangle) {
  LinearFillMesh* bar = Make();
  bar->fill = 0.5f;
  // The rectangle spans u from 0.25 to 0.75, so half a fill splits it at 0.25 + 0.5 * 0.5 = 0.5.
  // Vertices 1 and 2 both carry that value: the split is doubled so that each side keeps its own
  // colour.
  bar->textureRect = {0.25f, 0, 0.5f, 1};
  bar->activeColor = FILLED;
  bar->inactiveColor = EMPTY;
  app.StepFrames(1);
  const engine::Mesh& mesh = MeshOf(*bar);
  EXPECT_NEAR(mesh.uv[0].x, 0.25f, EPS);
  EXPECT_NEAR(mesh.uv[1].x, 0.5f, EPS);
  EXPECT_NEAR(mesh.uv[2].x, 0.5f, EPS);
  EXPECT_NEAR(mesh.uv[3].x, 0.75f, EPS);
  EXPECT_NEAR(mesh.vertices[1].x, 0, EPS);
  EXPECT_EQ(mesh.colors[0], FILLED);
  EXPECT_EQ(mesh.colors[5], FILLED);
  EXPECT_EQ(mesh.colors[2], EMPTY);
  EXPECT_EQ(mesh.colors[7], EMPTY);
  // The first two triangles form the filled quad from 0, 1, 4 and 5, the last two the unfilled
  // quad from 2, 3, 6 and 7.
  EXPECT_EQ(mesh.GetTriangles(0), (std::vector<int>{0, 1, 4, 4, 1, 5, 2, 3, 6, 6, 3, 7}));
}

TEST_F(LinearFillMeshTest, ATypeOtherThanTheTwoBuildsTheVerticalBar) {
  LinearFillMesh* bar = Make();
  bar->fill = 0.25f;
  bar->type = static_cast<LinearFillMesh::TYPE>(7);
  app.StepFrames(1);
  const engine::Mesh& mesh = MeshOf(*bar);
  // Vertex 1 stays at the left edge and rises to -0.5 + 0.25 = -0.25; a horizontal bar would have
  // moved it along x instead.
  EXPECT_NEAR(mesh.vertices[1].x, -0.5f, EPS);
  EXPECT_NEAR(mesh.vertices[1].y, -0.25f, EPS);
}

TEST_F(LinearFillMeshTest, ABarEnabledRightAfterAFillWriteShowsTheNewFillBeforeDrawing) {
  LinearFillMesh* bar = Make();
  app.StepFrames(1);
  bar->gameObject()->SetActive(false);
  bar->fill = 0.2f;
  bar->gameObject()->SetActive(true);
  EXPECT_NEAR(bar->mesh()->vertices[1].x, 0.25f, EPS);  // built with the old 0.75 first
  app.StepFrames(1);
  // Enabling builds from the last applied fill, and the next frame picks up the written one: 0.2 -
  // 0.5 = -0.3.
  EXPECT_NEAR(bar->mesh()->vertices[1].x, -0.3f, EPS);
}

// ---- the sprite and the plane ----

using SimpleSpriteTest = WidgetTest<SimpleSprite>;

TEST_F(SimpleSpriteTest, TheQuadIsAsLargeAsItsTextureRectangleAndCentredOnTheOffset) {
  SimpleSprite* sprite = Make();
  sprite->textureRect = {0.5f, 0.5f, 0.25f, 0.5f};
  sprite->offset = {1, 0};
  app.StepFrames(1);
  const engine::Mesh& mesh = MeshOf(*sprite);
  // Corners run top left, top right, bottom left, bottom right. Around the offset x = 1 a width of
  // 0.25 gives 0.875 to 1.125, and the height of 0.5 gives 0.25 either side of zero.
  const std::vector<Vector3> corners = {
      {0.875f, 0.25f, 0}, {1.125f, 0.25f, 0}, {0.875f, -0.25f, 0}, {1.125f, -0.25f, 0}};
  const std::vector<Vector2> uv = {{0.5f, 1}, {0.75f, 1}, {0.5f, 0.5f}, {0.75f, 0.5f}};
  EXPECT_EQ(mesh.vertices, corners);
  EXPECT_EQ(mesh.uv, uv);
  EXPECT_EQ(mesh.GetTriangles(0), (std::vector<int>{2, 0, 1, 1, 3, 2}));
}

TEST_F(SimpleSpriteTest, OfTwoSpritesOnOneObjectOneRemains) {
  SimpleSprite* first = Make();
  first->gameObject()->AddComponent<SimpleSprite>();
  app.StepFrames(1);
  EXPECT_EQ(first->gameObject()->GetComponents<SimpleSprite>().size(), 1u);
}

TEST(PlaneTest, BuildsOneQuadFromItsTwoRectanglesWhenCreated) {
  test::TestApp app;
  engine::GameObject* object = engine::GameObject::Create("plane");
  // The object is inactive while the rectangles are set, because the plane builds its mesh when it
  // first becomes active and would otherwise use its defaults.
  object->SetActive(false);
  auto* plane = object->AddComponent<Plane>();
  plane->meshRect = {-1, -2, 2, 4};
  plane->uvRect = {0, 0.5f, 0.5f, 0.5f};
  object->SetActive(true);
  const engine::Mesh& mesh = *object->GetComponent<engine::MeshRenderer>()->sharedMesh;
  // Unlike the sprite, the plane lists its corners round the outline from the bottom left: x runs
  // from -1 to -1 + 2 and y from -2 to -2 + 4.
  EXPECT_EQ(mesh.vertices, (std::vector<Vector3>{{-1, -2, 0}, {1, -2, 0}, {1, 2, 0}, {-1, 2, 0}}));
  EXPECT_EQ(mesh.uv, (std::vector<Vector2>{{0, 0.5f}, {0.5f, 0.5f}, {0.5f, 1}, {0, 1}}));
  EXPECT_EQ(mesh.GetTriangles(0), (std::vector<int>{0, 3, 2, 2, 1, 0}));
}

}  // namespace
}  // namespace rootmire
