#pragma once

#include <cstdint>

namespace engine {

// The one engine-wide generator; every draw in the game comes from here so that a seed
// reproduces a run.
class Random {
 public:
  static void InitState(std::uint64_t seed);
  // Uniform in [0, 1): never 1, so a draw scaled to a table size stays inside it.
  static float value();
  // Uniform float in [min, max).
  static float Range(float min, float max);
  // Uniform int in [min, max); answers min when max <= min.
  static int Range(int min, int max);
};

}  // namespace engine
