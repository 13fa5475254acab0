/*
 * Turns small colour functions into texture pixels: a shape gives a signed distance, Filled turns
 * that into a colour with a soft edge and a shaded rim, Over stacks such colours, and Paint stores
 * the result. Distances are in pixels while u and v are shares of a region, which is why the
 * distance functions take the region's size. A picture starts with ClearTexture, which announces
 * it to the art cache; Paint then asks that cache first and may skip its whole pass.
 */
#include "assets/Painter.h"

#include <algorithm>
#include <cmath>
#include <cstdint>

#include "assets/ArtCache.h"
#include "engine/Render.h"

namespace rootmire::Painter {

using engine::Color;
using engine::Texture;

// Colours carry plain, not premultiplied, alpha, so the mix weights each by its alpha and divides
// by the total. White at alpha 0.5 over opaque black gives alpha 1 and channels of 0.5.
Color Over(Color under, Color over) {
  // Most pixels of a picture lie wholly inside or outside each of its shapes: those need no mix.
  if (over.a >= 1) return over;
  if (over.a <= 0 && under.a > 0) return under;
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

float Noise(int x, int y, int seed) {
  std::uint32_t h = static_cast<std::uint32_t>(x) * 0x8DA6B343u ^
                    static_cast<std::uint32_t>(y) * 0xD8163841u ^
                    static_cast<std::uint32_t>(seed) * 0xCB1AB31Fu;
  h ^= h >> 13;
  h *= 0x5BD1E995u;
  h ^= h >> 15;
  // Twenty-four bits fit a float exactly, so the largest result stays just below 1.
  return static_cast<float>(h & 0xFFFFFFu) / static_cast<float>(0x1000000u);
}

float Cover(float distance) {
  // The edge is blended over one pixel: a distance of -0.5 gives full coverage, 0 gives half and
  // 0.5 gives none.
  return engine::Mathf::Clamp01(0.5f - distance);
}

float EllipseDistance(float u, float v, float cu, float cv, float ru, float rv, Region region) {
  const float du = (u - cu) / ru, dv = (v - cv) / rv;
  // The smaller radius in pixels scales the normalised distance. That is exact for a circle; on
  // the longer axis of an ellipse with radii 10 and 5, a point 10 pixels beyond the edge reports
  // only 5.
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
    // Texture rows run down while v runs up, hence the flip; the half puts the sample at the
    // pixel's centre.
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

namespace Shapes {

using engine::Vector2;

float Length(Vector2 v) {
  return std::sqrt(v.x * v.x + v.y * v.y);
}

Shape Circle(Vector2 c, float r) {
  return [=](Vector2 p) { return Length(p - c) - r; };
}

Shape Ring(Vector2 c, float r, float width) {
  return [=](Vector2 p) { return std::fabs(Length(p - c) - r) - width / 2; };
}

Shape Segment(Vector2 a, Vector2 b, float width) {
  return [=](Vector2 p) {
    const Vector2 ab = b - a;
    // a and b must differ, as their squared distance is the divisor. Clamping t gives the segment
    // its round ends.
    const float t =
        std::clamp(((p - a).x * ab.x + (p - a).y * ab.y) / (ab.x * ab.x + ab.y * ab.y), 0.0f, 1.0f);
    return Length(p - (a + ab * t)) - width / 2;
  };
}

Shape RoundBox(Vector2 c, Vector2 half, float radius) {
  return [=](Vector2 p) {
    const float dx = std::fabs(p.x - c.x) - (half.x - radius);
    const float dy = std::fabs(p.y - c.y) - (half.y - radius);
    const float outside = Length({std::max(dx, 0.0f), std::max(dy, 0.0f)});
    return outside + std::min(std::max(dx, dy), 0.0f) - radius;
  };
}

Shape HalfPlane(Vector2 a, Vector2 b) {
  return [=](Vector2 p) {
    const Vector2 d = b - a;
    const float len = Length(d);
    // Negative on the left: with a at (0, 0) and b at (1, 0), the point (0, 1) gives -1.
    return ((p.x - a.x) * d.y - (p.y - a.y) * d.x) / len;
  };
}

Shape Union(std::vector<Shape> shapes) {
  return [shapes = std::move(shapes)](Vector2 p) {
    float d = 1e9f;
    for (const Shape& s : shapes) d = std::min(d, s(p));
    return d;
  };
}

Shape Intersect(Shape a, Shape b) {
  return [=](Vector2 p) { return std::max(a(p), b(p)); };
}

Shape Subtract(Shape a, Shape b) {
  return [=](Vector2 p) { return std::max(a(p), -b(p)); };
}

Shape Polygon(std::vector<Vector2> corners) {
  float area = 0;
  for (std::size_t i = 0; i < corners.size(); ++i) {
    const Vector2 a = corners[i], b = corners[(i + 1) % corners.size()];
    area += a.x * b.y - b.x * a.y;
  }
  // Counter-clockwise, the inside lies left of every side.
  if (area < 0) std::reverse(corners.begin(), corners.end());
  std::vector<Shape> sides;
  for (std::size_t i = 0; i < corners.size(); ++i)
    sides.push_back(HalfPlane(corners[i], corners[(i + 1) % corners.size()]));
  return [sides = std::move(sides)](Vector2 p) {
    // The largest side distance decides, so a point is inside only when it lies left of every
    // side; this is why the polygon must be convex.
    float d = -1e9f;
    for (const Shape& s : sides) d = std::max(d, s(p));
    return d;
  };
}

Vector2 PixelOf(float u, float v, Region region) {
  return {u * static_cast<float>(region.width), v * static_cast<float>(region.height)};
}

}  // namespace Shapes

}  // namespace rootmire::Painter
