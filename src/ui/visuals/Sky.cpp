/*
 * Start fixes the base position and the phase; Update works from them afresh each frame, so no
 * error builds up, and the +1 keeps the height between 0 and 2 x amplitude.
 */
#include "ui/visuals/Sky.h"

#include <cmath>

#include "engine/Random.h"
#include "engine/Time.h"
#include "engine/Transform.h"

namespace rootmire {

void Sky::Start() {
  _startPosition = transform()->position();
  _phase = engine::Random::value() * 2 * engine::Mathf::PI;
}

void Sky::Update() {
  const float angle = engine::Time::fixedTime * engine::Mathf::PI / period + _phase;
  transform()->SetPosition(_startPosition +
                           engine::Vector3{std::cos(angle), std::sin(angle) + 1, 0} * amplitude);
}

}  // namespace rootmire
