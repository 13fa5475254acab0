#pragma once

#include <memory>

namespace engine {
class Texture;
}

namespace rootmire {

// The placeholder art of the bonuses and air drops, painted once per run when first asked for:
// the pickup atlas (a 4 x 4 grid, each pickup in the cell its texture offset names), the target
// boxes' atlas (each plant's box in its cell), the parachute's canopy, the bomb and the bonus box.
class BonusArt {
 public:
  // One cell of either atlas is a quarter of its side.
  static constexpr float CELL = 0.25f;

  static std::shared_ptr<engine::Texture> PickupAtlas();
  static std::shared_ptr<engine::Texture> BoxAtlas();
  // Twice as wide as high: the canopy above, its lines meeting at the bottom centre.
  static std::shared_ptr<engine::Texture> Canopy();
  static std::shared_ptr<engine::Texture> Bomb();
  static std::shared_ptr<engine::Texture> BonusBox();
};

}  // namespace rootmire
