#pragma once

namespace engine::ui {
class RectTransform;
}

namespace rootmire {

class ShopMenu;

// The layouts of the shop screen and of the offer popup, on a canvas laid out 1280 units high.
namespace ShopLayout {

// The shop with its six pages and its own message and success boxes, and the offer popup that
// its sales tab's offer rows open (the map opens it too), under menus: beside the other screens,
// so that the boxes show over any of them.
ShopMenu* Build(engine::ui::RectTransform* menus);

}  // namespace ShopLayout

}  // namespace rootmire
