/*
 * Paints the menu's pictures in code: each is a function from a pixel's position to a colour,
 * built from shapes that give a distance for a point and are layered from back to front. Most of
 * the sprite makers hand such a function to a cache with a slot per tint or icon, so the painting
 * code runs from inside the cache call. The title picture is shared by the game icon, which
 * samples it, and the title logo, which is handed out as a bare texture and must then be filled
 * band by band through the separate paint call.
 */
#include "assets/MenuArt.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <functional>
#include <string>

#include "assets/MenuPaint.h"
#include "assets/Painter.h"
#include "engine/Application.h"
#include "engine/Render.h"
#include "engine/uikit/Sprite.h"

namespace rootmire {

namespace {

using engine::Color;
using engine::Vector2;
using namespace Painter::Shapes;
using namespace MenuPaint;

// The icon shapes below use literal coordinates on a 128 x 128 square centred at 64, 64, so this
// size can't change without them.
constexpr int ICON_SIZE = 128;
constexpr int BOX_SIZE = 96;
// The border must hold the whole rounding of a corner, or the corner would reach into the middle
// part. The button's box starts at 48 - 45 = 3 and its radius of 28 ends at 31, inside 36.
constexpr float BOX_BORDER = 36;
constexpr int LOGO_WIDTH = 512;
constexpr int LOGO_HEIGHT = 384;
// The game icon's corner radius, a share of half its side.
constexpr float ICON_CORNER = 0.35f;
constexpr float TWO_PI = 2 * engine::Mathf::PI;

// clang-format off
constexpr std::array<Color, static_cast<std::size_t>(MenuArt::TINT::COUNT)> TINTS = {
    Color::Hex(0x5FA83A),  // GREEN: play and confirm
    Color::Hex(0xA8733F),  // WOOD: the ordinary buttons
    Color::Hex(0xC8553A),  // RED: leave and cancel
    Color::Hex(0x3F86B8),  // BLUE: the social buttons
    Color::Hex(0xE0A22A),  // GOLD: the shop
};
// clang-format on

Shape Speaker() {
  // The cone begins at x 44 while the box reaches to 50, so the two overlap and no seam shows
  // between them.
  return Union({RoundBox({38, 64}, {12, 16}, 3), Polygon({{44, 50}, {72, 28}, {72, 100}, {44, 78}})});
}

// Builds the icon's outline once, with y running up; the caller then evaluates it for each pixel.
Shape IconShape(MenuArt::ICON icon) {
  using ICON = MenuArt::ICON;
  switch (icon) {
    case ICON::SOUND:
      // The order of HalfPlane's two points picks the side that is kept, the left one when going
      // from the first to the second. Going down along x = 80 keeps what is right of it, which
      // leaves two arcs of the rings.
      return Union({Speaker(), Intersect(Ring({70, 64}, 22, 8), HalfPlane({80, 128}, {80, 0})),
                    Intersect(Ring({70, 64}, 38, 8), HalfPlane({80, 128}, {80, 0}))});
    case ICON::SOUND_OFF:
      return Union({Speaker(), Segment({84, 48}, {112, 80}, 10), Segment({84, 80}, {112, 48}, 10)});
    case ICON::INFO:
      return Union({Circle({64, 96}, 10), Segment({64, 28}, {64, 70}, 18)});
    case ICON::TROPHY:
      // Here the line runs leftwards, so the part below y = 104 is kept and the cup gets a flat
      // rim.
      return Union({Intersect(Circle({64, 86}, 32), HalfPlane({128, 104}, {0, 104})), Ring({32, 90}, 12, 7),
                    Ring({96, 90}, 12, 7), Segment({64, 56}, {64, 36}, 12), RoundBox({64, 28}, {26, 8}, 3)});
    case ICON::SHOP:
      return Union(
          {RoundBox({64, 52}, {36, 30}, 8), Intersect(Ring({64, 82}, 20, 8), HalfPlane({0, 82}, {128, 82}))});
    case ICON::EXIT:
      // The box cuts a gap from x 50 to 78 in the ring's top, and the bar, 12 wide, stands in it
      // with 8 pixels free on either side.
      return Union({Subtract(Ring({64, 60}, 34, 12), RoundBox({64, 100}, {14, 40}, 2)),
                    Segment({64, 64}, {64, 106}, 12)});
    case ICON::SOCIAL:
      return Union({Circle({64, 86}, 18), Intersect(Circle({64, 26}, 36), HalfPlane({0, 20}, {128, 20}))});
    case ICON::GIFT:
      return Union({Subtract(RoundBox({64, 50}, {36, 28}, 4), RoundBox({64, 50}, {5, 40}, 0)),
                    RoundBox({64, 84}, {42, 8}, 3), Ring({52, 102}, 9, 6), Ring({76, 102}, 9, 6)});
    case ICON::BACK:
      return Union({Segment({42, 64}, {96, 64}, 16), Segment({36, 64}, {62, 90}, 16),
                    Segment({36, 64}, {62, 38}, 16)});
    case ICON::CHECK:
      return Union({Segment({32, 66}, {54, 42}, 18), Segment({54, 42}, {98, 90}, 18)});
    case ICON::CROSS:
      return Union({Segment({36, 36}, {92, 92}, 18), Segment({36, 92}, {92, 36}, 18)});
    case ICON::MAP:
      return Union({Subtract(RoundBox({64, 60}, {42, 32}, 4),
                             Union({RoundBox({50, 60}, {2, 40}, 0), RoundBox({78, 60}, {2, 40}, 0)})),
                    Subtract(Circle({64, 100}, 14), Circle({64, 100}, 5)),
                    Polygon({{54, 94}, {74, 94}, {64, 78}})});
    // These have no outline here; Icon takes the spinner from its own painter before it would get
    // this far.
    case ICON::SPINNER:
    case ICON::COUNT:
      break;
  }
  // A distance this large puts every point far outside the shape, so the picture comes out empty.
  return [](Vector2) { return 1e9f; };
}

// The title picture at k pixels per unit of its 512 x 384 layout, as a colour at each point (y up
// from its bottom edge): the sun rising over the garden with a sunflower, the battle's on a tall
// stem. Its shapes are made once for all the points. The last logo shows its lower part.
std::function<Color(Vector2)> TitlePicture(float k) {
  // Positions and lengths are both multiplied by k, so the composition is the same at any size.
  const Shape sun = Circle(Vector2{380, 150} * k, 40 * k);
  // The hills are caps of big circles centred below the picture: this one's crest is at -300 + 380
  // = 80, the other's at -420 + 480 = 60.
  const Shape nearHill = Circle(Vector2{120, -300} * k, 380 * k);
  const Shape farHill = Circle(Vector2{420, -420} * k, 480 * k);
  const Vector2 head = Vector2{170, 150} * k;
  const float side = 128 * k;  // the head's square
  // At k = 1 the stem runs from y 118 down to about 48, so its foot stands within the hill and its
  // upper end is under the head.
  const Shape stem = Segment(head - Vector2{0, 0.25f * side}, head - Vector2{0, 0.8f * side}, 0.08f * side);
  const float top = LOGO_HEIGHT * k;
  // The shapes are captured by value because the returned function outlives this call.
  return [=](Vector2 p) {
    // The sky is the first colour up to a tenth of the height and the second from six tenths; at
    // 0.35 it is an even mix. The clamp also keeps it even above the layout's top, which the
    // square title texture has.
    Color col = Color::Lerp(Color::Hex(0xFFE7B0), Color::Hex(0x7EC8EE),
                            std::clamp((p.y / top - 0.1f) / 0.5f, 0.0f, 1.0f));
    col = Blob(col, Color::Hex(0xFFF6C8), sun(p));
    col = Blob(col, Color::Hex(0x86BC78), nearHill(p));
    col = Blob(col, Color::Hex(0x6C9E5E), farHill(p));
    // The stem goes over the hills and under the head, so these calls can't be reordered.
    col = Blob(col, Color::Hex(0x4E8A2F), stem(p));
    return PlantHead(col, PLANT_TYPE::SUNFLOWER_AG, p, head, side);
  };
}

}  // namespace

std::shared_ptr<engine::ui::Sprite> MenuArt::Panel() {
  static std::array<std::shared_ptr<engine::ui::Sprite>, 1> cache;
  return Cached(cache, 0, [] {
    const Vector2 c{BOX_SIZE / 2.0f, BOX_SIZE / 2.0f};
    return SpriteOf(
        Painted("menu_panel", BOX_SIZE, BOX_SIZE,
                [c](Vector2 p, float v) {
                  const Color frame = Lit(WOOD, RoundBox(c, {46, 46}, 26)(p), v);
                  // The paper's half side is 34 against the frame's 46, which leaves a wooden rim
                  // 12 pixels wide.
                  return Painter::Over(frame, Painter::Filled(PAPER, RoundBox(c, {34, 34}, 16)(p), 0.9f));
                }),
        BOX_BORDER);
  });
}

std::shared_ptr<engine::ui::Sprite> MenuArt::Button(TINT tint) {
  static std::array<std::shared_ptr<engine::ui::Sprite>, static_cast<std::size_t>(TINT::COUNT)> cache;
  return Cached(cache, tint, [tint] {
    // TINTS is indexed by the enum's number, so its order must follow TINT, and COUNT is no valid
    // argument.
    const Color fill = TINTS[static_cast<std::size_t>(tint)];
    const Vector2 c{BOX_SIZE / 2.0f, BOX_SIZE / 2.0f};
    return SpriteOf(
        Painted("menu_button_" + std::to_string(static_cast<int>(tint)), BOX_SIZE, BOX_SIZE,
                [fill, c](Vector2 p, float v) {
                  const Color body = Lit(fill, RoundBox(c, {45, 45}, 28)(p), v);
                  // A gloss over the upper half.
                  const float gloss = Painter::Cover(RoundBox({c.x, 70}, {34, 12}, 12)(p)) * 0.25f;
                  // Multiplying by the body's alpha keeps the gloss from whitening pixels outside
                  // the button's rounded edge.
                  return Painter::Over(body, Painter::WithAlpha(WHITE, gloss * body.a));
                }),
        BOX_BORDER);
  });
}

std::shared_ptr<engine::ui::Sprite> MenuArt::Round(TINT tint) {
  static std::array<std::shared_ptr<engine::ui::Sprite>, static_cast<std::size_t>(TINT::COUNT)> cache;
  return Cached(cache, tint, [tint] {
    const Color fill = TINTS[static_cast<std::size_t>(tint)];
    return SpriteOf(Painted("menu_round_" + std::to_string(static_cast<int>(tint)), ICON_SIZE, ICON_SIZE,
                            [fill](Vector2 p, float v) {
                              // The shadow's top, 60 + 62 = 122, hides under the disc's top at
                              // 124, while the disc's bottom at 8 leaves it visible below.
                              const Color shadow =
                                  Painter::WithAlpha(OUTLINE, Painter::Cover(Circle({64, 60}, 62)(p)) * 0.6f);
                              return Painter::Over(shadow, Lit(fill, Circle({64, 66}, 58)(p), v));
                            }),
                    0);
  });
}

std::shared_ptr<engine::ui::Sprite> MenuArt::Icon(ICON icon) {
  static std::array<std::shared_ptr<engine::ui::Sprite>, static_cast<std::size_t>(ICON::COUNT)> cache;
  // This must come before the cached path, where the spinner would get the empty outline. Each
  // request makes a sprite call over the one shared texture.
  if (icon == ICON::SPINNER) return SpriteOf(Spinner(), 0);
  return Cached(cache, icon, [icon] {
    const Shape shape = IconShape(icon);
    // The shape is captured by reference, so Painted has to be finished with the function when it
    // returns.
    return SpriteOf(Painted("menu_icon_" + std::to_string(static_cast<int>(icon)), ICON_SIZE, ICON_SIZE,
                            [&shape](Vector2 p, float) { return Pictogram(shape(p)); }),
                    0);
  });
}

std::shared_ptr<engine::ui::Sprite> MenuArt::Coin() {
  static std::array<std::shared_ptr<engine::ui::Sprite>, 1> cache;
  return Cached(cache, 0, [] {
    return SpriteOf(
        Painted("menu_coin", ICON_SIZE, ICON_SIZE,
                [](Vector2 p, float v) {
                  const Color coin = Lit(GOLD, Circle({64, 64}, 56)(p), v);
                  return Painter::Over(coin, Painter::Filled(DARK_GOLD, Ring({64, 64}, 38, 6)(p), 1));
                }),
        0);
  });
}

std::shared_ptr<engine::ui::Sprite> MenuArt::Medal() {
  static std::array<std::shared_ptr<engine::ui::Sprite>, 1> cache;
  return Cached(cache, 0, [] {
    return SpriteOf(
        Painted("menu_medal", ICON_SIZE, ICON_SIZE,
                [](Vector2 p, float v) {
                  // The two ribbons cross at y 94, red over blue, and end at 64; the disc, painted
                  // after them, reaches up to 88 and covers their ends.
                  Color c = Painter::Filled(TINTS[static_cast<std::size_t>(TINT::BLUE)],
                                            Polygon({{30, 124}, {54, 124}, {74, 64}, {54, 64}})(p), 0.7f);
                  c = Painter::Over(
                      c, Painter::Filled(TINTS[static_cast<std::size_t>(TINT::RED)],
                                         Polygon({{74, 124}, {98, 124}, {74, 64}, {54, 64}})(p), 0.7f));
                  c = Painter::Over(c, Lit(GOLD, Circle({64, 48}, 40)(p), v));
                  return Painter::Over(c, Painter::Filled(DARK_GOLD, Ring({64, 48}, 26, 5)(p), 1));
                }),
        0);
  });
}

// Index 0 is the studio's mark, painted once and shared; 1 is a new title texture on each call;
// any other index gives null.
std::shared_ptr<engine::Texture> MenuArt::Logo(int index) {
  if (index == 1) {
    // As wide as the screen, where the view spans the sheet's width, so that no texel is
    // magnified; square, since the sheet shows the lower three quarters of it over its 4:3. Not
    // kept in the art cache: painted a band a frame it holds up no frame, where reading back a
    // picture of the screen's size would hold up the first.
    const int side = std::max(engine::Screen::width, engine::Screen::height);
    // Nothing is painted here: the caller has to run PaintTitle over the bands before the texture
    // shows the title.
    return std::make_shared<engine::Texture>("logo_title", side, side);
  }
  if (index != 0) return nullptr;
  static std::shared_ptr<engine::Texture> studio;
  if (studio) return studio;
  // The studio's mark: a sprout in a ring.
  const Vector2 c{LOGO_WIDTH / 2.0f, LOGO_HEIGHT / 2.0f};
  studio = Painted("logo_studio", LOGO_WIDTH, LOGO_HEIGHT, [c](Vector2 p, float) {
    Color col = Color::Hex(0x1E2A1A);
    col = Painter::Over(col, Painter::Filled(Color::Hex(0xE8D9A8), Ring(c, 120, 14)(p), 1));
    col = Blob(col, Color::Hex(0x6DBE45), Segment(c - Vector2{0, 80}, c + Vector2{0, 10}, 16)(p));
    // A leaf is the overlap of two discs: with radius 56 and centres about 58 apart, the lens is
    // some 54 thick.
    col = Blob(col, Color::Hex(0x8FD45E),
               Intersect(Circle(c + Vector2{-40, 10}, 56), Circle(c + Vector2{-10, 60}, 56))(p));
    return Blob(col, Color::Hex(0x8FD45E),
                Intersect(Circle(c + Vector2{40, 30}, 50), Circle(c + Vector2{10, 76}, 50))(p));
  });
  return studio;
}

void MenuArt::PaintTitle(engine::Texture& title, int band, float shown) {
  // A band out of range is ignored, so a caller may count past the last one.
  if (band < 0 || band >= TITLE_BANDS) return;
  const int side = title.width();
  // A row more than the view shows, so that the filtering at its top edge finds the picture.
  const int rows = std::min(side, static_cast<int>(std::ceil(shown * static_cast<float>(side))) + 1);
  // Rows count from the top, so band 0 is the lowest. Each band's bottom is the same expression as
  // the previous one's top, so rounding leaves no gap or overlap: 769 rows in 8 bands would give
  // 96 rows, then rows 96 to 192 from the bottom.
  const int top = side - rows * (band + 1) / TITLE_BANDS;
  const int bottom = side - rows * band / TITLE_BANDS;
  // With fewer rows than bands, some bands round to no rows at all.
  if (top >= bottom) return;
  const std::function<Color(Vector2)> picture = TitlePicture(static_cast<float>(side) / LOGO_WIDTH);
  // Samples pixel centres and turns y over: the texture's last row, side - 1, becomes 0.5 above
  // the picture's bottom.
  Painter::Paint(title, {0, top, side, bottom - top}, [&](float, float, int x, int y) {
    return picture({static_cast<float>(x) + 0.5f, static_cast<float>(side - y) - 0.5f});
  });
  title.MarkChanged();
}

std::shared_ptr<engine::Texture> MenuArt::GameIcon(int size) {
  // The title picture's middle square, which holds the sunflower and the sun, each icon pixel the
  // mean of enough samples that every pixel of the title is one of them: the small icons stay
  // smooth. The corners are rounded, as desktop icons are.
  const float scale = static_cast<float>(LOGO_HEIGHT) / static_cast<float>(size);
  // Skips 64 columns on the left, so the square spans x 64 to 448 of the title.
  const Vector2 corner{(LOGO_WIDTH - LOGO_HEIGHT) / 2.0f, 0};
  // Size 48 gives a scale of 8 and 8 x 8 samples a pixel; 256 gives 1.5, rounded up to 2 x 2; from
  // 384 up there is one.
  const int samples = static_cast<int>(std::ceil(scale));
  const float half = static_cast<float>(size) / 2;
  const Shape outline = RoundBox({half, half}, {half - 1, half - 1}, half * ICON_CORNER);
  const std::function<Color(Vector2)> title = TitlePicture(1);
  return Painted("game_icon", size, size, [&](Vector2 p, float) {
    Color sum{0, 0, 0, 0};
    for (int i = 0; i < samples; ++i) {
      for (int j = 0; j < samples; ++j) {
        // Spreads the samples evenly about the pixel's centre: two to a side lie at -0.25 and
        // +0.25.
        const Vector2 at = p + Vector2{(static_cast<float>(i) + 0.5f) / static_cast<float>(samples) - 0.5f,
                                       (static_cast<float>(j) + 0.5f) / static_cast<float>(samples) - 0.5f};
        const Color c = title(corner + at * scale);
        sum = Color{sum.r + c.r, sum.g + c.g, sum.b + c.b, sum.a + c.a};
      }
    }
    const float count = static_cast<float>(samples * samples);
    const Color mean{sum.r / count, sum.g / count, sum.b / count, sum.a / count};
    return Painter::WithAlpha(mean, mean.a * Painter::Cover(outline(p)));
  });
}

std::shared_ptr<engine::Texture> MenuArt::Spinner() {
  static std::shared_ptr<engine::Texture> spinner;
  if (spinner) return spinner;
  spinner = Painted("menu_spinner", ICON_SIZE, ICON_SIZE, [](Vector2 p, float) {
    Color col = Color::clear();
    for (int k = 0; k < 12; ++k) {
      // Starts at the top and goes clockwise: k = 3 gives angle 0, which points right.
      const float a = engine::Mathf::PI / 2 - TWO_PI * static_cast<float>(k) / 12;
      const Vector2 dir{std::cos(a), std::sin(a)};
      // Dividing by 13 rather than 12 leaves the last of the strokes faintly visible, at 2/13.
      const float alpha = 1 - static_cast<float>(k) / 13;
      col = Painter::Over(
          col, Painter::WithAlpha(WHITE, alpha * Painter::Cover(Segment(Vector2{64, 64} + dir * 28,
                                                                        Vector2{64, 64} + dir * 54, 12)(p))));
    }
    return col;
  });
  return spinner;
}

}  // namespace rootmire
