#include "engine/backend/SoftwareCanvas.h"

#include <algorithm>
#include <array>
#include <bit>
#include <cmath>
#include <cstddef>
#include <cstdint>
#include <cstring>
#include <memory>
#include <tuple>
#include <utility>
#include <vector>

#include "engine/DrawList.h"
#include "engine/Render.h"

namespace engine {

namespace {

// Texture coordinates and colours step across a span in 16.16 fixed point.
constexpr int FRACTION_BITS = 16;
constexpr float ONE = 1 << FRACTION_BITS;
constexpr std::uint32_t PAIR_MASK = 0x00FF00FFu;  // two channels of a pixel, a byte apart
constexpr std::uint32_t OPAQUE_ALPHA = 0xFF000000u;

// ---- pixels ----

// Channel times weight / 255, exact at both ends (0 and 255).
std::uint32_t Scale(std::uint32_t channel, std::uint32_t weight) {
  return (channel * weight + 255) >> 8;
}

// From p toward q by weight / 256, every channel; two channels go with each multiplication.
std::uint32_t Mix(std::uint32_t p, std::uint32_t q, std::uint32_t weight) {
  const std::uint32_t rest = 256 - weight;
  const std::uint32_t rb = ((p & PAIR_MASK) * rest + (q & PAIR_MASK) * weight) >> 8;
  const std::uint32_t ga = ((p >> 8) & PAIR_MASK) * rest + ((q >> 8) & PAIR_MASK) * weight;
  return (rb & PAIR_MASK) | (ga & ~PAIR_MASK);
}

// Source over destination: colours mix by the source's alpha, and the alpha becomes
// a + (1 - a) x destination alpha, which is mixing it toward 1.
std::uint32_t BlendAlpha(std::uint32_t under, std::uint32_t over) {
  const std::uint32_t alpha = over >> 24;
  if (alpha == 0) return under;
  if (alpha == 255) return over;
  return Mix(under, over | OPAQUE_ALPHA, alpha + (alpha >> 7));
}

// The source's colour times its alpha added to the destination's, which keeps its alpha.
std::uint32_t BlendAdditive(std::uint32_t under, std::uint32_t over) {
  const std::uint32_t alpha = over >> 24;
  if (alpha == 0) return under;
  std::uint32_t result = under & OPAQUE_ALPHA;
  for (int shift = 0; shift < 24; shift += 8) {
    const std::uint32_t sum = ((under >> shift) & 0xFF) + Scale((over >> shift) & 0xFF, alpha);
    result |= std::min<std::uint32_t>(sum, 255) << shift;
  }
  return result;
}

// Four pixels at a time: each 32-bit lane a pixel, or each 16-bit lane a channel of a pixel once
// every other channel is masked off, so that two channels go with each multiplication.
using Pixels4 = std::uint32_t __attribute__((vector_size(16)));
using Channels8 = std::uint16_t __attribute__((vector_size(16)));
constexpr int LANES = 4;

Pixels4 Broadcast(std::uint32_t value) {
  return Pixels4{} + value;
}

// Mix for four pixels, each with its own weight.
Pixels4 Mix4(Pixels4 p, Pixels4 q, Pixels4 weight) {
  const auto w = std::bit_cast<Channels8>(weight | weight << 16);
  const Channels8 rest = 256 - w;
  const auto mix = [&](Pixels4 a, Pixels4 b) {
    return std::bit_cast<Pixels4>(
        (std::bit_cast<Channels8>(a & PAIR_MASK) * rest + std::bit_cast<Channels8>(b & PAIR_MASK) * w) >> 8);
  };
  return mix(p, q) | mix(p >> 8, q >> 8) << 8;
}

// Each channel of four texels times the same channel of four colours.
Pixels4 Modulate4(Pixels4 texels, Pixels4 colors) {
  const auto times = [](Pixels4 a, Pixels4 b) {
    return std::bit_cast<Pixels4>(
        (std::bit_cast<Channels8>(a & PAIR_MASK) * std::bit_cast<Channels8>(b & PAIR_MASK) + 255) >> 8);
  };
  return times(texels, colors) | times(texels >> 8, colors >> 8) << 8;
}

bool AllClear(Pixels4 colors) {
  return ((colors[0] | colors[1] | colors[2] | colors[3]) >> 24) == 0;
}

template <BLEND_MODE MODE>
void Put(std::uint32_t& pixel, std::uint32_t color) {
  if constexpr (MODE == BLEND_MODE::OPAQUE) {
    pixel = color;
  } else if constexpr (MODE == BLEND_MODE::ADDITIVE) {
    pixel = BlendAdditive(pixel, color);
  } else {
    pixel = BlendAlpha(pixel, color);
  }
}

template <BLEND_MODE MODE>
void Put4(std::uint32_t* pixels, Pixels4 colors) {
  if constexpr (MODE == BLEND_MODE::OPAQUE) {
    std::memcpy(pixels, &colors, sizeof colors);
  } else if constexpr (MODE == BLEND_MODE::ADDITIVE) {
    for (int i = 0; i < LANES; ++i) Put<MODE>(pixels[i], colors[i]);
  } else {
    // Clear texels, as around the shape of most sprites, leave the picture alone; opaque ones,
    // as inside it, cover it.
    if (AllClear(colors)) return;
    if (((colors[0] & colors[1] & colors[2] & colors[3]) >> 24) == 0xFF) {
      std::memcpy(pixels, &colors, sizeof colors);
      return;
    }
    Pixels4 under;
    std::memcpy(&under, pixels, sizeof under);
    const Pixels4 alpha = colors >> 24;
    const Pixels4 blended = Mix4(under, colors | OPAQUE_ALPHA, alpha + (alpha >> 7));
    std::memcpy(pixels, &blended, sizeof blended);
  }
}

// ---- triangle set-up ----

// What varies over a triangle: texture coordinates in texels, then the colour's channels 0..255.
constexpr int U = 0, V = 1, R = 2, G = 3, B = 4, A = 5, ATTRIBUTES = 6;
using Attributes = std::array<float, ATTRIBUTES>;

struct Corner {
  float x, y;
  Attributes values;
};

// A triangle ready to fill: its corners from top to bottom and how each attribute changes per
// pixel to the right (dx) and down (dy).
struct Triangle {
  std::array<Corner, 3> corners;
  Attributes dx{}, dy{};
  bool uniformColor = true;

