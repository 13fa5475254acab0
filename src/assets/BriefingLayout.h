#pragma once

namespace engine::ui {
class RectTransform;
}

namespace rootmire {

class BriefingMenu;
class WaitMenu;

// The briefing screen, on a canvas laid out 1280 units high: the mission's title, the lecturer
// figures, the board with the lecture's caption, text and icon, and the play and back buttons.
namespace BriefingLayout {

// The screen under menus; healthMenu is the lives box it offers when no life is left. The
// loading screen is given by the scene.
BriefingMenu* Build(engine::ui::RectTransform* menus, WaitMenu* healthMenu);

}  // namespace BriefingLayout

}  // namespace rootmire
