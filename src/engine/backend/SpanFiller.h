#pragma once

// This file includes nothing but CanvasSpans.h, and must not: the AVX2 and AVX-512 fillers read it
// under target pragmas, and a header first read there would have its inline functions compiled for
// those instructions, where the linker might take them for the rest of the program too.
#include "engine/backend/CanvasSpans.h"

namespace engine::canvas {

// Fills triangles span by span: their texture coordinates and colours stepped across each span in
// fixed point, texels filtered linearly (clamped to the edges), tinted by the vertex colours and
// blended as the command asks. The picture matches what SDL's renderers draw of the same list, up
// to rounding at edges. Two triangles that make a quad on one plane of attributes, as sprites and
// their parts are drawn, are filled as one shape: a span a row rather than two, set up once.
//
// ISA gives the lanes: LANES pixels go together, in vectors of LANES 32-bit lanes (Pixels,
// Offsets) or 2 x LANES 16-bit ones (Channels); Gather reads a texel for each lane, GatherPairs
// two neighbouring ones (GatherNearPairs too, for offsets less than LANES past the first lane's,
// which it may read the LANES + 1 texels from), NoneSet and AllSet test some bits of every lane,
// LoadFirst and StoreFirst move the first few lanes alone, and MultiplyHigh keeps the upper halves
// of signed 16-bit products. Every pixel's arithmetic is the same whatever the lanes, so that both
// fillers draw the same picture.
template <class ISA>
class SpanFiller {
 public:
  static void Fill(const FillJob& job) {
    for (std::size_t i = 0; i + 2 < job.indexCount; i += 3) {
      // Which triangles go as pairs follows from their corners alone, never from the rows and
      // columns the job holds, so that every band fills each pixel alike.
      if (std::array<int, 4> around{};
          i + 5 < job.indexCount && QuadAround(job.indices + i, job.indices + i + 3, around)) {
        FillPair(job, job.indices + i, around);
        i += 3;
      } else {
        FillTriangle(job, job.indices + i);
      }
    }
  }

 private:
  static constexpr int LANES = ISA::LANES;
  using Pixels = typename ISA::Pixels;
  using Channels = typename ISA::Channels;
  using Offsets = typename ISA::Offsets;

  // Texture coordinates and colours step across a span in 16.16 fixed point.
  static constexpr int FRACTION_BITS = 16;
  static constexpr float ONE = 1 << FRACTION_BITS;
  static constexpr std::uint32_t PAIR_MASK = 0x00FF00FFu;  // two channels of a pixel, a byte apart
  static constexpr std::uint32_t OPAQUE_ALPHA = 0xFF000000u;

  // ---- pixels ----

  // Channel times weight / 255, exact at both ends (0 and 255).
  static std::uint32_t Scale(std::uint32_t channel, std::uint32_t weight) {
    return (channel * weight + 255) >> 8;
  }

  // From p toward q by weight / 256, every channel; two channels go with each multiplication.
  static std::uint32_t Mix(std::uint32_t p, std::uint32_t q, std::uint32_t weight) {
    const std::uint32_t rest = 256 - weight;
    const std::uint32_t rb = ((p & PAIR_MASK) * rest + (q & PAIR_MASK) * weight) >> 8;
    const std::uint32_t ga = ((p >> 8) & PAIR_MASK) * rest + ((q >> 8) & PAIR_MASK) * weight;
    return (rb & PAIR_MASK) | (ga & ~PAIR_MASK);
  }

  // Source over destination: colours mix by the source's alpha, and the alpha becomes
  // a + (1 - a) x destination alpha, which is mixing it toward 1.
  static std::uint32_t BlendAlpha(std::uint32_t under, std::uint32_t over) {
    const std::uint32_t alpha = over >> 24;
    if (alpha == 0) return under;
    if (alpha == 255) return over;
    return Mix(under, over | OPAQUE_ALPHA, alpha + (alpha >> 7));
  }

  // The source's colour times its alpha added to the destination's, which keeps its alpha.
  static std::uint32_t BlendAdditive(std::uint32_t under, std::uint32_t over) {
    const std::uint32_t alpha = over >> 24;
    if (alpha == 0) return under;
    std::uint32_t result = under & OPAQUE_ALPHA;
    for (int shift = 0; shift < 24; shift += 8) {
      const std::uint32_t sum = ((under >> shift) & 0xFF) + Scale((over >> shift) & 0xFF, alpha);
      result |= std::min<std::uint32_t>(sum, 255) << shift;
    }
    return result;
  }

  // LANES pixels at a time: each 32-bit lane a pixel, or each 16-bit lane a channel of a pixel
  // once every other channel is masked off, so that two channels go with each multiplication.
  static Pixels Broadcast(std::uint32_t value) { return Pixels{} + value; }

  static Pixels Load(const std::uint32_t* pixels) {
    Pixels loaded;
    std::memcpy(&loaded, pixels, sizeof loaded);
    return loaded;
  }

  static void Store(std::uint32_t* pixels, Pixels values) { std::memcpy(pixels, &values, sizeof values); }

  // The bits of one vector as another type. Written here rather than taken from the library,
  // whose functions were not read under the filler's instruction set.
  template <class To, class From>
  static To As(From from) {
    return __builtin_bit_cast(To, from);
  }

  // The channels in every other byte of a times those of b, in 16-bit lanes.
  static Channels Times(Pixels a, Channels b) { return As<Channels>(a & PAIR_MASK) * b; }

