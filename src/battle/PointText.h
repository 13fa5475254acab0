#pragma once

#include <string>

#include "engine/Behaviour.h"
#include "engine/Math.h"
#include "engine/Object.h"

namespace engine {
class TextMesh;
}

namespace rootmire {

// A score text that pops in, drifts up and a little to the right while it holds, and pops out,
// paused or not, over LIFETIME.
class PointText : public engine::Behaviour {
 public:
  static constexpr float LIFETIME = 3;
  // Cells per second while holding.
  static constexpr engine::Vector3 DRIFT{0.1f, 0.5f, 0};

  engine::Ref<engine::TextMesh> text;

  // A copy of the registry's score text showing text under the enemy container at position,
  // starting at size 0; null, with a log line, without a template.
  static PointText* Create(engine::Vector3 position, const std::string& text);

  float time() const { return _time; }

 protected:
  void Update() override;

 private:
  float _time = 0;
};

}  // namespace rootmire
