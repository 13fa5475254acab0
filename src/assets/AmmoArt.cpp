/*
 * Paints the shots' pictures in code and makes the rock's mesh. Each shot hands Shot a function
 * that gives the colour at a point u, v; its shapes come from distances in pixels, negative
 * inside, which Painter turns into cover. The flame atlas is painted cell by cell in the same way.
 * Every public function keeps its result in a static local, so the work is done on the first call
 * and all callers share one object.
 */
#include "assets/AmmoArt.h"

#include <cmath>
#include <string>

#include "assets/Painter.h"
#include "engine/Math.h"
#include "engine/Mesh.h"
#include "engine/Render.h"

namespace rootmire {

namespace {

using engine::Color;
using engine::Texture;
using engine::Vector2;
using engine::Vector3;
using Painter::EllipseDistance;
using Painter::Over;
using Painter::Region;
using Painter::Shade;
using Painter::WithAlpha;

constexpr int SHOT_SIZE = 64;
const Region SHOT_REGION{0, 0, SHOT_SIZE, SHOT_SIZE};
constexpr float RIM_SHADE = 0.45f;

Color Fill(Color fill, float distance) {
  return Painter::Filled(fill, distance, RIM_SHADE);
}

// Lights shots from the upper left: the brightness is 1.1 at u 0, v 1, 0.875 in the middle and
// 0.65 at u 1, v 0.
Color Lit(Color color, float u, float v) {
  return Shade(color, 0.75f + 0.35f * v - 0.1f * u);
}

std::shared_ptr<Texture> Shot(const std::string& name, const Painter::Pixel& pixel) {
  auto texture = Painter::ClearTexture(name, SHOT_SIZE, SHOT_SIZE);
  Painter::Paint(*texture, SHOT_REGION, pixel);
  Texture::Register(texture);
  return texture;
}

// A glossy ball.
Color Ball(Color color, float u, float v, float radius) {
  const Color c = Fill(Lit(color, u, v), EllipseDistance(u, v, 0.5f, 0.5f, radius, radius, SHOT_REGION));
  // The highlight's alpha is multiplied by the ball's, so it can't show outside the ball. For a
  // radius of 0.4 it measures 0.1 by 0.08.
  return Over(c,
              WithAlpha(Color::white(), 0.7f * c.a *
                                            Painter::Cover(EllipseDistance(u, v, 0.38f, 0.62f, radius * 0.25f,
                                                                           radius * 0.2f, SHOT_REGION))));
}

constexpr int FLAME_SIZE = 256;
// Four cells a side make 16 of 64 pixels each; the 11 frames fill the first ones and the other
// five stay clear.
constexpr int FLAME_CELL = FLAME_SIZE / 4;
constexpr int GROWING_FRAMES = 7;
constexpr int LAST_FRAME = 11;

// The cell of frame f (1 to 11) in pixels: reading order from the top-left.
Region FlameCell(int frame) {
  // Frame 7 has index 6, which is column 2, row 1, so its cell starts at 128, 64.
  const int index = frame - 1;
  return {.x0 = (index % 4) * FLAME_CELL,
          .y0 = (index / 4) * FLAME_CELL,
          .width = FLAME_CELL,
          .height = FLAME_CELL};
}

// A tongue of flame that grows to full size by frame 7 and then sinks into embers.
Color FlamePixel(int frame, float u, float v) {
  const float grow = frame <= GROWING_FRAMES ? static_cast<float>(frame) / GROWING_FRAMES : 1;
  // Dividing by 5 keeps the last frame visible: frame 8 gets 0.8 and frame 11 still gets 0.2.
  const float fade = frame <= GROWING_FRAMES ? 1 : 1 - static_cast<float>(frame - GROWING_FRAMES) / 5;
  const float height = 0.45f * grow * (frame <= GROWING_FRAMES ? 1 : fade);
  const float du = (u - 0.5f) / (0.28f * (0.5f + 0.5f * grow));
  const float dv = (v - 0.35f) / std::fmax(height, 0.05f);
  // Shape is 0 at the flame's base point and 1 at its edge. Above the base the width narrows
  // towards the tip; below it, heights count double. At full size the flame spans v 0.125 to 0.8,
  // so it keeps clear of the cell's border.
  const float shape = dv > 0 ? std::hypot(du / (1 - 0.7f * std::fmin(dv, 1.0f)), dv) : std::hypot(du, dv * 2);
  if (shape >= 1) return Color::clear();
  const Color hot = Color::Lerp(Color::Hex(0xFFF3A0), Color::Hex(0xFF5A10), shape);
  const Color ember = Color::Lerp(hot, Color::Hex(0x6A1A08), 1 - fade);
  return WithAlpha(ember, (1 - shape * shape) * (0.4f + 0.6f * fade));
}

}  // namespace

std::shared_ptr<Texture> AmmoArt::Pea() {
  static const auto texture =
      Shot("shot_pea", [](float u, float v, int, int) { return Ball(Color::Hex(0x7ED957), u, v, 0.4f); });
  return texture;
}

std::shared_ptr<Texture> AmmoArt::Seed() {
  static const auto texture = Shot("shot_seed", [](float u, float v, int, int) {
    // A sunflower seed, pointing along +x: dark with pale stripes.
    Color c =
        Fill(Lit(Color::Hex(0x3B2A1E), u, v), EllipseDistance(u, v, 0.5f, 0.5f, 0.44f, 0.22f, SHOT_REGION));
    // Cover reaches 1.5 pixels to either side of each line, for stripes about 3 pixels wide, and
    // c.a keeps them inside the seed.
    for (float sv : {0.42f, 0.58f})
      c = Over(c,
               WithAlpha(Color::Hex(0xE8DDC8), c.a * Painter::Cover(std::fabs(v - sv) * SHOT_SIZE - 1.5f)));
    return c;
  });
  return texture;
}

std::shared_ptr<Texture> AmmoArt::Tomato() {
  static const auto texture = Shot("shot_tomato", [](float u, float v, int, int) {
    const Color c = Ball(Color::Hex(0xE23B2E), u, v, 0.42f);
    // The leaf isn't limited by the ball's alpha, so it can stick out: it reaches v 0.95 and the
    // ball only 0.92.
    return Over(c, Fill(Color::Hex(0x3C8F2B), EllipseDistance(u, v, 0.5f, 0.88f, 0.14f, 0.07f, SHOT_REGION)));
  });
  return texture;
}

std::shared_ptr<Texture> AmmoArt::Cucumber() {
  static const auto texture = Shot("shot_cucumber", [](float u, float v, int, int) {
    // A slice: pale flesh, seeds and a dark green rind.
    Color c = Fill(Color::Hex(0x2F7D2A), EllipseDistance(u, v, 0.5f, 0.5f, 0.44f, 0.44f, SHOT_REGION));
    c = Over(c, Fill(Color::Hex(0xBDE89A), EllipseDistance(u, v, 0.5f, 0.5f, 0.36f, 0.36f, SHOT_REGION)));
    for (int i = 0; i < 6; ++i) {
      // Steps of 60 degrees close the ring, and 0.17 + 0.04 = 0.21 keeps the seeds inside the
      // flesh's 0.36.
      const float a = static_cast<float>(i) * engine::Mathf::PI / 3;
      c = Over(c, Fill(Color::Hex(0xF4F1D0),
                       EllipseDistance(u, v, 0.5f + 0.17f * std::cos(a), 0.5f + 0.17f * std::sin(a), 0.04f,
                                       0.04f, SHOT_REGION)));
    }
    return c;
  });
  return texture;
}

std::shared_ptr<Texture> AmmoArt::Pepper() {
  static const auto texture = Shot("shot_pepper", [](float u, float v, int, int) {
    const Color c =
        Fill(Lit(Color::Hex(0xD42A1C), u, v), EllipseDistance(u, v, 0.55f, 0.5f, 0.4f, 0.2f, SHOT_REGION));
    // The stem covers u 0.06 to 0.22 and the body begins at 0.15, so no gap shows between them.
    return Over(c, Fill(Color::Hex(0x2F7D22), EllipseDistance(u, v, 0.14f, 0.52f, 0.08f, 0.1f, SHOT_REGION)));
  });
  return texture;
}

std::shared_ptr<Texture> AmmoArt::Rock() {
  static const auto texture = Shot("shot_rock", [](float u, float v, int, int) {
    // A lumpy stone: a circle pushed in and out around its rim.
    const float angle = std::atan2(v - 0.5f, u - 0.5f);
    // Whole multiples of the angle keep the rim joined where atan2 jumps from pi to minus pi. The
    // radius can't pass 0.47, so the stone fits the picture.
    const float radius = 0.4f + 0.04f * std::sin(5 * angle) + 0.03f * std::cos(3 * angle + 1);
    Color c = Fill(Lit(Color::Hex(0x8C847B), u, v), (std::hypot(u - 0.5f, v - 0.5f) - radius) * SHOT_SIZE);
    return Over(c, WithAlpha(Color::Hex(0x5F5952), c.a * Painter::Cover(EllipseDistance(
                                                             u, v, 0.62f, 0.4f, 0.08f, 0.05f, SHOT_REGION))));
  });
  return texture;
}

std::shared_ptr<Texture> AmmoArt::FlameAtlas() {
  static const std::shared_ptr<Texture> texture = [] {
    auto atlas = Painter::ClearTexture("fire_atlas", FLAME_SIZE, FLAME_SIZE);
    for (int frame = 1; frame <= LAST_FRAME; ++frame)
      Painter::Paint(*atlas, FlameCell(frame),
                     [frame](float u, float v, int, int) { return FlamePixel(frame, u, v); });
    Texture::Register(atlas);
    return atlas;
  }();
  return texture;
}

std::shared_ptr<engine::Mesh> AmmoArt::RockMesh() {
  static const std::shared_ptr<engine::Mesh> mesh = [] {
    auto made = std::make_shared<engine::Mesh>();
    made->name = "rock";
    // Drawn facing the camera, then turned back by the throw's nominal tilt.
    const engine::Quaternion undo = engine::Quaternion::Euler({270, 90, 270}).Inverse();
    constexpr float HALF = 0.3f;  // the rock's natural hit radius
    // Turning the corners by the inverse cancels the tilt, so a rock rotated by Euler 270, 90, 270
    // shows its picture upright.
    for (const Vector2 corner :
         {Vector2{-HALF, -HALF}, Vector2{-HALF, HALF}, Vector2{HALF, HALF}, Vector2{HALF, -HALF}})
      made->vertices.push_back(undo * Vector3{corner.x, corner.y, 0});
    // These follow the order of the corners above; changing one list without the other would turn
    // or mirror the picture.
    made->uv = {{0, 0}, {0, 1}, {1, 1}, {1, 0}};
    made->SetTriangles({0, 1, 2, 2, 3, 0});
    return made;
  }();
  return mesh;
}

}  // namespace rootmire