  // Each channel of p times rest plus toward, shifted down by 8, where toward holds a pixel's
  // share of the mix in the 16-bit lanes of its pairs of channels.
  static Pixels MixChannels(Pixels p, Channels rest, Channels toward) {
    return As<Pixels>((Times(p, rest) + toward) >> 8);
  }

  // Mix for LANES pixels, each with its own weight. (The vector code keeps to functions: lambdas
  // would not be compiled for the filler's instruction set.)
  static Pixels MixLanes(Pixels p, Pixels q, Pixels weight) {
    const auto w = As<Channels>(weight | weight << 16);
    const Channels rest = 256 - w;
    return MixChannels(p, rest, Times(q, w)) | MixChannels(p >> 8, rest, Times(q >> 8, w)) << 8;
  }

  // Each channel of a times the same channel of b, over 255, for every other byte.
  static Pixels ModulateChannels(Pixels a, Pixels b) {
    return As<Pixels>((Times(a, As<Channels>(b & PAIR_MASK)) + 255) >> 8);
  }

  // Each channel of LANES texels times the same channel of LANES colours.
  static Pixels Modulate(Pixels texels, Pixels colors) {
    return ModulateChannels(texels, colors) | ModulateChannels(texels >> 8, colors >> 8) << 8;
  }

  static bool AllClear(Pixels colors) { return ISA::NoneSet(colors, OPAQUE_ALPHA); }
  static bool AllOpaque(Pixels colors) { return ISA::AllSet(colors, OPAQUE_ALPHA); }
  static bool AllEqual(Pixels values, std::uint32_t value) {
    return ISA::AllSet(As<Pixels>(values == Broadcast(value)), ~0u);
  }

  template <BLEND_MODE MODE>
  static void Put(std::uint32_t& pixel, std::uint32_t color) {
    if constexpr (MODE == BLEND_MODE::OPAQUE) {
      pixel = color;
    } else if constexpr (MODE == BLEND_MODE::ADDITIVE) {
      pixel = BlendAdditive(pixel, color);
    } else {
      pixel = BlendAlpha(pixel, color);
    }
  }

  template <BLEND_MODE MODE>
  static void PutLanes(std::uint32_t* pixels, Pixels colors) {
    if constexpr (MODE == BLEND_MODE::OPAQUE) {
      Store(pixels, colors);
    } else if constexpr (MODE == BLEND_MODE::ADDITIVE) {
      for (int i = 0; i < LANES; ++i) Put<MODE>(pixels[i], colors[i]);
    } else {
      // Clear texels, as around the shape of most sprites, leave the picture alone; opaque ones,
      // as inside it, cover it.
      if (AllClear(colors)) return;
      if (AllOpaque(colors)) {
        Store(pixels, colors);
        return;
      }
      Store(pixels, Over(Load(pixels), colors));
    }
  }

  // PutLanes for the first count lanes alone, the end of a span.
  template <BLEND_MODE MODE>
  static void PutFirst(std::uint32_t* pixels, Pixels colors, int count) {
    if constexpr (MODE == BLEND_MODE::OPAQUE) {
      ISA::StoreFirst(pixels, colors, count);
    } else if constexpr (MODE == BLEND_MODE::ADDITIVE) {
      for (int i = 0; i < count; ++i) Put<MODE>(pixels[i], colors[i]);
    } else if (!AllClear(colors)) {
      ISA::StoreFirst(pixels, Over(ISA::LoadFirst(pixels, count), colors), count);
    }
  }

  // BlendAlpha for every lane: with weights of 0 and 256, mixing leaves under or takes over.
  static Pixels Over(Pixels under, Pixels over) {
    const Pixels alpha = over >> 24;
    return MixLanes(under, over | OPAQUE_ALPHA, alpha + (alpha >> 7));
  }

  // ---- set-up ----

  // What varies over a triangle: texture coordinates in texels, then the colour's channels 0..255.
  static constexpr int U = 0, V = 1, R = 2, G = 3, B = 4, A = 5, ATTRIBUTES = 6;
  using Attributes = std::array<float, ATTRIBUTES>;

  struct Corner {
    float x, y;
    Attributes values;
  };

  static Corner CornerOf(const DrawVertex& vertex, const Texture2D& texture) {
    return {vertex.x,
            vertex.y,
            {vertex.u * static_cast<float>(texture.width), vertex.v * static_cast<float>(texture.height),
             static_cast<float>(vertex.r), static_cast<float>(vertex.g), static_cast<float>(vertex.b),
             static_cast<float>(vertex.a)}};
  }

  // The plane of a triangle's attributes: their values at its top corner and how each changes per
  // pixel to the right (dx) and down (dy).
  struct Plane {
    Corner top;
    Attributes dx{}, dy{};
    bool uniformColor = true;

    // The attributes at a point. A colour that is the same at every corner is that colour
    // everywhere: only the texture coordinates need working out.
    Attributes At(float x, float y) const {
      Attributes values = top.values;
      const int varying = uniformColor ? V + 1 : ATTRIBUTES;
      for (int i = 0; i < varying; ++i) values[i] += dx[i] * (x - top.x) + dy[i] * (y - top.y);
      return values;
    }
  };

  static bool MakePlane(const DrawVertex& a, const DrawVertex& b, const DrawVertex& c,
                        const Texture2D& texture, Plane& plane) {
    const std::array<Corner, 3> corners{CornerOf(a, texture), CornerOf(b, texture), CornerOf(c, texture)};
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
      plane.dx[i] = (d1 * ey2 - d2 * ey1) / area;
      plane.dy[i] = (d2 * ex1 - d1 * ex2) / area;
    }
    plane.uniformColor = a.r == b.r && a.r == c.r && a.g == b.g && a.g == c.g && a.b == b.b && a.b == c.b &&
                         a.a == b.a && a.a == c.a;
    // The first of the highest, ties kept in order.
    plane.top = *std::min_element(corners.begin(), corners.end(),
                                  [](const Corner& p, const Corner& q) { return p.y < q.y; });
    return true;
  }

