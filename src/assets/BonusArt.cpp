/*
 * Paints the bonus pictures in code from lists of layers, a shape with a colour and a fill, where
 * a later layer covers an earlier one. Shapes are written in design units, 128 to the height of a
 * cell or picture with y growing upward; PaintCell scales them for the atlases and Picture for the
 * single images. Each public getter keeps its texture in a function-local static, so the first
 * call paints and registers it and later calls return that same object. Cells are placed by
 * texture offset, so the layouts must agree with the code that samples them.
 */
#include "assets/BonusArt.h"

#include <array>
#include <cmath>
#include <vector>

#include "assets/MenuPaint.h"
#include "assets/Painter.h"
#include "assets/ShopArt.h"
#include "battle/Bonus.h"
#include "data/BONUS_TYPE.h"
#include "engine/Render.h"

namespace rootmire {

namespace {

using engine::Color;
using engine::Vector2;
using namespace Painter::Shapes;
using namespace MenuPaint;

// ATLAS_SIZE, CELL_PIXELS and BonusArt::CELL depend on one another: 512 * 0.25 = 128. Change one
// alone and the painted cells no longer match the quarter that materials show.
constexpr int ATLAS_SIZE = 512;
constexpr int CELL_PIXELS = 128;
constexpr float DESIGN = 128;
constexpr Vector2 MID{64, 64};
constexpr float TWO_PI = 2 * engine::Mathf::PI;

constexpr Color DARK = Color::Hex(0x2F2F36);
constexpr Color WOOD_LIGHT = Color::Hex(0xC08A50);
constexpr Color SILVER = Color::Hex(0xC9D2DA);
constexpr Color DARK_SILVER = Color::Hex(0x8A97A3);

// ---- pickups ----

Layers Reload() {
  // The triangle subtracted from the ring opens it between 0 and 45 degrees, and the small
  // triangle sits at the upper end of that gap as the arrow's head.
  return {{Circle(MID, 56), Color::Hex(0x5FA83A)},
          {Union({Subtract(Ring(MID, 30, 11), Polygon({{64, 64}, {110, 110}, {128, 64}})),
                  Polygon({{80, 102}, {108, 70}, {72, 66}})}),
           WHITE, FILL::PICTOGRAM}};
}

Layers Seeds() {
  const Color sack = Color::Hex(0xB98A55);
  return {
      {Union({RoundBox({64, 50}, {40, 38}, 20), Polygon({{46, 84}, {82, 84}, {92, 104}, {36, 104}})}), sack},
      {RoundBox({64, 86}, {22, 5}, 4), WOOD, FILL::FLAT},
      {Union({Segment({64, 60}, {64, 30}, 7), Intersect(Circle({52, 62}, 16), Circle({70, 50}, 16)),
              Intersect(Circle({78, 62}, 16), Circle({60, 50}, 16))}),
       Color::Hex(0x4E8A2F), FILL::FLAT}};
}

Layers Snowflake() {
  std::vector<Shape> arms;
  // Six arms, 60 degrees apart, with two slanting twigs on each. For k = 0, dir is (1, 0) and side
  // is (0, 1): the arm runs from (64, 64) to (112, 64), and the twigs leave (94, 64) for (106, 76)
  // and (106, 52).
  for (int k = 0; k < 6; ++k) {
    const float a = TWO_PI * static_cast<float>(k) / 6;
    const Vector2 dir{std::cos(a), std::sin(a)};
    arms.push_back(Segment(MID, MID + dir * 48, 9));
    const Vector2 side{-dir.y, dir.x};
    arms.push_back(Segment(MID + dir * 30, MID + dir * 42 + side * 12, 6));
    arms.push_back(Segment(MID + dir * 30, MID + dir * 42 - side * 12, 6));
  }
  return {{Circle(MID, 58), Color::Hex(0x3F86B8)}, {Union(std::move(arms)), WHITE, FILL::PICTOGRAM}};
}

Layers Stun() {
  std::vector<Shape> swirl;
  for (int k = 0; k <= 24; ++k) {
    // t runs from 0 to 1 inclusive over 25 dots, which wind 1.6 turns outward from radius 8 to 42.
    // The angle step is constant, so the dots merge near the middle and stand apart toward the
    // rim.
    const float t = static_cast<float>(k) / 24;
    const float a = TWO_PI * 1.6f * t;
    swirl.push_back(Circle(MID + Vector2{std::cos(a), std::sin(a)} * (8 + 34 * t), 6));
  }
  return {{Circle(MID, 58), Color::Hex(0xE0A22A)}, {Union(std::move(swirl)), WHITE, FILL::PICTOGRAM}};
}

Layers Coin(Color face, Color rim) {
  return {{Circle(MID, 54), face},
          {Ring(MID, 36, 6), rim, FILL::PLAIN},
          {RoundBox(MID, {8, 20}, 3), rim, FILL::FLAT}};
}

Layers Poison() {
  const Color glass = Color::Hex(0x8E5BD8);
  // The last layer repeats the glass colour over the white skull, so its two dots look like holes
  // through to the bottle. It has to stay behind the skull in the list.
  return {{Union({Circle({64, 50}, 40), RoundBox({64, 96}, {14, 18}, 4)}), glass},
          {RoundBox({64, 116}, {18, 6}, 3), WOOD, FILL::FLAT},
          {Union({Circle({64, 54}, 16), RoundBox({64, 38}, {10, 8}, 3)}), WHITE, FILL::PICTOGRAM},
          {Union({Circle({58, 56}, 4), Circle({70, 56}, 4)}), glass, FILL::PLAIN}};
}

Layers Rocks() {
  const Color stone = Color::Hex(0x8C8478);
  return {{Circle({42, 40}, 28), stone},
          {Circle({88, 36}, 24), Painter::Shade(stone, 0.85f)},
          {Circle({66, 82}, 30), Color::Hex(0xA39A8C)}};
}

Layers PickupLayers(BONUS_TYPE type) {
  switch (type) {
    case BONUS_TYPE::RELOAD:
      return Reload();
    case BONUS_TYPE::HEALTH:
      return Seeds();
    case BONUS_TYPE::FROZE:
      return Snowflake();
    case BONUS_TYPE::SLOW:
      return Stun();
    case BONUS_TYPE::COIN_SILVER:
      return Coin(SILVER, DARK_SILVER);
    case BONUS_TYPE::COIN_GOLD:
      return Coin(GOLD, DARK_GOLD);
    case BONUS_TYPE::POISON:
      return Poison();
    case BONUS_TYPE::EARTHQUAKE:
      return Rocks();
    case BONUS_TYPE::AEROBOMB:
    case BONUS_TYPE::TOTAL:
      break;
  }
  // AEROBOMB and TOTAL have no pickup picture and give an empty list. A new type needs its own
  // case above, or it ends here too.
  return {};
}

// ---- boxes ----

Layers CrateLayers() {
  // The pale panel is slightly smaller than the opening of the frame, 44 against 46, so a thin
  // line of the light wood shows between them.
  return {{RoundBox(MID, {56, 56}, 8), WOOD_LIGHT},
          {Subtract(RoundBox(MID, {56, 56}, 8), RoundBox(MID, {46, 46}, 3)), WOOD, FILL::PLAIN},
          {RoundBox(MID, {44, 44}, 3), Color::Hex(0xF5E2B8), FILL::PLAIN}};
}

// The layers drawn over a crate, shrunk toward its middle.
Layers Shrunk(const Layers& layers, float factor) {
  Layers shrunk;
  for (const Layer& layer : layers) {
    // Shrinks by sampling the old shape at a point moved away from the middle: with factor 0.72, a
    // point 36 units from MID reads the shape at 50. The result is a distance in the enlarged
    // space, so it is multiplied by the factor to be in design units again; without that, edges
    // would come out with the wrong softness. The shape is captured by value because the new
    // layers outlive this loop. The factor must not be zero.
    shrunk.push_back(
        {[shape = layer.shape, factor](Vector2 p) { return shape(MID + (p - MID) / factor) * factor; },
         layer.color, layer.fill});
  }
  return shrunk;
}

// Each box's plant, by box number: pepper, cucumber, tomato, sunflower, peas, corn (shop slots).
constexpr std::array<int, 6> BOX_PLANTS = {6, 4, 1, 0, 3, 5};
// A plant that fills the design square reaches 64 * 0.72 = 46 units from the middle, which is the
// inner edge of the crate's frame.
constexpr float BOX_PLANT_SCALE = 0.72f;

// Paints the layers into the atlas cell at texture offset (u, v).
void PaintCell(engine::Texture& atlas, Vector2 offset, const Layers& layers) {
  // Texture offsets count v from the bottom, while the region counts its rows from the top, hence
  // the flip: offset (0.25, 0) gives x = 128 and y = 384. Offsets that are multiples of a quarter
  // are exact in a float, so the casts cut nothing off.
  const Painter::Region cell{static_cast<int>(offset.x * ATLAS_SIZE),
                             static_cast<int>((1 - BonusArt::CELL - offset.y) * ATLAS_SIZE), CELL_PIXELS,
                             CELL_PIXELS};
  // This is 1 while a cell has 128 pixels; it lets the cell resolution change without redrawing
  // the shapes.
  const float scale = DESIGN / CELL_PIXELS;
  Painter::PaintOver(atlas, cell, [&](float u, float v, int, int) {
    return Composite(layers, PixelOf(u, v, cell) * scale, v);
  });
}

std::shared_ptr<engine::Texture> Registered(std::shared_ptr<engine::Texture> texture) {
  engine::Texture::Register(texture);
  return texture;
}

std::shared_ptr<engine::Texture> Picture(const char* name, int width, int height, const Layers& layers) {
  // The scale comes from the height alone, so a picture is 128 design units high whatever its
  // pixel size, and a wider one gets more units across.
  const float scale = DESIGN / static_cast<float>(height);
  return Registered(
      Painted(name, width, height, [&](Vector2 p, float v) { return Composite(layers, p * scale, v); }));
}

}  // namespace

std::shared_ptr<engine::Texture> BonusArt::PickupAtlas() {
  static const std::shared_ptr<engine::Texture> atlas = [] {
    auto texture = Registered(Painter::ClearTexture("bonus_pickups", ATLAS_SIZE, ATLAS_SIZE));
    // The index serves both as the BONUS_TYPE value and as the place in Bonus::_offset, so that
    // table must keep the order of the enum.
    for (int i = 0; i < static_cast<int>(Bonus::_offset.size()); ++i) {
      const auto type = static_cast<BONUS_TYPE>(i);
      PaintCell(*texture, Bonus::_offset[static_cast<std::size_t>(i)], PickupLayers(type));
    }
    return texture;
  }();
  return atlas;
}

std::shared_ptr<engine::Texture> BonusArt::BoxAtlas() {
  static const std::shared_ptr<engine::Texture> atlas = [] {
    auto texture = Registered(Painter::ClearTexture("bonus_target_boxes", ATLAS_SIZE, ATLAS_SIZE));
    for (int id = 0; id < static_cast<int>(BOX_PLANTS.size()); ++id) {
      Layers layers = CrateLayers();
      // The plant's layers go in after the crate's and are therefore drawn over it. They can be
      // moved out because Shrunk returns a fresh list, which lives until the loop ends.
      for (Layer& plant :
           Shrunk(ShopArt::PlantLayers(BOX_PLANTS[static_cast<std::size_t>(id)]), BOX_PLANT_SCALE))
        layers.push_back(std::move(plant));
      // Four boxes to a row, using integer division: box 0 lies at (0, 0.25), box 3 at (0.75,
      // 0.25) and box 5 at (0.25, 0). Two rows fit, for ids 0 to 7; an id of 8 would get a
      // negative v and fall outside the atlas.
      const Vector2 offset{static_cast<float>(id % 4) * CELL, static_cast<float>(1 - id / 4) * CELL};
      PaintCell(*texture, offset, layers);
    }
    return texture;
  }();
  return atlas;
}

std::shared_ptr<engine::Texture> BonusArt::Canopy() {
  static const std::shared_ptr<engine::Texture> canopy = [] {
    constexpr Color red = Color::Hex(0xD93A2B);
    // The dome spans the top half of the picture; the lines run from its rim to the bottom centre.
    std::vector<Shape> stripes;
    for (int k = 0; k < 3; ++k) {
      const float x = 64 + 56 * static_cast<float>(k - 1);
      stripes.push_back(RoundBox({x, 100}, {14, 40}, 0));
    }
    const Shape dome = Intersect(Circle({128, 64}, 110), HalfPlane({256, 76}, {0, 76}));
    // The lines come first so that the dome covers their upper ends, which stop at its straight
    // edge near y = 76. The red bands are intersected with the same dome, so they follow its
    // outline.
    const Layers layers = {
        {Union({Segment({30, 78}, {128, 4}, 3), Segment({90, 76}, {128, 4}, 3),
                Segment({166, 76}, {128, 4}, 3), Segment({226, 78}, {128, 4}, 3)}),
         Color::Hex(0x4A2E14), FILL::PLAIN},
        {dome, WHITE},
        {Intersect(dome, Union({RoundBox({56, 110}, {20, 60}, 0), RoundBox({128, 110}, {20, 60}, 0),
                                RoundBox({200, 110}, {20, 60}, 0)})),
         red}};
    // At 256 by 128 pixels the scale is 1, so x runs from 0 to 256 here and the middle is 128, not
    // MID.
    return Picture("bonus_canopy", 256, 128, layers);
  }();
  return canopy;
}

std::shared_ptr<engine::Texture> BonusArt::Bomb() {
  static const std::shared_ptr<engine::Texture> bomb =
      Picture("bonus_bomb", CELL_PIXELS, CELL_PIXELS,
              {{Circle({64, 56}, 44), DARK},
               {RoundBox({64, 102}, {12, 10}, 3), Color::Hex(0x55555F)},
               {Segment({64, 110}, {80, 122}, 5), Color::Hex(0xB07A45), FILL::FLAT},
               {Circle({84, 122}, 7), Color::Hex(0xF28C28), FILL::FLAT},
               {Circle({46, 72}, 9), WHITE, FILL::FLAT}});
  return bomb;
}

std::shared_ptr<engine::Texture> BonusArt::BonusBox() {
  static const std::shared_ptr<engine::Texture> box = [] {
    Layers layers = CrateLayers();
    // The ribbon's arms are as long as the crate's pale panel, 44, so they end at its edge and
    // leave the frame uncovered.
    layers.push_back({Union({RoundBox(MID, {44, 7}, 0), RoundBox(MID, {7, 44}, 0)}), Color::Hex(0xC8553A)});
    layers.push_back(
        {Union({Ring({50, 76}, 10, 6), Ring({78, 76}, 10, 6)}), Color::Hex(0xC8553A), FILL::FLAT});
    return Picture("bonus_box", CELL_PIXELS, CELL_PIXELS, layers);
  }();
  return box;
}

}  // namespace rootmire
