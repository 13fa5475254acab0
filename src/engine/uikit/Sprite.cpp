#include "engine/uikit/Sprite.h"

#include <utility>

#include "engine/Render.h"

namespace engine::ui {

std::shared_ptr<Sprite> Sprite::Create(std::shared_ptr<Texture> texture) {
  auto sprite = std::make_shared<Sprite>();
  if (texture) {
    sprite->name = texture->name();
    sprite->rect = {0, 0, static_cast<float>(texture->width()), static_cast<float>(texture->height())};
  }
  sprite->texture = std::move(texture);
  return sprite;
}

Rect Sprite::uvRect() const {
  if (!texture || texture->width() <= 0 || texture->height() <= 0) return {};
  const float w = static_cast<float>(texture->width());
  const float h = static_cast<float>(texture->height());
  return {rect.x / w, rect.y / h, rect.width / w, rect.height / h};
}

}  // namespace engine::ui
