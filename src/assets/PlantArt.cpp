/*
 * Paints each kind of plant into one atlas texture and builds the flat meshes that show it. Every
 * atlas part has a fixed region, and both the painters and the mesh builders look it up in the
 * same table, so a part's picture and its texture coordinates move together. Atlases are painted
 * on first request and then kept, while meshes are built anew on each call. The corn departs from
 * the scheme: its head is a separate mesh of husk and cob, and its cobs are placed by texture
 * coordinates. The markers at the end are small textures of their own, also painted once.
 */
#include "assets/PlantArt.h"

#include <cmath>
#include <string>
#include <vector>

#include "assets/Painter.h"
#include "data/StringExt.h"
#include "engine/Mesh.h"
#include "engine/Render.h"
#include "plants/ammo/CornAmmo.h"

namespace rootmire {

namespace {

using engine::Color;
using engine::Texture;
using engine::Vector2;
using engine::Vector3;
using Painter::BoxDistance;
using Painter::EllipseDistance;
using Painter::Over;
using Painter::Region;
using Painter::Shade;
using Painter::WithAlpha;

// ---- the atlas layout ----

constexpr int ATLAS_SIZE = 256;

// The values index PART_REGIONS, so the two lists must keep the same order and length.
enum class PART : int {
  HEAD = 0,
  POT = 1,
  STEM = 2,
  LEAF = 3,
  DECO_LEAVES = 4,
  DECO_CROWN = 5,
  HELD = 6,
  SUPER_HEAD = 7,
  HUSK = 8
};

// clang-format off
constexpr Region PART_REGIONS[] = {
    {.x0 = 0, .y0 = 0, .width = 128, .height = 128},     // HEAD
    {.x0 = 128, .y0 = 0, .width = 64, .height = 48},     // POT
    {.x0 = 192, .y0 = 0, .width = 24, .height = 64},     // STEM
    {.x0 = 128, .y0 = 64, .width = 64, .height = 40},    // LEAF
    {.x0 = 128, .y0 = 104, .width = 64, .height = 40},   // DECO_LEAVES
    {.x0 = 192, .y0 = 64, .width = 64, .height = 48},    // DECO_CROWN
    {.x0 = 224, .y0 = 0, .width = 32, .height = 32},     // HELD
    {.x0 = 0, .y0 = 128, .width = 128, .height = 128},   // SUPER_HEAD (the pumpkin's)
    {.x0 = 128, .y0 = 152, .width = 128, .height = 96},  // HUSK (the corn's)
};
// clang-format on

const Region& RegionOf(PART part) {
  // There is no range check: a part without an entry in the table would read past its end.
  return PART_REGIONS[static_cast<int>(part)];
}

// The texture rectangle of a region (u right, v up).
engine::Rect UvOf(const Region& r) {
  // Regions count rows from the top and texture coordinates from the bottom, so the lower edge is
  // y0 + height flipped. The pot, 48 rows high from row 0, gets y = 1 - 48 / 256 = 0.8125 and
  // height 0.1875.
  const float s = ATLAS_SIZE;
  return {static_cast<float>(r.x0) / s, 1 - static_cast<float>(r.y0 + r.height) / s,
          static_cast<float>(r.width) / s, static_cast<float>(r.height) / s};
}

// The corn's cob sits in the atlas's top strip, and its super look where CornAmmo's offset
// leads from there: 0.044 right and 0.83 down, in the bottom strip under the husk.
constexpr engine::Rect COB_UV{0.02f, 0.845f, 0.36f, 0.14f};

// ---- painting ----

constexpr float RIM_SHADE = 0.45f;

Color Fill(Color fill, float distance) {
  return Painter::Filled(fill, distance, RIM_SHADE);
}

// Light from the upper left.
Color Lit(Color color, float u, float v) {
  // The factor runs from 0.66 at the lower right to 1.08 at the upper left, so a bright colour can
  // be raised above its own value there. Alpha is left alone.
  return Shade(color, 0.78f + 0.3f * v - 0.12f * u);
}

constexpr Color EYE = Color::Hex(0x141414);
constexpr Color WHITE = Color::Hex(0xFFFFFF);
constexpr Color LEAF_GREEN = Color::Hex(0x4E9A2E);
constexpr Color STEM_GREEN = Color::Hex(0x3F7F24);
constexpr Color CLAY = Color::Hex(0xC0673A);
constexpr Color GOLD = Color::Hex(0xF2C230);
constexpr Color GOLD_LEAF = Color::Hex(0xC9D447);

// A round eye with a glint, looking right.
Color Eye(Color under, float u, float v, float cu, float cv, float radius, const Region& r) {
  // White, pupil and glint go on in this order, each over the last. The pupil is shifted by 0.35
  // of the radius and is 0.5 wide, so it reaches 0.85 and stays inside the white. The result
  // already contains under, so callers use it as the whole pixel.
  Color c = Over(under, Fill(WHITE, EllipseDistance(u, v, cu, cv, radius, radius * 1.15f, r)));
  c = Over(c, Fill(EYE, EllipseDistance(u, v, cu + radius * 0.35f, cv, radius * 0.5f, radius * 0.6f, r)));
  return Over(c,
              WithAlpha(WHITE, Painter::Cover(EllipseDistance(u, v, cu + radius * 0.45f, cv + radius * 0.3f,
                                                              radius * 0.18f, radius * 0.18f, r))));
}

Color PeasHead(float u, float v, const Region& r) {
  const Color green = Color::Hex(0x6CC24A);
  // The parts are stacked back to front, so the leaf comes first and the head and snout cover its
  // inner end.
  Color c = Fill(Lit(Color::Hex(0x3E8E2A), u, v),
                 EllipseDistance(u, v, 0.16f, 0.62f, 0.14f, 0.08f, r));  // back leaf
  c = Over(c, Fill(Lit(green, u, v), EllipseDistance(u, v, 0.42f, 0.5f, 0.3f, 0.3f, r)));
  // The snout, open at its end.
  c = Over(c, Fill(Lit(green, u, v), BoxDistance(u, v, 0.55f, 0.92f, 0.4f, 0.6f, r)));
  c = Over(c, Fill(Lit(green, u, v), EllipseDistance(u, v, 0.92f, 0.5f, 0.06f, 0.13f, r)));
  // The dark opening is centred at (0.93, 0.5), the same point HeadOf gives as the default mouth;
  // move both together, or MouthAt no longer matches the picture.
  c = Over(c, Fill(Color::Hex(0x1C3A12), EllipseDistance(u, v, 0.93f, 0.5f, 0.03f, 0.08f, r)));
  return Eye(c, u, v, 0.44f, 0.62f, 0.07f, r);
}

Color SunflowerHead(float u, float v, const Region& r) {
  constexpr int PETALS = 12;
  const float du = u - 0.5f, dv = v - 0.5f;
  const float angle = std::atan2(dv, du);
  const float slice = 2 * engine::Mathf::PI / PETALS;
  // Only the petal nearest in angle is measured. With 12 petals a slice is 30 degrees, so a pixel
  // at 50 degrees rounds 1.67 up to 2 and uses the petal at 60 degrees.
  const float nearest = std::round(angle / slice) * slice;
  // Each petal an ellipse along its own ray.
  const float along = du * std::cos(nearest) + dv * std::sin(nearest);
  // along and across are the pixel's offset turned into the petal's own frame, so one upright
  // ellipse formula serves all twelve.
  const float across = -du * std::sin(nearest) + dv * std::cos(nearest);
  // A petal reaches from 0.17 to 0.49 from the centre; the face, with radius 0.22, is drawn later
  // and hides the inner ends. The factor 0.065 is the smaller radius, which brings the result back
  // to pixels as EllipseDistance does.
  const float petal =
      (std::hypot((along - 0.33f) / 0.16f, across / 0.065f) - 1) * 0.065f * static_cast<float>(r.width);
  Color c = Fill(Lit(Color::Hex(0xFFC928), u, v), petal);
  const float face = EllipseDistance(u, v, 0.5f, 0.5f, 0.22f, 0.22f, r);
  c = Over(c, Fill(Lit(Color::Hex(0x7A4A1E), u, v), face));
  // The seeds and the eyes lie well inside the face: a pixel outside it shows none of them.
  if (face > 0) return c;
  // Seeds in a spiral.
  for (int i = 0; i < 24; ++i) {
    // The step is the golden angle in radians, about 137.5 degrees, which keeps the seeds from
    // lining up in rows.
    const float a = static_cast<float>(i) * 2.39996f;
    // The square root spaces the seeds evenly by area. The last one lies at 0.035 * sqrt(23.5),
    // about 0.17, so with its radius of 0.014 it stays inside the face of 0.22 that the early
    // return relies on.
    const float d = 0.035f * std::sqrt(static_cast<float>(i) + 0.5f);
    c = Over(c, WithAlpha(Color::Hex(0x3E2410),
                          Painter::Cover(EllipseDistance(u, v, 0.5f + d * std::cos(a), 0.5f + d * std::sin(a),
                                                         0.014f, 0.014f, r))));
  }
  c = Eye(c, u, v, 0.47f, 0.57f, 0.055f, r);
  return Eye(c, u, v, 0.6f, 0.57f, 0.055f, r);
}

Color TomatoHead(float u, float v, const Region& r) {
  Color c = Fill(Lit(Color::Hex(0xE23B2E), u, v), EllipseDistance(u, v, 0.48f, 0.45f, 0.36f, 0.32f, r));
  // The calyx: a green star on top.
  const float du = u - 0.45f, dv = v - 0.76f;
  // The outline's radius swings between 0.07 and 0.14. The absolute cosine of 2.5 times the angle
  // peaks every 72 degrees, which makes five points, and the cube narrows them.
  const float star =
      std::hypot(du, dv) - (0.07f + 0.07f * std::pow(std::fabs(std::cos(2.5f * std::atan2(dv, du))), 3.0f));
  c = Over(c, Fill(Color::Hex(0x3C8F2B), star * static_cast<float>(r.width)));
  c = Over(c, Fill(Color::Hex(0x3C8F2B), BoxDistance(u, v, 0.43f, 0.47f, 0.76f, 0.9f, r)));
  c = Over(c, Fill(Color::Hex(0x5A0E0A), EllipseDistance(u, v, 0.78f, 0.42f, 0.06f, 0.08f, r)));  // the mouth
  return Eye(c, u, v, 0.58f, 0.55f, 0.065f, r);
}

Color CucumberHead(float u, float v, const Region& r) {
  const Color skin = Color::Hex(0x3F9A3A);
  // This body must be painted before the stripes and bumps, because they take their alpha from it.
  Color c = Fill(Lit(skin, u, v), EllipseDistance(u, v, 0.5f, 0.5f, 0.45f, 0.2f, r));
  // Pale stripes and dark bumps.
  for (int i = 0; i < 3; ++i) {
    const float sv = 0.43f + 0.07f * static_cast<float>(i);
    // Multiplying by c.a confines the stripe to the skin: outside the body c.a is 0 and nothing is
    // drawn. The other 0.5 leaves the stripe half transparent. The bumps below are confined in the
    // same way.
    c = Painter::Over(
        c, WithAlpha(Color::Hex(0x9BD67A),
                     0.5f * c.a * Painter::Cover(BoxDistance(u, v, 0.15f, 0.8f, sv, sv + 0.012f, r))));
  }
  for (int i = 0; i < 6; ++i) {
    // The bumps alternate between an upper row at 0.6 and a lower one at 0.38, moving right from
    // 0.2 to 0.75.
    const float bu = 0.2f + 0.11f * static_cast<float>(i), bv = i % 2 == 0 ? 0.6f : 0.38f;
    c = Over(c, WithAlpha(Color::Hex(0x24601F),
                          c.a * Painter::Cover(EllipseDistance(u, v, bu, bv, 0.018f, 0.018f, r))));
  }
  c = Over(c, Fill(Color::Hex(0x173D14), EllipseDistance(u, v, 0.93f, 0.5f, 0.025f, 0.05f, r)));
  return Eye(c, u, v, 0.72f, 0.57f, 0.055f, r);
}

Color PepperHead(float u, float v, const Region& r) {
  // A chili bending down toward its tip on the right.
  const float centre = 0.52f - 0.25f * (u - 0.2f) * (u - 0.2f);
  // The half-height follows an ellipse from u = 0.05 to 0.95. Beyond that the term under the root
  // turns negative, and without the clamp to 0 the root would be NaN.
  const float half = 0.16f * std::sqrt(std::fmax(0.0f, 1 - std::pow((u - 0.5f) / 0.45f, 2.0f)));
  // The larger of the two terms means the pixel must be within the bent band and also between the
  // two ends. Distance to the band is measured straight up or down, so it is approximate where the
  // band slopes.
  const float body =
      std::fmax(std::fabs(v - centre) - half, std::fmax(0.05f - u, u - 0.95f)) * static_cast<float>(r.height);
  Color c = Fill(Lit(Color::Hex(0xD42A1C), u, v), body);
  c = Over(c, Fill(Color::Hex(0x2F7D22), EllipseDistance(u, v, 0.1f, 0.55f, 0.08f, 0.12f, r)));
  c = Over(c, Fill(Color::Hex(0x2F7D22), BoxDistance(u, v, 0.02f, 0.1f, 0.6f, 0.68f, r)));
  return Eye(c, u, v, 0.5f, 0.6f, 0.055f, r);
}

Color PumpkinHead(bool super, float u, float v, const Region& r) {
  const Color skin = super ? Color::Hex(0xE0461A) : Color::Hex(0xF08A1C);
  Color c = Color::clear();
  // Ribs: three overlapping ellipses.
  for (float cu : {0.3f, 0.7f, 0.5f}) {
    // The middle rib comes last in the list, so it lies over its neighbours, which are shaded
    // darker to set it off. Comparing floats with == works here because cu is the very literal
    // 0.5f.
    c = Over(c, Fill(Lit(cu == 0.5f ? skin : Shade(skin, 0.88f), u, v),
                     EllipseDistance(u, v, cu, 0.42f, cu == 0.5f ? 0.24f : 0.22f, 0.32f, r)));
  }
  c = Over(c, Fill(Color::Hex(0x5B7F23), BoxDistance(u, v, 0.46f, 0.55f, 0.7f, 0.86f, r)));  // stem
  // The carved face: glowing when super.
  const Color carve = super ? Color::Hex(0xFFF07A) : Color::Hex(0x3A1A06);
  for (float eu : {0.38f, 0.62f}) {
    // The eye is a triangle standing on v = 0.47 with its point at 0.55. At the base its
    // half-width is 0.08 * 1.4 / 2.2, about 0.05. As with the other carving, c.a keeps it on the
    // skin.
    const float tri = std::fmax(std::fabs(u - eu) * 2.2f - (0.55f - v) * 1.4f, 0.47f - v);
    c = Over(c, WithAlpha(carve,
                          c.a * Painter::Cover((std::fmax(tri, v - 0.56f)) * static_cast<float>(r.height))));
  }
  // The mouth is a band 0.09 high and 0.4 wide whose middle line rises from 0.28 at the centre to
  // 0.29 at the ends.
  const float grin = std::fmax(std::fabs(v - (0.28f + 0.25f * (u - 0.5f) * (u - 0.5f))) - 0.045f,
                               std::fabs(u - 0.5f) - 0.2f);
  return Over(c, WithAlpha(carve, c.a * Painter::Cover(grin * static_cast<float>(r.height))));
}

Color EggplantHead(float u, float v, const Region& r) {
  Color c = Fill(Lit(Color::Hex(0x5B2A82), u, v), EllipseDistance(u, v, 0.5f, 0.42f, 0.27f, 0.38f, r));
  c = Over(c, Fill(Color::Hex(0x3F8A2C), EllipseDistance(u, v, 0.5f, 0.8f, 0.2f, 0.08f, r)));
  c = Over(c, Eye(c, u, v, 0.55f, 0.55f, 0.06f, r));
  return c;
}

Color HeadPixel(PLANT_TYPE type, bool super, float u, float v, const Region& r) {
  // super changes the pumpkin alone; the other kinds ignore it. The corn has no case and comes out
  // clear, because its head is painted as husk and cobs instead.
  switch (type) {
    case PLANT_TYPE::PEAS:
      return PeasHead(u, v, r);
    case PLANT_TYPE::SUNFLOWER_AG:
      return SunflowerHead(u, v, r);
    case PLANT_TYPE::TOMATO:
      return TomatoHead(u, v, r);
    case PLANT_TYPE::CUCUMBER:
      return CucumberHead(u, v, r);
    case PLANT_TYPE::PEPPER:
      return PepperHead(u, v, r);
    case PLANT_TYPE::PUMPKIN:
      return PumpkinHead(super, u, v, r);
    case PLANT_TYPE::EGGPLANT:
      return EggplantHead(u, v, r);
    default:
      return Color::clear();
  }
}

Color PotPixel(float u, float v, const Region& r) {
  // A clay pot narrowing downward, with a rim.
  const float half = 0.36f + 0.1f * v;
  Color c = Fill(Lit(CLAY, u, v), std::fmax(std::fabs(u - 0.5f) - half, std::fmax(0.02f - v, v - 0.8f)) *
                                      static_cast<float>(r.width));
  c = Over(c, Fill(Lit(Shade(CLAY, 1.1f), u, v), BoxDistance(u, v, 0.02f, 0.98f, 0.72f, 0.98f, r)));
  return Over(c, Fill(Color::Hex(0x4A2C16), BoxDistance(u, v, 0.1f, 0.9f, 0.9f, 0.98f, r)));
}

Color StemPixel(float u, float v, const Region& r) {
  // The box fills the whole height, so the stem is opaque up to both ends. Across, it takes 12 of
  // the region's 24 pixels, of which the outer two on each side are shaded as rim.
  return Fill(Lit(STEM_GREEN, u, v), BoxDistance(u, v, 0.25f, 0.75f, 0, 1, r));
}

// A leaf pointing right, its vein along the middle.
Color LeafPixel(Color green, float u, float v, const Region& r) {
  // The half-height is 0 at both ends and 0.42 in the middle. Clamping u keeps the sine from going
  // negative outside the leaf's length.
  const float half = 0.42f * std::sin(engine::Mathf::PI * std::fmin(1.0f, std::fmax(0.0f, u)));
  Color c = Fill(Lit(green, u, v), (std::fabs(v - 0.5f) - half) * static_cast<float>(r.height));
  return Over(c, WithAlpha(Shade(green, 0.6f),
                           c.a * Painter::Cover(BoxDistance(u, v, 0.05f, 0.9f, 0.48f, 0.52f, r))));
}

Color CrownPixel(float u, float v, const Region& r) {
  // Three points over a band.
  const float spikes = v - (0.45f + 0.5f * std::fabs(std::sin(3 * engine::Mathf::PI * u)));
  // The peaks of the sine lie at u = 1/6, 1/2 and 5/6 and rise to v = 0.95, with valleys at 0.45.
  // The remaining terms cut the crown off at the bottom and sides.
  Color c = Fill(Lit(GOLD, u, v), std::fmax(spikes, std::fmax(0.05f - v, std::fmax(0.04f - u, u - 0.96f))) *
                                      static_cast<float>(r.height));
  // The jewels sit under the three points, so their positions must change along with the number of
  // spikes.
  for (float gu : {0.17f, 0.5f, 0.83f})
    c = Over(c, Fill(Color::Hex(0xE0403A), EllipseDistance(u, v, gu, 0.28f, 0.06f, 0.1f, r)));
  return c;
}

Color HeldPixel(float u, float v, const Region& r) {
  return Fill(Lit(Color::Hex(0xE23B2E), u, v), EllipseDistance(u, v, 0.5f, 0.5f, 0.42f, 0.42f, r));
}

// The husk: long leaves wrapped round the cob, open at the front.
Color HuskPixel(float u, float v, const Region& r) {
  Color c = Color::clear();
  for (int i = 0; i < 3; ++i) {
    const float cv = 0.3f + 0.2f * static_cast<float>(i);
    // The call squeezes a whole leaf into 1 / 2.2 of the height, with its middle at cv: v = cv
    // maps to 0.5. The leaves are 0.2 apart and about 0.45 high, so they overlap, and each later,
    // brighter one lies on top.
    c = Over(c, LeafPixel(Shade(Color::Hex(0x7FB548), 0.85f + 0.1f * static_cast<float>(i)), u,
                          (v - cv) * 2.2f + 0.5f, r));
  }
  return c;
}

// A cob of kernels in rows; the super cob glows dark red.
Color CobShape(bool super, float u, float v, const Region& r) {
  const Color kernel = super ? Color::Hex(0xB0231A) : Color::Hex(0xF4D03F);
  Color c = Fill(Lit(kernel, u, v), EllipseDistance(u, v, 0.5f, 0.5f, 0.48f, 0.42f, r));
  // These are the fractions within one kernel of a grid of 12 by 5. At u = 0.3 the product is 3.6,
  // so ku is 0.6.
  const float ku = u * 12 - std::floor(u * 12), kv = v * 5 - std::floor(v * 5);
  const float groove = std::fmin(std::fmin(ku, 1 - ku), std::fmin(kv, 1 - kv));
  // Within 0.12 of a kernel's border the colour is darkened, which draws the grooves. Shade keeps
  // alpha, so clear pixels round the cob stay clear.
  if (groove < 0.12f) c = Shade(c, super ? 0.5f : 0.75f);
  return c;
}

void PaintPart(Texture& texture, PART part, const Painter::Pixel& pixel) {
  Painter::Paint(texture, RegionOf(part), pixel);
}

std::shared_ptr<Texture> PaintAtlas(PLANT_TYPE type) {
  // The name holds the kind and nothing else, so all that follows may depend only on type;
  // anything more would have to enter the name, as the art cache tells pictures apart by name and
  // size.
  auto texture = Painter::ClearTexture("plant_" + EnumName(type), ATLAS_SIZE, ATLAS_SIZE);
  const auto region = [](PART part) { return RegionOf(part); };
  // The corn leaves this region clear because its ordinary cob is painted in the same place
  // further down.
  if (type != PLANT_TYPE::CORN) {
    PaintPart(*texture, PART::HEAD,
              [&](float u, float v, int, int) { return HeadPixel(type, false, u, v, region(PART::HEAD)); });
  }
  PaintPart(*texture, PART::POT,
            [&](float u, float v, int, int) { return PotPixel(u, v, region(PART::POT)); });
  PaintPart(*texture, PART::STEM,
            [&](float u, float v, int, int) { return StemPixel(u, v, region(PART::STEM)); });
  PaintPart(*texture, PART::LEAF,
            [&](float u, float v, int, int) { return LeafPixel(LEAF_GREEN, u, v, region(PART::LEAF)); });
  PaintPart(*texture, PART::DECO_LEAVES, [&](float u, float v, int, int) {
    return LeafPixel(GOLD_LEAF, u, v, region(PART::DECO_LEAVES));
  });
  PaintPart(*texture, PART::DECO_CROWN,
            [&](float u, float v, int, int) { return CrownPixel(u, v, region(PART::DECO_CROWN)); });
  if (type == PLANT_TYPE::TOMATO)
    PaintPart(*texture, PART::HELD,
              [&](float u, float v, int, int) { return HeldPixel(u, v, region(PART::HELD)); });
  if (type == PLANT_TYPE::PUMPKIN)
    PaintPart(*texture, PART::SUPER_HEAD, [&](float u, float v, int, int) {
      return HeadPixel(type, true, u, v, region(PART::SUPER_HEAD));
    });
  if (type == PLANT_TYPE::CORN) {
    PaintPart(*texture, PART::HUSK,
              [&](float u, float v, int, int) { return HuskPixel(u, v, region(PART::HUSK)); });
    // The two cobs are painted in texture coordinates, so that the super one lies exactly where
    // the offset leads.
    const Region cobs{0, 0, ATLAS_SIZE, ATLAS_SIZE};
    // The region is the whole atlas, so u and v are texture coordinates. The function answers
    // clear outside the cobs, and plain Paint would write that over every part painted so far.
    Painter::PaintOver(*texture, cobs, [&](float u, float v, int, int) {
      // The cob's size in pixels, cut to 92 by 35, serves only to scale distances in CobShape; its
      // position is handled by the rectangles below.
      const Region cobPixels{0, 0, static_cast<int>(COB_UV.width * ATLAS_SIZE),
                             static_cast<int>(COB_UV.height * ATLAS_SIZE)};
      for (const bool super : {false, true}) {
        const engine::Rect at{COB_UV.x + (super ? CornAmmo::SUPER_OFFSET.x : 0),
                              COB_UV.y + (super ? CornAmmo::SUPER_OFFSET.y : 0), COB_UV.width, COB_UV.height};
        if (u >= at.xMin() && u <= at.xMax() && v >= at.yMin() && v <= at.yMax())
          return CobShape(super, (u - at.x) / at.width, (v - at.y) / at.height, cobPixels);
      }
      return Color::clear();
    });
  }
  Texture::Register(texture);
  return texture;
}

// ---- the mesh ----

struct PartQuad {
  PART part;
  int bone;  // PLANT_BONE, or -1 for the plant itself
  // Edges in the plant's own units, with y up.
  float x0, x1, y0, y1;
  bool mirrored = false;
};

constexpr int POT_BONE = -1;
// BodyMesh draws the pot from this quad and PotBox reports the same numbers, so the two cannot
// drift apart.
constexpr PartQuad POT{
    .part = PART::POT, .bone = POT_BONE, .x0 = -0.24f, .x1 = 0.24f, .y0 = -0.48f, .y1 = -0.18f};

// The parts every plant has, back to front (the head comes between the leaves and the crown).
// clang-format off
constexpr PartQuad BODY_PARTS[] = {
    {.part = PART::DECO_LEAVES, .bone = static_cast<int>(PLANT_BONE::DECO_LEAVES), .x0 = -0.36f, .x1 = -0.02f, .y0 = -0.12f, .y1 = 0.1f, .mirrored = true},
    {.part = PART::DECO_LEAVES, .bone = static_cast<int>(PLANT_BONE::DECO_LEAVES), .x0 = 0.02f, .x1 = 0.36f, .y0 = -0.12f, .y1 = 0.1f},
    {.part = PART::STEM, .bone = static_cast<int>(PLANT_BONE::BODY), .x0 = -0.05f, .x1 = 0.05f, .y0 = -0.24f, .y1 = 0.16f},
    {.part = PART::LEAF, .bone = static_cast<int>(PLANT_BONE::BODY), .x0 = -0.3f, .x1 = -0.03f, .y0 = -0.18f, .y1 = 0.0f, .mirrored = true},
    {.part = PART::LEAF, .bone = static_cast<int>(PLANT_BONE::BODY), .x0 = 0.03f, .x1 = 0.3f, .y0 = -0.18f, .y1 = 0.0f},
    POT,
};
// clang-format on
constexpr PartQuad CROWN{.part = PART::DECO_CROWN,
                         .bone = static_cast<int>(PLANT_BONE::DECO_CROWN),
                         .x0 = -0.14f,
                         .x1 = 0.16f,
                         .y0 = 0.56f,
                         .y1 = 0.74f};

// Each kind's head quad (the pumpkin's body), and where its mouth is.
struct HeadLook {
  // Besides sizing the quad, these edges turn the mouth's share into a position in MouthAt.
  float x0, x1, y0, y1;
  Vector2 mouth;  // in the head quad's shares
};

HeadLook HeadOf(PLANT_TYPE type) {
  switch (type) {
    case PLANT_TYPE::SUNFLOWER_AG:
      return {.x0 = -0.3f, .x1 = 0.38f, .y0 = -0.02f, .y1 = 0.66f, .mouth = {0.62f, 0.47f}};
    case PLANT_TYPE::TOMATO:
      return {.x0 = -0.24f, .x1 = 0.36f, .y0 = 0.02f, .y1 = 0.62f, .mouth = {0.8f, 0.42f}};
    case PLANT_TYPE::CUCUMBER:
      return {.x0 = -0.3f, .x1 = 0.45f, .y0 = 0.0f, .y1 = 0.6f, .mouth = {0.93f, 0.5f}};
    case PLANT_TYPE::PEPPER:
      return {.x0 = -0.28f, .x1 = 0.44f, .y0 = 0.0f, .y1 = 0.6f, .mouth = {0.93f, 0.38f}};
    case PLANT_TYPE::CORN:
      return {.x0 = -0.26f, .x1 = 0.46f, .y0 = 0.04f, .y1 = 0.58f, .mouth = {0.9f, 0.5f}};
    case PLANT_TYPE::PUMPKIN:
      return {.x0 = -0.42f, .x1 = 0.42f, .y0 = -0.42f, .y1 = 0.42f, .mouth = {0.5f, 0.5f}};
    case PLANT_TYPE::EGGPLANT:
      return {.x0 = -0.26f, .x1 = 0.3f, .y0 = -0.1f, .y1 = 0.62f, .mouth = {0.5f, 0.5f}};
    default:
      // The peas use this entry, and so does any kind without a case of its own.
      return {.x0 = -0.26f, .x1 = 0.42f, .y0 = 0.0f, .y1 = 0.62f, .mouth = {0.93f, 0.5f}};
  }
}

void AddQuad(engine::Mesh& mesh, std::vector<int>& triangles, const PartQuad& quad, const engine::Rect& uv) {
  // Taken before the corners are added, so the triangle indices stay right when the mesh already
  // holds other quads.
  const int first = static_cast<int>(mesh.vertices.size());
  for (const Vector3 corner : {Vector3{quad.x0, quad.y0}, Vector3{quad.x0, quad.y1},
                               Vector3{quad.x1, quad.y1}, Vector3{quad.x1, quad.y0}})
    mesh.vertices.push_back(corner);
  // Mirroring swaps the texture's sides and leaves the corners alone, so a leaf painted pointing
  // right can point left without reversing the winding of its triangles.
  const float u0 = quad.mirrored ? uv.xMax() : uv.xMin(), u1 = quad.mirrored ? uv.xMin() : uv.xMax();
  mesh.uv.insert(mesh.uv.end(), {Vector2{u0, uv.yMin()}, Vector2{u0, uv.yMax()}, Vector2{u1, uv.yMax()},
                                 Vector2{u1, uv.yMin()}});
  // Vertices, texture coordinates and bone indices must grow together, four entries a quad, since
  // all three are matched by position.
  mesh.boneIndices.insert(mesh.boneIndices.end(), 4, quad.bone);
  triangles.insert(triangles.end(), {first, first + 1, first + 2, first + 2, first + 3, first});
}

// Kinds whose head turns about x rather than y.
bool TurnsOnX(PLANT_TYPE type) {
  return type == PLANT_TYPE::SUNFLOWER_AG;
}

// The pumpkin is all body: its figure follows the body bone.
bool HeadIsBody(PLANT_TYPE type) {
  return type == PLANT_TYPE::PUMPKIN;
}

// Husk grid: 11 columns by 5 rows of vertices, 55 in all, before the cob.
constexpr int HUSK_COLUMNS = 11, HUSK_ROWS = 5;

}  // namespace

Color PlantArt::Head(PLANT_TYPE type, float u, float v, int side) {
  // The painters use only a region's width and height, to turn shares into pixels, so a square at
  // the origin is enough. Edges and rim therefore fit a picture of side pixels rather than the
  // atlas's 128.
  return HeadPixel(type, false, u, v, {0, 0, side, side});
}

std::shared_ptr<Texture> PlantArt::Atlas(PLANT_TYPE type) {
  static std::array<std::shared_ptr<Texture>, static_cast<std::size_t>(PLANT_TYPE::TOTAL)> atlases;
  const auto index = static_cast<std::size_t>(type);
  // A negative type turns into a huge unsigned number, so this one test refuses values on both
  // sides of the range.
  if (index >= atlases.size()) return nullptr;
  if (!atlases[index]) atlases[index] = PaintAtlas(type);
  return atlases[index];
}

std::shared_ptr<engine::Mesh> PlantArt::BodyMesh(PLANT_TYPE type, bool super) {
  auto mesh = std::make_shared<engine::Mesh>();
  mesh->name = "plant_" + EnumName(type) + (super ? "_super" : "");
  std::vector<int> triangles;
  for (const PartQuad& quad : BODY_PARTS) {
    // The pumpkin sits on the ground as it is: its golden leaves, no pot or stem.
    if (HeadIsBody(type) && quad.part != PART::DECO_LEAVES) continue;
    AddQuad(*mesh, triangles, quad, UvOf(RegionOf(quad.part)));
  }
  if (type != PLANT_TYPE::CORN) {
    const HeadLook head = HeadOf(type);
    // The pumpkin's figure hangs on the body bone, so it moves with the body instead of turning as
    // a head.
    const int bone = static_cast<int>(HeadIsBody(type) ? PLANT_BONE::BODY : PLANT_BONE::HEAD);
    const PartQuad quad{
        .part = PART::HEAD, .bone = bone, .x0 = head.x0, .x1 = head.x1, .y0 = head.y0, .y1 = head.y1};
    // Only the pumpkin's atlas has SUPER_HEAD painted. For another kind with an ordinary head,
    // super would select a clear region and the head would vanish.
    AddQuad(*mesh, triangles, quad, UvOf(RegionOf(super ? PART::SUPER_HEAD : PART::HEAD)));
  }
  PartQuad crown = CROWN;
  // The pumpkin's top is at 0.42, so its crown comes down from 0.56 to 0.32 and keeps its height
  // of 0.18.
  if (HeadIsBody(type)) crown.y0 = 0.32f, crown.y1 = 0.5f;
  AddQuad(*mesh, triangles, crown, UvOf(RegionOf(PART::DECO_CROWN)));
  mesh->SetTriangles(triangles);
  return mesh;
}

std::shared_ptr<engine::Mesh> PlantArt::CornHeadMesh() {
  auto mesh = std::make_shared<engine::Mesh>();
  mesh->name = "corn_head";
  const HeadLook head = HeadOf(PLANT_TYPE::CORN);
  const engine::Rect husk = UvOf(RegionOf(PART::HUSK));
  std::vector<int> triangles;
  // The husk wraps the cob from behind, curving down a little toward the tip.
  for (int row = 0; row < HUSK_ROWS; ++row) {
    for (int column = 0; column < HUSK_COLUMNS; ++column) {
      const float s = static_cast<float>(column) / (HUSK_COLUMNS - 1),
                  t = static_cast<float>(row) / (HUSK_ROWS - 1);
      // The husk covers 0.85 of the head's length, ending at x = 0.352, so the cob's tip at 0.46
      // sticks out.
      const float x = head.x0 + (head.x1 - head.x0) * s * 0.85f;
      const float y = head.y0 + (head.y1 - head.y0) * t - 0.06f * s * s;
      mesh->vertices.push_back({x, y, 0});
      mesh->uv.push_back({husk.x + husk.width * s, husk.y + husk.height * t});
      // A vertex closes a cell only when it has neighbours to the left and below; the first row
      // and column have none.
      if (row == 0 || column == 0) continue;
      // v is the cell's upper right corner. For row 1, column 1 it is 12, giving the triangles 0,
      // 11, 12 and 12, 1, 0, wound the same way as in AddQuad.
      const int v = row * HUSK_COLUMNS + column;
      triangles.insert(triangles.end(),
                       {v - HUSK_COLUMNS - 1, v - 1, v, v, v - HUSK_COLUMNS, v - HUSK_COLUMNS - 1});
    }
  }
  // The cob: a six-cornered outline over the husk, drawn as a fan.
  const float cy = (head.y0 + head.y1) / 2, halfY = (head.y1 - head.y0) * 0.24f;
  const float left = head.x0 + 0.1f, right = head.x1;
  // The corners are shares of the cob's rectangle, used both for position and for texture, so the
  // outline cuts the picture without distorting it. They must stay convex and in order for the fan
  // to work.
  const Vector2 outline[6] = {{0, 0.5f}, {0.15f, 1}, {0.85f, 1}, {1, 0.5f}, {0.85f, 0}, {0.15f, 0}};
  const int first = static_cast<int>(mesh->vertices.size());
  for (const Vector2 p : outline) {
    mesh->vertices.push_back({left + (right - left) * p.x, cy - halfY + 2 * halfY * p.y, 0});
    mesh->uv.push_back({COB_UV.x + COB_UV.width * p.x, COB_UV.y + COB_UV.height * p.y});
  }
  // Four triangles share the first corner: 55, 56, 57 up to 55, 59, 60.
  for (int k = 1; k + 1 < 6; ++k) triangles.insert(triangles.end(), {first, first + k, first + k + 1});
  // Every vertex follows bone 0, as this mesh is one rigid piece.
  mesh->boneIndices.assign(mesh->vertices.size(), 0);
  mesh->SetTriangles(triangles);
  return mesh;
}

// This is the ordinary cob; the super one lies CornAmmo::SUPER_OFFSET away from it.
engine::Rect PlantArt::CobRect() {
  return COB_UV;
}

engine::Rect PlantArt::PotRect() {
  // The pot is painted for every kind at the same place, so this rectangle fits any atlas.
  return UvOf(RegionOf(PART::POT));
}

engine::Rect PlantArt::PotBox() {
  return {POT.x0, POT.y0, POT.x1 - POT.x0, POT.y1 - POT.y0};
}

Vector3 PlantArt::BoneRest(PLANT_BONE bone) {
  switch (bone) {
    case PLANT_BONE::BODY:
      return {0, -0.2f, 0};
    case PLANT_BONE::HEAD:
      return {0, 0, 0};
    case PLANT_BONE::DECO_LEAVES:
      return {0, 0.18f, 0};
    case PLANT_BONE::DECO_CROWN:
      return {0, 0, 0};
  }
  return {};
}

Vector3 PlantArt::NeckRest() {
  return {0.04f, 0.5f, 0};  // below the head's centre, at the top of the stem
}

Vector3 PlantArt::NeckTurn(PLANT_TYPE type) {
  return TurnsOnX(type) ? Vector3{0, -90, 0} : Vector3{-90, 0, 0};
}

Vector3 PlantArt::HeadRest(PLANT_TYPE type) {
  // 435 is a full turn plus 75 degrees, and 360 faces the same way as the default 0. The full
  // turns matter only to code that works with the raw angles.
  switch (type) {
    case PLANT_TYPE::PEPPER:
      return {0, 360, 0};
    case PLANT_TYPE::CORN:
      return {0, 435, 0};
    default:
      return {};
  }
}

Vector3 PlantArt::MouthAt(PLANT_TYPE type) {
  const HeadLook head = HeadOf(type);
  // For the cucumber this gives x = -0.3 + 0.75 * 0.93 = 0.3975 and y = 0.6 * 0.5 = 0.3.
  return {head.x0 + (head.x1 - head.x0) * head.mouth.x, head.y0 + (head.y1 - head.y0) * head.mouth.y, 0};
}

std::shared_ptr<engine::Mesh> PlantArt::HeldMesh() {
  auto mesh = std::make_shared<engine::Mesh>();
  mesh->name = "held_tomato";
  // The region is painted in the tomato's atlas alone, so the mesh must be drawn with that
  // texture.
  const engine::Rect uv = UvOf(RegionOf(PART::HELD));
  constexpr float HALF = 0.07f;
  mesh->vertices = {{-HALF, -HALF, 0}, {-HALF, HALF, 0}, {HALF, HALF, 0}, {HALF, -HALF, 0}};
  mesh->uv = {{uv.xMin(), uv.yMin()}, {uv.xMin(), uv.yMax()}, {uv.xMax(), uv.yMax()}, {uv.xMax(), uv.yMin()}};
  mesh->SetTriangles({0, 1, 2, 2, 3, 0});
  return mesh;
}

// ---- markers ----

namespace {

constexpr int MARKER_SIZE = 64;

// The name must be unique among pictures of this size, as the art cache knows them by both. The
// callers keep the result in statics, so each marker is painted once a run.
std::shared_ptr<Texture> Marker(const std::string& name, const Painter::Pixel& pixel) {
  auto texture = Painter::ClearTexture(name, MARKER_SIZE, MARKER_SIZE);
  Painter::Paint(*texture, {0, 0, MARKER_SIZE, MARKER_SIZE}, pixel);
  Texture::Register(texture);
  return texture;
}

const Region MARKER_REGION{0, 0, MARKER_SIZE, MARKER_SIZE};

}  // namespace

std::shared_ptr<Texture> PlantArt::AimDot() {
  static const auto texture = Marker("aim_dot", [](float u, float v, int, int) {
    return Fill(WHITE, EllipseDistance(u, v, 0.5f, 0.5f, 0.4f, 0.4f, MARKER_REGION));
  });
  return texture;
}

std::shared_ptr<Texture> PlantArt::Arrow() {
  static const auto texture = Marker("plant_arrow", [](float u, float v, int, int) {
    // Pointing right, at the plant.
    const float head = std::fmax(std::fabs(v - 0.5f) - (0.95f - u) * 0.9f, 0.45f - u);
    // The shaft runs to 0.5 while the head starts at 0.45, so the two overlap, and the smaller
    // distance below joins them into one shape.
    const float shaft = std::fmax(std::fabs(v - 0.5f) - 0.12f, std::fmax(0.05f - u, u - 0.5f));
    return Fill(Color::Hex(0xFFE14A), std::fmin(head, shaft) * MARKER_SIZE);
  });
  return texture;
}

std::shared_ptr<Texture> PlantArt::NoCursor() {
  static const auto texture = Marker("plant_no_cursor", [](float u, float v, int, int) {
    const float ring = std::fabs(std::hypot(u - 0.5f, v - 0.5f) - 0.38f) - 0.07f;
    // The factor 0.7071 turns the difference of u and v into the distance from the diagonal. The
    // bar ends at radius 0.36, inside the ring's band of 0.31 to 0.45, so the two meet.
    const float bar = std::fmax(std::fabs((u - 0.5f) - (v - 0.5f)) * 0.7071f - 0.06f,
                                std::hypot(u - 0.5f, v - 0.5f) - 0.36f);
    return Fill(Color::Hex(0xE8382E), std::fmin(ring, bar) * MARKER_SIZE);
  });
  return texture;
}

std::shared_ptr<Texture> PlantArt::Stone() {
  static const auto texture = Marker("stomp_stone", [](float u, float v, int, int) {
    Color c = Fill(Lit(Color::Hex(0x8A8580), u, v),
                   EllipseDistance(u, v, 0.5f, 0.45f, 0.45f, 0.38f, MARKER_REGION));
    return Over(
        c, WithAlpha(Color::Hex(0x5E5A55),
                     c.a * Painter::Cover(EllipseDistance(u, v, 0.35f, 0.55f, 0.1f, 0.06f, MARKER_REGION))));
  });
  return texture;
}

std::shared_ptr<Texture> PlantArt::Glow(int level) {
  static const std::array<Color, 3> COLORS{Color::Hex(0x8CFF6A), Color::Hex(0x6AC8FF), Color::Hex(0xFFD24A)};
  static std::array<std::shared_ptr<Texture>, 3> textures;
  // Levels outside 1 to 3 take the nearest one: 0 gives the first colour and 7 the third.
  const int index = std::clamp(level, 1, 3) - 1;
  auto& texture = textures[static_cast<std::size_t>(index)];
  if (!texture) {
    const Color color = COLORS[static_cast<std::size_t>(index)];
    texture = Marker("gadget_glow_" + std::to_string(index + 1), [color](float u, float v, int, int) {
      // The fade is 1 at the centre and 0 from half the width outward. Halfway out it is 0.5, and
      // squaring it gives an alpha of 0.25 * 0.8 = 0.2.
      const float fade = engine::Mathf::Clamp01(1 - 2 * std::hypot(u - 0.5f, v - 0.5f));
      return WithAlpha(color, fade * fade * 0.8f);
    });
  }
  return texture;
}

std::shared_ptr<Texture> PlantArt::CellMarker() {
  static const auto texture = Marker("pumpkin_target", [](float u, float v, int, int) {
    // A ring on the shelf with a point down into it.
    const float ring = std::fabs(std::hypot((u - 0.5f) / 1.0f, (v - 0.3f) / 0.4f) - 0.7f) * 0.4f - 0.03f;
    // The wedge starts at nothing at v = 0.45 and widens to a half-width of 0.25 at 0.95, so it
    // points down.
    const float point = std::fmax(std::fabs(u - 0.5f) - (v - 0.45f) * 0.5f, std::fmax(0.45f - v, v - 0.95f));
    return Fill(Color::Hex(0xFF9A2E), std::fmin(ring, point) * MARKER_SIZE);
  });
  return texture;
}

std::shared_ptr<Texture> PlantArt::Bullet() {
  // With radii of 0.3 and 0.42 the bullet stands upright, about 38 by 54 pixels, and leaves a
  // clear margin all round.
  static const auto texture = Marker("ammo_bullet", [](float u, float v, int, int) {
    return Fill(Lit(Color::Hex(0xF6E27A), u, v),
                EllipseDistance(u, v, 0.5f, 0.5f, 0.3f, 0.42f, MARKER_REGION));
  });
  return texture;
}

}  // namespace rootmire
