/*
 * Describes pictures cut from textures and keeps a program-wide store of sprite sheets by path.
 * LoadAll looks among the finished sheets first, then runs a registered painter and stores its
 * result, so later loads reuse the same sprites.
 */
#include "engine/uikit/Sprite.h"

#include <utility>

#include "engine/Log.h"
#include "engine/Render.h"

namespace engine::ui {

std::shared_ptr<Sprite> Sprite::Create(std::shared_ptr<Texture> texture) {
  auto sprite = std::make_shared<Sprite>();
  if (texture) {
    sprite->name = texture->name();
    sprite->rect = {0, 0, static_cast<float>(texture->width()), static_cast<float>(texture->height())};
  }
  // Moved last, because the name and size above are read from the texture.
  sprite->texture = std::move(texture);
  return sprite;
}

Rect Sprite::uvRect() const {
  if (!texture || texture->width() <= 0 || texture->height() <= 0) return {};
  const float w = static_cast<float>(texture->width());
  const float h = static_cast<float>(texture->height());
  // For a 256 by 128 texture, the rectangle {64, 32, 64, 32} becomes {0.25, 0.25, 0.25, 0.25}.
  return {rect.x / w, rect.y / h, rect.width / w, rect.height / h};
}

void Sprite::RegisterSheet(const std::string& path, std::vector<std::shared_ptr<Sprite>> sprites) {
  _sheets[path] = std::move(sprites);
}

void Sprite::RegisterSheetPainter(const std::string& path,
                                  std::function<std::vector<std::shared_ptr<Sprite>>()> painter) {
  _sheetPainters[path] = std::move(painter);
}

std::vector<std::shared_ptr<Sprite>> Sprite::LoadAll(const std::string& path) {
  if (const auto found = _sheets.find(path); found != _sheets.end()) return found->second;
  if (const auto painter = _sheetPainters.find(path); painter != _sheetPainters.end()) {
    // If the painter itself registers this path while running, emplace keeps that sheet and drops
    // the returned one.
    const auto painted = _sheets.emplace(path, painter->second());
    return painted.first->second;
  }
  LogError("No sprite sheet " + path);
  return {};
}

}  // namespace engine::ui
