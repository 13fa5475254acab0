#include "enemies/ZeroZed.h"

#include "engine/Transform.h"

namespace rootmire {

namespace {
constexpr engine::Vector3 FORWARD{0, 0, 1};
}  // namespace

void ZeroZed::Update() {
  engine::Transform* own = transform();
  const engine::Vector3 position = own->position();
  const engine::Vector3 forward = own->rotation() * FORWARD;
  own->SetPosition(position - forward * position.z);
}

}  // namespace rootmire