  // A quad's fourth corner lies this close to the plane of its first triangle, in texels and in
  // steps of a colour's channel, to be filled on that plane: well within a filter's weight step
  // (1/256 texel), so that few pixels come out otherwise than as two triangles.
  static constexpr float PLANE_TOLERANCE = 1.0f / 512;

  static bool OnPlane(const Plane& plane, const Corner& corner) {
    for (int i = 0; i < ATTRIBUTES; ++i) {
      const float value = plane.top.values[i] + plane.dx[i] * (corner.x - plane.top.x) +
                          plane.dy[i] * (corner.y - plane.top.y);
      if (!(std::fabs(value - corner.values[i]) <= PLANE_TOLERANCE)) return false;
    }
    return true;
  }

  // One side of a convex shape, from its top corner down to its bottom one, edge by edge.
  struct Side {
    struct Edge {
      float x, y;   // its upper corner
      float slope;  // x's change per pixel down
    };
    std::array<Edge, 3> edges{};
    int count = 0;

    // x at y, on the last edge whose upper corner lies at or above y.
    float At(float y) const {
      int i = 0;
      while (i + 1 < count && y >= edges[i + 1].y) ++i;
      return edges[i].x + (y - edges[i].y) * edges[i].slope;
    }
  };

  // A convex shape's rows [top, bottom) and its two sides.
  struct Outline {
    float top, bottom;
    std::array<Side, 2> sides;
  };

  // The outline of a convex shape from its corners in order around it, either way round. An edge's
  // x at a row is worked out from its upper corner in every shape, so that shapes sharing an edge
  // meet on it exactly.
  template <std::size_t N>
  static Outline OutlineOf(const std::array<const DrawVertex*, N>& around) {
    std::size_t top = 0, bottom = 0;
    for (std::size_t i = 1; i < N; ++i) {
      if (around[i]->y < around[top]->y) top = i;
      if (around[i]->y > around[bottom]->y) bottom = i;
    }
    Outline outline{around[top]->y, around[bottom]->y, {}};
    // One side goes one way round from the top, the other the other way.
    const std::array<std::size_t, 2> ways{1, N - 1};
    for (std::size_t side = 0; side < 2; ++side) {
      Side& along = outline.sides[side];
      for (std::size_t from = top; from != bottom; from = (from + ways[side]) % N) {
        const DrawVertex& p = *around[from];
        const DrawVertex& q = *around[(from + ways[side]) % N];
        along.edges[static_cast<std::size_t>(along.count++)] = {p.x, p.y,
                                                                q.y > p.y ? (q.x - p.x) / (q.y - p.y) : 0.0f};
      }
    }
    return outline;
  }

  // Where the second triangle shares an edge with the first and adds a corner beyond it: the quad's
  // corners in order around it, the first's three in their turn and the added one last.
  static bool QuadAround(const int* first, const int* second, std::array<int, 4>& around) {
    auto in = [](int index, const int* triangle) {
      return index == triangle[0] || index == triangle[1] || index == triangle[2];
    };
    if (second[0] == second[1] || second[1] == second[2] || second[0] == second[2]) return false;
    // The first's corner off the shared edge, and the second's.
    int apart = -1, added = -1, aparts = 0, addeds = 0;
    for (int k = 0; k < 3; ++k) {
      if (!in(first[k], second)) {
        apart = k;
        ++aparts;
      }
      if (!in(second[k], first)) {
        added = second[k];
        ++addeds;
      }
    }
    if (aparts != 1 || addeds != 1) return false;
    around = {first[(apart + 2) % 3], first[apart], first[(apart + 1) % 3], added};
    return true;
  }

  // Whether corners in order around turn the same way at each, as around a convex quad.
  static bool IsConvex(const std::array<const DrawVertex*, 4>& around) {
    int turns = 0;
    for (std::size_t i = 0; i < 4; ++i) {
      const DrawVertex& p = *around[i];
      const DrawVertex& q = *around[(i + 1) % 4];
      const DrawVertex& r = *around[(i + 2) % 4];
      const float turn = (q.x - p.x) * (r.y - q.y) - (q.y - p.y) * (r.x - q.x);
      turns += (turn > 0) - (turn < 0);
    }
    return turns == 4 || turns == -4;
  }

  // The first row whose pixel centres lie below y.
  static float RowFrom(float y) { return std::ceil(y - 0.5f); }

  // Whether a triangle has a pixel centre in the rows, by the rows Fill walks; true for corners
  // that are not numbers, which MakePlane drops.
  static bool ReachesRows(const DrawVertex& a, const DrawVertex& b, const DrawVertex& c, Rows rows) {
    return !(RowFrom(std::max({a.y, b.y, c.y})) <= static_cast<float>(rows.first) ||
             RowFrom(std::min({a.y, b.y, c.y})) >= static_cast<float>(rows.end));
  }

  // Whether a triangle may have a pixel centre in the columns; true for corners that are not
  // numbers, as above.
  static bool ReachesColumns(const DrawVertex& a, const DrawVertex& b, const DrawVertex& c, Columns columns) {
    return !(RowFrom(std::max({a.x, b.x, c.x})) <= static_cast<float>(columns.first) ||
             RowFrom(std::min({a.x, b.x, c.x})) >= static_cast<float>(columns.end));
  }

