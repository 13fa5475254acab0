#pragma once

#include "battle/TemplateRegistry.h"

namespace engine {
class Transform;
}

namespace rootmire {

class Bonus;

// The bonus dropper's templates: the two parachutes (with a bomb, with a bonus box), the bonus
// pickup the box releases, the box-burst effect and the timeline's parachuted target box. Templates
// are inactive prototypes hung under a holder.
class BonusTemplates {
 public:
  static constexpr int BOX_BURST_EFFECT = 3;
  static constexpr int AIR_DROP_ENEMY = 21;

  // The pickup with its atlas look and its burst.
  static Bonus* BuildPickup(engine::Transform* holder);
  // Sets aeroTemplates [0] and [1], fertelizerEffect[3] and enemyTemplates[21], growing the
  // tables when they are shorter.
  static void FillRegistry(TemplateRegistry::Templates& templates, engine::Transform* holder);
};

}  // namespace rootmire
