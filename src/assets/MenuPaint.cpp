/*
 * Turns signed distances to shapes into colours, and colours into textures and sprites. Painted
 * makes a clear texture and asks a callback for each pixel. Such a callback can hand its point to
 * Composite, which runs a stack of layers from first to last through the fill helpers, each laid
 * over the colour so far.
 */
#include "assets/MenuPaint.h"

#include "assets/Painter.h"
#include "assets/PlantArt.h"
#include "engine/Render.h"
#include "engine/uikit/Sprite.h"

namespace rootmire::MenuPaint {

using engine::Color;
using engine::Vector2;

std::shared_ptr<engine::ui::Sprite> SpriteOf(std::shared_ptr<engine::Texture> texture, float border) {
  auto sprite = engine::ui::Sprite::Create(std::move(texture));
  sprite->border = {border, border, border, border};
  return sprite;
}

Color Pictogram(float d) {
  // Taking 4 from the distance grows the shape by 4, so at d = 3 the outline is measured at -1,
  // inside, while the white is still outside.
  const Color outline = Painter::WithAlpha(OUTLINE, Painter::Cover(d - 4));
  return Painter::Over(outline, Painter::WithAlpha(WHITE, Painter::Cover(d)));
}

Color Lit(Color fill, float d, float v) {
  const Color lit = Color::Lerp(Painter::Shade(fill, 0.85f), Color::Lerp(fill, WHITE, 0.25f), v);
  return Painter::Filled(lit, d, 0.65f);
}

Color Blob(Color under, Color fill, float d) {
  // Most pixels lie wholly outside a shape, or inside it clear of its rim: they need no mix.
  if (Painter::Cover(d) <= 0) return under;
  // A translucent fill must go on to the mix even deep inside, or what lies under it would be
  // lost.
  if (d <= -Painter::RIM && fill.a >= 1) return fill;
  return Painter::Over(under, Painter::Filled(fill, d, 0.7f));
}

Color PlantHead(Color under, PLANT_TYPE type, Vector2 p, Vector2 centre, float side) {
  // Maps the square to 0 to 1: with side 100 and centre 50, x = 0 gives 0 and x = 100 gives 1.
  const float u = (p.x - centre.x) / side + 0.5f, v = (p.y - centre.y) / side + 0.5f;
  if (u < 0 || u > 1 || v < 0 || v > 1) return under;
  return Painter::Over(under, PlantArt::Head(type, u, v, static_cast<int>(side)));
}

// Beyond this distance outside a shape nothing of it shows, its outline included.
constexpr float REACH = 6;

Color Composite(const Layers& layers, Vector2 p, float v) {
  Color c = Color::clear();
  for (const Layer& layer : layers) {
    const float d = layer.shape(p);
    // The pictogram's outline reaches furthest, 4 units out, so this cut drops nothing visible.
    if (d > REACH) continue;
    switch (layer.fill) {
      case FILL::LIT:
        c = Painter::Over(c, Lit(layer.color, d, v));
        break;
      case FILL::FLAT:
        c = Blob(c, layer.color, d);
        break;
      case FILL::PLAIN:
        c = Painter::Over(c, Painter::Filled(layer.color, d, 1));
        break;
      case FILL::PICTOGRAM:
        c = Painter::Over(c, Pictogram(d));
        break;
    }
  }
  return c;
}

std::shared_ptr<engine::Texture> Painted(const std::string& name, int width, int height,
                                         const std::function<Color(Vector2 p, float v)>& pixel) {
  auto texture = Painter::ClearTexture(name, width, height);
  const Painter::Region region{0, 0, width, height};
  Painter::Paint(*texture, region, [&](float u, float v, int, int) {
    return pixel(Painter::Shapes::PixelOf(u, v, region), v);
  });
  return texture;
}

}  // namespace rootmire::MenuPaint
