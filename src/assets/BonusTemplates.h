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
  // The pickup with its atlas look and its burst.
  static Bonus* BuildPickup(engine::Transform* holder);
  // Sets both parachutes, the box-burst effect and the air drop's enemy template.
  static void FillRegistry(TemplateRegistry::Templates& templates, engine::Transform* holder);
};

}  // namespace rootmire
