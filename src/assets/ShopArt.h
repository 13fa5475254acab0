#pragma once

#include <memory>

#include "assets/MenuPaint.h"
#include "ui/shop/Parts.h"

namespace engine::ui {
struct Sprite;
}

namespace rootmire {

// The placeholder art of the shop, the offer popup and the achievements: plant portraits with
// their rank art, the power-ups, coin piles and medal packs, the tab emblems, the rows' looks,
// the offer banners and one badge per achievement. Painted once per run when first asked for,
// in the menus' palette.
class ShopArt {
 public:
  static constexpr int PLANT_COUNT = 7;
  static constexpr int RANK_COUNT = 3;
  static constexpr int POWERUP_COUNT = 3;
  static constexpr int COIN_PACK_COUNT = 5;
  static constexpr int MEDAL_PACK_COUNT = 3;
  enum class TAB : int {
    PLANTS = 0,
    POWERUPS = 1,
    COINS = 2,
    MEDALS = 3,
    FREE_COINS = 4,
    SALES = 5,
    COUNT = 6
  };
  enum class MARK : int {
    FOLDED = 0,
    UNFOLDED = 1,
    SOLD_OUT = 2,
    DONE = 3,
    POINTER = 4,
    CLOCK = 5,
    COUNT = 6
  };

  // Plant portraits in the shop's slot order: sunflower, tomato, pumpkin, peas, cucumber, corn,
  // pepper; then the upgrade of all plants (a fertilizer sack) and the extra damage (a gem).
  static Parts::Sprites PlantIcons();
  // The layers of picture index of PlantIcons, on a grid of 128 x 128; none outside them.
  static MenuPaint::Layers PlantLayers(int index);
  // The rank art behind and in front of a plant, by upgrade level 0..2.
  static Parts::Sprites RankBacks();
  static Parts::Sprites RankFronts();
  // By power-up id: the airstrike, untouchable, first aid; then the pack of all three.
  static Parts::Sprites Powerups();
  // The layers of power-up id's picture, on a grid of 128 x 128; none outside them.
  static MenuPaint::Layers PowerupLayers(int id);
  static std::shared_ptr<engine::ui::Sprite> PowerupPack();
  // Coin piles by pack 0..4, then double coins; medal packs 0..2.
  static Parts::Sprites CoinPiles();
  static Parts::Sprites MedalPacks();
  // White pictograms to lay over the tab buttons.
  static std::shared_ptr<engine::ui::Sprite> Tab(TAB tab);
  // The fold buttons (folded: an arrow down), the sold-out stamp, the done mark, the hint's
  // pointer and the offer's clock.
  static std::shared_ptr<engine::ui::Sprite> Mark(MARK mark);
  // Sliced row backgrounds: [0] open, [1] locked or unavailable.
  static Parts::Sprites RowBacks();
  // A white rounded bar to tint: the progress display and the price tags.
  static std::shared_ptr<engine::ui::Sprite> Bar();
  // The ribbon over the offer popup by offer kind 0..4.
  static Parts::Sprites Banners();
  // One badge per achievement, by ACHIEVEMENT value.
  static Parts::Sprites Achievements();
};

}  // namespace rootmire
