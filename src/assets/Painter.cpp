#include "assets/Painter.h"

#include <cmath>
#include <cstdint>

#include "assets/ArtCache.h"
#include "engine/Render.h"

namespace rootmire::Painter {

using engine::Color;
using engine::Texture;

Color Over(Color under, Color over) {
  const float a = over.a + under.a * (1 - over.a);
  if (a <= 0) return Color::clear();
  const auto mix = [&](float top, float bottom) {
    return (top * over.a + bottom * under.a * (1 - over.a)) / a;
  };
  return {mix(over.r, under.r), mix(over.g, under.g), mix(over.b, under.b), a};
}

Color WithAlpha(Color color, float alpha) {
  return {color.r, color.g, color.b, color.a * alpha};
}

Color Shade(Color color, float factor) {
  return {color.r * factor, color.g * factor, color.b * factor, color.a};
}

float Cover(float distance) {
  return engine::Mathf::Clamp01(0.5f - distance);
}

float EllipseDistance(float u, float v, float cu, float cv, float ru, float rv, Region region) {
  const float du = (u - cu) / ru, dv = (v - cv) / rv;
  const float scale =
      std::fmin(ru * static_cast<float>(region.width), rv * static_cast<float>(region.height));
  return (std::sqrt(du * du + dv * dv) - 1) * scale;
}

float BoxDistance(float u, float v, float u0, float u1, float v0, float v1, Region region) {
  const float du = std::fmax(u0 - u, u - u1) * static_cast<float>(region.width);
  const float dv = std::fmax(v0 - v, v - v1) * static_cast<float>(region.height);
  return std::fmax(du, dv);
}

Color Filled(Color fill, float distance, float rimShade) {
  const Color rimmed = distance > -RIM ? Shade(fill, rimShade) : fill;
  return WithAlpha(rimmed, Cover(distance));
}

std::shared_ptr<Texture> ClearTexture(const std::string& name, int width, int height) {
  auto texture = std::make_shared<Texture>(name, width, height);
  for (std::uint32_t& pixel : texture->pixels()) pixel = 0;
  ArtCache::BeginPicture(texture);
  return texture;
}

void Paint(Texture& texture, Region region, const Pixel& pixel) {
  if (ArtCache::AlreadyPainted(texture)) return;
  for (int y = 0; y < region.height; ++y) {
    const float v = 1 - (static_cast<float>(y) + 0.5f) / static_cast<float>(region.height);
    for (int x = 0; x < region.width; ++x) {
      const float u = (static_cast<float>(x) + 0.5f) / static_cast<float>(region.width);
      const int px = region.x0 + x, py = region.y0 + y;
      texture.SetPixel(px, py, Texture::PackColor(pixel(u, v, px, py)));
    }
  }
}

void PaintOver(Texture& texture, Region region, const Pixel& pixel) {
  Paint(texture, region, [&](float u, float v, int px, int py) {
    return Over(Texture::UnpackColor(texture.GetPixel(px, py)), pixel(u, v, px, py));
  });
}

}  // namespace rootmire::Painter
