#pragma once

#include <memory>

#include "content/Briefing.h"
#include "content/Discount.h"

namespace engine {
class Texture;
}
namespace engine::ui {
struct Sprite;
}

namespace rootmire {

// The placeholder art of the location map and the briefing: the map's long picture in pieces,
// painted with the path between the level buttons, and the icons of the desk objects (DeskIcons;
// both painted when first loaded by their resource paths); the level button, stars, padlock,
// balloon, flag and hearts; the player's figure, the boss figures and the lecturers; the
// locks' darkening and the reveal's picture.
class MapArt {
 public:
  static constexpr int PIECE_COUNT = 24;
  // A map piece's picture is square, one screen's height on each side.
  static constexpr int PIECE_PIXELS = 256;

  // The painters of "maps/map_00" .. "maps/map_23" and of every "novelty_on_map/icons/" picture.
  static void RegisterPictures();

  static std::shared_ptr<engine::ui::Sprite> LevelButton();
  static std::shared_ptr<engine::ui::Sprite> Star();
  static std::shared_ptr<engine::ui::Sprite> StarFrame();
  static std::shared_ptr<engine::ui::Sprite> Padlock();
  static std::shared_ptr<engine::ui::Sprite> Balloon();
  static std::shared_ptr<engine::ui::Sprite> Flag();
  static std::shared_ptr<engine::ui::Sprite> Heart();
  static std::shared_ptr<engine::ui::Sprite> Plus();
  // The player's figure.
  static std::shared_ptr<engine::Texture> Avatar();
  // By the order of LevelSelectMenu::BOSSES.
  static std::shared_ptr<engine::ui::Sprite> Boss(int index);
  static std::shared_ptr<engine::ui::Sprite> Lecturer(LECTURER lecturer);
  // The offer icons by Discount::TYPE value.
  static std::shared_ptr<engine::ui::Sprite> Offer(Discount::TYPE type);
  // The shade over a closed location, soft at its left edge and dark from a 40th in.
  static std::shared_ptr<engine::Texture> Darkening();
  // A dark veil whose alpha grows from its centre outward: cut by a rising threshold it opens
  // from the middle.
  static std::shared_ptr<engine::Texture> Hole();
  // A soft cloud drifting over the map.
  static std::shared_ptr<engine::Texture> Cloud();
};

}  // namespace rootmire
