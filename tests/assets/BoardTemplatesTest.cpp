/*
 * Checks the generated board art and the board templates that use it. The art tests sample a
 * texture's opacity at chosen points through one helper, so they pin down shapes and not exact
 * pixels. The template tests fill a board or a registry under a holder object and look at what was
 * put there. The last test goes furthest: it fills the board, gives the level its shelves and a
 * decoration, generates, and then counts the children of the container.
 */
#include <gtest/gtest.h>

#include <memory>
#include <set>
#include <string>

#include "assets/BoardArt.h"
#include "assets/BoardTemplates.h"
#include "battle/Fertilizer.h"
#include "battle/GameLogic.h"
#include "battle/PathClass.h"
#include "engine/GameObject.h"
#include "engine/MeshRenderer.h"
#include "engine/Particles.h"
#include "engine/Render.h"
#include "engine/Transform.h"
#include "support/TestApp.h"

namespace rootmire {
namespace {

using engine::GameObject;
using engine::Texture;

// The opacity of a texture at (u, v) of a region given in texture fractions, v upward.
float AlphaAt(const Texture& texture, float u0, float u1, float v0, float v1, float u, float v) {
  // Maps the region's own 0 to 1 range onto the whole texture: u 0.5 in a region from 0.375 to
  // 0.6875 gives 0.53125. Callers stay strictly inside the texture, since a fraction of exactly 1
  // would index one past the last column.
  const float tu = u0 + (u1 - u0) * u, tv = v0 + (v1 - v0) * v;
  const int x = static_cast<int>(tu * static_cast<float>(texture.width()));
  // Pixel rows count downward while v counts upward, hence the flip.
  const int y = static_cast<int>((1 - tv) * static_cast<float>(texture.height()));
  return Texture::UnpackColor(texture.GetPixel(x, y)).a;
}

// One piece of the atlas, its bounds in texture fractions with v upward.
struct AtlasTile {
  const char* name;
  float u0, u1, v0, v1;
  int cap;  // -1 the left end cap, 1 the right one, 0 a middle piece
};
constexpr AtlasTile TILES[] = {
    {"left cap", 0, 0.375f, 0.5f, 1, -1},      {"middle 0", 0.375f, 0.6875f, 0.5f, 1, 0},
    {"middle 1", 0.6875f, 1, 0.5f, 1, 0},      {"middle 2", 0, 0.3125f, 0, 0.5f, 0},
    {"middle 3", 0.3125f, 0.625f, 0, 0.5f, 0}, {"right cap", 0.625f, 1, 0, 0.5f, 1},
};
// The shelf object reaches 0.185 cells above the row's bottom edge and 0.615 below it.
constexpr float SURFACE = 0.615f / 0.8f;

TEST(BoardArtTest, ShelfAtlasesHoldTheSixPiecesWhereTheShelfMeshLooksForThem) {
  // Collects addresses, so a texture returned for two entries counts once and the size check after
  // the loop fails.
  std::set<const Texture*> distinct;
  for (const auto& atlas : BoardArt::ShelfAtlases()) {
    ASSERT_NE(atlas, nullptr);
    distinct.insert(atlas.get());
    for (const AtlasTile& tile : TILES) {
      SCOPED_TRACE(atlas->name() + " " + tile.name);
      const auto alpha = [&](float u, float v) {
        return AlphaAt(*atlas, tile.u0, tile.u1, tile.v0, tile.v1, u, v);
      };
      // Solid ground below the walking surface, on the surface itself, clear sky above the tufts.
      EXPECT_GT(alpha(0.5f, SURFACE - 0.2f), 0.9f);
      // SURFACE is about 0.769 of the piece's height; for a piece in the upper half that samples
      // the texture at v 0.5 + 0.5 * 0.769, about 0.884.
      EXPECT_GT(alpha(0.5f, SURFACE), 0.9f);
      EXPECT_LT(alpha(0.5f, 0.97f), 0.1f);
      // A middle piece runs through to both edges, so pieces join without gaps; a cap rounds off
      // on its outer side.
      if (tile.cap == 0) {
        EXPECT_GT(alpha(0.01f, SURFACE - 0.2f), 0.9f);
        EXPECT_GT(alpha(0.99f, SURFACE - 0.2f), 0.9f);
      } else {
        const float outer = tile.cap < 0 ? 0.01f : 0.99f;
        const float inner = tile.cap < 0 ? 0.99f : 0.01f;
        // Sampled near the bottom corner, well below the ground samples, because the rounding has
        // to leave that corner clear.
        EXPECT_LT(alpha(outer, 0.1f), 0.1f);
        EXPECT_GT(alpha(inner, SURFACE - 0.2f), 0.9f);
      }
    }
  }
  EXPECT_EQ(distinct.size(), 4u);
}

TEST(BoardArtTest, TheBedStripShowsMoreFertilizerForMorePoints) {
  const auto strip = BoardArt::BedStrip();
  int previous = 0;
  for (int points = 1; points <= 3; ++points) {
    SCOPED_TRACE(points);
    // The three pictures start at 0, 0.3125 and 0.625, so the last ends at 0.9375 and not at the
    // texture's edge.
    const float u0 = 0.3125f * static_cast<float>(points - 1);
    int opaque = 0;
    // Counts opaque points on a grid of 1600 samples; the added half keeps each one at the centre
    // of its grid cell.
    for (int i = 0; i < 40; ++i) {
      for (int j = 0; j < 40; ++j)
        opaque += AlphaAt(*strip, u0, u0 + 0.3125f, 0.5f, 1, (i + 0.5f) / 40, (j + 0.5f) / 40) > 0.5f ? 1 : 0;
    }
    // Strictly more each time; as previous starts at 0, the picture for one point must show
    // something too.
    EXPECT_GT(opaque, previous);
    previous = opaque;
  }
  // The lower half is not used.
  EXPECT_LT(AlphaAt(*strip, 0, 1, 0, 0.5f, 0.5f, 0.5f), 0.1f);
}

TEST(BoardArtTest, DecorationsStandOnTheMiddleOfTheirBottomEdge) {
  for (int i = 0; i < BoardArt::DECORATION_COUNT; ++i) {
    SCOPED_TRACE(BoardArt::DECORATION_NAMES[static_cast<std::size_t>(i)]);
    const auto picture = BoardArt::Decoration(static_cast<DECORATION>(i));
    // Opaque just above the middle of the bottom edge, clear in the top left corner.
    EXPECT_GT(AlphaAt(*picture, 0, 1, 0, 1, 0.5f, 0.05f), 0.5f);
    EXPECT_LT(AlphaAt(*picture, 0, 1, 0, 1, 0.02f, 0.98f), 0.1f);
  }
}

TEST(BoardTemplatesTest, TheBoardGetsAShelfAndEveryDecorationAsInactiveTemplates) {
  const test::TestApp app;
  GameObject* holder = GameObject::Create("Templates");
  auto* board = GameObject::Create("Board")->AddComponent<PathClass>();
  const auto material = BoardTemplates::FillBoard(*board, holder->transform());

  ASSERT_TRUE(board->shelfTemplate);
  EXPECT_FALSE(board->shelfTemplate->activeSelf());
  // Compares identity: the template must hold the very material FillBoard returned, not an equal
  // copy.
  EXPECT_EQ(board->shelfTemplate->GetComponent<engine::MeshRenderer>()->sharedMaterial, material);
  EXPECT_EQ(material->mainTexture, BoardArt::ShelfAtlases()[0]);
  // Must stop the test on a mismatch, because the loop below indexes both lists with one counter.
  ASSERT_EQ(board->shelfStuff.size(), BoardArt::DECORATION_NAMES.size());
  for (std::size_t i = 0; i < board->shelfStuff.size(); ++i) {
    EXPECT_EQ(board->shelfStuff[i]->name, BoardArt::DECORATION_NAMES[i]);
    EXPECT_FALSE(board->shelfStuff[i]->activeSelf());
  }
}

TEST(BoardTemplatesTest, TheRegistryGetsTheBedAndItsTwoEffects) {
  const test::TestApp app;
  GameObject* holder = GameObject::Create("Templates");
  TemplateRegistry::Templates templates;
  // Sized beforehand so that the later size check shows the effects were put into existing slots,
  // not appended.
  templates.fertelizerEffect.resize(7);
  BoardTemplates::FillRegistry(templates, holder->transform());

  ASSERT_TRUE(templates.fertilizerTemplate);
  EXPECT_FALSE(templates.fertilizerTemplate->gameObject()->activeSelf());
  EXPECT_TRUE(Fertilizer::all().empty());  // a template is no bed
  ASSERT_TRUE(templates.fertilizerTemplate->bonus);
  EXPECT_EQ(templates.fertilizerTemplate->bonus->parent(), templates.fertilizerTemplate->transform());
  EXPECT_EQ(templates.fertelizerEffect.size(), 7u);
  for (int effect : {TemplateRegistry::Slot(TemplateRegistry::EFFECT_SLOT::BED_RESTORED),
                     TemplateRegistry::Slot(TemplateRegistry::EFFECT_SLOT::BED_HIT)}) {
    // The slot numbers must lie below 7, as the indexing itself checks no bounds.
    const auto& entry = templates.fertelizerEffect[static_cast<std::size_t>(effect)];
    ASSERT_TRUE(entry);
    EXPECT_NE(entry->GetComponent<engine::ParticleEmitter>(), nullptr);
  }
}

TEST(BoardTemplatesTest, ABoardBuiltFromTheGamesTemplatesSharesOneShelfMaterial) {
  test::TestApp app;
  test::TestApp::MeasureBoard();
  GameObject* holder = GameObject::Create("Templates");
  auto* board = GameObject::Create("Board")->AddComponent<PathClass>();
  const auto material = BoardTemplates::FillBoard(*board, holder->transform());
  auto* logic = GameObject::Create("Logic")->AddComponent<GameLogic>();
  // Two shelves and one decoration, which the counts below expect back as 2 and 1.
  logic->curentLevel.shelfPositions = {{3, 3, 4}, {6, 5, 2}};
  logic->curentLevel.shelfStuffs = {{4, 3, "mushroom", 1, false}};
  ASSERT_TRUE(PathClass::Generate());

  int shelves = 0, mushrooms = 0;
  // Walks direct children only, so a shelf nested deeper would not be counted.
  for (engine::Transform* child : PathClass::container()->transform()->children()) {
    GameObject* object = child->gameObject();
    if (object->name == "Shelf") {
      ++shelves;
      EXPECT_EQ(object->GetComponent<engine::MeshRenderer>()->sharedMaterial, material);
    }
    if (object->name == "mushroom") ++mushrooms;
  }
  EXPECT_EQ(shelves, 2);
  EXPECT_EQ(mushrooms, 1);
  // Changing the shared texture changes every shelf: the controller's per-location look.
  material->mainTexture = BoardArt::ShelfAtlases()[2];
  // Read from a generated child after the change, so it passes only if that renderer still refers
  // to the shared material.
  EXPECT_EQ(PathClass::container()
                ->transform()
                ->GetChild(1)
                ->GetComponent<engine::MeshRenderer>()
                ->sharedMaterial->mainTexture,
            BoardArt::ShelfAtlases()[2]);
}

}  // namespace
}  // namespace rootmire
