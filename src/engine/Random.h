#pragma once

#include <cstdint>
#include <deque>
#include <random>
#include <vector>

#include "engine/Reset.h"

namespace engine {

// A seedable stream of uniform draws. The distributions are our own, not the standard library's,
// so that a seed gives the same numbers on every machine and library.
class RandomGenerator {
 public:
  explicit RandomGenerator(std::uint64_t seed) : _engine(seed) {}

  void Seed(std::uint64_t seed) { _engine.seed(seed); }
  // Uniform in [0, 1): never 1, so a draw scaled to a table size stays inside it.
  float Value();
  // Uniform float between min and max, never max itself (min when they are equal); a reversed
  // pair draws from (max, min].
  float Range(float min, float max);
  // Uniform int in [min, max); answers min when max <= min.
  int Range(int min, int max);

 private:
  std::mt19937_64 _engine;
};

// The one engine-wide generator; every draw in the game comes from here so that a seed
// reproduces a run. ResetRunState puts it back to DEFAULT_SEED.
class Random {
 public:
  static constexpr std::uint64_t DEFAULT_SEED = 20260101;

  static void InitState(std::uint64_t seed);
  // For tests: the next value() calls answer these draws in order (each kept inside [0, 1)),
  // then the generator goes on. Range is not scripted.
  static void Script(std::vector<float> draws);
  // Uniform in [0, 1): never 1, so a draw scaled to a table size stays inside it.
  static float value();
  // Uniform float between min and max, never max itself (see RandomGenerator::Range).
  static float Range(float min, float max);
  // Uniform int in [min, max); answers min when max <= min.
  static int Range(int min, int max);

 private:
  static inline RandomGenerator _generator{DEFAULT_SEED};
  static inline std::deque<float> _scripted;
  static inline const bool _reset = OnReset([] {
    InitState(DEFAULT_SEED);
    _scripted.clear();
  });
};

}  // namespace engine
