#pragma once

#include <string_view>

#include "enemies/BaseEnemy.h"
#include "engine/LiveList.h"
#include "engine/Reset.h"

namespace rootmire {

enum class PLATE_PHASE { NO = -1, THROW = 0, STAY = 1 };

// A gravedigger's grave plate: carried, thrown, then lying on the board as an obstacle.
// A stand-in until the gravediggers arrive: it registers and counts like a plate, but nothing
// throws it yet, so it stays carried (NO), inert and out of reach of shots and the frog.
class PlateEnemy : public BaseEnemy {
 public:
  // Every plate alive, carried or thrown, in creation order.
  static const engine::LiveList<PlateEnemy>& all() { return _all; }
  static void Add(PlateEnemy* plate);
  static void Remove(PlateEnemy* plate);
  // The plates lying on the board.
  static int GetCount();

  std::string_view GetType() const override { return EnemyClass::PLATE_ENEMY; }
  // Only a plate lying on the board can be hit or eaten.
  bool CanCollide() override;
  bool CanEat() override;
  // The row of its landing cell.
  int GetY() override { return _y; }

  PLATE_PHASE phase() const { return _phase; }

 protected:
  void Init() override;
  // The base step, then joins all.
  void Register() override;
  // The base step (which drops the depth-list entries), then leaves all.
  void Unregister() override;

 private:
  PLATE_PHASE _phase = PLATE_PHASE::NO;
  int _y = 0;
  engine::LiveList<PlateEnemy>::Entry _registered;

  static inline engine::LiveList<PlateEnemy> _all;
  static inline const bool _reset = engine::OnReset([] { _all.Clear(); });
};

}  // namespace rootmire
