// The filler for processors with AVX-512: sixteen pixels a lane group, in 512-bit vectors. Like
// the AVX2 filler, its code is compiled for the wider instructions by the target pragma below, not
// by flags for the file. AVX-512's foundation holds fused multiply-adds, which would round the
// triangles' set-up otherwise than the baseline filler does, so the pragma also keeps the compiler
// from contracting products and sums into them.
#include <immintrin.h>

#include <cstdint>
#include <cstring>

#include "engine/backend/CanvasSpans.h"

#if defined(__clang__)
#pragma clang attribute push(__attribute__((target("avx512f,avx512bw,avx2,bmi,bmi2"))), apply_to = function)
#pragma clang fp contract(off)
#else
#pragma GCC push_options
#pragma GCC target("avx512f,avx512bw,avx2,bmi,bmi2")
#pragma GCC optimize("fp-contract=off")
#endif

#include "engine/backend/SpanFiller.h"

namespace engine::canvas {

namespace {

struct Avx512 {
  static constexpr int LANES = 16;
  using Pixels = std::uint32_t __attribute__((vector_size(64)));
  using Channels = std::uint16_t __attribute__((vector_size(64)));
  using Offsets = std::int32_t __attribute__((vector_size(64)));

  template <class Vector>
  static __m512i Bits(Vector vector) {
    return __builtin_bit_cast(__m512i, vector);
  }

  static Offsets LaneNumbers() { return Offsets{0, 1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12, 13, 14, 15}; }
  static bool NoneSet(Pixels values, std::uint32_t bits) {
    return _mm512_test_epi32_mask(Bits(values), _mm512_set1_epi32(static_cast<int>(bits))) == 0;
  }
  static bool AllSet(Pixels values, std::uint32_t bits) {
    const __m512i wanted = _mm512_set1_epi32(static_cast<int>(bits));
    return _mm512_cmpeq_epi32_mask(_mm512_and_si512(Bits(values), wanted), wanted) == ALL_LANES;
  }
  static Pixels LoadFirst(const std::uint32_t* pixels, int count) {
    return __builtin_bit_cast(Pixels, _mm512_maskz_loadu_epi32(FirstLanes(count), pixels));
  }
  static void StoreFirst(std::uint32_t* pixels, Pixels values, int count) {
    _mm512_mask_storeu_epi32(pixels, FirstLanes(count), Bits(values));
  }
  static Channels MultiplyHigh(Channels a, Channels b) {
    return __builtin_bit_cast(Channels, _mm512_mulhi_epi16(Bits(a), Bits(b)));
  }
  // The texels at base + offsets, lane by lane: the processor's gathers are slower than that.
  static Pixels Gather(const std::uint32_t* base, Offsets offsets) {
    Pixels read;
    for (int i = 0; i < LANES; ++i) read[i] = base[offsets[i]];
    return read;
  }
  // The texels at base + offsets and those after them: each pair read as one 64-bit value, then
  // the first texels of the pairs and the second ones picked out of the sixteen pairs.
  static void GatherPairs(const std::uint32_t* base, Offsets offsets, Pixels& first, Pixels& second) {
    const __m512i low =
        _mm512_set_epi64(PairAt(base, offsets[7]), PairAt(base, offsets[6]), PairAt(base, offsets[5]),
                         PairAt(base, offsets[4]), PairAt(base, offsets[3]), PairAt(base, offsets[2]),
                         PairAt(base, offsets[1]), PairAt(base, offsets[0]));
    const __m512i high =
        _mm512_set_epi64(PairAt(base, offsets[15]), PairAt(base, offsets[14]), PairAt(base, offsets[13]),
                         PairAt(base, offsets[12]), PairAt(base, offsets[11]), PairAt(base, offsets[10]),
                         PairAt(base, offsets[9]), PairAt(base, offsets[8]));
    const Offsets firsts = LaneNumbers() * 2;
    first = __builtin_bit_cast(Pixels, _mm512_permutex2var_epi32(low, Bits(firsts), high));
    second = __builtin_bit_cast(Pixels, _mm512_permutex2var_epi32(low, Bits(firsts + 1), high));
  }
  // GatherPairs for offsets that lie less than LANES past the first: the texels from there and
  // from the one after, each lane then picking its own.
  static void GatherNearPairs(const std::uint32_t* base, Offsets offsets, Pixels& first, Pixels& second) {
    const __m512i picks = Bits(offsets - offsets[0]);
    first = Pick(picks, base + offsets[0]);
    second = Pick(picks, base + offsets[0] + 1);
  }

 private:
  static constexpr __mmask16 ALL_LANES = 0xFFFF;

  static __mmask16 FirstLanes(int count) { return static_cast<__mmask16>((1u << count) - 1); }
  static long long PairAt(const std::uint32_t* base, std::int32_t offset) {
    long long pair;
    std::memcpy(&pair, base + offset, sizeof pair);
    return pair;
  }
  // The texels at from + picks, lane by lane. (Masked with every lane, since the unmasked form
  // leaves the compiler warning of a register it starts undefined.)
  static Pixels Pick(__m512i picks, const std::uint32_t* from) {
    return __builtin_bit_cast(Pixels,
                              _mm512_maskz_permutexvar_epi32(ALL_LANES, picks, _mm512_loadu_si512(from)));
  }
};

}  // namespace

Filler Avx512Filler() {
  return &SpanFiller<Avx512>::Fill;
}

}  // namespace engine::canvas

#if defined(__clang__)
#pragma clang attribute pop
#else
#pragma GCC pop_options
#endif

namespace engine::canvas {

bool Avx512Runs() {
  return __builtin_cpu_supports("avx512f") && __builtin_cpu_supports("avx512bw") && Avx2Runs();
}

}  // namespace engine::canvas
