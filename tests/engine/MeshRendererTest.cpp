#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <vector>

#include "RenderFixture.h"
#include "engine/MeshRenderer.h"
#include "engine/Render.h"

namespace engine::rendertest {
namespace {

using ::testing::ElementsAre;
using MeshRendererTest = RenderTest;

std::shared_ptr<Material> Tinted(Color color) {
  auto material = std::make_shared<Material>();
  material->color = color;
  return material;
}

TEST_F(MeshRendererTest, MaterialGivesTheRendererItsOwnCopyOnce) {
  MeshRenderer* renderer = MakeSquare("a", {}, Color::white());
  const auto shared = Tinted({1, 0, 0});
  renderer->sharedMaterial = shared;
  Material* own = renderer->material();
  own->color = {0, 1, 0};
  EXPECT_NE(own, shared.get());
  EXPECT_EQ(shared->color, (Color{1, 0, 0}));  // the shared one is untouched
  EXPECT_EQ(renderer->sharedMaterial.get(), own);
  EXPECT_EQ(renderer->material(), own);  // no second copy
}

TEST_F(MeshRendererTest, ACopyMadeByInstantiateSharesUntilItAsksForItsOwn) {
  MeshRenderer* original = MakeSquare("a", {}, Color::white());
  original->sharedMaterial = Tinted({1, 0, 0});
  Material* originalOwn = original->material();
  auto* copy = Instantiate(original->gameObject())->GetComponent<MeshRenderer>();
  EXPECT_EQ(copy->sharedMaterial.get(), originalOwn);
  copy->material()->color = {0, 0, 1};
  EXPECT_EQ(originalOwn->color, (Color{1, 0, 0}));
  EXPECT_EQ(copy->sharedMesh, original->sharedMesh);
}

TEST_F(MeshRendererTest, AssigningAnotherSharedMaterialEndsTheOwnCopy) {
  MeshRenderer* renderer = MakeSquare("a", {}, Color::white());
  renderer->material();
  const auto replacement = Tinted({1, 1, 0});
  renderer->sharedMaterial = replacement;
  renderer->material()->color = {0, 0, 0};
  EXPECT_EQ(replacement->color, (Color{1, 1, 0}));
}

TEST_F(MeshRendererTest, SubMeshesWithoutAMaterialOfTheirOwnUseTheSharedOne) {
  MeshRenderer* renderer = MakeSquare("a", {}, Color::white());
  renderer->sharedMaterial = Tinted({1, 0, 0});
  const auto second = Tinted({0, 1, 0});
  renderer->SetSubMeshMaterial(2, second);
  EXPECT_EQ(renderer->GetSubMeshMaterial(0), renderer->sharedMaterial.get());
  EXPECT_EQ(renderer->GetSubMeshMaterial(1), renderer->sharedMaterial.get());
  EXPECT_EQ(renderer->GetSubMeshMaterial(2), second.get());
  EXPECT_EQ(renderer->GetSubMeshMaterial(7), renderer->sharedMaterial.get());
  EXPECT_EQ(renderer->GetSubMeshMaterial(-1), renderer->sharedMaterial.get());
}

TEST_F(MeshRendererTest, DrawsEachSubMeshTintedByItsMaterial) {
  MakeCamera();
  MeshRenderer* renderer = MakeSquare("a", {}, Color::white());
  renderer->sharedMesh->SetTriangles({0, 1, 2}, 0);
  renderer->sharedMesh->SetTriangles({2, 3, 0}, 1);
  renderer->sharedMaterial = Tinted({1, 0, 0});
  renderer->SetSubMeshMaterial(1, Tinted({0, 0, 1}));
  EXPECT_THAT(DrawnColors(Draw()), ElementsAre(Texture::PackColor({1, 0, 0}), Texture::PackColor({0, 0, 1})));
}

TEST_F(MeshRendererTest, PlacesTheMeshThroughItsTransform) {
  MakeCamera();  // 72 pixels per unit on a 720-pixel screen
  MeshRenderer* renderer = MakeSquare("a", {1, 1, 0}, Color::white(), 2);
  renderer->transform()->SetLocalScale({2, 1, 1});
  const DrawList list = Draw();
  EXPECT_EQ(PixelBounds(list, Runs(list)[0]), (Rect{640 + 72 - 144, 360 - 72 - 72, 288, 144}));
}

TEST_F(MeshRendererTest, AppliesTheMaterialsTextureOffsetAndScaleAndClampsTheResult) {
  MakeCamera();
  MeshRenderer* renderer = MakeSquare("a", {}, Color::white());
  renderer->material()->mainTexture = std::make_shared<Texture>("t", 2, 2);
  renderer->material()->mainTextureScale = {0.5f, 0.5f};
  renderer->material()->mainTextureOffset = {0.25f, 0.75f};
  const DrawList list = Draw();
  // Corner uv (1, 1) becomes (0.75, 1.25): v is clamped to 1, then turned to count from the top.
  const DrawVertex& topRight = list.vertices()[Runs(list)[0].firstVertex + 2];
  EXPECT_FLOAT_EQ(topRight.u, 0.75f);
  EXPECT_FLOAT_EQ(topRight.v, 0.0f);
  const DrawVertex& bottomLeft = list.vertices()[Runs(list)[0].firstVertex];
  EXPECT_FLOAT_EQ(bottomLeft.u, 0.25f);
  EXPECT_FLOAT_EQ(bottomLeft.v, 0.25f);
}

TEST_F(MeshRendererTest, LeavesOutTrianglesThatNameMissingVertices) {
  MakeCamera();
  MeshRenderer* renderer = MakeSquare("a", {}, Color::white());
  renderer->sharedMesh->SetTriangles({0, 1, 2, 2, 3, 9, -4, 0, 1});
  EXPECT_TRUE(renderer->sharedMesh->HasBadTriangles());
  EXPECT_EQ(Draw().triangleCount(), 1u);
}

TEST_F(MeshRendererTest, AddsTheVerticesItsTrianglesUseInTheOrderTheyAreFirstNamed) {
  MakeCamera();
  MeshRenderer* renderer = MakeSquare("a", {}, Color::white());
  for (std::size_t i = 0; i < 4; ++i)
    renderer->sharedMesh->colors[i] = Color{0.25f * static_cast<float>(i), 0, 0};
  struct Case {
    std::vector<int> triangles;
    std::vector<std::size_t> added;  // the mesh's vertices in the order they were added
    std::vector<int> corners;        // the triangles in the added vertices
  };
  // In their own order, or not; in the second vertex 0 is never named.
  const std::vector<Case> cases = {{{0, 1, 2, 2, 3, 0}, {0, 1, 2, 3}, {0, 1, 2, 2, 3, 0}},
                                   {{1, 2, 3, 3, 2, 1}, {1, 2, 3}, {0, 1, 2, 2, 1, 0}},
                                   {{0, 2, 1, 1, 3, 0}, {0, 2, 1, 3}, {0, 1, 2, 2, 3, 0}}};
  for (const Case& c : cases) {
    renderer->sharedMesh->SetTriangles(c.triangles);
    const DrawList list = Draw();
    ASSERT_EQ(list.vertices().size(), c.added.size());
    for (std::size_t i = 0; i < c.added.size(); ++i)
      EXPECT_EQ(Pack(list.vertices()[i]), Texture::PackColor(renderer->sharedMesh->colors[c.added[i]]));
    EXPECT_EQ(list.indices(), c.corners);
  }
}

TEST_F(MeshRendererTest, WithoutUvOrColoursVerticesAreWhiteAtTheOrigin) {
  MakeCamera();
  MeshRenderer* renderer = MakeSquare("a", {}, Color{1, 0, 0});
  renderer->sharedMesh->uv.clear();
  renderer->sharedMesh->colors.resize(1);
  const DrawList list = Draw();
  ASSERT_EQ(list.vertices().size(), 4u);
  EXPECT_EQ(Pack(list.vertices()[0]), Texture::PackColor({1, 0, 0}));
  EXPECT_EQ(Pack(list.vertices()[3]), 0xFFFFFFFFu);
  EXPECT_FLOAT_EQ(list.vertices()[3].u, 0.0f);
  EXPECT_FLOAT_EQ(list.vertices()[3].v, 1.0f);
}

}  // namespace
}  // namespace engine::rendertest
