#pragma once

#include "engine/Object.h"
#include "plants/ammo/BaseAmmo.h"

namespace engine {
class Renderer;
}

namespace rootmire {

// The corn's cob: a straight shot that hits with its tip and splashes, burning; every third shot
// at the top level is super, a wider blast of double damage with its own look.
class CornAmmo : public BaseAmmo {
 public:
  // Offset from the normal cob's atlas area to the super cob's.
  static constexpr engine::Vector2 SUPER_OFFSET{0.044f, -0.83f};

  // Set by the corn before the throw.
  bool isSuper = false;
  // Set in the template: the cob and its smoke trail.
  engine::Ref<engine::Renderer> _renderer;
  engine::Ref<engine::Renderer> _smoke;

  // A super cob turns dark red and shows the super look.
  void Throw(engine::Vector2 velocity) override;

 protected:
  void Init() override;
  void UpdatePosition(float time) override { MoveOnLine(time); }
  using BaseAmmo::CheckCollision;
  void CheckCollision(engine::Vector3 oldPosition, engine::Vector3 newPosition) override;
  void Impact(BaseEnemy* enemy) override;
};

}  // namespace rootmire
