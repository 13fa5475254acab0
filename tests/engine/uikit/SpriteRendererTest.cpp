#include <gtest/gtest.h>

#include <algorithm>
#include <cstdint>
#include <memory>
#include <vector>

#include "../RenderFixture.h"
#include "engine/Render.h"
#include "engine/uikit/Sprite.h"
#include "engine/uikit/SpriteRenderer.h"

namespace engine::rendertest {
namespace {

constexpr float PPU = 72;  // screen pixels per unit of the default test camera

class SpriteRendererTest : public RenderTest {
 protected:
  SpriteRendererTest() { MakeCamera(); }

  // A sprite of the right half of a 40 x 20 texture, 10 of its pixels to a unit.
  static std::shared_ptr<ui::Sprite> HalfSprite() {
    auto sprite = ui::Sprite::Create(std::make_shared<Texture>("sheet", 40, 20));
    sprite->rect = {20, 0, 20, 20};
    sprite->pixelsPerUnit = 10;
    return sprite;
  }

  static ui::SpriteRenderer* MakeRenderer(std::shared_ptr<ui::Sprite> sprite) {
    auto* renderer = GameObject::Create("sprite")->AddComponent<ui::SpriteRenderer>();
    renderer->sprite = std::move(sprite);
    return renderer;
  }
};

TEST_F(SpriteRendererTest, DrawsItsSpriteCentredOnItsObjectAtItsPixelsPerUnit) {
  ui::SpriteRenderer* renderer = MakeRenderer(HalfSprite());
  renderer->transform()->SetPosition({1, -1, 0});
  renderer->transform()->SetLocalScale({2, 1, 1});
  const DrawList list = Draw();
  ASSERT_EQ(Runs(list).size(), 1u);
  const DrawCommand run = Runs(list)[0];
  EXPECT_EQ(run.texture, renderer->sprite->texture);
  EXPECT_EQ(run.indexCount, 6u);
  // Its 20 pixels are two units, stretched to four wide, around (1, -1).
  EXPECT_EQ(PixelBounds(list, run), (Rect{640 - 1 * PPU, 360 + 0 * PPU, 4 * PPU, 2 * PPU}));
  float minU = 1, maxU = 0;
  for (std::size_t i = 0; i < run.vertexCount; ++i) {
    minU = std::min(minU, list.vertices()[run.firstVertex + i].u);
    maxU = std::max(maxU, list.vertices()[run.firstVertex + i].u);
  }
  EXPECT_FLOAT_EQ(minU, 0.5f);  // the sprite's half of the texture
  EXPECT_FLOAT_EQ(maxU, 1);
}

TEST_F(SpriteRendererTest, TintsItsCornersWithItsColour) {
  ui::SpriteRenderer* renderer = MakeRenderer(HalfSprite());
  renderer->color = {1, 0, 0, 1};
  EXPECT_EQ(DrawnColors(Draw()), (std::vector<std::uint32_t>{Texture::PackColor({1, 0, 0, 1})}));
}

TEST_F(SpriteRendererTest, DrawsNothingWithoutASpriteOrForAnEmptyOne) {
  MakeRenderer(nullptr);
  MakeRenderer(ui::Sprite::Create(nullptr));
  auto flat = HalfSprite();
  flat->rect.height = 0;
  MakeRenderer(flat);
  EXPECT_TRUE(Runs(Draw()).empty());
}

}  // namespace
}  // namespace engine::rendertest
