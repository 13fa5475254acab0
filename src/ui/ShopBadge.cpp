/*
 * Adds up the specs and plants that the coins can buy and writes the sum on a badge, switching the
 * text's parent on or off with it.
 */
#include "ui/ShopBadge.h"

#include <string>

#include "data/Upgrade.h"
#include "engine/GameObject.h"
#include "engine/Transform.h"
#include "engine/uikit/Text.h"

namespace rootmire {

void ShopBadge::Show(engine::ui::Text* shopCount, int coins) {
  ShowCount(shopCount, Upgrade::GetShopEnabledSpecCount(coins) + Upgrade::GetShopEnabledPlantCount(coins));
}

void ShopBadge::ShowCount(engine::ui::Text* badgeCount, int count) {
  if (!badgeCount) return;
  if (engine::Transform* parent = badgeCount->transform()->parent())
    parent->gameObject()->SetActive(count > 0);
  // Written for 0 too, so a hidden badge keeps no old number.
  badgeCount->SetText(std::to_string(count));
}

}  // namespace rootmire
