#pragma once

#include "battle/TemplateRegistry.h"

namespace engine {
class Transform;
}

namespace rootmire {

// The explosion templates of the battle scene: per explosion number a quad showing a 4 x 4
// sheet of a short expanding burst. 0 the fiery blast of burning splashes, 1 the tomato's
// splat, 2 a green splash, 3 the dust puff of rocks and stomps.
class BoomTemplates {
 public:
  static constexpr int FIRE = 0;
  static constexpr int SPLAT = 1;
  static constexpr int GREEN = 2;
  static constexpr int DUST = 3;
  static constexpr int COUNT = 4;

  // Fills templates.boom with COUNT inactive prototypes hung under holder.
  static void FillRegistry(TemplateRegistry::Templates& templates, engine::Transform* holder);
};

}  // namespace rootmire
