/*
 * Opens the shared popup with only an ok button, then picks the pictures for what was received. A
 * plant fills three stacked images, while everything else goes into one single image; each of the
 * two layouts hides the other, so a reused box does not mix them.
 */
#include "ui/SuccessMenu.h"

#include <string>

#include "data/Upgrade.h"
#include "engine/GameObject.h"
#include "engine/Log.h"
#include "engine/uikit/Image.h"
#include "ui/shop/ShopPlantsTab.h"

namespace rootmire {

namespace {

// The sprite at index; null, with a warning, for an index outside the scene's list.
std::shared_ptr<engine::ui::Sprite> SpriteAt(const SuccessMenu::Sprites& sprites, int index) {
  if (index >= 0 && index < static_cast<int>(sprites.size())) return sprites[static_cast<std::size_t>(index)];
  engine::LogWarning("SuccessMenu: no icon " + std::to_string(index));
  return nullptr;
}

void ShowImage(const engine::Ref<engine::ui::Image>& image, bool value) {
  if (image) image->gameObject()->SetActive(value);
}

void SetSprite(const engine::Ref<engine::ui::Image>& image, std::shared_ptr<engine::ui::Sprite> sprite) {
  if (image) image->SetSprite(std::move(sprite));
}

}  // namespace

void SuccessMenu::Show(const std::string& captionText, const std::string& descriptionText, BaseMenu* back,
                       SUCCESS_TYPE type, int value, Callback callback) {
  WaitMenu::Show(captionText, descriptionText, false, true, false, back, std::move(callback));
  switch (type) {
    case SUCCESS_TYPE::PLANTS:
      // Slots 0 to 6 have an entity in the adapter and get the layers; 7 and up use the same
      // sprite list as a single icon.
      if (value >= 0 && value < PLANT_SLOTS) {
        ShowPlant(value);
      } else {
        ShowSingle(plantIconSprites, value);
      }
      break;
    case SUCCESS_TYPE::POWERUPS:
      ShowSingle(powerupsSprites, value);
      break;
    case SUCCESS_TYPE::COINS:
      ShowSingle(coinsSprites, value);
      break;
    case SUCCESS_TYPE::MEDALS:
      ShowSingle(medalsSprites, value);
      break;
    case SUCCESS_TYPE::UNKNOWN:
      break;
  }
}

void SuccessMenu::ShowPlant(int slot) {
  for (const auto& image : plantIcons) ShowImage(image, true);
  ShowImage(coinsIcon, false);
  // The level picks the outer layers and the slot the middle one: slot 2, the pumpkin, at level 3
  // takes back sprite 3, plant sprite 2 and front sprite 3.
  const int level = Upgrade::GetValue(ShopPlantsTab::adapter[static_cast<std::size_t>(slot)]);
  SetSprite(plantIcons[0], SpriteAt(backPlantIconSprites, level));
  SetSprite(plantIcons[1], SpriteAt(plantIconSprites, slot));
  SetSprite(plantIcons[2], SpriteAt(frontPlantIconSprites, level));
}

void SuccessMenu::ShowSingle(const Sprites& sprites, int value) {
  for (const auto& image : plantIcons) ShowImage(image, false);
  // coinsIcon carries every single icon, not just coins.
  ShowImage(coinsIcon, true);
  SetSprite(coinsIcon, SpriteAt(sprites, value));
}

}  // namespace rootmire
