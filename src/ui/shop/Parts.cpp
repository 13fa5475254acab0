/*
 * Setters that skip a null part, and a sprite lookup with a range check, so that a screen can fill
 * its scene without testing each part.
 */
#include "ui/shop/Parts.h"

#include <string>

#include "engine/GameObject.h"
#include "engine/Log.h"
#include "engine/uikit/Image.h"
#include "engine/uikit/Text.h"

namespace rootmire::Parts {

void Show(engine::GameObject* object, bool value) {
  if (object) object->SetActive(value);
}

void Show(const engine::Component* part, bool value) {
  if (part) part->gameObject()->SetActive(value);
}

void SetText(engine::ui::Text* text, std::string_view value) {
  if (text) text->SetText(std::string(value));
}

std::shared_ptr<engine::ui::Sprite> SpriteAt(const Sprites& sprites, int index, std::string_view owner) {
  // The sign is tested before the cast; otherwise -1 would become a huge index.
  if (index >= 0 && index < static_cast<int>(sprites.size())) return sprites[static_cast<std::size_t>(index)];
  engine::LogWarning(std::string(owner) + ": no picture " + std::to_string(index));
  return nullptr;
}

void SetSprite(engine::ui::Image* image, std::shared_ptr<engine::ui::Sprite> sprite) {
  // Only the image is tested: a null sprite from SpriteAt is passed on.
  if (image) image->SetSprite(std::move(sprite));
}

}  // namespace rootmire::Parts
