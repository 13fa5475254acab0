#pragma once

#include "battle/TemplateRegistry.h"

namespace engine {
class Transform;
}

namespace rootmire {

// The explosion templates of the battle scene: per explosion number (BOOM_SLOT) a quad showing a
// 4 x 4 sheet of a short expanding burst: the fiery blast of burning splashes, the tomato's
// splat, a green splash, the dust puff of rocks and stomps.
class BoomTemplates {
 public:
  static constexpr int COUNT = TemplateRegistry::Slot(TemplateRegistry::BOOM_SLOT::DUST) + 1;

  // Fills templates.boom with COUNT inactive prototypes hung under holder.
  static void FillRegistry(TemplateRegistry::Templates& templates, engine::Transform* holder);
};

}  // namespace rootmire
