#pragma once

namespace engine::ui {
class RectTransform;
}

namespace rootmire {

class BriefingMenu;
class FBMenu;

// The layout of the friends' scores popup, on a canvas laid out 1280 units high, and of the
// button on the briefing's board that opens it.
namespace FriendsLayout {

// The popup under menus, and its button on the briefing.
FBMenu* Build(engine::ui::RectTransform* menus, BriefingMenu& briefing);

}  // namespace FriendsLayout

}  // namespace rootmire
