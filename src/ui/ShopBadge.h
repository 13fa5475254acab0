#pragma once

namespace engine::ui {
class Text;
}

namespace rootmire {

// The shop button's badge, the same on every screen that has one: the number of things the
// coins can buy now, shown when there is at least one.
namespace ShopBadge {

// The count for this coin total, shown on shopCount; its parent object is shown exactly when the
// count is above 0. Nothing without a text.
void Show(engine::ui::Text* shopCount, int coins);
// Any badge: count in decimal on the text, whose parent object is shown exactly when the count
// is above 0. Nothing without a text.
void ShowCount(engine::ui::Text* badgeCount, int count);

}  // namespace ShopBadge

}  // namespace rootmire
