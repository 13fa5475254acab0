// The comic words' pictures, painted from the font's glyphs at the size the battle shows them.
#include <gtest/gtest.h>

#include <memory>
#include <vector>

#include "assets/BattleScene.h"
#include "assets/ComicsArt.h"
#include "assets/EffectTemplates.h"
#include "battle/ComicsText.h"
#include "battle/Enemies.h"
#include "battle/TemplateRegistry.h"
#include "engine/FakeGlyphSource.h"
#include "engine/Font.h"
#include "engine/GameObject.h"
#include "engine/Render.h"
#include "engine/Transform.h"
#include "engine/uikit/Sprite.h"
#include "engine/uikit/SpriteRenderer.h"
#include "support/ScreenShapes.h"
#include "support/TestApp.h"

namespace rootmire::test {
namespace {

using engine::rendertest::FakeGlyphSource;

constexpr int WORD_COUNT = static_cast<int>(COMICS_TEXT::ALL) + 1;  // ALL has a word too

// The fake font's glyphs are solid blocks half a pixel size wide, on lines a pixel size high.
class ComicsArtTest : public ::testing::Test {
 protected:
  ComicsArtTest() { engine::Font::SetSource(font); }
  ~ComicsArtTest() override { engine::Font::SetSource(nullptr); }

  TestApp app;
  std::shared_ptr<FakeGlyphSource> font = std::make_shared<FakeGlyphSource>();
};

TEST_F(ComicsArtTest, AWordIsItsGlyphsFilledInsideAnOutlineOnAClearGround) {
  constexpr int PIXELS = 40;
  const std::vector<std::shared_ptr<engine::ui::Sprite>> words = ComicsArt::Words(PIXELS);
  ASSERT_EQ(words.size(), static_cast<std::size_t>(WORD_COUNT));
  // "KABOOM!": seven blocks of 20 by 40 pixels, and room around them for the outline.
  const engine::ui::Sprite& kaboom = *words[static_cast<std::size_t>(COMICS_TEXT::KABOOM)];
  ASSERT_NE(kaboom.texture, nullptr);
  const engine::Texture& picture = *kaboom.texture;
  const int margin = (picture.height() - PIXELS) / 2;
  EXPECT_GT(margin, 0);
  EXPECT_EQ(picture.width(), 7 * PIXELS / 2 + 2 * margin);
  EXPECT_FLOAT_EQ(kaboom.pixelsPerUnit, PIXELS);  // an em to a unit
  const auto colorAt = [&](int x, int y) { return engine::Texture::UnpackColor(picture.GetPixel(x, y)); };
  const engine::Color inside = colorAt(margin + PIXELS / 4, margin + PIXELS / 2);
  const engine::Color rim = colorAt(margin - 1, margin + PIXELS / 2);
  EXPECT_NEAR(inside.a, 1, 0.01f);
  EXPECT_GT(inside.r, 0.9f);  // yellow
  EXPECT_GT(inside.g, 0.8f);
  EXPECT_LT(inside.b, 0.5f);
  EXPECT_GT(rim.a, 0.5f);
  EXPECT_LT(rim.g, 0.2f);  // dark red
  EXPECT_GT(rim.r, rim.g + 0.2f);
  EXPECT_EQ(colorAt(0, 0).a, 0);
}

TEST_F(ComicsArtTest, WordsArePaintedAtTheFontsSizeForTheirEm) {
  const struct {
    float em;
    int pixelSize;
  } cases[] = {{20, 20}, {37, 40}, {100, 112}};
  for (const auto& c : cases) {
    for (const auto& word : ComicsArt::Words(c.em)) {
      ASSERT_NE(word->texture, nullptr) << c.em;
      EXPECT_FLOAT_EQ(word->pixelsPerUnit, c.pixelSize) << c.em;
      EXPECT_GT(word->texture->height(), c.pixelSize) << c.em;
    }
  }
}

TEST_F(ComicsArtTest, WithoutAFontEveryWordIsEmpty) {
  engine::Font::SetSource(nullptr);
  const std::vector<std::shared_ptr<engine::ui::Sprite>> words = ComicsArt::Words(40);
  ASSERT_EQ(words.size(), static_cast<std::size_t>(WORD_COUNT));
  for (const auto& word : words) EXPECT_EQ(word->texture, nullptr);
}

// The battle's word template, on the screens the game is played on.
class ComicWordTest : public ::testing::TestWithParam<ScreenShape> {
 protected:
  ComicWordTest() {
    engine::Screen::width = GetParam().width;
    engine::Screen::height = GetParam().height;
    engine::Font::SetSource(font);
    TestApp::MeasureBoard();
    engine::GameObject* templates = engine::GameObject::Create("Templates");
    templates->SetActive(false);
    auto* registry = engine::GameObject::Create("Registry")->AddComponent<TemplateRegistry>();
    EffectTemplates::FillRegistry(registry->templates, templates->transform());
    engine::GameObject::Create("Enemies")->AddComponent<Enemies>()->SetEnabled(false);
    app.StepFrames(1);
  }
  ~ComicWordTest() override { engine::Font::SetSource(nullptr); }

  TestApp app;
  std::shared_ptr<FakeGlyphSource> font = std::make_shared<FakeGlyphSource>();
};

// At full size a word shows its picture's pixels one to one, within the font's size steps, as
// sharp as its text would be.
TEST_P(ComicWordTest, AWordShowsItsPictureAtTheSizeItWasPainted) {
  for (int type = 0; type < WORD_COUNT; ++type) {
    ComicsText* word = ComicsText::Appearance({0, 0}, static_cast<COMICS_TEXT>(type));
    ASSERT_NE(word, nullptr) << type;
    app.StepSeconds(0.5f);  // holding its full size
    const engine::ui::SpriteRenderer& renderer = *word->spriteRenderer;
    ASSERT_NE(renderer.sprite, nullptr) << type;
    EXPECT_EQ(renderer.sprite, word->sprites[static_cast<std::size_t>(type)]) << type;
    ASSERT_NE(renderer.sprite->texture, nullptr) << type;
    const engine::Transform& body = *renderer.transform();
    const float unitPixels =
        engine::Vector3::Distance(body.TransformPoint({0, 1, 0}), body.TransformPoint({0, 0, 0})) *
        static_cast<float>(GetParam().height) / BattleScene::VIEW_HEIGHT;
    EXPECT_EQ(renderer.sprite->pixelsPerUnit, engine::Font::SnapPixelSize(unitPixels))
        << type << " at " << NameOf(GetParam());
    engine::DestroyImmediate(word->gameObject());
  }
}

INSTANTIATE_TEST_SUITE_P(Screens, ComicWordTest, ThreeScreens(), ScreenName);

}  // namespace
}  // namespace rootmire::test
