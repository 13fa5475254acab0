/*
 * Sets up the plant's pictures, then opens the shared popup as a notice or an offer, depending on
 * whether there is a price text.
 */
#include "ui/TempUpgradeMenu.h"

#include <string>

#include "engine/GameObject.h"
#include "engine/Log.h"
#include "engine/Transform.h"
#include "engine/uikit/Image.h"

namespace rootmire {

void TempUpgradeMenu::Show(int index, int value, const std::string& price, BaseMenu* back,
                           Callback callback) {
  const bool known = index >= 0 && index < static_cast<int>(plantSprites.size());
  if (!known) engine::LogWarning("TempUpgradeMenu: no picture of plant " + std::to_string(index));
  for (std::size_t i = 0; i < plantIcon.size(); ++i) {
    engine::ui::Image* image = plantIcon[i].get();
    if (!image) continue;
    // An unknown plant keeps the earlier pictures, but the layout below is still switched.
    if (known) image->SetSprite(plantSprites[static_cast<std::size_t>(index)]);
    // Level 0 shows images 1 and 2; another level, such as 3, shows image 0 alone.
    const bool shown = i == 0 ? value != 0 : value == 0;
    if (engine::Transform* parent = image->transform()->parent()) parent->gameObject()->SetActive(shown);
  }
  const bool offer = !price.empty();
  WaitMenu::Show("", price, offer, !offer, offer, back, std::move(callback));
}

}  // namespace rootmire
