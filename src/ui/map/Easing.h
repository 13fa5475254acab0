#pragma once

#include <array>
#include <string_view>

namespace rootmire {

// The standard easing equations, each taking the share t of a movement in [0, 1] to the share
// of its way covered: 0 at t = 0 and 1 at t = 1 (elastic and back overshoot in between).
class Easing {
 public:
  using Function = float (*)(float t);
  struct Entry {
    std::string_view name;
    Function function;
  };

  static float Linear(float t);
  static float EaseInQuad(float t);
  static float EaseOutQuad(float t);
  static float EaseInOutQuad(float t);
  static float EaseInCubic(float t);
  // (t - 1)^3 + 1: fast at first, settling at the end.
  static float EaseOutCubic(float t);
  static float EaseInOutCubic(float t);
  static float EaseInQuart(float t);
  static float EaseOutQuart(float t);
  static float EaseInOutQuart(float t);
  static float EaseInQuint(float t);
  static float EaseOutQuint(float t);
  static float EaseInOutQuint(float t);
  static float EaseInSine(float t);
  static float EaseOutSine(float t);
  static float EaseInOutSine(float t);
  static float EaseInExpo(float t);
  static float EaseOutExpo(float t);
  static float EaseInOutExpo(float t);
  static float EaseInCirc(float t);
  static float EaseOutCirc(float t);
  static float EaseInOutCirc(float t);
  static float EaseInElastic(float t);
  static float EaseOutElastic(float t);
  static float EaseInOutElastic(float t);
  static float EaseInBack(float t);
  static float EaseOutBack(float t);
  static float EaseInOutBack(float t);
  static float EaseInBounce(float t);
  static float EaseOutBounce(float t);
  static float EaseInOutBounce(float t);

  // Every equation by name, in the order above.
  static const std::array<Entry, 31>& Functions();
};

}  // namespace rootmire
