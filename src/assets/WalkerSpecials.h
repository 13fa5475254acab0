#pragma once

#include "assets/WalkerArt.h"

namespace engine {
class GameObject;
}

namespace rootmire {

class BaseEnemy;

// Which behaviour a ground enemy's template carries.
enum class WALKER_KIND : int {
  INFANTRY,
  HEAVY_INFANTRY,
  KAMIKAZE,
  QUORLAN,
  GRAVEDIGGER,
  SENIOR_GRAVEDIGGER,
  PYROTECHNIST,
  CARROT,
  CARROT_BOMB,
  CARROT_BOX,
  SLURVANE,
  GORILLA,
};

// The kinds' behaviours and what each carries beyond a walker's body: the kamikaze's wick and
// flame, the diggers' grave plate, the pyrotechnist's rocket with its wick, sparks and fire, the
// crate carrot's crate face and glows, the gorilla's liana, and the sounds of their specials.
class WalkerSpecials {
 public:
  // The kind's behaviour on root, still without its fields.
  static BaseEnemy* AddBehaviour(WALKER_KIND kind, engine::GameObject& root);
  // The kind's specials on a template whose body, clips, effects and common fields are set.
  static void AddSpecials(WALKER_KIND kind, BaseEnemy& enemy, const WalkerLook& look);
};

}  // namespace rootmire
