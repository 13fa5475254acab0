#pragma once

#include "engine/Behaviour.h"
#include "engine/Math.h"

namespace rootmire {

// A speech bubble over a plant or a boss: it pops in, holds and pops out over its lifetime,
// paused or not, then goes.
class BubleText : public engine::Behaviour {
 public:
  static constexpr float DEPTH = -8.1f;
  // How long popping in and popping out take.
  static constexpr float POP_TIME = 0.3f;
  static constexpr float BASE_SCALE = 0.0075f;  // times CONST.CHARACTER_SIZE_MULTIPLIER

  // A copy of bubble template index under the enemy container at position, starting at size 0;
  // null, with a log line, when there is no such template.
  static BubleText* Create(engine::Vector3 position, int index, float time);
  // Starts popping out now, unless it already is.
  void Hide();

  // The share of full size at age of a pop-up living lifetime seconds: 0 at the start, over 1
  // just after, 1 while holding, and the same curve backwards over the last POP_TIME; 0 past
  // the lifetime.
  static float PopCurve(float age, float lifetime);
  // Grows the age by the frame time and sizes transform by the curve; false when the age has
  // passed the lifetime.
  static bool StepPop(engine::Transform& transform, float& age, float lifetime);

  float maxTime() const { return _maxTime; }
  float time() const { return _time; }

 protected:
  void Update() override;

 private:
  float _maxTime = 0;
  float _time = 0;
};

}  // namespace rootmire
