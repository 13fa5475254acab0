#pragma once

#include "battle/TemplateRegistry.h"

namespace engine {
class Transform;
}

namespace rootmire {

// The bosses' templates for the battle scene: the captain, the cage of the rescue levels, the
// cannon boss, the king and the vampire, each with its figure, bones, clips, sounds and specials
// (the king's and the cannon's balls, the cannon, the star and death effects, the cage's crack).
// Templates are inactive prototypes hung under a holder; the timeline switches its copy on.
class BossTemplates {
 public:
  // The template of the boss of slot; null for a slot that holds none.
  static DefaultBoss* Build(TemplateRegistry::BOSS_SLOT slot, engine::Transform* holder);
  // Puts every boss template at its index of bossTemplates (1..5).
  static void FillRegistry(TemplateRegistry::Templates& templates, engine::Transform* holder);
};

}  // namespace rootmire
