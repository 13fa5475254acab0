#pragma once

namespace engine {

class Material;
class Texture;

// Lays overlay's texture over base inside base's outline and writes the picture to result (of
// base's size): each opaque pixel of base blends toward the overlay texel that the material's
// scale and offset map it to, by that texel's alpha, and keeps base's alpha; clear pixels stay as
// they are. For looks the engine would draw with a second texture on one surface. Without an
// overlay texture result is a copy of base.
void OverlayInside(const Texture& base, const Material& overlay, Texture& result);

}  // namespace engine
