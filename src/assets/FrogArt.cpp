/*
 * Paints the frog's texture atlas pixel by pixel and supplies the rig tables and the tongue's mesh
 * that go with it. FrogPixel colours one point of one part, and Atlas hands it to RigArt together
 * with the list of parts. The tongue has a region of the atlas but no entry in Parts(), since
 * TongueMesh maps that region onto its own quad. Region numbers are therefore shared between the
 * painting and the mesh, and must change together.
 */
#include "assets/FrogArt.h"

#include <vector>

#include "assets/Painter.h"
#include "engine/Mesh.h"
#include "engine/Render.h"

namespace rootmire {

namespace {

using engine::Color;
using engine::Vector2;
using Painter::EllipseDistance;
using Painter::Over;
using Painter::Region;
using Painter::Shade;
using RigArt::Fill;
using RigArt::Lit;

constexpr Color GREEN = Color::Hex(0x5DAE3B);
constexpr Color BELLY = Color::Hex(0xD9E8A0);
constexpr Color SPOT = Color::Hex(0x3C7A24);
constexpr Color EYE_WHITE = Color::Hex(0xFFF8D8);
constexpr Color PUPIL = Color::Hex(0x141414);
constexpr Color TONGUE = Color::Hex(0xE8627A);

// clang-format off
constexpr RigBone BONES[] = {
    {"Hop", {0, 0, 0}}, {"Hop/Body", {0, 0.18f, 0}}, {"Hop/Body/Head", {0.08f, 0.18f, 0}},
    {"Hop/Body/Head/Jaw", {0.1f, -0.02f, 0}}, {"Hop/LegBack", {-0.16f, 0.06f, 0}}, {"Hop/LegFront", {0.16f, 0.04f, 0}},
};
// Indexes PARTS, not the bones: LEG_BACK is 0 here but 4 in FrogArt::BONE. Free functions such as
// FrogPixel see these values, while members of FrogArt see the bones' under the same names, hence
// the FrogArt:: in the table below. Reordering PARTS means reordering this too.
enum PART : int { LEG_BACK = 0, BODY = 1, JAW = 2, HEAD = 3, LEG_FRONT = 4, TONGUE_PART = 5 };
constexpr RigPart PARTS[] = {
    {.bone = FrogArt::LEG_BACK, .x0 = -0.38f, .x1 = -0.02f, .y0 = 0, .y1 = 0.24f, .region = {0, 52, 48, 34}},
    {.bone = FrogArt::BODY, .x0 = -0.3f, .x1 = 0.26f, .y0 = 0.02f, .y1 = 0.42f, .region = {0, 0, 72, 52}},
    {.bone = FrogArt::JAW, .x0 = 0.02f, .x1 = 0.38f, .y0 = 0.2f, .y1 = 0.32f, .region = {72, 44, 48, 16}},
    {.bone = FrogArt::HEAD, .x0 = -0.1f, .x1 = 0.4f, .y0 = 0.26f, .y1 = 0.6f, .region = {72, 0, 56, 44}},
    {.bone = FrogArt::LEG_FRONT, .x0 = 0.06f, .x1 = 0.32f, .y0 = 0, .y1 = 0.18f, .region = {48, 52, 40, 30}},
};
// clang-format on
constexpr Region TONGUE_REGION{0, 96, 64, 16};
// The tongue's width, and its length: the frog stretches it by 15 times the distance to its
// meal and the loop's rise, a quarter at the middle, where the tip is to touch the meal.
constexpr float TONGUE_WIDTH = 0.2f;
// For a meal 2 away the stretch at the middle is 15 * 2 * 0.25 = 7.5, and 7.5 * 4 / 15 = 2, just
// the distance.
constexpr float TONGUE_LENGTH = 4.0f / 15;

// Three nested ellipses: a green lid, the white, and a pupil moved 0.03 toward the side the frog
// faces. The pupil reaches 0.03 + 0.045 = 0.075 from the centre, inside the white's 0.1, which is
// inside the lid's 0.16.
Color Eye(float u, float v, float cu, float cv, const Region& r) {
  const Color c = Fill(Lit(GREEN, u, v), EllipseDistance(u, v, cu, cv, 0.16f, 0.2f, r));
  const Color white = Over(c, Fill(EYE_WHITE, EllipseDistance(u, v, cu, cv + 0.02f, 0.1f, 0.13f, r)));
  return Over(white, Fill(PUPIL, EllipseDistance(u, v, cu + 0.03f, cv + 0.02f, 0.045f, 0.07f, r)));
}

// Here u and v run from 0 to 1 over the part's region, v upward: the head's eyes sit at 0.72 and
// its mouth at 0.14. Each Over lays the next shape on the colour so far, so later shapes cover
// earlier ones.
Color FrogPixel(int part, float u, float v) {
  switch (part) {
    case LEG_BACK: {
      const Region& r = PARTS[LEG_BACK].region;
      const Color c =
          Fill(Lit(Shade(GREEN, 0.85f), u, v), EllipseDistance(u, v, 0.55f, 0.55f, 0.44f, 0.42f, r));
      return Over(c, Fill(Shade(GREEN, 0.7f), EllipseDistance(u, v, 0.3f, 0.12f, 0.3f, 0.12f, r)));
    }
    case BODY: {
      const Region& r = PARTS[BODY].region;
      Color c = Fill(Lit(GREEN, u, v), EllipseDistance(u, v, 0.5f, 0.5f, 0.48f, 0.46f, r));
      c = Over(c, Fill(BELLY, EllipseDistance(u, v, 0.62f, 0.3f, 0.3f, 0.24f, r)));
      for (const Vector2 spot : {Vector2{0.3f, 0.7f}, Vector2{0.5f, 0.8f}, Vector2{0.22f, 0.45f}})
        c = Over(c, Fill(SPOT, EllipseDistance(u, v, spot.x, spot.y, 0.07f, 0.06f, r)));
      return c;
    }
    case JAW: {
      const Region& r = PARTS[JAW].region;
      return Fill(Lit(BELLY, u, v), EllipseDistance(u, v, 0.5f, 0.5f, 0.49f, 0.45f, r));
    }
    case HEAD: {
      const Region& r = PARTS[HEAD].region;
      Color c = Fill(Lit(GREEN, u, v), EllipseDistance(u, v, 0.5f, 0.38f, 0.48f, 0.36f, r));
      // The mouth's line, and the two eyes bulging over the head.
      c = Over(c, Fill(Shade(GREEN, 0.45f), Painter::BoxDistance(u, v, 0.35f, 0.98f, 0.12f, 0.16f, r)));
      c = Over(c, Eye(u, v, 0.42f, 0.72f, r));
      return Over(c, Eye(u, v, 0.72f, 0.74f, r));
    }
    case LEG_FRONT: {
      const Region& r = PARTS[LEG_FRONT].region;
      return Fill(Lit(Shade(GREEN, 0.9f), u, v), EllipseDistance(u, v, 0.5f, 0.4f, 0.45f, 0.38f, r));
    }
    default:
      return Fill(Lit(TONGUE, u, v), EllipseDistance(u, v, 0.5f, 0.5f, 0.49f, 0.4f, TONGUE_REGION));
  }
}

}  // namespace

// The table's order is that of enum BONE, and the parts refer to bones by that number.
std::span<const RigBone> FrogArt::Bones() {
  return BONES;
}

std::span<const RigPart> FrogArt::Parts() {
  return PARTS;
}

std::shared_ptr<engine::Texture> FrogArt::Atlas() {
  // The tongue's strip is painted as one more part that no bone carries.
  static const auto atlas = [] {
    // Appended last, the tongue becomes part 5, which FrogPixel paints in its default case. Its
    // extents are zero because only its region matters here.
    std::vector<RigPart> parts(std::begin(PARTS), std::end(PARTS));
    parts.push_back({.bone = HOP, .x0 = 0, .x1 = 0, .y0 = 0, .y1 = 0, .region = TONGUE_REGION});
    return RigArt::Atlas("frog", parts, [](int part, bool damaged, float u, float v, int px, int py) {
      const Color c = FrogPixel(part, u, v);
      return damaged ? RigArt::Damaged(c, px, py) : c;
    });
  }();
  return atlas;
}

std::shared_ptr<engine::Mesh> FrogArt::TongueMesh() {
  const float u0 = static_cast<float>(TONGUE_REGION.x0) / RigArt::ATLAS_WIDTH;
  const float u1 = static_cast<float>(TONGUE_REGION.x0 + TONGUE_REGION.width) / RigArt::ATLAS_WIDTH;
  // Regions count rows from the top of the atlas and v counts from the bottom, so the region's
  // lower edge gives v0.
  const float v0 = 1 - static_cast<float>(TONGUE_REGION.y0 + TONGUE_REGION.height) / RigArt::ATLAS_HEIGHT;
  const float v1 = 1 - static_cast<float>(TONGUE_REGION.y0) / RigArt::ATLAS_HEIGHT;
  auto mesh = std::make_shared<engine::Mesh>();
  mesh->name = "frog_tongue";
  const float w = TONGUE_WIDTH / 2;
  mesh->vertices = {{-w, 0, 0}, {w, 0, 0}, {w, 0, -TONGUE_LENGTH}, {-w, 0, -TONGUE_LENGTH}};
  // The first two vertices are the root and share u0, the last two are the tip and share u1: the
  // strip's long side runs along the tongue, its height across the width.
  mesh->uv = {{u0, v0}, {u0, v1}, {u1, v1}, {u1, v0}};
  mesh->SetTriangles({0, 1, 2, 2, 3, 0});
  return mesh;
}

}  // namespace rootmire
