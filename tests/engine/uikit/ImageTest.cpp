/*
 * Checks the geometry an image generates for its simple, sliced and filled kinds, and how it sizes
 * itself from its sprite. The fixture gives every test the same bordered sprite on a 200 x 100
 * image; a test then changes the image's settings and reads the vertices that mesh() builds from
 * them. Positions are local to the pivot, so moving the pivot shifts the expected numbers.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <memory>

#include "UiFixture.h"
#include "engine/Render.h"
#include "engine/uikit/Image.h"
#include "engine/uikit/Sprite.h"

namespace engine::ui::uitest {
namespace {

class ImageTest : public UiTest {
 protected:
  // The 40 x 40 texture with borders of 10 leaves a 20 x 20 middle. The square sprite in a
  // rectangle twice as wide as high makes stretching and aspect errors visible.
  ImageTest() {
    auto sprite = Sprite::Create(std::make_shared<Texture>("panel", 40, 40));
    sprite->border = {10, 10, 10, 10};
    image = ui.Image("image", {0, 0, 200, 100});
    image->SetSprite(sprite);
  }

  Image* image = nullptr;
};

// One row of settings with the mesh size they must give. Triangles are listed as such and
// multiplied by 3 for comparison with the index count.
struct ShapeCase {
  const char* name;
  IMAGE_TYPE type;
  FILL_METHOD method;
  float amount;
  bool fillCenter;
  int vertices, triangles;
};

// A sliced image has nine separate quads, 9 x 4 = 36 vertices, and loses one quad without its
// centre. A pie is a fan: the centre, the start and end points on the rim, and each corner passed
// between them. A quarter passes one corner (4 vertices), a half two (5) and a full turn four (7),
// with two triangles fewer than vertices.
TEST_F(ImageTest, EachKindBuildsItsShape) {
  // clang-format off
  const ShapeCase cases[] = {
    {"simple",             IMAGE_TYPE::SIMPLE, FILL_METHOD::HORIZONTAL, 1,     true,  4,  2},
    {"sliced",             IMAGE_TYPE::SLICED, FILL_METHOD::HORIZONTAL, 1,     true,  36, 18},
    {"sliced hollow",      IMAGE_TYPE::SLICED, FILL_METHOD::HORIZONTAL, 1,     false, 32, 16},
    {"bar half",           IMAGE_TYPE::FILLED, FILL_METHOD::HORIZONTAL, 0.5f,  true,  4,  2},
    {"bar empty",          IMAGE_TYPE::FILLED, FILL_METHOD::VERTICAL,   0,     true,  0,  0},
    {"pie empty",          IMAGE_TYPE::FILLED, FILL_METHOD::RADIAL_360, 0,     true,  0,  0},
    {"pie eighth",         IMAGE_TYPE::FILLED, FILL_METHOD::RADIAL_360, 0.1f,  true,  3,  1},
    {"pie quarter",        IMAGE_TYPE::FILLED, FILL_METHOD::RADIAL_360, 0.25f, true,  4,  2},
    {"pie half",           IMAGE_TYPE::FILLED, FILL_METHOD::RADIAL_360, 0.5f,  true,  5,  3},
    {"pie full",           IMAGE_TYPE::FILLED, FILL_METHOD::RADIAL_360, 1,     true,  7,  5},
  };
  // clang-format on
  for (const ShapeCase& c : cases) {
    // All cases share one image, so each sets all four properties; otherwise a row would inherit
    // settings from the one before.
    image->SetType(c.type);
    image->SetFillMethod(c.method);
    image->SetFillAmount(c.amount);
    image->SetFillCenter(c.fillCenter);
    const VertexHelper& mesh = image->mesh();
    EXPECT_EQ(mesh.currentVertCount(), c.vertices) << c.name;
    EXPECT_EQ(mesh.currentIndexCount(), c.triangles * 3) << c.name;
  }
}

TEST_F(ImageTest, AHorizontalBarCoversItsShareFromTheChosenEdge) {
  image->SetType(IMAGE_TYPE::FILLED);
  image->SetFillMethod(FILL_METHOD::HORIZONTAL);
  image->SetFillAmount(0.25f);
  // Starting at 0 here, and at 200 for the left edge below, makes an empty mesh fail the
  // comparison.
  float right = 0;
  for (const UIVertex& v : image->mesh().vertices()) right = std::max(right, v.position.x);
  EXPECT_FLOAT_EQ(right, 50);
  // Only the origin changes: the same quarter, 50 of 200 units, now grows from the right edge and
  // begins at 200 - 50 = 150.
  image->SetFillOrigin(FILL_ORIGIN::ORIGIN_1);
  float left = 200;
  for (const UIVertex& v : image->mesh().vertices()) left = std::min(left, v.position.x);
  EXPECT_FLOAT_EQ(left, 150);
}

TEST_F(ImageTest, APieFromTheTopRunsClockwiseOverTheCorners) {
  image->SetType(IMAGE_TYPE::FILLED);
  image->SetFillOrigin(FILL_ORIGIN::ORIGIN_2);
  // A quarter turn from the top middle ends at the right middle, with the top-right corner between
  // them. The fan therefore has the centre and three rim points, in clockwise order.
  image->SetFillAmount(0.25f);
  const std::vector<UIVertex>& v = image->mesh().vertices();
  ASSERT_EQ(v.size(), 4u);
  EXPECT_EQ(v[0].position.xy(), (Vector2{100, 50}));  // the centre
  EXPECT_NEAR(v[1].position.x, 100, 1e-3f);           // top middle
  EXPECT_NEAR(v[1].position.y, 100, 1e-3f);
  EXPECT_NEAR(v[2].position.x, 200, 1e-3f);  // top-right corner
  EXPECT_NEAR(v[2].position.y, 100, 1e-3f);
  EXPECT_NEAR(v[3].position.x, 200, 1e-3f);  // right middle
  EXPECT_NEAR(v[3].position.y, 50, 1e-3f);
}

TEST_F(ImageTest, FillAmountIsClamped) {
  // The setter limits the amount to 0..1, so reading it back does not return what was passed in.
  image->SetFillAmount(1.5f);
  EXPECT_FLOAT_EQ(image->fillAmount(), 1);
  image->SetFillAmount(-0.2f);
  EXPECT_FLOAT_EQ(image->fillAmount(), 0);
}

TEST_F(ImageTest, SlicedBordersKeepTheirSizeWhileTheMiddleStretches) {
  image->SetType(IMAGE_TYPE::SLICED);
  // The sprite has 100 pixels per unit like the canvas: a 10-pixel border is 10 units wide.
  std::vector<float> xs;
  for (const UIVertex& v : image->mesh().vertices()) xs.push_back(v.position.x);
  // std::unique drops only neighbouring duplicates, so the values are sorted first. The vertices
  // then reduce to the four column edges, with the right border starting at 200 - 10 = 190.
  std::sort(xs.begin(), xs.end());
  xs.erase(std::unique(xs.begin(), xs.end()), xs.end());
  EXPECT_EQ(xs, (std::vector<float>{0, 10, 190, 200}));
}

TEST_F(ImageTest, PreserveAspectPlacesTheSpriteInItsProportionsAtThePivot) {
  image->rectTransform()->SetPivot({0.5f, 0.5f});  // the rectangle now spans -100..100
  // The height limits the square sprite to 100 x 100. Of the 100 units of width left over, the
  // pivot's 0.5 puts half on each side, so the picture starts at -100 + 50 = -50.
  image->SetPreserveAspect(true);
  float minX = 1e9f, maxX = -1e9f;
  for (const UIVertex& v : image->mesh().vertices()) {
    minX = std::min(minX, v.position.x);
    maxX = std::max(maxX, v.position.x);
  }
  EXPECT_FLOAT_EQ(minX, -50);  // a square sprite in a 200 x 100 rectangle
  EXPECT_FLOAT_EQ(maxX, 50);
}

TEST_F(ImageTest, NativeSizeIsTheSpritesPixelsOverItsPixelsPerUnit) {
  // 40 pixels at 200 per unit are 0.2 units, which the canvas's 100 pixels per unit turn into 20.
  // The sprite belongs to this test's own fixture, so the change reaches no other test.
  image->sprite()->pixelsPerUnit = 200;
  image->SetNativeSize();
  EXPECT_EQ(image->rectTransform()->size(), (Vector2{20, 20}));
}

}  // namespace
}  // namespace engine::ui::uitest
