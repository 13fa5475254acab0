/*
 * Checks when a graphic rebuilds its mesh and what the rebuilt vertices hold. Calling mesh()
 * brings the vertices up to date, running enabled mesh effects only if something had marked them
 * dirty, so the tests alternate between changing a property and asking for the mesh.
 */
#include <gtest/gtest.h>

#include <memory>

#include "UiFixture.h"
#include "engine/GameObject.h"
#include "engine/Render.h"
#include "engine/uikit/Image.h"
#include "engine/uikit/RawImage.h"

namespace engine::ui::uitest {
namespace {

// Paints the lower half of a graphic's vertices black and counts its runs.
class HalfShade final : public BaseMeshEffect {
 public:
  int runs = 0;

  // Copies each vertex out, changes it and writes it back, since the helper hands out copies;
  // without SetUIVertex the new colour would be lost.
  void ModifyMesh(VertexHelper& vh) override {
    ++runs;
    UIVertex vertex;
    for (int i = 0; i < vh.currentVertCount(); ++i) {
      vh.PopulateUIVertex(vertex, i);
      if (vertex.position.y <= 0) vertex.color = Color::black();
      vh.SetUIVertex(vertex, i);
    }
  }
};

using GraphicTest = UiTest;

TEST_F(GraphicTest, AMeshEffectRewritesTheVerticesEachTimeTheGraphicRebuilds) {
  Image* image = ui.Image("image", {0, 0, 100, 100}, {1, 0, 0});
  // With the pivot in the centre the corners lie at y -50 and 50, so the effect blackens the lower
  // pair and leaves the upper pair red.
  image->rectTransform()->SetPivot({0.5f, 0.5f});
  auto* effect = image->gameObject()->AddComponent<HalfShade>();
  std::vector<UIVertex> stream;
  image->mesh();
  EXPECT_EQ(effect->runs, 1);
  image->mesh();  // nothing changed: no rebuild
  EXPECT_EQ(effect->runs, 1);
  image->mesh().GetUIVertexStream(stream);
  // The stream lists the corners triangle by triangle: two triangles give 6 entries.
  ASSERT_EQ(stream.size(), 6u);
  for (const UIVertex& v : stream)
    EXPECT_EQ(v.color, v.position.y <= 0 ? Color::black() : Color(1, 0, 0)) << v.position.y;
  // Switching the effect off must itself dirty the graphic, or the blackened vertices would stay.
  // The rebuild then skips the effect, so the count remains 1.
  effect->SetEnabled(false);
  EXPECT_TRUE(image->verticesDirty());
  EXPECT_EQ(image->mesh().vertices()[0].color, Color(1, 0, 0));
  EXPECT_EQ(effect->runs, 1);
}

TEST_F(GraphicTest, ChangingTheColourOrSizeRebuilds) {
  Image* image = ui.Image("image", {0, 0, 100, 100});
  // Building first clears the dirty state, so the flag seen below comes from the setter.
  image->mesh();
  image->SetColor({0, 1, 0});
  EXPECT_TRUE(image->verticesDirty());
  image->mesh();
  image->rectTransform()->SetSizeDelta({50, 50});
  EXPECT_TRUE(image->verticesDirty());
  EXPECT_FLOAT_EQ(image->mesh().vertices()[2].position.x, 50);
}

TEST_F(GraphicTest, ARawImageMapsItsUvRectOntoTheRectangle) {
  auto* raw = ui.Rect("raw", {0, 0, 64, 32})->gameObject()->AddComponent<RawImage>();
  raw->SetTexture(std::make_shared<Texture>("picture", 4, 4));
  // The UV rectangle starts at (0.25, 0.5) and is 0.5 wide and high, so its far corner, vertex 2,
  // is (0.75, 1).
  raw->SetUvRect({0.25f, 0.5f, 0.5f, 0.5f});
  const std::vector<UIVertex>& v = raw->mesh().vertices();
  ASSERT_EQ(v.size(), 4u);
  EXPECT_EQ(v[0].uv0, (Vector2{0.25f, 0.5f}));
  EXPECT_EQ(v[2].uv0, (Vector2{0.75f, 1}));
  EXPECT_EQ(raw->mainTexture()->name(), "picture");
}

}  // namespace
}  // namespace engine::ui::uitest