  // A triangle whose corners are all clear leaves the picture as it was when it is blended: its
  // colours, and its texels times them, are clear at every pixel. Interfaces lay such graphics
  // over the whole screen to catch touches.
  static bool IsInvisible(BLEND_MODE blend, const DrawVertex& a, const DrawVertex& b, const DrawVertex& c) {
    return blend != BLEND_MODE::OPAQUE && a.a == 0 && b.a == 0 && c.a == 0;
  }

  // Whether the triangle of three indices may change a pixel of the job.
  static bool Shows(const FillJob& job, const int* indices) {
    const DrawVertex& a = job.vertices[indices[0]];
    const DrawVertex& b = job.vertices[indices[1]];
    const DrawVertex& c = job.vertices[indices[2]];
    return !IsInvisible(job.blend, a, b, c) && ReachesRows(a, b, c, job.rows) &&
           ReachesColumns(a, b, c, job.columns);
  }

  static bool IsWhite(const DrawVertex& vertex) {
    return vertex.r == 255 && vertex.g == 255 && vertex.b == 255 && vertex.a == 255;
  }

  // The triangle of three indices on its own.
  static void FillTriangle(const FillJob& job, const int* indices) {
    if (!Shows(job, indices)) return;
    const DrawVertex& a = job.vertices[indices[0]];
    const DrawVertex& b = job.vertices[indices[1]];
    const DrawVertex& c = job.vertices[indices[2]];
    if (Plane plane; MakePlane(a, b, c, job.texture, plane))
      FillShape(plane, OutlineOf<3>({&a, &b, &c}), a, job);
  }

  // Two triangles sharing an edge: as one quad where they make a convex one on the first's plane,
  // otherwise each on its own.
  static void FillPair(const FillJob& job, const int* indices, const std::array<int, 4>& around) {
    if (!Shows(job, indices) && !Shows(job, indices + 3)) return;
    std::array<const DrawVertex*, 4> corners{};
    for (std::size_t i = 0; i < 4; ++i) corners[i] = &job.vertices[around[i]];
    const DrawVertex& first = job.vertices[indices[0]];
    if (Plane plane;
        IsConvex(corners) &&
        MakePlane(first, job.vertices[indices[1]], job.vertices[indices[2]], job.texture, plane) &&
        OnPlane(plane, CornerOf(*corners[3], job.texture))) {
      FillShape(plane, OutlineOf(corners), first, job);
      return;
    }
    FillTriangle(job, indices);
    FillTriangle(job, indices + 3);
  }

  // A shape on one plane, filled by the kind of colours its plane and first corner call for.
  static void FillShape(const Plane& plane, const Outline& outline, const DrawVertex& first,
                        const FillJob& job) {
    if (!job.texture.texels) {
      if (plane.uniformColor) {
        FillBlended<PlainColor>(plane, outline, job);
      } else {
        FillBlended<ShadedColor>(plane, outline, job);
      }
    } else if (!plane.uniformColor) {
      FillBlended<ShadedTexels>(plane, outline, job);
    } else if (IsWhite(first)) {
      FillBlended<Texels>(plane, outline, job);
    } else {
      FillBlended<TintedTexels>(plane, outline, job);
    }
  }

  // ---- spans ----