  // The attributes at a point, from the plane through the corners.
  Attributes At(float x, float y) const {
    Attributes values = corners[0].values;
    for (int i = 0; i < ATTRIBUTES; ++i) values[i] += dx[i] * (x - corners[0].x) + dy[i] * (y - corners[0].y);
    return values;
  }
};

bool MakeTriangle(const DrawVertex& a, const DrawVertex& b, const DrawVertex& c, float texelsWide,
                  float texelsHigh, Triangle& triangle) {
  auto corner = [&](const DrawVertex& vertex) {
    return Corner{vertex.x,
                  vertex.y,
                  {vertex.u * texelsWide, vertex.v * texelsHigh, static_cast<float>(vertex.r),
                   static_cast<float>(vertex.g), static_cast<float>(vertex.b), static_cast<float>(vertex.a)}};
  };
  std::array<Corner, 3> corners{corner(a), corner(b), corner(c)};
  const float ex1 = corners[1].x - corners[0].x, ey1 = corners[1].y - corners[0].y;
  const float ex2 = corners[2].x - corners[0].x, ey2 = corners[2].y - corners[0].y;
  const float area = ex1 * ey2 - ex2 * ey1;
  // Also false for corners that are not finite numbers.
  if (!(std::fabs(area) > 1e-6f) || !std::isfinite(area)) return false;
  for (const Corner& placed : corners) {
    if (!std::all_of(placed.values.begin(), placed.values.end(),
                     [](float value) { return std::isfinite(value); }))
      return false;
  }
  for (int i = 0; i < ATTRIBUTES; ++i) {
    const float d1 = corners[1].values[i] - corners[0].values[i];
    const float d2 = corners[2].values[i] - corners[0].values[i];
    triangle.dx[i] = (d1 * ey2 - d2 * ey1) / area;
    triangle.dy[i] = (d2 * ex1 - d1 * ex2) / area;
  }
  triangle.uniformColor = a.r == b.r && a.r == c.r && a.g == b.g && a.g == c.g && a.b == b.b && a.b == c.b &&
                          a.a == b.a && a.a == c.a;
  std::sort(corners.begin(), corners.end(), [](const Corner& p, const Corner& q) { return p.y < q.y; });
  triangle.corners = corners;
  return true;
}

// ---- spans ----

// The value of an attribute and its step per pixel, with 16 bits of fraction. Values and steps
// are bounded far beyond any texture, so that the steeply sloped attributes of a sliver of a
// triangle stay numbers over a whole span.
constexpr float STEPPER_LIMIT = 0x1p40f;

struct Stepper {
  std::int64_t value, step;

