#pragma once

#include <array>
#include <memory>
#include <span>
#include <string_view>

namespace engine {
class Texture;
}

namespace rootmire {

// The board's decorations, by the names the level texts give them.
enum class DECORATION : int { BUSH = 0, STONE = 1, MUSHROOM = 2, FLOWER = 3, STUMP = 4, GRASS = 5 };

// Placeholder art of the board, drawn in code once per run and registered by name: the shelf
// atlases, the bed's health strip and its restore indicator, the decorations and a soft spark for
// the bed effects. The layouts are those the board code samples.
class BoardArt {
 public:
  static constexpr int SHELF_ATLAS_COUNT = 4;
  static constexpr int DECORATION_COUNT = 6;
  // The names of DECORATION, as level texts write them (exact case).
  static constexpr std::array<std::string_view, DECORATION_COUNT> DECORATION_NAMES{
      "bush", "stone", "mushroom", "flower", "stump", "grass"};

  // One per location 0..2 and [3] for the introductory level. Two rows: above, the left end cap
  // (u 0..0.375) and middle pieces 0 and 1; below, middle pieces 2 and 3 and the right end cap
  // (u 0.625..1). The walking surface lies at 0.769 of a tile's height.
  static std::span<const std::shared_ptr<engine::Texture>, SHELF_ATLAS_COUNT> ShelfAtlases();
  // Three frames side by side in the upper half, each 0.3125 wide: 1, 2 and 3 points.
  static std::shared_ptr<engine::Texture> BedStrip();
  static std::shared_ptr<engine::Texture> RestoreIndicator();
  // The picture stands on the middle of its bottom edge.
  static std::shared_ptr<engine::Texture> Decoration(DECORATION kind);
  // White, fading out from the centre.
  static std::shared_ptr<engine::Texture> Spark();
};

}  // namespace rootmire
