/*
 * Maps a movement's progress t, from 0 to 1, to the eased share of the way covered, starting at 0
 * and ending at 1. The functions hold no state, and most don't clamp t. Most families define one
 * direction and derive the other by mirroring, 1 - f(1 - t), so a change to the base equation
 * changes its relatives too. A table pairs each function with its name.
 */
#include "ui/map/Easing.h"

#include <algorithm>
#include <cmath>
#include <numbers>

namespace rootmire {

namespace {

constexpr float PI = std::numbers::pi_v<float>;
// The overshoot of the back equations (about 10 %), and its forms for the in-out one.
constexpr float BACK = 1.70158f;
constexpr float BACK_IN_OUT = BACK * 1.525f;
// One elastic swing lasts a third (a 4.5th for the in-out form) of the movement.
constexpr float ELASTIC_PERIOD = 2 * PI / 3;
constexpr float ELASTIC_IN_OUT_PERIOD = 2 * PI / 4.5f;
// The bounce equation: a parabola per bounce, each smaller than the one before.
constexpr float BOUNCE_HEIGHT = 7.5625f;
constexpr float BOUNCE_WIDTH = 2.75f;

// The in-out form of an in equation: its first half, then its mirror image.
float InOut(float (*in)(float), float t) {
  return t < 0.5f ? in(2 * t) / 2 : 1 - in(2 - 2 * t) / 2;
}

}  // namespace

float Easing::Linear(float t) {
  return t;
}
float Easing::EaseInQuad(float t) {
  return t * t;
}
float Easing::EaseOutQuad(float t) {
  return 1 - EaseInQuad(1 - t);
}
float Easing::EaseInOutQuad(float t) {
  return InOut(EaseInQuad, t);
}
float Easing::EaseInCubic(float t) {
  return t * t * t;
}
float Easing::EaseOutCubic(float t) {
  const float u = t - 1;
  return u * u * u + 1;
}
float Easing::EaseInOutCubic(float t) {
  return InOut(EaseInCubic, t);
}
float Easing::EaseInQuart(float t) {
  return t * t * t * t;
}
float Easing::EaseOutQuart(float t) {
  return 1 - EaseInQuart(1 - t);
}
float Easing::EaseInOutQuart(float t) {
  return InOut(EaseInQuart, t);
}
float Easing::EaseInQuint(float t) {
  return t * t * t * t * t;
}
float Easing::EaseOutQuint(float t) {
  return 1 - EaseInQuint(1 - t);
}
float Easing::EaseInOutQuint(float t) {
  return InOut(EaseInQuint, t);
}
float Easing::EaseInSine(float t) {
  return 1 - std::cos(t * PI / 2);
}
float Easing::EaseOutSine(float t) {
  return std::sin(t * PI / 2);
}
float Easing::EaseInOutSine(float t) {
  // Half a cosine wave already has both mirrored halves, so no branch is needed.
  return (1 - std::cos(PI * t)) / 2;
}
float Easing::EaseInExpo(float t) {
  // The power alone would give 2^-10, about 0.001, at t = 0; the guard makes the start exactly 0,
  // and through the mirror the end of the out form exactly 1.
  return t <= 0 ? 0 : std::pow(2.0f, 10 * t - 10);
}
float Easing::EaseOutExpo(float t) {
  return 1 - EaseInExpo(1 - t);
}
float Easing::EaseInOutExpo(float t) {
  return InOut(EaseInExpo, t);
}
float Easing::EaseInCirc(float t) {
  // The clamp keeps a t slightly above 1 from giving the root of a negative number, which is NaN.
  return 1 - std::sqrt(std::max(0.0f, 1 - t * t));
}
float Easing::EaseOutCirc(float t) {
  return 1 - EaseInCirc(1 - t);
}
float Easing::EaseInOutCirc(float t) {
  return InOut(EaseInCirc, t);
}
float Easing::EaseInElastic(float t) {
  if (t <= 0 || t >= 1) return t <= 0 ? 0 : 1;
  return -std::pow(2.0f, 10 * t - 10) * std::sin((10 * t - 10.75f) * ELASTIC_PERIOD);
}
float Easing::EaseOutElastic(float t) {
  return 1 - EaseInElastic(1 - t);
}
float Easing::EaseInOutElastic(float t) {
  if (t <= 0 || t >= 1) return t <= 0 ? 0 : 1;
  // At t = 0.5 the sine is that of a negative quarter turn, -1, so both branches below give 0.5
  // and join without a jump.
  const float swing = std::sin((20 * t - 11.125f) * ELASTIC_IN_OUT_PERIOD);
  return t < 0.5f ? -std::pow(2.0f, 20 * t - 10) * swing / 2 : std::pow(2.0f, -20 * t + 10) * swing / 2 + 1;
}
float Easing::EaseInBack(float t) {
  // Below zero until t reaches about 0.63, so the movement first backs away: t = 0.5 gives about
  // -0.09. Callers must cope with values outside 0 to 1.
  return (BACK + 1) * t * t * t - BACK * t * t;
}
float Easing::EaseOutBack(float t) {
  return 1 - EaseInBack(1 - t);
}
float Easing::EaseInOutBack(float t) {
  // Halving each half would also halve the overshoot; the larger constant keeps it at about 10 %
  // of the whole way.
  const auto in = [](float u) { return (BACK_IN_OUT + 1) * u * u * u - BACK_IN_OUT * u * u; };
  return t < 0.5f ? in(2 * t) / 2 : 1 - in(2 - 2 * t) / 2;
}
float Easing::EaseOutBounce(float t) {
  if (t < 1 / BOUNCE_WIDTH) return BOUNCE_HEIGHT * t * t;
  if (t < 2 / BOUNCE_WIDTH) {
    t -= 1.5f / BOUNCE_WIDTH;
    return BOUNCE_HEIGHT * t * t + 0.75f;
  }
  if (t < 2.5f / BOUNCE_WIDTH) {
    t -= 2.25f / BOUNCE_WIDTH;
    return BOUNCE_HEIGHT * t * t + 0.9375f;
  }
  t -= 2.625f / BOUNCE_WIDTH;
  return BOUNCE_HEIGHT * t * t + 0.984375f;
}
float Easing::EaseInBounce(float t) {
  return 1 - EaseOutBounce(1 - t);
}
float Easing::EaseInOutBounce(float t) {
  return InOut(EaseInBounce, t);
}

const std::array<Easing::Entry, 31>& Easing::Functions() {
  static constexpr std::array<Entry, 31> table{{
      {"Linear", Linear},
      {"EaseInQuad", EaseInQuad},
      {"EaseOutQuad", EaseOutQuad},
      {"EaseInOutQuad", EaseInOutQuad},
      {"EaseInCubic", EaseInCubic},
      {"EaseOutCubic", EaseOutCubic},
      {"EaseInOutCubic", EaseInOutCubic},
      {"EaseInQuart", EaseInQuart},
      {"EaseOutQuart", EaseOutQuart},
      {"EaseInOutQuart", EaseInOutQuart},
      {"EaseInQuint", EaseInQuint},
      {"EaseOutQuint", EaseOutQuint},
      {"EaseInOutQuint", EaseInOutQuint},
      {"EaseInSine", EaseInSine},
      {"EaseOutSine", EaseOutSine},
      {"EaseInOutSine", EaseInOutSine},
      {"EaseInExpo", EaseInExpo},
      {"EaseOutExpo", EaseOutExpo},
      {"EaseInOutExpo", EaseInOutExpo},
      {"EaseInCirc", EaseInCirc},
      {"EaseOutCirc", EaseOutCirc},
      {"EaseInOutCirc", EaseInOutCirc},
      {"EaseInElastic", EaseInElastic},
      {"EaseOutElastic", EaseOutElastic},
      {"EaseInOutElastic", EaseInOutElastic},
      {"EaseInBack", EaseInBack},
      {"EaseOutBack", EaseOutBack},
      {"EaseInOutBack", EaseInOutBack},
      {"EaseInBounce", EaseInBounce},
      {"EaseOutBounce", EaseOutBounce},
      {"EaseInOutBounce", EaseInOutBounce},
  }};
  return table;
}

}  // namespace rootmire
