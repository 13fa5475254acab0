#include <gtest/gtest.h>

#include "RenderFixture.h"
#include "engine/SkinnedMeshRenderer.h"

namespace engine::rendertest {
namespace {

constexpr float PPU = 72;  // pixels per unit of the default test camera

// An object with two bones one unit apart on x and a mesh of two points, one per bone (drawn
// as a degenerate triangle each), bound at rest.
class SkinnedMeshRendererTest : public RenderTest {
 protected:
  SkinnedMeshRendererTest() {
    MakeCamera();
    GameObject* object = GameObject::Create("body");
    renderer = object->AddComponent<SkinnedMeshRenderer>();
    for (float x : {0.0f, 1.0f}) {
      GameObject* bone = GameObject::Create("bone", object->transform());
      bone->transform()->SetLocalPosition({x, 0, 0});
      renderer->bones.emplace_back(bone->transform());
    }
    auto mesh = std::make_shared<Mesh>();
    mesh->vertices = {{0, 1, 0}, {1, 1, 0}, {2, 2, 0}};
    mesh->boneIndices = {0, 1, 7};  // the last names no bone
    mesh->SetTriangles({0, 0, 0, 1, 1, 1, 2, 2, 2});
    mesh->bindPoses = renderer->ComputeBindPoses();
    renderer->sharedMesh = mesh;
  }

  // World position of a drawn vertex, read back from its pixel.
  static Vector2 Drawn(const DrawList& list, int vertex) {
    const DrawVertex& v = list.vertices()[static_cast<std::size_t>(vertex)];
    return {(v.x - 640) / PPU, (360 - v.y) / PPU};
  }

  static void ExpectAt(Vector2 actual, Vector2 expected) {
    EXPECT_NEAR(actual.x, expected.x, 1e-4f);
    EXPECT_NEAR(actual.y, expected.y, 1e-4f);
  }

  SkinnedMeshRenderer* renderer = nullptr;
};

TEST_F(SkinnedMeshRendererTest, AtRestTheMeshIsDrawnAsGiven) {
  const DrawList list = Draw();
  ExpectAt(Drawn(list, 0), {0, 1});
  ExpectAt(Drawn(list, 1), {1, 1});
}

TEST_F(SkinnedMeshRendererTest, EachVertexFollowsItsBone) {
  renderer->bones[1]->SetLocalEulerAngles({0, 0, 90});  // turns its vertex about (1, 0)
  renderer->bones[0]->SetLocalPosition({0, 2, 0});
  const DrawList list = Draw();
  ExpectAt(Drawn(list, 0), {0, 3});
  ExpectAt(Drawn(list, 1), {0, 0});
}

TEST_F(SkinnedMeshRendererTest, VerticesWithoutALiveBoneFollowTheObject) {
  DestroyImmediate(renderer->bones[1]->gameObject());
  renderer->transform()->SetPosition({1, 0, 0});
  const DrawList list = Draw();
  ExpectAt(Drawn(list, 1), {2, 1});  // its bone is gone
  ExpectAt(Drawn(list, 2), {3, 2});  // its bone index names none
}

TEST_F(SkinnedMeshRendererTest, ACopyFollowsItsOwnBones) {
  GameObject* copy = Instantiate(renderer->gameObject());
  copy->transform()->GetChild(1)->SetLocalPosition({1, 3, 0});
  renderer->gameObject()->SetActive(false);
  const DrawList list = Draw();
  ExpectAt(Drawn(list, 1), {1, 4});
}

}  // namespace
}  // namespace engine::rendertest
