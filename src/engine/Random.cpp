#include "engine/Random.h"

#include <algorithm>
#include <cmath>
#include <limits>

namespace engine {

namespace {

// A float holds 24 significant bits, so the top 24 bits of a draw scaled by 2^-24 give every
// multiple of 2^-24 in [0, 1) exactly, and never 1.
constexpr int FLOAT_BITS = 24;
constexpr float FLOAT_UNIT = 1.0f / static_cast<float>(1u << FLOAT_BITS);

}  // namespace

float RandomGenerator::Value() {
  return static_cast<float>(_engine() >> (64 - FLOAT_BITS)) * FLOAT_UNIT;
}

float RandomGenerator::Range(float min, float max) {
  // Worked in double so that a span wider than the float range does not overflow.
  const double span = static_cast<double>(max) - static_cast<double>(min);
  const float result = static_cast<float>(static_cast<double>(min) + static_cast<double>(Value()) * span);
  // Rounding to float can carry a draw just below 1 onto max; the far end stays excluded.
  const bool reachedMax = (min < max) ? result >= max : (min > max && result <= max);
  return reachedMax ? std::nextafter(max, min) : result;
}

int RandomGenerator::Range(int min, int max) {
  if (max <= min) return min;
  const std::uint64_t span = static_cast<std::uint64_t>(static_cast<std::int64_t>(max) - min);
  // Draws below the threshold would make the low remainders more likely; they are drawn again.
  const std::uint64_t threshold = (std::numeric_limits<std::uint64_t>::max() - span + 1) % span;
  std::uint64_t draw = _engine();
  while (draw < threshold) draw = _engine();
  return static_cast<int>(static_cast<std::int64_t>(min) + static_cast<std::int64_t>(draw % span));
}

void Random::InitState(std::uint64_t seed) {
  _generator.Seed(seed);
}
void Random::Script(std::vector<float> draws) {
  for (float draw : draws) _scripted.push_back(std::clamp(draw, 0.0f, std::nextafter(1.0f, 0.0f)));
}

float Random::value() {
  if (_scripted.empty()) return _generator.Value();
  const float draw = _scripted.front();
  _scripted.pop_front();
  return draw;
}
float Random::Range(float min, float max) {
  return _generator.Range(min, max);
}
int Random::Range(int min, int max) {
  return _generator.Range(min, max);
}

}  // namespace engine
