#pragma once

#include "assets/WalkerArt.h"

namespace rootmire {

class Carrot;
class CarrotBox;
class GorillaEnemy;
class Gravedigger;
class Kamikaze;
class Pyrotechnist;
class Quorlan;
class Slurvane;

// What the walker kinds carry beyond a walker's body, each named by its kind's row of
// WalkerTemplates: the kamikaze's wick and flame, the diggers' grave plate, the pyrotechnist's
// rocket with its wick, sparks and fire, the crate carrot's crate face and glows, the gorilla's
// liana, the sounds of their specials and the carrots' call home. Each runs on a template whose body, clips,
// effects and common fields are set.
class WalkerSpecials {
 public:
  static void AddWick(Kamikaze& kamikaze, const WalkerLook& look);
  static void AddRoar(Quorlan& quorlan, const WalkerLook& look);
  static void AddGravePlate(Gravedigger& digger, const WalkerLook& look);
  static void AddRocket(Pyrotechnist& pyrotechnist, const WalkerLook& look);
  static void AddCrate(CarrotBox& crate, const WalkerLook& look);
  static void AddStompSounds(Slurvane& slurvane, const WalkerLook& look);
  static void AddLiana(GorillaEnemy& gorilla, const WalkerLook& look);
  static void AddHomeCall(Carrot& carrot, const WalkerLook& look);
};

}  // namespace rootmire
