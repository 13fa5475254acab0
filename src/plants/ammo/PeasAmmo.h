#pragma once

#include "plants/ammo/BounceAmmo.h"

namespace rootmire {

// The peas' volley shot. It lives in its plant's pool of five: a pea that has hit for the last
// time or left the board is switched off, and the plant throws it again with a later volley.
// Each pea's first hit counts toward the streak of volleys whose five peas all hit.
class PeasAmmo : public BounceAmmo {
 public:
  // What the plant does before every throw of a pea, new or reused.
  void PeasAmmoInit();

 protected:
  void Init() override;
  // A pea keeps its orientation.
  void SetRotation(engine::Vector3 /*velocity*/) override {}
  void Impact(BaseEnemy* enemy) override;
  // Switched off, to be reused.
  void Finish() override;
};

}  // namespace rootmire
