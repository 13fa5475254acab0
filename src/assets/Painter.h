#pragma once

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "engine/Math.h"

namespace engine {
class Texture;
}

namespace rootmire {

// The painting the placeholder art shares: compositing, shading, the signed distances of simple
// shapes and the loop that fills a region of a texture pixel by pixel.
namespace Painter {

// A rectangle of a texture, in pixels; y0 is the top row.
struct Region {
  int x0, y0, width, height;
};

// What a pixel shows, from its position in the painted region (u right, v up, 0..1 at pixel
// centres) and its pixel coordinates (for noise).
using Pixel = std::function<engine::Color(float u, float v, int px, int py)>;

engine::Color Over(engine::Color under, engine::Color over);
engine::Color WithAlpha(engine::Color color, float alpha);
engine::Color Shade(engine::Color color, float factor);
// A fixed noise in [0, 1), the same on every machine: the art draws nothing from the game's
// generator, so that a picture is the same on every start.
float Noise(int x, int y, int seed = 0);

// Coverage of a pixel at a signed distance (in pixels, negative inside) from a shape's edge.
float Cover(float distance);
// Signed distance in pixels from an ellipse centred at (cu, cv) with radii (ru, rv) in region units.
float EllipseDistance(float u, float v, float cu, float cv, float ru, float rv, Region region);
// Signed distance in pixels from the box u0..u1, v0..v1.
float BoxDistance(float u, float v, float u0, float u1, float v0, float v1, Region region);
// A filled shape whose outer RIM pixels are shaded by rimShade, so that it reads against any
// background.
constexpr float RIM = 2.0f;
engine::Color Filled(engine::Color fill, float distance, float rimShade);

// A texture whose pixels are all clear: a new placeholder picture. Its painting is kept in the art
// cache by its name and size (see ArtCache.h), so a later start reads it back and its paint steps
// do nothing; what a picture shows must follow from its name, its size and the code alone.
std::shared_ptr<engine::Texture> ClearTexture(const std::string& name, int width, int height);
// Writes what pixel answers into every pixel of the region.
void Paint(engine::Texture& texture, Region region, const Pixel& pixel);
// The same, composited over what the texture already holds.
void PaintOver(engine::Texture& texture, Region region, const Pixel& pixel);

// Shapes drawn in the pixels of a region (x right, y up from its lower-left corner) as signed
// distances in pixels, negative inside, and their combinations.
namespace Shapes {

using Shape = std::function<float(engine::Vector2 p)>;

float Length(engine::Vector2 v);
Shape Circle(engine::Vector2 c, float r);
Shape Ring(engine::Vector2 c, float r, float width);
Shape Segment(engine::Vector2 a, engine::Vector2 b, float width);
Shape RoundBox(engine::Vector2 c, engine::Vector2 half, float radius);
// The half-plane left of the line from a to b.
Shape HalfPlane(engine::Vector2 a, engine::Vector2 b);
Shape Union(std::vector<Shape> shapes);
Shape Intersect(Shape a, Shape b);
Shape Subtract(Shape a, Shape b);
// A convex polygon, its corners in either order.
Shape Polygon(std::vector<engine::Vector2> corners);
// The pixel position of a point (u, v) of the region.
engine::Vector2 PixelOf(float u, float v, Region region);

}  // namespace Shapes

}  // namespace Painter

}  // namespace rootmire
