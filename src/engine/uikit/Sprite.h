#pragma once

#include <functional>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "engine/Math.h"

namespace engine {
class Texture;
}

namespace engine::ui {

// The border widths of a sliced sprite, in texture pixels.
struct SpriteBorder {
  float left = 0, bottom = 0, right = 0, top = 0;
};

// A picture cut from a texture: its rectangle in texture pixels (origin at the texture's
// bottom-left), the border that sliced images keep unstretched, and its pixels per unit.
struct Sprite {
  std::string name;
  std::shared_ptr<Texture> texture;
  Rect rect;
  SpriteBorder border;
  float pixelsPerUnit = 100;

  // The whole texture as one sprite; an empty sprite for a null texture.
  static std::shared_ptr<Sprite> Create(std::shared_ptr<Texture> texture);
  // rect in texture coordinates (0..1); zero for a sprite without texture.
  Rect uvRect() const;

  // Sprite sheets: the sprites cut from one resource, by its path. Like the texture registry,
  // asset data for the whole program, not run state; registering a path again replaces it.
  static void RegisterSheet(const std::string& path, std::vector<std::shared_ptr<Sprite>> sprites);
  // Paints the sheet of path on its first LoadAll, so that a sheet nobody shows is never painted;
  // a sheet registered whole wins over its painter.
  static void RegisterSheetPainter(const std::string& path,
                                   std::function<std::vector<std::shared_ptr<Sprite>>()> painter);
  // Every sprite of the sheet at path; empty, with a log line, when none was registered.
  static std::vector<std::shared_ptr<Sprite>> LoadAll(const std::string& path);

 private:
  static inline std::map<std::string, std::vector<std::shared_ptr<Sprite>>> _sheets;
  static inline std::map<std::string, std::function<std::vector<std::shared_ptr<Sprite>>()>> _sheetPainters;
};

}  // namespace engine::ui
