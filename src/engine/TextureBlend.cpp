/*
 * Blends one picture over another pixel by pixel on the CPU, keeping the outline of the lower one.
 */
#include "engine/TextureBlend.h"

#include <algorithm>

#include "engine/Math.h"
#include "engine/Render.h"

namespace engine {

namespace {

// Texel centres: pixel x of a w-wide texture sits at u = (x + 0.5) / w.
constexpr float HALF = 0.5f;

int Texel(float coordinate, int size) {
  // Coordinates outside 0 to 1 stick to the edge texel instead of repeating; at size 64, 1.0 would
  // give 64 and is held to 63.
  return std::clamp(static_cast<int>(coordinate * static_cast<float>(size)), 0, size - 1);
}

}  // namespace

void OverlayInside(const Texture& base, const Material& overlay, Texture& result) {
  const Texture* top = overlay.mainTexture.get();
  const int w = base.width(), h = base.height();
  for (int y = 0; y < h; ++y) {
    // Row 0 is the top of the picture, v = 1.
    const float v = 1 - (static_cast<float>(y) + HALF) / static_cast<float>(h);
    for (int x = 0; x < w; ++x) {
      const Color under = Texture::UnpackColor(base.GetPixel(x, y));
      if (top == nullptr || under.a <= 0) {
        // Copied in packed form, so the pixel is not changed by unpacking.
        result.SetPixel(x, y, base.GetPixel(x, y));
        continue;
      }
      const float u = (static_cast<float>(x) + HALF) / static_cast<float>(w);
      const Vector2 at{u * overlay.mainTextureScale.x + overlay.mainTextureOffset.x,
                       v * overlay.mainTextureScale.y + overlay.mainTextureOffset.y};
      // The scale and offset work with v upward, so v is flipped back to a row counted from the
      // top.
      const Color over =
          Texture::UnpackColor(top->GetPixel(Texel(at.x, top->width()), Texel(1 - at.y, top->height())));
      Color shown = Color::Lerp(under, over, over.a);
      // The blend mixes alpha as well, so base's own is put back.
      shown.a = under.a;
      result.SetPixel(x, y, Texture::PackColor(shown));
    }
  }
  result.MarkChanged();
}

}  // namespace engine
