#pragma once

#include <string_view>

#include "battle/EnemyClass.h"
#include "enemies/PlaneEnemy.h"
#include "enemies/walkers/CarrotBox.h"

namespace rootmire {

// The crate bomber: a plane that crosses the top of the board from left to right and drops one
// reward crate, a crate carrot, at one of the two slots near the right of the board; empty, it
// climbs away to the right. Shots, splash, ally bombs and the frog never touch it; only the
// whole-board effects reach it. An early win does not stop its drop.
class CarrotBomber : public PlaneEnemy {
 public:
  std::string_view GetType() const override { return EnemyClass::CARROT_BOMBER; }
  // Enters just left of the board at the bottom of the top row, facing right.
  void Appearance() override;
  bool CanCollide() override { return false; }
  bool CanEat() override { return false; }

  // Set by the timeline: what the dropped crate carries home.
  CARROT_BOX_TYPE boxType = CARROT_BOX_TYPE::COINS;

 protected:
  // One crate, at slot 4 or 5; a fixed pace that neither the difficulty nor the speed scale
  // changes.
  void Init() override;
  void CheckDropWindows(float x) override;
  // The crate from the timeline's crate template, started on its descent at the slot.
  void StartDescent(int position) override;
};

}  // namespace rootmire
