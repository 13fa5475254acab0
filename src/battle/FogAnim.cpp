/*
 * Slides the fog layer: Show picks the end place and sets a clock from 1, which Update runs down
 * to 0.
 */
#include "battle/FogAnim.h"

#include <algorithm>
#include <string>

#include "engine/GameObject.h"
#include "engine/Log.h"
#include "engine/Time.h"
#include "engine/Transform.h"

namespace rootmire {

void FogAnim::Show(int value) {
  const int THICKEST = static_cast<int>(_position.size()) - 1;
  if (value < 0 || value > THICKEST)
    engine::LogWarning("FogAnim: no fog place for value " + std::to_string(value));
  _value = std::min(std::max(value, 0), THICKEST);
  if (_value == 0) {
    gameObject()->SetActive(false);
    return;
  }
  _time = 1;
  gameObject()->SetActive(true);
  if (child) child->SetLocalPosition(_position[0]);
}

void FogAnim::Update() {
  if (_time <= 0 || !child) return;
  _time = std::max(_time - engine::Time::deltaTime / FLIGHT, 0.0f);
  // Squaring the time left makes the start fast: halfway through, m is 0.25 and the layer has
  // covered three quarters of its way.
  const float m = _time * _time;
  child->SetLocalPosition(_position[0] * m + _position[static_cast<std::size_t>(_value)] * (1 - m));
}

}  // namespace rootmire
