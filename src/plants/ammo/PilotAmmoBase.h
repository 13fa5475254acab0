#pragma once

#include "plants/ammo/BaseAmmo.h"

namespace rootmire {

// How hard a bomb hits.
struct BombKind {
  float damage;
  float damageRadius;  // R
};

// A bomb of an ally plane or of the airstrike, dropped at rest: it falls and grows, and explodes
// on the first enemy it touches or on a shelf a walker stands on; a shelf without one lets it
// through. An ally's bomb pays its cost back when it explodes; an airstrike's pays for its kills,
// which it takes off the level's kill count.
class PilotAmmoBase : public BaseAmmo {
 public:
  // Set by the ally plane that drops it.
  bool isPilot = false;

 protected:
  virtual const BombKind& Kind() const = 0;
  // The kind's damage; it starts invisible.
  void Init() override;
  void UpdatePosition(float time) override;
  using BaseAmmo::CheckCollision;
  void CheckCollision(engine::Vector3 oldPosition, engine::Vector3 newPosition) override;
  void Impact(BaseEnemy* enemy) override;
};

// The ally pilot's bomb.
class PilotAmmo : public PilotAmmoBase {
 protected:
  const BombKind& Kind() const override;
};

// The ally Skarvold's heavier bomb.
class SkarvoldAmmo : public PilotAmmoBase {
 protected:
  const BombKind& Kind() const override;
};

}  // namespace rootmire
