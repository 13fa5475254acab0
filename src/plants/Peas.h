#pragma once

#include <array>

#include "engine/Object.h"
#include "engine/Reset.h"
#include "plants/BasePlant.h"

namespace rootmire {

class PeasAmmo;

// The peas: one volley of five peas in a fixed fan per attack, along straight lines. The same
// five peas are thrown with every volley; a volley whose five peas all hit keeps a streak alive.
class Peas : public BasePlant {
 public:
  static constexpr int VOLLEY = 5;  // CONST::PEAS_AMMO_PER_SHOOT

  // Hits scored by peas since the last volley; shared by every peas plant and across levels.
  static inline int hitCount = 0;

  PLANT_TYPE type() const override { return PLANT_TYPE::PEAS; }
  const std::array<engine::Ref<PeasAmmo>, VOLLEY>& ammos() const { return _ammos; }

 protected:
  void Init() override;
  BaseAmmo* MakeShot() override;
  void RotateHead() override;
  void ShowAim() override;

 private:
  std::array<engine::Ref<PeasAmmo>, VOLLEY> _ammos;

  static inline const bool _reset = engine::OnReset([] { hitCount = 0; });
};

}  // namespace rootmire
