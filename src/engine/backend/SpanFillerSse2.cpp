// The filler every x86-64 processor runs: four pixels a lane group, in SSE2's 128-bit vectors.
#include <emmintrin.h>

#include <cstdint>

#include "engine/backend/CanvasSpans.h"
#include "engine/backend/SpanFiller.h"

namespace engine::canvas {

namespace {

struct Sse2 {
  static constexpr int LANES = 4;
  using Pixels = std::uint32_t __attribute__((vector_size(16)));
  using Channels = std::uint16_t __attribute__((vector_size(16)));
  using Offsets = std::int32_t __attribute__((vector_size(16)));

  static Offsets LaneNumbers() { return Offsets{0, 1, 2, 3}; }
  static bool NoneSet(Pixels values, std::uint32_t bits) {
    const auto any = values[0] | values[1] | values[2] | values[3];
    return (any & bits) == 0;
  }
  static bool AllSet(Pixels values, std::uint32_t bits) {
    const auto all = values[0] & values[1] & values[2] & values[3];
    return (all & bits) == bits;
  }
  static Pixels LoadFirst(const std::uint32_t* pixels, int count) {
    Pixels loaded{};
    for (int i = 0; i < count; ++i) loaded[i] = pixels[i];
    return loaded;
  }
  static void StoreFirst(std::uint32_t* pixels, Pixels values, int count) {
    for (int i = 0; i < count; ++i) pixels[i] = values[i];
  }
  static Channels MultiplyHigh(Channels a, Channels b) {
    return __builtin_bit_cast(
        Channels, _mm_mulhi_epi16(__builtin_bit_cast(__m128i, a), __builtin_bit_cast(__m128i, b)));
  }
  // The texels at base + offsets; SSE2 has no gather, so lane by lane.
  static Pixels Gather(const std::uint32_t* base, Offsets offsets) {
    Pixels read;
    for (int i = 0; i < LANES; ++i) read[i] = base[offsets[i]];
    return read;
  }
  // The texels at base + offsets and those after them.
  static void GatherPairs(const std::uint32_t* base, Offsets offsets, Pixels& first, Pixels& second) {
    for (int i = 0; i < LANES; ++i) {
      first[i] = base[offsets[i]];
      second[i] = base[offsets[i] + 1];
    }
  }
  // Offsets near each other help nothing here: SSE2 has no shuffle that each lane chooses.
  static void GatherNearPairs(const std::uint32_t* base, Offsets offsets, Pixels& first, Pixels& second) {
    GatherPairs(base, offsets, first, second);
  }
};

}  // namespace

Filler BaselineFiller() {
  return &SpanFiller<Sse2>::Fill;
}

}  // namespace engine::canvas
