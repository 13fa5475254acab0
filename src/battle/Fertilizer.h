#pragma once

#include <vector>

#include "engine/Behaviour.h"
#include "engine/Reset.h"

namespace rootmire {

// One of the two fertilizer beds the player defends; its static members act on the pair.
// Bed 0 is the upper bed, bed 1 the lower.
class Fertilizer : public engine::Behaviour {
 public:
  // The beds in creation order.
  static const std::vector<Fertilizer*>& all() { return _all; }

  // Effective health: a pending restore target counts as points already.
  int GetHealth() const { return _restoreTo > _health ? _restoreTo : _health; }
  // The sum of both beds' effective health, 0..6; 0 without beds.
  static int GetCount();

 protected:
  void Awake() override;
  void OnDestroy() override;

 private:
  int _health = 3;
  int _restoreTo = 3;  // the pending restore target
  static inline std::vector<Fertilizer*> _all;
  static inline const bool _reset = engine::OnReset([] { _all.clear(); });
};

}  // namespace rootmire
