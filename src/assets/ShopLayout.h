#pragma once

namespace engine::ui {
class RectTransform;
}

namespace rootmire {

class HotDealMenu;
class ShopMenu;

// The layouts of the shop screen and of the offer popup, on a canvas laid out 1280 units high.
namespace ShopLayout {

// The shop with its six pages and its own message and success boxes, under menus (beside the
// other screens, so that its boxes show over any of them). The sales tab's offer rows open
// hotDeal; without one they open nothing.
ShopMenu* Build(engine::ui::RectTransform* menus, HotDealMenu* hotDeal);
// The offer popup with its success and message boxes, under menus.
HotDealMenu* BuildHotDeal(engine::ui::RectTransform* menus);

}  // namespace ShopLayout

}  // namespace rootmire
