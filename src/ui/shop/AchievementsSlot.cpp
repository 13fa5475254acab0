#include "ui/shop/AchievementsSlot.h"

#include "engine/GameObject.h"
#include "engine/Transform.h"
#include "engine/uikit/Button.h"
#include "ui/shop/Parts.h"

namespace rootmire {

AchievementsSlot::AchievementsSlot() {
  Bind("Foldout", &AchievementsSlot::Foldout);
}

void AchievementsSlot::Foldout() {
  if (foldoutCallbak) foldoutCallbak(index);
}

void AchievementsSlot::ShowPosted(PART button, bool posted) const {
  if (button >= toDisable.size() || !toDisable[button]) return;
  engine::GameObject* object = toDisable[button];
  if (auto* control = object->GetComponent<engine::ui::Button>()) control->SetInteractable(!posted);
  const auto& children = object->transform()->children();
  if (!children.empty()) Parts::Show(children.front()->gameObject(), posted);
}

}  // namespace rootmire
