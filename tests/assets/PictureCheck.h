#pragma once

#include <cmath>
#include <cstdint>
#include <set>

#include "assets/Tableau.h"
#include "engine/Math.h"
#include "engine/Render.h"
#include "engine/uikit/Sprite.h"

namespace rootmire::test {

// What the tests of painted pictures look at: a sprite's pixels, from its rectangle's top-left.
inline std::uint32_t PixelOf(const engine::ui::Sprite& sprite, int x, int y) {
  const int top = sprite.texture->height() - static_cast<int>(sprite.rect.y + sprite.rect.height);
  return sprite.texture->GetPixel(static_cast<int>(sprite.rect.x) + x, top + y);
}

// A picture is painted when its framed corners are clear, its middle opaque, and it shows many
// colours, as a scene does and a flat shape does not.
inline bool Painted(const engine::ui::Sprite& sprite) {
  const int w = static_cast<int>(sprite.rect.width), h = static_cast<int>(sprite.rect.height);
  if ((PixelOf(sprite, 0, 0) >> 24) != 0 || (PixelOf(sprite, w / 2, h / 2) >> 24) != 0xFF) return false;
  std::set<std::uint32_t> colours;
  for (int y = 0; y < h; y += 4)
    for (int x = 0; x < w; x += 4) colours.insert(PixelOf(sprite, x, y));
  constexpr std::size_t MANY = 500;
  return colours.size() >= MANY;
}

// The mean difference of two pictures of one size, per channel, 0 to 255.
inline float Difference(const engine::ui::Sprite& a, const engine::ui::Sprite& b) {
  const int w = static_cast<int>(a.rect.width), h = static_cast<int>(a.rect.height);
  double sum = 0;
  int count = 0;
  for (int y = 0; y < h; y += 2) {
    for (int x = 0; x < w; x += 2, ++count) {
      const engine::Color p = engine::Texture::UnpackColor(PixelOf(a, x, y));
      const engine::Color q = engine::Texture::UnpackColor(PixelOf(b, x, y));
      sum += std::fabs(p.r - q.r) + std::fabs(p.g - q.g) + std::fabs(p.b - q.b);
    }
  }
  return static_cast<float>(sum / (3.0 * count) * 255.0);
}

// How many pixels of what a framed picture's figures and marks cover (its scenery left out) lie
// on the frame's border or past its rounded corners, where the frame cuts them off.
inline int CutByTheFrame(Cast& cast, const Tableau::Composition& picture) {
  Tableau tableau(cast, picture.width, picture.height, picture.cellPixels, Tableau::SCENERY::LEFT_OUT);
  picture.compose(tableau);
  const auto painted = tableau.Paint();
  constexpr std::uint32_t SEEN = 0x40;  // alpha; fainter edges of a glow are not missed
  int cut = 0;
  for (int y = 0; y < picture.height; ++y) {
    for (int x = 0; x < picture.width; ++x) {
      if (!Tableau::InsideFrame(picture.width, picture.height, x, y) &&
          (painted->GetPixel(x, y) >> 24) > SEEN)
        ++cut;
    }
  }
  return cut;
}

}  // namespace rootmire::test
