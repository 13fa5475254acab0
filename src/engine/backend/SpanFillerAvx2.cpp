// The filler for processors with AVX2: eight pixels a lane group, in 256-bit vectors. Its code is compiled
// for AVX2 and BMI2 by the target pragma below, not by flags for the file, so that only the filler's own
// functions, which nothing else calls, hold instructions that other processors lack; the library's inline
// functions it uses were read before the pragma and stay baseline code. FMA is left out: fused multiply-adds
// would round the triangles' set-up otherwise than the baseline filler does.
#include <immintrin.h>

#include <cstdint>
#include <cstring>

#include "engine/backend/CanvasSpans.h"

#if defined(__clang__)
#pragma clang attribute push(__attribute__((target("avx2,bmi,bmi2"))), apply_to = function)
#else
#pragma GCC push_options
#pragma GCC target("avx2,bmi,bmi2")
#endif

#include "engine/backend/SpanFiller.h"

namespace engine::canvas {

namespace {

struct Avx2 {
  static constexpr int LANES = 8;
  using Pixels = std::uint32_t __attribute__((vector_size(32)));
  using Channels = std::uint16_t __attribute__((vector_size(32)));
  using Offsets = std::int32_t __attribute__((vector_size(32)));

  static Offsets LaneNumbers() { return Offsets{0, 1, 2, 3, 4, 5, 6, 7}; }
  static bool NoneSet(Pixels values, std::uint32_t bits) {
    return _mm256_testz_si256(__builtin_bit_cast(__m256i, values),
                              _mm256_set1_epi32(static_cast<int>(bits))) != 0;
  }
  static bool AllSet(Pixels values, std::uint32_t bits) {
    return _mm256_testc_si256(__builtin_bit_cast(__m256i, values),
                              _mm256_set1_epi32(static_cast<int>(bits))) != 0;
  }
  static __m256i FirstLanes(int count) { return __builtin_bit_cast(__m256i, LaneNumbers() < count); }
  static Pixels LoadFirst(const std::uint32_t* pixels, int count) {
    return __builtin_bit_cast(Pixels,
                              _mm256_maskload_epi32(reinterpret_cast<const int*>(pixels), FirstLanes(count)));
  }
  static void StoreFirst(std::uint32_t* pixels, Pixels values, int count) {
    _mm256_maskstore_epi32(reinterpret_cast<int*>(pixels), FirstLanes(count),
                           __builtin_bit_cast(__m256i, values));
  }
  static Channels MultiplyHigh(Channels a, Channels b) {
    return __builtin_bit_cast(
        Channels, _mm256_mulhi_epi16(__builtin_bit_cast(__m256i, a), __builtin_bit_cast(__m256i, b)));
  }
  // The texels at base + offsets, lane by lane: gathers are slower than that.
  static Pixels Gather(const std::uint32_t* base, Offsets offsets) {
    return __builtin_bit_cast(
        Pixels, _mm256_setr_epi32(static_cast<int>(base[offsets[0]]), static_cast<int>(base[offsets[1]]),
                                  static_cast<int>(base[offsets[2]]), static_cast<int>(base[offsets[3]]),
                                  static_cast<int>(base[offsets[4]]), static_cast<int>(base[offsets[5]]),
                                  static_cast<int>(base[offsets[6]]), static_cast<int>(base[offsets[7]])));
  }
  // The texels at base + offsets and those after them: each pair read as one 64-bit value, then
  // taken apart.
  static void GatherPairs(const std::uint32_t* base, Offsets offsets, Pixels& first, Pixels& second) {
    const __m256 low =
        _mm256_castsi256_ps(_mm256_set_epi64x(PairAt(base, offsets[3]), PairAt(base, offsets[2]),
                                              PairAt(base, offsets[1]), PairAt(base, offsets[0])));
    const __m256 high =
        _mm256_castsi256_ps(_mm256_set_epi64x(PairAt(base, offsets[7]), PairAt(base, offsets[6]),
                                              PairAt(base, offsets[5]), PairAt(base, offsets[4])));
    // The first or the second texel of each pair, from each 128-bit half of low and then of high.
    constexpr int FIRSTS = 0b10001000, SECONDS = 0b11011101;
    first = InOrder(_mm256_shuffle_ps(low, high, FIRSTS));
    second = InOrder(_mm256_shuffle_ps(low, high, SECONDS));
  }
  // GatherPairs for offsets that lie less than LANES past the first: the texels from there and
  // from the one after, each lane then picking its own.
  static void GatherNearPairs(const std::uint32_t* base, Offsets offsets, Pixels& first, Pixels& second) {
    const auto picks = __builtin_bit_cast(__m256i, offsets - offsets[0]);
    const auto* from = reinterpret_cast<const __m256i*>(base + offsets[0]);
    const auto* after = reinterpret_cast<const __m256i*>(base + offsets[0] + 1);
    first = __builtin_bit_cast(Pixels, _mm256_permutevar8x32_epi32(_mm256_loadu_si256(from), picks));
    second = __builtin_bit_cast(Pixels, _mm256_permutevar8x32_epi32(_mm256_loadu_si256(after), picks));
  }
  static long long PairAt(const std::uint32_t* base, std::int32_t offset) {
    long long pair;
    std::memcpy(&pair, base + offset, sizeof pair);
    return pair;
  }
  // Lanes 0, 1, 4, 5, 2, 3, 6, 7 put in order: the middle quarters change places.
  static Pixels InOrder(__m256 lanes) {
    constexpr int MIDDLE_QUARTERS_SWAPPED = 0b11011000;
    return __builtin_bit_cast(Pixels,
                              _mm256_permute4x64_epi64(_mm256_castps_si256(lanes), MIDDLE_QUARTERS_SWAPPED));
  }
};

}  // namespace

Filler Avx2Filler() {
  return &SpanFiller<Avx2>::Fill;
}

}  // namespace engine::canvas

#if defined(__clang__)
#pragma clang attribute pop
#else
#pragma GCC pop_options
#endif

namespace engine::canvas {

bool Avx2Runs() {
  return __builtin_cpu_supports("avx2") && __builtin_cpu_supports("bmi2");
}

}  // namespace engine::canvas
