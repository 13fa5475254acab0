#pragma once

#include <array>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "assets/Painter.h"
#include "data/PLANT_TYPE.h"
#include "engine/Math.h"

namespace engine {
class Texture;
}
namespace engine::ui {
struct Sprite;
}

namespace rootmire {

// The painting the interface's placeholder art shares: its palette, shapes lit from above,
// white pictograms, pictures painted in pixels and sprites made of them, painted once per run.
namespace MenuPaint {

constexpr engine::Color WOOD = engine::Color::Hex(0x8B5A2B);
constexpr engine::Color PAPER = engine::Color::Hex(0xFFF3D6);
constexpr engine::Color WHITE = engine::Color::Hex(0xFFFFFF);
constexpr engine::Color OUTLINE = engine::Color::Hex(0x2E1E0E, 0.55f);
constexpr engine::Color GOLD = engine::Color::Hex(0xF2B632);
constexpr engine::Color DARK_GOLD = engine::Color::Hex(0xB07A12);

// A sprite of the whole texture, sliced with border pixels on each side when border > 0.
std::shared_ptr<engine::ui::Sprite> SpriteOf(std::shared_ptr<engine::Texture> texture, float border);
// A white pictogram with a soft dark outline, so that it reads on any button; d is the shape's
// signed distance.
engine::Color Pictogram(float d);
// A filled shape lit from above: lighter toward the top (v 1), darker at its rim.
engine::Color Lit(engine::Color fill, float d, float v);
// fill over under, with the rim of the shape at distance d shaded.
engine::Color Blob(engine::Color under, engine::Color fill, float d);
// A battle plant's head over under, filling the square of side pixels centred on centre.
engine::Color PlantHead(engine::Color under, PLANT_TYPE type, engine::Vector2 p, engine::Vector2 centre,
                        float side);
// A picture as a stack of layers, each a shape filled one way, composited bottom-up for every
// pixel: LIT lit from above, FLAT a plain blob with a shaded rim, PLAIN without the rim, PICTOGRAM
// the white pictogram look.
enum class FILL { LIT = 0, FLAT = 1, PLAIN = 2, PICTOGRAM = 3 };
struct Layer {
  Painter::Shapes::Shape shape;
  engine::Color color;
  FILL fill = FILL::LIT;
};
using Layers = std::vector<Layer>;
engine::Color Composite(const Layers& layers, engine::Vector2 p, float v);

// A picture painted pixel by pixel: pixel answers from the pixel position (origin bottom-left)
// and the height share v.
std::shared_ptr<engine::Texture> Painted(
    const std::string& name, int width, int height,
    const std::function<engine::Color(engine::Vector2 p, float v)>& pixel);

// Cached per run: the sprite of key is painted once, when first asked for; null outside the cache.
template <class Key, std::size_t N, class Make>
std::shared_ptr<engine::ui::Sprite> Cached(std::array<std::shared_ptr<engine::ui::Sprite>, N>& cache, Key key,
                                           Make make) {
  const auto index = static_cast<std::size_t>(key);
  if (index >= N) return nullptr;
  if (!cache[index]) cache[index] = make();
  return cache[index];
}

}  // namespace MenuPaint

}  // namespace rootmire
