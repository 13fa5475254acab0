#pragma once

#include <string_view>

#include "enemies/JumpEnemy.h"

namespace rootmire {

// The plain soldier: it walks to a bed and blows itself up there at the end of its wind-up.
// Shot dead while it still hangs under its parachute, or during that wind-up, it counts toward
// an achievement.
class Infantry : public JumpEnemy {
 public:
  std::string_view GetType() const override { return EnemyClass::INFANTRY; }
  void ApplyDamage(float value, bool burn = false) override;
  void NextPhase(bool blend) override;

 protected:
  void Init() override;
  Gemtrix::Box _GetCollider() override;
};

// A tougher, slower plain walker with a taller hit box.
class HeavyInfantry : public JumpEnemy {
 public:
  std::string_view GetType() const override { return EnemyClass::HEAVY_INFANTRY; }

 protected:
  void Init() override;
  Gemtrix::Box _GetCollider() override;
};

}  // namespace rootmire
