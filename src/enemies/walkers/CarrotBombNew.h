#pragma once

#include <string_view>

#include "enemies/JumpEnemy.h"

namespace rootmire {

// The carrot bomb: a friendly walker that enters at the left edge, walks right along the
// rightward lane to the right end node, hurts the level's boss there and blows up. Shot on the
// way, it blows up where it stands. Its blast burns the enemies around it; it scores nothing.
class CarrotBombNew : public JumpEnemy {
 public:
  std::string_view GetType() const override { return EnemyClass::CARROT_BOMB_NEW; }
  bool PumpkinCollide(const Node* node) override;
  // The blast, however it comes. The bomb is spent before its own splash goes off, so that it
  // explodes once.
  void StartDeath(bool burn) override;
  void ChangeState() override;
  bool CanEat() override { return false; }
  // Only at the right end node.
  bool CanAttack() override;

  bool detonated() const { return _detonated; }

 protected:
  void Init() override;
  Gemtrix::Box _GetCollider() override;

 private:
  bool _detonated = false;
};

}  // namespace rootmire