  // The value of an attribute and its step per pixel, with 16 bits of fraction. Values and steps
  // are bounded far beyond any texture, so that the steeply sloped attributes of a sliver of a
  // triangle stay numbers over a whole span.
  static constexpr float STEPPER_LIMIT = 0x1p40f;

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
    // The values of the next LANES pixels less origin, when they are small enough for 32-bit
    // lanes to step between them.
    bool Lanes(std::int64_t origin, Offsets& lanes) const {
      constexpr std::int64_t LIMIT = std::int64_t{1} << 30;
      const std::int64_t first = value - origin, last = first + step * (LANES - 1);
      if (std::min(first, last) <= -LIMIT || std::max(first, last) >= LIMIT) return false;
      lanes = LanesFrom(first);
      return true;
    }
    // The values of the next LANES pixels, known to be small enough.
    Offsets Lanes() const { return LanesFrom(value); }
    Offsets LanesFrom(std::int64_t first) const {
      return static_cast<std::int32_t>(first) + ISA::LaneNumbers() * static_cast<std::int32_t>(step);
    }
  };

  // Texture coordinates are filtered as SDL's renderers do with linear scaling: each pixel mixes
  // the four texels around its point, with the texels' centres at half-texel positions, and
  // columns and rows past the edges read the edge.
  static constexpr int WEIGHT_SHIFT = FRACTION_BITS - 8;
  static std::uint32_t WeightOf(const Stepper& coordinate) {
    return static_cast<std::uint32_t>(coordinate.value >> WEIGHT_SHIFT) & 0xFF;
  }
  static Pixels WeightsOf(Offsets lanes) { return As<Pixels>(lanes >> WEIGHT_SHIFT) & 0xFF; }
  static Offsets WholeOf(Offsets lanes) { return lanes >> FRACTION_BITS; }
  // Each lane clamped to [0, most].
  static Offsets ClampLanes(Offsets lanes, int most) {
    const Offsets low = lanes < 0 ? 0 : lanes;
    return low > most ? most : low;
  }

  // Coordinates inside textures of up to this many texels a side fit in 32-bit lanes.
  static constexpr int MAX_LANE_SIDE = 1 << 14;

  // Any texels, mixed from two rows.
  struct ClampedSampler {
    Texture2D texture;
    // The next LANES pixels' texels from u and v on.
    Pixels At(Stepper& u, Stepper& v) const {
      // Every lane is written below; starting them at zero costs nothing and tells the compiler so.
      Pixels upperLeft{}, upperRight{}, lowerLeft{}, lowerRight{}, across{}, down{};
      Offsets us{}, vs{};
      // Steps are straight, so lanes between two inside ones are inside too, and the coordinates
      // of inside lanes, within the texture, fit in 32 bits.
      if (Inside(u, v) && Inside(Ahead(u), Ahead(v)) &&
          std::max(texture.width, texture.height) <= MAX_LANE_SIDE) {
        us = u.Lanes();
        vs = v.Lanes();
        const Offsets texel = WholeOf(vs) * texture.width + WholeOf(us);
        ISA::GatherPairs(texture.texels, texel, upperLeft, upperRight);
        ISA::GatherPairs(texture.texels + texture.width, texel, lowerLeft, lowerRight);
        across = WeightsOf(us);
        down = WeightsOf(vs);
        u.Advance(LANES);
        v.Advance(LANES);
      } else if (std::max(texture.width, texture.height) <= MAX_LANE_SIDE && u.Lanes(0, us) &&
                 v.Lanes(0, vs)) {
        // Near the edges columns and rows past them read the edge.
        const Offsets x = WholeOf(us), y = WholeOf(vs);
        const Offsets left = ClampLanes(x, texture.width - 1), right = ClampLanes(x + 1, texture.width - 1);
        const Offsets upper = ClampLanes(y, texture.height - 1) * texture.width;
        const Offsets lower = ClampLanes(y + 1, texture.height - 1) * texture.width;
        upperLeft = ISA::Gather(texture.texels, upper + left);
        upperRight = ISA::Gather(texture.texels, upper + right);
        lowerLeft = ISA::Gather(texture.texels, lower + left);
        lowerRight = ISA::Gather(texture.texels, lower + right);
        across = WeightsOf(us);
        down = WeightsOf(vs);
        u.Advance(LANES);
        v.Advance(LANES);
      } else {
        for (int i = 0; i < LANES; ++i) {
          const int x = u.Whole(), y = v.Whole();
          const std::uint32_t* upper = Row(y);
          const std::uint32_t* lower = Row(y + 1);
          const int x0 = std::clamp(x, 0, texture.width - 1), x1 = std::clamp(x + 1, 0, texture.width - 1);
          upperLeft[i] = upper[x0];
          upperRight[i] = upper[x1];
          lowerLeft[i] = lower[x0];
          lowerRight[i] = lower[x1];
          across[i] = WeightOf(u);
          down[i] = WeightOf(v);
          u.Advance();
          v.Advance();
        }
      }
      // Clear texels mix to clear ones, which need not be mixed where they leave the picture alone.
      if (texture.shown && AllClear(upperLeft | upperRight | lowerLeft | lowerRight)) return Pixels{};
      return Bilinear(upperLeft, upperRight, lowerLeft, lowerRight, across, down);
    }
    // The four texels of each lane mixed across, then down, each mix as MixLanes mixes, with the
    // pairs of channels kept apart in 16-bit lanes between the mixes.
    static Pixels Bilinear(Pixels upperLeft, Pixels upperRight, Pixels lowerLeft, Pixels lowerRight,
                           Pixels across, Pixels down) {
      const Channels toRight = Doubled(across), toLower = Doubled(down);
      const Channels even = Toward(Toward(Even(upperLeft), Even(upperRight), toRight),
                                   Toward(Even(lowerLeft), Even(lowerRight), toRight), toLower);
      const Channels odd = Toward(Toward(Odd(upperLeft), Odd(upperRight), toRight),
                                  Toward(Odd(lowerLeft), Odd(lowerRight), toRight), toLower);
      return As<Pixels>(even | odd << 8);
    }
    static Channels Even(Pixels p) { return As<Channels>(p & PAIR_MASK); }
    static Channels Odd(Pixels p) { return As<Channels>(p) >> 8; }
    // Weights of 0 to 255, doubled, in both 16-bit lanes of each pixel.
    static Channels Doubled(Pixels weight) { return As<Channels>((weight | weight << 16) << 1); }
    // From p toward q by weight / 256 in every 16-bit lane, as Mix: (p x (256 - weight) + q x
    // weight) / 256 rounded down is p + (q - p) x weight / 256 rounded down, which is the upper 16
    // bits of (q - p) x 128 times 2 x weight, two factors that fit in signed 16 bits.
    static Channels Toward(Channels p, Channels q, Channels doubledWeight) {
      return p + ISA::MultiplyHigh((q - p) << 7, doubledWeight);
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
    Pixels At(Stepper& u, Stepper&) const {
      Pixels left{}, right{}, across{};
      if (Offsets us{}; u.Lanes(static_cast<std::int64_t>(firstColumn) << FRACTION_BITS, us)) {
        const Offsets column = WholeOf(us);
        // Up to a texel a pixel, left to right, the lanes' columns lie within a group from the first.
        if (u.step >= 0 && u.step <= std::int64_t{1} << FRACTION_BITS) {
          ISA::GatherNearPairs(mixed, column, left, right);
        } else {
          ISA::GatherPairs(mixed, column, left, right);
        }
        across = WeightsOf(us);
        u.Advance(LANES);
      } else {
        for (int i = 0; i < LANES; ++i) {
          const std::uint32_t* pair = mixed + (u.Whole() - firstColumn);
          left[i] = pair[0];
          right[i] = pair[1];
          across[i] = WeightOf(u);
          u.Advance();
        }
      }
      return MixLanes(left, right, across);
    }
  };

  // One texel everywhere: the flat part of a span over rows mixed for it.
  struct PlainSampler {
    Pixels texels;
    Pixels At(Stepper&, Stepper&) const { return texels; }
  };

  static std::uint32_t Pack(std::uint32_t r, std::uint32_t g, std::uint32_t b, std::uint32_t a) {
    return r | g << 8 | b << 16 | a << 24;
  }

  static std::uint32_t ChannelOf(float value) {
    return static_cast<std::uint32_t>(std::clamp(value + 0.5f, 0.0f, 255.0f));
  }

  // The colours a span shows, LANES pixels at a time from its first; past its end they go on as
  // they would in a longer span. Each kind is a small value type so that the span loop is
  // compiled once per kind, sampler and blend mode. CONSTANT kinds show one colour throughout.
  template <class SAMPLER>
  struct PlainColor {
    static constexpr bool CONSTANT = true;
    Pixels colors;
    PlainColor(const Plane&, const Attributes& start, const SAMPLER&)
        : colors(Broadcast(
              Pack(ChannelOf(start[R]), ChannelOf(start[G]), ChannelOf(start[B]), ChannelOf(start[A])))) {}
    Pixels Next() { return colors; }
    void Skip(int) {}
  };

  template <class SAMPLER>
  struct ShadedColor {
    static constexpr bool CONSTANT = false;
    std::array<Stepper, 4> channels;
    ShadedColor(const Plane& plane, const Attributes& start, const SAMPLER&) {
      for (int i = 0; i < 4; ++i) channels[i] = Stepper::Of(start[R + i] + 0.5f, plane.dx[R + i]);
    }
    Pixels Next() {
      Pixels colors{};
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
    static constexpr bool CONSTANT = std::is_same_v<SAMPLER, PlainSampler>;
    SAMPLER sampler;
    Stepper u, v;
    Texels(const Plane& plane, const Attributes& start, const SAMPLER& from)
        : sampler(from),
          u(Stepper::Of(start[U] - 0.5f, plane.dx[U])),
          v(Stepper::Of(start[V] - 0.5f, plane.dx[V])) {}
    Pixels Next() { return sampler.At(u, v); }
    void Skip(int pixels) {
      u.Advance(pixels);
      v.Advance(pixels);
    }
  };

  template <class SAMPLER>
  struct TintedTexels : Texels<SAMPLER> {
    Pixels tint;
    TintedTexels(const Plane& plane, const Attributes& start, const SAMPLER& from)
        : Texels<SAMPLER>(plane, start, from), tint(PlainColor<SAMPLER>(plane, start, from).colors) {}
    Pixels Next() { return Modulate(Texels<SAMPLER>::Next(), tint); }
  };

  template <class SAMPLER>
  struct ShadedTexels : Texels<SAMPLER> {
    static constexpr bool CONSTANT = false;
    ShadedColor<SAMPLER> shade;
    ShadedTexels(const Plane& plane, const Attributes& start, const SAMPLER& from)
        : Texels<SAMPLER>(plane, start, from), shade(plane, start, from) {}
    Pixels Next() { return Modulate(Texels<SAMPLER>::Next(), shade.Next()); }
    void Skip(int pixels) {
      Texels<SAMPLER>::Skip(pixels);
      shade.Skip(pixels);
    }
  };

  // A span's colours from its pixel `first` on, stepped there exactly as the span's own loop would.
  template <class Source>
  static Source From(Source source, int first) {
    source.Skip(first);
    return source;
  }

  // One colour over a span, as flat texels (the thick of the fog) and untextured shapes show: its
  // share of each pixel is worked out once, not for every pixel.
  template <BLEND_MODE MODE>
  static void FillColor(std::uint32_t* pixels, int count, std::uint32_t color) {
    const std::uint32_t alpha = color >> 24;
    if (MODE == BLEND_MODE::OPAQUE || alpha == 255) {
      std::fill_n(pixels, count, color);
      return;
    }
    if (alpha == 0) return;
    // Mix's sums, with the colour's half of them taken once.
    const std::uint32_t weight = alpha + (alpha >> 7);
    const std::uint32_t over = color | OPAQUE_ALPHA;
    const auto rest = As<Channels>(Broadcast((256 - weight) * 0x10001u));
    const auto overRb = As<Channels>(Broadcast((over & PAIR_MASK) * weight));
    const auto overGa = As<Channels>(Broadcast(((over >> 8) & PAIR_MASK) * weight));
    int i = 0;
    for (; i + LANES <= count; i += LANES) {
      const Pixels under = Load(pixels + i);
      Store(pixels + i, MixChannels(under, rest, overRb) | MixChannels(under >> 8, rest, overGa) << 8);
    }
    for (; i < count; ++i) pixels[i] = Mix(pixels[i], over, weight);
  }

  // The loop every pixel goes through: everything it calls is compiled into it.
  template <BLEND_MODE MODE, class Source>
  [[gnu::flatten]] static void FillSpan(std::uint32_t* pixels, int count, Source source) {
    if constexpr (Source::CONSTANT && MODE != BLEND_MODE::ADDITIVE) {
      FillColor<MODE>(pixels, count, source.Next()[0]);
    } else {
      for (int i = 0; i < count; i += LANES) {
        const Pixels colors = source.Next();
        if (count - i >= LANES) {
          PutLanes<MODE>(pixels + i, colors);
        } else {
          PutFirst<MODE>(pixels + i, colors, count - i);
        }
      }
    }
  }

  // Pixels or texels in one cache line.
  static constexpr int PIXELS_PER_LINE = 64 / sizeof(std::uint32_t);
  static constexpr int FOR_READING = 0, FOR_WRITING = 1;

  template <int USE>
  static void Prefetch(const std::uint32_t* pixels, int count) {
    for (int i = 0; i < count; i += PIXELS_PER_LINE) __builtin_prefetch(pixels + i, USE);
  }

  // Spans that cross more texels than this many per pixel sample all four texels of each pixel.
  static constexpr int MIXED_TEXELS_PER_PIXEL = 2;
  // Which spans keep to their rows counts the columns that their pixels and this many beyond
  // cross, whatever the lanes, so that the choice, and with it the picture, is the same for every
  // filler.
  static constexpr int PIXELS_BEYOND = 4;
  // A span keeps to its rows while its rows drift less than a weight step along it: corners placed
  // through a camera rarely share a row exactly.
  static constexpr float ROW_DRIFT = 1.0f / 256;

  // a / b rounded down, for b > 0.
  static std::int64_t FloorDivide(std::int64_t a, std::int64_t b) {
    return a >= 0 ? a / b : -((b - 1 - a) / b);
  }

  // Beyond any coordinate a span reaches: the bound of shown columns that run on to the edge.
  static constexpr std::int64_t UNBOUNDED = std::int64_t{1} << 62;

  // The pixels [from, to) of a span of count pixels, u stepping from its first, that mix a texel
  // shown in the upper or lower row: the others mix clear texels alone and leave the picture as
  // it was. A pixel mixes the column its coordinate is in and the next, past the edges the edge.
  static std::pair<int, int> ShownPixels(const Stepper& u, int count, ShownColumns upper, ShownColumns lower,
                                         int width) {
    if (upper.first == upper.end) upper = lower;
    if (lower.first == lower.end) lower = upper;
    if (upper.first == upper.end) return {0, 0};
    const int first = std::min(upper.first, lower.first), end = std::max(upper.end, lower.end);
    // Coordinates in [low, high) show.
    const std::int64_t low = first == 0 ? -UNBOUNDED : static_cast<std::int64_t>(first - 1) << FRACTION_BITS;
    const std::int64_t high = end == width ? UNBOUNDED : static_cast<std::int64_t>(end) << FRACTION_BITS;
    // Most spans of a sprite lie within its shown columns throughout.
    if (const std::int64_t last = u.value + u.step * (count - 1);
        std::min(u.value, last) >= low && std::max(u.value, last) < high)
      return {0, count};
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

  // The first column a span's pixels [from, to) and the given number beyond it cross, and how
  // many columns from there they mix.
  static int ColumnsCrossed(const Stepper& u, int from, int to, int beyond, int& first) {
    const std::int64_t begin = u.value + u.step * from, last = u.value + u.step * (to - 1 + beyond);
    first = static_cast<int>(std::min(begin, last) >> FRACTION_BITS);
    return static_cast<int>(std::max(begin, last) >> FRACTION_BITS) - first + 2;
  }

  // Mixes the two rows a span of count pixels from start keeps between, for the columns that its
  // pixels which may show cross, into mixed, and finds the pixel from which the span crosses only
  // alike texels (a backdrop's sky, the thick of the fog); false when the span does not keep
  // between two rows or crosses too many columns. Only the pixels in window are to be filled; the
  // span is sampled alike whatever the window (alike texels mix to themselves).
  static bool MixRows(const Plane& plane, const Attributes& start, int count, Columns window,
                      const Texture2D& texture, std::vector<std::uint32_t>& mixed, RowSampler& sampler) {
    if (!texture.texels || std::fabs(plane.dx[V]) * static_cast<float>(count) >= ROW_DRIFT) return false;
    const Stepper u = Stepper::Of(start[U] - 0.5f, plane.dx[U]), v = Stepper::Of(start[V] - 0.5f, 0);
    int first = 0;
    if (ColumnsCrossed(u, 0, count, PIXELS_BEYOND, first) > MIXED_TEXELS_PER_PIXEL * count + 2) return false;
    const ClampedSampler rows{texture};
    const int upperRow = rows.RowIndex(v.Whole()), lowerRow = rows.RowIndex(v.Whole() + 1);
    sampler.from = 0;
    sampler.to = count;
    if (texture.shown) {
      std::tie(sampler.from, sampler.to) =
          ShownPixels(u, count, texture.shown[upperRow], texture.shown[lowerRow], texture.width);
    }
    sampler.from = std::max(sampler.from, window.first);
    sampler.to = std::max(sampler.from, std::min(sampler.to, window.end));
    sampler.plainFrom = sampler.to;
    if (sampler.from == sampler.to) return true;
    // Up to a group of lanes past the end is sampled.
    const int columns = ColumnsCrossed(u, sampler.from, sampler.to, LANES, first);
    const std::uint32_t* upper = rows.Row(upperRow);
    const std::uint32_t* lower = rows.Row(lowerRow);
    const Pixels down = Broadcast(WeightOf(v));
    // The row the next row of the picture mixes in below, when it is a new one, is asked for now.
    if (const int next = rows.RowIndex(Stepper::Of(start[V] + plane.dy[V] - 0.5f, 0).Whole() + 1);
        next != lowerRow && first >= 0 && first + columns <= texture.width)
      Prefetch<FOR_READING>(rows.Row(next) + first, columns);
    // Grown, never shrunk: what lies past the columns of this span is read only by RowSampler's
    // loads of a group of columns, whose lanes take none of it.
    if (const auto room = static_cast<std::size_t>((columns + 2 * LANES - 1) / LANES * LANES);
        mixed.size() < room)
      mixed.resize(room);
    for (int i = 0; i < columns; i += LANES) {
      Pixels above, below;
      if (const int x = first + i; x >= 0 && x + LANES <= texture.width) {
        above = Load(upper + x);
        below = Load(lower + x);
      } else {
        for (int lane = 0; lane < LANES; ++lane) {
          const int clamped = std::clamp(x + lane, 0, texture.width - 1);
          above[lane] = upper[clamped];
          below[lane] = lower[clamped];
        }
      }
      Store(mixed.data() + i, MixLanes(above, below, down));
    }
    const std::uint32_t last = mixed[static_cast<std::size_t>(columns - 1)];
    int alike = columns - 1;  // columns from here on hold the same texel
    // Groups are read back as they were stored: a read across two of them would wait for both.
    while (alike % LANES != 0 && mixed[static_cast<std::size_t>(alike - 1)] == last) --alike;
    if (alike % LANES == 0) {
      while (alike >= LANES && AllEqual(Load(mixed.data() + alike - LANES), last)) alike -= LANES;
      while (alike > 0 && mixed[static_cast<std::size_t>(alike - 1)] == last) --alike;
    }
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
    sampler.plain = last;
    return true;
  }

  // What filling costs, for sharing rows out, in pixels of one colour: a span beyond its pixels,
  // and a pixel filtered from two mixed rows or from four texels (as measured in a battle's
  // frame: bands cut by pixels alone came out up to a sixth apart). Clear pixels left alone cost
  // nothing.
  static constexpr std::uint32_t SPAN_COST = 16;
  static constexpr std::uint32_t ROW_FILTERED_COST = 3;
  static constexpr std::uint32_t FILTERED_COST = 6;

  static void AddCost(const FillJob& job, int row, int pixels, std::uint32_t each) {
    if (job.rowCost) job.rowCost[row] += static_cast<std::uint32_t>(pixels) * each;
  }

  // Walks the rows of the job whose pixel centres lie in the outline and fills the pixels of each
  // row whose centres lie in it, clipped to the picture. Half-open on the right and bottom, so that
  // shapes sharing an edge fill each pixel along it once. Each row is filled alike whichever rows
  // the job holds.
  template <BLEND_MODE MODE, template <class> class Source>
  static void FillRows(const Plane& plane, const Outline& outline, const FillJob& job) {
    const float width = static_cast<float>(job.width);
    const float firstRow = static_cast<float>(job.rows.first), endRow = static_cast<float>(job.rows.end);
    const int first = static_cast<int>(std::clamp(RowFrom(outline.top), firstRow, endRow));
    const int end = static_cast<int>(std::clamp(RowFrom(outline.bottom), firstRow, endRow));
    for (int row = first; row < end; ++row) {
      const float y = static_cast<float>(row) + 0.5f;
      const float oneX = outline.sides[0].At(y), otherX = outline.sides[1].At(y);
      const float left = std::min(oneX, otherX), right = std::max(oneX, otherX);
      const int from = static_cast<int>(std::clamp(RowFrom(left), 0.0f, width));
      const int to = static_cast<int>(std::clamp(RowFrom(right), 0.0f, width));
      // The span's pixels in the job's columns, counted from its first.
      const Columns window{std::max(job.columns.first, from) - from, std::min(job.columns.end, to) - from};
      if (window.first >= window.end) continue;
      if (job.rowCost) job.rowCost[row] += SPAN_COST;
      const Attributes start = plane.At(static_cast<float>(from) + 0.5f, y);
      std::uint32_t* span = job.picture +
                            static_cast<std::size_t>(row) * static_cast<std::size_t>(job.width) +
                            static_cast<std::size_t>(from);
      // The row below comes next: its pixels are asked for now, to be on hand by then.
      if (row + 1 < end) Prefetch<FOR_WRITING>(span + job.width, to - from);
      if (RowSampler rows{}; MixRows(plane, start, to - from, window, job.texture, *job.mixedRow, rows)) {
        AddCost(job, row, rows.plainFrom - rows.from, ROW_FILTERED_COST);
        AddCost(job, row, rows.to - rows.plainFrom, 1);
        if (rows.from < rows.plainFrom) {
          FillSpan<MODE>(span + rows.from, rows.plainFrom - rows.from,
                         From(Source<RowSampler>(plane, start, rows), rows.from));
        }
        if (rows.plainFrom < rows.to) {
          FillSpan<MODE>(
              span + rows.plainFrom, rows.to - rows.plainFrom,
              From(Source<PlainSampler>(plane, start, PlainSampler{Broadcast(rows.plain)}), rows.plainFrom));
        }
      } else {
        AddCost(job, row, window.end - window.first, Source<ClampedSampler>::CONSTANT ? 1 : FILTERED_COST);
        FillSpan<MODE>(span + window.first, window.end - window.first,
                       From(Source<ClampedSampler>(plane, start, ClampedSampler{job.texture}), window.first));
      }
    }
  }

  template <template <class> class Source>
  static void FillBlended(const Plane& plane, const Outline& outline, const FillJob& job) {
    switch (job.blend) {
      case BLEND_MODE::OPAQUE:
        return FillRows<BLEND_MODE::OPAQUE, Source>(plane, outline, job);
      case BLEND_MODE::ADDITIVE:
        return FillRows<BLEND_MODE::ADDITIVE, Source>(plane, outline, job);
      case BLEND_MODE::ALPHA:
        break;
    }
    FillRows<BLEND_MODE::ALPHA, Source>(plane, outline, job);
  }
};

}  // namespace engine::canvas
