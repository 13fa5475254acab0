#include "ui/ShopBadge.h"

#include <string>

#include "data/Upgrade.h"
#include "engine/GameObject.h"
#include "engine/Transform.h"
#include "engine/uikit/Text.h"

namespace rootmire {

void ShopBadge::Show(engine::ui::Text* shopCount, int coins) {
  if (!shopCount) return;
  const int count = Upgrade::GetShopEnabledSpecCount(coins) + Upgrade::GetShopEnabledPlantCount(coins);
  if (engine::Transform* parent = shopCount->transform()->parent())
    parent->gameObject()->SetActive(count > 0);
  shopCount->SetText(std::to_string(count));
}

}  // namespace rootmire
