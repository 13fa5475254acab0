#pragma once

namespace engine::ui {
class RectTransform;
}

namespace rootmire {

class AchievementsMenu;
class AchievementsNewWindow;

// The layouts of the achievements screen and of the battle's new-achievement popup, on a canvas
// laid out 1280 units high.
namespace AchievementsLayout {

// The screen with a row per achievement, under menus.
AchievementsMenu* Build(engine::ui::RectTransform* menus);
// The popup with its message box, under the battle's interface.
AchievementsNewWindow* BuildNewWindow(engine::ui::RectTransform* parent);

}  // namespace AchievementsLayout

}  // namespace rootmire
