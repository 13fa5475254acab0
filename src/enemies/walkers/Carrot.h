#pragma once

#include <cstddef>
#include <string_view>

#include "enemies/JumpEnemy.h"
#include "engine/Math.h"

namespace engine {
class SkinnedMeshRenderer;
}

namespace rootmire {

// A friendly walker the player must not shoot: it walks from the right edge past the beds and
// off the left edge. On carrot levels the level is won when the carrots are home and lost when
// too many are killed. It never attacks, never retreats, is never eaten and never sets off the
// pumpkin; a killed carrot costs points.
class Carrot : public JumpEnemy {
 public:
  // Where the carrots' damaged look lies in their texture, against the healthy one.
  static constexpr engine::Vector2 DAMAGED_UV_SHIFT{0.497f, -0.069f};
  // Shows a carrot kind's damaged look on a copy of renderer's mesh. The first enemyLayoutCount
  // texture coordinates (a carried crate) keep the enemies' layout, a quarter to the right.
  static void ShowDamaged(engine::SkinnedMeshRenderer* renderer, std::size_t enemyLayoutCount);

  std::string_view GetType() const override { return EnemyClass::CARROT; }
  bool PumpkinCollide(const Node* node) override;
  void StartDeath(bool burn) override;
  // Ignored: a carrot keeps walking home after an early win, and nothing is scored.
  void StartRetire() override;
  // Only hits below 5000 reach it: the finishing blows of a won level leave it alone.
  void ApplyDamage(float value, bool burn = false) override;
  void ChangeState() override;
  bool CanEat() override { return false; }
  void NextPhase(bool blend) override;
  bool CanAttack() override { return false; }

 protected:
  void Init() override;
  Gemtrix::Box _GetCollider() override;
  // Home: 400 points and one carrot through.
  void ReachLeftEdge() override;
};

}  // namespace rootmire
