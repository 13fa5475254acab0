/*
 * Checks textures and materials: finding them by name, painting them on demand, refusing bad
 * paths, reading and packing pixels, and laying a material's picture over a texture. Each case
 * builds a fresh TestApp, whose log the checks on warnings read. The registry behind Register,
 * Find and Load is static and outlives a case, so the fixture empties it at the end. The pixel,
 * colour and overlay cases work on local textures that never enter the registry.
 */
#include <gtest/gtest.h>

#include <cstdint>
#include <memory>
#include <vector>

#include "engine/Render.h"
#include "engine/TextureBlend.h"
#include "support/TestApp.h"

namespace engine {
namespace {

class TextureTest : public ::testing::Test {
 protected:
  // This body runs before the member below is destroyed, so the registry lets go of its textures
  // while the app still stands.
  ~TextureTest() override { Texture::ClearRegistry(); }

  rootmire::test::TestApp test;
};

TEST_F(TextureTest, FindsRegisteredTexturesByName) {
  auto texture = std::make_shared<Texture>("grass", 2, 2);
  Texture::Register(texture);
  EXPECT_EQ(Texture::Find("grass"), texture);
  auto replacement = std::make_shared<Texture>("grass", 4, 4);
  Texture::Register(replacement);
  EXPECT_EQ(Texture::Find("grass"), replacement);
  EXPECT_EQ(Texture::Find("stone"), nullptr);
  EXPECT_TRUE(test.log().Contains(LogLevel::WARNING, "Texture not found: stone"));
}

TEST_F(TextureTest, LoadsRegisteredTexturesByTheirPathFirst) {
  auto piece = std::make_shared<Texture>("maps/map_00", 2, 2);
  Texture::Register(piece);
  EXPECT_EQ(Texture::Load("maps/map_00"), piece);
}

TEST_F(TextureTest, APaintedPathIsPaintedOnItsFirstLoadAndAgainOnlyAfterItWasDropped) {
  int painted = 0;
  // The painter holds a reference to the local counter, so it must not run once this test body has
  // ended.
  Texture::RegisterPainter("maps/map_07", [&painted] {
    ++painted;
    return std::make_shared<Texture>("maps/map_07", 2, 2);
  });
  std::shared_ptr<Texture> held = Texture::Load("maps/map_07");
  ASSERT_NE(held, nullptr);
  EXPECT_EQ(Texture::Load("maps/map_07"), held);
  Texture::UnloadUnused();  // still held
  EXPECT_EQ(Texture::Load("maps/map_07"), held);
  EXPECT_EQ(painted, 1);

  // A weak pointer watches without owning: once held is reset and the unused textures are dropped,
  // it expires only if nothing else kept the texture.
  const std::weak_ptr<Texture> dropped = held;
  held.reset();
  Texture::UnloadUnused();
  EXPECT_TRUE(dropped.expired());
  EXPECT_NE(Texture::Load("maps/map_07"), nullptr);
  EXPECT_EQ(painted, 2);
}

TEST_F(TextureTest, DroppingUnusedTexturesKeepsTheRegisteredOnes) {
  Texture::Register(std::make_shared<Texture>("board", 1, 1));
  Texture::UnloadUnused();
  EXPECT_NE(Texture::Find("board"), nullptr);
}

TEST_F(TextureTest, MaterialsKeepNamedNumbers) {
  Material material;
  EXPECT_EQ(material.GetFloat("_Cutoff"), 0);
  // The second value replaces the first, and a name never set reads 0. Both numbers are exact in
  // binary, so plain equality holds.
  material.SetFloat("_Cutoff", 0.25f);
  material.SetFloat("_Cutoff", 0.5f);
  EXPECT_EQ(material.GetFloat("_Cutoff"), 0.5f);
  EXPECT_EQ(Material(material).GetFloat("_Cutoff"), 0.5f);
}

TEST_F(TextureTest, LoadRefusesPathsOutsideTheResourcesAndMissingFiles) {
  for (const char* path : {"../secret", "maps/../../secret", "/etc/passwd", "", "maps/none_such"}) {
    EXPECT_EQ(Texture::Load(path), nullptr) << path;
  }
  // Five paths but four warnings: maps/none_such is well formed and merely missing, so it gives
  // null without this message.
  EXPECT_EQ(test.log().Count(LogLevel::WARNING, "not a resource path"), 4);
}

TEST_F(TextureTest, PixelsOutsideThePictureReadClearAndIgnoreWrites) {
  Texture texture("t", 2, 1);
  texture.SetPixel(2, 0, 0xFFFFFFFFu);
  texture.SetPixel(-1, 0, 0xFFFFFFFFu);
  EXPECT_EQ(texture.GetPixel(0, 0), 0u);
  EXPECT_EQ(texture.GetPixel(1, 0), 0u);
  EXPECT_EQ(texture.GetPixel(0, 1), 0u);
  // A negative side gives an empty picture, not a size worked out from -3 times 5.
  EXPECT_EQ(Texture("empty", -3, 5).pixels().size(), 0u);
}

TEST_F(TextureTest, ColoursPackAsRgbaBytes) {
  // Red is the lowest byte and alpha the highest. Channels round to the nearest step: 0.5 * 255 =
  // 127.5 becomes 0x80, and 0.25 * 255 = 63.75 becomes 0x40.
  EXPECT_EQ(Texture::PackColor({1, 0.5f, 0, 0.25f}), 0x40'00'80'FFu);
  EXPECT_EQ(Texture::PackColor({2, -1, 0, 1}), 0xFF'00'00'FFu);  // clamped
  const Color back = Texture::UnpackColor(0x40'00'80'FFu);
  EXPECT_FLOAT_EQ(back.r, 1);
  // 0x80 reads back as 128 / 255, about 0.502, so the trip through a byte costs up to half a step.
  EXPECT_NEAR(back.g, 0.5f, 0.003f);
  EXPECT_FLOAT_EQ(back.a, 64.0f / 255.0f);
}

TEST_F(TextureTest, AnOverlayPaintsOnlyInsideTheOutlineWhereTheMaterialMapsItsOpaqueRows) {
  // Pixel (1, 0) stays clear and so lies outside the outline; the half-clear pixel at (0, 1) shows
  // that the base's alpha carries over to the overlay.
  Texture base("body", 2, 2);
  base.SetPixel(0, 0, Texture::PackColor({0, 0, 1, 1}));
  base.SetPixel(0, 1, Texture::PackColor({0, 1, 0, 0.5f}));
  base.SetPixel(1, 1, Texture::PackColor({0, 1, 0, 1}));
  auto flames = std::make_shared<Texture>("flames", 1, 2);
  flames->SetPixel(0, 0, Texture::PackColor({1, 0, 0, 1}));  // the opaque top row; the bottom is clear
  Material overlay;
  overlay.mainTexture = flames;
  overlay.mainTextureScale = {1, 0.5f};
  const std::uint32_t red = Texture::PackColor({1, 0, 0, 1});
  const std::uint32_t halfRed = Texture::PackColor({1, 0, 0, 0.5f});
  struct Case {
    float offset;  // v offset: 0.5 maps the picture onto the top row, 0 onto the clear one
    std::vector<std::uint32_t> expected;
  } cases[] = {
      {0.5f, {red, 0, halfRed, red}},
      {0, base.pixels()},
  };
  for (const Case& c : cases) {
    overlay.mainTextureOffset = {0, c.offset};
    Texture result("burning", 2, 2);
    const std::uint64_t before = result.version();
    OverlayInside(base, overlay, result);
    EXPECT_EQ(result.pixels(), c.expected) << c.offset;
    // The version must rise even in the second case, where the result equals the base, because
    // result's own pixels were still rewritten.
    EXPECT_GT(result.version(), before);
  }
  Texture copy("copy", 2, 2);
  // A material without a texture paints nothing, which leaves a plain copy of the base.
  OverlayInside(base, Material{}, copy);
  EXPECT_EQ(copy.pixels(), base.pixels());
}

}  // namespace
}  // namespace engine
