/*
 * Advances a shared clock and turns the hand on each whole step.
 */
#include "ui/visuals/Rotate.h"

#include "engine/Time.h"
#include "engine/Transform.h"

namespace rootmire {

void Rotate::Update() {
  _time += engine::Time::deltaTime * speed;
  if (_time < 1) return;
  phase -= 1;
  // Wraps below zero: phase 0 becomes 11, which is 330 degrees.
  if (phase < 0) phase += POSITIONS;
  transform()->SetEulerAngles({0, 0, static_cast<float>(phase) * DEGREES_PER_POSITION});
  // Keeps the remainder, so 1.02 carries 0.02 into the next step.
  _time -= 1;
}

}  // namespace rootmire