  static Stepper Of(float value, float step) {
    auto fixed = [](float x) {
      return static_cast<std::int64_t>(std::clamp(x * ONE, -STEPPER_LIMIT, STEPPER_LIMIT));
    };
    return {fixed(value), fixed(step)};
  }
  int Whole() const { return static_cast<int>(value >> FRACTION_BITS); }
  void Advance() { value += step; }
  void Advance(int pixels) { value += step * pixels; }
};

using ShownColumns = SoftwareCanvas::ShownColumns;

// A texture as the triangles of one command sample it; no texels: untextured. Where its clear
// texels leave the picture alone, `shown` holds the columns of each row that may show.
struct Texture2D {
  const std::uint32_t* texels;
  int width, height;
  const ShownColumns* shown;
};

// Texture coordinates are filtered as SDL's renderers do with linear scaling: each pixel mixes
// the four texels around its point, with the texels' centres at half-texel positions, and
// columns and rows past the edges read the edge.
constexpr int WEIGHT_SHIFT = FRACTION_BITS - 8;
std::uint32_t WeightOf(const Stepper& coordinate) {
  return static_cast<std::uint32_t>(coordinate.value >> WEIGHT_SHIFT) & 0xFF;
}

// Any texels, mixed from two rows.
struct ClampedSampler {
  Texture2D texture;
  // The next four pixels' texels from u and v on.
  Pixels4 At4(Stepper& u, Stepper& v) const {
    // Every lane is written below; starting them at zero costs nothing and tells the compiler so.
    Pixels4 upperLeft{}, upperRight{}, lowerLeft{}, lowerRight{}, across{}, down{};
    const bool inside = Inside(u, v) && Inside(Ahead(u), Ahead(v));
    const auto width = static_cast<std::size_t>(texture.width);
    for (int i = 0; i < LANES; ++i) {
      const int x = u.Whole(), y = v.Whole();
      if (inside) {
        // Steps are straight, so lanes between two inside ones are inside too.
        const std::uint32_t* texel =
            texture.texels + static_cast<std::size_t>(y) * width + static_cast<std::size_t>(x);
        upperLeft[i] = texel[0];
        upperRight[i] = texel[1];
        lowerLeft[i] = texel[width];
        lowerRight[i] = texel[width + 1];
      } else {
        const std::uint32_t* upper = Row(y);
        const std::uint32_t* lower = Row(y + 1);
        const int x0 = std::clamp(x, 0, texture.width - 1), x1 = std::clamp(x + 1, 0, texture.width - 1);
        upperLeft[i] = upper[x0];
        upperRight[i] = upper[x1];
        lowerLeft[i] = lower[x0];
        lowerRight[i] = lower[x1];
      }
      across[i] = WeightOf(u);
      down[i] = WeightOf(v);
      u.Advance();
      v.Advance();
    }
    // Clear texels mix to clear ones, which need not be mixed where they leave the picture alone.
    if (texture.shown && AllClear(upperLeft | upperRight | lowerLeft | lowerRight)) return Pixels4{};
    return Mix4(Mix4(upperLeft, upperRight, across), Mix4(lowerLeft, lowerRight, across), down);
  }
  // Whether all four texels around the point lie in the texture.
  bool Inside(const Stepper& u, const Stepper& v) const {
    return u.value >= 0 && v.value >= 0 && (u.value >> FRACTION_BITS) < texture.width - 1 &&
           (v.value >> FRACTION_BITS) < texture.height - 1;
  }
  static Stepper Ahead(Stepper coordinate) {
    coordinate.value += coordinate.step * (LANES - 1);
    return coordinate;
  }
  int RowIndex(int y) const { return std::clamp(y, 0, texture.height - 1); }
  const std::uint32_t* Row(int y) const {
    return texture.texels + static_cast<std::size_t>(RowIndex(y)) * static_cast<std::size_t>(texture.width);
  }
};

// A span that keeps between two rows, as upright sprites, backdrops and fog do: the rows are
// mixed once for the columns it crosses, then each pixel mixes two neighbours of that row.
struct RowSampler {
  const std::uint32_t* mixed;  // column firstColumn first
  int firstColumn;
  int from, to;   // the pixels of the span that may show anything
  int plainFrom;  // the first pixel of those from which all show the texel `plain`
  std::uint32_t plain;
  Pixels4 At4(Stepper& u, Stepper&) const {
    Pixels4 left, right, across;
    for (int i = 0; i < LANES; ++i) {
      const std::uint32_t* pair = mixed + (u.Whole() - firstColumn);
      left[i] = pair[0];
      right[i] = pair[1];
      across[i] = WeightOf(u);
      u.Advance();
    }
    return Mix4(left, right, across);
  }
};

// One texel everywhere: the flat part of a span over rows mixed for it.
struct PlainSampler {
  Pixels4 texels;
  Pixels4 At4(Stepper&, Stepper&) const { return texels; }
};

std::uint32_t Pack(std::uint32_t r, std::uint32_t g, std::uint32_t b, std::uint32_t a) {
  return r | g << 8 | b << 16 | a << 24;
}

std::uint32_t ChannelOf(float value) {
  return static_cast<std::uint32_t>(std::clamp(value + 0.5f, 0.0f, 255.0f));
}

// The colours a span shows, four pixels at a time from its first; past its end they go on as
// they would in a longer span. Each kind is a small value type so that the span loop is
// compiled once per kind, sampler and blend mode.
template <class SAMPLER>
struct PlainColor {
  Pixels4 colors;
  PlainColor(const Triangle&, const Attributes& start, const SAMPLER&)
      : colors(Broadcast(
            Pack(ChannelOf(start[R]), ChannelOf(start[G]), ChannelOf(start[B]), ChannelOf(start[A])))) {}
  Pixels4 Next4() { return colors; }
  void Skip(int) {}
};

template <class SAMPLER>
struct ShadedColor {
  std::array<Stepper, 4> channels;
  ShadedColor(const Triangle& triangle, const Attributes& start, const SAMPLER&) {
    for (int i = 0; i < 4; ++i) channels[i] = Stepper::Of(start[R + i] + 0.5f, triangle.dx[R + i]);
  }
  Pixels4 Next4() {
    Pixels4 colors{};
    for (int lane = 0; lane < LANES; ++lane) {
      for (int i = 0; i < 4; ++i) {
        colors[lane] |= static_cast<std::uint32_t>(std::clamp(channels[i].Whole(), 0, 255)) << (8 * i);
        channels[i].Advance();
      }
    }
    return colors;
  }
  void Skip(int pixels) {
    for (Stepper& channel : channels) channel.Advance(pixels);
  }
};

template <class SAMPLER>
struct Texels {
  SAMPLER sampler;
  Stepper u, v;
  Texels(const Triangle& triangle, const Attributes& start, const SAMPLER& from)
      : sampler(from),
        u(Stepper::Of(start[U] - 0.5f, triangle.dx[U])),
        v(Stepper::Of(start[V] - 0.5f, triangle.dx[V])) {}
  Pixels4 Next4() { return sampler.At4(u, v); }
  void Skip(int pixels) {
    u.Advance(pixels);
    v.Advance(pixels);
  }
};

template <class SAMPLER>
struct TintedTexels : Texels<SAMPLER> {
  Pixels4 tint;
  TintedTexels(const Triangle& triangle, const Attributes& start, const SAMPLER& from)
      : Texels<SAMPLER>(triangle, start, from), tint(PlainColor<SAMPLER>(triangle, start, from).colors) {}
  Pixels4 Next4() { return Modulate4(Texels<SAMPLER>::Next4(), tint); }
};

template <class SAMPLER>
struct ShadedTexels : Texels<SAMPLER> {
  ShadedColor<SAMPLER> shade;
  ShadedTexels(const Triangle& triangle, const Attributes& start, const SAMPLER& from)
      : Texels<SAMPLER>(triangle, start, from), shade(triangle, start, from) {}
  Pixels4 Next4() { return Modulate4(Texels<SAMPLER>::Next4(), shade.Next4()); }
  void Skip(int pixels) {
    Texels<SAMPLER>::Skip(pixels);
    shade.Skip(pixels);
  }
};

// A span's colours from its pixel `first` on, stepped there exactly as the span's own loop would.
template <class Source>
Source From(Source source, int first) {
  source.Skip(first);
  return source;
}

// The loop every pixel goes through: everything it calls is compiled into it.
template <BLEND_MODE MODE, class Source>
[[gnu::flatten]] void FillSpan(std::uint32_t* pixels, int count, Source source) {
  for (int i = 0; i < count; i += LANES) {
    const Pixels4 colors = source.Next4();
    if (count - i >= LANES) {
      Put4<MODE>(pixels + i, colors);
    } else {
      for (int lane = 0; lane < count - i; ++lane) Put<MODE>(pixels[i + lane], colors[lane]);
    }
  }
}

// Spans that cross more texels than this many per pixel sample all four texels of each pixel.
constexpr int MIXED_TEXELS_PER_PIXEL = 2;
// A span keeps to its rows while its rows drift less than a weight step along it: corners placed
// through a camera rarely share a row exactly.
constexpr float ROW_DRIFT = 1.0f / 256;

// a / b rounded down, for b > 0.
std::int64_t FloorDivide(std::int64_t a, std::int64_t b) {
  return a >= 0 ? a / b : -((b - 1 - a) / b);
}

// Beyond any coordinate a span reaches: the bound of shown columns that run on to the edge.
constexpr std::int64_t UNBOUNDED = std::int64_t{1} << 62;

// The pixels [from, to) of a span of count pixels, u stepping from its first, that mix a texel
// shown in the upper or lower row: the others mix clear texels alone and leave the picture as
// it was. A pixel mixes the column its coordinate is in and the next, past the edges the edge.
std::pair<int, int> ShownPixels(const Stepper& u, int count, ShownColumns upper, ShownColumns lower,
                                int width) {
  if (upper.first == upper.end) upper = lower;
  if (lower.first == lower.end) lower = upper;
  if (upper.first == upper.end) return {0, 0};
  const int first = std::min(upper.first, lower.first), end = std::max(upper.end, lower.end);
  // Coordinates in [low, high) show.
  const std::int64_t low = first == 0 ? -UNBOUNDED : static_cast<std::int64_t>(first - 1) << FRACTION_BITS;
  const std::int64_t high = end == width ? UNBOUNDED : static_cast<std::int64_t>(end) << FRACTION_BITS;
  std::int64_t from = 0, to = count;
  if (u.step > 0) {
    from = -FloorDivide(u.value - low, u.step);
    to = -FloorDivide(u.value - high, u.step);
  } else if (u.step < 0) {
    from = FloorDivide(u.value - high, -u.step) + 1;
    to = FloorDivide(u.value - low, -u.step) + 1;
  } else if (u.value < low || u.value >= high) {
    return {0, 0};
  }
  from = std::clamp<std::int64_t>(from, 0, count);
  return {static_cast<int>(from), static_cast<int>(std::clamp<std::int64_t>(to, from, count))};
}

// Mixes the two rows a span of count pixels from start keeps between, for the columns that its
// pixels which may show cross, into mixed, and finds the pixel from which the span crosses only
// alike texels (a backdrop's sky, the thick of the fog); false when the span does not keep
// between two rows or crosses too many columns.
bool MixRows(const Triangle& triangle, const Attributes& start, int count, const Texture2D& texture,
             std::vector<std::uint32_t>& mixed, RowSampler& sampler) {
  if (!texture.texels || std::fabs(triangle.dx[V]) * static_cast<float>(count) >= ROW_DRIFT) return false;
  const Stepper u = Stepper::Of(start[U] - 0.5f, triangle.dx[U]), v = Stepper::Of(start[V] - 0.5f, 0);
  // Up to a group of lanes past the end is sampled.
  auto columnsCrossed = [&u](int from, int to, int& first) {
    const std::int64_t begin = u.value + u.step * from, last = u.value + u.step * (to - 1 + LANES);
    first = static_cast<int>(std::min(begin, last) >> FRACTION_BITS);
    return static_cast<int>(std::max(begin, last) >> FRACTION_BITS) - first + 2;
  };
  int first = 0;
  if (columnsCrossed(0, count, first) > MIXED_TEXELS_PER_PIXEL * count + 2) return false;
  const ClampedSampler rows{texture};
  const int upperRow = rows.RowIndex(v.Whole()), lowerRow = rows.RowIndex(v.Whole() + 1);
  sampler.from = 0;
  sampler.to = count;
  if (texture.shown) {
    std::tie(sampler.from, sampler.to) =
        ShownPixels(u, count, texture.shown[upperRow], texture.shown[lowerRow], texture.width);
  }
  sampler.plainFrom = sampler.to;
  if (sampler.from == sampler.to) return true;
  const int columns = columnsCrossed(sampler.from, sampler.to, first);
  const std::uint32_t* upper = rows.Row(upperRow);
  const std::uint32_t* lower = rows.Row(lowerRow);
  const std::uint32_t down = WeightOf(v);
  mixed.resize(static_cast<std::size_t>((columns + LANES - 1) / LANES * LANES));
  for (int i = 0; i < columns; i += LANES) {
    Pixels4 above, below;
    if (const int x = first + i; x >= 0 && x + LANES <= texture.width) {
      std::memcpy(&above, upper + x, sizeof above);
      std::memcpy(&below, lower + x, sizeof below);
    } else {
      for (int lane = 0; lane < LANES; ++lane) {
        const int clamped = std::clamp(x + lane, 0, texture.width - 1);
        above[lane] = upper[clamped];
        below[lane] = lower[clamped];
      }
    }
    const Pixels4 rowPair = Mix4(above, below, Broadcast(down));
    std::memcpy(mixed.data() + i, &rowPair, sizeof rowPair);
  }
  int alike = columns - 1;  // columns from here on hold the same texel
  while (alike > 0 &&
         mixed[static_cast<std::size_t>(alike - 1)] == mixed[static_cast<std::size_t>(columns - 1)])
    --alike;
  if (alike == 0) {
    sampler.plainFrom = sampler.from;
  } else if (u.step > 0) {
    const std::int64_t distance =
        (static_cast<std::int64_t>(first + alike) << FRACTION_BITS) - (u.value + u.step * sampler.from);
    sampler.plainFrom = sampler.from + static_cast<int>(std::clamp<std::int64_t>(
                                           (distance + u.step - 1) / u.step, 0, sampler.to - sampler.from));
  }
  sampler.mixed = mixed.data();
  sampler.firstColumn = first;
  sampler.plain = mixed[static_cast<std::size_t>(columns - 1)];
  return true;
}

// Walks the rows whose pixel centres lie in the triangle and fills the pixels of each row whose
// centres lie in it, clipped to the picture. Half-open on the right and bottom, so that triangles
// sharing an edge fill each pixel along it once.
template <BLEND_MODE MODE, template <class> class Source>
void Fill(const Triangle& triangle, const Texture2D& texture, Texture& picture,
          std::vector<std::uint32_t>& mixed) {
  const Corner& top = triangle.corners[0];
  const Corner& middle = triangle.corners[1];
  const Corner& bottom = triangle.corners[2];
  const float width = static_cast<float>(picture.width()), height = static_cast<float>(picture.height());
  const int firstRow = static_cast<int>(std::clamp(std::ceil(top.y - 0.5f), 0.0f, height));
  const int endRow = static_cast<int>(std::clamp(std::ceil(bottom.y - 0.5f), 0.0f, height));
  auto slope = [](const Corner& from, const Corner& to) {
    return to.y > from.y ? (to.x - from.x) / (to.y - from.y) : 0.0f;
  };
  const float longSlope = slope(top, bottom), upperSlope = slope(top, middle),
              lowerSlope = slope(middle, bottom);
  std::uint32_t* pixels = picture.pixels().data();
  for (int row = firstRow; row < endRow; ++row) {
    const float y = static_cast<float>(row) + 0.5f;
    const float longX = top.x + (y - top.y) * longSlope;
    const float shortX =
        y < middle.y ? top.x + (y - top.y) * upperSlope : middle.x + (y - middle.y) * lowerSlope;
    const float left = std::min(longX, shortX), right = std::max(longX, shortX);
    const int first = static_cast<int>(std::clamp(std::ceil(left - 0.5f), 0.0f, width));
    const int end = static_cast<int>(std::clamp(std::ceil(right - 0.5f), 0.0f, width));
    if (first >= end) continue;
    const Attributes start = triangle.At(static_cast<float>(first) + 0.5f, y);
    std::uint32_t* span = pixels + static_cast<std::size_t>(row) * static_cast<std::size_t>(picture.width()) +
                          static_cast<std::size_t>(first);
    if (RowSampler rows{}; MixRows(triangle, start, end - first, texture, mixed, rows)) {
      if (rows.from < rows.plainFrom) {
        FillSpan<MODE>(span + rows.from, rows.plainFrom - rows.from,
                       From(Source<RowSampler>(triangle, start, rows), rows.from));
      }
      if (rows.plainFrom < rows.to) {
        FillSpan<MODE>(
            span + rows.plainFrom, rows.to - rows.plainFrom,
            From(Source<PlainSampler>(triangle, start, PlainSampler{Broadcast(rows.plain)}), rows.plainFrom));
      }
    } else {
      FillSpan<MODE>(span, end - first, Source<ClampedSampler>(triangle, start, ClampedSampler{texture}));
    }
  }
}

template <template <class> class Source>
void FillBlended(BLEND_MODE blend, const Triangle& triangle, const Texture2D& texture, Texture& picture,
                 std::vector<std::uint32_t>& mixed) {
  switch (blend) {
    case BLEND_MODE::OPAQUE:
      return Fill<BLEND_MODE::OPAQUE, Source>(triangle, texture, picture, mixed);
    case BLEND_MODE::ADDITIVE:
      return Fill<BLEND_MODE::ADDITIVE, Source>(triangle, texture, picture, mixed);
    case BLEND_MODE::ALPHA:
      break;
  }
  Fill<BLEND_MODE::ALPHA, Source>(triangle, texture, picture, mixed);
}

bool IsWhite(const DrawVertex& vertex) {
  return vertex.r == 255 && vertex.g == 255 && vertex.b == 255 && vertex.a == 255;
}

// A triangle whose corners are all clear leaves the picture as it was when it is blended: its
// colours, and its texels times them, are clear at every pixel. Interfaces lay such graphics
// over the whole screen to catch touches.
bool IsInvisible(BLEND_MODE blend, const DrawVertex& a, const DrawVertex& b, const DrawVertex& c) {
  return blend != BLEND_MODE::OPAQUE && a.a == 0 && b.a == 0 && c.a == 0;
}

}  // namespace

SoftwareCanvas::SoftwareCanvas(int width, int height) {
  Resize(width, height);
}

void SoftwareCanvas::Resize(int width, int height) {
  _picture = std::make_shared<Texture>("canvas", width, height);
  _last.Reset();
  _lastVersions.clear();
  _keptCommands = 0;
}

void SoftwareCanvas::Draw(const DrawList& list) {
  const std::size_t unchanged = UnchangedCommands(list);
  std::size_t first = 0;
  if (_keptCommands > 0 && unchanged >= _keptCommands) {
    std::copy(_kept.begin(), _kept.end(), _picture->pixels().begin());
    first = _keptCommands;
  }
  if (unchanged < _keptCommands) _keptCommands = 0;
  for (std::size_t i = first; i < list.commands().size(); ++i) {
    DrawCommandAt(list, i);
    if (i + 1 == unchanged && unchanged > _keptCommands) {
      _kept = _picture->pixels();
      _keptCommands = unchanged;
    }
  }
  Remember(list);
  std::erase_if(_margins, [](const auto& entry) { return entry.second.texture.expired(); });
}

void SoftwareCanvas::DrawCommandAt(const DrawList& list, std::size_t index) {
  const DrawCommand& command = list.commands()[index];
  if (command.kind == DrawCommand::KIND::CLEAR) {
    std::vector<std::uint32_t>& pixels = _picture->pixels();
    std::fill(pixels.begin(), pixels.end(), Texture::PackColor(command.clearColor));
  } else {
    DrawTriangles(list, command);
  }
}

std::size_t SoftwareCanvas::UnchangedCommands(const DrawList& list) const {
  const auto& commands = list.commands();
  const auto& last = _last.commands();
  auto same = [&](std::size_t i) {
    const DrawCommand& now = commands[i];
    const DrawCommand& then = last[i];
    if (now.kind != then.kind) return false;
    if (now.kind == DrawCommand::KIND::CLEAR) return now.clearColor == then.clearColor;
    const std::uint64_t version = now.texture ? now.texture->version() : 0;
    return now.texture == then.texture && version == _lastVersions[i] && now.blend == then.blend &&
           now.vertexCount == then.vertexCount && now.indexCount == then.indexCount &&
           std::memcmp(list.vertices().data() + now.firstVertex, _last.vertices().data() + then.firstVertex,
                       now.vertexCount * sizeof(DrawVertex)) == 0 &&
           std::equal(list.indices().begin() + static_cast<std::ptrdiff_t>(now.firstIndex),
                      list.indices().begin() + static_cast<std::ptrdiff_t>(now.firstIndex + now.indexCount),
                      _last.indices().begin() + static_cast<std::ptrdiff_t>(then.firstIndex));
  };
  std::size_t count = 0;
  while (count < commands.size() && count < last.size() && same(count)) ++count;
  return count;
}

void SoftwareCanvas::Remember(const DrawList& list) {
  _last = list;
  _lastVersions.clear();
  for (const DrawCommand& command : list.commands())
    _lastVersions.push_back(command.texture ? command.texture->version() : 0);
}

const std::vector<SoftwareCanvas::ShownColumns>& SoftwareCanvas::ShownColumnsOf(
    const std::shared_ptr<Texture>& texture) {
  Margins& margins = _margins[texture.get()];
  if (margins.texture.lock() == texture && margins.version == texture->version()) return margins.rows;
  margins.texture = texture;
  margins.version = texture->version();
  margins.rows.clear();
  const auto width = static_cast<std::size_t>(texture->width());
  const auto shows = [](std::uint32_t texel) { return (texel & OPAQUE_ALPHA) != 0; };
  for (auto row = texture->pixels().begin(); row != texture->pixels().end();
       row += static_cast<std::ptrdiff_t>(width)) {
    const auto end = row + static_cast<std::ptrdiff_t>(width);
    const auto first = std::find_if(row, end, shows);
    const auto last =
        std::find_if(std::make_reverse_iterator(end), std::make_reverse_iterator(first), shows).base();
    margins.rows.push_back({static_cast<int>(first - row), static_cast<int>(last - row)});
  }
  return margins.rows;
}

std::shared_ptr<Texture> SoftwareCanvas::CopyPicture() const {
  return std::make_shared<Texture>(*_picture);
}

void SoftwareCanvas::DrawTriangles(const DrawList& list, const DrawCommand& command) {
  const Texture* texture = command.texture.get();
  // An empty texture draws the vertex colours alone.
  if (texture && (texture->width() == 0 || texture->height() == 0)) texture = nullptr;
  // Clear texels leave the picture alone unless they replace it.
  const ShownColumns* shown =
      texture && command.blend != BLEND_MODE::OPAQUE ? ShownColumnsOf(command.texture).data() : nullptr;
  const Texture2D sampler{texture ? texture->pixels().data() : nullptr, texture ? texture->width() : 0,
                          texture ? texture->height() : 0, shown};
  const DrawVertex* vertices = list.vertices().data() + command.firstVertex;
  const int* indices = list.indices().data() + command.firstIndex;
  for (std::size_t i = 0; i + 2 < command.indexCount; i += 3) {
    const DrawVertex& a = vertices[indices[i]];
    const DrawVertex& b = vertices[indices[i + 1]];
    const DrawVertex& c = vertices[indices[i + 2]];
    if (IsInvisible(command.blend, a, b, c)) continue;
    Triangle triangle;
    if (!MakeTriangle(a, b, c, static_cast<float>(sampler.width), static_cast<float>(sampler.height),
                      triangle))
      continue;
    if (!texture) {
      if (triangle.uniformColor) {
        FillBlended<PlainColor>(command.blend, triangle, sampler, *_picture, _mixedRow);
      } else {
        FillBlended<ShadedColor>(command.blend, triangle, sampler, *_picture, _mixedRow);
      }
    } else if (!triangle.uniformColor) {
      FillBlended<ShadedTexels>(command.blend, triangle, sampler, *_picture, _mixedRow);
    } else if (IsWhite(a)) {
      FillBlended<Texels>(command.blend, triangle, sampler, *_picture, _mixedRow);
    } else {
      FillBlended<TintedTexels>(command.blend, triangle, sampler, *_picture, _mixedRow);
    }
  }
}

}  // namespace engine
