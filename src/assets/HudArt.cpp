/*
 * Draws the battle display's sprites from lists of coloured shapes: progress icons, button and
 * mark icons, and the power-up buttons' faces. A function for each picture returns its Layers,
 * ordered from back to front; Picture turns them into a sprite, and the three public functions
 * keep the results in static caches. Power-up faces take a further step, in which the shop's
 * picture and a padlock are scaled onto a disc. Coordinates are on the 128-unit design grid with y
 * upward, whatever size the sprite is painted at.
 */
#include "assets/HudArt.h"

#include <array>
#include <cmath>
#include <string>
#include <vector>

#include "assets/MenuPaint.h"
#include "assets/Painter.h"
#include "assets/ShopArt.h"
#include "engine/Render.h"
#include "engine/uikit/Sprite.h"

namespace rootmire {

namespace {

using engine::Color;
using engine::Vector2;
using namespace Painter::Shapes;
using namespace MenuPaint;

// Pictures are drawn on a grid of DESIGN pixels and painted at SIZE.
constexpr float DESIGN = 128;
// Changing this alters only the sharpness of the pictures, as Picture scales pixel positions back
// to the design grid.
constexpr int SIZE = 96;
constexpr Vector2 MID{64, 64};
constexpr float TWO_PI = 2 * engine::Mathf::PI;

constexpr Color LEAF = Color::Hex(0x4E8A2F);
constexpr Color DARK = Color::Hex(0x2F2F36);
constexpr Color RED = Color::Hex(0xD93A2B);
constexpr Color PURPLE = Color::Hex(0x7B3FA0);
constexpr Color OLIVE = Color::Hex(0x6F7A3A);
constexpr Color CARROT_ORANGE = Color::Hex(0xF08A24);

// At size 96 the scale is 128 / 96 = 4/3, so pixel position (48, 48) samples the design's middle,
// (64, 64).
std::shared_ptr<engine::ui::Sprite> Picture(const std::string& name, const Layers& layers, int size = SIZE) {
  const float scale = DESIGN / static_cast<float>(size);
  return SpriteOf(
      Painted(name, size, size, [&](Vector2 p, float v) { return Composite(layers, p * scale, v); }), 0);
}

// Joins five four-cornered wedges, each from the centre through an inner corner, a tip and the
// next inner corner. Tips are 72 degrees apart, starting straight up. The first wedge has its
// corners at 54, 90 and 126 degrees and the second starts at 126, so neighbours share an edge and
// leave no gap.
Shape Star(Vector2 c, float outer, float inner) {
  std::vector<Shape> wedges;
  for (int k = 0; k < 5; ++k) {
    const float a = TWO_PI * static_cast<float>(k) / 5 + engine::Mathf::PI / 2;
    const float left = a - TWO_PI / 10;
    const float right = a + TWO_PI / 10;
    wedges.push_back(Polygon({c, c + Vector2{std::cos(left), std::sin(left)} * inner,
                              c + Vector2{std::cos(a), std::sin(a)} * outer,
                              c + Vector2{std::cos(right), std::sin(right)} * inner}));
  }
  return Union(std::move(wedges));
}

// A prize rosette: a scalloped disc with a star over two ribbon tails.
Layers Rosette() {
  constexpr Vector2 centre{64, 76};
  constexpr int SCALLOPS = 12;
  // The base disc fills the gaps between the scallops: their centres, 30 degrees apart on a radius
  // of 40, are about 20.7 from each other, a little more than two radii of 10. The rim reaches 50
  // from the centre, up to y = 126, just inside the grid.
  std::vector<Shape> rim{Circle(centre, 40)};
  for (int k = 0; k < SCALLOPS; ++k) {
    const float a = TWO_PI * static_cast<float>(k) / SCALLOPS;
    rim.push_back(Circle(centre + Vector2{std::cos(a), std::sin(a)} * 40, 10));
  }
  return {{Union({Polygon({{50, 70}, {28, 6}, {42, 14}, {54, 2}, {66, 62}}),
                  Polygon({{78, 70}, {100, 6}, {86, 14}, {74, 2}, {62, 62}})}),
           Painter::Shade(RED, 0.75f)},
          {Union(std::move(rim)), RED},
          {Circle(centre, 32), Color::Hex(0xE8553F)},
          {Star(centre, 24, 10), WHITE, FILL::PLAIN}};
}

// ---- the kinds of level ----

Layers Helmet() {
  // The disc is cut along y = 50, and the brim, which spans 38 to 54, hides the cut.
  return {{Intersect(Circle({64, 50}, 46), HalfPlane({128, 50}, {0, 50})), OLIVE},
          {RoundBox({64, 46}, {54, 8}, 4), Painter::Shade(OLIVE, 0.75f)},
          {Star({64, 76}, 14, 6), GOLD, FILL::FLAT}};
}

Layers Grenade() {
  return {{RoundBox({64, 54}, {32, 40}, 28), Color::Hex(0x4F6B35)},
          {Union({RoundBox({64, 100}, {12, 8}, 2), Ring({86, 104}, 9, 5)}), Color::Hex(0x9AA0A6), FILL::FLAT},
          {Union({RoundBox({64, 54}, {34, 3}, 1), RoundBox({64, 54}, {3, 40}, 1)}), Color::Hex(0x36502A),
           FILL::PLAIN}};
}

Layers Crown() {
  return {{Union({RoundBox({64, 40}, {44, 12}, 3), Polygon({{20, 46}, {48, 46}, {22, 100}}),
                  Polygon({{44, 46}, {84, 46}, {64, 108}}), Polygon({{80, 46}, {108, 46}, {106, 100}})}),
           GOLD},
          {Union({Circle({40, 40}, 5), Circle({64, 40}, 5), Circle({88, 40}, 5)}), RED, FILL::FLAT}};
}

// The border goes on last to cover the ends of the crossed planks: they end at 28 and 100, while
// the border's inner edge is at 30 and 98.
Layers Crate() {
  const Color wood = Color::Hex(0xB07A45);
  return {{RoundBox(MID, {44, 44}, 6), wood},
          {Union({Segment({28, 28}, {100, 100}, 9), Segment({28, 100}, {100, 28}, 9)}),
           Painter::Shade(wood, 0.7f), FILL::PLAIN},
          {Subtract(RoundBox(MID, {44, 44}, 6), RoundBox(MID, {34, 34}, 2)), Painter::Shade(wood, 0.8f),
           FILL::PLAIN}};
}

Layers Slug() {
  const Color body = Color::Hex(0x8E6BBF);
  return {{RoundBox({60, 36}, {48, 20}, 20), body},
          {Circle({90, 58}, 22), body},
          {Union({Segment({84, 74}, {78, 104}, 5), Segment({98, 74}, {106, 102}, 5)}), body, FILL::FLAT},
          {Union({Circle({78, 106}, 7), Circle({106, 104}, 7)}), WHITE, FILL::FLAT},
          {Union({Circle({78, 106}, 3), Circle({106, 104}, 3)}), DARK, FILL::PLAIN}};
}

// The wings mirror each other about x = 64, so a corner at x on one side has its twin at 128 - x:
// 8 and 120, 20 and 108. Move them in pairs.
Layers Bat() {
  return {{Union({Polygon({{64, 70}, {8, 96}, {20, 58}, {4, 40}, {40, 48}}),
                  Polygon({{64, 70}, {120, 96}, {108, 58}, {124, 40}, {88, 48}})}),
           PURPLE},
          {Circle({64, 62}, 20), Painter::Shade(PURPLE, 0.8f)},
          {Union({Polygon({{56, 50}, {60, 50}, {58, 40}}), Polygon({{68, 50}, {72, 50}, {70, 40}})}), WHITE,
           FILL::PLAIN},
          {Union({Circle({56, 66}, 4), Circle({72, 66}, 4)}), RED, FILL::PLAIN}};
}

Layers Eggplant() {
  // Seven circles along a slanted line, growing as they go down, make the tapering pod. The first
  // is at (64, 86) with radius 18, the middle one at (59, 60) with 27, the last at (54, 34) with
  // 36. Centres are under 9 apart, so the outline looks smooth.
  std::vector<Shape> pod;
  for (int k = 0; k <= 6; ++k) {
    const float t = static_cast<float>(k) / 6;
    pod.push_back(Circle({64 - 10 * t, 86 - 52 * t}, 18 + 18 * t));
  }
  return {{Union(std::move(pod)), PURPLE},
          {Polygon({{48, 104}, {80, 104}, {72, 90}, {56, 90}}), LEAF, FILL::FLAT},
          {Segment({64, 104}, {70, 118}, 8), LEAF, FILL::FLAT}};
}

Layers Frog() {
  const Color skin = Color::Hex(0x6DBE45);
  return {{RoundBox({64, 50}, {48, 34}, 30), skin},
          {Union({Circle({40, 86}, 18), Circle({88, 86}, 18)}), skin},
          {Union({Circle({40, 88}, 10), Circle({88, 88}, 10)}), WHITE, FILL::FLAT},
          {Union({Circle({42, 88}, 5), Circle({86, 88}, 5)}), DARK, FILL::PLAIN},
          {Intersect(Ring({64, 54}, 22, 5), HalfPlane({128, 54}, {0, 54})), Painter::Shade(skin, 0.6f),
           FILL::PLAIN}};
}

// The two halves of the glass narrow to the same neck, from x = 62 to 66 at y = 64. The sand is a
// later layer, so it is drawn over the glass rather than seen through it.
Layers Hourglass() {
  const Color sand = Color::Hex(0xE8C26A);
  return {
      {Union({RoundBox({64, 112}, {38, 7}, 3), RoundBox({64, 16}, {38, 7}, 3)}), Color::Hex(0xA8733F)},
      {Union({Polygon({{32, 104}, {96, 104}, {66, 64}, {62, 64}}),
              Polygon({{32, 24}, {96, 24}, {66, 64}, {62, 64}})}),
       Color::Hex(0xDDEEF5, 0.9f), FILL::PLAIN},
      {Union({Polygon({{46, 92}, {82, 92}, {66, 68}, {62, 68}}), Polygon({{38, 26}, {90, 26}, {64, 48}})}),
       sand, FILL::FLAT}};
}

Layers GenericStar() {
  return {{Star(MID, 54, 24), GOLD}};
}

// The display's icon numbers: 14 the captain, 1 grenadorn, 6 the king, 7 a box quota, 8 the
// walking boss, 9 the vampire, 10 the eggplant, 5 the frog, 13 a timed or secret level, the
// plant bosses their plants; 0 and 15 name no kind.
Layers ProgressIconLayers(int icon) {
  // Two numberings meet here: the cases are icon numbers, while these constants are what
  // PlantLayers takes. Icon 4 draws the pepper, slot 6, whereas icon 6 is the crown.
  constexpr int TOMATO = 1, PUMPKIN = 2, PEAS = 3, CUCUMBER = 4, CORN = 5, PEPPER = 6;  // shop slots
  switch (icon) {
    case 1:
      return Grenade();
    case 2:
      return ShopArt::PlantLayers(CUCUMBER);
    case 3:
      return ShopArt::PlantLayers(PUMPKIN);
    case 4:
      return ShopArt::PlantLayers(PEPPER);
    case 5:
      return Frog();
    case 6:
      return Crown();
    case 7:
      return Crate();
    case 8:
      return Slug();
    case 9:
      return Bat();
    case 10:
      return Eggplant();
    case 11:
      return ShopArt::PlantLayers(CORN);
    case 12:
      return ShopArt::PlantLayers(TOMATO);
    case 13:
      return Hourglass();
    case 14:
      return Helmet();
    case 16:
      return ShopArt::PlantLayers(PEAS);
    // Numbers without a kind, such as 0 and 15, still get a picture, so every place in the list of
    // icons is filled.
    default:
      return GenericStar();
  }
}

// ---- buttons and marks ----

Layers IconLayers(HudArt::ICON icon) {
  using ICON = HudArt::ICON;
  // There is no default case, which lets the compiler warn when a new ICON has none of its own.
  // COUNT is no picture and falls through to the empty layers at the end.
  switch (icon) {
    case ICON::PAUSE:
      return {{Union({RoundBox({46, 64}, {11, 34}, 4), RoundBox({82, 64}, {11, 34}, 4)}), WHITE,
               FILL::PICTOGRAM}};
    case ICON::RESUME:
      return {{Polygon({{42, 28}, {42, 100}, {100, 64}}), WHITE, FILL::PICTOGRAM}};
    case ICON::RESTART:
      // The triangle cuts the ring open on its right, from 0 to 45 degrees, and the arrowhead is
      // set into that gap.
      return {{Union({Subtract(Ring(MID, 34, 12), Polygon({{64, 64}, {110, 110}, {128, 64}})),
                      Polygon({{82, 104}, {110, 70}, {74, 68}})}),
               WHITE, FILL::PICTOGRAM}};
    case ICON::ROCKS: {
      const Color stone = Color::Hex(0x8C8478);
      return {
          {Circle({44, 42}, 26), stone},
          {Circle({86, 38}, 22), Painter::Shade(stone, 0.85f)},
          {Circle({66, 80}, 28), Color::Hex(0xA39A8C)},
          {Union({Segment({60, 122}, {54, 110}, 5), Segment({74, 124}, {78, 112}, 5)}), WHITE, FILL::PLAIN}};
    }
    case ICON::FLAG:
      return {{Segment({44, 10}, {44, 118}, 8), Color::Hex(0x6B3F1D), FILL::FLAT},
              {Polygon({{48, 118}, {112, 98}, {48, 76}}), RED}};
    case ICON::CARROT:
      return {{Circle(MID, 60), PAPER},
              {Ring(MID, 56, 6), WOOD, FILL::PLAIN},
              {Polygon({{46, 92}, {84, 92}, {64, 20}}), CARROT_ORANGE},
              {Union({Segment({64, 92}, {52, 114}, 7), Segment({64, 92}, {76, 114}, 7)}), LEAF, FILL::FLAT}};
    case ICON::LIFE_LOST:
      return {{Union({Circle({44, 76}, 28), Circle({84, 76}, 28), Polygon({{18, 68}, {110, 68}, {64, 14}})}),
               RED},
              {Polygon({{60, 104}, {72, 80}, {56, 62}, {70, 36}, {62, 34}, {46, 62}, {62, 80}, {52, 104}}),
               PAPER, FILL::PLAIN}};
    case ICON::STAR:
      return {{Star(MID, 60, 27), GOLD}};
    // Has the same outline as STAR, so a star laid over its slot at the same size covers it
    // exactly. Change both together.
    case ICON::STAR_SLOT:
      return {{Star(MID, 60, 27), Color::Hex(0x5A4630, 0.55f), FILL::PLAIN}};
    case ICON::RING:
      return {{Ring(MID, 52, 10), WHITE, FILL::PLAIN}};
    case ICON::FLASH:
      return {{Ring(MID, 54, 8), Color::Hex(0xFFF2A8, 0.9f), FILL::PLAIN},
              {Ring(MID, 44, 6), Color::Hex(0xFFFFFF, 0.6f), FILL::PLAIN}};
    case ICON::STAMP:
      return Rosette();
    case ICON::KILLED:
      return {{Circle(MID, 56), RED},
              {Union({Segment({38, 38}, {90, 90}, 16), Segment({38, 90}, {90, 38}, 16)}), WHITE,
               FILL::PICTOGRAM}};
    case ICON::COUNT:
      break;
  }
  return {};
}

// ---- the power-up buttons ----

constexpr Vector2 FACE_MIDDLE{64, 66};
// The 128-unit picture shrinks to about 79 units. Half its diagonal is then about 56, so even its
// corners stay inside the face's radius of 58.
constexpr float FACE_PICTURE = 0.62f;  // the picture's share of the disc, as on the other buttons
constexpr Color AVAILABLE_FACE = Color::Hex(0x6DBE45);
constexpr Color LOCKED_FACE = Color::Hex(0x8C8C8C);
// A locked picture keeps some of its colours, so that each power-up is told from the others.
constexpr float LOCKED_GREYING = 0.55f;
// The padlock sits small in the face's lower right, clear of the picture's middle.
constexpr Vector2 PADLOCK_MIDDLE{64, 60};
constexpr Vector2 PADLOCK_AT{95, 33};
constexpr float PADLOCK_SIZE = 0.52f;

// The dark backing is 4 larger in radius than the face but centred 6 lower. It shows 10 units
// below the face, like a shadow, and not at all above, where it ends at y = 122 against the face's
// 124.
Layers Disc(Color fill) {
  return {{Circle({64, 60}, 62), Painter::WithAlpha(OUTLINE, 0.6f), FILL::PLAIN},
          {Circle(FACE_MIDDLE, 58), fill}};
}

// Layers drawn about from moved to at and scaled by size, onto face.
void AddScaled(Layers& face, const Layers& layers, Vector2 from, Vector2 at, float size) {
  for (const Layer& layer : layers) {
    // Copied so that the new layer holds its own shape: the lists passed in are locals of the
    // callers and are gone by the time the face is painted.
    const Shape shape = layer.shape;
    // The point is mapped back into the picture before the shape is asked, and the distance it
    // returns is scaled to match. With size 0.52, a point 5.2 right of at samples 10 right of
    // from, and a distance of 10 there counts as 5.2 here. Without the last factor, edges and
    // outlines would come out at the wrong width.
    face.push_back({[shape, from, at, size](Vector2 p) { return shape(from + (p - at) * (1 / size)) * size; },
                    layer.color, layer.fill});
  }
}

// The picture's layers shrunk onto the disc, and greyed when locked.
void AddPicture(Layers& face, Layers picture, bool locked) {
  if (locked) {
    for (Layer& layer : picture) {
      const Color c = layer.color;
      // The weights follow the eye's sensitivity to each colour and add up to 1, so white stays
      // white. Pure red has grey 0.3 and, moved 0.55 of the way there, becomes (0.615, 0.165,
      // 0.165). Alpha is kept.
      const float grey = 0.3f * c.r + 0.59f * c.g + 0.11f * c.b;
      layer.color = Color::Lerp(c, {grey, grey, grey, c.a}, LOCKED_GREYING);
    }
  }
  AddScaled(face, picture, MID, FACE_MIDDLE, FACE_PICTURE);
}

void AddPadlock(Layers& face) {
  constexpr Color steel = Color::Hex(0x4A4E55);
  // The box cuts away the ring's lower half, below y = 78, and two straight legs at x = 64 - 17
  // and 64 + 17 carry the arch on down. They end at y = 66, under the body, whose top is at 70.
  const Layers padlock{{Union({Subtract(Ring({64, 78}, 17, 7), RoundBox({64, 60}, {30, 18}, 0)),
                               Segment({47, 66}, {47, 78}, 7), Segment({81, 66}, {81, 78}, 7)}),
                        steel, FILL::FLAT},
                       {RoundBox({64, 50}, {28, 20}, 6), Color::Hex(0xD9A52A)},
                       {Union({Circle({64, 54}, 6), RoundBox({64, 42}, {3, 8}, 2)}), steel, FILL::PLAIN}};
  AddScaled(face, padlock, PADLOCK_MIDDLE, PADLOCK_AT, PADLOCK_SIZE);
}

// The order of the steps is the order of drawing: disc, picture, and the padlock on top of both.
Layers PowerupFace(int id, bool locked) {
  Layers face = Disc(locked ? LOCKED_FACE : AVAILABLE_FACE);
  AddPicture(face, ShopArt::PowerupLayers(id), locked);
  if (locked) AddPadlock(face);
  return face;
}

}  // namespace

// Gives two sprites for a power-up, the locked face first and the available one second; callers
// tell them apart by that order alone. An id out of range gives an empty list, and is turned away
// before it can index the cache.
Parts::Sprites HudArt::PowerupFaces(int id) {
  static std::array<std::shared_ptr<engine::ui::Sprite>, 2 * ShopArt::POWERUP_COUNT> cache;
  if (id < 0 || id >= ShopArt::POWERUP_COUNT) return {};
  Parts::Sprites faces;
  for (const bool locked : {true, false}) {
    // Each id owns two neighbouring places: id 3 has 6 for locked and 7 for available. This is why
    // the cache is twice POWERUP_COUNT long.
    const int index = 2 * id + (locked ? 0 : 1);
    faces.push_back(Cached(cache, index, [id, locked] {
      return Picture("hud_powerup_" + std::to_string(id) + (locked ? "_locked" : ""),
                     PowerupFace(id, locked));
    }));
  }
  return faces;
}

// A sprite's place in the list is its icon number. The loop uses Cached only to fill the array,
// which is then copied out whole; the copies share the same sprites.
Parts::Sprites HudArt::ProgressIcons() {
  static std::array<std::shared_ptr<engine::ui::Sprite>, PROGRESS_ICON_COUNT> cache;
  for (int i = 0; i < PROGRESS_ICON_COUNT; ++i)
    Cached(cache, i, [i] { return Picture("hud_progress_" + std::to_string(i), ProgressIconLayers(i)); });
  return {cache.begin(), cache.end()};
}

std::shared_ptr<engine::ui::Sprite> HudArt::Icon(ICON icon) {
  // COUNT gives the cache its length, so it has to stay the last enumerator, and it has no place
  // of its own in the cache.
  static std::array<std::shared_ptr<engine::ui::Sprite>, static_cast<std::size_t>(ICON::COUNT)> cache;
  return Cached(cache, icon, [icon] {
    return Picture("hud_icon_" + std::to_string(static_cast<int>(icon)), IconLayers(icon));
  });
}

}  // namespace rootmire
