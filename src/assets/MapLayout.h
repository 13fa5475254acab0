#pragma once

#include <vector>

namespace engine {
class GameObject;
}
namespace engine::ui {
class RectTransform;
}

namespace rootmire {

class LevelSelectMenu;

// The location map of the menu scene, on a canvas laid out 1280 units high: the scrolled map with
// a button per level along the path, the figures, the locks and the mission flags; the top bar
// with the counters, the shop and the offer icons; the lives display; the map's boxes and its
// briefing screen. In the world, the map's long picture in pieces, seen by a camera of its own.
namespace MapLayout {

// The map as the next screen under menus (the registry's third), then its briefing and boxes.
// covered are what the map's world stands in for while it shows: the scene's camera and the
// interface picture that would be drawn over the world.
LevelSelectMenu* Build(engine::ui::RectTransform* menus, const std::vector<engine::GameObject*>& covered);

}  // namespace MapLayout

}  // namespace rootmire
