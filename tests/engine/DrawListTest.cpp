#include <gtest/gtest.h>

#include <memory>
#include <vector>

#include "engine/DrawList.h"

namespace engine {
namespace {

// Adds a triangle of three fresh vertices to the current run.
void AddTriangle(DrawList& list) {
  const int a = list.AddVertex({});
  const int b = list.AddVertex({});
  const int c = list.AddVertex({});
  list.AddTriangle(a, b, c);
}

TEST(DrawList, RunsThatDrawAlikeShareOneCommand) {
  auto texture = std::make_shared<Texture>("t", 1, 1);
  DrawList list;
  list.BeginTriangles(texture, BLEND_MODE::ALPHA);
  AddTriangle(list);
  list.BeginTriangles(texture, BLEND_MODE::ALPHA);
  AddTriangle(list);
  list.BeginTriangles(texture, BLEND_MODE::ADDITIVE);
  AddTriangle(list);
  list.BeginTriangles(nullptr, BLEND_MODE::ADDITIVE);
  AddTriangle(list);
  ASSERT_EQ(list.commands().size(), 3u);
  EXPECT_EQ(list.commands()[0].indexCount, 6u);
  // Indices count from their command's first vertex.
  EXPECT_EQ(list.indices()[3], 3);
  EXPECT_EQ(list.commands()[1].firstVertex, 6u);
  EXPECT_EQ(list.indices()[list.commands()[1].firstIndex], 0);
}

TEST(DrawList, DropsTrianglesNamingVerticesOutsideTheirRun) {
  DrawList list;
  list.BeginTriangles(nullptr, BLEND_MODE::ALPHA);
  AddTriangle(list);
  list.BeginTriangles(nullptr, BLEND_MODE::ALPHA);  // continues the command, with its own numbering
  const int a = list.AddVertex({});
  const int b = list.AddVertex({});
  list.AddTriangle(a, b, 2);   // no third vertex in this run
  list.AddTriangle(-1, a, b);  // a vertex that could not be seen
  list.AddTriangle(a, b, a);
  ASSERT_EQ(list.commands().size(), 1u);
  EXPECT_EQ(list.triangleCount(), 2u);
  EXPECT_EQ(list.indices()[3], 3);
  EXPECT_EQ(list.indices()[4], 4);
}

TEST(DrawList, TrianglesAddedTogetherMatchThemAddedOneByOne) {
  // Corners counted from the second vertex of the run; the last triangle's third corner is
  // missing, and {0, 2, 9} names a vertex outside the run.
  const std::vector<std::vector<int>> cases = {{0, 1, 2, 2, 1, 0, 1}, {0, 1, 2, 0, 2, 9}, {-2, 0, 1}};
  for (const std::vector<int>& corners : cases) {
    DrawList together;
    DrawList apart;
    for (DrawList* list : {&together, &apart}) {
      list->BeginTriangles(nullptr, BLEND_MODE::ALPHA);
      AddTriangle(*list);
      list->BeginTriangles(nullptr, BLEND_MODE::ALPHA);  // a run of its own numbering in the command
      for (int i = 0; i < 4; ++i) list->AddVertex({});
    }
    together.AddTriangles(corners, 1);
    for (std::size_t t = 0; t + 2 < corners.size(); t += 3)
      apart.AddTriangle(1 + corners[t], 1 + corners[t + 1], 1 + corners[t + 2]);
    EXPECT_EQ(together.indices(), apart.indices());
    EXPECT_EQ(together.commands().back().indexCount, apart.commands().back().indexCount);
  }
}

TEST(DrawList, AClearEndsTheRunBeforeIt) {
  DrawList list;
  list.BeginTriangles(nullptr, BLEND_MODE::ALPHA);
  AddTriangle(list);
  list.Clear(Color::black());
  AddTriangle(list);
  ASSERT_EQ(list.commands().size(), 3u);
  EXPECT_EQ(list.commands()[2].kind, DrawCommand::KIND::TRIANGLES);
  EXPECT_EQ(list.commands()[2].indexCount, 3u);
}

TEST(DrawList, InsertedCommandsKeepTheirTrianglesAndMoveTheOverlayPosition) {
  auto texture = std::make_shared<Texture>("t", 1, 1);
  DrawList list;
  list.Clear(Color::black());
  list.BeginTriangles(nullptr, BLEND_MODE::ALPHA);
  AddTriangle(list);
  list.MarkOverlayPosition();
  list.BeginTriangles(texture, BLEND_MODE::ALPHA);
  AddTriangle(list);
  DrawList other;
  other.BeginTriangles(nullptr, BLEND_MODE::ADDITIVE);
  AddTriangle(other);

  list.Insert(list.overlayPosition(), other);
  ASSERT_EQ(list.commands().size(), 4u);
  const DrawCommand& inserted = list.commands()[2];
  EXPECT_EQ(inserted.blend, BLEND_MODE::ADDITIVE);
  EXPECT_EQ(inserted.firstVertex, 6u);
  EXPECT_EQ(inserted.firstIndex, 6u);
  EXPECT_EQ(list.overlayPosition(), 3u);
  // The run before the inserted vertices cannot grow past them: new triangles start a command.
  list.BeginTriangles(texture, BLEND_MODE::ALPHA);
  AddTriangle(list);
  EXPECT_EQ(list.commands().size(), 5u);
  EXPECT_EQ(list.commands()[3].indexCount, 3u);
}

}  // namespace
}  // namespace engine
