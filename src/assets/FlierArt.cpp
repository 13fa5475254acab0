/*
 * Paints the flier pictures pixel by pixel: a painter takes a position u, v within its region,
 * measures how far it lies from simple shapes, and lays colours over each other from back to
 * front. For the two rigs, RigArt::Atlas gets a part table and a callback that picks the painter
 * by part number, so each table and its enum must keep the same order. The single pictures go
 * through Picture, which registers them, and are then held in function statics. Atlases are not
 * held here, so a caller that wants to reuse one must keep it.
 */
#include "assets/FlierArt.h"

#include <cmath>
#include <vector>

#include "assets/Painter.h"
#include "engine/Render.h"

namespace rootmire {

namespace {

using engine::Color;
using engine::Texture;
using engine::Vector2;
using Painter::BoxDistance;
using Painter::EllipseDistance;
using Painter::Over;
using Painter::Region;
using Painter::Shade;
using Painter::WithAlpha;
using RigArt::Fill;
using RigArt::Lit;
namespace Shapes = Painter::Shapes;

constexpr Color DARK = Color::Hex(0x1E1A18);
constexpr Color WHITE = Color::Hex(0xF4F1EA);
constexpr Color GLASS = Color::Hex(0xBFE3F2, 0.75f);
constexpr Color SKIN = Color::Hex(0xF1C27D);
constexpr Color LEATHER = Color::Hex(0x6B4226);
constexpr Color METAL = Color::Hex(0x8A9096);
constexpr Color WOOD = Color::Hex(0xB07A3E);

// The distance of a pixel from a polygon given in the region's units.
float PolygonDistance(float u, float v, std::vector<Vector2> corners, const Region& r) {
  // The corners come by value because they are rewritten in place. They and the point are turned
  // into pixels first, since a region need not be square: in the 128 by 36 fuselage, 0.1 of u is
  // 12.8 pixels but 0.1 of v is only 3.6.
  for (Vector2& c : corners) c = Shapes::PixelOf(c.x, c.y, r);
  return Shapes::Polygon(std::move(corners))(Shapes::PixelOf(u, v, r));
}

// ---- birds ----

// clang-format off
constexpr RigBone BIRD_BONES[] = {
    {"Body", {0, 0, 0}}, {"Body/Head", {-0.2f, 0.04f, 0}}, {"Body/WingBack", {0.04f, 0.07f, 0}},
    {"Body/WingFront", {0, 0.07f, 0}}, {"Body/Tail", {0.2f, 0, 0}},
};
// Row numbers of BIRD_PARTS, not bone numbers: the tail is part 1 but bone 4. BirdPixel uses the
// number both to find the region and to choose the painter, so a row moved in the table has to
// move here too.
enum BIRD_PART : int { B_WING_BACK = 0, B_TAIL = 1, B_BODY = 2, B_HEAD = 3, B_WING_FRONT = 4 };
constexpr RigPart BIRD_PARTS[] = {
    {.bone = FlierArt::WING_BACK, .x0 = -0.08f, .x1 = 0.18f, .y0 = 0.04f, .y1 = 0.44f, .region = {44, 50, 44, 64}},
    {.bone = FlierArt::BIRD_TAIL, .x0 = 0.14f, .x1 = 0.44f, .y0 = -0.13f, .y1 = 0.11f, .region = {88, 50, 40, 40}},
    {.bone = FlierArt::BIRD_BODY, .x0 = -0.28f, .x1 = 0.27f, .y0 = -0.18f, .y1 = 0.18f, .region = {0, 0, 80, 50}},
    {.bone = FlierArt::BIRD_HEAD_BONE, .x0 = -0.46f, .x1 = -0.12f, .y0 = -0.1f, .y1 = 0.26f, .region = {80, 0, 48, 50}},
    {.bone = FlierArt::WING_FRONT, .x0 = -0.12f, .x1 = 0.16f, .y0 = 0.03f, .y1 = 0.45f, .region = {0, 50, 44, 64}},
};
// clang-format on

Color Wing(Color color, float u, float v, const Region& r) {
  Color c = Fill(Lit(color, u, v), EllipseDistance(u, v, 0.5f, 0.55f, 0.42f, 0.45f, r));
  // Flight feathers: darker quills toward the tip.
  if (v > 0.55f && std::fmod(u * 5, 1.0f) < 0.18f) c = Shade(c, 0.7f);
  return c;
}

Color BirdBody(const BirdLook& look, float u, float v, const Region& r) {
  Color c = Fill(Lit(look.body, u, v), EllipseDistance(u, v, 0.5f, 0.5f, 0.48f, 0.44f, r));
  // The belly's cover is multiplied by the body's alpha to keep it inside the outline. The point
  // 0.2, 0.15, for example, lies within the belly's ellipse but just outside the body's, and would
  // otherwise show as a pale bump.
  const Color belly =
      WithAlpha(look.belly, c.a * Painter::Cover(EllipseDistance(u, v, 0.42f, 0.33f, 0.36f, 0.24f, r)));
  return Over(c, belly);
}

Color BirdHead(const BirdLook& look, float u, float v, const Region& r) {
  Color c = Fill(Lit(look.head, u, v), EllipseDistance(u, v, 0.62f, 0.45f, 0.36f, 0.4f, r));
  if (look.headShape == BIRD_HEAD::CREST) {
    // Each feather's tip leans twice as far as its base, so the three fan out: the tips land at u
    // 0.21, 0.45 and 0.69. The bases at v 0.7 sit inside the head's ellipse, which leaves no gap
    // under them.
    for (const float lean : {-0.12f, 0.0f, 0.12f}) {
      const float d =
          PolygonDistance(u, v, {{0.52f + lean, 0.7f}, {0.62f + lean, 0.7f}, {0.45f + 2 * lean, 1.0f}}, r);
      c = Over(c, Fill(look.beak, d));
    }
  } else if (look.headShape == BIRD_HEAD::BALD) {
    // A ruff of pale feathers where the bare neck meets the body.
    c = Over(c, Fill(WHITE, EllipseDistance(u, v, 0.9f, 0.2f, 0.22f, 0.26f, r)));
  }
  // The tip at u 0 makes the bird face left. The beak's base at 0.34 reaches past the head's left
  // edge at 0.26, so the two overlap.
  c = Over(c, Fill(look.beak, PolygonDistance(u, v, {{0.0f, 0.4f}, {0.34f, 0.6f}, {0.34f, 0.28f}}, r)));
  c = Over(c, Fill(WHITE, EllipseDistance(u, v, 0.5f, 0.58f, 0.1f, 0.1f, r)));
  // The pupil sits 0.03 left of the white's centre, so the bird looks ahead.
  return Over(c, Fill(DARK, EllipseDistance(u, v, 0.47f, 0.58f, 0.05f, 0.05f, r)));
}

Color BirdTail(const BirdLook& look, float u, float v, const Region& r) {
  Color c =
      Fill(Lit(look.wing, u, v), PolygonDistance(u, v, {{0.0f, 0.45f}, {1.0f, 0.95f}, {1.0f, 0.05f}}, r));
  // Darkens four thin bars, starting at v 0, 0.25, 0.5 and 0.75, each 0.0375 high.
  if (std::fmod(v * 4, 1.0f) < 0.15f) c = Shade(c, 0.75f);
  return c;
}

Color BirdPixel(const BirdLook& look, int part, bool damaged, float u, float v, int px, int py) {
  // The part number indexes the table unchecked, so it must be one of BIRD_PART's values.
  const Region& r = BIRD_PARTS[part].region;
  Color c;
  switch (part) {
    case B_WING_BACK:
      // The same wing as the front one, shaded so that the two can be told apart where they
      // overlap.
      c = Shade(Wing(look.wing, u, v, r), 0.75f);
      break;
    case B_TAIL:
      c = BirdTail(look, u, v, r);
      break;
    case B_BODY:
      c = BirdBody(look, u, v, r);
      break;
    case B_HEAD:
      c = BirdHead(look, u, v, r);
      break;
    default:
      c = Wing(look.wing, u, v, r);
      break;
  }
  // Damage goes on last, over the finished colour, so one rule serves all the parts. It works from
  // the pixel's px and py rather than from u and v.
  return damaged ? RigArt::Damaged(c, px, py) : c;
}

// ---- planes ----

// clang-format off
constexpr RigBone PLANE_BONES[] = {
    {"Body", {0, 0, 0}}, {"Body/Propeller", {-0.58f, 0, 0}}, {"Body/Pilot", {0.02f, 0.12f, 0}},
    {"Body/Cargo", {0.02f, -0.12f, 0}},
};
// Row numbers of PLANE_PARTS, in its order. Tail, fuselage and wing are three parts on the one
// PLANE_BODY bone, so they move together, while pilot, cargo and propeller each have a bone of
// their own.
enum PLANE_PART : int { P_TAIL = 0, P_FUSELAGE = 1, P_PILOT = 2, P_WING = 3, P_CARGO = 4, P_PROPELLER = 5 };
constexpr RigPart PLANE_PARTS[] = {
    {.bone = FlierArt::PLANE_BODY, .x0 = 0.36f, .x1 = 0.62f, .y0 = 0.02f, .y1 = 0.34f, .region = {0, 36, 40, 48}},
    {.bone = FlierArt::PLANE_BODY, .x0 = -0.56f, .x1 = 0.6f, .y0 = -0.15f, .y1 = 0.15f, .region = {0, 0, 128, 36}},
    {.bone = FlierArt::PILOT, .x0 = -0.14f, .x1 = 0.14f, .y0 = 0.06f, .y1 = 0.34f, .region = {40, 36, 40, 40}},
    {.bone = FlierArt::PLANE_BODY, .x0 = -0.26f, .x1 = 0.26f, .y0 = -0.09f, .y1 = 0.06f, .region = {0, 84, 72, 22}},
    {.bone = FlierArt::CARGO, .x0 = -0.15f, .x1 = 0.19f, .y0 = -0.36f, .y1 = -0.1f, .region = {96, 36, 32, 32}},
    {.bone = FlierArt::PROPELLER, .x0 = -0.62f, .x1 = -0.55f, .y0 = -0.3f, .y1 = 0.3f, .region = {80, 36, 16, 80}},
};
// clang-format on

Color Emblem(const PlaneLook& look, float u, float v, const Region& r) {
  const Vector2 p = Shapes::PixelOf(u, v, r);
  const Vector2 c = Shapes::PixelOf(0.4f, 0.5f, r);
  // The radius comes from the height alone and the shapes are measured in pixels, so the badge
  // stays round in a wide region. With the fuselage's height of 36 it is 12.96 pixels.
  const float radius = 0.36f * static_cast<float>(r.height);
  Color out = Fill(WHITE, Shapes::Circle(c, radius)(p));
  if (look.friendly) {
    std::vector<Vector2> star;
    for (int i = 0; i < 10; ++i) {
      // Ten corners, 36 degrees apart, starting straight up. Even ones are the points at 0.9 of
      // the radius, odd ones the notches at 0.38.
      const float angle = engine::Mathf::PI / 2 + static_cast<float>(i) * engine::Mathf::PI / 5;
      const float reach = (i % 2 == 0 ? 0.9f : 0.38f) * radius;
      star.push_back(c + Vector2{std::cos(angle), std::sin(angle)} * reach);
    }
    // A star is no convex polygon: its five points and the middle together.
    float d = Shapes::Circle(c, 0.38f * radius)(p);
    // Each point is a convex piece made of the middle, a notch, the tip and the next notch; the
    // smallest distance joins them. Adding 9 steps back one corner without going negative: for i =
    // 0 the corners are 9, 0 and 1. The circle above covers the edges the pieces share, where a
    // piece's own distance is about zero.
    for (int i = 0; i < 10; i += 2) {
      d = std::fmin(d, Shapes::Polygon({c, star[static_cast<std::size_t>((i + 9) % 10)],
                                        star[static_cast<std::size_t>(i)],
                                        star[static_cast<std::size_t>((i + 1) % 10)]})(p));
    }
    return Over(out, Fill(look.emblem, d));
  }
  const float arm = 0.7f * radius, thick = 0.22f * radius;
  const float cross =
      std::fmin(Shapes::RoundBox(c, {arm, thick}, 1)(p), Shapes::RoundBox(c, {thick, arm}, 1)(p));
  return Over(out, Fill(look.emblem, cross));
}

Color Fuselage(const PlaneLook& look, float u, float v, const Region& r) {
  // The smaller of two distances joins the shapes: the ellipse rounds off the nose, where the
  // polygon alone would end in a straight edge at u 0.06.
  const float hull = std::fmin(
      PolygonDistance(
          u, v, {{0.06f, 0.12f}, {0.06f, 0.88f}, {0.7f, 0.96f}, {1.0f, 0.72f}, {1.0f, 0.5f}, {0.7f, 0.04f}},
          r),
      EllipseDistance(u, v, 0.07f, 0.5f, 0.07f, 0.38f, r));
  Color c = Fill(Lit(look.body, u, v), hull);
  // Outside the hull there is nothing to decorate, so the stripe, the metal nose and the costlier
  // emblem are skipped.
  if (c.a <= 0) return c;
  if (u > 0.58f && u < 0.64f) c = Over(c, WithAlpha(look.stripe, c.a));
  if (u < 0.05f) c = Over(c, WithAlpha(METAL, c.a));
  return Over(c, WithAlpha(Emblem(look, u, v, r), c.a));
}

Color Pilot(float u, float v, const Region& r) {
  // The order of the layers matters: the cap covers the top of the face, the dark strap crosses
  // both, and the lens is drawn over the strap because its glass is partly see-through.
  Color c = Fill(SKIN, EllipseDistance(u, v, 0.5f, 0.42f, 0.26f, 0.28f, r));
  c = Over(c, Fill(LEATHER, EllipseDistance(u, v, 0.52f, 0.56f, 0.28f, 0.2f, r)));
  c = Over(c, Fill(DARK, BoxDistance(u, v, 0.2f, 0.55f, 0.42f, 0.52f, r)));
  c = Over(c, Fill(GLASS, EllipseDistance(u, v, 0.3f, 0.47f, 0.1f, 0.08f, r)));
  // The canopy's glass over the pilot.
  return Over(c, WithAlpha(GLASS, 0.35f * Painter::Cover(EllipseDistance(u, v, 0.5f, 0.3f, 0.48f, 0.6f, r))));
}

Color Cargo(const PlaneLook& look, float u, float v, int px, const Region& r) {
  switch (look.cargo) {
    case PLANE_CARGO::CRATE: {
      Color c = Fill(Lit(WOOD, u, v), BoxDistance(u, v, 0.05f, 0.95f, 0.08f, 0.92f, r));
      // Plank lines fall on each eighth pixel column, and a brace runs along the diagonal where u
      // and v differ by less than 0.06. Both take the crate's alpha, so they end at its edge.
      if (px % 8 == 0 || std::fabs(u - v) < 0.06f) c = Over(c, WithAlpha(Shade(WOOD, 0.6f), c.a));
      return c;
    }
    case PLANE_CARGO::BOMB: {
      Color c = Fill(Lit(Shade(METAL, 0.5f), u, v), EllipseDistance(u, v, 0.45f, 0.45f, 0.4f, 0.3f, r));
      return Over(c,
                  Fill(look.stripe, PolygonDistance(u, v, {{0.8f, 0.45f}, {1.0f, 0.85f}, {1.0f, 0.05f}}, r)));
    }
    case PLANE_CARGO::DOOR:
      break;
  }
  // Only DOOR gets here, as the other cargoes return above. The panel fills the upper half of the
  // region, with its handle near the right end.
  Color c = Fill(Lit(Shade(look.body, 0.75f), u, v), BoxDistance(u, v, 0.1f, 0.9f, 0.5f, 0.95f, r));
  return Over(c, Fill(DARK, EllipseDistance(u, v, 0.8f, 0.72f, 0.05f, 0.06f, r)));
}

Color PlanePixel(const PlaneLook& look, int part, bool damaged, float u, float v, int px, int py) {
  const Region& r = PLANE_PARTS[part].region;
  Color c;
  switch (part) {
    case P_TAIL:
      c = Fill(Lit(look.body, u, v),
               PolygonDistance(u, v, {{0.0f, 0.0f}, {0.45f, 0.0f}, {1.0f, 1.0f}, {0.62f, 1.0f}}, r));
      // The stripe covers the fin above v 0.6 and takes the fin's alpha, so it follows the slanted
      // edges.
      if (c.a > 0 && v > 0.6f) c = Over(c, WithAlpha(look.stripe, c.a));
      break;
    case P_FUSELAGE:
      c = Fuselage(look, u, v, r);
      break;
    case P_PILOT:
      c = Pilot(u, v, r);
      break;
    case P_WING:
      c = Fill(Lit(look.wing, u, v), EllipseDistance(u, v, 0.5f, 0.5f, 0.49f, 0.45f, r));
      if (c.a > 0 && u > 0.7f && u < 0.73f) c = Shade(c, 0.6f);
      break;
    case P_CARGO:
      c = Cargo(look, u, v, px, r);
      break;
    default:
      c = Fill(Lit(METAL, u, v), BoxDistance(u, v, 0.2f, 0.8f, 0.02f, 0.98f, r));
      c = Over(c, Fill(DARK, EllipseDistance(u, v, 0.5f, 0.5f, 0.45f, 0.1f, r)));
      break;
  }
  return damaged ? RigArt::Damaged(c, px, py) : c;
}

// ---- small pictures ----

std::shared_ptr<Texture> Picture(const std::string& name, int width, int height,
                                 const Painter::Pixel& pixel) {
  // Registers the texture only once it is painted. Calling this again would paint and register a
  // second texture under the same name, which is why the callers keep the result in statics.
  auto texture = Painter::ClearTexture(name, width, height);
  Painter::Paint(*texture, {0, 0, width, height}, pixel);
  Texture::Register(texture);
  return texture;
}

// Each region below must match the size its picture is made with, because the painters convert u
// and v to pixels through it.
constexpr int BOMB_WIDTH = 128, BOMB_HEIGHT = 64;
const Region BOMB_REGION{0, 0, BOMB_WIDTH, BOMB_HEIGHT};
constexpr int FLY_SIZE = 64;
const Region FLY_REGION{0, 0, FLY_SIZE, FLY_SIZE};
constexpr int CHUTE_WIDTH = 128, CHUTE_HEIGHT = 96;
const Region CHUTE_REGION{0, 0, CHUTE_WIDTH, CHUTE_HEIGHT};

Color BombPixel(bool heavy, float u, float v) {
  const Region& r = BOMB_REGION;
  const Color body = heavy ? Color::Hex(0x3B3F44) : Color::Hex(0x4E555C);
  const Color band = heavy ? Color::Hex(0xC0392B) : Color::Hex(0xE8C547);
  Color c = Fill(Lit(Shade(METAL, 0.55f), u, v),
                 PolygonDistance(u, v, {{0.72f, 0.5f}, {0.98f, 0.95f}, {0.98f, 0.05f}}, r));
  // The body is laid over the tail fin's point: the fin starts at u 0.72 and the body reaches to
  // 0.8, so they join without a gap.
  c = Over(c, Fill(Lit(body, u, v), EllipseDistance(u, v, 0.42f, 0.5f, 0.38f, 0.32f, r)));
  if (c.a > 0 && u > 0.56f && u < 0.62f) c = Over(c, WithAlpha(band, c.a));
  return Over(c, WithAlpha(Color::white(),
                           0.5f * Painter::Cover(EllipseDistance(u, v, 0.3f, 0.64f, 0.12f, 0.06f, r))));
}

Color FlyPixel(float u, float v) {
  const Region& r = FLY_REGION;
  // Both wings are painted first and at 0.6 alpha, so the solid body hides their roots and they
  // show through each other where they cross.
  Color c = WithAlpha(Color::Hex(0xDDEEFF),
                      0.6f * Painter::Cover(EllipseDistance(u, v, 0.62f, 0.74f, 0.2f, 0.24f, r)));
  c = Over(c, WithAlpha(Color::Hex(0xDDEEFF),
                        0.6f * Painter::Cover(EllipseDistance(u, v, 0.45f, 0.76f, 0.16f, 0.22f, r))));
  c = Over(c, Fill(Color::Hex(0x2B2B2B), EllipseDistance(u, v, 0.5f, 0.4f, 0.3f, 0.18f, r)));
  c = Over(c, Fill(Color::Hex(0x2B2B2B), EllipseDistance(u, v, 0.2f, 0.42f, 0.13f, 0.13f, r)));
  return Over(c, Fill(Color::Hex(0xD0312D), EllipseDistance(u, v, 0.15f, 0.46f, 0.07f, 0.07f, r)));
}

Color ChutePixel(float u, float v) {
  const Region& r = CHUTE_REGION;
  constexpr float RIM_V = 0.45f;
  const Color red = Color::Hex(0xD9453B);
  Color c = Color::clear();
  // The lines from the canopy's rim to the walker's hands.
  const Vector2 p = Shapes::PixelOf(u, v, r);
  const Vector2 hands = Shapes::PixelOf(0.5f, 0.0f, r);
  // Four lines spread evenly along the rim and meet at the bottom middle.
  for (const float rim : {0.06f, 0.34f, 0.66f, 0.94f}) {
    const float d = Shapes::Segment(hands, Shapes::PixelOf(rim, RIM_V, r), 1.5f)(p);
    c = Over(c, WithAlpha(DARK, 0.8f * Painter::Cover(d)));
  }
  // Cutting off everything under the rim turns the ellipse below, which is centred on the rim,
  // into a dome. Only the lines remain there.
  if (v < RIM_V) return c;
  // Five red and white pairs, each 0.2 wide: u 0.05 gives 0.25 and is red, u 0.15 gives 0.75 and
  // is white.
  const Color stripe = std::fmod(u * 5, 1.0f) < 0.5f ? red : WHITE;
  return Over(c, Fill(Lit(stripe, u, v), EllipseDistance(u, v, 0.5f, RIM_V, 0.48f, 0.54f, r)));
}

}  // namespace

std::span<const RigBone> FlierArt::BirdBones() {
  return BIRD_BONES;
}

std::span<const RigPart> FlierArt::BirdParts() {
  return BIRD_PARTS;
}

std::shared_ptr<Texture> FlierArt::BirdAtlas(const std::string& name, const BirdLook& look) {
  // The look is captured by reference, so the callback is good only while this call runs.
  return RigArt::Atlas(name, BIRD_PARTS, [&look](int part, bool damaged, float u, float v, int px, int py) {
    return BirdPixel(look, part, damaged, u, v, px, py);
  });
}

std::span<const RigBone> FlierArt::PlaneBones() {
  return PLANE_BONES;
}

std::span<const RigPart> FlierArt::PlaneParts() {
  return PLANE_PARTS;
}

std::shared_ptr<Texture> FlierArt::PlaneAtlas(const std::string& name, const PlaneLook& look) {
  return RigArt::Atlas(name, PLANE_PARTS, [&look](int part, bool damaged, float u, float v, int px, int py) {
    return PlanePixel(look, part, damaged, u, v, px, py);
  });
}

std::shared_ptr<Texture> FlierArt::Bomb(bool heavy) {
  // Both bombs are painted on the first call, whichever was asked for; later calls hand out the
  // same two textures.
  static const auto light = Picture("bomb_light", BOMB_WIDTH, BOMB_HEIGHT,
                                    [](float u, float v, int, int) { return BombPixel(false, u, v); });
  static const auto big = Picture("bomb_heavy", BOMB_WIDTH, BOMB_HEIGHT,
                                  [](float u, float v, int, int) { return BombPixel(true, u, v); });
  return heavy ? big : light;
}

std::shared_ptr<Texture> FlierArt::Fly() {
  static const auto texture =
      Picture("fly", FLY_SIZE, FLY_SIZE, [](float u, float v, int, int) { return FlyPixel(u, v); });
  return texture;
}

std::shared_ptr<Texture> FlierArt::Chute() {
  static const auto texture = Picture("chute", CHUTE_WIDTH, CHUTE_HEIGHT,
                                      [](float u, float v, int, int) { return ChutePixel(u, v); });
  return texture;
}

}  // namespace rootmire
